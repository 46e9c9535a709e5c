/*
 * Checks, pixel by pixel, how a screen box is cut into the parts that no cover hides. Each case
 * gives a box, its covers and the largest number of parts allowed; the parts found are compared
 * with a plain test of every pixel, and AnyHidden must agree with them.
 */
#include "engine/render/screen_cover.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

TEST(UncoveredParts, LeaveOutExactlyTheHiddenPixelsEachDrawnOnce) {
    struct Case {
        const char* name;
        ScreenBox box;
        std::vector<ScreenBox> hidden;
        size_t mostParts;
    };
    // Boxes run from x0, y0 up to but not including x1, y1. In the second case a cover starts at x
    // 90 where the box ends, so they share an edge but no pixel.
    const Case cases[] = {
        {"nothing hidden", {10, 20, 90, 70}, {}, 1},
        {"hidden beside it", {10, 20, 90, 70}, {{90, 20, 200, 70}, {0, 0, 100, 20}}, 1},
        {"all of it hidden", {10, 20, 90, 70}, {{0, 0, 100, 100}}, 0},
        {"inside one of several covers",
         {10, 20, 90, 70},
         {{0, 60, 40, 100}, {0, 0, 100, 100}, {80, 10, 120, 30}},
         0},
        {"hidden by two covers together", {10, 20, 90, 70}, {{0, 0, 50, 100}, {50, 0, 100, 100}}, 0},
        {"the bottom under ground", {0, 0, 120, 80}, {{-10, -5, 200, 30}}, 1},
        {"a hole in the middle", {0, 0, 100, 100}, {{40, 30, 60, 50}}, 4},
        {"two ground pieces side by side, one higher",
         {0, 0, 100, 100},
         {{-5, 0, 50, 40}, {50, 0, 130, 25}},
         3},
        {"overlapping covers", {0, 0, 100, 60}, {{10, 10, 70, 50}, {40, 0, 90, 30}, {20, 20, 30, 60}}, 12},
    };
    for (const Case& c : cases) {
        std::vector<ScreenBox> parts;
        UncoveredParts(c.box, c.hidden.data(), c.hidden.size(), parts);
        EXPECT_LE(parts.size(), c.mostParts) << c.name;
        // Nothing is hidden exactly when the box comes back as one part equal to itself.
        EXPECT_EQ(AnyHidden(c.box, c.hidden.data(), c.hidden.size()),
                  !(parts.size() == 1 && parts[0] == c.box))
            << c.name;
        // Every pixel of the box: in one part exactly when no hidden box has it.
        for (int y = c.box.y0 - 2; y < c.box.y1 + 2; ++y)
            for (int x = c.box.x0 - 2; x < c.box.x1 + 2; ++x) {
                const ScreenBox pixel{x, y, x + 1, y + 1};
                bool hidden = false;
                for (const ScreenBox& h : c.hidden) hidden = hidden || h.Contains(pixel);
                // Counted rather than noted as yes or no, so a pixel lying in two parts gives 2
                // and fails. The two-pixel margin round the box catches parts reaching outside it.
                int in = 0;
                for (const ScreenBox& p : parts) in += p.Contains(pixel);
                const int expected = c.box.Contains(pixel) && !hidden ? 1 : 0;
                ASSERT_EQ(in, expected) << c.name << " at " << x << "," << y;
            }
    }
}

}  // namespace
