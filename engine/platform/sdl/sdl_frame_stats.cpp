#include "engine/platform/sdl/sdl_frame_stats.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <numeric>

#include "engine/core/log.h"

namespace engine {
namespace {

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Frames that only copy one opaque full-screen picture and present it, timed from the copy to the
// end of the present as a game frame is from BeginFrame to the end of Present.
class FloorFrames {
public:
    FloorFrames(SDL_Renderer* renderer, int width, int height) : renderer_(renderer) {
        picture_ =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
        if (!picture_) return;
        std::vector<Uint32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels[static_cast<size_t>(y) * width + x] =
                    0xFF000000u | static_cast<Uint32>((x * 7) ^ (y * 3));
        SDL_UpdateTexture(picture_, nullptr, pixels.data(), width * 4);
        SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
    }
    ~FloorFrames() {
        if (picture_) SDL_DestroyTexture(picture_);
    }
    FloorFrames(const FloorFrames&) = delete;
    FloorFrames& operator=(const FloorFrames&) = delete;

    bool ready() const { return picture_ != nullptr; }

    // Costs in seconds of `frames` frames after `warmUp` untimed ones. Paced, each frame starts a
    // frame time after the one before, as the game's loop sleeps to its next frame; otherwise they
    // follow back to back.
    std::vector<double> Run(int warmUp, int frames, bool paced, const SdlFrameStats::Clock& now,
                            const SdlFrameStats::SleepUntil& sleepUntil) {
        std::vector<double> costs;
        costs.reserve(static_cast<size_t>(frames));
        double loopStart = now();
        for (int i = 0; i < warmUp + frames; ++i) {
            if (paced && i > 0) sleepUntil(loopStart + kFrameSeconds);
            loopStart = now();
            SDL_PumpEvents();  // the game's loop reads the window's events before its frame
            const double start = now();
            SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
            SDL_RenderPresent(renderer_);
            if (i >= warmUp) costs.push_back(now() - start);
        }
        return costs;
    }

private:
    static constexpr double kFrameSeconds = 1.0 / 60.0;  // the game's loop's pace
    SDL_Renderer* renderer_;
    SDL_Texture* picture_ = nullptr;
};

}  // namespace

BlockMedian MedianOfBlockMeans(const std::vector<double>& costs, size_t blockSize) {
    BlockMedian result;
    if (blockSize == 0) return result;
    std::vector<double> means;
    for (size_t at = 0; at + blockSize <= costs.size(); at += blockSize)
        means.push_back(std::accumulate(costs.begin() + static_cast<std::ptrdiff_t>(at),
                                        costs.begin() + static_cast<std::ptrdiff_t>(at + blockSize), 0.0) /
                        static_cast<double>(blockSize));
    if (means.empty()) return result;
    std::sort(means.begin(), means.end());
    const size_t n = means.size();
    result.median = n % 2 ? means[n / 2] : (means[n / 2 - 1] + means[n / 2]) / 2;
    result.lowest = means.front();
    result.highest = means.back();
    result.blocks = n;
    return result;
}

SdlFrameStats::SdlFrameStats() {
    if (const char* f = std::getenv("DROVIK_FRAME_STATS")) file_ = f;
    if (const char* f = std::getenv("DROVIK_FRAME_STATS_FRAMES")) framesFile_ = f;
    if (const char* from = std::getenv("DROVIK_FRAME_STATS_FROM")) from_ = std::atof(from);
}

void SdlFrameStats::FrameBegan(double now) {
    if (!enabled() || now < from_) return;
    began_ = now;
    if (firstFrame_ < 0) {
        firstFrame_ = now;
        cpuAtFirst_ = CpuSeconds();
    }
}

void SdlFrameStats::FrameEnded(double now) {
    if (began_ < 0) return;
    costs_.push_back(now - began_);
    starts_.push_back(began_);
    began_ = -1;
    lastFrame_ = now;
    cpuAtLast_ = CpuSeconds();
}

void SdlFrameStats::Report(SDL_Renderer* renderer, int width, int height, const Clock& now,
                           const SleepUntil& sleepUntil) {
    if (!framesFile_.empty()) WriteFrames();
    if (file_.empty() || costs_.size() < 2) return;
    std::vector<double> sorted = costs_;
    std::sort(sorted.begin(), sorted.end());
    double mean = std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size());
    double p95 = sorted[std::min(sorted.size() - 1, sorted.size() * 95 / 100)];
    double wall = lastFrame_ - firstFrame_;
    double cores = wall > 0 ? (cpuAtLast_ - cpuAtFirst_) / wall : 0;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // The floor is paced like the screen's frames: a frame after a sleep costs more than one right
    // after another (the caches and the X server have gone cold), so only paced frames compare
    // with the game's. As many as the benchmark times of a screen, in blocks; the back-to-back
    // figure is kept beside it for reference.
    BlockMedian floor, backToBack;
    FloorFrames frames(renderer, width, height);
    if (frames.ready()) {
        floor = MedianOfBlockMeans(frames.Run(10, 150, true, now, sleepUntil), 30);
        backToBack = MedianOfBlockMeans(frames.Run(10, 150, false, now, sleepUntil), 30);
    }
    const auto ms = [](double seconds) { return seconds < 0 ? -1 : seconds * 1000; };
    if (FILE* f = std::fopen(file_.c_str(), "a")) {
        std::fprintf(
            f,
            "renderer=%s frames=%zu mean_ms=%.3f p95_ms=%.3f cores=%.2f floor_ms=%.3f floor_low_ms=%.3f "
            "floor_high_ms=%.3f back_to_back_ms=%.3f\n",
            info.name ? info.name : "?", costs_.size(), mean * 1000, p95 * 1000, cores, ms(floor.median),
            ms(floor.lowest), ms(floor.highest), ms(backToBack.median));
        std::fclose(f);
    }
}

void SdlFrameStats::WriteFrames() const {
    FILE* f = std::fopen(framesFile_.c_str(), "w");
    if (!f) {
        Log::Warning("Can't write the frame timings to " + framesFile_);
        return;
    }
    for (size_t i = 0; i < costs_.size(); ++i) std::fprintf(f, "%.4f %.3f\n", starts_[i], costs_[i] * 1000);
    std::fclose(f);
}

}  // namespace engine
