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

double Seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Mean milliseconds of a frame that copies one opaque full-screen picture and presents it.
double FloorMs(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* picture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!picture) return -1;
    std::vector<Uint32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<size_t>(y) * width + x] = 0xFF000000u | static_cast<Uint32>((x * 7) ^ (y * 3));
    SDL_UpdateTexture(picture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    const int frames = 120;
    double total = 0;
    for (int i = 0; i < frames + 10; ++i) {
        double start = Seconds();
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        if (i >= 10) total += Seconds() - start;  // the first few warm up
    }
    SDL_DestroyTexture(picture);
    return total / frames * 1000;
}

}  // namespace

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

void SdlFrameStats::Report(SDL_Renderer* renderer, int width, int height) {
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
    double floor = FloorMs(renderer, width, height);
    if (FILE* f = std::fopen(file_.c_str(), "a")) {
        std::fprintf(f, "renderer=%s frames=%zu mean_ms=%.3f p95_ms=%.3f cores=%.2f floor_ms=%.3f\n",
                     info.name ? info.name : "?", costs_.size(), mean * 1000, p95 * 1000, cores, floor);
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
