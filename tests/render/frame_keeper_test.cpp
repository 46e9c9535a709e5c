#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/platform/sdl/sdl_render_backend.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_system.h"

using namespace engine;

namespace {

// SDL's software renderer on a surface in memory: real pixels without a window.
struct SoftwareScreen {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    ~SoftwareScreen() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

// A menu-like picture: a world sprite under an opaque full-screen background, a window canvas with
// a panel, a picture and a text, and a badge canvas over it.
class FrameKeeperTest : public ::testing::Test {
protected:
    SoftwareScreen screen;
    std::unique_ptr<SdlRenderBackend> backend;
    std::unique_ptr<World> world;
    RenderSystem* rs = nullptr;
    SpriteRenderer* car = nullptr;
    GameObject* backgroundCanvas = nullptr;
    Image* background = nullptr;
    Image* panel = nullptr;
    Image* picture = nullptr;
    Text* label = nullptr;
    CanvasGroup* windowGroup = nullptr;
    GameObject* badge = nullptr;

    void SetUp() override {
        ASSERT_NE(screen.renderer, nullptr) << SDL_GetError();
        SDL_SetRenderDrawBlendMode(screen.renderer, SDL_BLENDMODE_BLEND);
        backend = std::make_unique<SdlRenderBackend>(screen.renderer, 1280, 720);
        world = std::make_unique<World>();
        rs = &world->AddSystem<RenderSystem>(backend.get());
        world->AddSystem<UiSystem>(1280, 720);
        Scene& scene = world->activeScene();

        GameObject& cam = scene.CreateObject("cam");
        cam.transform().SetPosition(Vec3{0, 0, -10});
        auto& c = cam.AddComponent<Camera>();
        c.orthographicSize = 3.6f;
        c.backgroundColor = {0.3f, 0.5f, 0.7f, 1};
        GameObject& carObject = scene.CreateObject("car");
        carObject.transform().SetPosition(Vec2{-5.2f, -2.6f});  // beside the window
        car = &carObject.AddComponent<SpriteRenderer>("gallery/car");

        backgroundCanvas = &UiBuild::MakeCanvas(scene, "Back", 0);
        background =
            &UiBuild::MakeImage(*backgroundCanvas, "Fill", StretchRect(), {.color = {0.9f, 0.85f, 0.7f, 1}});

        GameObject& window = UiBuild::MakeCanvas(scene, "Window", 1);
        windowGroup = &window.AddComponent<CanvasGroup>();
        panel = &UiBuild::MakeImage(window, "Panel", {.position = {0, 0}, .size = {1200, 800}},
                                    {.sprite = "gallery/panel"});
        picture = &UiBuild::MakeImage(window, "Picture", {.position = {-300, 100}, .size = {300, 300}},
                                      {.sprite = "gallery/sun", .sliced = false});
        label = &UiBuild::MakeText(window, "Label", {.position = {200, -200}, .size = {700, 120}},
                                   {.text = "Settings", .size = 64});

        GameObject& top = UiBuild::MakeCanvas(scene, "Top", 2);
        badge = &UiBuild::MakeImage(top, "Badge", {.position = {700, 400}, .size = {160, 160}},
                                    {.sprite = "gallery/coin", .sliced = false})
                     .gameObject();
    }
    void TearDown() override {
        world.reset();  // its textures go before the backend
        backend.reset();
    }

    std::vector<uint32_t> Frame() {
        world->Step(1.0 / 60.0);
        std::vector<uint32_t> pixels;
        EXPECT_TRUE(backend->ReadScreen(pixels));
        return pixels;
    }
};

TEST_F(FrameKeeperTest, AStillFrameIsOneCopyAndHidesWhatTheBackgroundCovers) {
    ASSERT_TRUE(backend->CanKeepFrames());
    ASSERT_EQ(rs->keepMode(), RenderSystem::KeepMode::On);
    auto first = Frame();
    auto second = Frame();
    auto still = Frame();
    FrameKeeper::Stats s = rs->lastFrameStats();
    // Camera, screen shapes (none: left out), three canvases; the opaque background hides the camera.
    EXPECT_EQ(s.layers, 4);
    EXPECT_EQ(s.firstSeen, 1);
    EXPECT_EQ(s.kept, 3);
    EXPECT_EQ(s.drawn, 0);
    EXPECT_EQ(first, second);
    EXPECT_EQ(second, still);

    // The same picture drawn in full, without anything kept.
    rs->SetKeepMode(RenderSystem::KeepMode::Off);
    EXPECT_EQ(Frame(), still);
}

TEST_F(FrameKeeperTest, EachChangeRedrawsInTheSameFrameAndMatchesAFullDrawing) {
    struct Change {
        const char* what;
        std::function<void()> apply;
        int lowestRedrawn;  // the layer the change is in
    };
    std::vector<Change> changes = {
        {"text", [&] { label->SetText("Réglages"); }, 2},
        {"sprite", [&] { picture->SetSprite("gallery/cloud"); }, 2},
        {"colour",
         [&] {
             panel->color = {1, 0.6f, 0.6f, 1};
         },
         2},
        {"alpha", [&] { windowGroup->alpha = 0.5f; }, 2},
        {"image alpha", [&] { picture->color.a = 0.4f; }, 2},
        {"transform",
         [&] {
             picture->rectTransform().SetAnchoredPosition({-250, 60});
         },
         2},
        {"turn", [&] { picture->gameObject().transform().SetLocalRotation(30); }, 2},
        {"hidden", [&] { badge->SetActive(false); }, 3},
        {"background",
         [&] {
             background->color = {0.2f, 0.2f, 0.2f, 1};
         },
         1},
    };
    rs->SetKeepMode(RenderSystem::KeepMode::Check);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        Frame();
        auto before = Frame();
        change.apply();
        auto after = Frame();
        EXPECT_NE(after, before) << "the change doesn't show";
        FrameKeeper::Stats s = rs->lastFrameStats();
        EXPECT_EQ(s.kept + s.drawn, s.layers - s.firstSeen);
        // Everything from the changed layer up is drawn again; the changed layer itself is never kept.
        EXPECT_LT(s.firstSeen + s.kept, change.lowestRedrawn + 1);
        EXPECT_EQ(Frame(), after) << "the next still frame differs";
    }
    EXPECT_GT(rs->checkedFrames(), 0);
    EXPECT_EQ(rs->differingFrames(), 0);
}

TEST_F(FrameKeeperTest, WorldUnderATranslucentMenuIsDrawnAndMovesIt) {
    background->color.a = 0.5f;  // the world shows through: no cover
    rs->SetKeepMode(RenderSystem::KeepMode::Check);
    Frame();
    auto before = Frame();
    EXPECT_EQ(rs->lastFrameStats().firstSeen, 0);
    car->transform().SetPosition(Vec2{-5.0f, -2.3f});
    auto after = Frame();
    EXPECT_NE(after, before);
    EXPECT_EQ(rs->lastFrameStats().kept, 0);
    EXPECT_EQ(rs->differingFrames(), 0);

    // Pictures and texts drawn in full the old way give the same pixels as the recorded calls.
    rs->SetKeepMode(RenderSystem::KeepMode::Off);
    EXPECT_EQ(Frame(), after);
}

}  // namespace
