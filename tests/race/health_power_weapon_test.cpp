/*
 * Tests the health, power and weapon modules of a vehicle, each on a bare object instead of a full
 * car. The three share a pattern: a gauge holds the value, Init hands over callbacks and objects,
 * and moduleEnabled switches the module on; until both are done, the calls that use a module are
 * ignored. The power and weapon fixtures do this in SetUp, while the health tests do it step by
 * step to check the states in between. Time passes only through Frames, at 60 steps a second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/world.h"
#include "race/vehicle/car2d_health_module_base.h"
#include "race/vehicle/car2d_power_module_base.h"
#include "race/vehicle/car2d_weapon_module_base.h"

using engine::GameObject;
using engine::Rigidbody2D;
using engine::Vec2;
using engine::Vec3;

namespace {

class ModuleFixture : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0 / 60.0);
    }
    engine::World world;
};

// ---- health ----

TEST_F(ModuleFixture, HealthChangesOnlyWhileSetUpAndSwitchedOn) {
    auto& health = world.CreateObject("Car").AddComponent<Car2DHealthModuleBase>();
    std::vector<float> percents;
    int bars = 0;
    // Sets the maximum as well as the current value, which is why the cases below clamp at 100.
    health.UpdateModuleValue(100);
    EXPECT_FLOAT_EQ(health._Barrel().Value(), 100) << "works in every state";
    health.ChangeHealth(-30);
    health.IncreaseHealth(-30);
    EXPECT_FLOAT_EQ(health._Barrel().Value(), 100) << "not set up: ignored";
    // The first callback gets the health in percent. Init alone is not enough: the change on the
    // next line still has no effect until the module is switched on.
    health.Init([&](float p) { percents.push_back(p); }, [&] { ++bars; });
    health.ChangeHealth(-30);
    EXPECT_FLOAT_EQ(health._Barrel().Value(), 100) << "switched off (invulnerable): ignored";
    health.moduleEnabled(true);

    struct Case {
        float start;
        bool percent;  // IncreaseHealth rather than ChangeHealth
        float amount;
        float expected;
    };
    // Two cases need a closer look: 50 + 80 = 130 is cut to 100, and 1 - 0.99 leaves 0.01, which
    // is small enough to be set to 0.
    const Case cases[] = {
        {100, false, -30, 70}, {50, false, 80, 100},   // clamped at the maximum
        {10, false, -50, 0},                           // and at zero
        {50, true, 20, 70},                            // 20 % of 100
        {50, true, -20, 30},   {1, false, -0.99f, 0},  // 0.01 left counts as none
    };
    for (const Case& c : cases) {
        // Writes the gauge directly, past the module, so each case starts from its own value
        // whatever the last one left.
        health._Barrel().Value(c.start);
        // IncreaseHealth takes whole percents of the maximum, hence the cast; ChangeHealth takes
        // points and keeps the fraction that the -0.99 case needs.
        if (c.percent)
            health.IncreaseHealth(static_cast<int>(c.amount));
        else
            health.ChangeHealth(c.amount);
        EXPECT_NEAR(health._Barrel().Value(), c.expected, 1e-4) << c.start << " " << c.amount;
    }
    ASSERT_FALSE(percents.empty());
    EXPECT_NEAR(percents.back(), 0.01f, 1e-4)
        << "0.01 of 100: the percentage is reported before the reset to 0";
    EXPECT_GT(bars, 0);

    // The rounding of tiny values to 0 belongs to the switched-on state, so an invulnerable car
    // keeps its 0.02.
    health.moduleEnabled(false);
    health.UpdateModuleValue(0.02f);
    EXPECT_FLOAT_EQ(health._Barrel().Value(), 0.02f) << "switched off: no reset to 0";
}

TEST_F(ModuleFixture, HealthWithNoMaximumReportsZeroPercentNotNaN) {
    auto& health = world.CreateObject("Car").AddComponent<Car2DHealthModuleBase>();
    // Starts at -1 so that the 0 at the end proves the callback ran. With a maximum of 0 a plain
    // division would be 0 / 0, which is NaN. The second callback is null and must be tolerated.
    float reported = -1;
    health.Init([&](float p) { reported = p; }, nullptr);
    health.moduleEnabled(true);
    health.UpdateModuleValue(0);
    health.ChangeHealth(-5);
    EXPECT_FLOAT_EQ(reported, 0);
}

// ---- power ----

class PowerFixture : public ModuleFixture {
protected:
    void SetUp() override {
        // With gravity off, the velocity the tests read comes from the module's push alone.
        world.AddSystem<engine::PhysicsWorld>().SetGravity({0, 0});
        GameObject& o = world.CreateObject("Car");
        o.transform().SetPosition(Vec3(0, 10, 0));
        body = &o.AddComponent<Rigidbody2D>(engine::RigidbodyDef{.mass = 4, .angularDrag = 0});
        o.AddComponent<engine::BoxCollider2D>(Vec2{2, 1});
        power = &o.AddComponent<Car2DPowerModuleBase>();
        power->Power = 10;
        power->Init({body}, [this] { ++calls; });
        // 1 stands for the whole gauge of 100; a later test passes 0.5 and gets 50.
        power->UpdateModuleValue(1);
        power->moduleEnabled(true);
    }
    Rigidbody2D* body = nullptr;
    Car2DPowerModuleBase* power = nullptr;
    int calls = 0;
};

TEST_F(PowerFixture, DirectionFollowsTheBodyAngleAndDir) {
    struct Case {
        float angle;
        int dir;
        float bodyRotation;
        Vec2 expected;
    };
    const float s30 = 0.5f, c30 = std::sqrt(3.0f) / 2;
    // Angle counts in steps of 30 degrees clockwise from up, so 1 gives (sin 30, cos 30) and 3
    // points right. Dir -1 flips the result. The body's rotation runs the other way and is
    // subtracted: at 90 the push goes to 0 - 90, which is left.
    const Case cases[] = {
        {0, 1, 0, {0, 1}},                              // straight up
        {1, 1, 0, {s30, c30}},                          // 30 degrees right of up
        {1, -1, 0, {-s30, -c30}},                       // 30 degrees left of down
        {0, 1, 90, {-1, 0}},                            // a body turned a quarter left pushes left
        {3, 1, 0, {1, 0}},        {0, 1, -90, {1, 0}},  // negative body angles read as 270
    };
    for (const Case& c : cases) {
        power->Angle = c.angle;
        power->Dir = c.dir;
        body->SetRotation(c.bodyRotation);
        Vec3 d = power->PowerDirection();
        EXPECT_NEAR(d.x, c.expected.x, 1e-4) << c.angle << " " << c.dir << " " << c.bodyRotation;
        EXPECT_NEAR(d.y, c.expected.y, 1e-4) << c.angle << " " << c.dir << " " << c.bodyRotation;
        EXPECT_FLOAT_EQ(d.z, 0);
    }
}

TEST_F(PowerFixture, PushesWhileUsedAndKeepsPushingAfterTheGaugeRunsDry) {
    power->_Barrel().UsageValue = 200;  // 100 drains in half a second
    power->UsePower(true);
    EXPECT_TRUE(power->isUsed);
    Frames(60);
    EXPECT_FLOAT_EQ(power->_Barrel().Value(), 0);
    EXPECT_TRUE(power->isUsed) << "running out does not stop the push";
    // 10 per unit of mass for one second: 10 units/s upwards.
    EXPECT_NEAR(body->velocity().y, 10, 0.5);
    // Another half a second at 10 units/s each second adds 5. The gauge has been empty all this
    // time, so only isUsed keeps the push going.
    Frames(30);
    EXPECT_NEAR(body->velocity().y, 15, 0.5);
    power->UsePower(false);
    EXPECT_FALSE(power->isUsed);
    // With the push off and no gravity the body keeps its 15; a push still running would have
    // taken it to 20.
    Frames(30);
    EXPECT_NEAR(body->velocity().y, 15, 0.5);

    // A near-empty gauge is emptied and gives no push.
    power->_Barrel().Value(0.04f);
    power->UsePower(true);
    EXPECT_FALSE(power->isUsed);
    EXPECT_FLOAT_EQ(power->_Barrel().Value(), 0);
}

TEST_F(PowerFixture, AnIdleModulePushesAndDrainsInTheFirstFrameAfterUsePower) {
    // 60 a second at 60 steps a second makes 1 per frame, so the gauge counts the frames in use.
    power->_Barrel().UsageValue = 60;  // 1 per frame
    power->_Barrel().Value(50);
    Frames(10);
    EXPECT_FLOAT_EQ(power->_Barrel().Value(), 50);
    EXPECT_FLOAT_EQ(body->velocity().y, 0);
    // Three rounds show that the module responds in the first frame each time and not only after a
    // fresh start. Each round costs 1 from the gauge and adds 10 / 60, about 0.167 units/s.
    for (int round = 1; round <= 3; ++round) {
        power->UsePower(true);
        Frames(1);
        EXPECT_FLOAT_EQ(power->_Barrel().Value(), 50.0f - static_cast<float>(round)) << round;
        power->UsePower(false);
        Frames(1);
        // The force of that one frame reaches the body at the next physics step.
        EXPECT_NEAR(body->velocity().y, 10.0f / 60 * static_cast<float>(round), 1e-3) << round;
        EXPECT_FALSE(power->_Barrel().inUse()) << "the gauge is told in the next frame";
        // Idle frames must neither drain the gauge further nor give any of it back.
        Frames(10);
        EXPECT_FLOAT_EQ(power->_Barrel().Value(), 50.0f - static_cast<float>(round)) << round;
    }
}

TEST_F(PowerFixture, IgnoredWhenOffOrNotSetUpAndComplainsWithoutBodies) {
    power->moduleEnabled(false);
    power->UsePower(true);
    EXPECT_FALSE(power->isUsed);

    // Goes through the checks one at a time: first switched on but without Init, then with Init
    // but an empty list of bodies, which also logs a message.
    auto& bare = world.CreateObject("Bare").AddComponent<Car2DPowerModuleBase>();
    bare.moduleEnabled(true);
    bare.UsePower(true);
    EXPECT_FALSE(bare.isUsed) << "not set up";
    engine::LogCapture log;
    bare.Init({}, nullptr);
    bare.UsePower(true);
    EXPECT_FALSE(bare.isUsed);
    EXPECT_TRUE(log.Contains("Car2DPowerModuleBase no rigidBody!"));

    power->moduleEnabled(true);
    power->UpdateModuleValue(0.5f);
    EXPECT_FLOAT_EQ(power->_Barrel().MaxValue, 50);
    EXPECT_FLOAT_EQ(power->_Barrel().Value(), 50);
    // The gauge is already full at its new maximum of 50, so the increase has no room.
    power->Increase(20.0f);
    EXPECT_FLOAT_EQ(power->_Barrel().Value(), 50) << "a percentage, capped at the maximum";
}

TEST_F(PowerFixture, DifficultyScalesPowerAndGaugeOnce) {
    struct Case {
        int dif;
        float power, maxValue, restoreTime;
    };
    // Level 2 scales power and maximum by 1.2 and level 1 by 1.1, and both cut the restore time to
    // 0.8 of its value. Level 0 leaves everything as it was.
    const Case cases[] = {{2, 12, 120, 8}, {1, 11, 110, 8}, {0, 10, 100, 10}};
    for (const Case& c : cases) {
        // ChangeDifficult scales the fields in place, and having been configured once does not
        // stop a second call from scaling again. Without these resets the factors would pile up:
        // 10 would go to 12 and then to 13.2.
        power->Power = 10;
        Barrel& b = power->_Barrel();
        b.MaxValue = 100;
        b.SetRestore(true);
        b.RestoreTime = 10;
        // More than any maximum here, so at level 1 the drain has to come down to 110.
        b.UsageValue = 500;
        power->ChangeDifficult(c.dif);
        EXPECT_NEAR(power->Power, c.power, 1e-4) << c.dif;
        EXPECT_NEAR(b.MaxValue, c.maxValue, 1e-3) << c.dif;
        EXPECT_NEAR(b.RestoreTime, c.restoreTime, 1e-4) << c.dif;
        if (c.dif == 1) { EXPECT_FLOAT_EQ(b.UsageValue, b.MaxValue) << "drain capped at the maximum"; }
        EXPECT_TRUE(power->isConfigured());
    }
}

TEST_F(PowerFixture, SelfOperatingModeFiresWhenFullAndStopsBelowOneSecondsWorth) {
    auto& ai = world.CreateObject("Enemy").AddComponent<Car2DPowerModuleBase>();
    ai.Power = 1;
    Barrel& b = ai._Barrel();
    b.MaxValue = 100;
    b.Value(100);
    b.UsageValue = 50;
    // The gauge is filled and the module switched on before InitAI, because InitAI starts the push
    // at once if it can.
    ai.moduleEnabled(true);
    ai.InitAI({body}, nullptr, 0);
    EXPECT_TRUE(ai.isUsed) << "full gauge: on at once";
    // At 50 a second the gauge falls from 100 to 50 in one second, and just below that the module
    // switches itself off. 90 frames leave half a second to spare.
    Frames(90);
    EXPECT_FALSE(ai.isUsed) << "off once less than one second's drain is left";
    EXPECT_LT(b.Value(), 50.0f);
}

// ---- weapon ----

class WeaponFixture : public ModuleFixture {
protected:
    void SetUp() override {
        muzzle = &world.CreateObject("Muzzle");
        // Off the origin, so a position taken from the muzzle can be told from one left at zero.
        // The target tests also measure from x = 20.
        muzzle->transform().SetPosition(Vec3(20, 1, 0));
        weapon = &world.CreateObject("Car").AddComponent<Car2DWeaponModuleBase>();
        weapon->PauseTime = 0.5f;
        weapon->Init(muzzle, nullptr, [this] { ++shots; });
        weapon->_Barrel().MaxValue = 5;
        weapon->_Barrel().Value(5);
        weapon->moduleEnabled(true);
    }
    // Created inactive, so an active item afterwards shows that Fire let it go.
    GameObject& Item(const char* name) {
        GameObject& o = world.CreateObject(name);
        o.SetActive(false);
        return o;
    }
    // Targets differ in x and layer only, which is all the searches below need.
    GameObject& At(const char* name, float x, int layer = 0) {
        GameObject& o = world.CreateObject(name);
        o.transform().SetPosition(Vec3(x, 0, 0));
        o.SetLayer(layer);
        return o;
    }
    GameObject* muzzle = nullptr;
    Car2DWeaponModuleBase* weapon = nullptr;
    int shots = 0;
};

TEST_F(WeaponFixture, OneShotPlacesAndActivatesTheItemAndTakesAmmunition) {
    GameObject& rocket = Item("Rocket");
    // A single shot takes one round, 5 to 4, but leaves canShoot alone; starting the reload is up
    // to the caller. The volley further down does clear it.
    weapon->Fire(&rocket, Vec3(3, 4, 0), Vec2(1, 0));
    EXPECT_TRUE(rocket.activeSelf());
    EXPECT_FLOAT_EQ(rocket.transform().position().x, 3);
    EXPECT_EQ(shots, 1);
    EXPECT_FLOAT_EQ(weapon->_Barrel().Value(), 4);
    EXPECT_TRUE(weapon->canShoot) << "the caller starts the reload";

    // Reloading, an empty gauge or a switched-off weapon: nothing happens.
    struct Case {
        const char* what;
        bool canShoot;
        float ammo;
        bool enabled;
    };
    const Case cases[] = {
        {"reloading", false, 3, true}, {"empty", true, 0, true}, {"switched off", true, 3, false}};
    for (const Case& c : cases) {
        GameObject& item = Item("Bullet");
        // All three conditions are written in every round, so exactly one stands in the way and
        // nothing carries over from the case before.
        weapon->canShoot = c.canShoot;
        weapon->_Barrel().Value(c.ammo);
        weapon->moduleEnabled(c.enabled);
        weapon->Fire(&item, Vec3{}, Vec2(1, 0));
        EXPECT_FALSE(item.activeSelf()) << c.what;
        // The zero position given to Fire stands for the muzzle at x = 20, so an item still at 0
        // was not moved at all.
        EXPECT_FLOAT_EQ(item.transform().position().x, 0) << c.what;
        EXPECT_FLOAT_EQ(weapon->_Barrel().Value(), c.ammo) << c.what;
    }
    EXPECT_EQ(shots, 1);
}

TEST_F(WeaponFixture, ReloadsAfterThePauseOnlyWhileSwitchedOn) {
    weapon->canShoot = false;
    // 20 frames are 0.33 s, short of the pause of 0.5 s; 15 more make 0.58 s.
    Frames(20);
    EXPECT_FALSE(weapon->canShoot);
    Frames(15);
    EXPECT_TRUE(weapon->canShoot) << "0.5 s later";
    weapon->moduleEnabled(false);
    weapon->canShoot = false;
    Frames(60);
    EXPECT_FALSE(weapon->canShoot) << "no reload while switched off";
    weapon->moduleEnabled(true);
    // 40 frames are 0.67 s, longer than a full pause, so the check holds even if the wait starts
    // over when the weapon is switched on.
    Frames(40);
    EXPECT_TRUE(weapon->canShoot);
}

TEST_F(WeaponFixture, ProjectileTakesTheMuzzleVelocityAndItsPush) {
    world.AddSystem<engine::PhysicsWorld>().SetGravity({0, 0});
    auto& muzzleBody = muzzle->AddComponent<Rigidbody2D>(engine::RigidbodyDef{.gravityScale = 0});
    muzzleBody.SetVelocity({6, 0});
    GameObject& rocket = Item("Rocket");
    auto& rb = rocket.AddComponent<Rigidbody2D>(engine::RigidbodyDef{.mass = 1, .gravityScale = 0});
    rocket.AddComponent<engine::BoxCollider2D>(Vec2{0.2f, 0.2f});
    weapon->Fire(&rocket, Vec3{}, Vec2(0, 1), 60.0f);
    // Read before any step: the muzzle's velocity is handed over inside Fire, while the push only
    // shows after the next physics step.
    EXPECT_NEAR(rb.velocity().x, 6, 1e-3);
    EXPECT_FLOAT_EQ(rocket.transform().position().x, 20) << "the muzzle's position for the zero vector";
    Frames(1);
    EXPECT_NEAR(rb.velocity().y, 1, 0.05) << "force 60 for one step of 1/60 s on mass 1";
}

TEST_F(WeaponFixture, VolleyFiresEachItemInTurnAndSkipsThoseThatComeDuringTheReload) {
    // 0.05 s is 3 frames, so the weapon is ready again well before the second item's turn.
    weapon->PauseTime = 0.05f;
    std::vector<GameObject*> items = {&Item("A"), &Item("B"), &Item("C")};
    weapon->Fire(items, 10, Vec2(1, 1), Vec2(1, 0));
    EXPECT_TRUE(items[0]->activeSelf()) << "the first right away";
    EXPECT_FALSE(weapon->canShoot);
    Frames(7);
    EXPECT_TRUE(items[1]->activeSelf()) << "reloaded within 0.1 s";
    // A long pause and a cleared canShoot put the third item's turn inside a reload. It loses its
    // turn for good, while the volley's timing runs on.
    weapon->PauseTime = 5;
    weapon->canShoot = false;
    Frames(7);
    EXPECT_FALSE(items[2]->activeSelf()) << "skipped, not delayed";
}

TEST_F(WeaponFixture, TargetSearchPrefersTheNearestAheadButKeepsAFirstTargetBehind) {
    GameObject& behind = At("Behind", 10);
    GameObject& ahead = At("Ahead", 60);
    // The order of adding decides. The muzzle is at 20, so Behind is 10 away and Ahead 40. Added
    // first, Behind is taken as the starting choice and Ahead is too far to replace it; added
    // second, it can't replace a target in front.
    weapon->AddTarget(&behind);
    weapon->AddTarget(&ahead);
    EXPECT_EQ(weapon->Target(), &behind) << "nearer than the one ahead";
    weapon->Targets.clear();
    weapon->AddTarget(&ahead);
    weapon->AddTarget(&behind);
    EXPECT_EQ(weapon->Target(), &ahead);

    GameObject& near = At("Near", 25);
    weapon->AddTarget(&near);
    EXPECT_EQ(weapon->Target(), &near);
    GameObject& rocket = At("Rocket", 50);
    // From x = 50 only Ahead at 60 is still in front; Near at 25 is the weapon's own target but
    // lies behind the rocket.
    EXPECT_EQ(weapon->GetFrontTarget(&rocket), &ahead) << "searched from the rocket";
    weapon->RemoveTarget(&near);
    EXPECT_EQ(weapon->Target(), &ahead);

    weapon->Targets.clear();
    EXPECT_EQ(weapon->Target(), nullptr);
    weapon->AddTarget(&near);
    world.Destroy(&near);
    // Destroy is given a frame to take effect. The target was never removed by hand, so the search
    // itself has to pass over it.
    Frames(1);
    EXPECT_EQ(weapon->Target(), nullptr) << "a destroyed target is skipped";
}

TEST_F(WeaponFixture, ClosestTargetsPutEnemiesFirstEachNearestFirst) {
    GameObject& crate = At("Crate", 30, 4);
    GameObject& farEnemy = At("FarEnemy", 70, 14);
    GameObject& behindEnemy = At("BehindEnemy", 5, 14);
    GameObject& nearEnemy = At("NearEnemy", 40, 14);
    GameObject& barrel = At("Barrel", 25, 4);
    // Added in mixed order, so the result can't come from the order of insertion.
    for (GameObject* t : {&crate, &farEnemy, &behindEnemy, &nearEnemy, &barrel}) weapon->AddTarget(t);
    const auto& list = weapon->ClosestTargets();
    // Distances from the muzzle at 20: NearEnemy 20, FarEnemy 50, Barrel 5, Crate 10. Barrel is
    // the nearest of all but comes third, since enemies on layer 14 go first. BehindEnemy at 5 is
    // left out although it is an enemy.
    std::vector<GameObject*> expected = {&nearEnemy, &farEnemy, &barrel, &crate};
    EXPECT_EQ(list, expected);
    weapon->Targets.clear();
    EXPECT_TRUE(weapon->ClosestTargets().empty());
    // The module holds the layer as a constant, so renumbering the project's layers without
    // changing it would fail here.
    EXPECT_EQ(engine::LayerTable::Project().NameToLayer("Enemy"),
              Car2DWeaponModuleBase::kPreferredTargetLayer)
        << "the preferred layer is the project's enemy layer";
}

}  // namespace
