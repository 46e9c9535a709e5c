/*
 * Follows enemies from taking damage to dying, paying coins and being used again, and checks how
 * bosses move around Bob. The fixture builds an enemy while its object is switched off and then
 * enables it, so its start-up code sees the values set by the test. Results are read from the stub
 * race, car and player, from a list filled by the static kill event, and from the Progress
 * records. The boss tests step simulated seconds and compare positions with Bob's, and the last
 * test does the same for a plain body that hovers.
 */
#include <gtest/gtest.h>

#include "combat/boosters/boosters_manager.h"
#include "combat/enemies/enemy_controller.h"
#include "combat/enemies/hover_height.h"
#include "core/progress/progress.h"
#include "engine/physics/contact.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/frame_clock.h"
#include "support/combat_fixture.h"

using engine::GameObject;
using Kind = EnemyController::enemyType;

namespace combat_test {
namespace {

class Enemies : public CombatTest {
protected:
    void SetUp() override {
        Progress::game(ProgressRecords::Game{});
        Progress::statistics(ProgressRecords::Statistics{});
        kills.clear();
        token = EnemyController::OnKilled.Add([this](const std::string& n, Kind) { kills.push_back(n); });
    }
    // The event is static and its handler writes to this fixture's list, so it has to be taken off
    // before the fixture goes.
    void TearDown() override { EnemyController::OnKilled.Remove(token); }
    EnemyController& Enemy(const std::string& name, Kind kind, float health = 100, int price = 7,
                           GameObject* target = nullptr, engine::Vec2 at = {10, 0}) {
        GameObject& o = Body(name, at, "Enemy", "Enemy", {2, 2}, engine::BodyType::Dynamic);
        // Kept off until all fields are set: health and damage are worked out when the enemy is
        // enabled, so later changes to the multipliers need the same off and on.
        o.SetActive(false);
        o.CreateChild("Art").AddComponent<engine::SpriteRenderer>();
        auto& e = o.AddComponent<EnemyController>();
        e.Target = target;
        e.Type = kind;
        e.maxHealth = e.Health = health;
        e.Price = price;
        e.Damage = 20;
        o.SetActive(true);
        Frames(1);
        return e;
    }
    std::vector<std::string> kills;
    engine::EventToken token = 0;
};

TEST_F(Enemies, DamageByKindAndType) {
    // A skill of 100 takes just 5 from a boss, leaving 995 of 1000. The last row shows that the
    // cut depends on the enemy's kind and not on the skill alone.
    struct Case {
        const char* what;
        Kind kind;
        DamageInfo::Type type;
        float dmg, healthLeft;
    } cases[] = {
        {"boss skill cut by 95 %", Kind::bossEnemy, DamageInfo::Type::skill, 100, 995},
        {"boss bullet in full", Kind::bossEnemy, DamageInfo::Type::bullet, 100, 900},
        {"boss rocket in full", Kind::bossEnemy, DamageInfo::Type::rocket, 100, 900},
        {"gunner skill in full", Kind::staticEnemy, DamageInfo::Type::skill, 100, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnemyController& e = Enemy(std::string("E_") + c.what, c.kind, 1000);
        combat::SendAddDamage(&e.gameObject(), {c.dmg, c.type});
        EXPECT_NEAR(e.Health, c.healthLeft, 1e-3f);
    }
}

TEST_F(Enemies, AKillPaysOnceAndCountsOnce) {
    EnemyController& e = Enemy("Runner", Kind::moveEnemy, 30, 7);
    combat::SendAddDamage(&e.gameObject(), {50, DamageInfo::Type::rocket});
    // The first hit already took more than the 30 health. A second death here would double the
    // coins, the kill event and the achievement count checked below.
    combat::SendAddDamage(&e.gameObject(), {50, DamageInfo::Type::rocket});  // already dead
    EXPECT_FALSE(e.gameObject().activeSelf());
    EXPECT_EQ(race->EnemyCoins(), 10) << "7 x 1.5 = 10.5, truncated";
    EXPECT_EQ(kills.size(), 1u);
    EXPECT_EQ(Progress::achievements().Shooter.currentCount, 1);
}

// The contact is filled in by hand and passed to the handler directly, so no real collision is
// needed and tag and layer can be combined freely.
TEST_F(Enemies, ARamKillsAndPaysButLayerNineDoesNotWound) {
    struct Case {
        const char* what;
        const char* tag;
        int layer;
        size_t carWounds, bobWounds;
        const char* parentTag = "";  // the touching object hangs under one with this tag
        bool rammed = true;
    } cases[] = {{"car", "CarMain", 1, 1, 0},
                 {"car from layer 9", "CarMain", 9, 0, 0},
                 {"Bob", "Player", 7, 0, 1},
                 {"a crate", "Object", 4, 0, 0, "", false},
                 {"a crate's part", "Untagged", 4, 0, 0, "Object", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The records add up over the cases, so they are emptied for the counts and coins below to
        // belong to one ram.
        car->wounds.clear(), player->wounds.clear(), race->collected.clear();
        EnemyController& e = Enemy(std::string("Ram_") + c.what, Kind::staticEnemy, 50, 4);
        engine::Contact contact;
        contact.otherTag = c.tag;
        contact.otherLayer = c.layer;
        GameObject& holder = world.CreateObject(std::string("Holder_") + c.what);
        holder.SetTag(c.parentTag);
        GameObject& part = holder.CreateChild("Part");
        part.SetTag(c.tag);
        // A crate's part has no telling tag of its own, so the enemy must find the crate through
        // the part's parent. The other rows leave the object unset and are decided by tag and
        // layer.
        if (*c.parentTag) contact.otherObject = &part;
        e.OnCollisionEnter(contact);
        EXPECT_EQ(car->wounds.size(), c.carWounds);
        EXPECT_EQ(player->wounds.size(), c.bobWounds);
        // The fixture gives enemies a Damage of 20, and a wound arrives as its negative.
        if (c.carWounds) EXPECT_FLOAT_EQ(car->wounds[0], -20);
        const bool rammed = c.rammed;
        EXPECT_EQ(e.gameObject().activeSelf(), !rammed);
        // A price of 4 times 1.5 gives 6 coins. The car on layer 9 still earns them although it
        // takes no wound.
        EXPECT_EQ(race->EnemyCoins(), rammed ? 6 : 0);
    }
}

TEST_F(Enemies, TutorialEnemiesCountNoBoosterKill) {
    // Without the manager no kill would be counted at all, and the first check would pass for the
    // wrong reason.
    BoostersManager::Init();
    Frames(1);
    Progress::game().StaticEnemyesKilled = 0;
    Enemy("Static_TUTORIAL_1", Kind::staticEnemy, 10).Death(false);
    EXPECT_EQ(Progress::game().StaticEnemyesKilled, 0);
    EXPECT_EQ(race->EnemyCoins(), 10) << "but it pays";
    // The same kind of enemy without the tutorial mark in its name does count, so the name alone
    // makes the difference.
    Enemy("Static_2", Kind::staticEnemy, 10).Death(false);
    EXPECT_EQ(Progress::game().StaticEnemyesKilled, 1);
}

TEST_F(Enemies, MultipliersScaleTheTemplateValuesAndBadOnesAreRefused) {
    EnemyController& e = Enemy("Scaled", Kind::moveEnemy, 100);
    struct Case {
        // The second row must give 200, twice the original 100, and not 300, twice the 150 left by
        // the first row: scaling starts from the template values each time. Multipliers of 0 and
        // -1 are ignored, which brings back 100 and 20.
        float hm, dm, health, damage;
    } cases[] = {{1.5f, 2, 150, 40}, {2, 1, 200, 20}, {0, -1, 100, 20}, {1, 1, 100, 20}};
    for (const Case& c : cases) {
        e.gameObject().SetActive(false);
        e.HealthMultiplier = c.hm;
        e.DamageMultiplier = c.dm;
        e.gameObject().SetActive(true);
        EXPECT_FLOAT_EQ(e.maxHealth, c.health);
        EXPECT_FLOAT_EQ(e.Health, c.health);
        EXPECT_FLOAT_EQ(e.Damage, c.damage);
    }
}

// One boss goes through two deaths, as a pooled object would. Each death has to run its full
// sequence and raise the kill event, but the price of 100 times 1.5 is paid for the first alone.
TEST_F(Enemies, ABossDiesInFifteenRealTimeExplosionsEvenWhilePausedAndAgainWhenReused) {
    EnemyController& boss = Enemy("Dcr_Sentinel_01", Kind::bossEnemy, 100, 100);
    boss.BossLevel = 1;
    boss.numberOfBoss = 1;
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(life == 0 ? "first life" : "reused");
        boss.deathExplosions = 0;
        engine::Time::SetTimeScale(0);  // paused: the sequence runs in real time
        combat::SendAddDamage(&boss.gameObject(), {150, DamageInfo::Type::rocket});
        // A hit during the sequence must not start a second one, which would show as more than 15
        // explosions or an extra kill.
        combat::SendAddDamage(&boss.gameObject(), {10, DamageInfo::Type::rocket});  // hit while dying
        // These 220 frames are about 3.7 s. With the time scale at 0, a sequence that ran on game
        // time would never get anywhere.
        Frames(60 * 3 + 40);
        // The time scale is static, so it is put back before the boss is used again and before
        // other tests run.
        engine::Time::SetTimeScale(1);
        EXPECT_EQ(boss.deathExplosions, 15);
        EXPECT_FALSE(boss.gameObject().activeSelf());
        boss.gameObject().SetActive(true);  // the generator places it again
        Frames(1);
        EXPECT_FLOAT_EQ(boss.Health, 100);
    }
    EXPECT_EQ(kills.size(), 2u) << "once per life";
    EXPECT_EQ(race->EnemyCoins(), 150) << "a boss pays only the first time its level falls";
    EXPECT_EQ(Progress::statistics().maxBossKilled, 1);
    EXPECT_EQ(race->levelFinished, 0) << "not the last boss of the location";
}

TEST_F(Enemies, ARevivingPlayerSendsTheBossAwayAndBack) {
    GameObject& bob = Body("Bob", {0, 0}, "Player", "Player");
    EnemyController& boss = Enemy("Boss", Kind::bossEnemy, 500);
    boss.Target = &bob;
    boss.transform().SetPosition(engine::Vec3{20, 0, 0});
    // For a boss this call is no death: it moves out to 150 ahead of its target and stays there
    // until Bob has boarded. Bob is at x = 0, so positions here equal gaps.
    boss.DeathFromHelicopter();
    Seconds(2.1);
    EXPECT_NEAR(boss.transform().position().x, 150, 1) << "out to 150 ahead of Bob";
    Seconds(1);
    EXPECT_NEAR(boss.transform().position().x, 150, 1) << "waits for Bob";
    // The waiting boss listens to the race for Bob's return; without that one handler, boarding
    // would not bring it back.
    ASSERT_EQ(race->onCarRevived.size(), 1u);
    race->BobBoards();
    Seconds(2.2);
    EXPECT_NEAR(boss.transform().position().x, 20, 1.5f) << "back to its gap";
    EXPECT_TRUE(boss.gameObject().activeSelf());
    EnemyController& runner = Enemy("Runner", Kind::moveEnemy, 10, 2);
    runner.DeathFromHelicopter();
    EXPECT_FALSE(runner.gameObject().activeSelf()) << "other enemies die with their rewards";
    // Price 2 times 1.5 gives 3 coins. The boss added none, as it never died.
    EXPECT_EQ(race->EnemyCoins(), 3);
}

// Every boss backs off while Bob walks to his dropped car, also one that comes on during his walk
// (it missed the revive), and every one comes back when he has boarded.
TEST_F(Enemies, EveryBossBacksOffTillBobHasBoardedAlsoOneThatCameOnDuringHisWalk) {
    GameObject& bob = Body("Bob", {0, 0}, "Player", "Player");
    EnemyController& first = Enemy("Boss_1", Kind::bossEnemy, 500, 7, &bob, {20, 0});
    EnemyController& second = Enemy("Boss_2", Kind::bossEnemy, 500, 7, &bob, {30, 0});
    first.DeathFromHelicopter();
    second.DeathFromHelicopter();
    // Set before the third boss is created, because that one gets no revive call and can learn of
    // the walk only from the race when it comes on.
    race->bobWalks = true;
    EnemyController& late = Enemy("Boss_3", Kind::bossEnemy, 500, 7, &bob, {40, 0});
    Seconds(2.1);
    for (EnemyController* b : {&first, &second, &late})
        EXPECT_NEAR(b->transform().position().x, 150, 2.5f) << b->gameObject().name() << " backed off";
    EXPECT_EQ(race->onCarRevived.size(), 3u);
    race->BobBoards();
    Seconds(2.2);
    // In the order of the list below: each boss returns to the gap it started with and not to a
    // shared one.
    const float gaps[] = {20, 30, 40};
    int i = 0;
    for (EnemyController* b : {&first, &second, &late})
        EXPECT_NEAR(b->transform().position().x, gaps[i++], 2.5f) << b->gameObject().name() << " came back";
    // With Bob in his car a boss that comes on stays where it was put.
    EnemyController& after = Enemy("Boss_4", Kind::bossEnemy, 500, 7, &bob, {45, 0});
    Seconds(1);
    EXPECT_NEAR(after.transform().position().x, 45, 0.5f);
}

// A boss stays out of gaps and comes back up out of one, waiting for Bob or keeping pace with him:
// one that sank far (down to the physics floor) finds the ground above it again.
TEST_F(Enemies, ABossWaitingOrKeepingPaceDoesNotStayInAGap) {
    // The ground spans x = -60 to 140 with its top at y = 0, so x = 200 lies over a gap while 120
    // and 30 have ground above a sunk boss.
    Body("Ground", {40, -1}, "Ground", "Ground", {200, 2}, engine::BodyType::Static);
    struct Case {
        const char* name;
        engine::Vec2 at;  // Bob stands at (0, 2); the boss catches up within 50
        float lowest, highest;
    };
    const Case cases[] = {{"waiting over a gap", {200, 3}, 2, 4},
                          {"waiting, sunk far under the ground", {120, -450}, 0, 8},
                          {"keeping pace, sunk far under the ground", {30, -450}, 0, 8}};
    GameObject& bob = Body("Bob", {0, 2}, "Player", "Player");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyController& boss = Enemy(std::string("Boss_") + c.name, Kind::bossEnemy, 500, 7, &bob, c.at);
        // Gravity is on so that a boss that nothing holds would really fall.
        boss.Body()->SetGravityScale(1);
        Seconds(1.5);
        EXPECT_GE(boss.transform().position().y, c.lowest);
        EXPECT_LE(boss.transform().position().y, c.highest);
        // Removed at once so that this boss can't collide with the next one or support it.
        world.DestroyImmediate(&boss.gameObject());
    }
}

// A boss keeping pace with Bob moves only by his steps: a push doesn't widen its gap, a ram into a
// slope leaves it on top of the ground, and over a gap it doesn't fall.
TEST_F(Enemies, ABossKeepingPaceStaysOnTheGroundAndAtItsGap) {
    Body("Ground", {40, -1}, "Ground", "Ground", {200, 2}, engine::BodyType::Static);
    GameObject& bob = Body("Bob", {0, 2}, "Player", "Player");
    EnemyController& boss = Enemy("Boss", Kind::bossEnemy, 500);
    boss.Target = &bob;
    boss.transform().SetPosition(engine::Vec3{30, 3, 0});
    // Body and transform are set together so that physics doesn't carry on from the old place.
    boss.Body()->SetPosition({30, 3});
    boss.Body()->SetGravityScale(1);
    Seconds(1);
    const float gap = boss.transform().position().x - bob.transform().position().x;
    ASSERT_NEAR(gap, 30, 0.5f);
    // Spreads the distance over 60 frames, since the boss answers to Bob's steps and one jump
    // would not show it keeping pace.
    auto moveBob = [&](float dx) {
        for (int i = 0; i < 60; ++i) {
            bob.transform().SetPosition(bob.transform().position() + engine::Vec3{dx / 60, 0, 0});
            Frames(1);
        }
    };
    boss.Body()->AddForce({400, 0}, engine::ForceMode2D::Impulse);  // a rocket's blast
    moveBob(20);
    EXPECT_NEAR(boss.transform().position().x - bob.transform().position().x, gap, 1) << "pushed";
    // The ground fills y = -2 to 0, so -0.8 puts the boss's centre inside it, as after a ram into
    // a slope.
    boss.transform().SetPosition(engine::Vec3{boss.transform().position().x, -0.8f, 0});
    boss.Body()->SetPosition({boss.transform().position().x, -0.8f});
    moveBob(5);
    EXPECT_GE(boss.transform().position().y, 0) << "back on top of the ground";
    const float y = boss.transform().position().y;
    // Bob goes from 25 to 175, so with a gap of 30 the boss ends near 205, well past the ground's
    // end at 140.
    moveBob(150);  // the boss is now far past the ground's end
    EXPECT_GT(boss.transform().position().x, 160);
    EXPECT_NEAR(boss.transform().position().y, y, 1.5f) << "over the gap it didn't fall";
}

}  // namespace
}  // namespace combat_test

namespace combat_test {
namespace {

// A flyer keeps its height over the ground, holds it over a gap and climbs back when it sank below
// the ground (a boss that followed the car into a gap).
TEST_F(CombatTest, AFlyerHoversOverTheGroundHoldsOverAGapAndClimbsBackFromBelow) {
    Body("Ground", {0, -1}, "Ground", "Ground", {100, 2}, engine::BodyType::Static);
    struct Case {
        const char* name;
        engine::Vec2 start;
        // The ground's top is at 0 and it ends at x = 50. A height of 6 therefore settles at y = 6
        // from above or below, while at x = 200 there is nothing to measure from and the start
        // height of 15 stays.
        float settleNear;  // y after three seconds
    };
    const Case cases[] = {{"over the ground", {0, 12}, 6},
                          {"sunk below the ground", {-10, -180}, 6},
                          {"over a gap", {200, 15}, 15}};
    for (const Case& c : cases) {
        GameObject& flyer = Body(c.name, c.start, "Enemy", "Enemy", {1, 1}, engine::BodyType::Dynamic);
        flyer.AddComponent<HoverHeight>().height = 6;
        Seconds(3);
        EXPECT_NEAR(flyer.transform().position().y, c.settleNear, 0.8f) << c.name;
        world.DestroyImmediate(&flyer);
    }
}

}  // namespace
}  // namespace combat_test
