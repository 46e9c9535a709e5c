#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/sdl/sdl_render_backend.h"
#include "tests/render/support/software_screen.h"

using namespace engine;
using engine::pixel_test::BackendOnScreen;
using engine::pixel_test::LargestChannelGap;

namespace {

// A counter that changes often (the race's coins, in gold) makes a new line of text for every
// value, so the backend's cache of lines fills up and drops the older half, and their ids are given
// to new lines. A tinted copy kept for a dropped line must go with it.
class TextCacheTest : public BackendOnScreen {
protected:
    const TextStyle style{FontStyle::Bold, 54};
    const Color gold{0.98f, 0.76f, 0.2f, 1};

    void StartFrame() {
        backend->BeginScreen();
        backend->BeginFrame();
        backend->DrawTexture(backdrop, {0, 0, 1280, 720}, {0, 0, 1280, 720}, Color::White(), 0, {}, false,
                             false);
    }
    std::vector<uint32_t> Screen() {
        std::vector<uint32_t> pixels;
        EXPECT_TRUE(backend->ReadScreen(pixels));
        return pixels;
    }
};

TEST_F(TextCacheTest, ATintedLineLooksTheSameAfterTheCacheOfLinesWasEmptiedByHalf) {
    const std::string line = "12345 COINS";
    StartFrame();
    backend->DrawText(line, {200, 300}, style, gold);
    const std::vector<uint32_t> fresh = Screen();

    Reset();
    // Enough gold counts, one a frame, to fill the cache of lines twice over.
    for (int count = 0; count < 1600; ++count) {
        StartFrame();
        backend->DrawText(std::to_string(count), {200, 300}, style, gold);
    }
    StartFrame();
    backend->DrawText(line, {200, 300}, style, gold);
    const std::vector<uint32_t> after = Screen();
    ASSERT_EQ(fresh.size(), after.size());
    EXPECT_LE(LargestChannelGap(fresh, after), 0) << "the line shows another line's tinted copy";
}

}  // namespace
