#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/platform/sdl/sdl_render_backend.h"
#include "engine/render/image_bytes.h"
#include "tests/render/support/software_screen.h"

using namespace engine;
using engine::pixel_test::Backdrop;
using engine::pixel_test::MakePicture;

namespace {

// A landscape layer: clear sky, a soft hill line, solid ground with a translucent pond in it.
uint32_t Hill(int x, int y) {
    const int ridge = 120 + (x * 7 % 300) / 4;
    const uint32_t rgb = (static_cast<uint32_t>(x * 3 & 0xFF) << 16) | ((y * 5 & 0xFF) << 8) | 0x40;
    uint32_t a = y < ridge ? 0 : y < ridge + 6 ? 40 * (y - ridge) + 20 : 255;
    if (x > 300 && x < 380 && y > 330 && y < 360) a = 90;
    return (a << 24) | rgb;
}

class CoverageSplitTest : public engine::pixel_test::BackendOnScreen {
protected:
    TextureId hill = 0;
    TextureId cached = 0;  // the hill drawn into a render target, as a ground piece's picture is
    TextureId band = 0;    // a low strip of it along the ridge, as a ground piece's grass is

    void AddPictures() override {
        hill = backend->TextureFromPixels("hill", MakePicture(640, 420, Hill));
        cached = backend->CreateRenderTarget(640, 420, false);
        backend->SetRenderTarget(cached);
        backend->Clear(Color::Clear());
        backend->DrawTexture(hill, {0, 0, 640, 420}, {0, 0, 640, 420}, Color::White(), 0, {}, false, false);
        band = backend->CreateRenderTarget(640, 40, false);
        backend->SetRenderTarget(band);
        backend->Clear(Color::Clear());
        backend->DrawTexture(hill, {0, 110, 640, 40}, {0, 0, 640, 40}, Color::White(), 0, {}, false, false);
        backend->SetRenderTarget(0);
    }

    std::vector<uint32_t> Frame(const Rect& dst, const Rect* clip, TextureId picture = 0) {
        backend->BeginScreen();
        backend->BeginFrame();
        backend->DrawTexture(backdrop, {0, 0, 1280, 720}, {0, 0, 1280, 720}, Color::White(), 0, {}, false,
                             false);
        backend->SetClipRect(clip);
        const Vec2 size = backend->TextureSize(picture ? picture : hill);
        backend->DrawTexture(picture ? picture : hill, {0, 0, size.x, size.y}, dst, Color::White(), 0, {},
                             false, false);
        backend->SetClipRect(nullptr);
        std::vector<uint32_t> pixels;
        EXPECT_TRUE(backend->ReadScreen(pixels));
        return pixels;
    }
};

TEST_F(CoverageSplitTest, ALargeTranslucentPictureDrawnByItsCoverageGivesTheRenderersOwnBlend) {
    const Rect clip{200, 150, 500, 300};
    struct Case {
        const char* name;
        Rect dst;
        const Rect* clip;
        int target = 0;  // 1: the hill's render target, 2: the strip's
    };
    const Case cases[] = {
        {"at its own size, off the left edge", {-13.6f, 101.3f, 640, 420}, nullptr},
        {"at its own size, off the bottom right", {900, -200, 640, 420}, nullptr},
        {"at its own size, clipped", {100, 100, 640, 420}, &clip},
        // A raster at the size shown, its corner off the left edge between two pixels.
        {"scaled", {-40.7f, 60.25f, 900.5f, 590.6f}, nullptr},
        {"a render target at its own size", {300.4f, -50.5f, 640, 420}, nullptr, 1},
        {"a low render target at its own size", {-20.6f, 330.2f, 640, 40}, nullptr, 2},
    };
    // A window's screen is often without alpha: its pixels are drawn on straight in both formats.
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888})
        for (const Case& c : cases) {
            if (screen.surface->format->format != format) UseScreenFormat(format);
            Reset();
            const TextureId picture = c.target == 1 ? cached : c.target == 2 ? band : hill;
            EXPECT_EQ(backend->coverageCount(), 0u);
            for (int i = 0; i < 3; ++i) Frame(c.dst, c.clip, picture);  // asked two frames running, then read
            EXPECT_EQ(backend->coverageCount(), 1u) << c.name;
            const auto split = Frame(c.dst, c.clip, picture);
            backend->SplitByCoverage(false);
            const auto blended = Frame(c.dst, c.clip, picture);
            ASSERT_EQ(split.size(), blended.size());
            size_t differ = 0, first = split.size();
            for (size_t i = 0; i < split.size(); ++i)
                if (split[i] != blended[i]) {
                    if (differ++ == 0) first = i;
                }
            EXPECT_EQ(differ, 0u) << c.name << " on " << SDL_GetPixelFormatName(format) << ": first at "
                                  << first % 1280 << "," << first / 1280;
            EXPECT_NE(split, Frame({0, 0, 1, 1}, nullptr)) << c.name << ": the picture shows";
        }
}

}  // namespace

TEST_F(CoverageSplitTest, WhatIsSolidOfAPictureDrawnByItsCoverageIsCopiedAndHidesWhatIsUnderIt) {
    // Along the ridge only a thin band is blended: the solid pixels just under it are in solid parts,
    // copied, and the layers drawn before it are left out under them.
    int64_t solid = 0;
    for (int y = 0; y < 420; ++y)
        for (int x = 0; x < 640; ++x) solid += (Hill(x, y) >> 24) == 0xFF;
    struct Case {
        const char* name;
        int target;  // 0: the picture itself, 1: its render target
    };
    for (const Case& c : {Case{"a picture", 0}, Case{"a render target", 1}}) {
        Reset();
        const TextureId picture = c.target ? cached : hill;
        const Rect dst{100, 50, 640, 420};
        for (int i = 0; i < 3; ++i) Frame(dst, nullptr, picture);
        ASSERT_EQ(backend->coverageCount(), 1u) << c.name;
        std::vector<ScreenBox> boxes;
        backend->SolidBoxes(picture, {0, 0, 640, 420}, dst, Color::White(), boxes);
        int64_t copied = 0;
        for (const ScreenBox& b : boxes) copied += b.area();
        EXPECT_LE(copied, solid) << c.name;
        // The ridge climbs 28 px over 16: with tiles four times as wide a fifth of it is blended.
        EXPECT_GE(copied, solid * 85 / 100) << c.name << ": " << boxes.size() << " solid boxes";
    }
}

TEST_F(CoverageSplitTest, ARenderTargetIsDrawnByTheCoverageOfItsOwnPixelsAfterAnotherIsReleased) {
    // The pixels read for a released target's coverage are kept for the next read: the next target
    // (smaller, with other pixels) and a target drawn into again must be drawn from their own.
    Reset();
    const Rect dst{100, 50, 640, 420};
    for (int i = 0; i < 3; ++i) Frame(dst, nullptr, cached);
    ASSERT_EQ(backend->coverageCount(), 1u);
    backend->ReleaseTexture(cached);
    const TextureId next = backend->CreateRenderTarget(600, 400, false);
    const Rect nextDst{100, 50, 600, 400};
    auto fill = [&](float shift) {
        backend->SetRenderTarget(next);
        backend->Clear(Color::Clear());
        backend->DrawTexture(hill, {shift, 10, 600, 400}, {0, 0, 600, 400}, Color::White(), 0, {}, false,
                             false);
        backend->SetRenderTarget(0);
    };
    struct Case {
        const char* name;
        float shift;  // where in the hill the target's pixels are taken from
    };
    for (const Case& c : {Case{"a new target", 25}, Case{"the same target drawn into again", 3}}) {
        fill(c.shift);
        backend->SplitByCoverage(true);
        for (int i = 0; i < 3; ++i) Frame(nextDst, nullptr, next);
        EXPECT_GE(backend->coverageCount(), 1u) << c.name;
        const auto split = Frame(nextDst, nullptr, next);
        backend->SplitByCoverage(false);
        const auto blended = Frame(nextDst, nullptr, next);
        ASSERT_EQ(split.size(), blended.size());
        size_t differ = 0;
        for (size_t i = 0; i < split.size(); ++i) differ += split[i] != blended[i];
        EXPECT_EQ(differ, 0u) << c.name;
    }
}
