/*
 * Drives Game::LoadLevel in a small test world and checks which scenes load, in what order and on
 * which frame. The fixture registers empty scenes, enters "Start" and then calls Game::Init, so a
 * test begins with an empty load list; one that needs other scenes calls Build again. The last
 * three tests use the same world for the login reward, the cloud save prompt and the back key
 * handler.
 */
#include <gtest/gtest.h>

#include "core/game/game.h"
#include "core/game/race_link.h"
#include "core/progress/progress.h"
#include "core/shop/price_config.h"
#include "engine/data/preference_store.h"
#include "support/game_fixture.h"

namespace {

struct LoadLevelTest : GameFixture {
    // Scene name and the frame count at the moment it loaded, so tests can check spacing as well
    // as order.
    std::vector<std::pair<std::string, int64_t>> loads;
    void SetUp() override {
        GameFixture::SetUp();
        Build({"Preloader", "Trip", "Map", "Comics"});
    }
    // A build with these scenes (and "Start", where the test begins).
    void Build(std::vector<std::string> scenes) {
        NewWorld();
        loads.clear();
        scenes.push_back("Start");
        for (const auto& name : scenes) world->RegisterScene(name, [](engine::Scene&) {});
        // The handler belongs to the world it is added to, so each Build has to add it again after
        // NewWorld.
        world->sceneLoaded.Add([this](const std::string& name, engine::LoadSceneMode) {
            loads.emplace_back(name, world->clock().frameCount);
        });
        world->LoadScene("Start");
        Frame();
        // Drops the entry for "Start" itself; loads.size() then counts just what the test asks
        // for.
        loads.clear();
        ASSERT_TRUE(Game::Init());
    }
};

}  // namespace

TEST_F(LoadLevelTest, EndlessRunShowsThePreloaderThenTheRaceSceneOnTheNextFrame) {
    Game::LoadLevel(Game::Scene::TripEndless);
    EXPECT_EQ(Game::CurrentScene, Game::Scene::TripEndless);
    EXPECT_EQ(RaceLink::levelType, Game::Scene::TripEndless);
    Frames(4);
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0].first, "Preloader");
    EXPECT_EQ(loads[1].first, "Trip");
    // Exactly one frame apart: the preloader gets a frame of its own before the race scene
    // replaces it.
    EXPECT_EQ(loads[1].second, loads[0].second + 1);
    EXPECT_EQ(world->activeSceneName(), "Trip");
    EXPECT_EQ(Game::instance()->nextLev, "Trip");
    // The game manager survived both loads; the request set no state.
    EXPECT_NE(world->Find(Game::kObjectName), nullptr);
    EXPECT_EQ(Game::p_currentState, Game::gameState::None);
}

TEST_F(LoadLevelTest, EveryMemberLoadsTheSceneOfItsName) {
    struct Case {
        Game::Scene scene;
        const char* loaded;  // nullptr: not in this build, nothing loads
    };
    // CurrentScene must change in all six cases, even where the build lacks the scene. There the
    // preloader must not load either, or the player would be stuck on it.
    const Case cases[] = {
        {Game::Scene::Map, "Map"},    {Game::Scene::Trip, "Trip"},    {Game::Scene::Comics, "Comics"},
        {Game::Scene::Menu, nullptr}, {Game::Scene::Garage, nullptr}, {Game::Scene::Fortune, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Game::SceneName(c.scene));
        loads.clear();
        Game::LoadLevel(c.scene);
        EXPECT_EQ(Game::CurrentScene, c.scene);
        Frames(3);
        if (c.loaded) {
            ASSERT_EQ(loads.size(), 2u);
            EXPECT_EQ(loads[0].first, "Preloader");
            EXPECT_EQ(loads[1].first, c.loaded);
        } else {
            EXPECT_TRUE(loads.empty());
        }
    }
}

TEST_F(LoadLevelTest, RaceMemberMissingFromTheBuildStillRemembersTheRun) {
    Build({"Preloader", "Map"});
    Game::LoadLevel(Game::Scene::Trip);
    EXPECT_EQ(Game::CurrentScene, Game::Scene::Trip);
    EXPECT_EQ(RaceLink::levelType, Game::Scene::Trip);
    EXPECT_EQ(Game::instance()->nextLev, "Trip");
    Frames(3);
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(world->activeSceneName(), "Start");
}

TEST_F(LoadLevelTest, WithoutAPreloaderSceneTheTargetLoadsDirectly) {
    Build({"Map"});
    Game::LoadLevel(Game::Scene::Map);
    Frames(3);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].first, "Map");
}

TEST_F(LoadLevelTest, FirstLoginRewardIsPaidOnce) {
    int before = Progress::game().currency;
    int reward = PriceConfig::instance().facebook.FirstLoginReward;
    Game::OnFbLogged(false);
    EXPECT_EQ(Progress::game().currency, before);
    Game::OnFbLogged(true);
    EXPECT_EQ(Progress::game().currency, before + reward);
    EXPECT_EQ(engine::Prefs().GetInt("fbFirstLogin"), 1);
    Game::OnFbLogged(true);
    EXPECT_EQ(Progress::game().currency, before + reward);
}

TEST_F(LoadLevelTest, CloudSaveIsShownOnlyOnTheMapAfterASecond) {
    int shown = 0;
    bool loggedIn = false;
    // Hides the fixture's list of the same name; here it counts calls to loadGameSaves.
    int loads = 0;
    ServiceCalls::Current().showCloudProgress = [&] { ++shown; };
    ServiceCalls::Current().gameCenterIsLoggedIn = [&] { return loggedIn; };
    ServiceCalls::Current().loadGameSaves = [&] { ++loads; };
    Game::InitGameCenter();
    Frames(10);
    EXPECT_EQ(loads, 0);
    loggedIn = true;
    // Login turns true once and stays true, yet two frames give a single load, so the check must
    // not repeat it.
    Frames(2);
    EXPECT_EQ(loads, 1);

    ServiceCalls::OnAvailableSaveFound().Raise();
    Frames(120);
    EXPECT_EQ(shown, 0);
    Game::OnStateChange(Game::gameState::Map);
    // The wait counts from entering the map: 30 frames there are too few, 30 + 40 = 70 are enough,
    // and the 120 frames spent before it count for nothing.
    Frames(30);
    EXPECT_EQ(shown, 0);
    Frames(40);
    EXPECT_EQ(shown, 1);
}

TEST_F(LoadLevelTest, GameManagerMakesTheBackKeyHandler) {
    Frame();
    EXPECT_NE(world->Find("_quitChecker"), nullptr);
}
