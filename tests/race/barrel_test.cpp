/*
 * Drives a gauge by direct calls and by stepping a world, and checks both its value and how often
 * it calls back. The argument type picks the behaviour: Use takes an amount as a float or an
 * on/off switch as a bool, and Increase takes a percentage as a float or a count as an int. While
 * switched on, a gauge drains by UsageValue per second, and with restore on it refills from empty
 * to MaxValue in RestoreTime seconds. With neither it rests and calls nothing back, yet has to
 * wake in the right frame.
 */
#include "race/vehicle/barrel.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"

namespace {

struct BarrelFixture : ::testing::Test {
    engine::World world;
    Barrel* barrel = nullptr;
    int calls = 0;
    void SetUp() override {
        barrel = &world.CreateObject("Gauge").AddComponent<Barrel>();
        // With a maximum of 100, one percent equals one unit, which keeps the expected numbers
        // easy to read.
        barrel->MaxValue = 100;
        barrel->callback = [this] { ++calls; };
    }
};

struct ChangeCase {
    const char* what;
    float start;
    // A plain function pointer, so the lambdas in the table can't capture anything.
    void (*change)(Barrel&);
    float expected;
};

TEST_F(BarrelFixture, EachChangeClampsAsItShouldAndCallsBack) {
    // The literals matter: 30.0f is a percentage and 5 a count. The two differ at the lower end,
    // where -150 from 100 gives -50 as a percentage but stops at 0 as a count.
    const ChangeCase cases[] = {
        {"set stores as given", 10, [](Barrel& b) { b.Value(250); }, 250},
        {"set below zero stores as given", 10, [](Barrel& b) { b.Value(-5); }, -5},
        {"use takes an amount", 50, [](Barrel& b) { b.Use(20.0f); }, 30},
        {"use stops at zero", 10, [](Barrel& b) { b.Use(20.0f); }, 0},
        {"use clamps an overfull gauge", 250, [](Barrel& b) { b.Use(1.0f); }, 100},
        {"percent increase", 20, [](Barrel& b) { b.Increase(30.0f); }, 50},
        {"percent increase stops at the maximum", 90, [](Barrel& b) { b.Increase(30.0f); }, 100},
        {"negative percent has no lower bound", 100, [](Barrel& b) { b.Increase(-150.0f); }, -50},
        {"count increase", 20, [](Barrel& b) { b.Increase(5); }, 25},
        {"negative count stops at zero", 100, [](Barrel& b) { b.Increase(-150); }, 0},
        {"count increase stops at the maximum", 99, [](Barrel& b) { b.Increase(5); }, 100},
    };
    for (const auto& c : cases) {
        barrel->Value(c.start);
        // Setting the start value calls back too, so the counter is cleared after it.
        calls = 0;
        c.change(*barrel);
        EXPECT_FLOAT_EQ(barrel->Value(), c.expected) << c.what;
        EXPECT_EQ(calls, 1) << c.what;
    }
}

TEST_F(BarrelFixture, DrainsWhileInUseAndRefillsInItsRestoreTime) {
    barrel->Value(100);
    barrel->UsageValue = 30;
    barrel->SetRestore(true);
    barrel->RestoreTime = 2;
    barrel->Use(true);
    // One second of drain takes 30 from 100. The tolerance of 0.6 allows for about one frame,
    // which is worth 0.5.
    for (int i = 0; i < 60; ++i) world.Step(1.0 / 60.0);
    EXPECT_NEAR(barrel->Value(), 70, 0.6) << "30 per second while in use, no refill meanwhile";
    // Four more seconds could take 120 but only 70 is left, so the gauge must stop at 0. Restore
    // is on all the while and may not lift it during use.
    for (int i = 0; i < 240; ++i) world.Step(1.0 / 60.0);
    EXPECT_FLOAT_EQ(barrel->Value(), 0) << "drained empty and held at 0";

    barrel->Use(false);
    for (int i = 0; i < 60; ++i) world.Step(1.0 / 60.0);
    EXPECT_NEAR(barrel->Value(), 50, 1.0) << "a 2 s refill is half done after 1 s";
    // Half a refill needs 60 frames; two more give some slack, and the value must still stop at
    // exactly 100.
    for (int i = 0; i < 62; ++i) world.Step(1.0 / 60.0);
    EXPECT_FLOAT_EQ(barrel->Value(), 100);
    calls = 0;
    for (int i = 0; i < 5; ++i) world.Step(1.0 / 60.0);
    EXPECT_EQ(calls, 5) << "a restoring gauge calls back every frame, also when full";
}

TEST_F(BarrelFixture, StoppedTimeStopsDrainAndAGaugeWithoutRestoreStaysPut) {
    barrel->Value(40);
    barrel->UsageValue = 10;
    barrel->Use(true);
    engine::Time::SetTimeScale(0);
    for (int i = 0; i < 30; ++i) world.Step(1.0 / 60.0);
    EXPECT_FLOAT_EQ(barrel->Value(), 40);
    // The time scale is shared by the whole program, so it is put back before later tests step
    // their worlds.
    engine::Time::SetTimeScale(1);

    barrel->Use(false);
    calls = 0;
    for (int i = 0; i < 30; ++i) world.Step(1.0 / 60.0);
    EXPECT_FLOAT_EQ(barrel->Value(), 40);
    EXPECT_EQ(calls, 0);
}

TEST_F(BarrelFixture, ZeroRestoreTimeRefillsAtOnceInsteadOfDividingByZero) {
    barrel->MaxValue = 0;
    barrel->SetRestore(true);
    barrel->RestoreTime = 0;
    // Steps the gauge directly, without the world. Both the maximum and the restore time are 0
    // here.
    barrel->Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(barrel->Value(), 0) << "no NaN from 0 / 0";
    barrel->MaxValue = 10;
    barrel->Step(1.0f / 60.0f);
    // With a restore time of 0, a single step fills the gauge completely.
    EXPECT_FLOAT_EQ(barrel->Value(), 10);
}

// Switches a gauge on at one frame from its own place in the update walk.
struct GaugeSwitch : engine::Component {
    Barrel* gauge = nullptr;
    int64_t atFrame = 0;
    bool restore = false;
    void Update() override {
        // Acts in exactly one frame, so what the gauge does afterwards is its own work.
        if (world().clock().frameCount != atFrame) return;
        if (restore)
            gauge->SetRestore(true);
        else
            gauge->Use(true);
    }
};

TEST(BarrelIdle, AnIdleGaugeWorksAgainInTheFrameItIsSwitchedOn) {
    struct Case {
        const char* what;
        bool restore;
        bool switchBeforeGauge;  // the switch's place in the walk
        float afterSwitchFrame;  // 50 to start with; 1 per frame of drain, 100/60 of refill
        float afterNextFrame;
    };
    const Case cases[] = {
        {"drain switched on earlier in the walk", false, true, 49, 48},
        {"drain switched on later in the walk", false, false, 50, 49},
        {"refill switched on earlier in the walk", true, true, 50 + 100.0f / 60, 50 + 200.0f / 60},
        {"refill switched on later in the walk", true, false, 50, 50 + 100.0f / 60},
    };
    for (const Case& c : cases) {
        engine::World world;
        // Whichever object is created first is updated first. Just one of the two switches is
        // made, either before or after the gauge.
        GaugeSwitch* early =
            c.switchBeforeGauge ? &world.CreateObject("Switch").AddComponent<GaugeSwitch>() : nullptr;
        Barrel& gauge = world.CreateObject("Gauge").AddComponent<Barrel>();
        GaugeSwitch* late = early ? nullptr : &world.CreateObject("Switch").AddComponent<GaugeSwitch>();
        GaugeSwitch& sw = early ? *early : *late;
        gauge.MaxValue = 100;
        gauge.UsageValue = 60;
        gauge.RestoreTime = 1;
        // Set before the callback is attached, so this change isn't counted.
        gauge.Value(50);
        int calls = 0;
        gauge.callback = [&] { ++calls; };
        sw.gauge = &gauge;
        sw.restore = c.restore;
        sw.atFrame = 20;
        // Stops one frame short of the switch, which acts in the 20th step.
        for (int i = 0; i < 19; ++i) world.Step(1.0 / 60);
        EXPECT_FLOAT_EQ(gauge.Value(), 50) << c.what;
        EXPECT_EQ(calls, 0) << c.what << ": an idle gauge calls nothing back";
        world.Step(1.0 / 60);
        // A switch that runs before the gauge takes effect in the same frame: 50 drains to 49. One
        // that runs after it leaves 50 until the next frame.
        EXPECT_NEAR(gauge.Value(), c.afterSwitchFrame, 1e-3) << c.what;
        world.Step(1.0 / 60);
        EXPECT_NEAR(gauge.Value(), c.afterNextFrame, 1e-3) << c.what;
    }
}

TEST_F(BarrelFixture, StopsAndStartsAgainAnyNumberOfTimes) {
    barrel->Value(50);
    barrel->UsageValue = 60;
    for (int round = 0; round < 3; ++round) {
        barrel->Use(true);
        world.Step(1.0 / 60);
        world.Step(1.0 / 60);
        barrel->Use(false);
        // Ten frames of rest let the gauge go idle, so each round has to wake it anew.
        for (int i = 0; i < 10; ++i) world.Step(1.0 / 60);
    }
    // At 60 a second each frame takes 1, so 50 - 3 * 2 = 44.
    EXPECT_NEAR(barrel->Value(), 44, 1e-3) << "two frames of drain in each of three rounds";

    // Switched off and on again while idle: still idle, and still wakes.
    barrel->gameObject().SetActive(false);
    barrel->gameObject().SetActive(true);
    world.Step(1.0 / 60);
    EXPECT_NEAR(barrel->Value(), 44, 1e-3);
    barrel->SetRestore(true);
    barrel->RestoreTime = 1;
    world.Step(1.0 / 60);
    // One frame of a one second refill adds 100 / 60, about 1.67.
    EXPECT_NEAR(barrel->Value(), 44 + 100.0f / 60, 1e-3);
    barrel->SetRestore(false);
    world.Step(1.0 / 60);
    EXPECT_NEAR(barrel->Value(), 44 + 100.0f / 60, 1e-3);
}

TEST(BarrelCallback, AnEmptyCallbackIsFine) {
    // Made on its own, with no game object, world or callback, so these calls may rely on none of
    // them.
    Barrel b;
    b.MaxValue = 5;
    b.Increase(3);
    b.Use(1.0f);
    b.Value(4);
    EXPECT_FLOAT_EQ(b.Value(), 4);
}

}  // namespace
