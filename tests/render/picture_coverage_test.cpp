#include "engine/platform/sdl/picture_coverage.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using engine::CoveragePart;
using engine::FindCoverage;

namespace {

struct Picture {
    int width, height;
    std::vector<uint32_t> argb;
    Picture(int w, int h, const std::function<uint32_t(int, int)>& alphaAt) : width(w), height(h) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) argb.push_back((alphaAt(x, y) << 24) | 0x336699u);
    }
};

// Every pixel that isn't clear lies in exactly one part, no clear tile is in one, and a solid part
// holds only pixels of full alpha.
void ExpectExactCover(const Picture& p, const std::vector<CoveragePart>& parts, const char* name) {
    std::vector<int> seen(p.argb.size(), 0);
    for (const CoveragePart& part : parts) {
        ASSERT_GE(part.x, 0) << name;
        ASSERT_GE(part.y, 0) << name;
        ASSERT_LE(part.x + part.w, p.width) << name;
        ASSERT_LE(part.y + part.h, p.height) << name;
        bool anyVisible = false;
        for (int y = part.y; y < part.y + part.h; ++y)
            for (int x = part.x; x < part.x + part.w; ++x) {
                const uint32_t a = p.argb[y * p.width + x] >> 24;
                ++seen[y * p.width + x];
                anyVisible |= a != 0;
                if (part.solid) { ASSERT_EQ(a, 0xFFu) << name << " at " << x << "," << y; }
            }
        EXPECT_TRUE(anyVisible) << name << ": a clear part at " << part.x << "," << part.y;
    }
    for (int i = 0; i < static_cast<int>(seen.size()); ++i) {
        ASSERT_LE(seen[i], 1) << name << ": drawn twice at " << i % p.width << "," << i / p.width;
        if (p.argb[i] >> 24) {
            ASSERT_EQ(seen[i], 1) << name << ": left out at " << i % p.width << "," << i / p.width;
        }
    }
}

TEST(PictureCoverage, SplitsAPictureIntoSolidAndSeeThroughPartsCoveringEveryVisiblePixelOnce) {
    struct Case {
        const char* name;
        Picture picture;
        size_t mostParts;  // merged along rows and down the picture
    };
    const Case cases[] = {
        {"clear all over", Picture(130, 40, [](int, int) { return 0u; }), 0},
        {"solid all over", Picture(130, 40, [](int, int) { return 255u; }), 1},
        {"translucent all over", Picture(130, 40, [](int, int) { return 128u; }), 1},
        // Clear sky over a hill line over solid ground, sizes not a whole number of tiles.
        {"a hill",
         Picture(300, 90,
                 [](int x, int y) {
                     const int ridge = 30 + (x % 100) / 5;
                     return y < ridge ? 0u : y < ridge + 3 ? 100u : 255u;
                 }),
         12},
        // Solid above and below the band with the faint pixel, which splits in three.
        {"one faint pixel in a solid picture",
         Picture(200, 50, [](int x, int y) { return x == 70 && y == 20 ? 1u : 255u; }), 5},
        {"stripes", Picture(257, 33, [](int x, int) { return (x / 64) % 2 ? 255u : 0u; }), 3},
        // A cached piece: solid inside a clear margin of one pixel, which the tiles start inside.
        {"a solid picture in a clear margin",
         Picture(200, 50, [](int x, int y) { return x == 0 || y == 0 || x == 199 || y == 49 ? 0u : 255u; }),
         1},
    };
    for (const Case& c : cases) {
        const Picture& p = c.picture;
        const auto parts = FindCoverage(p.argb.data(), p.width, p.height, p.width);
        ExpectExactCover(p, parts, c.name);
        EXPECT_LE(parts.size(), c.mostParts) << c.name;
        // The small tiles of a picture drawn at the size it is shown cover it as exactly.
        ExpectExactCover(p,
                         FindCoverage(p.argb.data(), p.width, p.height, p.width, engine::kShownTileWidth,
                                      engine::kShownTileHeight),
                         c.name);
    }
}

TEST(PictureCoverage, ReadsRowsByTheirPitchAndRefusesEmptyPictures) {
    // A 100 x 20 picture inside rows of 160 pixels whose tail is solid: only the picture counts.
    std::vector<uint32_t> rows(160 * 20, 0xFF000000u);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 100; ++x) rows[y * 160 + x] = 0;
    EXPECT_TRUE(FindCoverage(rows.data(), 100, 20, 160).empty());
    const auto tail = FindCoverage(rows.data() + 100, 60, 20, 160);
    ASSERT_EQ(tail.size(), 1u);
    EXPECT_EQ(tail[0], (CoveragePart{0, 0, 60, 20, true}));

    EXPECT_TRUE(FindCoverage(nullptr, 10, 10, 10).empty());
    EXPECT_TRUE(FindCoverage(rows.data(), 0, 10, 10).empty());
    EXPECT_TRUE(FindCoverage(rows.data(), 10, 10, 10, 0, 16).empty());
}

}  // namespace
