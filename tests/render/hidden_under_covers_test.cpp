#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/platform/sdl/sdl_render_backend.h"
#include "engine/render/draw_recorder.h"
#include "engine/render/frame_keeper.h"
#include "engine/render/image_bytes.h"
#include "tests/render/support/software_screen.h"

using namespace engine;
using engine::pixel_test::MakePicture;

namespace {

// A far layer of hills: clear above a soft ridge, solid below with a translucent lake.
uint32_t Hills(int x, int y) {
    const int ridge = 150 + (x * 7 % 260) / 3;
    const uint32_t rgb = 0x00306020u | static_cast<uint32_t>((x * 3 & 0x7F) << 16) | ((y & 0x3F) << 8);
    uint32_t a = y < ridge ? 0 : y < ridge + 8 ? 30 * (y - ridge) + 15 : 255;
    if (x > 500 && x < 700 && y > 240 && y < 290) a = 120;
    return (a << 24) | rgb;
}

// The ground in front: a grass edge (soft), solid earth below.
uint32_t Ground(int x, int y) {
    const int edge = 60 + (x * 13 % 90) / 3;
    const uint32_t a = y < edge ? 0 : y < edge + 5 ? 50 * (y - edge) + 5 : 255;
    return (a << 24) | 0x00805020u | static_cast<uint32_t>((x ^ y) & 0x1F);
}

// A sky of soft bands.
uint32_t Sky(int x, int y) { return 0xFF000000u | static_cast<uint32_t>(0x4080C0 + (y / 3 << 8) + x % 7); }

class HiddenUnderCoversTest : public engine::pixel_test::BackendOnScreen {
protected:
    engine::pixel_test::SmoothScaling smooth;  // as the game asks for
    TextureId hills = 0, ground = 0, sky = 0;
    DrawRecorder* recorder = nullptr;

    void AddPictures() override {
        hills = backend->TextureFromPixels("hills", MakePicture(1400, 420, Hills));
        ground = backend->TextureFromPixels("ground", MakePicture(900, 400, Ground));
        sky = backend->TextureFromPixels("sky", MakePicture(1280, 720, Sky));
    }

    // One frame through the keeper: `draw` records it. Returns the kept picture; `full` gets the
    // same frame drawn from its first call (the reference).
    std::vector<uint32_t> Frame(FrameKeeper& keeper, DrawRecorder& rec,
                                const std::function<void(RenderBackend&)>& draw,
                                std::vector<uint32_t>& full) {
        backend->BeginScreen();
        backend->BeginFrame();
        rec.StartFrame();
        draw(rec);
        keeper.Play(rec, true);
        std::vector<uint32_t> kept;
        EXPECT_TRUE(backend->ReadScreen(kept));
        backend->SetRenderTarget(0);
        backend->SetClipRect(nullptr);
        backend->Clear(Color::Black());
        FrameKeeper::PlayAll(rec);
        keeper.ScreenRedrawn(*backend);
        EXPECT_TRUE(backend->ReadScreen(full));
        rec.FinishFrame();
        return kept;
    }
};

TEST_F(HiddenUnderCoversTest, WhatTheGroundAndNearLayersCoverIsLeftOutAndTheFrameIsTheSame) {
    struct Case {
        const char* name;
        // Frame i: the hills' and the ground's left edges, and whether the hills are scaled.
        std::function<float(int)> hillsX, groundX;
        bool scaled;
        // Each frame the hills grow by this much, a nearer copy of them in front (0: neither).
        float zoom = 0;
        bool skyZooms = false;  // the sky too: every call changes each frame
    };
    const Case cases[] = {
        {"the ground scrolls over still hills", [](int) { return -20.0f; },
         [](int i) { return 300.4f - 7 * i; }, false},
        {"both scroll, the hills between pixels", [](int i) { return -60.3f - 0.7f * i; },
         [](int i) { return 100.6f - 9 * i; }, false},
        // From a raster at the size shown, its corner cut toward zero off the left edge.
        {"scaled hills", [](int i) { return -35.5f - 1.3f * i; }, [](int i) { return 420.2f - 5 * i; }, true},
        // Stretched where they show, a new size each frame, the ground away: only they cover.
        {"zoomed hills", [](int i) { return -85.5f - 3.1f * i; }, [](int) { return 5000.0f; }, false, 0.013f},
        {"zoomed sky and hills", [](int i) { return -85.5f - 3.1f * i; },
         [](int i) { return 300.4f - 7 * i; }, false, 0.013f, true},
    };
    for (const Case& c : cases) {
        Reset();
        DrawRecorder rec(*backend);
        FrameKeeper keeper;
        size_t covered = 0;
        for (int i = 0; i < 10; ++i) {
            auto draw = [&](RenderBackend& b) {
                const float k = c.skyZooms ? 1.02f + 0.011f * i : 1;
                b.DrawTexture(sky, {0, 0, 1280, 720}, {640 - 640 * k, 360 - 360 * k, 1280 * k, 720 * k},
                              Color::White(), 0, {}, false, false);
                b.LayerBreak();
                const float s = c.zoom > 0 ? 1.1f + c.zoom * i : c.scaled ? 1.25f : 1;
                b.DrawTexture(hills, {0, 0, 1400, 420}, {c.hillsX(i), 40.25f, 1400 * s, 420 * s},
                              Color::White(), 0, {}, false, false);
                if (c.zoom > 0)
                    b.DrawTexture(hills, {0, 0, 1400, 420},
                                  {c.hillsX(i) * 0.5f - 200, -150.5f, 1400 * s * 1.2f, 420 * s * 1.2f},
                                  Color::White(), 0, {}, false, false);
                b.DrawTexture(ground, {0, 0, 900, 400}, {c.groundX(i), -120, 900, 400}, Color::White(), 0, {},
                              false, false);
                b.DrawTexture(ground, {0, 0, 900, 400}, {c.groundX(i) - 900, -160, 900, 400}, Color::White(),
                              0, {}, false, false);
                // Something small and translucent over the ground.
                b.DrawTexture(hills, {500, 320, 200, 60}, {600.5f + i, 120, 200, 60}, Color::White(), 0, {},
                              false, false);
            };
            std::vector<uint32_t> full;
            const auto kept = Frame(keeper, rec, draw, full);
            const auto [differ, first] = pixel_test::PixelDifference(kept, full);
            ASSERT_EQ(differ, 0u) << c.name << ", frame " << i << ": first at " << first % 1280 << ","
                                  << first / 1280;
            covered += keeper.lastStats().covers;
        }
        EXPECT_GT(covered, 0u) << c.name << ": the ground's solid parts hid something";
    }
}

TEST_F(HiddenUnderCoversTest, OnAScreenWithoutAlphaKeptFramesLookAsFramesDrawnInFull) {
    // A window's pixels are often RGB888: the kept copy (in that format, so it is copied row by row)
    // holds the sky with translucent hills blended into it, and the ground scrolls over them.
    UseScreenFormat(SDL_PIXELFORMAT_RGB888);
    DrawRecorder rec(*backend);
    FrameKeeper keeper;
    for (int i = 0; i < 8; ++i) {
        auto draw = [&](RenderBackend& b) {
            b.DrawTexture(sky, {0, 0, 1280, 720}, {0, 0, 1280, 720}, Color::White(), 0, {}, false, false);
            b.DrawTexture(hills, {0, 0, 1400, 420}, {-20, 40, 1400, 420}, Color::White(), 0, {}, false,
                          false);
            b.DrawTexture(hills, {0, 0, 1400, 420}, {-50, 10, 1400, 420}, {1, 1, 1, 0.6f}, 0, {}, false,
                          false);
            b.LayerBreak();
            b.DrawTexture(ground, {0, 0, 900, 400}, {300.4f - 7 * i, -120, 900, 400}, Color::White(), 0, {},
                          false, false);
            b.DrawTexture(hills, {500, 240, 200, 60}, {600.5f + i, 320, 200, 60}, {1, 1, 1, 0.5f}, 0, {},
                          false, false);
        };
        std::vector<uint32_t> full;
        const auto kept = Frame(keeper, rec, draw, full);
        const auto [differ, first] = pixel_test::PixelDifference(kept, full);
        ASSERT_EQ(differ, 0u) << "frame " << i << ": first at " << first % 1280 << "," << first / 1280;
    }
    EXPECT_EQ(keeper.lastStats().keptCalls, 3u);  // the sky and both hills came from the copy
}

TEST_F(HiddenUnderCoversTest, KeptFramesOneAfterAnotherPutTheCopyBackOnlyWhereItWasDrawnOver) {
    // Frames kept over the last one, never drawn in full in between, against the same calls drawn
    // in full on a screen of their own: the sky goes back only where the hills, the ground, a
    // turning and a small picture were over it.
    pixel_test::SoftwareScreen other;
    ASSERT_NE(other.renderer, nullptr) << SDL_GetError();
    SdlRenderBackend reference(other.renderer, 1280, 720);
    reference.SetScreenSurface(other.surface);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // The same pictures under the same ids.
    EXPECT_EQ(reference.TextureFromPixels("hills", MakePicture(1400, 420, Hills)), hills);
    EXPECT_EQ(reference.TextureFromPixels("ground", MakePicture(900, 400, Ground)), ground);
    ASSERT_EQ(reference.TextureFromPixels("sky", MakePicture(1280, 720, Sky)), sky);
    DrawRecorder rec(*backend);
    FrameKeeper keeper;
    auto draw = [&](RenderBackend& b, int i) {
        b.DrawTexture(sky, {0, 0, 1280, 720}, {0, 0, 1280, 720}, Color::White(), 0, {}, false, false);
        b.LayerBreak();
        b.DrawTexture(hills, {0, 0, 1400, 420}, {-20.0f - (i / 3), 40, 1400, 420}, Color::White(), 0, {},
                      false, false);
        b.DrawTexture(ground, {0, 0, 900, 400}, {300.4f - 7 * i, -120, 900, 400}, Color::White(), 0, {},
                      false, false);
        b.DrawTexture(hills, {500, 320, 200, 60}, {100.5f + 23 * i, 520 - 9 * i, 200, 60}, Color::White(),
                      7.0f * i, {200.0f + 23 * i, 550}, false, false);
        b.DrawTexture(0, {}, {900.0f - 31 * i, 600, 40, 30}, {1, 0.2f, 0.2f, 1}, 0, {}, false, false);
    };
    int64_t putBack = 1280 * 720;
    for (int i = 0; i < 14; ++i) {
        backend->BeginScreen();
        backend->BeginFrame();
        rec.StartFrame();
        draw(rec, i);
        keeper.Play(rec, true);
        rec.FinishFrame();
        std::vector<uint32_t> kept, full;
        ASSERT_TRUE(backend->ReadScreen(kept));
        reference.BeginScreen();
        reference.BeginFrame();
        draw(reference, i);
        ASSERT_TRUE(reference.ReadScreen(full));
        const auto [differ, first] = pixel_test::PixelDifference(kept, full);
        ASSERT_EQ(differ, 0u) << "frame " << i << ": first at " << first % 1280 << "," << first / 1280;
        if (keeper.lastStats().overLast) putBack = std::min(putBack, backend->keptPixelsPutBack());
    }
    EXPECT_LT(putBack, 1280 * 720 / 2) << "the sky left alone where nothing was over it";
}

TEST_F(HiddenUnderCoversTest, APictureDrawnIntoInTheFrameHidesNothingWithItsOldCoverage) {
    // A cached ground piece: a render target whose solid part moves down every third frame.
    const TextureId piece = backend->CreateRenderTarget(800, 500, false);
    ASSERT_NE(piece, 0u);
    DrawRecorder rec(*backend);
    FrameKeeper keeper;
    int top = 100;
    for (int i = 0; i < 12; ++i) {
        const bool redraw = i == 0 || i % 3 == 0;
        if (redraw && i > 0) top += 60;
        auto draw = [&](RenderBackend& b) {
            b.DrawTexture(sky, {0, 0, 1280, 720}, {0, 0, 1280, 720}, Color::White(), 0, {}, false, false);
            b.LayerBreak();
            b.DrawTexture(hills, {0, 0, 1400, 420}, {-30.0f - i, 100, 1400, 420}, Color::White(), 0, {},
                          false, false);
            if (redraw) {
                b.SetRenderTarget(piece);
                b.Clear(Color::Clear());
                b.FillRect({0, 0, 800, static_cast<float>(500 - top)}, {0.4f, 0.3f, 0.1f, 1});
                b.SetRenderTarget(0);
            }
            b.DrawTexture(piece, {0, 0, 800, 500}, {200.0f + 2 * i, 0, 800, 500}, Color::White(), 0, {},
                          false, false);
        };
        std::vector<uint32_t> full;
        const auto kept = Frame(keeper, rec, draw, full);
        size_t differ = 0;
        for (size_t p = 0; p < kept.size(); ++p) differ += kept[p] != full[p];
        ASSERT_EQ(differ, 0u) << "frame " << i;
    }
}

}  // namespace
