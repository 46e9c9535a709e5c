// Each of the five cars, owned and chosen in the garage, starts the real race scene "Trip", drives,
// jumps and fires under the driver, and shows what is its own: the Anihilator's ram (always there,
// showing the hull's wounds), the Bike's and the UltraRaptor's repair glow, the UltraRaptor's milder
// turbo and the DarkFury's recharge bar riding on the car.
#include <gtest/gtest.h>

#include <string>

#include "core/progress/progress.h"
#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "menus/garage/new_garage_cars_model.h"
#include "race/car/car_controller.h"
#include "race/car/car_upgrade.h"
#include "race/logic/race_logic.h"
#include "race/pools/value_bar.h"
#include "race/vehicle/barrel.h"
#include "race/vehicle/car2d_engine_module_base.h"
#include "support/trip_driver.h"

namespace {

struct CarCase {
    const char* name;
    int index;
    bool ramAlways;  // its ram is part of the car: shown at upgrade level 0 and dented with the hull
    engine::Vec3 repairGlow;
    float turbo;    // the engine's top speed during a turbo, against the normal one
    bool barOnCar;  // the recharge bar rides on the car rather than over the launcher
};

const CarCase kCars[] = {
    {"Alligator", 0, false, {0, 0, 0}, 2.2f, false},        {"Anihilator", 1, true, {0, 0, 0}, 2.2f, false},
    {"Bike", 2, false, {1, 1.8f, 0}, 2.2f, false},          {"DarkFury", 3, false, {0, 0, 0}, 2.2f, true},
    {"UltraRaptor", 4, false, {1, -1.25f, 0}, 1.8f, false},
};

bool ShownPart(engine::GameObject& car, const std::string& name) {
    for (auto* r : car.GetComponentsInChildren<engine::SpriteRenderer>(true))
        if (r->gameObject().name() == name && r->gameObject().activeInHierarchy()) return true;
    return false;
}

class TripCars : public ::testing::TestWithParam<CarCase> {};

TEST_P(TripCars, TheChosenCarStartsTheTripDrivesAndShowsItsOwnWays) {
    const CarCase& c = GetParam();
    engine::World world;  // with a fresh saved game
    auto& game = Progress::game();
    game.activeLevel = "Level1";
    game.activeBobCar = "Alligator";
    game.carsBought.Set(c.name, true);
    Progress::tutorial().isRaceShown = true;
    Progress::statistics().days = 3;
    // The garage's choice.
    world.CreateObject("Garage").AddComponent<NewGarageCarsModel>().OnSelectCarButtonClick(c.name);
    ASSERT_EQ(game.activeBobCar, c.name);
    trip_test::LoadTrip(world, 5);
    trip_test::Driver driver(world);
    float startX = 0;
    bool started = false;
    for (int frame = 0; frame < 45 * 60; ++frame) {
        world.Step(1.0 / 60);
        RaceLogic* race = RaceLogic::instance();
        if (!race || !race->enabled()) continue;
        if (!race->Runner()) continue;
        if (!started) startX = race->Runner()->transform().position().x, started = true;
        driver.Step(*race);
    }
    RaceLogic* race = RaceLogic::instance();
    ASSERT_NE(race, nullptr);
    CarController* car = race->car.Get();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->thisCar, c.index);
    EXPECT_STREQ(car->CarName(), c.name);
    engine::GameObject& root = car->gameObject();
    EXPECT_EQ(root.name().rfind("Car_" + std::to_string(c.index), 0), 0u) << root.name();
    EXPECT_GT(race->Runner()->transform().position().x - startX, 600) << "it hardly drove";
    EXPECT_GT(driver.jumps, 0);
    EXPECT_GT(driver.shots, 0);
    ASSERT_TRUE(race->playerIsInCar && car->Enabled()) << "the specials are checked on a driven car";

    // The ram at upgrade level 0, then a hull at half health.
    EXPECT_EQ(ShownPart(root, "Ram_0"), c.ramAlways);
    car->DamageHull(50);
    EXPECT_EQ(ShownPart(root, "Damage_1"), !c.ramAlways) << "the hull's dents";
    if (c.ramAlways) EXPECT_TRUE(ShownPart(root, "Ram_1")) << "the ram's dents";

    // The repair's glow.
    car->RestoreHealth();
    for (int i = 0; i < 3; ++i) world.Step(1.0 / 60);
    ASSERT_NE(car->_repairEffect.Get(), nullptr);
    const engine::Vec3 glow = car->_repairEffect->transform().localPosition();
    EXPECT_NEAR(glow.x, c.repairGlow.x, 1e-3);
    EXPECT_NEAR(glow.y, c.repairGlow.y, 1e-3);
    car->StopRestoreBonus();
    for (int i = 0; i < 3; ++i) world.Step(1.0 / 60);

    // The turbo.
    const float normal = car->EngineModule()->MaxSpeed;
    car->TurboBonus(false);
    for (int i = 0; i < 3; ++i) world.Step(1.0 / 60);
    ASSERT_TRUE(car->IsTurbo);
    EXPECT_NEAR(car->EngineModule()->MaxSpeed / normal, c.turbo, 1e-3);
    // Its flame is drawn under every part of the car and shows a good length behind the hull.
    const engine::SpriteRenderer* flame = nullptr;
    const engine::SpriteRenderer* hull = nullptr;
    for (auto* r : root.GetComponentsInChildren<engine::SpriteRenderer>(false)) {
        if (r->sprite() && r->sprite()->name == "race_fx/turbo_flame") flame = r;
        if (r->gameObject().name() == "Hull") hull = r;
    }
    ASSERT_NE(flame, nullptr);
    ASSERT_NE(hull, nullptr);
    for (auto* r : root.GetComponentsInChildren<engine::SpriteRenderer>(false)) {
        if (r == flame || r->sortingLayerName() != "Cars") continue;
        EXPECT_LT(flame->sortingOrder, r->sortingOrder) << r->gameObject().name() << " under the flame";
    }
    EXPECT_EQ(flame->sortingLayerName(), "Cars");
    const float behind = hull->bounds().x - flame->bounds().x;
    EXPECT_GT(behind, 0.4f * flame->bounds().width) << "the flame hides under the car";

    // The recharge bar.
    engine::GameObject* bar = car->RechargerBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parent() == &root, c.barOnCar);
    // It shows the launcher's charge as it changes, and shows it again after someone else wrote
    // to it while the car was switched off.
    auto* shown = bar->GetComponent<ValueBar>();
    ASSERT_NE(shown, nullptr);
    Barrel& charge = car->WeaponModule()->_Barrel();
    ASSERT_GT(charge.MaxValue, 0);
    charge.SetRestore(false);
    charge.Use(false);
    for (const float share : {0.25f, 0.75f}) {
        charge.Value(charge.MaxValue * share);
        world.Step(1.0 / 60);
        EXPECT_FLOAT_EQ(shown->Value(), share);
    }
    car->SetEnabled(false);
    shown->Value(0.1f);
    car->SetEnabled(true);
    world.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(shown->Value(), 0.75f);
}

INSTANTIATE_TEST_SUITE_P(EachCar, TripCars, ::testing::ValuesIn(kCars),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
