#pragma once
#include <SDL2/SDL.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// The floor's figure from its frames' costs: the frames are cut into blocks of blockSize (a short
// last block is left out) and the floor is the median of the blocks' means, so that one noisy block
// doesn't move it; lowest and highest are the extreme block means, the floor's spread in this run.
struct BlockMedian {
    double median = -1;
    double lowest = -1;
    double highest = -1;
    size_t blocks = 0;
};
BlockMedian MedianOfBlockMeans(const std::vector<double>& costs, size_t blockSize);

// Frame costs for the screen benchmark (bench/screens.sh). With DROVIK_FRAME_STATS=FILE the
// platform times every frame from BeginFrame to the end of Present, from DROVIK_FRAME_STATS_FROM
// seconds on, and when it closes appends one line to FILE: frames, mean and 95th-percentile cost,
// the cores the process kept busy over that time (sleep included), and the floor measured on the
// same renderer: frames that only copy one opaque full-screen picture and present it, timed the
// same way and at the game's pace (each waits for its frame time as the game's loop does).
// With DROVIK_FRAME_STATS_FRAMES=FILE it also writes every timed frame to FILE, one a line: the
// time it began (seconds since the start) and its cost in ms, so a screen's long frames can be found.
class SdlFrameStats {
public:
    // The platform's clock and its wait for a frame time, which the floor's frames are paced by.
    using Clock = std::function<double()>;
    using SleepUntil = std::function<void(double)>;

    // Off unless the environment asks for it.
    SdlFrameStats();
    bool enabled() const { return !file_.empty() || !framesFile_.empty(); }
    void FrameBegan(double now);
    void FrameEnded(double now);
    // Measures the floor and writes the line (before the renderer goes).
    void Report(SDL_Renderer* renderer, int width, int height, const Clock& now,
                const SleepUntil& sleepUntil);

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
