#include "race/logic/race_logic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/skills/skills_manager.h"
#include "core/game/game.h"
#include "core/progress/progress.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "race/gui_link.h"
#include "world/level/level_generator.h"
#include "world/location/change_location_effects.h"
#include "world/race_link_world.h"

namespace {

// Records what the race tells the HUD.
class RecordingHud : public engine::Component, public IGUILogic {
public:
    std::vector<std::string> calls;
    int currency = 0, distance = -1;
    float progress = -1;
    void SetCurrencyValue(int v) override { currency = v; }
    void SetDistanceValue(int v) override { distance = v; }
    void SetGameProgressValue(float v) override { progress = v; }
    void SetReviveMenu(int price) override { calls.push_back("offer " + std::to_string(price)); }
    void SetReviveMenu(bool show, int) override { calls.push_back(show ? "show" : "close"); }
    void ResetRevive() override { calls.push_back("reset"); }
    void SetCoin(engine::Vec2, const std::string& color) override { calls.push_back("candy " + color); }
    void SetGameResultWindow(int e, int d, int c, bool, float t) override {
        calls.push_back("result " + std::to_string(e + d + c) + " after " +
                        std::to_string(static_cast<int>(t * 10)));
    }
};

class RaceLogicTest : public ::testing::Test {
protected:
    engine::World world;
    RaceLogic* race = nullptr;
    engine::GameObject* bob = nullptr;
    RecordingHud* hud = nullptr;

    void SetUp() override {
        // A fresh race's statics: a trip played before these tests that finished a location left it
        // in the list of locations to track.
        RaceLogic::ResetRaceStatics();
        world.CreateObject("Main Camera").AddComponent<engine::Camera>();
        auto& o = world.CreateObject("RaceLogic");
        race = &o.AddComponent<RaceLogic>();
        bob = &world.CreateObject("Bob");
        race->playerObject = bob;
        race->carObject = bob;
        hud = &world.CreateObject("GUI").AddComponent<RecordingHud>();
        GUILink::Register(*hud);
        Progress::game().activeLevel = "Level1";
        Progress::game().currency = 0;
        Progress::game().candy = 0;
        SkillsManager::IsDoubleCoinsActive = false;
        SkillsManager::IsDoubleReviveActive = false;
    }
    void TearDown() override { GUILink::Unregister(hud); }
    void BobAt(float x) { bob->transform().SetPosition(engine::Vec3{x, 0, 0}); }
    // A static block of ground from `from` to `to` with its top at y = 0.
    void Ground(float from, float to) {
        auto& g = world.CreateObject("Ground");
        g.SetLayer(engine::LayerMask::NameToLayer("Ground"));
        g.transform().SetPosition(engine::Vec3{(from + to) / 2, -5, 0});
        g.AddComponent<engine::Rigidbody2D>(engine::RigidbodyDef{.type = engine::BodyType::Static});
        g.AddComponent<engine::BoxCollider2D>(engine::Vec2{to - from, 10}, engine::Vec2{0, 0});
    }
    void OpenLevels(int n) {
        auto& levels = Progress::game().gameLevels.list;
        levels.clear();
        for (int i = 1; i <= 4; ++i) levels.push_back({"Level" + std::to_string(i), i <= n});
    }
};

}  // namespace

TEST_F(RaceLogicTest, CollectAppliesEveryKind) {
    using T = CollectibleItem::Type;
    struct Case {
        T type;
        int amount;
        bool doubleCoins;
        bool inHouse;
        int collected, enemy, candy, revives, killsInHouse;
    };
    const Case cases[] = {
        {T::Default, 5, false, false, 0, 0, 0, 0, 0},     {T::Coins, 3, false, false, 3, 0, 0, 0, 0},
        {T::Coins, 3, true, false, 6, 0, 0, 0, 0},        {T::EnemyCoins, 10, false, false, 0, 10, 0, 0, 0},
        {T::EnemyCoins, 10, true, true, 0, 20, 0, 0, 1},  {T::RefreshHealth, 1, false, false, 0, 0, 0, 0, 0},
        {T::Berserker, 1, false, false, 0, 0, 0, 0, 0},   {T::Candy, 9, false, false, 0, 0, 1, 0, 0},
        {T::Flaffy, 1, false, false, 0, 0, 0, 0, 0},      {T::TripleRocket, 1, false, false, 0, 0, 0, 0, 0},
        {T::EnergyField, 1, false, false, 0, 0, 0, 0, 0}, {T::Turbo, 1, false, false, 0, 0, 0, 0, 0},
        {T::Revive, 1, false, false, 0, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        race->SetCollectedCoins(0);
        race->SetEnemyKilledCoins(0);
        race->candyOnLevel = 0;
        race->playerInHouse = c.inHouse;
        Progress::statistics().killsInHouse = 0;
        const int revives = Progress::game().boostRevive;
        const int magnat = static_cast<int>(Progress::achievements().Magnat.currentCount);
        SkillsManager::IsDoubleCoinsActive = c.doubleCoins;
        // Without a car the car's kinds change nothing and fail nothing.
        RaceLogic::Collect(c.type, c.amount);
        EXPECT_EQ(race->collectedCoins(), c.collected);
        EXPECT_EQ(race->enemyKilledCoins(), c.enemy);
        EXPECT_EQ(race->candyOnLevel, c.candy);
        EXPECT_EQ(Progress::game().boostRevive - revives, c.revives);
        EXPECT_EQ(Progress::statistics().killsInHouse, c.killsInHouse);
        if (c.type == T::Coins)
            EXPECT_EQ(static_cast<int>(Progress::achievements().Magnat.currentCount) - magnat, c.amount);
    }
    EXPECT_EQ(hud->calls.back().substr(0, 5), "candy");
}

TEST_F(RaceLogicTest, CandyShowsTheLastColourAndTheTotalFollowsTheCounters) {
    RaceLogic::lastCandyColor = "green";
    RaceLogic::Collect(CollectibleItem::Type::Candy, 1);
    EXPECT_EQ(hud->calls.back(), "candy green");
    race->SetCollectedCoins(5);
    EXPECT_EQ(hud->currency, 5);
    race->SetCollectedCoins(4);  // a smaller value is stored but leaves the total
    EXPECT_EQ(race->allCoins(), 5);
    race->SetDistanceCoins(2);
    EXPECT_EQ(hud->currency, 6);
}

TEST_F(RaceLogicTest, DistanceCoinsFallByLocationAndCoefficient) {
    struct Case {
        int location;
        int opened;
        float run;
        int coins;
    };
    const Case cases[] = {
        {1, 1, 100, 5}, {2, 2, 80, 10}, {3, 3, 50, 10},
        {4, 4, 30, 10}, {1, 3, 100, 2},  // a location below the furthest open one pays 40 %: a coin every 50
                                         // units
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        OpenLevels(c.opened);
        race->_currentLevel = c.location;
        race->CheckMoneyCoof();
        race->cachedDistanceMoney = 0;
        race->tmpDistance = 0;
        race->SetDistanceCoins(0);
        BobAt(c.run);
        race->Accounting();
        EXPECT_EQ(race->distanceCoins(), c.coins);
    }
    OpenLevels(3);
    race->_currentLevel = 1;
    race->CheckMoneyCoof();
    race->SetEnemyKilledCoins(0);
    RaceLogic::Collect(CollectibleItem::Type::EnemyCoins, 10);
    EXPECT_EQ(race->enemyKilledCoins(), 4);
}

TEST_F(RaceLogicTest, TheHeldDistanceFrameStillShowsTheHeldValue) {
    race->_finishPosition = 1000;
    BobAt(200);
    race->Accounting();
    EXPECT_EQ(hud->distance, 200);
    // A location change holds the display until the run catches up with where it was.
    race->_distanceErrorFixed = false;
    race->_distanceErrorStart = 150;
    race->_distanceErrorOffset = 80;
    BobAt(210);  // shown 130: held
    race->Accounting();
    EXPECT_EQ(hud->distance, 200);
    BobAt(230);  // shown 150: caught up, this frame still holds
    race->Accounting();
    EXPECT_EQ(hud->distance, 200);
    EXPECT_TRUE(race->_distanceErrorFixed);
    BobAt(240);
    race->Accounting();
    EXPECT_EQ(hud->distance, 160);
}

TEST_F(RaceLogicTest, ReviveOfferFollowsTheBossesAndIsUsedOnce) {
    race->SetCollectedCoins(7);
    race->car_OnDie();
    EXPECT_TRUE(race->reviveShowed);
    EXPECT_EQ(hud->calls.back(), "offer 7");
    // A boss enters: the offer goes; it leaves: the offer is back while Bob lives.
    race->SetCanRevive(false);
    race->CheckRevive();
    EXPECT_FALSE(race->reviveShowed);
    EXPECT_EQ(hud->calls.back(), "close");
    race->SetCanRevive(true);
    race->CheckRevive();
    EXPECT_TRUE(race->reviveShowed);
    int destroyed = 0;
    race->reviveEvent.Add([&] { ++destroyed; });
    race->SetRevive();
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(race->isRevived);
    EXPECT_FALSE(race->carDead);
    // A second car death offers nothing...
    hud->calls.clear();
    race->car_OnDie();
    EXPECT_FALSE(race->reviveShowed);
    EXPECT_TRUE(hud->calls.empty() || hud->calls.back() != "offer 7");
    // ...unless the double-revive skill runs, which leaves the normal revive as it was.
    SkillsManager::IsDoubleReviveActive = true;
    race->CheckRevive();
    EXPECT_TRUE(race->reviveShowed);
    race->SetRevive();
    EXPECT_EQ(hud->calls.back(), "reset");
    EXPECT_FALSE(SkillsManager::IsDoubleReviveActive);
    EXPECT_EQ(race->revives, 2);
}

// Every boss that backed off at a revive waits for Bob's boarding; each is called once, when he
// boards, and the race knows he is walking to his car until then.
TEST_F(RaceLogicTest, EveryBossWaitingForBobsBoardingIsCalledOnceWhenHeBoards) {
    race->carDead = true;
    race->playerIsInCar = false;
    race->SetRevive();
    EXPECT_TRUE(race->bobWalksToCar);
    int first = 0, second = 0;
    race->WaitForPlayerToPickCar([&] { ++first; });
    race->WaitForPlayerToPickCar([&] { ++second; });
    race->car_In();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(race->bobWalksToCar);
    race->car_Out();
    race->car_In();  // a later boarding without a revive calls nobody again
    EXPECT_EQ(first + second, 2);
}

TEST_F(RaceLogicTest, DuringTheMainBossTheCarsDeathOffersNoRevive) {
    race->isMainBoss = true;
    race->car_OnDie();
    EXPECT_FALSE(race->reviveShowed);
}

TEST_F(RaceLogicTest, EveryEndOrderBanksOnce) {
    using Ends = std::vector<std::string>;
    const Ends orders[] = {
        {"die"},         {"finish"},      {"boss"},           {"die", "finish"},         {"finish", "die"},
        {"boss", "die"}, {"die", "boss"}, {"finish", "boss"}, {"boss", "finish", "die"}, {"die", "die"},
    };
    for (const Ends& order : orders) {
        std::string name;
        for (const auto& e : order) name += e + " ";
        SCOPED_TRACE(name);
        engine::World w;
        w.CreateObject("Main Camera").AddComponent<engine::Camera>();
        auto* r = &w.CreateObject("RaceLogic").AddComponent<RaceLogic>();
        auto& b = w.CreateObject("Bob");
        r->playerObject = &b;
        Progress::game().activeLevel = "Level4";
        Progress::game().currency = 100;
        Progress::game().candy = 1;
        r->SetCollectedCoins(10);
        r->SetEnemyKilledCoins(5);
        r->candyOnLevel = 2;
        for (const auto& e : order) {
            if (e == "die") r->player_OnDie();
            if (e == "finish") r->FinishGame();
            if (e == "boss") r->EndGame();
        }
        EXPECT_EQ(Progress::game().currency, 115);
        EXPECT_EQ(Progress::game().candy, 3);
        EXPECT_TRUE(r->RaceIsFinished());
        const RaceLogic::RaceEnd first = order[0] == "die"      ? RaceLogic::RaceEnd::PlayerDied
                                         : order[0] == "finish" ? RaceLogic::RaceEnd::TripFinished
                                                                : RaceLogic::RaceEnd::MainBossKilled;
        EXPECT_EQ(r->raceEnd, first);
        EXPECT_EQ(Progress::game().tripIsEnded, first == RaceLogic::RaceEnd::MainBossKilled);
        Progress::game().tripIsEnded = false;
    }
}

TEST_F(RaceLogicTest, BobsDeathCountsARecordAndOpensTheResult) {
    Progress::statistics().distanceMaxReached = 300;
    Progress::statistics().days = 1;
    Progress::game().boostRevive = 2;
    race->dist = 300;
    race->player_OnDie();
    EXPECT_EQ(Progress::statistics().distanceMaxReached, 300);
    EXPECT_EQ(Progress::game().boostRevive, 0);  // the first day's stored revives go with Bob
    EXPECT_EQ(hud->calls.back(), "result 0 after 25");
    EXPECT_EQ(Progress::statistics().deathsCount, 1);
}

TEST_F(RaceLogicTest, TheBestProgressNeverReachesOne) {
    OpenLevels(4);
    Progress::game().activeLevel = "Level4";
    Progress::statistics().maxDistancePercentOnLevel = 0.5f;
    race->CheckDistancePercent(1.3f, true);
    EXPECT_FLOAT_EQ(Progress::statistics().maxDistancePercentOnLevel, 0.999f);
    Progress::game().activeLevel = "Level2";  // not the furthest open location: unchanged
    race->CheckDistancePercent(0.2f, true);
    EXPECT_FLOAT_EQ(Progress::statistics().maxDistancePercentOnLevel, 0.999f);
}

TEST_F(RaceLogicTest, LocationChangeRunsOnceAndOpensTheNextLevel) {
    OpenLevels(2);
    Progress::game().activeLevel = "Level2";
    Progress::statistics().maxDistancePercentOnLevel = 0.4f;
    race->SetEnabled(true);
    std::vector<std::string> events;
    auto a = ChangeLocationEffects::OnLevelFinished.Add([&] { events.push_back("finished"); });
    race->OnLevelFinished();
    race->OnLevelFinished();  // a second boss death during the change changes nothing
    for (int i = 0; i < 3; ++i) world.Step(1.0 / 60);
    EXPECT_EQ(events, (std::vector<std::string>{"finished"}));
    BobAt(500);
    race->SetDistanceCoins(12);
    ChangeLocationEffects::OnChangeLocationAnimationStarted.Raise();
    EXPECT_EQ(Progress::game().activeLevel, "Level3");
    EXPECT_TRUE(Progress::game().gameLevels.Get("Level3"));
    EXPECT_FLOAT_EQ(Progress::statistics().maxDistancePercentOnLevel, 0);
    EXPECT_EQ(race->_currentLevel, 3);
    EXPECT_EQ(race->cachedDistanceMoney, 12);
    EXPECT_FLOAT_EQ(race->_distanceErrorOffset, 80);
    EXPECT_EQ(RaceLogic::levelsToTrack, (std::vector<std::string>{"Level2"}));
    ChangeLocationEffects::OnChangeLocationAnimationFinished.Raise();
    ChangeLocationEffects::OnLevelFinished.Remove(a);
}

TEST_F(RaceLogicTest, TheTripEndsWithItsFourthLocationAndTheEndlessRunGoesOnPastIt) {
    struct Case {
        const char* name;
        Game::Scene scene;
        const char* finished;  // the location whose last boss died
        const char* next;      // the location after the portal, or "" when the race ends there
        const char* then;      // the one after the next location's boss
    };
    const Case cases[] = {
        {"trip, location 2", Game::Scene::Trip, "Level2", "Level3", "Level4"},
        {"trip, location 4", Game::Scene::Trip, "Level4", "", ""},
        {"endless run, location 2", Game::Scene::TripEndless, "Level2", "Level3", "Level4"},
        {"endless run, location 4", Game::Scene::TripEndless, "Level4", "Level1", "Level2"},
    };
    const Game::Scene scene = Game::CurrentScene;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World w;
        w.CreateObject("Main Camera").AddComponent<engine::Camera>();
        auto* r = &w.CreateObject("RaceLogic").AddComponent<RaceLogic>();
        r->playerObject = &w.CreateObject("Bob");
        // The generator's list follows the location (its number is what the HUD's location length reads).
        auto* gen = &w.CreateObject("LevelGenerator").AddComponent<LevelGenerator>();
        gen->levelType = c.scene;
        gen->currentLevel = RaceLogic::LocationOf(c.finished);
        r->generator = gen;
        OpenLevels(4);
        Game::CurrentScene = c.scene;
        Progress::game().activeLevel = c.finished;
        r->SetEnabled(true);
        int portals = 0;
        auto token = ChangeLocationEffects::OnLevelFinished.Add([&] { ++portals; });
        r->OnLevelFinished();
        for (int i = 0; i < 3; ++i) w.Step(1.0 / 60);
        ChangeLocationEffects::OnLevelFinished.Remove(token);
        if (*c.next == 0) {
            EXPECT_EQ(r->raceEnd, RaceLogic::RaceEnd::TripFinished);
            EXPECT_TRUE(r->RaceIsFinished());
            EXPECT_EQ(portals, 0);
            continue;
        }
        EXPECT_EQ(r->raceEnd, RaceLogic::RaceEnd::None);
        EXPECT_EQ(portals, 1);
        ChangeLocationEffects::OnChangeLocationAnimationStarted.Raise();
        ChangeLocationEffects::OnChangeLocationAnimationFinished.Raise();
        EXPECT_EQ(Progress::game().activeLevel, c.next);
        EXPECT_EQ(gen->currentLevel, RaceLogic::LocationOf(c.next));
        EXPECT_FALSE(r->RaceIsFinished());
        // The next location's boss changes the location again.
        r->OnLevelFinished();
        for (int i = 0; i < 3; ++i) w.Step(1.0 / 60);
        ChangeLocationEffects::OnChangeLocationAnimationStarted.Raise();
        ChangeLocationEffects::OnChangeLocationAnimationFinished.Raise();
        EXPECT_EQ(Progress::game().activeLevel, c.then);
        EXPECT_EQ(gen->currentLevel, RaceLogic::LocationOf(c.then));
    }
    Game::CurrentScene = scene;
}

TEST(RaceLogicNames, TheLocationIsTheNumberThatEndsTheLevelName) {
    EXPECT_EQ(RaceLogic::LocationOf("Level3"), 3);
    EXPECT_EQ(RaceLogic::LocationOf(""), 1);
    EXPECT_EQ(RaceLogic::LocationOf("Level"), 1);
    EXPECT_EQ(RaceLogic::LocationOf("Level9"), 1);
}

// A runner stuck with no way on (nose down in a gap, between crates) is put on the ground ahead of
// it; one that only stands still for a moment is left alone.
TEST_F(RaceLogicTest, ARunnerWedgedInAGapIsPutOnTheGroundAhead) {
    world.AddSystem<engine::PhysicsWorld>().SetGravity({0, 0});
    Ground(-50, 100);
    Ground(130, 400);
    bob->transform().SetPosition(engine::Vec3{112, -3, 0});  // in the gap, just under the edge
    for (int i = 0; i < 60 * 3; ++i) world.Step(1.0 / 60);
    EXPECT_NEAR(bob->transform().position().x, 112, 0.01f) << "three seconds still is not stuck yet";
    for (int i = 0; i < 60 * 5; ++i) world.Step(1.0 / 60);
    const engine::Vec3 p = bob->transform().position();
    EXPECT_GE(p.x, 130) << "past the gap, on the next ground";
    EXPECT_LT(p.x, 150);
    EXPECT_NEAR(p.y, 6, 0.5f) << "just above that ground";
}

// A fall into a gap ends past the gap wherever the runner lies in it (put back before it, a player
// who keeps missing the jump would fall there for ever); one sunk under unbroken ground is put back
// on top where it is.
TEST_F(RaceLogicTest, AFallIntoAGapEndsPastTheGap) {
    world.AddSystem<engine::PhysicsWorld>().SetGravity({0, 0});
    Ground(-50, 100);  // top at 0, a gap from 100 to 130
    Ground(130, 400);
    // A rear wheel 5 behind the runner's origin: the whole runner must land past the edge.
    auto& wheel = bob->CreateChild("Wheel");
    wheel.transform().SetLocalPosition(engine::Vec3{-5, -1, 0});
    wheel.AddComponent<engine::Rigidbody2D>(engine::RigidbodyDef{.type = engine::BodyType::Kinematic});
    struct Case {
        const char* where;
        engine::Vec3 at;
        float minX, maxX, y;
    } cases[] = {
        {"fallen deep into the gap", {115, -300, 0}, 138, 142, 6},
        {"slid back under the near edge", {92, -60, 0}, 138, 142, 6},
        {"under the far edge", {136, -60, 0}, 138, 142, 6},
        {"sunk under unbroken ground", {40, -60, 0}, 40, 46, 6},
    };
    for (const Case& c : cases) {
        BobAt(60);  // standing on the near side
        bob->transform().SetPosition(engine::Vec3{60, 1, 0});
        for (int i = 0; i < 30; ++i) world.Step(1.0 / 60);
        bob->transform().SetPosition(c.at);
        for (int i = 0; i < 30; ++i) world.Step(1.0 / 60);
        const engine::Vec3 p = bob->transform().position();
        EXPECT_GE(p.x, c.minX) << c.where;
        EXPECT_LE(p.x, c.maxX) << c.where;
        EXPECT_NEAR(p.y, c.y, 0.5f) << c.where;
    }
}
