#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/platform/sdl/sdl_linear_stretch.h"

using namespace engine;

namespace {

// Pixels that differ in every channel from their neighbours, alpha included, so any other source
// pixel or weight shows.
uint32_t Noise(int x, int y) {
    uint32_t h = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0xC2B2AE3Du;
    return h ^ (h >> 13);
}

struct Surface {
    SDL_Surface* s;
    Surface(int w, int h) : s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {}
    ~Surface() { SDL_FreeSurface(s); }
    uint32_t* Row(int y) const {
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    }
};

TEST(LinearStretchTest, AWindowHasThePixelsOfTheRenderersWholeStretch) {
    struct Case {
        int srcW, srcH, dstW, dstH;
        StretchWindow window;
    } cases[] = {
        {64, 48, 173, 131, {0, 0, 173, 131}},        // larger, whole
        {64, 48, 173, 131, {37, 11, 90, 70}},        // larger, a window inside
        {300, 200, 97, 61, {0, 0, 97, 61}},          // smaller
        {300, 200, 97, 61, {95, 59, 2, 2}},          // smaller, the last corner
        {2, 2, 40, 33, {0, 0, 40, 33}},              // the fewest source pixels
        {257, 129, 258, 130, {1, 1, 255, 127}},      // a pixel larger
        {640, 180, 763, 215, {300, 100, 463, 115}},  // a sky-like zoom, past the right and bottom
        {640, 180, 763, 215, {0, 0, 1, 215}},        // one column
        {33, 640, 33, 700, {0, 5, 33, 690}},         // one axis kept
    };
    // Each one kept from case to case, as the stretch buffer keeps its own; the second one four
    // pixels at a time whatever the processor.
    LinearStretch stretches[2];
    stretches[1].WideSteps(false);
    for (LinearStretch& stretch : stretches)
        for (const Case& c : cases) {
            const bool wide = &stretch == &stretches[0];
            Surface src(c.srcW + 3, c.srcH + 2);
            for (int y = 0; y < src.s->h; ++y)
                for (int x = 0; x < src.s->w; ++x) src.Row(y)[x] = Noise(x, y);
            // A part of a larger picture, as a sprite's frame is.
            const SDL_Rect part{2, 1, c.srcW, c.srcH};
            Surface whole(c.dstW, c.dstH);
            ASSERT_EQ(SDL_SoftStretchLinear(src.s, &part, whole.s, nullptr), 0) << SDL_GetError();
            std::vector<uint32_t> window(static_cast<size_t>(c.window.w) * c.window.h, 0);
            const uint32_t* from = src.Row(part.y) + part.x;
            ASSERT_TRUE(stretch.Stretch(from, src.s->pitch, c.srcW, c.srcH, c.dstW, c.dstH, c.window,
                                        window.data(), c.window.w * 4));
            int wrong = 0;
            for (int y = 0; y < c.window.h; ++y)
                for (int x = 0; x < c.window.w; ++x)
                    wrong += window[static_cast<size_t>(y) * c.window.w + x] !=
                             whole.Row(c.window.y + y)[c.window.x + x];
            EXPECT_EQ(wrong, 0) << c.srcW << "x" << c.srcH << " to " << c.dstW << "x" << c.dstH
                                << " window at " << c.window.x << "," << c.window.y
                                << (wide ? ", wide steps" : ", four at once");
        }
}

TEST(LinearStretchTest, WhatTheRendererWouldNotStretchSoIsRefused) {
    LinearStretch stretch;
    std::vector<uint32_t> pixels(64 * 64, 0xFF00FF00u), out(64 * 64, 0);
    EXPECT_FALSE(stretch.Stretch(pixels.data(), 256, 1, 64, 10, 10, {0, 0, 10, 10}, out.data(), 40));
    EXPECT_FALSE(stretch.Stretch(pixels.data(), 256, 64, 64, 10, 10, {5, 5, 6, 5}, out.data(), 40));
    EXPECT_FALSE(stretch.Stretch(pixels.data(), 256, 64, 64, 10, 10, {-1, 0, 5, 5}, out.data(), 40));
    EXPECT_FALSE(stretch.Stretch(pixels.data(), 256, 64, 64, 10, 10, {0, 0, 0, 5}, out.data(), 40));
    EXPECT_EQ(out, std::vector<uint32_t>(64 * 64, 0));
}

}  // namespace
