/*
 * Checks the main boss over its four phases, its shock bullets, its force shield and the register
 * of bosses that are out. Hand-built objects test the rules: a phase is chosen, damage or a death
 * is sent, frames are run, and the race, the saved progress and the active flags are read back.
 * The registered combat templates are used where real sizes, distances and flight paths matter.
 * The car, player and race objects are shared by all passes of a loop inside one test, so the
 * loops clear what they count and put the old boss away before making the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "combat/content/combat_templates.h"
#include "combat/enemies/boss_controller.h"
#include "combat/enemies/boss_shield.h"
#include "combat/enemies/enemy_gun.h"
#include "combat/enemies/enemy_health_bar.h"
#include "combat/enemies/hover_height.h"
#include "combat/enemies/shock_bullets.h"
#include "core/progress/progress.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "support/combat_fixture.h"

using engine::GameObject;
using Kind = EnemyController::enemyType;

namespace combat_test {
namespace {

// Starts every test from a fresh progress record, because a boss that is beaten writes its next
// phase there and that would leak into the following test.
class MainBoss : public CombatTest {
protected:
    void SetUp() override { Progress::game(ProgressRecords::Game{}); }
    // A boss with three phase enemies (each with a gun), skins and a shield object.
    BossController& Make(int savedPhase) {
        // Step is never set by this fixture, so the boss has to take its phase from this record.
        // It must be written before the boss is activated below.
        Progress::game().bossLevel = savedPhase;
        GameObject& bob = Body("Bob", {0, 0}, "Player", "Player");
        GameObject& o = Body("Dcr_Sentinel_05", {16, 5}, "Enemy", "Enemy", {6, 4}, engine::BodyType::Dynamic);
        // The object stays inactive while it is put together, so whatever the boss does on coming
        // out finds its target, skins, phase enemies and shield already filled in.
        o.SetActive(false);
        auto& boss = o.AddComponent<BossController>();
        boss.Type = Kind::bossEnemy;
        boss.maxHealth = boss.Health = 1000;
        boss.Price = 100;
        boss.Target = &bob;
        // There is one skin more than there are phase enemies: phases 0 to 2 use a skin and a Step
        // of the same index, while phase 3 has skin 3 and no Step, because then the boss itself is
        // the target.
        for (int i = 0; i < 4; ++i) {
            GameObject& skin = o.CreateChild("Skin_" + std::to_string(i));
            skin.AddComponent<engine::SpriteRenderer>();
            boss.Skins.emplace_back(&skin);
        }
        for (int i = 0; i < 3; ++i) {
            GameObject& s = o.CreateChild("Step_" + std::to_string(i));
            auto& e = s.AddComponent<EnemyController>();
            e.Type = Kind::animalEnemy;
            e.maxHealth = e.Health = 50;
            s.CreateChild("Gun").AddComponent<EnemyGun>();
            boss.Steps.emplace_back(&e);
        }
        GameObject& shield = o.CreateChild("Shield");
        boss.Shield = &shield;
        boss.shieldOnSeconds = 100;  // the test switches it
        o.SetActive(true);
        Frames(1);
        return boss;
    }
};

// Each pass makes a new boss in the given phase. In phases 0 to 2 the phase enemy has to die,
// which sends the boss away and saves the next phase. In phase 3 the boss itself takes damage, and
// its death ends the race.
TEST_F(MainBoss, EachSavedPhaseShowsItsSkinAndPhaseEnemy) {
    for (int phase = 0; phase <= 3; ++phase) {
        SCOPED_TRACE("phase " + std::to_string(phase));
        BossController& boss = Make(phase);
        EXPECT_EQ(boss.Step, phase);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(boss.Skins[i]->activeSelf(), i == phase);
        // In phase 3 no index matches, so all three phase enemies are expected to be off.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(boss.Steps[i]->gameObject().activeSelf(), i == phase);
        EXPECT_TRUE(race->mainBoss);
        // The previous pass left revive on when its boss went away, so from phase 1 onwards this
        // also shows that a boss coming out switches it off again.
        EXPECT_FALSE(race->revive);
        EXPECT_FALSE(race->boosters);
        if (phase < 3) {
            EnemyGun* gun = boss.Steps[phase]->gameObject().GetComponentInChildren<EnemyGun>(true);
            EXPECT_FALSE(gun->enabled()) << "guns off for the first 5 s";
            // Passes the 5 second mark with a tenth of a second to spare.
            Seconds(5.1);
            EXPECT_TRUE(gun->enabled());
            // Half of the boss's health: a hit that counted would leave 500, so the full 1000
            // proves that it was ignored.
            combat::SendAddDamage(&boss.gameObject(), {500, DamageInfo::Type::rocket});
            EXPECT_FLOAT_EQ(boss.Health, 1000) << "the boss itself can't be hurt before phase 3";
            // No frame runs between this death and the next three checks, so leaving, saving the
            // next phase and allowing revives must all happen inside the call.
            boss.Steps[phase]->Death(true);
            EXPECT_TRUE(boss.isLeaving);
            EXPECT_EQ(Progress::game().bossLevel, phase + 1);
            EXPECT_TRUE(race->revive);
            Seconds(2.1);
            EXPECT_FALSE(boss.gameObject().activeSelf()) << "flown off";
            // The race must not end in phases 0 to 2, so the value 1 expected in phase 3 can come
            // from that last death alone.
            EXPECT_EQ(race->endGame, 0);
        } else {
            boss.Shield->SetActive(true);
            combat::SendAddDamage(&boss.gameObject(), {400, DamageInfo::Type::rocket});
            EXPECT_FLOAT_EQ(boss.Health, 1000) << "shielded";
            boss.Shield->SetActive(false);
            // The full 400 comes off, 1000 - 400 = 600. The rocket hit of 700 that follows is more
            // than what is left, so it kills the boss.
            combat::SendAddDamage(&boss.gameObject(), {400, DamageInfo::Type::skill});
            EXPECT_FLOAT_EQ(boss.Health, 600) << "skill damage is not cut on the main boss";
            combat::SendAddDamage(&boss.gameObject(), {700, DamageInfo::Type::rocket});
            EXPECT_FALSE(boss.gameObject().activeSelf());
            EXPECT_EQ(race->endGame, 1);
            EXPECT_EQ(Progress::game().bossLevel, 3) << "stays at the last phase";
            // Make sets a Price of 100, so the coins expected here are half as much again as the
            // boss's plain price.
            EXPECT_EQ(race->EnemyCoins(), 150);
        }
        // Puts the boss away before the next pass makes another. In phases 0 to 2 it should
        // already be inactive, but a failed EXPECT doesn't stop the test, and a boss left out
        // would disturb the next pass.
        boss.gameObject().SetActive(false);
    }
}

// The same call, Death(false), must do nothing to a boss before its last phase and must kill it in
// phase 3. The first boss is switched off in between, since both report to the same race object.
TEST_F(MainBoss, ARamFollowsTheBossesOwnRules) {
    BossController& early = Make(1);
    early.Death(false);  // what the invulnerable car calls
    EXPECT_TRUE(early.gameObject().activeSelf());
    EXPECT_EQ(race->endGame, 0);
    early.gameObject().SetActive(false);
    BossController& last = Make(3);
    last.Death(false);
    EXPECT_FALSE(last.gameObject().activeSelf());
    EXPECT_EQ(race->endGame, 1) << "the trip ends properly";
}

// The main boss as the game builds it, in its last phase, at its place ahead of Bob (standing at
// the origin on flat ground at height 0): where the race holds it.
class MainBossTemplate : public CombatTest {
protected:
    void SetUp() override { Progress::game(ProgressRecords::Game{}); }
    BossController& Place(int phase) {
        combat::RegisterCombatTemplates(world);
        GameObject& bob = Body("Bob", {0, 1}, "Player", "Player");
        GameObject* o = world.Instantiate("Dcr_Sentinel_05");
        auto* boss = o->GetComponent<BossController>();
        // The saved progress is fresh here and Step is set by hand, so with isTest on the phase
        // comes from Step and not from bossLevel as in MainBoss. Both are set before the object is
        // activated.
        boss->isTest = true;
        boss->Step = phase;
        boss->Target = &bob;
        // The height is read from the hover component, which is then switched off so that it can't
        // move the boss during the test. With the ground at 0, that height is also the boss's y
        // position.
        const float hover = o->GetComponent<HoverHeight>()->height;
        o->GetComponent<HoverHeight>()->SetEnabled(false);
        o->transform().SetPosition({boss->aheadOfTarget, hover, 0});
        o->SetActive(true);
        Frames(2);
        return *boss;
    }
    // Gives the width of the widest single sprite under the object, not the span of all of them
    // together, and 0 when there is none.
    static float ArtWidth(GameObject& o) {
        float w = 0;
        for (auto* r : o.GetComponentsInChildren<engine::SpriteRenderer>())
            w = std::max(w, r->bounds().width);
        return w;
    }
    // How far the nearest point of a shape lies from a point.
    static float Reach(const engine::Collider2D& c, engine::Vec2 from) {
        const engine::Rect b = c.bounds();
        // On each axis the gap is the distance to the nearer edge, or 0 when the point lies
        // between the edges. For a box from x 30 to 40 and y 10 to 20 seen from (5, 5), dx is 25
        // and dy is 5, so the reach is about 25.5. A point inside the box gives 0.
        const float dx = std::max({b.x - from.x, 0.0f, from.x - b.xMax()});
        const float dy = std::max({b.y - from.y, 0.0f, from.y - b.yMax()});
        return std::sqrt(dx * dx + dy * dy);
    }
};

TEST_F(MainBossTemplate, TowersOverTheCarAndTheLocationBosses) {
    world.AddSystem<engine::RenderSystem>();  // the bar is placed when a frame is drawn
    BossController& boss = Place(3);
    GameObject* location = world.Instantiate("Dcr_Sentinel_04");
    location->SetActive(true);
    Frames(1);
    const float width = ArtWidth(*boss.Skins[3]);
    EXPECT_GT(width, 2 * 16.0f) << "the car is about 16 units long";
    EXPECT_GT(width, 1.6f * ArtWidth(*location)) << "the trip's last boss is the biggest";
    // Its bar stands over its core skin, as wide as a good part of it.
    auto* bar = boss.gameObject().GetComponentInChildren<EnemyHealthBar>();
    ASSERT_NE(bar, nullptr);
    const engine::Rect skin = boss.Skins[3]->GetComponent<engine::SpriteRenderer>()->bounds();
    // The bar has to sit above the top edge of the skin, but by less than 5 units, so that it
    // still reads as belonging to the boss.
    EXPECT_GT(bar->transform().position().y, skin.yMax());
    EXPECT_LT(bar->transform().position().y, skin.yMax() + 5);
    EXPECT_GT(ArtWidth(bar->gameObject()), skin.width / 3);
}

TEST_F(MainBossTemplate, WhatCanBeHurtInEachPhaseIsWithinTheRocketsReach) {
    // The car's rockets look for targets within 60 units of its muzzle (the cars' start values),
    // about 5 units ahead of and above Bob's seat.
    const engine::Vec2 muzzle{5, 5};
    for (int phase = 0; phase <= 3; ++phase) {
        SCOPED_TRACE("phase " + std::to_string(phase));
        BossController& boss = Place(phase);
        // Follows the damage rule of the phases: the phase enemy's collider in phases 0 to 2, the
        // boss's own box in phase 3.
        const engine::Collider2D* target =
            phase < 3 ? boss.Steps[phase]->gameObject().GetComponent<engine::Collider2D>()
                      : boss.gameObject().GetComponent<engine::BoxCollider2D>();
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->enabled());
        // Asks for 5 units less than the rockets' range of 60, which leaves room for a muzzle that
        // is not exactly at the assumed point.
        EXPECT_LT(Reach(*target, muzzle), 55);
        // And the boss keeps clear of the car (16 long, 8 tall) it rides ahead of.
        for (auto* c : boss.gameObject().GetComponentsInChildren<engine::Collider2D>())
            if (c->enabled() && c->gameObject().activeInHierarchy()) EXPECT_GT(c->bounds().x, 12);
        boss.gameObject().SetActive(false);
    }
}

// Effects that really place the shock bullets (the rest is only recorded).
struct PlacingEffects : FakeEffects {
    // The base call still records the effect, so counting works as with the plain fake. For a
    // shock bullet the caller gets a live object back; for any other name it gets null.
    engine::GameObject* Animate(const std::string& n, engine::Vec3 p) override {
        FakeEffects::Animate(n, p);
        if (n != "shockBullet") return nullptr;
        GameObject* o = world().Instantiate(n, p);
        if (o) o->SetActive(true);
        return o;
    }
};

// The boss's gun fires by itself, and the bullet has to reach the car when Bob drives and Bob when
// he is on foot. The bullet's template is registered by Place, which runs before any shot is
// fired.
TEST_F(MainBossTemplate, ShockBulletsFlyDownAtWhoeverDrives) {
    auto& placing = world.CreateObject("Effects").AddComponent<PlacingEffects>();
    CombatLink::RegisterEffects(placing);
    struct Case {
        bool inCar;
        size_t carShocks, bobShocks;
    } cases[] = {{true, 1, 0}, {false, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inCar ? "in the car" : "on foot");
        GameObject& carBody = Body("Car", {0, 4}, "Car", "CarMain", {16, 6}, engine::BodyType::Dynamic);
        GameObject& bobBody =
            Body("BobOnFoot", {-30, 3}, "Player", "Player", {2, 4}, engine::BodyType::Dynamic);
        car->body = &carBody;
        player->body = &bobBody;
        player->inCar = c.inCar;
        // On foot the car's body is taken out of the scene, so it can't stop a bullet meant for
        // Bob.
        if (!c.inCar) carBody.SetActive(false);
        car->shocks.clear(), player->shocks.clear();
        BossController& boss = Place(3);
        auto* gun = boss.gameObject().GetComponentInChildren<ShockBulletsGun>();
        ASSERT_NE(gun, nullptr);
        // Runs up to 12 seconds at 60 frames a second and stops at the first shock on either side.
        // If no bullet lands, the loop just ends and the count checks below fail.
        for (int i = 0; i < 60 * 12 && car->shocks.size() + player->shocks.size() == 0; ++i) Frames(1);
        EXPECT_EQ(car->shocks.size(), c.carShocks) << "the bullet passed over the car";
        EXPECT_EQ(player->shocks.size(), c.bobShocks) << "the bullet passed over Bob";
        boss.gameObject().SetActive(false);
        carBody.SetActive(false);
        bobBody.SetActive(false);
    }
}

class Shield : public CombatTest {
protected:
    // Builds an owner and a shield as two separate objects, with 100 shield health and a delay of
    // 1 second. Init comes after a first frame and ties the shield to its owner.
    BossShield& Make() {
        GameObject& owner = world.CreateObject("Owner");
        auto& e = owner.AddComponent<EnemyController>();
        e.maxHealth = e.Health = 100;
        GameObject& o = world.CreateObject("forceShield");
        auto& s = o.AddComponent<BossShield>();
        s._baseHealth = 100;
        s._delay = 1;
        Frames(1);
        s.Init(&e, {-3, 0, 0});
        return s;
    }
};

// Walks through one life of the shield: closed, opening, open, drained to exactly 0, then pushed
// below 0 and closing.
TEST_F(Shield, OpensAfterItsDelayAndClosesOneSecondAfterTheFirstHitBelowZero) {
    BossShield& s = Make();
    EXPECT_FALSE(s._isEnabled);
    combat::SendAddDamage(&s.gameObject(), {50, DamageInfo::Type::rocket});
    EXPECT_FLOAT_EQ(s._health, 100) << "closed: no hits";
    Seconds(1.0 + 1.1);  // delay, then a second of opening
    ASSERT_TRUE(s._isEnabled);
    combat::SendAddDamage(&s.gameObject(), {100, DamageInfo::Type::rocket});
    EXPECT_FLOAT_EQ(s._health, 0);
    Frames(2);
    EXPECT_TRUE(s._isEnabled) << "health exactly 0 is not below 0";
    combat::SendAddDamage(&s.gameObject(), {1, DamageInfo::Type::rocket});
    Seconds(0.5);
    EXPECT_TRUE(s._isEnabled) << "still taking hits while it closes";
    combat::SendAddDamage(&s.gameObject(), {1, DamageInfo::Type::rocket});
    combat::SendAddDamage(&s.gameObject(), {1, DamageInfo::Type::rocket});
    // Together with the half second above, this is 1.05 s after the first hit below zero but just
    // 0.55 s after the last two. If later hits restarted the closing time, the shield would still
    // be enabled here.
    Seconds(0.55);
    EXPECT_FALSE(s._isEnabled) << "closed 1 s after the first hit below zero, however many followed";
    EXPECT_NEAR(s.transform().localScale().x, 0, 1e-4f);
}

// The shield is not a child of its owner, so switching the owner off doesn't reach it through the
// hierarchy. It has to notice this by itself within two frames.
TEST_F(Shield, GoesWithItsOwner) {
    BossShield& s = Make();
    s.owner()->gameObject().SetActive(false);
    Frames(2);
    EXPECT_FALSE(s.gameObject().activeSelf());
}

// The four cases pair both tags with both states of inCar: who gets the shock depends on inCar
// alone, and the tag just decides whether the bullet reacts at all.
TEST_F(MainBoss, AShockBulletStopsTheWeaponOfWhoeverDrives) {
    GameObject& o = world.CreateObject("shockBullet");
    auto& b = o.AddComponent<BossShockBullet>();
    b.disableRocketsTime = 2.5f;
    Frames(1);
    struct Case {
        bool inCar;
        const char* tag;
        size_t carShocks, bobShocks;
    } cases[] = {
        {true, "CarMain", 1, 0}, {false, "CarMain", 0, 1}, {true, "Player", 1, 0}, {false, "Player", 0, 1}};
    for (const Case& c : cases) {
        car->shocks.clear(), player->shocks.clear();
        // A hit switches the bullet off, so it has to be switched on again for each case.
        o.SetActive(true);
        player->inCar = c.inCar;
        EXPECT_TRUE(b.Hit(c.tag));
        EXPECT_EQ(car->shocks.size(), c.carShocks);
        EXPECT_EQ(player->shocks.size(), c.bobShocks);
        EXPECT_FALSE(o.activeSelf());
    }
    o.SetActive(true);
    EXPECT_FALSE(b.Hit("Ground")) << "anything else is ignored";
    // One effect for each of the four hits, and none for the ignored ground.
    EXPECT_EQ(effects->Count("CFX_ElectricityBall"), 4);
}

// BossesOut must follow the boss's active state: listed when it comes out, removed when it is
// switched off or destroyed, and not listed twice after coming back. A stale entry would leave
// First pointing at a boss that is gone.
TEST_F(MainBoss, TheWorldKnowsWhichBossIsOutWithoutLookingThroughTheScene) {
    EXPECT_EQ(world.FindService<BossesOut>(), nullptr) << "no boss came out yet";
    BossController& boss = Make(1);
    BossesOut& out = world.Service<BossesOut>();
    EXPECT_EQ(out.First(), &boss);
    boss.gameObject().SetActive(false);
    EXPECT_EQ(out.First(), nullptr);
    EXPECT_TRUE(out.list.empty());
    boss.gameObject().SetActive(true);
    EXPECT_EQ(out.First(), &boss);
    EXPECT_EQ(out.list.size(), 1u) << "listed once however often it comes out";
    world.Destroy(&boss.gameObject());
    Frames(1);
    EXPECT_EQ(out.First(), nullptr);
}

}  // namespace
}  // namespace combat_test
