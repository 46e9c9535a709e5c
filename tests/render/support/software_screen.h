#pragma once
// SDL's software renderer on a 1280x720 surface in memory, and pictures made from a function of the
// pixel: real pixels without a window, for the backend's pixel tests.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/sdl/sdl_render_backend.h"
#include "engine/render/image_bytes.h"

namespace engine::pixel_test {

struct SoftwareScreen {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    ~SoftwareScreen() { Free(); }
    // Made again with pixels of another format (a window's is often RGB888, without alpha).
    void Remake(Uint32 format) {
        Free();
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, format);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    }
    void Free() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        renderer = nullptr;
        surface = nullptr;
    }
};

// Smooth scaling for the pictures made while it lives, as the game asks for. The hint goes back to
// what it was when it dies, so tests after it in the same process see SDL's default again.
class SmoothScaling {
public:
    SmoothScaling() {
        if (const char* value = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY)) before_ = value;
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    }
    ~SmoothScaling() {
        if (before_.empty())
            SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY);
        else
            SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, before_.c_str());
    }
    SmoothScaling(const SmoothScaling&) = delete;
    SmoothScaling& operator=(const SmoothScaling&) = delete;

private:
    std::string before_;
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

// The largest difference of one channel between two pictures of the same size.
inline int LargestChannelGap(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int most = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8)
            most = std::max(most, std::abs(static_cast<int>((a[i] >> shift) & 0xFF) -
                                           static_cast<int>((b[i] >> shift) & 0xFF)));
    return most;
}

// The SDL backend on a software screen with the backdrop loaded. A test loads its own pictures in
// AddPictures, which runs again each time Reset makes the backend anew.
class BackendOnScreen : public ::testing::Test {
protected:
    SoftwareScreen screen;
    std::unique_ptr<SdlRenderBackend> backend;
    TextureId backdrop = 0;

    void SetUp() override {
        ASSERT_NE(screen.renderer, nullptr) << SDL_GetError();
        Reset();
    }
    void Reset() {
        backend.reset();
        backend = std::make_unique<SdlRenderBackend>(screen.renderer, 1280, 720);
        backend->SetScreenSurface(screen.surface);  // as a window's, its pixels can be blended into
        AddPictures();
        backdrop = backend->TextureFromPixels("backdrop", MakePicture(1280, 720, Backdrop));
    }
    virtual void AddPictures() {}
    // The backend made anew on a screen of another pixel format.
    void UseScreenFormat(Uint32 format) {
        backend.reset();
        screen.Remake(format);
        ASSERT_NE(screen.renderer, nullptr) << SDL_GetError();
        Reset();
    }
};

// How many pixels of two pictures of one size differ, and the index of the first that does.
template <class Pixels>
std::pair<size_t, size_t> PixelDifference(const Pixels& a, const Pixels& b) {
    size_t differ = 0, first = 0;
    for (size_t p = 0; p < a.size(); ++p)
        if (a[p] != b[p] && differ++ == 0) first = p;
    return {differ, first};
}

}  // namespace engine::pixel_test
