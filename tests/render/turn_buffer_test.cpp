/*
 * Draws turned pictures by two routes and asks for equal pixels: SDL's software renderer turns one
 * itself, and the engine turns one into a plain pixel buffer that is then copied unturned.
 * PlaceTurn has to succeed first, as the box it fills in sizes the buffer and goes on to
 * TurnPixels and TurnedPart. The plain tests drive these functions directly, also checking that a
 * smaller part of the box misses nothing that shows. The fixture tests go through the whole render
 * backend, switching its drawing routes on and off and comparing the frames read back.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/platform/sdl/sdl_render_backend.h"
#include "engine/platform/sdl/sdl_turn_pixels.h"
#include "engine/render/image_bytes.h"
#include "tests/render/support/software_screen.h"

using namespace engine;
using engine::pixel_test::Backdrop;
using engine::pixel_test::MakePicture;
using engine::pixel_test::SoftwareScreen;

namespace {

// A car body: soft edges, a see-through window, colours that change every pixel.
uint32_t Body(int x, int y) {
    // The centre and half sizes are fixed, so the shape doesn't grow with the picture: in the 410
    // by 240 one made further down, everything past x = 196 or y = 114 is clear.
    const float dx = std::fabs(x - 98.0f) / 98, dy = std::fabs(y - 57.0f) / 57;
    const float edge = std::max(dx, dy);
    // Full strength up to 0.9 of the way out, then a straight fall to 0 at the edge: 0.95 gives
    // about 127. Taking the larger of dx and dy makes the outline a box, not an oval.
    uint32_t a = edge > 1 ? 0 : edge > 0.9f ? static_cast<uint32_t>((1 - edge) / 0.1f * 255) : 255;
    if (x > 120 && x < 170 && y > 20 && y < 50) a = 110;
    // Red moves by 37 a column and green by 51 a row, wrapping at 256 (x = 7 gives 259, so 3).
    // Neighbours differ strongly, so a pixel read one place off changes the result.
    return (a << 24) | (static_cast<uint32_t>(x * 37 & 0xFF) << 16) | ((y * 51 & 0xFF) << 8) |
           ((x * y) & 0xFF);
}

// A dust puff: a soft round spot.
uint32_t Puff(int x, int y) {
    const float r = std::hypot(x - 6.5f, y - 6.5f) / 7;
    const uint32_t a = r >= 1 ? 0 : static_cast<uint32_t>((1 - r) * 255);
    // The last term stays inside the blue byte: at most 24 * 9 + 24 = 240 in the 25 pixel picture.
    // It is ORed into 0x70, not added, so x = 1, y = 0 gives 0x79.
    return (a << 24) | 0x00C8A070u | static_cast<uint32_t>(x * 9 + y);
}

// A dust puff as the race draws it: one colour, a soft round edge.
uint32_t Dust(int x, int y) {
    const float r = std::hypot(x - 12, y - 12) / 12.5f;
    // Squaring r keeps the middle dense and drops faster near the rim: 230 at the centre, still
    // 172 halfway out, 0 from 12.5 pixels on.
    const uint32_t a = r >= 1 ? 0 : static_cast<uint32_t>((1 - r * r) * 230);
    return (a << 24) | 0x00D8C8A8u;
}

// A wheel: a dark tyre, a rim with five spokes, a soft rim to its round edge.
uint32_t Wheel(int x, int y) {
    // Measured between pixel indices: pixel 30 has its middle at 30.5, which is the centre of a 61
    // pixel picture and the pivot used later to spin it.
    const float dx = x - 30.0f, dy = y - 30.0f, r = std::hypot(dx, dy);
    const uint32_t a = r > 30.5f ? 0 : r > 29.5f ? static_cast<uint32_t>((30.5f - r) * 255) : 255;
    // The sine of 2.5 times the angle is zero every 72 degrees, which gives the five spokes. Where
    // atan2 jumps from 180 to -180 its absolute value is 1 on both sides, so no seam shows.
    const float spoke = std::fabs(std::sin(std::atan2(dy, dx) * 2.5f));
    const uint32_t grey = r > 24 ? 0x2D : spoke < 0.3f ? 0xB0 : 0x40 + static_cast<uint32_t>(r);
    return (a << 24) | (grey << 16) | ((grey + 5) << 8) | (grey + static_cast<uint32_t>(x) % 7);
}

// A small picture of odd sizes: its turned rows end anywhere in a group of eight.
uint32_t Sliver(int x, int y) { return ((90u + 6 * static_cast<uint32_t>(y)) << 24) | 0x00050709u * (x + 1); }

// A car's glow: a thin soft band low in a picture clear everywhere else (its clear pixels white).
uint32_t Glow(int x, int y) {
    const float r = std::hypot((x - 98.0f) / 90, (y - 100.0f) / 6);
    // The 1 added keeps each pixel inside the oval from rounding down to clear, so the band has
    // definite bounds: rows 95 to 105, columns 9 to 187.
    const uint32_t a = r >= 1 ? 0 : static_cast<uint32_t>((1 - r) * 140) + 1;
    return (a << 24) | 0x00FFFFFFu;
}

// Copies the screen out, so the next drawing can overwrite the surface. It reads one unbroken run
// of pixels, which needs a 1280 by 720 surface without padding between rows.
std::vector<uint32_t> ScreenPixels(const SoftwareScreen& screen) {
    const auto* p = static_cast<const uint32_t*>(screen.surface->pixels);
    return {p, p + 1280 * 720};
}

// For each picture, turn and place, the renderer's own turn gives the expected screen. The
// backdrop is then put back and the engine's turned pixels are copied over it unturned. The two
// must match exactly, in the fast version and the one-at-a-time version alike: 2 * 4 * 7 * 2 = 112
// comparisons.
TEST(TurnPixels, GiveThePixelsTheRendererTurnsAPictureTo) {
    engine::pixel_test::SmoothScaling smooth;  // as the game asks for
    SoftwareScreen screen;
    ASSERT_NE(screen.renderer, nullptr) << SDL_GetError();
    struct Picture {
        DecodedImage image;
        SDL_Texture* texture = nullptr;
    } pictures[] = {{MakePicture(196, 115, Body)},
                    {MakePicture(13, 13, Puff)},
                    {MakePicture(61, 61, Wheel)},
                    {MakePicture(11, 25, Sliver)}};
    for (Picture& p : pictures) {
        p.texture = SDL_CreateTexture(screen.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                      p.image.width, p.image.height);
        ASSERT_NE(p.texture, nullptr);
        SDL_UpdateTexture(p.texture, nullptr, p.image.argb.data(), p.image.width * 4);
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    }
    // One buffer serves all turns. The largest picture, 196 by 115, is about 227 pixels from
    // corner to corner, so a turned box fits within 400 a side; the loop still asserts it before
    // writing.
    SDL_Texture* out =
        SDL_CreateTexture(screen.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 400, 400);
    ASSERT_NE(out, nullptr);
    SDL_SetTextureBlendMode(out, SDL_BLENDMODE_BLEND);
    // Kept apart from the screen, because blending needs the same ground under both drawings.
    const std::vector<uint32_t> backdrop = MakePicture(1280, 720, Backdrop).argb;
    struct Turn {
        double degrees;
        float pivotX, pivotY;  // a share of the picture's size, put on a 1/16 pixel grid
        int flip;
        SDL_Color mod;
    };
    const Turn turns[] = {
        {0.343, 0.5f, 0.9f, SDL_FLIP_NONE, {255, 255, 255, 255}},  // a car tilted on a slope
        {-2.19, 0.52f, 0.7f, SDL_FLIP_NONE, {96, 255, 255, 255}},  // its glow, tinted
        {17.5, 0.0f, 0.0f, SDL_FLIP_HORIZONTAL, {255, 255, 255, 255}},
        {-45.03, 1.0f, 0.33f, SDL_FLIP_VERTICAL, {255, 255, 255, 120}},  // faded
        {135.7, 0.25f, 0.5f, SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL, {200, 180, 150, 170}},
        {-300.2, 0.61f, 0.44f, SDL_FLIP_NONE, {255, 255, 255, 3}},
        {1e-4, 0.5f, 0.5f, SDL_FLIP_NONE, {255, 255, 255, 255}},
    };
    for (bool oneAtATime : {false, true})
        for (const Picture& p : pictures)
            for (const Turn& t : turns)
                for (float part : {1.0f, -0.5f}) {  // on the screen, and half off its left edge
                    const int w = p.image.width, h = p.image.height;
                    // Example: 0.52 of 196 is 101.92, which times 16 rounds to 1631, so the pivot
                    // is 101.9375. Both routes get this same rounded value.
                    const SDL_FPoint pivot{std::round(t.pivotX * w * 16) / 16,
                                           std::round(t.pivotY * h * 16) / 16};
                    // The second place starts half a width left of the screen: -98 for the body,
                    // -6.5 for the 13 pixel puff.
                    const float x = part > 0 ? 300.0f : part * w;
                    const SDL_FRect at{x, 200.0f, static_cast<float>(w), static_cast<float>(h)};
                    SDL_SetTextureColorMod(p.texture, t.mod.r, t.mod.g, t.mod.b);
                    SDL_SetTextureAlphaMod(p.texture, t.mod.a);
                    std::copy(backdrop.begin(), backdrop.end(),
                              static_cast<uint32_t*>(screen.surface->pixels));
                    SDL_RenderCopyExF(screen.renderer, p.texture, nullptr, &at, t.degrees, &pivot,
                                      static_cast<SDL_RendererFlip>(t.flip));
                    // SDL may hold draw calls back in a queue. The surface is read and overwritten
                    // directly here, so the queue has to be emptied first or the copy would miss
                    // the picture.
                    SDL_RenderFlush(screen.renderer);
                    const std::vector<uint32_t> expected = ScreenPixels(screen);

                    TurnPlace place;
                    // Fills in place, and returns false for the right angles tested further down.
                    // Even the 0.0001 degree turn has to be accepted here.
                    ASSERT_TRUE(PlaceTurn(w, h, t.degrees, pivot, place)) << t.degrees;
                    ASSERT_LE(place.box.w, 400);
                    ASSERT_LE(place.box.h, 400);
                    void* pixels = nullptr;
                    int pitch = 0;
                    const SDL_Rect area{0, 0, place.box.w, place.box.h};
                    // What the last turn left in the buffer must not show through.
                    ASSERT_EQ(SDL_LockTexture(out, nullptr, &pixels, &pitch), 0);
                    // The pitch is in bytes, so this covers all 400 rows with opaque magenta. A
                    // pixel that TurnPixels leaves unwritten then shows up as a difference instead
                    // of passing as clear.
                    for (int i = 0; i < 400 * pitch / 4; ++i) static_cast<uint32_t*>(pixels)[i] = 0xFFFF00FFu;
                    SDL_UnlockTexture(out);
                    // Locks the box alone, but the pitch is still the step between rows of the
                    // locked memory, not the box's width. That is why pitch / 4 is handed on as
                    // the row length.
                    ASSERT_EQ(SDL_LockTexture(out, &area, &pixels, &pitch), 0);
                    // Eight pixels at once where the processor can, or one at a time.
                    if (oneAtATime)
                        TurnPixelsOneAtATime(p.image.argb.data(), w, h, w, t.flip, pivot, place,
                                             static_cast<uint32_t*>(pixels), pitch / 4);
                    else
                        TurnPixels(p.image.argb.data(), w, h, w, t.flip, pivot, place,
                                   static_cast<uint32_t*>(pixels), pitch / 4);
                    SDL_UnlockTexture(out);
                    // TurnPixels is given no colour, so tint and fade are applied here, by the
                    // copy, with the same values the renderer used on the source.
                    SDL_SetTextureColorMod(out, t.mod.r, t.mod.g, t.mod.b);
                    SDL_SetTextureAlphaMod(out, t.mod.a);
                    std::copy(backdrop.begin(), backdrop.end(),
                              static_cast<uint32_t*>(screen.surface->pixels));
                    // The box is measured from the picture's unturned corner. The cast cuts toward
                    // zero, so -6.5 becomes -6, and the frames match only if the renderer puts its
                    // corner on that same pixel.
                    const SDL_Rect to{static_cast<int>(x) + place.box.x, 200 + place.box.y, place.box.w,
                                      place.box.h};
                    SDL_RenderCopy(screen.renderer, out, &area, &to);
                    SDL_RenderFlush(screen.renderer);
                    const std::vector<uint32_t> turned = ScreenPixels(screen);

                    const auto [differ, first] = pixel_test::PixelDifference(turned, expected);
                    EXPECT_EQ(differ, 0u) << (oneAtATime ? "one at a time, " : "") << w << "x" << h << " by "
                                          << t.degrees << " flip " << t.flip << " at " << x << ": first at "
                                          << first % 1280 << "," << first / 1280;
                    // Without this, two routes that both draw nothing would agree and pass. It
                    // holds even for the turn faded to an alpha of 3.
                    EXPECT_NE(expected, backdrop) << "the picture shows";
                }
    for (const Picture& p : pictures) SDL_DestroyTexture(p.texture);
    SDL_DestroyTexture(out);
}

// The whole box, turned one pixel at a time, is the reference. TurnedPart then narrows the box to
// where the glow can land, and turning just that part must give the same pixels there, with
// nothing showing outside it.
TEST(TurnPixels, APartOfTheBoxHoldsAllThatShowsOfAPictureMostlyClear) {
    const DecodedImage glow = MakePicture(196, 115, Glow);
    const int w = glow.width, h = glow.height;
    // Starts inside out, so the first pixel that shows sets both corners; x1 and y1 lie one past
    // the last. For this glow it ends as x 9, y 95, 179 wide, 11 high.
    SDL_Rect drawn{w, h, 0, 0};  // where it isn't clear
    int x1 = 0, y1 = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (glow.argb[static_cast<size_t>(y) * w + x] >> 24)
                drawn.x = std::min(drawn.x, x), drawn.y = std::min(drawn.y, y), x1 = std::max(x1, x + 1),
                y1 = std::max(y1, y + 1);
    drawn.w = x1 - drawn.x;
    drawn.h = y1 - drawn.y;
    // 11 rows against a limit of 28: a picture filling more of its height would leave little for
    // the part to save.
    ASSERT_LT(drawn.h, h / 4);
    for (double degrees : {0.343, -2.19, 17.5, -135.7, 300.2})
        for (int flip : {0, static_cast<int>(SDL_FLIP_HORIZONTAL), static_cast<int>(SDL_FLIP_VERTICAL)})
            for (bool oneAtATime : {false, true}) {
                const SDL_FPoint pivot{98.5f, 101.0625f};
                TurnPlace place;
                ASSERT_TRUE(PlaceTurn(w, h, degrees, pivot, place));
                std::vector<uint32_t> whole(static_cast<size_t>(place.box.w) * place.box.h);
                TurnPixelsOneAtATime(glow.argb.data(), w, h, w, flip, pivot, place, whole.data(),
                                     place.box.w);
                // A flip comes before the turn and TurnedPart isn't told of it, so the rectangle
                // is mirrored by hand: x becomes 196 - 9 - 179 = 8, y becomes 115 - 95 - 11 = 9.
                SDL_Rect shown = drawn;
                if (flip & SDL_FLIP_HORIZONTAL) shown.x = w - drawn.x - drawn.w;
                if (flip & SDL_FLIP_VERTICAL) shown.y = h - drawn.y - drawn.h;
                const SDL_Rect part = TurnedPart(degrees, pivot, place, shown);
                EXPECT_LT(static_cast<int64_t>(part.w) * part.h,
                          static_cast<int64_t>(place.box.w) * place.box.h / 2)
                    << degrees;
                std::vector<uint32_t> turned(static_cast<size_t>(part.w) * part.h);
                // These overloads write the part's own corner to the first element, with rows
                // part.w long, so the comparison below subtracts part.x and part.y.
                if (oneAtATime)
                    TurnPixelsOneAtATime(glow.argb.data(), w, h, w, flip, pivot, place, part, turned.data(),
                                         part.w);
                else
                    TurnPixels(glow.argb.data(), w, h, w, flip, pivot, place, part, turned.data(), part.w);
                int differ = 0, showsOutside = 0;
                for (int y = 0; y < place.box.h; ++y)
                    for (int x = 0; x < place.box.w; ++x) {
                        const uint32_t pixel = whole[static_cast<size_t>(y) * place.box.w + x];
                        const bool inside =
                            x >= part.x && x < part.x + part.w && y >= part.y && y < part.y + part.h;
                        if (!inside)
                            showsOutside += (pixel >> 24) != 0;
                        else
                            differ +=
                                turned[static_cast<size_t>(y - part.y) * part.w + (x - part.x)] != pixel;
                    }
                EXPECT_EQ(differ, 0) << degrees << " flip " << flip << (oneAtATime ? ", one at a time" : "");
                EXPECT_EQ(showsOutside, 0) << degrees << " flip " << flip;
            }
}

TEST(TurnPixels, ARoundPictureShowsOnlyWhereTheCircleHoldingItTurnsTo) {
    const DecodedImage wheel = MakePicture(61, 61, Wheel);
    const int w = wheel.width, h = wheel.height;
    // The wheel's alpha reaches 0 at 30.5 from the centre and is full up to 29.5, so the outermost
    // pixel that shows has to lie between the two.
    const float radius = DrawnRadius(wheel.argb.data(), w, h, w);
    EXPECT_GT(radius, 29.5f);
    EXPECT_LT(radius, 30.5f);
    // Spun about its centre, as a wheel is, and about a point off it.
    for (SDL_FPoint pivot : {SDL_FPoint{30.5f, 30.5f}, SDL_FPoint{12.25f, 50.0625f}})
        for (double degrees : {0.7, -44.9, 45.0, 133.3, -250.1})
            for (int flip : {0, static_cast<int>(SDL_FLIP_HORIZONTAL), static_cast<int>(SDL_FLIP_VERTICAL)}) {
                TurnPlace place;
                ASSERT_TRUE(PlaceTurn(w, h, degrees, pivot, place));
                std::vector<uint32_t> whole(static_cast<size_t>(place.box.w) * place.box.h);
                TurnPixels(wheel.argb.data(), w, h, w, flip, pivot, place, whole.data(), place.box.w);
                // A circle about the picture's centre looks the same mirrored, so no flip is
                // passed. At 45 degrees the box is about 86 a side, some 7440 pixels, while a 61
                // pixel square around the circle has 3721: half, which leaves room for a margin
                // under the two thirds allowed.
                const SDL_Rect part = TurnedPart(degrees, pivot, place, w, h, radius);
                // At 45 degrees the box is a square 1.41 times as wide as the picture; the circle's part
                // isn't.
                if (std::fabs(std::fmod(std::fabs(degrees), 90.0) - 45) < 1)
                    EXPECT_LT(static_cast<int64_t>(part.w) * part.h,
                              static_cast<int64_t>(place.box.w) * place.box.h * 2 / 3)
                        << degrees;
                int showsOutside = 0;
                for (int y = 0; y < place.box.h; ++y)
                    for (int x = 0; x < place.box.w; ++x)
                        if (x < part.x || x >= part.x + part.w || y < part.y || y >= part.y + part.h)
                            showsOutside += (whole[static_cast<size_t>(y) * place.box.w + x] >> 24) != 0;
                EXPECT_EQ(showsOutside, 0)
                    << degrees << " flip " << flip << " about " << pivot.x << "," << pivot.y;
            }
}

// A false result tells the caller to let the renderer draw the picture. It covers quarter turns
// either way and whole turns, but not 90.01 degrees, however close.
TEST(TurnPixels, LeaveRightAnglesToTheRenderer) {
    TurnPlace place;
    for (double degrees : {0.0, 90.0, -180.0, 270.0, 720.0})
        EXPECT_FALSE(PlaceTurn(20, 10, degrees, {5, 5}, place)) << degrees;
    EXPECT_TRUE(PlaceTurn(20, 10, 90.01, {5, 5}, place));
}

// Runs the same comparison through the backend's DrawTexture, where scaling, clipping and the
// choice of route also come in.
class TurnBufferTest : public engine::pixel_test::BackendOnScreen {
protected:
    engine::pixel_test::SmoothScaling smooth;  // as the game asks for
    TextureId body = 0, puff = 0, dust = 0, glow = 0, wheel = 0;

    void AddPictures() override {
        // Larger than most turns draw it: 196.8 by 115.2 is 0.48 of this size, so the picture is
        // scaled as well as turned.
        body = backend->TextureFromPixels("body", MakePicture(410, 240, Body));
        glow = backend->TextureFromPixels("glow", MakePicture(410, 240, Glow));
        puff = backend->TextureFromPixels("puff", MakePicture(25, 25, Puff));
        dust = backend->TextureFromPixels("dust", MakePicture(25, 25, Dust));
        wheel = backend->TextureFromPixels("wheel", MakePicture(61, 61, Wheel));
    }
    // The pivot is a point on the screen, in the same y-up coordinates as dst, not an offset into
    // the picture. The clip is borrowed and may be null for none, so it has to outlive the Turn.
    struct Turn {
        TextureId picture;
        Rect dst;
        Color color;
        float degrees;
        Vec2 pivot;
        bool flipX;
        const Rect* clip;
    };
    // Draws one whole frame, backdrop first, and returns its pixels. Calls in a row count as
    // frames in a row to the backend, so what it kept from earlier ones can change how a later one
    // is drawn.
    std::vector<uint32_t> Frame(const Turn& t, bool buffer) {
        backend->TurnThroughBuffer(buffer);
        backend->BeginScreen();
        backend->BeginFrame();
        backend->DrawTexture(backdrop, {0, 0, 1280, 720}, {0, 0, 1280, 720}, Color::White(), 0, {}, false,
                             false);
        // Set after the backdrop and lifted before the read, so the clip cuts the picture alone
        // and doesn't leak into the next frame.
        backend->SetClipRect(t.clip);
        const Vec2 size = backend->TextureSize(t.picture);
        backend->DrawTexture(t.picture, {0, 0, size.x, size.y}, t.dst, t.color, t.degrees, t.pivot, t.flipX,
                             false);
        backend->SetClipRect(nullptr);
        std::vector<uint32_t> pixels;
        // An EXPECT, since googletest's ASSERT macros can't be used in a function that returns a
        // value.
        EXPECT_TRUE(backend->ReadScreen(pixels));
        return pixels;
    }
};

TEST_F(TurnBufferTest, APictureTurnedAnewEachFrameLooksAsTheRendererTurnsIt) {
    const Rect clip{150, 300, 120, 60};
    const Turn turns[] = {
        // A car body tilting on a bumpy road, drawn from its raster, pivot near its bottom.
        {body, {114.36f, 335.89f, 196.8f, 115.2f}, Color::White(), 0.343f, {212.8f, 362.3f}, false, nullptr},
        // Its glow, tinted.
        {body, {114.36f, 335.89f, 196.8f, 115.2f}, {0.38f, 1, 1, 1}, -2.5f, {212.8f, 362.3f}, false, nullptr},
        // At its own size, flipped, faded and off the left edge.
        {body, {-160.5f, 200.2f, 410, 240}, {1, 1, 1, 0.6f}, 33, {40, 300}, true, nullptr},
        // Cut by a clip.
        {body, {100, 280, 196.8f, 115.2f}, Color::White(), 12, {200, 330}, false, &clip},
        // A glow, clear but for a thin band: only around the band is turned.
        {glow, {114.36f, 335.89f, 196.8f, 115.2f}, {0.38f, 1, 1, 1}, -2.5f, {212.8f, 362.3f}, false, nullptr},
        {glow, {-60.5f, 400.2f, 410, 240}, {1, 1, 1, 0.6f}, 163, {100, 500}, true, nullptr},
        // A wheel spinning about its centre: only where its circle goes is turned.
        {wheel, {300.4f, 300.2f, 61, 61}, Color::White(), 47.3f, {330.9f, 330.7f}, false, nullptr},
        // A fading, tinted dust puff.
        {puff,
         {600.4f, 300.2f, 13.3f, 13.3f},
         {0.79f, 0.73f, 0.6f, 0.67f},
         64.7f,
         {607, 306.9f},
         false,
         nullptr},
    };
    for (const Turn& t : turns) {
        // Four frames, the turn a little more in each (more than a step: a kept copy never serves
        // it), through the buffer and then by the renderer alone.
        std::vector<uint32_t> frames[2][4];
        for (bool buffer : {false, true}) {
            // Each route starts from a reset backend. Turned copies and the one-pass route are
            // then switched off, or they could draw the picture in place of the buffer being
            // tested.
            Reset();
            backend->KeepTurnedCopies(false);
            backend->DrawSmallTurnsInOnePass(false);
            for (int frame = 0; frame < 4; ++frame) {
                Turn now = t;
                now.degrees += 0.7f * frame;
                frames[buffer][frame] = Frame(now, buffer);
            }
        }
        for (int frame = 0; frame < 4; ++frame) {
            const auto& buffered = frames[1][frame];
            const auto& turned = frames[0][frame];
            size_t differ = 0, first = 0;
            // The count goes up only on a mismatch, and its old value of 0 marks the first one,
            // whose index gives the column and row in the message.
            for (size_t i = 0; i < turned.size(); ++i)
                if (buffered[i] != turned[i] && differ++ == 0) first = i;
            EXPECT_EQ(differ, 0u) << t.degrees << ", frame " << frame << ": first at " << first % 1280 << ","
                                  << first / 1280;
        }
        // Read after the buffered run, which comes last: four frames at four angles share one set
        // of source pixels.
        EXPECT_EQ(backend->turnSourceCount(), 1u) << t.degrees << ": the picture's pixels are kept";
    }
}

TEST_F(TurnBufferTest, ASmallPictureScaledAndTurnedInOnePassLooksAsTheRendererDrawsIt) {
    // A dust puff: scaled to each size it grows through, tinted, fading and spinning, or fading
    // unturned (a round one).
    struct Case {
        // The alpha here is the one drawn; the tint's own alpha is left out when the Turn is
        // built.
        float size, degrees, alpha;
        Color tint;
        bool flipX;
    };
    const Case cases[] = {
        {13.3f, 64.7f, 0.67f, {0.79f, 0.73f, 0.6f, 1}, false},    // a young dust puff
        {33.5f, 391.1f, 0.05f, {0.72f, 0.66f, 0.53f, 1}, false},  // an old one, nearly gone
        {22.0f, -120.4f, 1, Color::White(), true},
        {40.5f, 356.6f, 0.3f, {1, 0.5f, 0.2f, 1}, false},
        {8.2f, 17, 0.9f, Color::White(), false},
        {13.3f, 0, 0.67f, {0.79f, 0.73f, 0.6f, 1}, false},
        {29.7f, 0, 0.2f, Color::White(), true},
    };
    for (const Case& c : cases) {
        const Vec2 at{600.4f, 300.2f};
        // Spun about its centre: a 13.3 pixel puff at 600.4 has its pivot at 607.05.
        const Turn t{
            dust,      {at.x, at.y, c.size, c.size},           {c.tint.r, c.tint.g, c.tint.b, c.alpha},
            c.degrees, {at.x + c.size / 2, at.y + c.size / 2}, c.flipX,
            nullptr};
        std::vector<uint32_t> frames[2][3];
        for (bool onePass : {false, true}) {
            Reset();
            backend->DrawSmallTurnsInOnePass(onePass);
            for (int frame = 0; frame < 3; ++frame) frames[onePass][frame] = Frame(t, true);
        }
        // Counts for the one-pass run, which is last in the loop above.
        EXPECT_EQ(backend->rasterCount(false), 0u) << c.size << ": no raster for a puff's size";
        // The first frame has the renderer draw it from a raster (later ones may use a faded copy
        // of that, within two levels of it).
        EXPECT_EQ(engine::pixel_test::LargestChannelGap(frames[0][0], frames[1][0]), 0)
            << c.size << " px by " << c.degrees;
        // The one-pass route has to repeat itself exactly, whatever the backend has kept by then.
        for (int frame = 1; frame < 3; ++frame)
            EXPECT_EQ(frames[1][frame], frames[1][0]) << c.size << ": the same each frame";
    }
}

}  // namespace
