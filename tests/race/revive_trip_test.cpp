// Revives, many times over, in the real race scene "Trip" (the trip and the endless run) played by the
// shared trip driver from fixed seeds. The car is wrecked again a few seconds after each boarding and the
// driver takes the revive in the frame it is offered; the double-revive skill stays on so that every wreck
// is offered one. After each revive Bob has to be back in a working car within a few seconds, and neither
// the car nor Bob may go below the world.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>

#include "combat/skills/skills_manager.h"
#include "core/game/game.h"
#include "core/progress/progress.h"
#include "engine/object/game_object.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/world.h"
#include "race/car/car_controller.h"
#include "race/logic/race_logic.h"
#include "race/player/player_controller.h"
#include "race/vehicle/car2d_health_module_base.h"
#include "support/trip_driver.h"
#include "world/level/level_generator.h"

namespace {

// Bob runs to the dropped car in about four to six seconds.
constexpr float kBoardingSeconds = 12;
// Seconds in the car before the next wreck.
constexpr float kDriveSeconds = 5;
// Deeper than this under the ground at its x (or, with no ground there, under the lowest ground the
// run has met) a car or Bob has left the world.
constexpr float kBelowTheWorld = 60;
// Bob gets at least this far in any half minute, on foot or in the car (else he is stuck).
constexpr float kProgressPerHalfMinute = 150;

struct ReviveRun {
    int revives = 0, boardings = 0;
    float slowestBoarding = 0;  // seconds
    std::string lost;           // the first time the car or Bob was below the world, or a boarding missed
    std::string Text() const {
        std::ostringstream s;
        s << revives << " revives, " << boardings << " boardings, slowest " << slowestBoarding << " s"
          << (lost.empty() ? "" : ", " + lost);
        return s.str();
    }
};

float GroundUnder(float x, float y, bool& found) {
    const uint32_t ground = engine::LayerMask::GetMask({"Ground"});
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast({x, y + 400}, {0, -1}, 2000, ground);
    found = static_cast<bool>(hit);
    return hit ? hit.point.y : 0;
}

// Wrecks the car as an enemy's wounds would, through its whole health.
void Wreck(CarController& car) {
    car.RestoredValue = 0;
    car.ChangeHealth(-car.HealthModule()->_Barrel().Value() - 1);
    car.HealthChanged();
}

ReviveRun PlayWithWrecks(Game::Scene scene, uint64_t seed, int seconds) {
    engine::World world;
    trip_test::SetUpProfile("Level1", 1000);
    trip_test::LoadTrip(world, seed, scene);
    trip_test::Driver driver(world);
    ReviveRun run;
    int revivedAt = -1, inCarSince = -1;
    float lowestGround = 1e9f, lastX = 0;
    auto note = [&](int frame, const std::string& what) {
        if (run.lost.empty()) run.lost = what + " at " + std::to_string(frame / 60) + " s";
    };
    const int frames = seconds * 60;
    for (int frame = 0; frame < frames; ++frame) {
        world.Step(1.0 / 60);
        RaceLogic* race = RaceLogic::instance();
        if (!race || !race->enabled()) continue;
        if (LevelGenerator* gen = race->generator.Get()) gen->randomSeed = seed;
        SkillsManager::IsDoubleReviveActive = true;
        driver.Step(*race);
        CarController* car = race->car.Get();
        engine::GameObject* bob = race->playerObject.Get();
        if (!car || !bob || race->RaceIsFinished()) break;
        if (race->revives != run.revives) {
            run.revives = race->revives;
            revivedAt = frame;
        }
        const bool driving =
            race->playerIsInCar && car->Enabled() && !car->Wrecked() && car->gameObject().activeInHierarchy();
        if (driving && revivedAt >= 0) {
            ++run.boardings;
            run.slowestBoarding = std::max(run.slowestBoarding, (frame - revivedAt) / 60.0f);
            revivedAt = -1;
        }
        if (revivedAt >= 0 && frame - revivedAt > kBoardingSeconds * 60) {
            note(frame, "Bob not back in the car after revive " + std::to_string(run.revives));
            revivedAt = -1;
        }
        inCarSince = driving ? (inCarSince < 0 ? frame : inCarSince) : -1;
        // No wreck during a main-boss fight (Bob dies with the car there), where the level has
        // switched reviving off (he walks on until it is back), or close to the end.
        if (driving && frame - inCarSince > kDriveSeconds * 60 && !race->isMainBoss && race->canRevive() &&
            frame < frames - (kBoardingSeconds + 1) * 60) {
            Wreck(*car);
            inCarSince = -1;
        }
        auto check = [&](engine::GameObject& o, const char* who) {
            const engine::Vec3 p = o.transform().position();
            bool found = false;
            const float g = GroundUnder(p.x, p.y, found);
            if (found && o.name() == bob->name()) lowestGround = std::min(lowestGround, g);
            if (!found && lowestGround > 1e8f) return;  // no ground met yet (the start's drop)
            if (p.y < (found ? g : lowestGround) - kBelowTheWorld)
                note(frame,
                     std::string(who) + " below the world at x " + std::to_string(static_cast<int>(p.x)));
        };
        check(*bob, "Bob");
        const float x = bob->transform().position().x;
        if (frame % 1800 == 0) {
            if (frame > 1800 && x - lastX < kProgressPerHalfMinute)
                note(frame, "Bob stuck at x " + std::to_string(static_cast<int>(x)));
            lastX = x;
        }
        if (car->gameObject().activeInHierarchy() && !car->onHelicopter) check(car->gameObject(), "the car");
    }
    return run;
}

}  // namespace

TEST(ReviveInTheTrip, BobIsBackInHisCarAfterEveryReviveAndNothingFallsBelowTheWorld) {
    struct Case {
        const char* name;
        Game::Scene scene;
        uint64_t seed;
        int seconds;
    };
    const Case cases[] = {
        {"trip, seed 1", Game::Scene::Trip, 1, 450},  // through houses and rest stops
        {"endless run, seed 1", Game::Scene::TripEndless, 1, 300},
        {"endless run, seed 3", Game::Scene::TripEndless, 3, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReviveRun run = PlayWithWrecks(c.scene, c.seed, c.seconds);
        std::printf("%s: %s\n", c.name, run.Text().c_str());
        EXPECT_TRUE(run.lost.empty()) << run.Text();
        EXPECT_GE(run.revives, 15) << run.Text();  // a wreck about every ten seconds
        EXPECT_EQ(run.boardings, run.revives) << run.Text();
        EXPECT_LT(run.slowestBoarding, kBoardingSeconds) << run.Text();
    }
}

TEST(ReviveInTheTrip, ACarBobHasLeftBehindOrThatFellIsBroughtAheadOfHimAgain) {
    struct Case {
        const char* name;
        engine::Vec3 move;  // where the dropped car is put, from where it stands
    };
    const Case cases[] = {{"left 120 behind Bob", {-120, 0, 0}},
                          {"fallen 300 under the ground", {0, -300, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        trip_test::SetUpProfile("Level1", 1);
        trip_test::LoadTrip(world, 1, Game::Scene::TripEndless);
        trip_test::Driver driver(world);
        enum class Phase { Drive, Wrecked, Moved } phase = Phase::Drive;
        int movedAt = 0, frame = 0;
        bool boarded = false;
        for (; frame < 60 * 60 && !boarded; ++frame) {
            world.Step(1.0 / 60);
            RaceLogic* race = RaceLogic::instance();
            if (!race || !race->enabled()) continue;
            driver.Step(*race);
            CarController* car = race->car.Get();
            ASSERT_NE(car, nullptr);
            ASSERT_FALSE(race->RaceIsFinished());
            if (phase == Phase::Drive && frame > 300 && race->playerIsInCar) {
                Wreck(*car);
                phase = Phase::Wrecked;
            } else if (phase == Phase::Wrecked && race->revives == 1 && !car->onHelicopter &&
                       car->gameObject().activeInHierarchy()) {
                // Just dropped: moved out of Bob's way before he reaches it.
                engine::Transform& t = car->gameObject().transform();
                t.SetPosition(t.position() + c.move);
                phase = Phase::Moved;
                movedAt = frame;
            } else if (phase == Phase::Moved && race->playerIsInCar && car->Enabled()) {
                boarded = true;
            }
        }
        EXPECT_EQ(phase, Phase::Moved);
        EXPECT_TRUE(boarded);
        EXPECT_LT(frame - movedAt, kBoardingSeconds * 60)
            << "Bob got back in after " << (frame - movedAt) / 60 << " s";
    }
}
