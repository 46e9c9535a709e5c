/*
 * Drives the booster manager without real enemies: kills are reported straight to it, and the
 * names it announces through its drop event are collected in a list. The kill counters and revive
 * conditions live in the static Progress records, so the fixture replaces those before it fetches
 * the manager, and the tests read them back to see what was counted, kept or cleared. A drop
 * starts a 3 s block, so several tests step time to get past it. The last test leaves the manager
 * out and watches pickups return to the pool as the camera moves on.
 */
#include <gtest/gtest.h>

#include "combat/boosters/booster_pickup.h"
#include "combat/boosters/boosters_manager.h"
#include "core/progress/progress.h"
#include "engine/render/camera.h"
#include "support/combat_fixture.h"

using engine::GameObject;
using Kind = EnemyController::enemyType;

namespace combat_test {
namespace {

class Boosters : public CombatTest {
protected:
    void SetUp() override {
        Progress::game(ProgressRecords::Game{});
        Progress::statistics(ProgressRecords::Statistics{});
        Progress::game().activeLevel = "Level2";
        // One stored revive keeps the revive pickup from dropping, so it can't slip into the drop
        // lists of the tests about kills. The revive tests set their own value.
        Progress::game().boostRevive = 1;
        GameObject& carBody = Body("Car", {10, 0}, "Car", "CarMain");
        car->body = &carBody;
        // Centre -4 and height 2 put the ground's top at -3, and width 400 around x = 100 makes it
        // span -100 to 300.
        ground = &Body("Ground", {100, -4}, "Ground", "Ground", {400, 2});
        ground->GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::BodyType::Static);
        Frames(1);
        manager = &BoostersManager::instance();
        token = BoostersManager::OnDropped.Add([this](const std::string& n) { drops.push_back(n); });
        Frames(1);
    }
    // The handler captures this fixture, so it has to be removed before the fixture is destroyed;
    // the event is static and lives on.
    void TearDown() override { BoostersManager::OnDropped.Remove(token); }
    void Kill(Kind k, int n = 1) {
        for (int i = 0; i < n; ++i) manager->CheckNumbers(k);
    }
    ProgressRecords::Game& game() { return Progress::game(); }
    GameObject* ground = nullptr;
    BoostersManager* manager = nullptr;
    std::vector<std::string> drops;
    engine::EventToken token = 0;
};

TEST_F(Boosters, TheEighthStaticKillOfLocationTwoDropsARepairAheadOfTheCar) {
    Kill(Kind::staticEnemy, 7);
    EXPECT_TRUE(drops.empty());
    Kill(Kind::staticEnemy);
    ASSERT_EQ(drops, std::vector<std::string>{"Dcr_Bonus_Repair"});
    EXPECT_EQ(game().StaticEnemyesKilled, 0);
    ASSERT_FALSE(effects->at.empty());
    // The car's body stands at x = 10 and the drop comes 100 ahead of it, hence 110. The ground's
    // top at -3 plus 25 gives y = 22.
    EXPECT_NEAR(effects->at.back().x, 110, 1e-3f);
    EXPECT_NEAR(effects->at.back().y, -3 + 25, 1e-3f) << "25 above the ground below";
}

TEST_F(Boosters, AThresholdDuringTheBlockDropsNothingAndRetriesOnTheNextKill) {
    Kill(Kind::staticEnemy, 8);
    ASSERT_EQ(drops.size(), 1u);
    Kill(Kind::staticEnemy, 8);  // inside the 3 s block
    EXPECT_EQ(drops.size(), 1u);
    EXPECT_EQ(game().StaticEnemyesKilled, 8) << "the counter is kept";
    Seconds(3.1);
    // This is the ninth kill since the counter was cleared and it still drops, so the limit of 8
    // may be reached or passed; it need not be hit exactly.
    Kill(Kind::staticEnemy);
    EXPECT_EQ(drops.size(), 2u);
}

TEST_F(Boosters, MovingKillsWithBoostersSwitchedOffKeepTheirCountButStillBlock) {
    race->boosters = false;
    Kill(Kind::moveEnemy, 17);
    EXPECT_TRUE(drops.empty());
    EXPECT_EQ(game().RuningEnemyesKilled, 17);
    EXPECT_FALSE(manager->canSpawn);
    race->boosters = true;
    Seconds(3.1);
    // The 17 kept kills already meet the limit, so one more after the block is enough for the
    // turbo.
    Kill(Kind::moveEnemy);
    EXPECT_EQ(drops, std::vector<std::string>{"Dcr_Bonus_Turbo"});
}

TEST_F(Boosters, TheTenthFlyKillOnlyResetsAndBlocks) {
    Kill(Kind::flyEnemy, 10);
    EXPECT_TRUE(drops.empty());
    EXPECT_EQ(game().FlyingEnemyesKilled, 0);
    EXPECT_FALSE(manager->canSpawn);
}

TEST_F(Boosters, WhileABoosterRunsOneRequestQueuesAndDropsWhenItEnds) {
    struct Case {
        const char* what;
        bool bobLeaves;
        size_t drops;
    } cases[] = {{"drops after the turbo", false, 1}, {"lost when Bob has left the car", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        drops.clear();
        player->inCar = true;
        manager->gameObject().SetActive(false);
        manager->gameObject().SetActive(true);
        car->booster = true;
        // A value other than 0 makes it visible that queuing a repair clears the moving counter
        // along with the static one.
        game().RuningEnemyesKilled = 5;
        Kill(Kind::staticEnemy, 8);
        ASSERT_TRUE(manager->boostersQueue.has_value());
        EXPECT_EQ(*manager->boostersQueue, BoostersManager::BoosterType::Repair);
        EXPECT_EQ(game().StaticEnemyesKilled, 0);
        EXPECT_EQ(game().RuningEnemyesKilled, 0) << "both counters go";
        Kill(Kind::moveEnemy, 17);  // a second request queues nothing
        EXPECT_EQ(*manager->boostersQueue, BoostersManager::BoosterType::Repair);
        Seconds(1);
        EXPECT_TRUE(drops.empty());
        // Bob's place has to be set before the booster ends, because the queued request is settled
        // then: dropped if he is in the car, discarded if not. The queue is empty afterwards
        // either way.
        player->inCar = !c.bobLeaves;
        car->booster = false;
        Frames(2);
        EXPECT_EQ(drops.size(), c.drops);
        EXPECT_FALSE(manager->boostersQueue.has_value());
        // A drop in this case starts the block, which has to run out before the next case counts
        // to 8 again.
        Seconds(3.1);
    }
}

TEST_F(Boosters, ALoserGetsOneRevivePickupWhenTheCarIsLow) {
    // Rows two to five each change one value of the first, so a failure points at one condition.
    // With no boss killed 5 days are enough; after a boss it takes 10, so 5 days fail with maxBoss
    // 1 and 10 days pass with maxBoss 7.
    struct Case {
        const char* what;
        int storedRevives, days, maxBoss;
        float health;
        size_t drops;
    } cases[] = {{"qualifies", 0, 5, 0, 0.2f, 1},    {"has a revive", 1, 5, 0, 0.2f, 0},
                 {"too few days", 0, 4, 0, 0.2f, 0}, {"after a boss needs 10", 0, 5, 1, 0.2f, 0},
                 {"healthy car", 0, 5, 0, 0.5f, 0},  {"boss killed, 10 days", 0, 10, 7, 0.1f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        drops.clear();
        game().boostRevive = c.storedRevives;
        Progress::statistics().daysOnBoss = c.days;
        Progress::statistics().maxBossKilled = c.maxBoss;
        car->health = c.health;
        // The first case ends with the pickup marked as taken, yet the last one expects a drop, so
        // switching the manager off and on has to reset its revive state.
        manager->gameObject().SetActive(false);
        manager->gameObject().SetActive(true);
        Frames(3);
        EXPECT_EQ(drops.size(), c.drops);
        if (c.drops) {
            EXPECT_EQ(drops[0], "Dcr_Bonus_Revive");
            manager->SetPlayerTookRevive(true);
            manager->SetCanSpawnRevive(true);
            Frames(3);
            EXPECT_EQ(drops.size(), 1u) << "none after it was collected";
        }
    }
}

TEST_F(Boosters, TheRevivePickupDropsInTheFrameItMayDropAgain) {
    game().boostRevive = 0;
    Progress::statistics().daysOnBoss = 5;
    car->health = 0.5f;
    manager->gameObject().SetActive(false);
    manager->gameObject().SetActive(true);
    Frames(10);
    EXPECT_TRUE(drops.empty()) << "a healthy car";
    // The manager has been running for ten frames by now, so this drop needs the car's health to
    // be checked while it runs, not just when it is switched on.
    car->health = 0.2f;
    Frames(1);
    ASSERT_EQ(drops.size(), 1u) << "in the frame the car is low";
    Frames(10);
    EXPECT_EQ(drops.size(), 1u) << "one at a time";
    manager->SetCanSpawnRevive(true);  // Bob died
    Frames(1);
    EXPECT_EQ(drops.size(), 2u);
    Frames(10);
    manager->SetPlayerTookRevive(true);
    manager->SetCanSpawnRevive(true);
    Frames(10);
    EXPECT_EQ(drops.size(), 2u) << "collected: no more";
    // The permission given while the pickup counted as taken isn't lost: clearing the mark alone
    // brings the third drop one frame later.
    manager->SetPlayerTookRevive(false);
    Frames(1);
    EXPECT_EQ(drops.size(), 3u);
}

TEST_F(Boosters, ATestDriveCountsNothingAndAMissingGroundDropsAt25) {
    race->testLevel = true;
    Kill(Kind::staticEnemy, 20);
    EXPECT_EQ(game().StaticEnemyesKilled, 0);
    race->testLevel = false;
    // With no ground under the drop point its height counts as 0, which leaves just the 25 of drop
    // height.
    ground->SetActive(false);
    Frames(1);
    EXPECT_NEAR(manager->CheckPosition().y, 25, 1e-4f);
    Progress::game().activeLevel = "Level9";
    EXPECT_EQ(manager->MaxStaticEnemies(), 5) << "a location past the table uses the first entry";
    Progress::game().activeLevel = "";
    EXPECT_EQ(manager->MaxMovingEnemies(), 10);
}

TEST_F(Boosters, DroppedPickupsGoBackToThePoolOnceTheViewHasLeftThemBehind) {
    RegisterBoosterPickups(world);
    engine::Camera::SetScreenSize(1500, 1000);  // aspect 1.5; size 10: the view reaches 15 either side
    GameObject& view = world.CreateObject("Main Camera");
    view.SetTag("MainCamera");
    view.AddComponent<engine::Camera>().orthographicSize = 10;
    // Each limit is x plus 35: the view's half width of 15 and 20 more. The turbo at -30 is
    // therefore still out with the view at 0 and gone with it at 100.
    struct Drop {
        const char* name;
        float x;  // the ground spans -100..300; past it the crate falls with nothing to land on
        float viewLeavesItAt;
    };
    const Drop dropped[] = {
        {"Dcr_Bonus_Repair", 110, 145},  // ahead of the car, lands on the ground
        {"Dcr_Bonus_Turbo", -30, 5},     // behind the view but within its margin
        {"Dcr_Bonus_Fluffy", -40, -5},   // no parachute: lies where it is put
        {"Dcr_Bonus_Revive", 350, 385},  // falls for good
    };
    std::vector<GameObject*> pickups;
    for (const Drop& d : dropped) {
        GameObject* o = world.Instantiate(d.name, {d.x, 3, 0});
        ASSERT_NE(o, nullptr) << d.name;
        o->SetActive(true);
        pickups.push_back(o);
    }
    // The view moves only to the right, so a pickup that has gone back is expected to stay
    // inactive for the remaining steps.
    for (float viewX : {-10.0f, 0.0f, 100.0f, 200.0f, 400.0f}) {
        view.transform().SetPosition({viewX, 0, 0});
        Frames(2);
        for (size_t i = 0; i < pickups.size(); ++i)
            EXPECT_EQ(pickups[i]->activeSelf(), viewX < dropped[i].viewLeavesItAt)
                << dropped[i].name << " with the view at " << viewX;
    }
    EXPECT_LT(pickups[3]->transform().position().y, 3) << "still falling while in view";
    engine::Camera::SetScreenSize(1280, 720);
}

}  // namespace
}  // namespace combat_test
