#include "engine/render/frame_keeper.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/platform/sdl/sdl_render_backend.h"
#include "engine/render/camera.h"
#include "engine/render/draw_recorder.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_system.h"
#include "tests/render/support/software_screen.h"

using namespace engine;

namespace {

using engine::pixel_test::SoftwareScreen;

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
    GameObject* windowCanvas = nullptr;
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
        windowCanvas = &window;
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

    // A frame as the window's platform runs it: whether it had to be shown.
    bool ShownFrame(bool overlay = false) {
        backend->BeginScreen();
        world->Step(1.0 / 60.0);
        return backend->PresentNeeded(overlay);
    }
    std::vector<uint32_t> Screen() {
        std::vector<uint32_t> pixels;
        EXPECT_TRUE(backend->ReadScreen(pixels));
        return pixels;
    }

    // The first frames: large scaled pictures get their rasters (asked for two frames running,
    // made before the third, which is drawn in full), then the kept copy is made.
    void Settle() {
        for (int i = 0; i < 4; ++i) Frame();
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
    Settle();
    auto second = Frame();
    auto still = Frame();
    FrameKeeper::Stats s = rs->lastFrameStats();
    // Camera, three canvases (the screen's debug lines: none, left out); the opaque background
    // hides the camera, and nothing is drawn but the kept copy.
    EXPECT_EQ(s.layers, 4);
    EXPECT_EQ(s.firstSeen, 1);
    EXPECT_EQ(s.keptCalls, 5u);  // fill, panel, picture, text, badge
    EXPECT_EQ(s.drawnCalls, 0u);
    EXPECT_EQ(first, second);
    EXPECT_EQ(second, still);

    // The same picture drawn in full, without anything kept.
    rs->SetKeepMode(RenderSystem::KeepMode::Off);
    EXPECT_EQ(Frame(), still);
}

TEST_F(FrameKeeperTest, AChangeRedrawsFromItsCallInTheSameFrameAndMatchesAFullDrawing) {
    struct Change {
        const char* what;
        std::function<void(int step)> apply;
        int layer;  // the layer the change is in
    };
    std::vector<Change> changes = {
        {"text", [&](int i) { label->SetText("Réglages " + std::to_string(i)); }, 2},
        {"sprite", [&](int i) { picture->SetSprite(i % 2 ? "gallery/sun" : "gallery/cloud"); }, 2},
        {"colour",
         [&](int i) {
             panel->color = {1, 0.5f + 0.1f * i, 0.6f, 1};
         },
         2},
        {"group alpha", [&](int i) { windowGroup->alpha = 0.9f - 0.1f * i; }, 2},
        {"image alpha", [&](int i) { picture->color.a = 0.8f - 0.15f * i; }, 2},
        {"position",
         [&](int i) {
             picture->rectTransform().SetAnchoredPosition({-250.0f + 20 * i, 60});
         },
         2},
        {"turn", [&](int i) { picture->gameObject().transform().SetLocalRotation(10.0f + 15 * i); }, 2},
        {"shown", [&](int i) { badge->SetActive(i % 2 == 1); }, 3},
        {"background",
         [&](int i) {
             background->color = {0.2f, 0.1f * i, 0.2f, 1};
         },
         1},
    };
    rs->SetKeepMode(RenderSystem::KeepMode::Check);
    Settle();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Still long enough for the last case's changes to be forgotten.
        for (size_t i = 0; i < FrameKeeper::kRecentFrames; ++i) Frame();
        auto last = Frame();
        // Five steps: a fade gets its copy after two frames (a fade of a large scaled picture after
        // its raster), and the frame after is drawn in full.
        for (int step = 0; step < 5; ++step) {
            change.apply(step);
            auto now = Frame();
            EXPECT_NE(now, last) << "step " << step << " doesn't show";
            last = now;
        }
        // Changing every frame, the change's own layer is the lowest one drawn; under it, the calls
        // are kept (the background is the cover: nothing under it to keep).
        FrameKeeper::Stats s = rs->lastFrameStats();
        EXPECT_EQ(s.firstDrawn, change.layer);
        if (change.layer > s.firstSeen) EXPECT_GT(s.keptCalls, 0u);
        // Still again: the first frame brings the copy up to date (a large picture in a new colour
        // gets its raster after two frames, and is drawn in full once more); then it is only copied.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Frame(), last) << "still frame " << i << " differs";
        EXPECT_EQ(Frame(), last);
        EXPECT_EQ(rs->lastFrameStats().drawnCalls, 0u);
    }
    EXPECT_GT(rs->checkedFrames(), 40);
    EXPECT_EQ(rs->differingFrames(), 0);
}

TEST_F(FrameKeeperTest, OverLastFramesPictureOnlyTheBoxAroundAChangeIsRedrawn) {
    struct Change {
        const char* what;
        std::function<void(int step)> apply;
        bool local;  // redrawn in a box over last frame's picture (else drawn in full)
    };
    std::vector<Change> changes = {
        {"badge colour",
         [&](int i) {
             badge->GetComponent<Image>()->color = {1, 0.3f * i, 0.2f, 1};
         },
         true},
        {"picture fades", [&](int i) { picture->color.a = 0.9f - 0.2f * i; }, true},
        {"picture moves under the text",
         [&](int i) {
             picture->rectTransform().SetAnchoredPosition({150.0f + 30 * i, -150});
         },
         true},
        {"picture turns", [&](int i) { picture->gameObject().transform().SetLocalRotation(20.0f * (i + 1)); },
         true},
        {"text", [&](int i) { label->SetText("Options " + std::to_string(i)); }, true},
        {"background",
         [&](int i) {
             background->color = {0.2f, 0.1f * i, 0.2f, 1};
         },
         false},
    };
    rs->SetKeepMode(RenderSystem::KeepMode::Check);
    Settle();
    const int64_t screenArea = 1280 * 720;
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        auto last = Frame();
        for (int step = 0; step < 3; ++step) {
            change.apply(step);
            uint64_t looks = backend->LooksVersion();
            auto now = Frame();
            FrameKeeper::Stats s = rs->lastFrameStats();
            EXPECT_NE(now, last) << "step " << step << " doesn't show";
            // A picture that got a finer copy between frames (a fade's) has the whole frame drawn.
            bool relooked = backend->LooksVersion() != looks;
            EXPECT_EQ(s.overLast, change.local && !relooked) << "step " << step;
            if (change.local && !relooked) {
                EXPECT_FALSE(s.redrawn.empty()) << "step " << step;
                EXPECT_LT(s.redrawn.area(), screenArea / 3) << "step " << step;
                // Outside the box the picture is last frame's.
                for (int y = 0; y < 720; y += 3)
                    for (int x = 0; x < 1280; x += 3) {
                        bool in = x >= s.redrawn.x0 && x < s.redrawn.x1 && 719 - y >= s.redrawn.y0 &&
                                  719 - y < s.redrawn.y1;
                        size_t i = static_cast<size_t>(y) * 1280 + x;
                        if (!in && now[i] != last[i]) {
                            ADD_FAILURE()
                                << "step " << step << ": " << x << "," << y << " changed outside the box";
                            y = x = 100000;
                        }
                    }
            }
            last = now;
        }
        // Still again: nothing is redrawn.
        Frame();
        Frame();
        EXPECT_TRUE(rs->lastFrameStats().overLast);
        EXPECT_TRUE(rs->lastFrameStats().redrawn.empty());
        EXPECT_EQ(rs->lastFrameStats().drawnCalls, 0u);
    }
    EXPECT_EQ(rs->differingFrames(), 0) << "every frame is the picture drawn in full";
}

TEST_F(FrameKeeperTest, OnlyWhatReallyChangedIsRedrawn) {
    // Drawn before the badge when shown: every call after it is a call later than last frame.
    Image& spark = UiBuild::MakeImage(*badge->parent(), "Spark", {.position = {-500, -250}, .size = {40, 40}},
                                      {.sprite = "gallery/coin", .sliced = false});
    spark.gameObject().SetAsFirstSibling();
    spark.gameObject().SetActive(false);
    rs->SetKeepMode(RenderSystem::KeepMode::Check);
    Settle();
    auto last = Frame();
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        spark.gameObject().SetActive(step % 2 == 0);
        auto now = Frame();
        EXPECT_NE(now, last);
        last = now;
        const ScreenBox redrawn = rs->lastFrameStats().redrawn;
        EXPECT_TRUE(rs->lastFrameStats().overLast);
        EXPECT_GT(redrawn.area(), 0);
        EXPECT_LT(redrawn.area(), 60 * 60);
    }
    // A picture changed every third frame under one changed every frame: the copy keeps what is
    // under both (the fill and the panel) and isn't drawn again each time the lower one changes.
    spark.gameObject().SetActive(false);
    const Vec2 place = picture->rectTransform().anchoredPosition();
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        if (i % 3 == 0) picture->rectTransform().SetAnchoredPosition(place + Vec2{5.0f * (i + 1), 0});
        badge->GetComponent<Image>()->color = {1, 0.05f * i, 0.2f, 1};
        Frame();
        // (The first move draws the copy again: it held the picture.)
        if (i > 0) EXPECT_EQ(rs->lastFrameStats().keptCalls, 2u);
    }
    EXPECT_EQ(rs->differingFrames(), 0) << "every frame is the picture drawn in full";
}

TEST_F(FrameKeeperTest, ACallThatDrawsNothingChangesNothing) {
    DrawRecorder recorder(*backend);
    RenderBackend& calls = recorder;
    FrameKeeper keeper;
    const TextureId coin = backend->TextureFromPixels(
        "coin", engine::pixel_test::MakePicture(64, 64, [](int x, int y) {
            return (x - 32) * (x - 32) + (y - 32) * (y - 32) < 900 ? 0xFFD0A020u : 0u;
        }));
    auto frame = [&](float green) {
        backend->BeginFrame();
        recorder.StartFrame();
        calls.DrawTexture(0, {}, {0, 0, 1280, 720}, {0.2f, 0.3f, 0.4f, 1});
        calls.DrawTexture(coin, {0, 0, 64, 64}, {300, 200, 64, 64}, Color::White());
        // A coin turned edge on: squeezed to no width.
        const Color tint{1, green, 1, 1};
        const Vertex flat[4] = {{{600, 300}, tint, {0, 0}},
                                {{600, 300}, tint, {1, 0}},
                                {{600, 360}, tint, {1, 1}},
                                {{600, 360}, tint, {0, 1}}};
        const int quad[6] = {0, 1, 2, 0, 2, 3};
        calls.DrawGeometry(coin, flat, 4, quad, 6);
        calls.DrawTexture(coin, {0, 0, 64, 64}, {900, 500, 64, 64}, Color::White());
        keeper.Play(recorder, true);
        recorder.FinishFrame();
        std::vector<uint32_t> pixels;
        EXPECT_TRUE(backend->ReadScreen(pixels));
        return pixels;
    };
    for (int i = 0; i < 4; ++i) frame(1);
    const auto still = frame(1);
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(frame(0.2f * step), still);
        EXPECT_TRUE(keeper.lastStats().overLast);
        EXPECT_TRUE(keeper.lastStats().redrawn.empty());
    }
    keeper.Release(*backend);
}

TEST_F(FrameKeeperTest, APictureMovedLessThanAPixelIsNotDrawnAgain) {
    background->color.a = 0.5f;  // the car shows through
    rs->SetKeepMode(RenderSystem::KeepMode::Check);
    Settle();
    auto still = Frame();
    const Vec3 place = car->transform().position();
    // A hundred pixels to the unit: up to 0.4 px to the right and down.
    for (int step = 1; step <= 4; ++step) {
        SCOPED_TRACE(step);
        car->transform().SetPosition(Vec2{place.x + 0.001f * step, place.y - 0.001f * step});
        EXPECT_EQ(Frame(), still);
        EXPECT_TRUE(rs->lastFrameStats().redrawn.empty());
        EXPECT_EQ(rs->lastFrameStats().drawnCalls, 0u);
    }
    car->transform().SetPosition(Vec2{place.x + 0.02f, place.y});
    EXPECT_NE(Frame(), still) << "two pixels on";
    EXPECT_EQ(rs->differingFrames(), 0);
}

TEST_F(FrameKeeperTest, AScreenLostOrDrawnOverIsDrawnWholeTheFrameAfter) {
    for (int i = 0; i < 6; ++i) ShownFrame();
    auto still = Screen();
    EXPECT_FALSE(ShownFrame());
    EXPECT_TRUE(rs->lastFrameStats().overLast);

    struct Loss {
        const char* what;
        std::function<void()> lose;
        bool shown;  // the window needs the frame after
    };
    std::vector<Loss> losses = {
        {"window lost", [&] { backend->ScreenLost(); }, true},
        {"debug overlay", [&] { EXPECT_TRUE(ShownFrame(true)); }, true},
        // Drawn on the screen but never shown: the window still has the picture.
        {"another drawing",
         [&] {
             backend->FillRect({100, 100, 50, 50}, Color::Black());
         },
         false},
    };
    for (const Loss& loss : losses) {
        SCOPED_TRACE(loss.what);
        loss.lose();
        EXPECT_EQ(ShownFrame(), loss.shown);
        EXPECT_FALSE(rs->lastFrameStats().overLast);
        EXPECT_EQ(Screen(), still);
        EXPECT_FALSE(ShownFrame());
        EXPECT_TRUE(rs->lastFrameStats().overLast);
    }
}

TEST_F(FrameKeeperTest, AFadeIsBlendedFromACopyWithItsAlphaScaledAsTheRendererWouldBlendIt) {
    rs->SetKeepMode(RenderSystem::KeepMode::Check);
    Settle();
    picture->color.a = 0.5f;
    badge->GetComponent<Image>()->color.a = 0.3f;
    auto blended = Frame();  // the renderer blends them the first frame they are asked for
    EXPECT_EQ(backend->fadeCount(), 0u);
    Frame();
    auto faded = Frame();
    EXPECT_EQ(backend->fadeCount(), 2u) << "made between frames once asked for two frames running";
    int most = 0;
    for (size_t i = 0; i < blended.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8)
            most = std::max(most, std::abs(static_cast<int>((blended[i] >> shift) & 0xFF) -
                                           static_cast<int>((faded[i] >> shift) & 0xFF)));
    EXPECT_LE(most, 2) << "the copy blends as the renderer does, give or take rounding";
    for (float a : {0.6f, 0.7f, 0.2f}) {
        picture->color.a = a;
        EXPECT_NE(Frame(), faded);
    }
    EXPECT_EQ(backend->fadeCount(), 2u) << "one copy for every alpha";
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
    EXPECT_EQ(rs->lastFrameStats().firstDrawn, 0);
    EXPECT_EQ(rs->differingFrames(), 0);

    // Pictures and texts drawn in full the old way give the same pixels as the recorded calls.
    rs->SetKeepMode(RenderSystem::KeepMode::Off);
    EXPECT_EQ(Frame(), after);
}

TEST_F(FrameKeeperTest, AnUnchangedFrameIsShownOnceUntilTheWindowLosesIt) {
    EXPECT_TRUE(ShownFrame());
    EXPECT_FALSE(ShownFrame()) << "the screen still holds the first frame's picture";
    for (int i = 0; i < 3; ++i) ShownFrame();  // rasters made, then the kept copy
    auto still = Screen();
    EXPECT_FALSE(ShownFrame());
    EXPECT_FALSE(ShownFrame());
    EXPECT_EQ(Screen(), still) << "a frame not shown still reads as the picture";

    backend->ScreenLost();
    EXPECT_TRUE(ShownFrame());
    EXPECT_FALSE(ShownFrame());
    EXPECT_TRUE(ShownFrame(true)) << "the debug overlay is drawn over it";
    EXPECT_TRUE(ShownFrame(true));
    EXPECT_TRUE(ShownFrame()) << "the frame after the overlay went away";

    label->SetText("Options");
    EXPECT_TRUE(ShownFrame());
    auto changed = Screen();
    EXPECT_NE(changed, still);
    EXPECT_FALSE(ShownFrame()) << "the copy catches up with the change the screen already shows";
    EXPECT_FALSE(ShownFrame());
    EXPECT_EQ(Screen(), changed);

    rs->SetKeepMode(RenderSystem::KeepMode::Off);
    EXPECT_TRUE(ShownFrame());
    EXPECT_TRUE(ShownFrame()) << "frames drawn in full are always shown";
    EXPECT_EQ(Screen(), changed);
}

TEST_F(FrameKeeperTest, ChangesThatDrawNothingLeaveTheFrameKept) {
    GameObject& window = *windowCanvas;
    Image& outside = UiBuild::MakeImage(window, "Outside", {.position = {2000, 0}, .size = {100, 100}},
                                        {.sprite = "gallery/coin", .sliced = false});
    Image& faded = UiBuild::MakeImage(window, "Faded", {.position = {0, 0}, .size = {100, 100}},
                                      {.sprite = "gallery/coin", .sliced = false});
    faded.color.a = 0;
    rs->SetKeepMode(RenderSystem::KeepMode::Check);
    Settle();
    auto still = Frame();
    for (int i = 0; i < 3; ++i) {
        outside.color = {1, 0.2f * i, 0.5f, 1};
        faded.color = {0.3f * i, 1, 1, 0};
        EXPECT_EQ(Frame(), still);
        EXPECT_EQ(rs->lastFrameStats().drawnCalls, 0u) << "step " << i;
    }
    // Half on the screen, it is drawn.
    outside.rectTransform().SetAnchoredPosition({660, 0});
    EXPECT_NE(Frame(), still);
    EXPECT_EQ(rs->differingFrames(), 0);
}

TEST_F(FrameKeeperTest, ScaledPicturesAreCopiedFromRastersMadeAtTheSizeTheyAreShown) {
    rs->SetKeepMode(RenderSystem::KeepMode::Check);
    Frame();
    EXPECT_GT(backend->rasterCount(false), 0u) << "small scaled pictures get theirs at once";
    EXPECT_EQ(backend->rasterCount(true), 0u);
    Frame();
    EXPECT_EQ(backend->rasterCount(true), 0u) << "a large one waits for a second frame at its size";
    Frame();
    EXPECT_EQ(backend->rasterCount(true), 1u);  // the panel's middle
    FrameKeeper::Stats s = rs->lastFrameStats();
    EXPECT_EQ(s.keptCalls, 0u) << "made between frames: the frame after is drawn in full";
    Frame();
    auto still = Frame();
    EXPECT_EQ(rs->lastFrameStats().drawnCalls, 0u);

    // Resized every frame (a zoom), it gets no large raster; settled, it gets one at its new size.
    for (int i = 1; i <= 4; ++i) {
        panel->rectTransform().SetSizeDelta({1200.0f + 10 * i, 800});
        Frame();
    }
    EXPECT_EQ(backend->rasterCount(true), 1u);
    Frame();
    Frame();
    EXPECT_EQ(backend->rasterCount(true), 2u);
    EXPECT_GT(rs->checkedFrames(), 10);
    EXPECT_EQ(rs->differingFrames(), 0);

    // Drawn in full the old way, without keeping, the rasters give the same picture.
    panel->rectTransform().SetSizeDelta({1200, 800});
    rs->SetKeepMode(RenderSystem::KeepMode::Off);
    EXPECT_EQ(Frame(), still);
}

}  // namespace
