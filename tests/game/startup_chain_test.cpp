/*
 * Plays the start of the game from "Splash" over "FakePreloader" to the first comic or the map,
 * with a UI system in the world so that taps hit real screen elements. Prepare builds that world;
 * called with true, it keeps the stored profile and so acts as the next start of the program.
 * Progress and static flags decide where the chain leads, so tests set them before loading a
 * scene. Further tests look at picture loading, the gift box and the loading picture on their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/audio/audio.h"
#include "core/energy/game_energy.h"
#include "core/game/preloader_model_view.h"
#include "core/game/splash_randomiser_mv.h"
#include "core/game/start_up_loader.h"
#include "core/game/startup_scenes.h"
#include "engine/platform/null/null_render_backend.h"
#include "engine/render/render_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "menus/comics/comics.h"
#include "menus/comics/comics_scenes.h"
#include "menus/hub/hub_scene.h"
#include "menus/settings_window_view.h"
#include "support/game_fixture.h"

namespace {

// Remembers each picture file the first time it is asked for, in order.
struct PictureLog : engine::NullRenderBackend {
    std::vector<std::string> firstAsked;
    std::set<std::string> seen;
    engine::TextureId Texture(const std::string& file) override {
        // insert reports true just for a name not seen before, so the list's length is the number
        // of different files, and its growth over a frame is the number of new ones.
        if (seen.insert(file).second) firstAsked.push_back(file);
        return NullRenderBackend::Texture(file);
    }
};

struct StartupTest : GameFixture {
    std::unique_ptr<PictureLog> pictures;  // outlives the world (see TearDown)

    void SetUp() override {
        GameFixture::SetUp();
        Prepare();
        // This static flag records a gift already given in this run; left true by another test, it
        // would hold the gift back here.
        SettingsWindowView::flag = false;
    }
    void TearDown() override {
        SettingsWindowView::flag = false;
        // A derived class's members are destroyed before those of its base, so the world has to
        // end here, while the render backend in pictures still exists.
        GameFixture::TearDown();
    }
    // A world as the program makes it: the UI takes the scripted touches.
    // sameStore: the program's next start on the same profile.
    void Prepare(bool sameStore = false) {
        NewWorld(sameStore);
        // Tap and BoxOnScreen count on this same size; a change here has to be made there too.
        world->AddSystem<engine::UiSystem>(1280, 720);
        RegisterStartupScenes(*world);
        RegisterPlaceholderScenes(*world);
        RegisterComicsScenes(*world);
        RegisterHubScene(*world);
    }
    // A tap in pixels of the 1280×720 screen from the top left, as the input scripts give it.
    void Tap(float x, float y) {
        auto* input = world->GetSystem<engine::Input>();
        input->Queue({engine::PlatformEvent::Type::PointerDown, x, y, 0, ""});
        Frame();
        input->Queue({engine::PlatformEvent::Type::PointerUp, x, y, 0, ""});
        Frame();
    }
    bool RunUntilScene(const std::string& name, double seconds) {
        // Counts frames at 60 per second, so 5 seconds allow at most 300. The scene is checked
        // before each step, and once more after the loop for a scene that arrives with the last
        // frame.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (world->activeSceneName() == name) return true;
            Frame();
        }
        return world->activeSceneName() == name;
    }
    PreloaderModelView* View() { return world->FindObjectOfType<PreloaderModelView>(); }
    // The gift box's centre on the 1280×720 screen.
    engine::Vec2 BoxOnScreen() {
        auto* body = world->Find("Canvas/PreloaderView/GiftBox/Box/Body");
        auto& rt = *body->GetComponent<engine::RectTransform>();
        engine::Rect r = rt.ScreenRect();
        // The rectangle's y runs up from the bottom edge while taps count down from the top: a
        // centre 200 above the bottom is tapped at 720 - 200 = 520.
        return {r.x + r.width / 2, 720 - (r.y + r.height / 2)};
    }
};

}  // namespace

TEST_F(StartupTest, FirstRunGoesToTheComicAndTheNextToTheMap) {
    world->LoadScene("Splash");
    ASSERT_TRUE(RunUntilScene("FakePreloader", 5));
    Frames(5);
    Tap(640, 360);
    Frames(2);
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"Splash", "FakePreloader", "Comics"}));
    // The comic counts as shown once it is played through: its play button starts the first race.
    EXPECT_FALSE(Progress::game().isComicsShowed);
    Comics* comics = world->FindObjectOfType<Comics>();
    ASSERT_NE(comics, nullptr);
    // The play button appears after the comic has played; the wait is capped at 60 * 20 = 1200
    // frames.
    for (int i = 0; i < 60 * 20 && !comics->playButtonShown(); ++i) Frame();
    comics->_playBtn->Press();
    EXPECT_TRUE(Progress::game().isComicsShowed);
    ASSERT_TRUE(RunUntilScene("Trip", 2));

    // The next start of the game, on the same saved state.
    Game::ResetStatics();
    Prepare(true);
    world->LoadScene("Splash");
    ASSERT_TRUE(RunUntilScene("FakePreloader", 5));
    Frames(5);
    Tap(640, 360);
    Frames(2);
    EXPECT_EQ(world->activeSceneName(), "Map");
    EXPECT_EQ(Game::p_currentState, Game::gameState::Map);
}

TEST_F(StartupTest, TheSplashLoadsTheNextScreensPicturesOneAFrameBeforeItGoesOn) {
    pictures = std::make_unique<PictureLog>();
    // The render system gets a raw pointer, so the log must be created first and stay alive as
    // long as the world.
    world->AddSystem<engine::RenderSystem>(pictures.get());
    size_t askedBeforeTheChange = 0;
    world->sceneLoaded.Add([&](const std::string& name, engine::LoadSceneMode) {
        // Taken at the moment the next scene loads. With 12 files known then and 13 three frames
        // later, the loop at the end reports the one at index 12 as loaded too late.
        if (name == StartUpLoader::kNextScene) askedBeforeTheChange = pictures->firstAsked.size();
    });
    world->LoadScene("Splash");
    Frame();
    StartUpLoader* loader = world->FindObjectOfType<StartUpLoader>();
    ASSERT_NE(loader, nullptr);
    ASSERT_FALSE(loader->nextScreenPictures.empty());
    size_t mostInAFrame = 0;
    for (int i = 0; i < 5 * 60 && world->activeSceneName() != StartUpLoader::kNextScene; ++i) {
        const size_t before = pictures->firstAsked.size();
        Frame();
        // The frame that enters the next scene is left out of the maximum. The subtraction cannot
        // wrap, because the list never shrinks.
        if (world->activeSceneName() != StartUpLoader::kNextScene)
            mostInAFrame = std::max(mostInAFrame, pictures->firstAsked.size() - before);
    }
    ASSERT_EQ(world->activeSceneName(), StartUpLoader::kNextScene);
    Frames(3);
    // With nothing requested at all, the checks below would pass without having tested anything.
    ASSERT_GT(pictures->firstAsked.size(), 0u);
    // Its first frames draw nothing that wasn't loaded during the splash.
    for (size_t i = askedBeforeTheChange; i < pictures->firstAsked.size(); ++i)
        ADD_FAILURE() << pictures->firstAsked[i] << " is loaded in the frames the next screen shows";
    // Spread out: a frame loads the splash's own pictures or one of the next screen's.
    EXPECT_LE(mostInAFrame, 3u);
}

TEST_F(StartupTest, StartUpBringsTheCoreUp) {
    // Starts from values that the start-up must treat differently: music off has to be kept, while
    // limited fuel at 3 has to become unlimited and full.
    Progress::settings().isMusic = false;
    Progress::gameEnergy().isInfinite = false;
    Progress::gameEnergy().energy = 3;
    world->LoadScene("Splash");
    Frames(3);
    EXPECT_TRUE(Progress::gameEnergy().isInfinite);
    EXPECT_FALSE(Audio::musicEnabled());
    EXPECT_TRUE(Audio::soundEnabled());
    EXPECT_FALSE(Progress::settings().version.empty());
    for (const char* name : {"_gameManager", "_energy", "_audio controller"})
        EXPECT_NE(world->Find(name), nullptr) << name;
    EXPECT_EQ(GameEnergy::GetEnergy(), 50);  // unlimited fuel fills the barrel
    EXPECT_TRUE(Progress::game().testDriveFury);
}

TEST_F(StartupTest, GiftBoxTapLeavesTheScreenUsable) {
    world->LoadScene("FakePreloader");
    Frames(3);
    engine::Vec2 box = BoxOnScreen();
    EXPECT_GT(std::abs(box.x - 640) + std::abs(box.y - 360), 200.0f);  // away from the centre
    Tap(box.x, box.y);
    // Had the tap on the box counted as a tap to leave, the scene would have changed by now.
    EXPECT_EQ(world->activeSceneName(), "FakePreloader");  // the box is not the leave area
    Frames(2);
    ASSERT_NE(View(), nullptr);
    EXPECT_TRUE(View()->canLeavePreloader());
    // The box is done, so a tap in the centre leaves as usual; the comic has not been shown in
    // this profile, so it comes next.
    Tap(640, 360);
    Frames(2);
    EXPECT_EQ(world->activeSceneName(), "Comics");
}

TEST_F(StartupTest, BoxOpeningGivesTheGiftOnce) {
    struct Case {
        const char* name;
        bool openBox;
        bool flag;
        int fuelAfter;
        bool isOpenAfter;
    };
    // The gift is 3 fuel on top of 50, so 53 shows it was paid. An open box or a set flag each
    // prevent it, and with the flag alone the box is not marked as open either.
    const Case cases[] = {
        {"first opening", false, false, 53, true},
        {"already open", true, false, 50, true},
        {"given elsewhere in this run", false, true, 50, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(true);  // each case a next start on the profile the case before left
        Progress::game().isOpenBox = c.openBox;
        // Sends the chain to "Map" instead of the comic, which is the scene the wait below
        // expects.
        Progress::game().isComicsShowed = true;
        Progress::gameEnergy().isInfinite = false;
        Progress::gameEnergy().energy = 50;
        SettingsWindowView::flag = c.flag;
        world->LoadScene("FakePreloader");
        Frames(2);
        GameEnergy::Reset();
        PreloaderModelView* view = View();
        // Starts the opening routine directly, without a click or a sign-in.
        view->StartRoutine(view->OpenFacebookBoxCycle());
        Frames(10);
        EXPECT_FALSE(view->canLeavePreloader());  // held while the box moves and opens
        EXPECT_EQ(world->activeSceneName(), "FakePreloader");
        // Nobody taps here: once the opening has run, the routine itself has to leave the screen.
        ASSERT_TRUE(RunUntilScene("Map", 5));
        EXPECT_EQ(GameEnergy::GetEnergy(), c.fuelAfter);
        EXPECT_EQ(Progress::game().isOpenBox, c.isOpenAfter);
    }
}

TEST_F(StartupTest, SignedInAnswerOpensANewBox) {
    // Answers the sign-in request at once and with success, so the click leads straight into the
    // opening. The hook is static and is set back to null further down.
    PreloaderModelView::requestSignIn = [](PreloaderModelView& v) { v.BoxOpen(true); };
    Progress::game().isComicsShowed = true;
    world->LoadScene("FakePreloader");
    Frames(2);
    View()->OnFacebookConnectClick();
    EXPECT_FALSE(View()->canLeavePreloader());
    ASSERT_TRUE(RunUntilScene("Map", 5));
    PreloaderModelView::requestSignIn = nullptr;
    EXPECT_TRUE(Progress::game().isOpenBox);
    // Opening the box also sets the run-wide flag, the one that blocks a second gift in the table
    // above.
    EXPECT_TRUE(SettingsWindowView::flag);
}

TEST_F(StartupTest, LoadingPictureKeepsItsIndexOnTheRaceAndMenuLoads) {
    world->LoadScene("Preloader");
    Frames(2);
    auto* pic = world->FindObjectOfType<SplashRandomiserMV>();
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->textureNames.size(), 3u);
    EXPECT_TRUE(pic->image->gameObject().activeSelf());
    // The asterisk is the placeholder in the "LOADING *" text; it must have been replaced by the
    // dots.
    EXPECT_EQ(pic->loadingText->text().find('*'), std::string::npos);
    EXPECT_NE(pic->loadingText->text().find("..."), std::string::npos);

    for (const char* scene : {"Trip", "Map"}) {
        SCOPED_TRACE(scene);
        // 2 is the last valid index for the three names below. A picture that wakes in these
        // scenes must keep it instead of choosing a new one.
        SplashRandomiserMV::index = 2;
        world->LoadScene(scene);
        Frames(2);
        auto& holder = world->CreateObject("pic");
        // The object stays inactive until the names are filled in, so the component does not wake
        // with an empty list.
        holder.SetActive(false);
        auto& r = holder.AddComponent<SplashRandomiserMV>();
        r.textureNames = {"a", "b", "c"};
        holder.SetActive(true);
        EXPECT_EQ(SplashRandomiserMV::index, 2);
    }
}

TEST_F(StartupTest, EmptyOrShortPictureListShowsNoPicture) {
    world->LoadScene("Map");
    Frames(2);
    auto& holder = world->CreateObject("pic");
    holder.SetActive(false);
    auto& imageObject = holder.CreateChild("Image");
    imageObject.AddComponent<engine::RectTransform>();
    auto& image = imageObject.AddComponent<engine::Image>();
    auto& r = holder.AddComponent<SplashRandomiserMV>();
    r.image = &image;
    // Index 5 is out of range for a list of one, so activating must hide the image rather than
    // read past the end.
    SplashRandomiserMV::index = 5;  // from a longer list before
    r.textureNames = {"preloader/picture_road"};
    holder.SetActive(true);
    EXPECT_FALSE(imageObject.activeSelf());
    r.textureNames.clear();
    r.Randomiser(0);
    EXPECT_FALSE(imageObject.activeSelf());
    r.textureNames = {"preloader/picture_road"};
    // Hiding is not final: with a name in the list again, the same call brings the image object
    // back.
    r.Randomiser(0);
    EXPECT_TRUE(imageObject.activeSelf());
}
