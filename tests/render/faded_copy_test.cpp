#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/platform/sdl/sdl_render_backend.h"
#include "tests/render/support/software_screen.h"

using namespace engine;
using engine::pixel_test::BackendOnScreen;
using engine::pixel_test::LargestChannelGap;
using engine::pixel_test::MakePicture;

namespace {

// Solid all over, with colours that differ pixel to pixel.
uint32_t Solid(int x, int y) {
    return 0xFF000000u | ((x * 29 + y * 5) & 0xFF) << 16 | ((x ^ y) & 0xFF) << 8 | (y * 3 & 0xFF);
}
// The same colours with a soft edge and clear corners.
uint32_t Soft(int x, int y) {
    uint32_t a = y < 32 ? static_cast<uint32_t>(y * 8) : 255;
    if (x < 20 && y < 20) a = 0;
    return (a << 24) | (Solid(x, y) & 0x00FFFFFFu);
}

class FadedCopyTest : public BackendOnScreen {
protected:
    TextureId solid = 0, soft = 0;
    void AddPictures() override {
        solid = backend->TextureFromPixels("solid", MakePicture(300, 200, Solid));
        soft = backend->TextureFromPixels("soft", MakePicture(300, 200, Soft));
    }
    // One frame: the backdrop, then the picture at `dst` (its own size or scaled) faded to `alpha`.
    std::vector<uint32_t> Frame(TextureId picture, Rect dst, float alpha) {
        backend->BeginScreen();
        backend->BeginFrame();
        backend->DrawTexture(backdrop, {0, 0, 1280, 720}, {0, 0, 1280, 720}, Color::White(), 0, {}, false,
                             false);
        backend->DrawTexture(picture, {0, 0, 300, 200}, dst, {1, 1, 1, alpha}, 0, {}, false, false);
        std::vector<uint32_t> pixels;
        EXPECT_TRUE(backend->ReadScreen(pixels));
        return pixels;
    }
};

TEST_F(FadedCopyTest, AFadingPictureBlendsAsTheRendererBlendsItWhateverTheAlpha) {
    struct Case {
        const char* name;
        bool solidPicture;
        Rect dst;
    } cases[] = {
        {"solid at its own size", true, {101, 203, 300, 200}},
        {"solid scaled", true, {90.5f, 180.2f, 211.3f, 141.6f}},
        {"soft-edged at its own size", false, {101, 203, 300, 200}},
        {"soft-edged scaled", false, {90.5f, 180.2f, 211.3f, 141.6f}},
    };
    for (const Case& c : cases) {
        // Each alpha first as the renderer blends it (a fade never asked for before), then through
        // the copy kept from the frames before.
        for (float alpha : {0.5f, 0.3f, 0.9f, 0.04f, 0.75f}) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << alpha);
            Reset();
            const TextureId picture = c.solidPicture ? solid : soft;
            const auto renderer = Frame(picture, c.dst, alpha);
            Frame(picture, c.dst, alpha);
            const auto copied = Frame(picture, c.dst, alpha);
            EXPECT_EQ(backend->fadeCount(), 1u);
            EXPECT_LE(LargestChannelGap(renderer, copied), 2) << "the copy rounds as the renderer does";
        }
    }
}

TEST_F(FadedCopyTest, OneCopyServesEveryAlphaOfAFade) {
    for (bool solidPicture : {true, false}) {
        Reset();
        const TextureId picture = solidPicture ? solid : soft;
        std::vector<uint32_t> last;
        for (int frame = 0; frame < 12; ++frame) {
            const auto now = Frame(picture, {101, 203, 300, 200}, 0.1f + 0.07f * frame);
            if (frame > 0) EXPECT_NE(now, last) << "the fade moves on, frame " << frame;
            last = now;
        }
        EXPECT_EQ(backend->fadeCount(), 1u);
    }
}

TEST_F(FadedCopyTest, ASolidPictureFadedIntoAClearTargetLeavesItSeeThrough) {
    // A copy blended by one alpha writes solid alpha: in a target cleared to nothing that would make
    // the target solid where the picture is, unlike the renderer's own blend.
    const TextureId target = backend->CreateRenderTarget(400, 300, false);
    ASSERT_NE(target, 0u);
    auto frame = [&] {
        backend->BeginScreen();
        backend->BeginFrame();
        backend->SetRenderTarget(target);
        backend->Clear({0, 0, 0, 0});
        backend->DrawTexture(solid, {0, 0, 300, 200}, {50, 50, 300, 200}, {1, 1, 1, 0.4f}, 0, {}, false,
                             false);
        backend->SetRenderTarget(0);
        backend->DrawTexture(backdrop, {0, 0, 1280, 720}, {0, 0, 1280, 720}, Color::White(), 0, {}, false,
                             false);
        backend->DrawTexture(target, {0, 0, 400, 300}, {100, 100, 400, 300}, Color::White(), 0, {}, false,
                             false);
        std::vector<uint32_t> pixels;
        EXPECT_TRUE(backend->ReadScreen(pixels));
        return pixels;
    };
    const auto renderer = frame();
    frame();
    EXPECT_LE(LargestChannelGap(renderer, frame()), 2);
}

}  // namespace
