// In location 3 of the real "Trip" a house stands by the road: Bob gets out at its door, runs
// through it on foot, and boards the car that waits behind it; then the car drives on.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/progress/progress.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "race/car/car_controller.h"
#include "race/logic/race_logic.h"
#include "support/trip_driver.h"
#include "world/level/level_generator.h"
#include "world/triggers/game_trigger.h"

namespace {

constexpr const char* kHouse = "Pattern_Loc3_house_01";

struct Outing {
    std::optional<float> out, in, left, back;  // x (from the house pattern's start) of each step
    bool houseCounted = false;                 // the race knew Bob was at the house while on foot
    bool wrecked = false;                      // the car was destroyed meanwhile (not the outing)
    float driven = 0;                          // how far past the house the car drove with Bob in it
};

Outing PlayLocation3(uint64_t seed) {
    engine::World world;  // with a fresh saved game
    trip_test::SetUpProfile("Level3", 0, 2);
    trip_test::LoadTrip(world, seed);
    trip_test::Driver driver(world);
    Outing o;
    std::optional<float> start, end;
    for (int frame = 0; frame < 200 * 60; ++frame) {
        world.Step(1.0 / 60);
        RaceLogic* race = RaceLogic::instance();
        if (!race || !race->enabled()) continue;
        LevelGenerator* gen = race->generator.Get();
        if (gen) gen->randomSeed = seed;
        driver.Step(*race);
        if (!start && gen)
            for (const auto& p : gen->levelPatterns)
                if (p.name == kHouse) start = p.minX, end = p.maxX;
        engine::GameObject* runner = race->Runner();
        if (!start || !runner) continue;
        const float x = runner->transform().position().x - *start;
        o.wrecked = o.wrecked || race->carDead;
        if (!race->playerIsInCar && !o.out) o.out = x;
        if (!race->playerIsInCar && race->playerInHouse) o.houseCounted = true;
        if (GameTrigger::isInHouse && !o.in) o.in = x;
        if (o.in && !GameTrigger::isInHouse && !o.left) o.left = x;
        if (o.out && race->playerIsInCar && !o.back) o.back = x;
        if (o.back && race->playerIsInCar) o.driven = x - (*end - *start);
        if (o.driven > 150) break;
    }
    return o;
}

}  // namespace

TEST(HouseOuting, BobGetsOutAtTheHouseRunsThroughItAndDrivesOnInTheCar) {
    const Outing o = PlayLocation3(3);
    ASSERT_TRUE(o.out) << "Bob never left the car in location 3";
    // The pattern's door zone stands at 66, the house's inside runs from 102 to 216, and the car
    // waits at 270.
    EXPECT_GT(*o.out, 50);
    EXPECT_LT(*o.out, 80) << "he left the car somewhere else than at the house's door";
    EXPECT_TRUE(o.houseCounted) << "the race didn't know Bob was at the house";
    ASSERT_TRUE(o.in) << "he never went into the house";
    EXPECT_GT(*o.in, *o.out);
    ASSERT_TRUE(o.left) << "he never came out of the house";
    ASSERT_TRUE(o.back) << "he never got back into the car";
    EXPECT_GT(*o.back, *o.left);
    EXPECT_LT(*o.back, 320) << "he didn't board the car waiting behind the house";
    EXPECT_FALSE(o.wrecked) << "the car was wrecked: that is the revive's outing, not the house's";
    EXPECT_GT(o.driven, 150) << "the car didn't drive on past the house";
}
