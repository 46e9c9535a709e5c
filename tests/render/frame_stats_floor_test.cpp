/*
 * Builds lists of frame costs with known block means and checks the median, lowest and highest
 * block mean that MedianOfBlockMeans gives for them, along with the number of blocks counted.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/sdl/sdl_frame_stats.h"

namespace engine {
namespace {

// The offsets cancel only in pairs, so an exact mean needs an even blockSize; the lists built with
// 3 are used where no block is expected.
std::vector<double> Blocks(const std::vector<double>& means, size_t blockSize) {
    std::vector<double> costs;
    for (double m : means)
        for (size_t i = 0; i < blockSize; ++i)
            costs.push_back(m + (i % 2 ? 0.1 : -0.1));  // each block averages m
    return costs;
}

TEST(FloorBlockMedianTest, TheFloorIsTheMedianBlockMeanAndItsSpreadTheExtremeBlocks) {
    struct Case {
        const char* what;
        std::vector<double> costs;
        size_t blockSize;
        // All three are -1 when no full block exists.
        double median, lowest, highest;
        size_t blocks;
    };
    std::vector<double> shortLast = Blocks({1.0, 1.2, 1.1}, 4);
    // Counted, it would make four blocks with a median of 1.15 and a highest of 9.0.
    shortLast.push_back(9.0);  // a block of one frame: not counted
    const std::vector<Case> cases = {
        {"one slow block doesn't move it", Blocks({1.0, 1.1, 5.0, 1.2, 0.9}, 4), 4, 1.1, 0.9, 5.0, 5},
        {"an even number of blocks takes the middle two", Blocks({2.0, 1.0, 4.0, 3.0}, 2), 2, 2.5, 1.0, 4.0,
         4},
        {"a short last block is left out", shortLast, 4, 1.1, 1.0, 1.2, 3},
        {"one block", Blocks({0.7}, 30), 30, 0.7, 0.7, 0.7, 1},
        {"fewer frames than a block", Blocks({1.0}, 3), 4, -1, -1, -1, 0},
        {"no frames", {}, 4, -1, -1, -1, 0},
        {"blocks of nothing", Blocks({1.0}, 3), 0, -1, -1, -1, 0},
    };
    // Sorted, the first case's means are 0.9, 1.0, 1.1, 1.2, 5.0, so the middle one is 1.1.
    for (const Case& c : cases) {
        const BlockMedian got = MedianOfBlockMeans(c.costs, c.blockSize);
        EXPECT_NEAR(got.median, c.median, 1e-9) << c.what;
        EXPECT_NEAR(got.lowest, c.lowest, 1e-9) << c.what;
        EXPECT_NEAR(got.highest, c.highest, 1e-9) << c.what;
        EXPECT_EQ(got.blocks, c.blocks) << c.what;
    }
}

}  // namespace
}  // namespace engine
