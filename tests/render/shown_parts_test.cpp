/*
 * Checks that sending only the reported parts of the screen still leaves the window showing every
 * pixel drawn. The fixture keeps a copy of the window between frames and updates it just where the
 * backend says, so a change that goes unreported stays behind as a stale pixel and is found by
 * comparison. Frames are drawn in turn through a recorder and frame keeper, directly, and after a
 * clear. Further tests cover when the whole screen must be sent, and how marked cells are joined
 * into boxes.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

#include "engine/platform/sdl/sdl_render_backend.h"
#include "engine/platform/sdl/sdl_stale_cells.h"
#include "engine/render/draw_recorder.h"
#include "engine/render/frame_keeper.h"
#include "tests/render/support/software_screen.h"

using namespace engine;
using engine::pixel_test::MakePicture;

namespace {

// Neighbouring pixels in a row differ through x % 7, so a part copied to the wrong place shows up
// in the comparison.
uint32_t Sky(int x, int y) { return 0xFF000000u | static_cast<uint32_t>(0x4080C0 + (y / 3 << 8) + x % 7); }

// Clear above a ridge, solid below, soft between: drawn by its coverage once it is known.
uint32_t Hills(int x, int y) {
    // The ridge wanders between y 120 and 206, as the remainder is at most 259. Over the eight
    // rows below it the alpha climbs from 15 to 225 in steps of 30, then stays at 255.
    const int ridge = 120 + (x * 7 % 260) / 3;
    const uint32_t a = y < ridge ? 0 : y < ridge + 8 ? 30 * (y - ridge) + 15 : 255;
    return (a << 24) | 0x00306020u | static_cast<uint32_t>((x * 3 & 0x7F) << 16);
}

uint32_t Badge(int x, int y) {
    const int dx = x - 24, dy = y - 24;
    // A translucent disc of radius 22 in a 48-pixel square; the corners are fully clear.
    return dx * dx + dy * dy < 22 * 22 ? 0xC0E0A040u | static_cast<uint32_t>(x ^ y) : 0;
}

// The window as SDL shows it: its pixels change only where the backend's parts (or the whole
// screen, when it asks for that) are sent to it.
class ShownPartsTest : public pixel_test::BackendOnScreen {
protected:
    pixel_test::SmoothScaling smooth;
    TextureId sky = 0, hills = 0, badge = 0;
    std::vector<uint32_t> window = std::vector<uint32_t>(1280 * 720, 0);
    int64_t sent = 0;  // pixels sent for the last frame

    void AddPictures() override {
        sky = backend->TextureFromPixels("sky", MakePicture(1280, 720, Sky));
        hills = backend->TextureFromPixels("hills", MakePicture(1400, 400, Hills));
        badge = backend->TextureFromPixels("badge", MakePicture(48, 48, Badge));
    }

    // Shows the frame drawn, as the platform does, and checks the window shows every pixel of it.
    void ShowAndCompare(const char* what, int frame) {
        sent = 0;
        // With nothing to present the window keeps its old picture, the count stays 0 and no
        // comparison is made.
        if (!backend->PresentNeeded(false)) return;
        std::vector<uint32_t> screenNow;
        ASSERT_TRUE(backend->ReadScreen(screenNow));
        std::vector<SDL_Rect> parts;
        // A false result means that the whole screen has to be sent, whatever the list holds.
        if (!backend->PartsToShow(parts)) parts = {{0, 0, 1280, 720}};
        for (const SDL_Rect& r : parts) {
            // The copy below indexes both pictures straight from these numbers, so a part reaching
            // outside must end the check here.
            ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= 1280 && r.y + r.h <= 720) << what;
            for (int y = r.y; y < r.y + r.h; ++y)
                std::copy_n(screenNow.begin() + y * 1280 + r.x, r.w, window.begin() + y * 1280 + r.x);
            sent += static_cast<int64_t>(r.w) * r.h;
        }
        const auto [differ, first] = pixel_test::PixelDifference(window, screenNow);
        ASSERT_EQ(differ, 0u) << what << ", frame " << frame << ": first stale pixel at " << first % 1280
                              << "," << first / 1280;
    }
};

TEST_F(ShownPartsTest, TheWindowShowsEveryPixelDrawnWhetherFramesAreKeptOrDrawnInFull) {
    // A scene that moves a little each frame: the sky stays, the hills drift every other frame, a
    // badge, a turned one, a fill, lines and geometry move about.
    auto scene = [&](RenderBackend& b, int i) {
        b.DrawTexture(sky, {0, 0, 1280, 720}, {0, 0, 1280, 720}, Color::White(), 0, {}, false, false);
        b.LayerBreak();
        // The integer division moves the hills one pixel every second frame. By the last frame,
        // 53, they start at -66 and end at 1334, so they still span the screen.
        b.DrawTexture(hills, {0, 0, 1400, 400}, {-40.0f - (i / 2), 0, 1400, 400}, Color::White(), 0, {},
                      false, false);
        // Moves 37 pixels a frame and is past the right edge from frame 32 on, at 100 + 37 * 32 =
        // 1284.
        b.DrawTexture(badge, {0, 0, 48, 48}, {100.0f + 37 * i, 600, 48, 48}, Color::White(), 0, {}, false,
                      false);
        // The pivot moves along with the rectangle and stays at its centre, 32 pixels in from each
        // side, so the badge spins in place while it travels.
        b.DrawTexture(badge, {0, 0, 48, 48}, {900, 500.0f - 11 * i, 64, 64}, {1, 0.5f, 0.5f, 0.8f}, 9.0f * i,
                      {932, 532.0f - 11 * i}, false, false);
        b.DrawTexture(0, {}, {1200.0f - 29 * i, 650, 30, 20}, {0.2f, 0.2f, 1, 1}, 0, {}, false, false);
        const Vec2 line[3] = {{600, 700.0f - 5 * i}, {660, 690}, {700.0f + 13 * i, 710}};
        b.DrawLines(line, 3, {1, 1, 0, 1}, false);
        const Vertex tri[3] = {{{300.0f + 17 * i, 450}, {1, 0, 0, 0.7f}, {}},
                               {{340.0f + 17 * i, 450}, {0, 1, 0, 0.7f}, {}},
                               {{320.0f + 17 * i, 490}, {0, 0, 1, 0.7f}, {}}};
        const int order[3] = {0, 1, 2};
        b.DrawGeometry(0, tri, 3, order, 3, true);
    };
    DrawRecorder rec(*backend);
    // One keeper serves all rounds. When its turn comes again, the screen holds frames drawn
    // without it, and it must not take them for its own last one.
    FrameKeeper keeper;
    struct Step {
        const char* what;
        std::function<void(int)> frame;
    };
    const Step steps[] = {
        {"kept",
         [&](int i) {
             // The scene goes into the recorder first and reaches the backend only when the keeper
             // plays it.
             rec.StartFrame();
             scene(rec, i);
             keeper.Play(rec, true);
             rec.FinishFrame();
         }},
        {"drawn in full", [&](int i) { scene(*backend, i); }},
        {"cleared, a corner drawn",
         [&](int i) {
             backend->Clear(Color::Black());
             backend->DrawTexture(badge, {0, 0, 48, 48}, {10.0f + i, 10, 48, 48}, Color::White(), 0, {},
                                  false, false);
         }},
    };
    int64_t leastKept = 1280 * 720;
    // Runs on across steps and rounds, 54 frames in all, so the scene has also moved on at each
    // change from one way of drawing to another.
    int frame = 0;
    for (int round = 0; round < 3; ++round) {
        for (size_t s = 0; s < std::size(steps); ++s) {
            for (int n = 0; n < 6; ++n, ++frame) {
                backend->BeginScreen();
                backend->BeginFrame();
                steps[s].frame(frame);
                ShowAndCompare(steps[s].what, frame);
                // A failed ASSERT leaves only the helper it stands in, so the loops have to stop
                // by themselves.
                if (HasFatalFailure()) return;
                // Only frames the keeper drew over the last one count. If there were none, the
                // value would stay at the full 921600 pixels and fail the check below, whose bound
                // is 691200.
                if (s == 0 && keeper.lastStats().overLast) leastKept = std::min(leastKept, sent);
            }
        }
    }
    EXPECT_LT(leastKept, 1280 * 720 * 3 / 4) << "a kept frame sends the window only what changed";
}

TEST_F(ShownPartsTest, AfterTheWindowLostItsPictureOrAnOverlayTheWholeScreenIsShown) {
    std::vector<SDL_Rect> parts;
    auto drawBadgeFrame = [&] {
        backend->BeginScreen();
        backend->BeginFrame();
        backend->DrawTexture(badge, {0, 0, 48, 48}, {10, 10, 48, 48}, Color::White(), 0, {}, false, false);
    };
    drawBadgeFrame();
    ASSERT_TRUE(backend->PresentNeeded(false));
    EXPECT_FALSE(backend->PartsToShow(parts)) << "the window showed nothing yet";

    // The same picture as before, but now the window has a known content, so a list of parts is
    // enough.
    drawBadgeFrame();
    ASSERT_TRUE(backend->PresentNeeded(false));
    ASSERT_TRUE(backend->PartsToShow(parts));
    EXPECT_FALSE(parts.empty());

    // Called before the frame is drawn; the parts of that one frame would not bring back the rest
    // of a lost picture.
    backend->ScreenLost();
    drawBadgeFrame();
    ASSERT_TRUE(backend->PresentNeeded(false));
    EXPECT_FALSE(backend->PartsToShow(parts)) << "lost";

    drawBadgeFrame();
    ASSERT_TRUE(backend->PresentNeeded(true));
    EXPECT_FALSE(backend->PartsToShow(parts)) << "an overlay drawn over it";
}

TEST(StaleCellsTest, MarkedPartsJoinRunsOfABandUpToTheGapAndMergeEqualBands) {
    SdlStaleCells cells;
    cells.Resize(1280, 720);
    // Clears every mark, so that the boxes found below come from the marks made here alone.
    cells.Unmark({0, 0, 1280, 720});
    constexpr int w = SdlStaleCells::kCellWidth, h = SdlStaleCells::kCellHeight;
    // Two bands with runs at cells 0-1 and 5, a third with cells 0-1 only, and the last cell.
    for (int band = 0; band < 3; ++band) {
        cells.Mark({0, band * h, 2 * w, h});
        // Four by four pixels inside cell 5 mark the cell as a whole, so the boxes expected below
        // start at 5 * w and not at 5 * w + 3.
        if (band < 2) cells.Mark({5 * w + 3, band * h + 2, 4, 4});
    }
    cells.Mark({1279, 719, 1, 1});
    struct Case {
        int gap;
        std::vector<SDL_Rect> want;
    };
    // Cells 2, 3 and 4 lie empty between the runs. A gap of 2 keeps the runs apart; 3 joins them
    // into one box six cells wide. The first two bands have equal runs and become one box of
    // double height, while the third differs and stays separate even at a gap of 40.
    const Case cases[] = {
        {0, {{0, 0, 2 * w, 2 * h}, {5 * w, 0, w, 2 * h}, {0, 2 * h, 2 * w, h}, {1280 - w, 720 - h, w, h}}},
        {2, {{0, 0, 2 * w, 2 * h}, {5 * w, 0, w, 2 * h}, {0, 2 * h, 2 * w, h}, {1280 - w, 720 - h, w, h}}},
        {3, {{0, 0, 6 * w, 2 * h}, {0, 2 * h, 2 * w, h}, {1280 - w, 720 - h, w, h}}},
        {40, {{0, 0, 6 * w, 2 * h}, {0, 2 * h, 2 * w, h}, {1280 - w, 720 - h, w, h}}},
    };
    for (const Case& c : cases) {
        std::vector<SDL_Rect> parts;
        cells.MarkedParts({0, 0, 1280, 720}, parts, c.gap);
        // Must hold before the loop, which uses one index for both lists; the order of the boxes
        // is part of what is checked.
        ASSERT_EQ(parts.size(), c.want.size()) << "gap " << c.gap;
        for (size_t i = 0; i < parts.size(); ++i)
            EXPECT_TRUE(SDL_RectEquals(&parts[i], &c.want[i]))
                << "gap " << c.gap << ", box " << i << ": " << parts[i].x << "," << parts[i].y << " "
                << parts[i].w << "x" << parts[i].h;
    }
}

}  // namespace
