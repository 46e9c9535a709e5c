#pragma once
#include <SDL2/SDL.h>

#include <string>
#include <vector>

namespace engine {

// Frame costs for the screen benchmark (bench/screens.sh). With DROVIK_FRAME_STATS=FILE the
// platform times every frame from BeginFrame to the end of Present, from DROVIK_FRAME_STATS_FROM
// seconds on, and when it closes appends one line to FILE: frames, mean and 95th-percentile cost,
// the cores the process kept busy over that time (sleep included), and the floor measured on the
// same renderer: a frame that only copies one opaque full-screen picture and presents it.
// With DROVIK_FRAME_STATS_FRAMES=FILE it also writes every timed frame to FILE, one a line: the
// time it began (seconds since the start) and its cost in ms, so a screen's long frames can be found.
class SdlFrameStats {
public:
    // Off unless the environment asks for it.
    SdlFrameStats();
    bool enabled() const { return !file_.empty() || !framesFile_.empty(); }
    void FrameBegan(double now);
    void FrameEnded(double now);
    // Measures the floor and writes the line (before the renderer goes).
    void Report(SDL_Renderer* renderer, int width, int height);

private:
    void WriteFrames() const;

    std::string file_;
    std::string framesFile_;
    double from_ = 0;
    double began_ = -1;
    double firstFrame_ = -1, lastFrame_ = -1;
    double cpuAtFirst_ = 0, cpuAtLast_ = 0;
    std::vector<double> costs_;
    std::vector<double> starts_;  // when each timed frame began
};

}  // namespace engine
