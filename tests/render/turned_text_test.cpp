#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/platform/sdl/sdl_render_backend.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_system.h"

using namespace engine;

namespace {

// A text on a white screen, under a parent that is turned: its letters must lie inside its own
// turned rectangle, along it, as a picture under the same parent does.
class TurnedTextTest : public ::testing::TestWithParam<float> {
protected:
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    std::unique_ptr<SdlRenderBackend> backend;
    std::unique_ptr<World> world;

    void TearDown() override {
        world.reset();
        backend.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

TEST_P(TurnedTextTest, LettersLieAlongTheTurnedRectangle) {
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    backend = std::make_unique<SdlRenderBackend>(renderer, 1280, 720);
    world = std::make_unique<World>();
    world->AddSystem<RenderSystem>(backend.get());
    world->AddSystem<UiSystem>(1280, 720);
    GameObject& canvas = UiBuild::MakeCanvas(world->activeScene(), "Canvas", 0);
    UiBuild::MakeImage(canvas, "White", StretchRect(), {.color = Color::White()});
    RectTransform& turned = UiBuild::MakeRect(canvas, "Turned", {.position = {40, -20}, .size = {700, 90}});
    turned.gameObject().transform().SetLocalRotation(GetParam());
    Text& text = UiBuild::MakeText(turned.gameObject(), "Label", {.position = {30, 0}, .size = {640, 90}},
                                   {.text = "Wheel of fortune turns",
                                    .size = 48,
                                    .color = Color::Black(),
                                    .alignment = TextAnchor::MiddleLeft});
    world->Step(1.0 / 60.0);
    std::vector<uint32_t> pixels;
    ASSERT_TRUE(backend->ReadScreen(pixels));

    // The text's rectangle as turned on the screen: corner 0 and its sides along x and y.
    Vec2 c[4];
    text.rectTransform().GetWorldCorners(c);
    Vec2 along = c[3] - c[0], up = c[1] - c[0];
    float alongLength = along.Length(), upLength = up.Length();
    ASSERT_GT(alongLength, 300);  // the canvas scales its 1920-wide layout to the screen
    float uMin = 1e9f, uMax = -1e9f;
    int ink = 0, outside = 0;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x) {
            uint32_t p = pixels[static_cast<size_t>(y) * 1280 + x];
            if ((p & 0xFF) > 128) continue;  // white or nearly: no letter
            ++ink;
            Vec2 d = Vec2{x + 0.5f, 719.5f - y} - c[0];
            float u = (d.x * along.x + d.y * along.y) / alongLength;  // pixels along the text
            float v = (d.x * up.x + d.y * up.y) / upLength;           // pixels across it
            constexpr float kSlack = 3;
            if (u < -kSlack || u > alongLength + kSlack || v < -kSlack || v > upLength + kSlack) ++outside;
            uMin = std::min(uMin, u);
            uMax = std::max(uMax, u);
        }
    EXPECT_GT(ink, 300);
    EXPECT_EQ(outside, 0) << "of " << ink << " dark pixels";
    EXPECT_GT(uMax - uMin, alongLength / 2) << "the letters follow one another along the turned rectangle";
}

INSTANTIATE_TEST_SUITE_P(Angles, TurnedTextTest, ::testing::Values(0.0f, 30.0f, 90.0f, 180.0f, -45.0f));

}  // namespace
