#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "engine/platform/sdl/sdl_render_backend.h"
#include "tests/render/support/software_screen.h"

using namespace engine;
using engine::pixel_test::Backdrop;
using engine::pixel_test::MakePicture;

namespace {

// A background layer: soft colour ramps crossed by a dark line each way, translucent at the top.
constexpr int kLineX = 300, kLineY = 200;
uint32_t Layer(int x, int y) {
    uint32_t rgb =
        (static_cast<uint32_t>(x * 255 / 800) << 16) | (static_cast<uint32_t>(y * 255 / 400) << 8) | 0x80;
    if (std::abs(x - kLineX) <= 1 || std::abs(y - kLineY) <= 1) rgb = 0x101010;
    const uint32_t a = y < 60 ? static_cast<uint32_t>(y * 4) : 255;
    return (a << 24) | rgb;
}

class ScaledCutTest : public engine::pixel_test::BackendOnScreen {
protected:
    TextureId layer = 0;

    void AddPictures() override { layer = backend->TextureFromPixels("layer", MakePicture(800, 400, Layer)); }
    // One frame with the layer scaled to `dst` (screen y up); every frame a new size, as in a zoom,
    // so no raster is made.
    std::vector<uint32_t> Frame(Rect dst, bool cut) {
        backend->CutScaledToScreen(cut);
        backend->BeginScreen();
        backend->BeginFrame();
        backend->DrawTexture(backdrop, {0, 0, 1280, 720}, {0, 0, 1280, 720}, Color::White(), 0, {}, false,
                             false);
        backend->DrawTexture(layer, {0, 0, 800, 400}, dst, Color::White(), 0, {}, false, false);
        std::vector<uint32_t> pixels;
        EXPECT_TRUE(backend->ReadScreen(pixels));
        return pixels;
    }
};

// Where a dark line crosses a row or column of the screen: the darkest pixel in a window.
int Darkest(const std::vector<uint32_t>& px, int fixed, int from, int to, bool alongRow) {
    int best = from, least = 1 << 30;
    for (int i = std::max(from, 0); i < std::min(to, alongRow ? 1280 : 720); ++i) {
        const uint32_t p = alongRow ? px[fixed * 1280 + i] : px[i * 1280 + fixed];
        const int sum = ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
        if (sum < least) least = sum, best = i;
    }
    return best;
}

// The first and last pixel of a row or column that differ from the backdrop: the picture's edges.
std::pair<int, int> Edges(const std::vector<uint32_t>& px, const std::vector<uint32_t>& backdrop, int fixed,
                          bool alongRow) {
    int first = -1, last = -1;
    for (int i = 0; i < (alongRow ? 1280 : 720); ++i) {
        const size_t at =
            alongRow ? static_cast<size_t>(fixed) * 1280 + i : static_cast<size_t>(i) * 1280 + fixed;
        if (px[at] != backdrop[at]) {
            if (first < 0) first = i;
            last = i;
        }
    }
    return {first, last};
}

TEST_F(ScaledCutTest, APictureScaledPastTheScreenIsRescaledWhereItIsOnItAndLooksTheSame) {
    const Rect cases[] = {
        {-1773.3f, -210.6f, 3610.4f, 1805.2f},  // past every edge, as a wide sky is
        {-340.1f, 380.2f, 1111.7f, 555.6f},     // past the left and the top
        {900.6f, -100.5f, 960.5f, 480.3f},      // past the right and the bottom
    };
    for (const Rect& dst : cases) {
        const auto whole = Frame(dst, false);
        const auto cut = Frame(dst, true);
        const auto bare = Frame({-5000, -5000, 10, 10}, true);
        // Its edges on the screen stay exactly where they were (pieces side by side meet as before).
        for (int row : {300, 500})
            EXPECT_EQ(Edges(cut, bare, row, true), Edges(whole, bare, row, true)) << dst.x << ": row " << row;
        for (int column : {400, 1000})
            EXPECT_EQ(Edges(cut, bare, column, false), Edges(whole, bare, column, false))
                << dst.x << ": column " << column;
        // The lines land where the whole picture puts them, give or take a pixel.
        const float lineX = dst.x + (kLineX + 0.5f) * dst.width / 800;
        const float lineY = 720 - (dst.y + dst.height - (kLineY + 0.5f) * dst.height / 400);
        for (int row : {100, 360, 650}) {
            const int near = static_cast<int>(lineX);
            if (near < 5 || near > 1275 || row < 720 - dst.yMax() || row > 720 - dst.y) continue;
            EXPECT_LE(std::abs(Darkest(cut, row, near - 6, near + 7, true) -
                               Darkest(whole, row, near - 6, near + 7, true)),
                      1)
                << dst.x << ": row " << row;
        }
        for (int column : {100, 640, 1200}) {
            const int near = static_cast<int>(lineY);
            if (near < 5 || near > 715 || column < dst.x || column > dst.xMax()) continue;
            EXPECT_LE(std::abs(Darkest(cut, column, near - 6, near + 7, false) -
                               Darkest(whole, column, near - 6, near + 7, false)),
                      1)
                << dst.x << ": column " << column;
        }
        // Elsewhere the colours agree but for the smoothing's rounding.
        double total = 0;
        for (size_t i = 0; i < cut.size(); ++i)
            for (int shift = 0; shift < 24; shift += 8)
                total += std::abs(static_cast<int>((cut[i] >> shift) & 0xFF) -
                                  static_cast<int>((whole[i] >> shift) & 0xFF));
        EXPECT_LT(total / (cut.size() * 3.0), 1.5) << dst.x;
        EXPECT_NE(cut, bare) << dst.x << ": the layer shows";
    }
    // Wholly off the screen, nothing is drawn.
    EXPECT_EQ(Frame({1300, 100, 900, 450}, true), Frame({1300, 100, 900, 450}, false));
}

}  // namespace
