/*
 * Compares, pixel by pixel, pictures that SdlRenderBackend stretches through its buffer with the
 * same pictures stretched by SDL's own renderer, on a software screen in memory. The fixture
 * builds a screen, a backend and two pictures; its frame method draws one picture over a backdrop
 * and reads the screen back, with the buffer switched on or off. The tests built on it also watch
 * the counts of kept sources and rasters, to tell which path a picture took and when that path
 * changed. The last test leaves the backend out and checks directly how SdlStretchBuffer cuts a
 * stretch into solid and translucent pieces.
 */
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
    // Red grows with x and green with y, each from 0 to 254, so a shifted or wrongly scaled copy
    // changes colour; blue changes from pixel to pixel, so a wrong filter shows too.
    const uint32_t rgb = (static_cast<uint32_t>(x * 255 / 900) << 16) |
                         (static_cast<uint32_t>(y * 255 / 360) << 8) | static_cast<uint32_t>((x ^ y) & 0xFF);
    // The steps overwrite each other, so their order counts. The top 64 rows fade in from 0 to
    // 252, then the 80x80 corners are cleared, and last a stripe 3 pixels wide in every 97 becomes
    // translucent. The stripes therefore run through the corners as well: columns 0 to 2 and 873
    // to 875 have alpha 160 there.
    uint32_t a = 255;
    if (y < 64) a = static_cast<uint32_t>(y * 4);
    if ((x < 80 || x >= 820) && (y < 80 || y >= 280)) a = 0;
    if (x % 97 < 3) a = 160;
    return (a << 24) | rgb;
}

class StretchBufferTest : public ::testing::Test {
protected:
    // Declared first, so the hint is set before the textures are created and put back after the
    // backend and the screen are gone.
    engine::pixel_test::SmoothScaling smooth;  // as the game asks for
    SoftwareScreen screen;
    std::unique_ptr<SdlRenderBackend> backend;
    TextureId logo = 0, backdrop = 0;

    // A failed assertion here makes gtest skip the test body, so the tests can use the backend
    // without checking it.
    void SetUp() override {
        ASSERT_NE(screen.renderer, nullptr) << SDL_GetError();
        backend = std::make_unique<SdlRenderBackend>(screen.renderer, 1280, 720);
        logo = backend->TextureFromPixels("logo", MakePicture(900, 360, Logo));
        backdrop = backend->TextureFromPixels("backdrop", MakePicture(1280, 720, Backdrop));
    }
    // One frame of the logo scaled to `dst` (screen y up) over the backdrop, a new size each time as
    // in a zoom, with the buffer or by the renderer alone.
    std::vector<uint32_t> Frame(Rect dst, Color color, bool buffer, const Rect* clip = nullptr,
                                bool opaque = false) {
        // Set for each frame, so a frame doesn't depend on the path the one before it took. The
        // counts of kept sources and rasters do carry over, as the backend lives for the whole
        // test.
        backend->StretchThroughBuffer(buffer);
        backend->BeginScreen();
        backend->BeginFrame();
        backend->DrawTexture(backdrop, {0, 0, 1280, 720}, {0, 0, 1280, 720}, Color::White(), 0, {}, false,
                             false);
        // Set after the backdrop is drawn, so the clip cuts the stretched picture and not the
        // background; it is lifted again below, before the screen is read.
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
        // The renderer's picture is the reference; the buffer's is measured against it by the
        // largest gap in any one channel.
        const auto own = Frame(c.dst, c.color, false);
        const auto buffered = Frame(c.dst, c.color, true);
        EXPECT_LE(LargestChannelGap(buffered, own), c.tolerance) << c.name;
        // A rectangle far off the screen leaves the bare backdrop. Without this check, two frames
        // that both lack the logo would pass as equal.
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
    // Lies inside the picture of the clipped case, which spans x from -260.1 to 1531.8, so there
    // the clip decides what shows and not the screen's edges.
    const Rect clip{300, 200, 500, 250};
    for (const Case& c : cases) {
        // The renderer's own: the whole picture stretched, then copied where it shows.
        backend->CutScaledToScreen(false);
        const auto own = Frame(c.dst, c.color, false, c.clipped ? &clip : nullptr, c.opaque);
        // Switched back on for the buffered frame, and left on for the off-screen checks after the
        // loop.
        backend->CutScaledToScreen(true);
        const auto buffered = Frame(c.dst, c.color, true, c.clipped ? &clip : nullptr, c.opaque);
        EXPECT_LE(LargestChannelGap(buffered, own), c.tolerance) << c.name;
        EXPECT_NE(own, Frame({-5000, -5000, 10, 10}, c.color, false)) << c.name << ": the picture shows";
    }
    // One source for the logo and one for the backdrop, which the opaque case stretches; the five
    // rectangles add no more.
    EXPECT_EQ(backend->stretchSourceCount(), 2u);
    // Wholly off the screen, nothing is drawn.
    const auto bare = Frame({-5000, -5000, 10, 10}, Color::White(), false);
    // Starts at x 1300.5, right of the 1280 wide screen. The next one ends at -1000.5 + 900.5 =
    // -100, left of it, and has a clip as well.
    EXPECT_EQ(Frame({1300.5f, 100.2f, 900.5f, 450.5f}, Color::White(), true), bare);
    EXPECT_EQ(Frame({-1000.5f, 100.2f, 900.5f, 450.5f}, Color::White(), true, &clip), bare);
}

TEST_F(StretchBufferTest, AStretchedPictureGetsItsRasterOnlyOnceItsSizeHoldsAndLooksTheSameFromIt) {
    const Rect dst{190.4f, 140.7f, 933.6f, 373.9f};
    std::vector<uint32_t> stretched, last;
    int frames = 0;
    // When the loop ends, `last` is the frame in which the raster first counted and `stretched`
    // the one before it. The limit of 20 keeps a raster that never comes from hanging the test;
    // the frame count then fails.
    while (backend->rasterCount(true) == 0 && frames < 20) {
        stretched = last;
        last = Frame(dst, Color::White(), true);
        ++frames;
    }
    // Made between the frames once the size has held for the wait; drawn from in the frame after.
    EXPECT_EQ(frames, SdlRenderBackend::kStretchedRasterWait + 1);
    // The change from stretch to raster must not be seen, not even by one step of a channel.
    EXPECT_EQ(last, stretched);
    // A picture the buffer doesn't hold (flipped) waits for a second frame only.
    const auto flippedFrames = [&] {
        int n = 0;
        // The raster made above is already counted, so the loop waits for the count to differ from
        // this rather than from zero.
        const size_t before = backend->rasterCount(true);
        while (backend->rasterCount(true) == before && n < 20) {
            backend->BeginScreen();
            backend->BeginFrame();
            backend->DrawTexture(logo, {0, 0, 900, 360}, {100.2f, 80.7f, 1001.3f, 400.9f}, Color::White(), 0,
                                 {}, true, false);
            ++n;
        }
        return n;
    };
    // The size is new in the first frame and held in the second; the count has grown by the end of
    // the third.
    EXPECT_EQ(flippedFrames(), 3);
}

// Checks both that the rasters are spread over frames and that a frame mixing rasters with
// stretched layers looks like one where all are stretched.
TEST_F(StretchBufferTest, PicturesTheBufferHoldsGetTheirRastersOneAFrame) {
    // Three layers settling on their sizes in the same frame, as a location's parallax does.
    const TextureId layers[] = {logo, backend->TextureFromPixels("logo 2", MakePicture(900, 360, Logo)),
                                backend->TextureFromPixels("logo 3", MakePicture(900, 360, Logo))};
    const Rect dst[] = {
        {190.4f, 140.7f, 933.6f, 373.9f}, {90.2f, 40.5f, 951.3f, 380.2f}, {30.6f, 300.1f, 920.7f, 368.4f}};
    auto frame = [&](bool buffer) {
        backend->StretchThroughBuffer(buffer);
        backend->BeginScreen();
        backend->BeginFrame();
        backend->DrawTexture(backdrop, {0, 0, 1280, 720}, {0, 0, 1280, 720}, Color::White(), 0, {}, false,
                             false);
        for (int i = 0; i < 3; ++i)
            backend->DrawTexture(layers[i], {0, 0, 900, 360}, dst[i], Color::White(), 0, {}, false, false);
        std::vector<uint32_t> pixels;
        EXPECT_TRUE(backend->ReadScreen(pixels));
        return pixels;
    };
    // This first frame is the reference and isn't in `rasters`, so `rasters[i]` is the count after
    // i + 2 frames at these sizes.
    const auto stretched = frame(true);
    std::vector<size_t> rasters;
    for (int f = 1; f <= SdlRenderBackend::kStretchedRasterWait + 3; ++f) {
        EXPECT_EQ(frame(true), stretched) << "frame " << f;
        rasters.push_back(backend->rasterCount(true));
    }
    // Made before the frames after the wait, one each.
    const size_t wait = SdlRenderBackend::kStretchedRasterWait;
    // After wait + 1 frames in all, the same moment as for a single picture; the second and third
    // layers follow one frame apart.
    EXPECT_EQ(rasters[wait - 1], 1u);
    EXPECT_EQ(rasters[wait], 2u);
    EXPECT_EQ(rasters[wait + 1], 3u);
    // The frame before the first raster. The index needs a wait of at least 2.
    EXPECT_EQ(rasters[wait - 2], 0u);
}

TEST_F(StretchBufferTest, APicturePreparedForScalingIsKeptAheadAndLooksTheSame) {
    const Rect dst{190.4f, 140.7f, 933.6f, 373.9f};
    // A render target's pixels change: it is never kept. Nor is an id with no texture.
    backend->PrepareScaled(backend->CreateRenderTarget(900, 360, false));
    // The count of zero below covers both calls, so neither may leave a source behind.
    backend->PrepareScaled(9999);
    EXPECT_EQ(backend->stretchSourceCount(), 0u);
    backend->PrepareScaled(logo);
    EXPECT_EQ(backend->stretchSourceCount(), 1u);
    const auto prepared = Frame(dst, Color::White(), true);
    // Still one: the frame used the copy prepared ahead instead of keeping a second.
    EXPECT_EQ(backend->stretchSourceCount(), 1u);
    EXPECT_EQ(prepared, Frame(dst, Color::White(), false));
    // Without the buffer there is nothing to prepare.
    backend->StretchThroughBuffer(false);
    // The backdrop has no kept copy yet, as the frames draw it at its own size, so a copy made
    // here would raise the count to 2.
    backend->PrepareScaled(backdrop);
    EXPECT_EQ(backend->stretchSourceCount(), 1u);
}

TEST_F(StretchBufferTest, APictureOnTheScreenCutByAClipIsLeftToTheRenderer) {
    const Rect clip{300, 200, 500, 250};
    const Rect inside{190.4f, 140.7f, 933.6f, 373.9f};
    // The picture reaches past the clip on all four sides but stays on the screen. Each call sets
    // its own switch, so the order in which the two are evaluated doesn't matter.
    EXPECT_EQ(Frame(inside, {1, 1, 1, 0.5f}, true, &clip), Frame(inside, {1, 1, 1, 0.5f}, false, &clip));
    EXPECT_EQ(backend->stretchSourceCount(), 0u);
}

TEST(StretchPiecesTest, EveryStretchedPixelLiesInThePieceItsSourcePixelsSay) {
    engine::pixel_test::SmoothScaling smooth;  // as the game asks for
    SoftwareScreen screen;
    ASSERT_NE(screen.renderer, nullptr) << SDL_GetError();
    const DecodedImage logo = MakePicture(900, 360, Logo);
    // The surface borrows the picture's pixels instead of copying them. The texture gets its own
    // copy, so the surface can be freed straight after.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(logo.argb.data()), 900,
                                                              360, 32, 900 * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(screen.renderer, surface);
    SDL_FreeSurface(surface);
    ASSERT_NE(texture, nullptr) << SDL_GetError();
    // Stands in for reading a texture back: it ignores the texture and hands out the rows of the
    // part from the picture, top row first.
    const ReadTexturePixels read = [&](SDL_Texture*, SDL_Rect part, std::vector<uint32_t>& out) {
        out.clear();
        for (int y = part.y; y < part.y + part.h; ++y)
            for (int x = part.x; x < part.x + part.w; ++x)
                out.push_back(logo.argb[static_cast<size_t>(y) * 900 + x]);
        return true;
    };
    SdlStretchBuffer buffer;
    const std::vector<CoveragePart>* reads = buffer.Keep(1, 1, texture, read);
    ASSERT_NE(reads, nullptr);
    // `part` is cut from the picture and stretched to w by h, `to` is where the whole stretch lies
    // and `shown` what is left of it on the screen. In the last case 900 + 401 passes 1280, so 380
    // columns show, and 600 + 170 passes 720, so 120 rows do.
    struct Case {
        const char* name;
        SDL_Rect part;
        int w, h;
        SDL_Rect to, shown;
    } cases[] = {
        {"larger, all shown", {0, 0, 900, 360}, 1123, 451, {70, 40, 1123, 451}, {70, 40, 1123, 451}},
        {"smaller, past the left", {0, 0, 900, 360}, 611, 247, {-200, 300, 611, 247}, {0, 300, 411, 247}},
        {"a part, larger", {77, 31, 500, 200}, 777, 333, {10, 10, 777, 333}, {10, 10, 777, 333}},
        {"a part, smaller, cut", {300, 100, 600, 260}, 401, 170, {900, 600, 401, 170}, {900, 600, 380, 120}},
    };
    LinearStretch stretch;
    std::vector<StretchPiece> pieces;
    for (const Case& c : cases) {
        std::vector<uint32_t> whole(static_cast<size_t>(c.w) * c.h);
        // First pixel of the part: for the part at 77,31 that is index 31 * 900 + 77 = 27977. The
        // pitch stays that of the full 900 pixel row.
        const uint32_t* from = logo.argb.data() + static_cast<size_t>(c.part.y) * 900 + c.part.x;
        ASSERT_TRUE(stretch.Stretch(from, 900 * 4, c.part.w, c.part.h, c.w, c.h, {0, 0, c.w, c.h},
                                    whole.data(), c.w * 4));
        // The pieces come from the coverage of the source alone; `whole` holds the real stretched
        // pixels they are judged by.
        SdlStretchBuffer::PiecesOf(*reads, c.part, c.w, c.h, c.to, c.shown, pieces);
        // 0: in no piece, 1: in a solid one, 2: in one in between.
        std::vector<int> kind(whole.size(), 0);
        int overlaps = 0, outside = 0, solidWrong = 0, clearWrong = 0, solids = 0, clears = 0;
        for (const StretchPiece& p : pieces)
            for (int y = p.box.y; y < p.box.y + p.box.h; ++y)
                for (int x = p.box.x; x < p.box.x + p.box.w; ++x) {
                    outside += x < c.shown.x || y < c.shown.y || x >= c.shown.x + c.shown.w ||
                               y >= c.shown.y + c.shown.h;
                    // Boxes are in screen pixels, `whole` starts at the corner of `to`: with
                    // `to.x` at -200, screen column 0 is column 200 of the stretch.
                    int& k = kind[static_cast<size_t>(y - c.to.y) * c.w + (x - c.to.x)];
                    // Counted before the mark is overwritten, or a pixel claimed by two pieces
                    // would go unseen.
                    overlaps += k != 0;
                    k = p.solid ? 1 : 2;
                }
        for (int y = c.shown.y; y < c.shown.y + c.shown.h; ++y)
            for (int x = c.shown.x; x < c.shown.x + c.shown.w; ++x) {
                const size_t at = static_cast<size_t>(y - c.to.y) * c.w + (x - c.to.x);
                const uint32_t alpha = whole[at] >> 24;
                solids += kind[at] == 1;
                clears += kind[at] == 0;
                // A solid piece must hold alpha 255 throughout, and a pixel left out must have
                // alpha 0. A pixel in an in-between piece may have any alpha, so calling
                // everything in between would pass these two checks; the minimums below rule that
                // out.
                solidWrong += kind[at] == 1 && alpha != 255;
                clearWrong += kind[at] == 0 && alpha != 0;
            }
        EXPECT_EQ(overlaps, 0) << c.name;
        EXPECT_EQ(outside, 0) << c.name;
        EXPECT_EQ(solidWrong, 0) << c.name << ": a pixel in a solid piece isn't solid";
        EXPECT_EQ(clearWrong, 0) << c.name << ": a pixel in no piece is seen";
        // At least an eighth of what shows: more than 63309 pixels for the 1123x451 case.
        EXPECT_GT(solids, c.shown.w * c.shown.h / 8) << c.name << ": the solid band is found solid";
        // Asked of the whole-picture cases; the other two show just a sliver of a clear corner.
        if (c.part.x == 0) { EXPECT_GT(clears, 0) << c.name << ": the clear corners are left out"; }
    }
    // Done while the renderer still lives, since destroying a renderer frees its textures too.
    SDL_DestroyTexture(texture);
}

}  // namespace
