// The HUD's health bar in a race: the car's armour while Bob drives, Bob's health once the car is
// wrecked, whatever the wrecked car reports afterwards.
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "race/car/car_controller.h"
#include "race/car/player_car_piece.h"
#include "race/gui_link.h"
#include "race/logic/race_logic.h"
#include "race/player/player_controller.h"
#include "tests/race/support/flat_ground.h"

using engine::GameObject;

namespace {

class HealthRecorder : public engine::Component, public IGUILogic {
public:
    struct Call {
        float value;
        bool car;
    };
    std::vector<Call> calls;
    void SetHealthValue(float v, bool car) override { calls.push_back({v, car}); }
};

// A car with Bob on a flat ground, driven by the race controller, its reports going to the recorder.
class RaceHealthBar : public ::testing::Test {
protected:
    engine::World world;
    HealthRecorder* hud = nullptr;
    PlayerCarSpawn spawn;

    void SetUp() override {
        world.AddSystem<engine::PhysicsWorld>();
        race_test::MakeFlatGround(world);
        player_car::RegisterTemplates(world);
        hud = &world.CreateObject("GUI").AddComponent<HealthRecorder>();
        GUILink::Register(*hud);
        spawn = player_car::Spawn(world.activeScene(), 0, {0, 8, 0}, nullptr);
        ASSERT_NE(spawn.controller, nullptr);
        ASSERT_NE(spawn.bob, nullptr);
        GameObject& raceObject = world.CreateObject("RaceLogic");
        raceObject.SetActive(false);
        auto& race = raceObject.AddComponent<RaceLogic>();
        race.car = spawn.controller;
        race.player = spawn.bob;
        race.carObject = &spawn.controller->gameObject();
        race.playerObject = &spawn.bob->gameObject();
        raceObject.SetActive(true);
        Frames(2);
        player_car::SwitchOn(spawn);
        Frames(30);
    }
    void TearDown() override { GUILink::Unregister(hud); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0 / 60.0);
    }
};

TEST_F(RaceHealthBar, AWreckedCarNeverTakesTheBarBackFromBobOnFoot) {
    CarController& car = *spawn.controller;
    car.Wound(-100000);
    car.HealthChanged();  // a late report of the wrecked car's health
    car.HealthChanged();
    Frames(2);
    ASSERT_FALSE(spawn.bob->IsInCar);
    ASSERT_FALSE(hud->calls.empty());
    EXPECT_FALSE(hud->calls.back().car) << "the bar shows Bob's health on foot";
    EXPECT_GT(hud->calls.back().value, 0);
}

// The revive offer makes Bob immortal for a while; when he dies in that time, the end of his
// immortality gives his health back and reports it, but the bar stays empty over the dead Bob.
TEST_F(RaceHealthBar, BobsBarStaysEmptyAfterHeDiesWhileImmortal) {
    spawn.controller->Wound(-100000);
    Frames(2);
    ASSERT_FALSE(spawn.bob->IsInCar);
    spawn.bob->BecomeImmortal(3);
    Frames(30);
    spawn.bob->Death();
    ASSERT_TRUE(spawn.bob->isDie);
    Frames(4 * 60);  // past the immortality's end
    ASSERT_FALSE(hud->calls.empty());
    EXPECT_FALSE(hud->calls.back().car);
    EXPECT_EQ(hud->calls.back().value, 0) << "a full bar over a dead Bob";
}

}  // namespace
