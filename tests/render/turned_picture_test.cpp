/*
 * Checks the turned copies the render backend keeps of pictures drawn at a steady angle: when one
 * is made, how far the angle may drift before it no longer serves, and that it draws the same
 * pixels as the renderer's own turn. Each test calls Frame several times in a row, since a copy
 * depends on what earlier frames drew, and watches turnedCount between calls. Copies and the turn
 * buffer are then switched off to get the renderer's picture for comparison. The last test checks
 * the rounding of angles by itself.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/platform/sdl/sdl_render_backend.h"
#include "engine/render/image_bytes.h"
#include "tests/render/support/software_screen.h"

using namespace engine;
using engine::pixel_test::Backdrop;
using engine::pixel_test::MakePicture;

namespace {

// A car body: a solid rounded box with soft edges and a see-through window.
uint32_t Body(int x, int y) {
    // Distance from the centre as a share of the half size; the larger of the two makes a box.
    // From 0.92 outward the alpha falls to 0, so 0.96 gives about 127.
    const float dx = std::fabs(x - 100.0f) / 100, dy = std::fabs(y - 60.0f) / 60;
    const float edge = std::max(dx, dy);
    uint32_t a = edge > 1 ? 0 : edge > 0.92f ? static_cast<uint32_t>((1 - edge) / 0.08f * 255) : 255;
    if (x > 120 && x < 170 && y > 20 && y < 50) a = 110;
    // Red rises by one a column and doesn't wrap in a 200 pixel picture, so even a slight sideways
    // shift changes a level. Green wraps from y = 86 on (258 becomes 2).
    return (a << 24) | (static_cast<uint32_t>(x & 0xFF) << 16) | ((y * 3 & 0xFF) << 8) | 0x50;
}

// A dust puff: a soft round spot.
uint32_t Puff(int x, int y) {
    const float r = std::hypot(x - 11.5f, y - 11.5f) / 12;
    const uint32_t a = r >= 1 ? 0 : static_cast<uint32_t>((1 - r) * 255);
    // At most 23 * 5 = 115, so the term stays within the blue byte.
    return (a << 24) | 0x00C8A070u | static_cast<uint32_t>(x * 5);
}

class TurnedPictureTest : public engine::pixel_test::BackendOnScreen {
protected:
    TextureId body = 0, puff = 0;

    void AddPictures() override {
        body = backend->TextureFromPixels("body", MakePicture(200, 120, Body));
        puff = backend->TextureFromPixels("puff", MakePicture(24, 24, Puff));
    }

    struct Turn {
        Rect dst;
        Color color;
        float degrees;
        Vec2 pivot;
        bool flipX;
        TextureId picture = 0;  // 0: the body
    };
    // Draws the backdrop and one turned picture as a full frame. Calling it again with the same
    // Turn is how the tests make a turn last.
    std::vector<uint32_t> Frame(const Turn& t) {
        backend->BeginScreen();
        backend->BeginFrame();
        backend->DrawTexture(backdrop, {0, 0, 1280, 720}, {0, 0, 1280, 720}, Color::White(), 0, {}, false,
                             false);
        const TextureId picture = t.picture ? t.picture : body;
        const Vec2 size = backend->TextureSize(picture);
        backend->DrawTexture(picture, {0, 0, size.x, size.y}, t.dst, t.color, t.degrees, t.pivot, t.flipX,
                             false);
        std::vector<uint32_t> pixels;
        EXPECT_TRUE(backend->ReadScreen(pixels));
        return pixels;
    }
};

TEST_F(TurnedPictureTest, AKeptTurnedCopyDrawsWhatTheRendererTurnsAndServesAboutTheSameAngle) {
    const Turn turns[] = {
        // A car body tilted on a slope, scaled (drawn from its raster), pivot near its bottom.
        {{114.36f, 335.89f, 196.8f, 115.2f}, Color::White(), 0.343f, {212.8f, 362.3f}, false},
        {{400.3f, 200.7f, 200, 120}, Color::White(), 10, {500.3f, 260.7f}, false},
        {{700, 300, 200, 120}, {1, 0.6f, 0.4f, 0.7f}, -33, {700, 300}, false},  // tinted, faded
        {{-60.5f, 500.2f, 200, 120}, Color::White(), 95, {40, 560}, true},      // flipped, off the edge
    };
    for (const Turn& t : turns) {
        // The count is 0 after the first frame and 1 after the second, so the frame that makes the
        // copy is already drawn through it.
        Reset();
        Frame(t);
        EXPECT_EQ(backend->turnedCount(), 0u) << t.degrees << ": a turn seen once isn't kept";
        const auto kept = Frame(t);
        EXPECT_EQ(backend->turnedCount(), 1u) << t.degrees;
        // A little more turn, within the step: the same copy, blended straight from its pixels now.
        Turn nearly = t;
        // At 233 pixels, the picture's full diagonal, 0.001 degrees moves a point by about 0.004
        // pixels, far below the quarter pixel a step allows.
        nearly.degrees += 0.001f;
        const auto keptAgain = Frame(nearly);
        EXPECT_EQ(backend->turnedCount(), 1u) << t.degrees;

        // Switched off after both kept frames are taken. The reference is drawn at the original
        // angle, which the slightly turned frame must match too.
        backend->KeepTurnedCopies(false);
        backend->TurnThroughBuffer(false);  // the renderer's own turn
        const auto turned = Frame(t);
        for (const auto* frame : {&kept, &keptAgain}) {
            size_t differ = 0, first = 0;
            for (size_t i = 0; i < turned.size(); ++i)
                if ((*frame)[i] != turned[i] && differ++ == 0) first = i;
            EXPECT_EQ(differ, 0u) << t.degrees << (frame == &kept ? ", copy made" : ", copy drawn again")
                                  << ": first at " << first % 1280 << "," << first / 1280;
        }
        // Guards against a turn that gets lost on both routes, which would still compare equal.
        Turn none = t;
        none.degrees = 0;
        EXPECT_NE(turned, Frame(none)) << t.degrees << ": the turn shows";
    }
}

TEST_F(TurnedPictureTest, ASmallPictureIsKeptTurnedOnlyOnceTheTurnLastsThreeFrames) {
    struct Case {
        const char* what;
        bool puffed;  // the puff, else the car body
        Turn turn;
        // Frames drawn while no copy exists; the next one makes it. So 1 means kept at the second
        // frame, 2 at the third.
        int framesBeforeKept;
    };
    const Case cases[] = {
        {"a car body", false, {{400.3f, 200.7f, 200, 120}, Color::White(), 10, {500.3f, 260.7f}, false}, 1},
        {"a fading puff", true, {{600.4f, 300.2f, 24, 24}, {1, 1, 1, 0.5f}, 37, {612.4f, 312.2f}, false}, 2},
        {"a puff grown to 40 px", true, {{300, 500, 40, 40}, Color::White(), -70, {320, 520}, false}, 2},
    };
    for (const Case& c : cases) {
        Reset();
        backend->DrawSmallTurnsInOnePass(false);  // kept copies are what this looks at
        Turn t = c.turn;
        t.picture = c.puffed ? puff : body;
        for (int frame = 0; frame < c.framesBeforeKept; ++frame) {
            Frame(t);
            EXPECT_EQ(backend->turnedCount(), 0u) << c.what << ", frame " << frame + 1;
        }
        const auto kept = Frame(t);
        EXPECT_EQ(backend->turnedCount(), 1u) << c.what;
        backend->KeepTurnedCopies(false);
        backend->TurnThroughBuffer(false);
        EXPECT_EQ(kept, Frame(t)) << c.what << ": the copy draws what the renderer turns";

        // Turned on by more than a step every second frame: a small one is never kept.
        Reset();
        backend->DrawSmallTurnsInOnePass(false);  // kept copies are what this looks at
        t.picture = c.puffed ? puff : body;
        // The added angle runs 0, 0, 20, 20, 40, 40. Two frames at each are enough for the car
        // body, giving three copies, but one short for a puff, giving none.
        for (int frame = 0; frame < 6; ++frame) {
            Turn now = t;
            now.degrees += 20.0f * (frame / 2);
            Frame(now);
        }
        EXPECT_EQ(backend->turnedCount(), c.puffed ? 0u : 3u) << c.what;
    }
}

TEST(TurnAngle, MovesThePixelFarthestFromThePivotByAQuarterPixelAtMost) {
    for (float radius : {0.5f, 3.0f, 20.0f, 114.0f, 600.0f})
        for (float degrees : {0.0f, 0.343f, -0.2f, 10.0f, -33.3f, 95.01f, 359.9f, -3831.175f}) {
            // The result is compared without folding, so an angle many turns round, like
            // -3831.175, has to come back near itself and not within 0 to 360.
            const float turn = SdlRenderBackend::TurnAngle(degrees, radius);
            // The angle's change in radians times the radius is the distance moved; a radius under
            // 1 counts as 1, and 0.0001 allows for float rounding. At 114 pixels a quarter pixel
            // is about 0.126 degrees.
            EXPECT_LE(std::fabs(turn - degrees) * kDeg2Rad * std::max(radius, 1.0f), 0.2501f)
                << degrees << " at " << radius;
            // Rounding an angle already on a step must return it, or repeated rounding would creep
            // away.
            EXPECT_FLOAT_EQ(SdlRenderBackend::TurnAngle(turn, radius), turn) << "a step stays put";
        }
    EXPECT_EQ(SdlRenderBackend::TurnAngle(0.01f, 114), 0) << "a tilt under the step is none";
}

}  // namespace
