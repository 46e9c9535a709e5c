#pragma once
// SDL's software renderer on a 1280x720 surface in memory, and pictures made from a function of the
// pixel: real pixels without a window, for the backend's pixel tests.
#include <SDL2/SDL.h>

#include <cstdint>

#include "engine/render/image_bytes.h"

namespace engine::pixel_test {

struct SoftwareScreen {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    ~SoftwareScreen() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

inline DecodedImage MakePicture(int w, int h, uint32_t (*at)(int, int)) {
    DecodedImage image;
    image.width = w;
    image.height = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.argb.push_back(at(x, y));
    return image;
}

// An opaque background that differs pixel to pixel, so a wrong blend shows.
inline uint32_t Backdrop(int x, int y) { return 0xFF000000u | ((x * 13 ^ y * 7) & 0xFFFFFFu); }

}  // namespace engine::pixel_test
