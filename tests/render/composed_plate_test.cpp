/*
 * Checks that a nine-sliced panel looks the same, pixel for pixel, whether the backend may compose
 * its plate or has to draw the slices. The fixture turns two computed 96x96 pictures into
 * textures, NineSlice turns a panel into vertices and indices, and Frame draws those over the
 * backdrop and reads the screen back. The test runs each panel for three frames in both modes,
 * compares them frame by frame, then checks the number of composed plates.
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

// A HUD plate: see-through in the middle, a soft rim, rounded corners clear.
uint32_t Plate(int x, int y) {
    // Distance outside the middle square (x and y from 18 to 77), divided by 18 below. Halfway
    // down the left edge dx is 17.5, so r is 0.97 and alpha 17; in the corner r is 1.37 and the
    // pixel is clear.
    const float dx = std::max(0.0f, std::fabs(x - 47.5f) - 30),
                dy = std::max(0.0f, std::fabs(y - 47.5f) - 30);
    const float r = std::hypot(dx, dy) / 18;
    const uint32_t a = r >= 1     ? 0
                       : r > 0.6f ? static_cast<uint32_t>((1 - r) / 0.4f * 255)
                                  : 90 + (x * 3 + y) % 60;
    return (a << 24) | (static_cast<uint32_t>(x * 5 & 0xFF) << 16) | ((y * 7 & 0xFF) << 8) | 0x30;
}

// An opaque button face.
uint32_t Button(int x, int y) {
    // From x = 86 the red product passes 255 (258 is 0x102). The carried bit falls into alpha,
    // which is already 0xFF, so the face stays opaque and red wraps to 2.
    return 0xFF000000u | (static_cast<uint32_t>(x * 3) << 16) | (y * 2 << 8) | 0x80;
}

class ComposedPlateTest : public engine::pixel_test::BackendOnScreen {
protected:
    engine::pixel_test::SmoothScaling smooth;  // as the game asks for
    TextureId plate = 0, button = 0;

    // The 96 here must agree with the divisor in NineSlice, or the slices would be cut at the
    // wrong picture pixels.
    void AddPictures() override {
        plate = backend->TextureFromPixels("plate", MakePicture(96, 96, Plate));
        button = backend->TextureFromPixels("button", MakePicture(96, 96, Button));
    }

    // A nine-sliced panel (screen y up): borders of `source` picture pixels drawn `border` wide.
    static void NineSlice(Rect at, float source, float border, Color color, std::vector<Vertex>& v,
                          std::vector<int>& idx) {
        const float xs[4] = {at.x, at.x + border, at.xMax() - border, at.xMax()};
        // Runs from the top down, so that row 0 pairs with v = 0. At y 625, 74 high with a border
        // of 22, this gives 699, 677, 647, 625.
        const float ys[4] = {at.yMax(), at.yMax() - border, at.y + border, at.y};
        // Serves u and v alike because the pictures are square: a source of 34 gives 0, 0.354,
        // 0.646, 1.
        const float us[4] = {0, source / 96, 1 - source / 96, 1};
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                // Taken before the four corners are added, so a second panel appended to the same
                // lists starts at 36 and indexes its own vertices.
                const int base = static_cast<int>(v.size());
                v.push_back({{xs[col], ys[row]}, color, {us[col], us[row]}});
                v.push_back({{xs[col + 1], ys[row]}, color, {us[col + 1], us[row]}});
                v.push_back({{xs[col + 1], ys[row + 1]}, color, {us[col + 1], us[row + 1]}});
                v.push_back({{xs[col], ys[row + 1]}, color, {us[col], us[row + 1]}});
                for (int i : {0, 1, 2, 0, 2, 3}) idx.push_back(base + i);
            }
    }

    struct Panel {
        const char* what;
        bool button;  // else the plate
        Rect at;
        float source, border;
        Color color;
        const Rect* clip;
        bool overlapped;  // a second panel's geometry in the same call, over the first
        // Whether a plate is expected for this panel. Cases that expect none must still match
        // pixel for pixel.
        bool composed;
    };
    std::vector<uint32_t> Frame(const Panel& p) {
        backend->BeginScreen();
        backend->BeginFrame();
        backend->DrawTexture(backdrop, {0, 0, 1280, 720}, {0, 0, 1280, 720}, Color::White(), 0, {}, false,
                             false);
        std::vector<Vertex> v;
        std::vector<int> idx;
        NineSlice(p.at, p.source, p.border, p.color, v, idx);
        if (p.overlapped) NineSlice({p.at.x + 30, p.at.y + 10, 120, 60}, p.source, p.border, p.color, v, idx);
        // Set only after the backdrop, which must fill the whole screen, and lifted again before
        // the next frame draws its own.
        backend->SetClipRect(p.clip);
        backend->DrawGeometry(p.button ? button : plate, v.data(), static_cast<int>(v.size()), idx.data(),
                              static_cast<int>(idx.size()), true);
        backend->SetClipRect(nullptr);
        std::vector<uint32_t> pixels;
        EXPECT_TRUE(backend->ReadScreen(pixels));
        return pixels;
    }
};

TEST_F(ComposedPlateTest, APanelBlendedFromItsComposedPlateLooksAsItsSlicesDrawnOneByOne) {
    const Rect clip{100, 600, 150, 40};
    const Panel panels[] = {
        {"a translucent HUD plate", false, {19, 625, 313, 74}, 34, 22, Color::White(), nullptr, false, true},
        {"corners at their own size",
         false,
         {400.4f, 500.6f, 200, 120},
         34,
         34,
         Color::White(),
         nullptr,
         false,
         true},
        {"an opaque button", true, {1169, 616, 91, 91}, 30, 20, Color::White(), nullptr, false, true},
        {"half off the screen", false, {-150, 300, 313, 74}, 34, 22, Color::White(), nullptr, false, true},
        {"under a clip", false, {19, 590, 313, 74}, 34, 22, Color::White(), &clip, false, true},
        {"tinted", false, {19, 625, 313, 74}, 34, 22, {0.8f, 0.9f, 1, 1}, nullptr, false, false},
        {"fading", false, {19, 625, 313, 74}, 34, 22, {1, 1, 1, 0.5f}, nullptr, false, false},
        {"two panels overlapping", false, {600, 300, 200, 100}, 34, 22, Color::White(), nullptr, true, false},
    };
    for (const Panel& p : panels) {
        // Three frames of the same panel, composed and drawn slice by slice.
        std::vector<uint32_t> frames[2][3];
        // Composing runs second, so the backend left after this loop is the one whose plates are
        // counted below.
        for (bool compose : {false, true}) {
            Reset();
            backend->ComposePlates(compose);
            for (int frame = 0; frame < 3; ++frame) frames[compose][frame] = Frame(p);
        }
        for (int frame = 0; frame < 3; ++frame) {
            const auto &composed = frames[1][frame], &sliced = frames[0][frame];
            size_t differ = 0, first = 0;
            // Counts every differing pixel but keeps the index of the first; index 2565 is
            // reported as 5,2.
            for (size_t i = 0; i < sliced.size(); ++i)
                if (composed[i] != sliced[i] && differ++ == 0) first = i;
            EXPECT_EQ(differ, 0u) << p.what << ", frame " << frame << ": first at " << first % 1280 << ","
                                  << first / 1280;
        }
        EXPECT_EQ(backend->plateCount(), p.composed ? 1u : 0u) << p.what;
    }
}

}  // namespace
