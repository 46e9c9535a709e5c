/*
 * Flies coin and fuel icons between two points and checks how many fly, what each landing credits,
 * the final balance and how often the finish callback runs. The fixture places an emitter with a
 * seeded random source; a test calls Setup, steps frames and reads the static flying counters
 * together with the saved progress. Those counters are shared between flights, so a flight left
 * unfinished would show in the next one's numbers. The CoinAnimationItem tests step one icon by
 * hand, without an emitter.
 */
#include "minigames/coins_animation.h"

#include <gtest/gtest.h>

#include "core/energy/game_energy.h"
#include "core/progress/progress.h"
#include "engine/core/random.h"
#include "minigames/coin_animation_item.h"
#include "tests/game/support/game_fixture.h"

namespace {

struct CoinFlightTest : GameFixture {
    CoinsAnimation* emitter = nullptr;
    engine::GameObject* from = nullptr;
    engine::GameObject* to = nullptr;
    engine::Random random{42};
    // Counts finish callbacks. Setup does not clear it and Fly takes a value above zero as the
    // end, so it must be zeroed before a further flight in the same test.
    int finished = 0;

    void SetUp() override {
        GameFixture::SetUp();
        // The name has to match the emitter's coinPrefab below, which is how the icon template is
        // found.
        world->RegisterTemplate("TestCoin", [] { return engine::GameObject::Make("TestCoin"); });
        from = &world->CreateObject("Slot");
        from->transform().SetPosition(engine::Vec3(100, 100, 0));
        to = &world->CreateObject("Counter");
        to->transform().SetPosition(engine::Vec3(900, 600, 0));
        auto& object = world->CreateObject("Emitter");
        emitter = &object.AddComponent<CoinsAnimation>();
        emitter->coinPrefab = "TestCoin";
        emitter->pointA = from;
        emitter->pointB = to;
        emitter->random = &random;
        emitter->OnAnimationFinished = [this] { ++finished; };
    }

    // The hidden-object game flies in world units, the others in canvas pixels.
    void UseHiddenSpace(bool hidden) {
        // The two spaces differ widely in scale: the path is about 6.7 units long in the
        // hidden-object game and about 943 pixels otherwise.
        from->transform().SetPosition(hidden ? engine::Vec3(0, 0, 0) : engine::Vec3(100, 100, 0));
        to->transform().SetPosition(hidden ? engine::Vec3(6, 3, 0) : engine::Vec3(900, 600, 0));
    }

    // Runs the flight to its end; returns the frames it took (0 when it never ended).
    int Fly(int maxFrames = 60 * 30) {
        // The loop counts from 1, so a finished flight never returns 0 and callers can take 0 as a
        // timeout.
        Frame();
        for (int i = 1; i < maxFrames; ++i) {
            Frame();
            // Both conditions are needed: the flying counter may also be zero when nothing is in
            // the air yet, and the callback alone does not show that the counter came back to
            // zero.
            if (CoinsAnimation::countOfCoinsFlying == 0 && finished > 0) return i;
        }
        return 0;
    }
};

TEST_F(CoinFlightTest, CoinFlightsCreditExactlyTheirAmount) {
    struct Case {
        int amount;
        bool hidden;
        int icons;
        int share;
    };
    // The share is the amount divided by the icons, rounded down: 350 over 25 icons gives 14 each.
    // 40 over 15 icons gives 2, which makes 30, so the missing 10 must be paid by the time the
    // flight finishes.
    const Case cases[] = {{50, false, 10, 5},   {150, false, 15, 10}, {250, false, 25, 10},
                          {350, false, 25, 14}, {40, true, 15, 2},    {3, false, 3, 1},
                          {1, false, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        finished = 0;
        int before = Progress::game().currency;
        UseHiddenSpace(c.hidden);
        emitter->Setup(c.amount, c.hidden, true);
        Frame();
        EXPECT_EQ(CoinsAnimation::countOfCoinsFlyingTotal, c.icons);
        // While flying every landed icon has added its share.
        for (int i = 0; i < 60 * 20 && finished == 0; ++i) {
            Frame();
            // Landed icons are worked out from those still flying: with 150 coins in 15 icons and
            // 9 in the air, 6 have landed and the balance must be up by 60.
            int landed = c.icons - CoinsAnimation::countOfCoinsFlying;
            // Asked again because this very frame may have ended the flight. Then any rounded-off
            // rest is paid too, and landed times share no longer gives the balance.
            if (finished == 0) { EXPECT_EQ(Progress::game().currency - before, landed * c.share); }
        }
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(Progress::game().currency - before, c.amount);
        EXPECT_FALSE(CoinsAnimation::isPlaying);
    }
}

TEST_F(CoinFlightTest, IconsAreReusedFromThePool) {
    emitter->Setup(150, false, true);
    ASSERT_GT(Fly(), 0);
    // All 15 icons of the first flight are back in the pool. The next flight needs ten, so a
    // larger pool afterwards would mean that it made new ones.
    EXPECT_EQ(emitter->pool.size(), 15u);
    finished = 0;
    emitter->Setup(50, false, true);
    ASSERT_GT(Fly(), 0);
    EXPECT_EQ(emitter->pool.size(), 15u);  // ten taken from the pool and given back
}

TEST_F(CoinFlightTest, HiddenFuelFlights) {
    struct Case {
        int amount;
        int fuel;
    };
    // Five icons fly whatever the amount. 1 and 3 are less than one unit per icon and 7 does not
    // divide evenly by five, yet the sum credited must be exact in each case.
    for (const Case c : {Case{1, 1}, Case{7, 7}, Case{10, 10}, Case{3, 3}}) {
        SCOPED_TRACE(c.amount);
        Progress::gameEnergy().energy = 0;  // an empty barrel
        GameEnergy::Reset();
        ASSERT_NE(GameEnergy::instance(), nullptr);
        int before = GameEnergy::GetEnergy();
        finished = 0;
        UseHiddenSpace(true);
        emitter->Setup(c.amount, true, false);
        EXPECT_EQ(CoinsAnimation::countOfCoinsFlyingTotal, 5);
        ASSERT_GT(Fly(), 0);
        EXPECT_EQ(GameEnergy::GetEnergy() - before, c.fuel);
    }
}

// Two flights in the air at once (a kind paying coins and fuel, two coin prizes close together):
// each finishes when its own icons have landed, and together they credit the sum of both.
TEST_F(CoinFlightTest, OverlappingFlightsEachFinishOnTheirOwnIcons) {
    struct Case {
        int first, second;
        int gapFrames;
    };
    // A gap of 0 launches both flights with no frame between them. In the first case 15 and 25
    // icons share the counters, and the balance must rise by 400.
    for (const Case c : {Case{150, 250, 3}, Case{50, 50, 0}, Case{350, 150, 20}}) {
        SCOPED_TRACE(c.first);
        int before = Progress::game().currency;
        std::vector<int> order;
        emitter->OnAnimationFinished = [&] { order.push_back(1); };
        emitter->Setup(c.first, false, true);
        Frames(c.gapFrames);
        // The callback is swapped between the launches so that each flight can report under its
        // own number. The checks below count the reports; they do not compare which came first.
        emitter->OnAnimationFinished = [&] { order.push_back(2); };
        emitter->Setup(c.second, false, true);
        int icons = CoinsAnimation::GetCoinsCount(c.first) + CoinsAnimation::GetCoinsCount(c.second);
        // An upper bound, as icons of the first flight may already have landed during the gap.
        EXPECT_LE(CoinsAnimation::countOfCoinsFlying, icons);
        for (int i = 0; i < 60 * 20 && order.size() < 2; ++i) {
            Frame();
            ASSERT_GE(CoinsAnimation::countOfCoinsFlying, 0);
            if (order.empty()) EXPECT_GT(CoinsAnimation::countOfCoinsFlying, 0);
        }
        ASSERT_EQ(order.size(), 2u);
        EXPECT_EQ(CoinsAnimation::countOfCoinsFlying, 0);
        EXPECT_EQ(CoinsAnimation::countOfCoinsFlyingTotal, 0);
        EXPECT_EQ(emitter->flightsRunning(), 0);
        EXPECT_EQ(Progress::game().currency - before, c.first + c.second);
        EXPECT_FALSE(CoinsAnimation::isPlaying);
    }
}

// A screen closed while coins fly still pays the whole prize, at once.
TEST_F(CoinFlightTest, ClosingMidFlightCreditsTheRest) {
    int before = Progress::game().currency;
    emitter->Setup(250, false, true);
    Frames(10);
    // No frame runs between switching the emitter off and the checks, so the rest must be paid
    // within this call.
    emitter->gameObject().SetActive(false);
    EXPECT_EQ(Progress::game().currency - before, 250);
    EXPECT_EQ(CoinsAnimation::countOfCoinsFlying, 0);
    EXPECT_EQ(finished, 1);
    emitter->gameObject().SetActive(true);
    // Two seconds are enough to reveal icons that went on flying after the payment and credited
    // their share again.
    Frames(120);
    EXPECT_EQ(Progress::game().currency - before, 250);  // nothing lands twice
}

TEST_F(CoinFlightTest, DisplayOnlyFlightCreditsNothing) {
    // The flight still runs to its end and calls back, which Fly relies on; the balance alone
    // stays as it was.
    emitter->creditSavedState = false;
    int before = Progress::game().currency;
    emitter->Setup(250, false, true);
    ASSERT_GT(Fly(), 0);
    EXPECT_EQ(Progress::game().currency, before);
}

TEST(CoinAnimationItem, BurstAndHomingSpeeds) {
    engine::World world;
    engine::Random random(7);
    auto& object = world.CreateObject("Icon");
    auto& icon = object.AddComponent<CoinAnimationItem>();
    // Speed and angle are drawn at random, so the bounds are tried on fifty draws. The small
    // margins on the speed allow for float rounding.
    for (int i = 0; i < 50; ++i) {
        icon.Init({0, 0, 0}, {500, 0, 0}, nullptr, false, 2, 50, 10, true, false, random);
        EXPECT_GE(icon.speed, 225.0f - 1e-3f);
        EXPECT_LE(icon.speed, 325.0f + 1e-3f);
        EXPECT_GE(icon.angle, -3.1416f);
        EXPECT_LE(icon.angle, 3.1416f);
    }
    icon.speed = 225;
    icon.Step(1.0f / 60);
    // 205 is the speed set above less 20; divided by 1.3 it gives about 157.7.
    EXPECT_NEAR(icon.speed, 205.0f / 1.3f, 1e-3);
    // With the first step this makes about 0.32 s. By then the speed has fallen to 10 and is held
    // there.
    for (int i = 0; i < 30; ++i) icon.Step(0.01f);  // still bursting (0.69 s not reached)
    EXPECT_EQ(icon.part, 0);
    EXPECT_NEAR(icon.speed, 10.0f, 1e-4);
    // Brings the total to about 0.82 s, past the 0.69 s of the burst, so the icon changes to
    // homing.
    icon.Step(0.5f);
    EXPECT_EQ(icon.part, 1);
    float homing = icon.speed;
    // One homing step adds 20 to the speed, even when it is as short as a millisecond.
    icon.Step(0.001f);
    EXPECT_NEAR(icon.speed - homing, 20.0f, 1e-3);
}

TEST(CoinAnimationItem, SingleIconHomesAtOnceAndLands) {
    engine::World world;
    engine::Random random(7);
    auto& object = world.CreateObject("Icon");
    auto& icon = object.AddComponent<CoinAnimationItem>();
    int landings = 0;
    icon.Init(
        {0, 0, 0}, {100, 0, 0},
        [&](CoinAnimationItem&, int amount, int count, bool coin) {
            ++landings;
            EXPECT_EQ(amount, 1);
            EXPECT_EQ(count, 1);
            EXPECT_TRUE(coin);
        },
        true, 0, 1, 1, true, false, random);
    // A millisecond is far less than the burst lasts, so part 1 here means that this icon skipped
    // the burst.
    icon.Step(0.001f);
    EXPECT_EQ(icon.part, 1);
    for (int i = 0; i < 600 && landings == 0; ++i) icon.Step(1.0f / 60);
    EXPECT_EQ(landings, 1);
    // The callback above leaves the object alone, so the icon has switched itself off on landing.
    EXPECT_FALSE(object.activeSelf());
}

}  // namespace

namespace {

// A fast icon whose step passes the counter lands instead of circling it.
TEST(CoinAnimationItem, OvershootingIconStillLands) {
    engine::World world;
    engine::Random random(3);
    auto& object = world.CreateObject("Icon");
    auto& icon = object.AddComponent<CoinAnimationItem>();
    int landings = 0;
    icon.Init(
        {0, 0, 0}, {2.3f, 0, 0}, [&](CoinAnimationItem&, int, int, bool) { ++landings; }, true, 0, 1, 1, true,
        true, random);
    icon.speed = 600;  // far more than the distance per frame
    // The target is 2.3 units away, so landing cannot rely on a step ending close to it. The limit
    // of 120 steps turns endless circling into a failure instead of a hang.
    for (int i = 0; i < 120 && landings == 0; ++i) icon.Step(1.0f / 60);
    EXPECT_EQ(landings, 1);
}

}  // namespace
