#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/platform/sdl/sdl_render_backend.h"
#include "engine/render/image_bytes.h"

using namespace engine;

namespace {

DecodedImage Picture(int w, int h) {
    DecodedImage image;
    image.width = w;
    image.height = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = std::fabs(x - w / 2.0f) / (w / 2.0f), dy = std::fabs(y - h / 2.0f) / (h / 2.0f);
            const float edge = std::max(dx, dy);
            const uint32_t a = edge > 1      ? 0
                               : edge > 0.9f ? static_cast<uint32_t>((1 - edge) / 0.1f * 255)
                                             : 255;
            image.argb.push_back((a << 24) | (static_cast<uint32_t>(x * 3 & 0xFF) << 16) |
                                 ((y * 5 & 0xFF) << 8) | 0x40);
        }
    return image;
}

// A wheel: round, a soft rim, clear outside it.
DecodedImage Wheel(int side) {
    DecodedImage image;
    image.width = image.height = side;
    const float r = side / 2.0f;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            const uint32_t a = d > r ? 0 : d > r - 2 ? static_cast<uint32_t>((r - d) / 2 * 255) : 255;
            image.argb.push_back((a << 24) | (static_cast<uint32_t>(x * 3 & 0xFF) << 16) | 0x2D30);
        }
    return image;
}

}  // namespace

// Pictures turned anew each frame by SDL's software renderer, on a 1280x720 screen in memory: the
// race car's body and its tinted glow (a 196x115 raster each) tilting, or 23 small fading dust puffs
// growing.
// Two wheels (a round 140x140 picture shown at 61x61) spin by a new angle every frame.
// Arg 0: what is turned (0 the car, 1 the dust, 2 the wheels); arg 1: by the renderer (0), through the turn
// buffer (1), and small ones in one pass too (2); 3: as the game draws them, with kept turned copies, each
// tilt held for eight frames (a car resting on a slope).
static void BM_TurnPicturesSoftware(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        state.SkipWithError("no software renderer");
        if (surface) SDL_FreeSurface(surface);
        return;
    }
    {
        SdlRenderBackend backend(renderer, 1280, 720);
        backend.SetScreenSurface(surface);              // as a window's: reachable for blending straight into
        backend.KeepTurnedCopies(state.range(1) == 3);  // else a new turn every frame, as on a bumpy road
        backend.TurnThroughBuffer(state.range(1) >= 1);
        backend.DrawSmallTurnsInOnePass(state.range(1) >= 2);
        const bool dust = state.range(0) == 1, wheels = state.range(0) == 2;
        const TextureId body = backend.TextureFromPixels("body", Picture(410, 240));
        const TextureId puff = backend.TextureFromPixels("puff", Picture(25, 25));
        const TextureId wheel = backend.TextureFromPixels("wheel", Wheel(140));
        int frame = 0;
        for (auto _ : state) {
            backend.BeginFrame();
            const int step = state.range(1) == 3 ? frame++ / 8 : frame++;
            const float tilt = 0.7f * static_cast<float>(step % 20);
            if (wheels) {
                for (float x : {140.3f, 262.8f})
                    backend.DrawTexture(wheel, {0, 0, 140, 140}, {x, 300.4f, 61, 61}, Color::White(),
                                        -11.3f * static_cast<float>(step), {x + 30.5f, 330.9f}, false, false);
            } else if (!dust) {
                for (Color tint : {Color::White(), Color{0.38f, 1, 1, 1}})
                    backend.DrawTexture(body, {0, 0, 410, 240}, {132.7f, 335.2f, 196.8f, 115.2f}, tint, tilt,
                                        {231.1f, 362.3f}, false, false);
            } else {
                for (int i = 0; i < 23; ++i) {
                    // Each grows as it rises: a new size every few frames.
                    const float size =
                        13.3f + static_cast<float>(i % 5) * 4 + 0.3f * static_cast<float>(frame % 60);
                    const float x = 100.0f + static_cast<float>(i) * 9,
                                y = 240.0f + static_cast<float>(i % 3) * 5;
                    backend.DrawTexture(puff, {0, 0, 25, 25}, {x, y, size, size},
                                        {0.77f, 0.7f, 0.57f, 0.1f + 0.03f * static_cast<float>(i)},
                                        static_cast<float>(i) * 37 + tilt * 5, {x + size / 2, y + size / 2},
                                        false, false);
                }
            }
            backend.Flush();
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_TurnPicturesSoftware)
    ->Unit(benchmark::kMicrosecond)
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2, 3}})
    ->ArgNames({"what", "buffer"});
