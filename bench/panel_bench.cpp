/*
 * Times how long SDL's software renderer takes to draw eight nine-sliced plates into a surface in
 * memory, with composed plates on or off. Picture and geometry are made once, so the loop measures
 * only beginning the frame, drawing and flushing.
 */
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/platform/sdl/sdl_render_backend.h"
#include "engine/render/image_bytes.h"

using namespace engine;

namespace {

// A translucent HUD plate picture with a soft rim.
DecodedImage PlatePicture() {
    DecodedImage image;
    image.width = image.height = 96;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            // Distance outside a central square reaching 30 pixels each way from the middle;
            // inside it both parts are 0. Dividing by 18 puts r = 1 near the picture's edge.
            const float dx = std::max(0.0f, std::fabs(x - 47.5f) - 30),
                        dy = std::max(0.0f, std::fabs(y - 47.5f) - 30);
            const float r = std::hypot(dx, dy) / 18;
            // Alpha is 110 up to r 0.6, then falls from 255 to 0 at r 1. The pixel in the middle
            // of the left edge is 17.5 outside, so r is 0.97 and alpha 17.
            const uint32_t a = r >= 1 ? 0 : r > 0.6f ? static_cast<uint32_t>((1 - r) / 0.4f * 255) : 110;
            image.argb.push_back((a << 24) | 0x203040u);
        }
    return image;
}

// The nine slices of a panel at `at` (screen y up), 34-pixel borders drawn 22 wide.
void NineSlice(Rect at, std::vector<Vertex>& v, std::vector<int>& idx) {
    const float xs[4] = {at.x, at.x + 22, at.xMax() - 22, at.xMax()};
    // Runs from top to bottom because screen y points up while texture rows count down. One table
    // of texture positions serves both axes, as the picture is square with equal borders.
    const float ys[4] = {at.yMax(), at.yMax() - 22, at.y + 22, at.y};
    const float us[4] = {0, 34.0f / 96, 1 - 34.0f / 96, 1};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const int base = static_cast<int>(v.size());
            v.push_back({{xs[col], ys[row]}, Color::White(), {us[col], us[row]}});
            v.push_back({{xs[col + 1], ys[row]}, Color::White(), {us[col + 1], us[row]}});
            v.push_back({{xs[col + 1], ys[row + 1]}, Color::White(), {us[col + 1], us[row + 1]}});
            v.push_back({{xs[col], ys[row + 1]}, Color::White(), {us[col], us[row + 1]}});
            // Two triangles per cell. Cells don't share corners, so a panel has 9 × 4 = 36
            // vertices and 9 × 6 = 54 indices, the counts passed to DrawGeometry.
            for (int i : {0, 1, 2, 0, 2, 3}) idx.push_back(base + i);
        }
}

}  // namespace

// The race HUD's eight translucent nine-sliced plates on a 1280x720 screen in memory with SDL's
// software renderer, each frame. Arg: blended from composed plates (1) or slice by slice (0).
static void BM_DrawHudPlatesSoftware(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        state.SkipWithError("no software renderer");
        if (surface) SDL_FreeSurface(surface);
        return;
    }
    {
        // The inner block ends the backend's life before the renderer and surface it uses are
        // destroyed.
        SdlRenderBackend backend(renderer, 1280, 720);
        backend.SetScreenSurface(surface);  // as a window's: reachable for blending straight into
        backend.ComposePlates(state.range(0) == 1);
        const TextureId plate = backend.TextureFromPixels("plate", PlatePicture());
        const Rect panels[] = {{19, 625, 313, 74},  {553, 598, 174, 43}, {943, 636, 206, 69},
                               {957, 584, 47, 47},  {19, 540, 200, 60},  {460, 640, 370, 36},
                               {1169, 616, 91, 91}, {700, 20, 300, 50}};
        std::vector<Vertex> v[std::size(panels)];
        std::vector<int> idx[std::size(panels)];
        for (size_t i = 0; i < std::size(panels); ++i) NineSlice(panels[i], v[i], idx[i]);
        for (auto _ : state) {
            backend.BeginFrame();
            for (size_t i = 0; i < std::size(panels); ++i)
                backend.DrawGeometry(plate, v[i].data(), 36, idx[i].data(), 54, true);
            backend.Flush();
        }
        // Read inside the block, while the backend still exists.
        state.counters["plates"] = static_cast<double>(backend.plateCount());
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_DrawHudPlatesSoftware)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(1);
