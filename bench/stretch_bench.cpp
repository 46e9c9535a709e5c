#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/platform/sdl/sdl_linear_stretch.h"

using namespace engine;

namespace {

// A zoom frame's sky: a 2560x720 picture stretched to 3053x859, of which the screen shows 1280x720,
// by the renderer (the whole stretch) and by the window stretch (only the part that shows).
constexpr int kSrcW = 2560, kSrcH = 720, kDstW = 3053, kDstH = 859;

struct Pictures {
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, kSrcW, kSrcH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, kDstW, kDstH, 32, SDL_PIXELFORMAT_ARGB8888);
    std::vector<uint32_t> window = std::vector<uint32_t>(1280 * 720);
    Pictures() {
        for (int y = 0; y < kSrcH; ++y)
            for (int x = 0; x < kSrcW; ++x)
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(src->pixels) + y * src->pitch)[x] =
                    0xFF000000u | static_cast<uint32_t>((x * 7) ^ (y * 13));
    }
    ~Pictures() {
        SDL_FreeSurface(src);
        SDL_FreeSurface(whole);
    }
};

void BM_StretchWholeSky(benchmark::State& state) {
    Pictures p;
    for (auto _ : state) {
        SDL_SoftStretchLinear(p.src, nullptr, p.whole, nullptr);
        benchmark::DoNotOptimize(p.whole->pixels);
    }
}
BENCHMARK(BM_StretchWholeSky)->Unit(benchmark::kMillisecond);

void BM_StretchSkyWhereItShows(benchmark::State& state) {
    Pictures p;
    LinearStretch stretch;
    for (auto _ : state) {
        stretch.Stretch(static_cast<const uint32_t*>(p.src->pixels), p.src->pitch, kSrcW, kSrcH, kDstW, kDstH,
                        {886, 70, 1280, 720}, p.window.data(), 1280 * 4);
        benchmark::DoNotOptimize(p.window.data());
    }
}
BENCHMARK(BM_StretchSkyWhereItShows)->Unit(benchmark::kMillisecond);

}  // namespace
