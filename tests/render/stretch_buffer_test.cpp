#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/platform/sdl/sdl_render_backend.h"
#include "tests/render/support/software_screen.h"

using namespace engine;
using engine::pixel_test::Backdrop;
using engine::pixel_test::LargestChannelGap;
using engine::pixel_test::MakePicture;
using engine::pixel_test::SoftwareScreen;

namespace {

// A logo-sized picture (too large for a raster made at once): colour ramps, a solid band, a soft
// translucent edge and clear corners, so a wrong stretch, placing or blend shows.
uint32_t Logo(int x, int y) {
    const uint32_t rgb = (static_cast<uint32_t>(x * 255 / 900) << 16) |
                         (static_cast<uint32_t>(y * 255 / 360) << 8) | static_cast<uint32_t>((x ^ y) & 0xFF);
    uint32_t a = 255;
    if (y < 64) a = static_cast<uint32_t>(y * 4);
    if ((x < 80 || x >= 820) && (y < 80 || y >= 280)) a = 0;
    if (x % 97 < 3) a = 160;
    return (a << 24) | rgb;
}

class StretchBufferTest : public ::testing::Test {
protected:
    SoftwareScreen screen;
    std::unique_ptr<SdlRenderBackend> backend;
    TextureId logo = 0, backdrop = 0;

    void SetUp() override {
        ASSERT_NE(screen.renderer, nullptr) << SDL_GetError();
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");  // smooth scaling, as the game asks for
        backend = std::make_unique<SdlRenderBackend>(screen.renderer, 1280, 720);
        logo = backend->TextureFromPixels("logo", MakePicture(900, 360, Logo));
        backdrop = backend->TextureFromPixels("backdrop", MakePicture(1280, 720, Backdrop));
    }
    // One frame of the logo scaled to `dst` (screen y up) over the backdrop, a new size each time as
    // in a zoom, with the buffer or by the renderer alone.
    std::vector<uint32_t> Frame(Rect dst, Color color, bool buffer, const Rect* clip = nullptr,
                                bool opaque = false) {
        backend->StretchThroughBuffer(buffer);
        backend->BeginScreen();
        backend->BeginFrame();
        backend->DrawTexture(backdrop, {0, 0, 1280, 720}, {0, 0, 1280, 720}, Color::White(), 0, {}, false,
                             false);
        backend->SetClipRect(clip);
        if (opaque)
            backend->DrawTexture(backdrop, {0, 0, 1280, 720}, dst, color, 0, {}, false, false);
        else
            backend->DrawTexture(logo, {0, 0, 900, 360}, dst, color, 0, {}, false, false);
        backend->SetClipRect(nullptr);
        std::vector<uint32_t> pixels;
        EXPECT_TRUE(backend->ReadScreen(pixels));
        return pixels;
    }
};

TEST_F(StretchBufferTest, AZoomedPictureLooksAsTheRendererDrawsIt) {
    struct Case {
        const char* name;
        Rect dst;
        Color color;
        int tolerance;  // a fade put in the buffer's alpha rounds as a faded copy does
    } cases[] = {
        {"full alpha", {190.4f, 140.7f, 933.6f, 373.9f}, Color::White(), 0},
        {"tinted and faded", {170.8f, 120.2f, 972.3f, 389.5f}, {1, 0.6f, 0.8f, 0.7f}, 0},
        {"faded", {150.1f, 100.6f, 1001.9f, 400.2f}, {1, 1, 1, 0.55f}, 2},
        {"nearly gone", {140.5f, 95.3f, 1020.2f, 408.8f}, {1, 1, 1, 0.04f}, 2},
    };
    for (const Case& c : cases) {
        const auto own = Frame(c.dst, c.color, false);
        const auto buffered = Frame(c.dst, c.color, true);
        EXPECT_LE(LargestChannelGap(buffered, own), c.tolerance) << c.name;
        EXPECT_NE(own, Frame({-5000, -5000, 10, 10}, c.color, false)) << c.name << ": the logo shows";
    }
    // Every size went through the buffer from one kept copy of the picture.
    EXPECT_EQ(backend->stretchSourceCount(), 1u);
}

TEST_F(StretchBufferTest, APictureReachingPastTheEdgeLooksAsTheRenderersWholeStretch) {
    struct Case {
        const char* name;
        Rect dst;
        Color color;
        bool opaque;
        bool clipped;
        int tolerance;
    } cases[] = {
        {"past the left and the top", {-120.5f, 300.2f, 1000.3f, 400.1f}, Color::White(), false, false, 0},
        {"past every edge, opaque", {-886.4f, -70.9f, 3052.8f, 858.6f}, Color::White(), true, false, 0},
        {"past the right, tinted", {700.6f, 50.5f, 960.5f, 384.3f}, {0.7f, 0.9f, 1, 1}, false, false, 0},
        {"past the bottom, faded", {200.2f, -90.7f, 1001.9f, 400.2f}, {1, 1, 1, 0.55f}, false, false, 2},
        {"past the left and clipped", {-260.1f, 143.5f, 1791.9f, 504.0f}, Color::White(), false, true, 0},
    };
    const Rect clip{300, 200, 500, 250};
    for (const Case& c : cases) {
        // The renderer's own: the whole picture stretched, then copied where it shows.
        backend->CutScaledToScreen(false);
        const auto own = Frame(c.dst, c.color, false, c.clipped ? &clip : nullptr, c.opaque);
        backend->CutScaledToScreen(true);
        const auto buffered = Frame(c.dst, c.color, true, c.clipped ? &clip : nullptr, c.opaque);
        EXPECT_LE(LargestChannelGap(buffered, own), c.tolerance) << c.name;
        EXPECT_NE(own, Frame({-5000, -5000, 10, 10}, c.color, false)) << c.name << ": the picture shows";
    }
    EXPECT_EQ(backend->stretchSourceCount(), 2u);
    // Wholly off the screen, nothing is drawn.
    const auto bare = Frame({-5000, -5000, 10, 10}, Color::White(), false);
    EXPECT_EQ(Frame({1300.5f, 100.2f, 900.5f, 450.5f}, Color::White(), true), bare);
    EXPECT_EQ(Frame({-1000.5f, 100.2f, 900.5f, 450.5f}, Color::White(), true, &clip), bare);
}

TEST_F(StretchBufferTest, APictureOnTheScreenCutByAClipIsLeftToTheRenderer) {
    const Rect clip{300, 200, 500, 250};
    const Rect inside{190.4f, 140.7f, 933.6f, 373.9f};
    EXPECT_EQ(Frame(inside, {1, 1, 1, 0.5f}, true, &clip), Frame(inside, {1, 1, 1, 0.5f}, false, &clip));
    EXPECT_EQ(backend->stretchSourceCount(), 0u);
}

}  // namespace
