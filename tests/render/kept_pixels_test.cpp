/*
 * Draws small translucent pictures over a backdrop twice, once with blending from kept pixels off
 * and once with it on, and requires the two screens to match exactly. Each case runs for three
 * frames per setting, since the pixels have to be read before they can be blended from memory. The
 * number of kept pictures is checked too, so a match reached without keeping anything doesn't pass
 * where keeping is expected.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/platform/sdl/sdl_render_backend.h"
#include "engine/render/image_bytes.h"
#include "tests/render/support/software_screen.h"

using namespace engine;
using engine::pixel_test::MakePicture;

namespace {

// A round HUD control: a see-through face with a soft rim, clear outside it, colours that change
// every pixel.
uint32_t Control(int x, int y) {
    // Distance from the centre of the 166-pixel picture, scaled so that 1 is the rim's outer edge.
    // Alpha falls from 255 at 0.85 to 0 at 1, about 127 at 0.925; the face inside stays between 70
    // and 159.
    const float r = std::hypot(x - 82.5f, y - 82.5f) / 83;
    const uint32_t a = r >= 1      ? 0
                       : r > 0.85f ? static_cast<uint32_t>((1 - r) / 0.15f * 255)
                                   : 70 + (x + y) % 90;
    return (a << 24) | (static_cast<uint32_t>(x * 7 & 0xFF) << 16) | ((y * 11 & 0xFF) << 8) |
           ((x ^ y) & 0xFF);
}

// A strip of four 32x32 icons, each a soft square of its own colour.
uint32_t Icons(int x, int y) {
    const int icon = x / 32, ix = x % 32;
    // The larger of the two distances makes the shape square. Columns 0 and 1 are clear (14.5 / 16
    // is above 0.9), column 2 starts the soft edge, and 6 to 25 are solid on the middle rows.
    const float edge = std::max(std::fabs(ix - 15.5f), std::fabs(y - 15.5f)) / 16;
    const uint32_t a = edge > 0.9f   ? 0
                       : edge > 0.6f ? static_cast<uint32_t>((0.9f - edge) / 0.3f * 255)
                                     : 255;
    return (a << 24) | (static_cast<uint32_t>(icon * 60 + ix) << 16) | ((y * 5 & 0xFF) << 8) | 0x40;
}

class KeptPixelsTest : public engine::pixel_test::BackendOnScreen {
protected:
    engine::pixel_test::SmoothScaling smooth;  // as the game asks for
    TextureId control = 0, icons = 0;

    void AddPictures() override {
        control = backend->TextureFromPixels("control", MakePicture(166, 166, Control));
        icons = backend->TextureFromPixels("icons", MakePicture(128, 32, Icons));
    }

    struct Draw {
        bool icon;  // the second icon of the strip, else the control
        Rect dst;
        Color color;
        bool flipX;
    };
    struct Case {
        const char* what;
        std::vector<Draw> draws;
        // Null draws without a clip; otherwise the Rect must outlive the case, which holds only
        // its address.
        const Rect* clip;
        size_t kept;  // pictures whose pixels are kept after three frames
    };
    // The backdrop goes down before the clip is set, so it covers the whole screen in every frame
    // and the pictures always blend over the same pixels.
    std::vector<uint32_t> Frame(const Case& c) {
        backend->BeginScreen();
        backend->BeginFrame();
        backend->DrawTexture(backdrop, {0, 0, 1280, 720}, {0, 0, 1280, 720}, Color::White(), 0, {}, false,
                             false);
        backend->SetClipRect(c.clip);
        for (const Draw& d : c.draws) {
            const Rect src = d.icon ? Rect{32, 0, 32, 32} : Rect{0, 0, 166, 166};
            backend->DrawTexture(d.icon ? icons : control, src, d.dst, d.color, 0, {}, d.flipX, false);
        }
        backend->SetClipRect(nullptr);
        std::vector<uint32_t> pixels;
        EXPECT_TRUE(backend->ReadScreen(pixels));
        return pixels;
    }
};

TEST_F(KeptPixelsTest, APictureBlendedFromItsKeptPixelsLooksAsTheRendererBlendsIt) {
    // Lies wholly inside the control drawn at 80, 460, so it cuts the picture on all four sides.
    const Rect clip{100, 500, 120, 90};
    const Color white = Color::White(), tint{0.9f, 0.6f, 0.3f, 1}, faded{1, 1, 1, 0.5f};
    // The tinted case expects 2 from a single picture: each colour it is drawn in has its own kept
    // pixels.
    const Case cases[] = {
        {"a round control", {{false, {1080, 40, 166, 166}, white, false}}, nullptr, 1},
        {"between pixels", {{false, {300.4f, 200.6f, 166, 166}, white, false}}, nullptr, 1},
        {"an icon, a part of its picture", {{true, {640, 360, 32, 32}, white, false}}, nullptr, 1},
        {"tinted beside itself untinted",
         {{false, {100, 100, 166, 166}, white, false}, {false, {400, 100, 166, 166}, tint, false}},
         nullptr,
         2},
        {"flipped", {{false, {100, 100, 166, 166}, white, true}}, nullptr, 1},
        {"scaled (from its raster)", {{true, {200, 300, 48, 48}, white, false}}, nullptr, 1},
        {"half off the screen", {{false, {-80, 640, 166, 166}, white, false}}, nullptr, 1},
        {"under a clip", {{false, {80, 460, 166, 166}, white, false}}, &clip, 1},
        {"fading (a faded copy instead)", {{false, {500, 300, 166, 166}, faded, false}}, nullptr, 0},
    };
    for (const Case& c : cases) {
        // Three frames: the pixels are read in the second and blended from memory from then on.
        std::vector<uint32_t> frames[2][3];
        size_t kept = 0;
        for (bool keep : {false, true}) {
            Reset();
            backend->BlendKeptPixels(keep);
            for (int frame = 0; frame < 3; ++frame) frames[keep][frame] = Frame(c);
            // Taken after the third frame, and only from the run that keeps pixels.
            if (keep) kept = backend->keptPixelsCount();
        }
        for (int frame = 0; frame < 3; ++frame) {
            const auto &straight = frames[1][frame], &rendered = frames[0][frame];
            size_t differ = 0, first = 0;
            // The count goes up only on a mismatch, so first holds the earliest one; index 2563 is
            // reported as 3,2 on the 1280-wide screen.
            for (size_t i = 0; i < rendered.size(); ++i)
                if (straight[i] != rendered[i] && differ++ == 0) first = i;
            EXPECT_EQ(differ, 0u) << c.what << ", frame " << frame << ": first at " << first % 1280 << ","
                                  << first / 1280;
        }
        EXPECT_EQ(kept, c.kept) << c.what;
    }
}

}  // namespace
