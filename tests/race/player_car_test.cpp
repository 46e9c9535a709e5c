/*
 * Builds player cars in a small physics world and checks what the car and its driver Bob do,
 * either by calling their methods directly or by letting the world run. The fixture gives its
 * tests a new world with flat ground and templates; Make spawns one car, switches it on and runs
 * half a second, and car() and bob() reach into that spawn. The world steps a sixtieth of a second
 * at a time, so 60 frames are one second of game time. Car and Bob depend on each other: the car's
 * death throws him out, and his leaving switches its controller off.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "combat/projectiles/rocket_script.h"
#include "core/progress/progress.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "race/car/car_controller.h"
#include "race/car/player_car_piece.h"
#include "race/logic/race_logic.h"
#include "race/player/player_controller.h"
#include "race/vehicle/car2d_health_module_base.h"
#include "race/vehicle/car2d_weapon_module_base.h"
#include "race/vehicle/vehicle_frame.h"
#include "tests/race/support/flat_ground.h"
#include "world/objects/object_actor.h"
#include "world/triggers/game_trigger.h"

using engine::GameObject;
using engine::Vec2;

namespace {

// A flat strip of ground and one player car on it, its race switched on.
class PlayerCarFixture : public ::testing::Test {
protected:
    // Physics and ground go in before any car is spawned, and the car templates must be registered
    // before player_car::Spawn is used. boughtTripleRockets is static, so it outlives a test's
    // world and is reset here to keep one test from changing the rockets of the next.
    void SetUp() override {
        world.AddSystem<engine::PhysicsWorld>();
        race_test::MakeFlatGround(world);
        player_car::RegisterTemplates(world);
        RaceLogic::boughtTripleRockets = false;
        world.RegisterTemplate("Car_Rocket", [] {
            auto o = GameObject::Make("Car_Rocket");
            o->AddComponent<RocketScript>();
            return o;
        });
    }
    // The car starts at height 8, above the ground, and gets two frames before it is switched on
    // and thirty after. A test that needs the car fully at rest waits longer itself, as the jump
    // test does.
    void Make(int index = 0) {
        spawn = player_car::Spawn(world.activeScene(), index, {0, 8, 0}, nullptr);
        ASSERT_NE(spawn.controller, nullptr);
        ASSERT_NE(spawn.bob, nullptr);
        Frames(2);
        player_car::SwitchOn(spawn);
        Frames(30);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0 / 60.0);
    }
    // This and the three accessors below follow the pointers in spawn, so they may be used only
    // after Make. Tests that spawn cars themselves work on their own PlayerCarSpawn instead.
    CarController& car() { return *spawn.controller; }
    PlayerController& bob() { return *spawn.bob; }
    Barrel& carHealth() { return car().HealthModule()->_Barrel(); }
    Barrel& bobHealth() { return bob().HealthModule()->_Barrel(); }

    engine::World world;
    PlayerCarSpawn spawn;
};

// The cars stand 40 units apart (0, 40, 80, 120, 160), so that all five can stay in one world
// without overlapping.
TEST_F(PlayerCarFixture, EveryCarIsBuiltWithBobHisGunAndTheRaceValues) {
    for (int i = 0; i < 5; ++i) {
        PlayerCarSpawn s = player_car::Spawn(world.activeScene(), i, {i * 40.0f, 8, 0}, nullptr);
        ASSERT_NE(s.controller, nullptr) << i;
        ASSERT_NE(s.bob, nullptr) << i;
        EXPECT_EQ(s.car->name(), "Car_" + std::to_string(i));
        EXPECT_EQ(s.controller->thisCar, i);
        EXPECT_EQ(s.controller->WheelsRigitbodies().size(), 2u) << "Bob's collider is no wheel";
        EXPECT_GT(s.controller->startData._health.BaseValue, 0) << i;
        EXPECT_FALSE(s.controller->_projectileName.empty());
        EXPECT_STREQ(s.controller->CarName(), CarController::kCarNames[i]);
    }
    // Index 9 lies outside the five cars 0 to 4. Spawn must still give a working controller, with
    // thisCar set back to 0 and not left at 9.
    PlayerCarSpawn bad = player_car::Spawn(world.activeScene(), 9, {300, 8, 0}, nullptr);
    ASSERT_NE(bad.controller, nullptr);
    EXPECT_EQ(bad.controller->thisCar, 0) << "an unknown car drives as the Alligator";
}

// Jumps and landings are called by hand with no frames between them, so no real wheel contact can
// reset the count midway. The third jump leaves jumpNum at 2, and the landing sets it to 0, which
// makes the next jump number 1 again.
TEST_F(PlayerCarFixture, TwoJumpsBeforeLandingAndTheThirdIsRefused) {
    Make();
    struct Step {
        const char* what;
        int jumpNum;
        bool falling;
    };
    const Step steps[] = {
        {"jump", 1, true}, {"jump", 2, true}, {"jump", 2, true}, {"land", 0, false}, {"jump", 1, true}};
    for (const Step& s : steps) {
        if (std::string(s.what) == "jump")
            car().Jump(true);
        else
            car().OnCollisionStay2DChild();
        EXPECT_EQ(car().jumpNum, s.jumpNum) << s.what;
        EXPECT_EQ(car().isFalling, s.falling) << s.what;
    }
    // The landing clears the count and the airborne mark first. With the module off, the first
    // Jump starts from the ground and only sets isFalling; the second then finds the car airborne
    // and so takes the air jump's path. Both must leave jumpNum at 0.
    car().OnCollisionStay2DChild();
    car().JumpModule()->moduleEnabled(false);
    car().Jump(true);
    EXPECT_TRUE(car().isFalling) << "marked airborne without a push";
    EXPECT_EQ(car().jumpNum, 0);
    car().Jump(true);
    EXPECT_EQ(car().jumpNum, 0) << "the air jump needs the module too";
}

TEST_F(PlayerCarFixture, AJumpLiftsTheCarAndItLandsAgain) {
    Make();
    // One more second lets the car come to rest, so that y0 is its standing height and not a point
    // of its fall. The 90 frames after the jump cover the rise and the landing, because isFalling
    // is checked at their end.
    Frames(60);
    const float y0 = car().transform().position().y;
    car().Jump(true);
    float top = y0;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        top = std::max(top, car().transform().position().y);
    }
    EXPECT_GT(top - y0, 4) << "a jump clears a car's height or so";
    EXPECT_LT(top - y0, 20);
    EXPECT_FALSE(car().isFalling) << "the wheels' touch ended the jump";
}

TEST_F(PlayerCarFixture, WoundsTakeTheReserveFirstThenTheRamShare) {
    Make();
    struct Case {
        float ram, reserve, wound;
        float healthLost, reserveAfter;
    };
    // A wound is taken from the reserve first, and only what the reserve can't cover is cut by the
    // ram percentage. With ram 25 and no reserve, 40 costs 40 * 0.75 = 30. With a reserve of 30 it
    // goes to 30 - 40 = -10, and the 10 left over cost 7.5. A reserve of 50 keeps 10 and the
    // health loses nothing.
    const Case cases[] = {
        {25, 0, -40, 30, 0},
        {0, 0, -40, 40, 0},
        {25, 30, -40, 7.5f, -10},
        {25, 50, -40, 0, 10},
    };
    for (const Case& c : cases) {
        // The barrel is refilled for each case, so the loss can be read as 1000 minus the value.
        carHealth().MaxValue = 1000;
        carHealth().Value(1000);
        car().RamCoefficient = c.ram;
        car().RestoredValue = c.reserve;
        // 99 is a value no case reports, so a missing callback shows up. The listener holds a
        // reference to this loop's local variable and must therefore be removed before the pass
        // ends. What it receives is the reserve divided by 600, negative once the reserve is
        // overdrawn.
        float reported = 99;
        auto token = car().OnRefreshChanged.Add([&](float f) { reported = f; });
        car().Wound(c.wound);
        car().OnRefreshChanged.Remove(token);
        EXPECT_NEAR(1000 - carHealth().Value(), c.healthLost, 1e-3) << c.reserve;
        EXPECT_FLOAT_EQ(car().RestoredValue, c.reserveAfter);
        if (c.reserve > 0) EXPECT_FLOAT_EQ(reported, c.reserveAfter / 600);
    }
    // The last case cost no health, so the barrel still stands at 1000. A reserve already below
    // zero counts as used up: the wound of 10 goes to the health in full and must not be held back
    // by the -10.
    car().RamCoefficient = 0;
    car().RestoredValue = -10;
    car().Wound(-10);
    EXPECT_NEAR(1000 - carHealth().Value(), 10, 1e-3) << "a broken reserve absorbs no more";
}

// The argument is a percentage, and each limit belongs to the better state: exactly 60 is still
// state 0 and exactly 30 still state 1. Only below them, as at 59.9 and 29.9, does the next state
// begin.
TEST(PlayerCarHull, DamageStatesAtSixtyAndThirtyPercent) {
    const std::pair<float, int> cases[] = {{100, 0}, {70, 0}, {60, 0},    {59.9f, 1},
                                           {50, 1},  {30, 1}, {29.9f, 2}, {0, 2}};
    for (auto [p, state] : cases) EXPECT_EQ(CarController::GetDegreeDamage(p), state) << p;
}

TEST_F(PlayerCarFixture, HullLookFollowsTheHealth) {
    Make();
    carHealth().MaxValue = 100;
    carHealth().Value(100);
    // The wounds add up, and with a maximum of 100 the value is also the percentage: 100 - 30 = 70
    // gives state 0, 70 - 20 = 50 gives 1, 50 - 20.1 = 29.9 gives 2. The last row changes nothing
    // and checks that the state holds. The skin and the armour upgrade must agree at each step.
    const std::pair<float, int> steps[] = {{-30, 0}, {-20, 1}, {-20.1f, 2}, {0, 2}};
    for (auto [wound, state] : steps) {
        if (wound != 0) car().ChangeHealth(wound);
        EXPECT_EQ(car().SkinerModule()->SampledSecond("HullDamage"), state) << carHealth().Value();
        EXPECT_EQ(car().carUpgrader.Get()->armorUpgrade.Get()->currentState, state);
    }
    // 29.9 + 35 = 64.9, which is above 60, so the look must jump from state 2 straight back to 0
    // without stopping at 1.
    car().ChangeHealth(35);
    EXPECT_EQ(car().SkinerModule()->SampledSecond("HullDamage"), 0) << "repaired to 65 %";
}

TEST_F(PlayerCarFixture, TurboMultipliesSpeedAndRotationThenDividesThemBack) {
    for (int index : {0, 4}) {
        PlayerCarSpawn s = player_car::Spawn(world.activeScene(), index, {index * 50.0f, 8, 0}, nullptr);
        player_car::SwitchOn(s);
        CarController& c = *s.controller;
        // The normal values are read before the turbo starts, as the turbo changes these same
        // fields in place. At its end they are compared with a tolerance, since multiplying and
        // dividing a float need not give back the exact number.
        const float speed = c.EngineModule()->MaxSpeed, rot = c.SuspensionModule()->RotationAcceleration;
        c.turboTimeValue = 1;
        c.TurboBonus(false);
        Frames(3);
        // Car 4 has weaker factors than car 0: 1.8 against 2.2 for speed and 1.6 against 2.0 for
        // rotation.
        const float k = index == 4 ? 1.8f : 2.2f, r = index == 4 ? 1.6f : 2.0f;
        EXPECT_TRUE(c.IsTurbo);
        EXPECT_NEAR(c.EngineModule()->MaxSpeed, speed * k, 1e-2);
        EXPECT_NEAR(c.SuspensionModule()->RotationAcceleration, rot * r, 1e-2);
        EXPECT_FALSE(c.HealthModule()->moduleEnabled()) << "no wounds during a turbo";
        const float before = c.HealthModule()->_Barrel().Value();
        c.Wound(-50);
        EXPECT_FLOAT_EQ(c.HealthModule()->_Barrel().Value(), before);
        // With the 3 frames before, 73 frames have passed, about 1.2 seconds, which is past the
        // turbo time of 1 set above.
        Frames(70);
        EXPECT_FALSE(c.IsTurbo);
        EXPECT_EQ(c.currentBoostre, CarController::booster::none);
        EXPECT_NEAR(c.EngineModule()->MaxSpeed, speed, 1e-2);
        EXPECT_NEAR(c.SuspensionModule()->RotationAcceleration, rot, 1e-2);
        EXPECT_TRUE(c.HealthModule()->moduleEnabled());
    }
}

TEST_F(PlayerCarFixture, ARepairDuringATurboEndsItAndHeals) {
    Make();
    // Speed is taken before the turbo, so the check after the repair shows whether the factor was
    // removed. The turbo is given 5 seconds so that it can't run out by itself within the few
    // frames before that check.
    const float speed = car().EngineModule()->MaxSpeed;
    car().turboTimeValue = 5;
    car().repairTimeValue = 1;
    car().TurboBonus(false);
    Frames(3);
    ASSERT_TRUE(car().IsTurbo);
    // Half the health is taken away so the repair has something to fill; at a full barrel no gain
    // could be measured.
    carHealth().Value(carHealth().MaxValue * 0.5f);
    car().RestoreHealth();
    Frames(3);
    EXPECT_FALSE(car().IsTurbo);
    EXPECT_NEAR(car().EngineModule()->MaxSpeed, speed, 1e-2) << "the turbo's factor is divided back out";
    EXPECT_TRUE(car().isRepair);
    const float h = carHealth().Value();
    // 30 frames are half a second, hence half of the per-second rate. The 40 frames after that
    // bring the repair to 73 frames, past its time of 1 second.
    Frames(30);
    EXPECT_NEAR(carHealth().Value() - h, car().HealthRepairPerSecondValue * 0.5f, 1.5f);
    Frames(40);
    EXPECT_FALSE(car().isRepair);
}

TEST_F(PlayerCarFixture, BerserkWithoutAChargeStillRunsAndATurboEndsIt) {
    Make();
    car().berserkerTimeValue = 2;
    // With a charge of 0 the berserk must still last its full 2 seconds. Three frames use up 0.05
    // of them, so the timer should stand near 1.95, well over the 1.5 asked for. The turbo then
    // has to end a berserk that still had time left.
    car().BerserkerCharge = 0;
    car().Berserker();
    Frames(3);
    EXPECT_TRUE(car().IsBerserker);
    EXPECT_GT(car().innerBerserkTimer, 1.5f) << "at least one charge long";
    car().TurboBonus(false);
    Frames(3);
    EXPECT_FALSE(car().IsBerserker);
    EXPECT_TRUE(car().IsTurbo);
}

TEST_F(PlayerCarFixture, TripleRocketsLastFifteenSecondsAndARepickRefreshes) {
    Make();
    car().TripleRockets();
    Frames(1);
    EXPECT_EQ(car().rocketsNumber, 3);
    // Ten of the fifteen seconds pass before the second pickup, which sets the time to 15 again
    // and doesn't add to the 5 still left. After 10 more seconds about 5 remain, so there are
    // still three rockets; without the refresh they would have ended by then. The last 400 frames,
    // about 6.7 seconds, use up the rest.
    Frames(600);
    car().TripleRockets();
    EXPECT_FLOAT_EQ(car().tripleRocketsTime, 15);
    Frames(600);
    EXPECT_EQ(car().rocketsNumber, 3) << "ten seconds after the second pickup";
    Frames(400);
    EXPECT_EQ(car().rocketsNumber, 1);
    EXPECT_FALSE(car().IsTripleRokcets);
}

TEST_F(PlayerCarFixture, DeathRunsOnceAndClearsTheTripleRockets) {
    Make();
    int deaths = 0;
    car().OnDie.Add([&] { ++deaths; });
    car().TripleRockets();
    Frames(1);
    car().Wound(-100000);
    // The wound alone already kills the car. Both calls after it meet a dead car and must not
    // raise OnDie again, or whatever listens would handle the same death twice.
    car().HealthChanged();
    car().Wound(-10);
    EXPECT_EQ(deaths, 1);
    // The controller is off and the rockets are cleared at once, within the call, while the game
    // object goes inactive only in the frames that follow. Code that runs in the same frame as the
    // death therefore still finds the object active.
    EXPECT_FALSE(car().Enabled());
    EXPECT_EQ(car().rocketsNumber, 1);
    EXPECT_FALSE(car().IsTripleRokcets);
    EXPECT_FLOAT_EQ(car().tripleRocketsTime, 0);
    Frames(2);
    EXPECT_FALSE(car().gameObject().activeSelf()) << "switched off a frame later";
    EXPECT_FALSE(bob().IsInCar) << "the car's death throws Bob out";
    car().Revive();
    EXPECT_TRUE(car().gameObject().activeSelf());
    EXPECT_FLOAT_EQ(carHealth().Value(), carHealth().MaxValue);
    EXPECT_EQ(car().SkinerModule()->SampledSecond("HullDamage"), 0);
    car().TripleRockets();
    Frames(1);
    EXPECT_EQ(car().rocketsNumber, 3) << "a pickup after the revive works";
}

TEST_F(PlayerCarFixture, FireNeedsTheReloadTheShockAndASwitchedOnCar) {
    Make();
    int fired = 0;
    car().OnShoot.Add([&] { ++fired; });
    struct Case {
        const char* name;
        bool canShoot, shock, enabled;
        bool launches;
    };
    // Two similar flags block the shot: canShoot on the weapon module stands for the reload, and
    // CanShoot on the car is false during a shock. Each row after the first breaks just one of the
    // three conditions, and the loop sets all three anew, so no row depends on the one before.
    const Case cases[] = {{"ready", true, false, true, true},
                          {"reloading", false, false, true, false},
                          {"shocked", true, true, true, false},
                          {"switched off", true, false, false, false}};
    for (const Case& c : cases) {
        car().Enabled(c.enabled);
        car().WeaponModule()->canShoot = c.canShoot;
        car().CanShoot = !c.shock;
        const int before = fired;
        car().Fire();
        EXPECT_EQ(fired > before, c.launches) << c.name;
    }
}

// ---- Bob ----

TEST_F(PlayerCarFixture, BobOutOfTheCarOnFootAndBackIn) {
    Make();
    // The scale is read while Bob sits in the car. On foot he is 1.5 times as large; a second
    // OutCar that wasn't ignored would make it 2.25 times, and boarding must bring back the first
    // value.
    const float scale = bob().transform().localScale().x;
    bob().OutCar();
    EXPECT_FALSE(bob().IsInCar);
    EXPECT_FALSE(car().Enabled()) << "the car waits for him";
    EXPECT_NEAR(bob().transform().localScale().x, scale * 1.5f, 1e-4);
    ASSERT_NE(bob().OwnBody(), nullptr);
    bob().OutCar();
    EXPECT_NEAR(bob().transform().localScale().x, scale * 1.5f, 1e-4) << "a second exit does nothing";
    const float x0 = bob().transform().position().x;
    Frames(60);
    EXPECT_GT(bob().transform().position().x - x0, 15) << "he runs forward";
    EXPECT_TRUE(bob().grounded);
    const float y0 = bob().transform().position().y;
    bob().Jump();
    float top = y0;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        top = std::max(top, bob().transform().position().y);
    }
    EXPECT_GT(top - y0, 6) << "he jumps about his height";
    Frames(80);
    bob().InCar();
    EXPECT_TRUE(bob().IsInCar);
    EXPECT_TRUE(car().Enabled());
    EXPECT_EQ(bob().gameObject().parent(), &car().gameObject());
    EXPECT_NEAR(bob().transform().localScale().x, scale, 1e-4);
}

TEST_F(PlayerCarFixture, BobBoardsAtAZoneOnlyACarThatWorksAndIsOnTheGround) {
    Make();
    struct Case {
        const char* name;
        bool wrecked, onHelicopter;
        bool boards;
    };
    const Case cases[] = {{"a car waiting for him", false, false, true},
                          {"a car breaking up in this frame", true, false, false},
                          {"a car hanging under the helicopter", false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a working car with Bob in it. The case before may have left the
        // car wrecked and switched off, or Bob on foot, so the revive comes first and boarding
        // second.
        car().Revive();
        bob().InCar();
        car().onHelicopter = c.onHelicopter;
        if (c.wrecked) {
            car().Wound(-100000);
            car().HealthChanged();  // throws Bob out; the car is still there until the next frame
        } else {
            bob().OutCar();
        }
        ASSERT_FALSE(bob().IsInCar);
        GameObject& revivalZone = world.CreateObject("InCarTrigger");
        car().boardingZone = &revivalZone;
        GameObject& placedZone = world.CreateObject("CarSpawn");
        // The touch is made by hand and passed straight to Bob, so nothing has to overlap in the
        // physics. Its tag is what marks a boarding zone, and its object is a different one from
        // the revive's zone held in boardingZone.
        engine::Contact touch;
        touch.otherTag = "CarIn";
        touch.otherObject = &placedZone;
        bob().OnTriggerEnter(touch);
        EXPECT_EQ(bob().IsInCar, c.boards);
        // Boarded at a placed car's zone: the revive's zone on the car goes too.
        EXPECT_EQ(revivalZone.activeSelf(), !c.boards);
        car().onHelicopter = false;
        // These frames let a wrecked car be switched off before the next case revives it.
        Frames(2);
    }
}

TEST_F(PlayerCarFixture, BobsWoundsOnFootOnlyAndCutByHisRam) {
    Make();
    bobHealth().MaxValue = 100;
    bobHealth().Value(100);
    // A ram of 20 cuts a wound of 10 by a fifth, so on foot 100 becomes 92. In the car the same
    // wound costs him nothing. IsRevived then shields him from wounds and from the boss alike,
    // until it is cleared.
    bob().ramCoefficient = 20;
    bob().Wound(-10);
    EXPECT_FLOAT_EQ(bobHealth().Value(), 100) << "in the car only the car is wounded";
    bob().OutCar();
    bob().Wound(-10);
    EXPECT_NEAR(bobHealth().Value(), 92, 1e-4);
    bob().IsRevived = true;
    bob().Wound(-10);
    EXPECT_NEAR(bobHealth().Value(), 92, 1e-4) << "revived and not yet back in";
    bob().BossCollision(nullptr);
    EXPECT_FALSE(bob().isDie) << "nor does a boss's touch";
    bob().IsRevived = false;
    bob().BossCollision(nullptr);
    EXPECT_TRUE(bob().isDie);
}

TEST_F(PlayerCarFixture, BobDiesOnceAndADeadBobNeverLeaves) {
    Make();
    int deaths = 0;
    bob().OnDie.Add([&] { ++deaths; });
    bob().OutCar();
    // The boss's touch kills Bob at once. The direct Death call, and later boarding and leaving,
    // must not count as another death.
    bob().BossCollision(nullptr);
    bob().Death();
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(bob().isDie);
    bob().InCar();
    bob().OutCar();
    EXPECT_EQ(deaths, 1);
}

TEST_F(PlayerCarFixture, ANestedImmortalityRestoresTheEarlierHealthAndItsRealRatio) {
    Make();
    bobHealth().MaxValue = 100;
    bobHealth().Value(40);
    float last = -1;
    bob().OnHeathChanged.Add([&](float r) { last = r; });
    bob().BecomeImmortal(1);
    EXPECT_GT(bobHealth().Value(), 1000);
    // The second call comes while the first still holds the health above 1000. It must not store
    // that raised value as the one to return to, or Bob would keep it when the time is up. After
    // 70 frames both spells are over, and the listener should have last heard 40 / 100 = 0.4.
    bob().BecomeImmortal(1);
    Frames(70);
    EXPECT_FLOAT_EQ(bobHealth().MaxValue, 100);
    EXPECT_FLOAT_EQ(bobHealth().Value(), 40);
    EXPECT_NEAR(last, 0.4f, 1e-4) << "the real ratio, not a full bar";
}

TEST(BobGun, SpreadGoesFromPlusOffsetDown) {
    engine::World world;
    PlayerController& bob = world.CreateObject("Bob").AddComponent<PlayerController>();
    bob.offsetBulletAngle = 10;
    struct Case {
        int count;
        std::vector<float> angles;
    };
    // The angles fall by the offset of 10 from one bullet to the next. In these rows the first is
    // the whole part of count / 2 times 10: 0 for one bullet, 10 for two or three, 20 for four. An
    // even count is therefore not centred on the aim.
    const Case cases[] = {{1, {0}}, {2, {10, 0}}, {3, {10, 0, -10}}, {4, {20, 10, 0, -10}}};
    for (const Case& c : cases) {
        bob.countOfBullets = c.count;
        for (int i = 0; i < c.count; ++i)
            EXPECT_FLOAT_EQ(bob.SpreadAngle(0, i), c.angles[i]) << c.count << " " << i;
    }
}

TEST_F(PlayerCarFixture, OnFootTheMagazineGivesOneShotMoreThenTheRecharge) {
    Make();
    bob().OutCar();
    bob().storageCapacity = bob().currentCapacity = 5;
    bob().shootdelay = 0.05f;
    bob().rechargeTime = 1;
    Car2DWeaponModuleBase* w = bob().WeaponModule();
    std::vector<float> pauses;
    for (int shot = 0; shot < 7; ++shot) {
        // Setting canShoot by hand skips the wait after each shot, and calling Update directly
        // fires without running the world. Five shots use up the capacity of 5, the sixth gets the
        // long recharge pause and leaves the magazine full, and the seventh brings it to 4.
        w->canShoot = true;
        bob().isShooting(true);
        bob().ShootPoint = &bob().gameObject();
        bob().Update();
        pauses.push_back(w->PauseTime);
    }
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(pauses[i], 0.05f) << i;
    EXPECT_FLOAT_EQ(pauses[5], 1) << "the sixth shot empties the magazine";
    EXPECT_FLOAT_EQ(bob().currentCapacity, 4) << "full again, one shot taken since";
}

}  // namespace

namespace {
// What the car's wheels run into meets the car: a low barrel that only the front wheel reaches goes
// up as one the hull hits does, instead of being shoved along under the car.
TEST_F(PlayerCarFixture, ABarrelInTheWayIsRammedWhetherTheWheelOrTheHullMeetsIt) {
    struct Case {
        const char* name;
        Vec2 size;
    };
    const Case cases[] = {{"low, under the hull", {1.2f, 1.0f}}, {"tall", {1.2f, 6}}};
    Make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& barrel = world.CreateObject(std::string("Barrel ") + c.name);
        barrel.SetTag("Object");
        barrel.SetLayer(engine::LayerMask::NameToLayer("Object"));
        // The barrel goes 30 units ahead of where the car is now, since the same car drives on
        // from one case to the next. Half its height as the centre puts its foot at y = 0: 0.5 for
        // the low one, 3 for the tall one.
        barrel.transform().SetPosition({car().transform().position().x + 30, c.size.y / 2, 0});
        barrel.AddComponent<engine::Rigidbody2D>(engine::RigidbodyDef{.mass = 1});
        barrel.AddComponent<engine::BoxCollider2D>(c.size);
        auto& actor = barrel.AddComponent<ObjectActor>();
        actor.Health = 20;
        int frames = 0;
        while (barrel.activeSelf() && frames < 180) Frames(1), ++frames;
        EXPECT_FALSE(barrel.activeSelf()) << "still there after three seconds";
        EXPECT_GT(car().RigidBody()->velocity().x, 15) << "the car drives on";
    }
}

TEST_F(PlayerCarFixture, DrivesItselfForwardLevelAtItsTopSpeed) {
    Make();
    const float x0 = car().transform().position().x;
    float worstTilt = 0;
    // Four seconds at 30 units a second would be 120 units, so the limit of 80 leaves room for the
    // start. No test input steers the car; it drives by itself once switched on.
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        worstTilt = std::max(worstTilt, std::fabs(car().transform().rotation()));
    }
    EXPECT_GT(car().transform().position().x - x0, 80) << "four seconds at about 30 units a second";
    EXPECT_LT(worstTilt, 15) << "the hull never rubs on its wheels";
    EXPECT_NEAR(car().RigidBody()->velocity().x, 30, 4);
}
}  // namespace

namespace {
TEST_F(PlayerCarFixture, ACarAskedForInsideTheGroundIsPutOnIt) {
    world.Step(1.0 / 60.0);
    const VehicleFrame f = VehicleFrame::Load("race/CarFrame_0");
    // The lowest height allowed is worked out from the frame of car 0, the same index that is
    // passed to OnTheGround. Heights 0 and -30 are both raised to it, while 20 is already above it
    // and stays as asked.
    const float onGround = f.axleDrop + f.wheelRadius + 0.5f;
    const std::pair<float, float> cases[] = {{0, onGround}, {-30, onGround}, {20, 20}};
    for (auto [asked, placed] : cases)
        EXPECT_NEAR(player_car::OnTheGround(0, {5, asked, 0}), placed, 1e-3) << asked;
    EXPECT_NEAR(player_car::OnTheGround(0, {5000, -7, 0}), -7, 1e-3) << "no ground there: as asked";
}
}  // namespace

// A house's door zone switches off at the first touch of the car; when that touch is a wheel's (the
// car comes in nose up, or its front wheel hangs ahead of the body), Bob still gets out.
TEST_F(PlayerCarFixture, BobGetsOutAtAHouseDoorThatOnlyAWheelTouches) {
    Make();
    ASSERT_TRUE(bob().IsInCar);
    GameObject* wheel = car().gameObject().Find("WheelFront");
    ASSERT_NE(wheel, nullptr);
    const engine::Vec3 at = wheel->transform().position();
    GameObject& door = world.CreateObject("Door");
    // The door is switched off while its tag, trigger collider and method are set, so it can't be
    // touched half built; it takes effect only once it is switched on again.
    door.SetActive(false);
    door.SetTag("CarOut");
    door.transform().SetPosition({at.x + 0.5f, at.y - 1.5f, 0});  // at the tyre's foot, under the body
    door.AddComponent<engine::BoxCollider2D>(Vec2{0.6f, 0.6f}, Vec2{}).SetTrigger(true);
    door.AddComponent<GameTrigger>().SetMethodName("OnWeather");
    door.SetActive(true);
    Frames(5);
    // The door going off proves that the touch took place. Without this check, a misplaced door
    // would look the same as a touch that failed to let Bob out.
    EXPECT_FALSE(door.activeSelf()) << "the zone was not touched";
    EXPECT_FALSE(bob().IsInCar) << "the wheel's touch left Bob in the car";
}
