#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/sdl/sdl_render_backend.h"
#include "tests/render/support/software_screen.h"

using namespace engine;
using engine::pixel_test::BackendOnScreen;
using engine::pixel_test::PixelDifference;

namespace {

// A shout grows and shrinks through many font sizes in a few seconds, and the backend keeps one
// open font per face that it sets to each size. Every size must come out as from a font opened
// at that size: here, a backend made anew that has drawn nothing before.
class TextSizesTest : public BackendOnScreen {
protected:
    const Color ink{0.16f, 0.12f, 0.1f, 1};
    const Color fade{1, 1, 1, 0.8f};

    // One face at one size each, so a new backend opens each face at the size the frame draws.
    void DrawFrame(int boldSize, int regularSize) {
        backend->BeginScreen();
        backend->BeginFrame();
        backend->DrawTexture(backdrop, {0, 0, 1280, 720}, {0, 0, 1280, 720}, Color::White(), 0, {}, false,
                             false);
        backend->DrawText("HOLD ON TIGHT!", {40, 380}, {FontStyle::Bold, boldSize}, ink);
        backend->DrawText("Wave 3\nfuel 72%", {40, 60}, {FontStyle::Regular, regularSize}, fade, 0.5f);
    }
    // Other sizes of both faces drawn on a frame that is never looked at, so the fonts have been
    // set to those sizes (and their glyphs kept) before the next frame asks for its own.
    void DrawUnlookedFrame(int size) {
        backend->BeginScreen();
        backend->BeginFrame();
        backend->DrawText("Qjy@%&", {0, 0}, {FontStyle::Bold, size}, ink);
        backend->DrawText("HOLD ON TIGHT!", {0, 300}, {FontStyle::Regular, size + 1}, ink);
        backend->DrawText("HOLD ON", {0, 500}, {FontStyle::Bold, size + 7}, ink);
    }
    std::vector<uint32_t> Screen() {
        std::vector<uint32_t> pixels;
        EXPECT_TRUE(backend->ReadScreen(pixels));
        return pixels;
    }
};

TEST_F(TextSizesTest, EverySizeOfAGrowingAndShrinkingTextLooksAsFromAFontOpenedAtThatSize) {
    // Up in small steps, down through sizes not drawn on the way up, a jump, and the smallest.
    std::vector<int> sizes;
    for (int size = 20; size <= 74; size += 3) sizes.push_back(size);
    for (int size = 73; size >= 19; size -= 6) sizes.push_back(size);
    sizes.insert(sizes.end(), {120, 2, 47});

    backend->BeginScreen();
    backend->BeginFrame();
    backend->DrawTexture(backdrop, {0, 0, 1280, 720}, {0, 0, 1280, 720}, Color::White(), 0, {}, false, false);
    const std::vector<uint32_t> bare = Screen();

    std::vector<std::vector<uint32_t>> growing;
    for (size_t i = 0; i < sizes.size(); ++i) {
        DrawUnlookedFrame(sizes[i] / 2 + 9);
        DrawFrame(sizes[i], sizes[sizes.size() - 1 - i] / 2 + 8);
        growing.push_back(Screen());
    }
    for (size_t i = 0; i < sizes.size(); ++i) {
        Reset();
        DrawFrame(sizes[i], sizes[sizes.size() - 1 - i] / 2 + 8);
        const std::vector<uint32_t> fresh = Screen();
        ASSERT_EQ(fresh.size(), growing[i].size());
        ASSERT_NE(fresh, bare) << "size " << sizes[i] << ": no text drawn";
        const auto [differ, first] = PixelDifference(fresh, growing[i]);
        EXPECT_EQ(differ, 0u) << "size " << sizes[i] << ": " << differ << " pixels differ, the first at "
                              << first % 1280 << "," << first / 1280;
    }
}

}  // namespace
