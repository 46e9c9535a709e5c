/*
 * Checks how the car controller finds or adds its modules on one game object, switches them
 * together and passes commands on to them. Each test adds a controller to the fixture's bare car,
 * then reads the outcome from the car's components, the module getters or counters in callbacks.
 * The world is never stepped here, so the expectations are about what a call does at once.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "race/vehicle/car2d_controller.h"

using engine::GameObject;

namespace {

// Modules that count their hooks.
struct CountingEngine : Car2DEngineModuleBase {
    int enables = 0, inits = 0;
    void onModuleEnable() override { ++enables; }
    void onModuleInited() override { ++inits; }
};
// Used twice on one car, as turbo and as jump, so that a switch reaching just one of the two shows
// in their separate counts.
struct CountingPower : Car2DPowerModuleBase {
    int enables = 0;
    void onModuleEnable() override { ++enables; }
};

struct TestCar : Car2DController {};

class ControllerFixture : public ::testing::Test {
protected:
    engine::World world;
    // Created from world, which has to stay declared above it because members are initialised in
    // order of declaration.
    GameObject& car = world.CreateObject("Car");
};

TEST_F(ControllerFixture, FirstSwitchAddsOneModuleOfEachKindAndTurboAndJumpShareOne) {
    TestCar& c = car.AddComponent<TestCar>();
    // The controller alone brings no modules; they are added when first needed.
    EXPECT_EQ(car.GetComponent<Car2DModuleBase>(), nullptr);
    c.Enabled(true);
    EXPECT_TRUE(c.Enabled());
    EXPECT_EQ(car.GetComponents<Car2DEngineModuleBase>().size(), 1u);
    EXPECT_EQ(car.GetComponents<Car2DHealthModuleBase>().size(), 1u);
    EXPECT_EQ(car.GetComponents<Car2DSuspensionModuleBase>().size(), 1u);
    EXPECT_EQ(car.GetComponents<Car2DWeaponModuleBase>().size(), 1u);
    EXPECT_EQ(car.GetComponents<Car2DPowerModuleBase>().size(), 1u);
    // One power module fills both roles, which is why the count above is 1 and not 2.
    EXPECT_EQ(c.TurboModule(), c.JumpModule());
    for (Car2DModuleBase* m : car.GetComponents<Car2DModuleBase>()) EXPECT_TRUE(m->moduleEnabled());
    EXPECT_EQ(c.EngineModule(), car.GetComponent<Car2DEngineModuleBase>()) << "cached, not added again";

    c.Enabled(false);
    for (Car2DModuleBase* m : car.GetComponents<Car2DModuleBase>()) EXPECT_FALSE(m->moduleEnabled());
}

TEST_F(ControllerFixture, ModulesOnTheObjectAreUsedAndTheirHookRunsOncePerSwitchOn) {
    CountingEngine& engine = car.AddComponent<CountingEngine>();
    CountingPower& turbo = car.AddComponent<CountingPower>();
    CountingPower& jump = car.AddComponent<CountingPower>();
    TestCar& c = car.AddComponent<TestCar>();
    // Named one by one, since a lookup by type could not tell which of the two is the turbo.
    c.SetPowerModules(&turbo, &jump);
    EXPECT_EQ(c.EngineModule(), &engine);

    struct Step {
        bool value;
        int engineEnables;
    };
    // Repeating a value is no new switch: the second true leaves the count at 1, and only the true
    // after a false raises it to 2.
    const Step steps[] = {{true, 1}, {true, 1}, {false, 1}, {true, 2}, {false, 2}, {false, 2}};
    for (const Step& s : steps) {
        c.Enabled(s.value);
        EXPECT_EQ(engine.enables, s.engineEnables);
        EXPECT_EQ(turbo.enables, s.engineEnables);
        EXPECT_EQ(jump.enables, s.engineEnables) << "two power modules, each switched";
    }
    EXPECT_EQ(car.GetComponents<Car2DPowerModuleBase>().size(), 2u);

    // The engine's set-up hook runs the first time only.
    c.InitEngine({});
    c.InitEngine({});
    EXPECT_EQ(engine.inits, 1);
    EXPECT_TRUE(engine.moduleInited());
}

TEST_F(ControllerFixture, CommandsReachTheirModules) {
    TestCar& c = car.AddComponent<TestCar>();
    float lastPercent = -1;
    int barChanges = 0;
    c.InitHealth([&](float p) { lastPercent = p; }, [&] { ++barChanges; });
    // The gauge now holds 200, so a change of -50 leaves 150, reported as 150 / 200 = 75 percent.
    // IncreaseHealth takes a percentage of the maximum instead: -25 removes 50 points, where a
    // quarter of the remaining 150 would leave 112.5.
    c.HealthModule()->UpdateModuleValue(200);
    c.Enabled(true);
    c.ChangeHealth(-50);
    EXPECT_FLOAT_EQ(c.HealthModule()->_Barrel().Value(), 150);
    EXPECT_FLOAT_EQ(lastPercent, 75);
    c.IncreaseHealth(-25);
    EXPECT_FLOAT_EQ(c.HealthModule()->_Barrel().Value(), 100) << "a quarter of the maximum";
    EXPECT_GT(barChanges, 0);

    c.Rotate(-1);
    EXPECT_FLOAT_EQ(c.SuspensionModule()->direction(), -1);

    // Fire without a muzzle position or direction: the muzzle object's position.
    GameObject& muzzle = world.CreateObject("Muzzle");
    muzzle.transform().SetPosition(engine::Vec3(4, 2, 0));
    int shots = 0;
    c.InitWeapon(&muzzle, nullptr, [&] { ++shots; });
    c.WeaponModule()->_Barrel().MaxValue = 3;
    c.WeaponModule()->_Barrel().Value(3);
    GameObject& rocket = world.CreateObject("Rocket");
    // Inactive beforehand, so the check after Fire shows that firing switched it on.
    rocket.SetActive(false);
    c.Fire(&rocket);
    EXPECT_TRUE(rocket.activeSelf());
    EXPECT_FLOAT_EQ(rocket.transform().position().x, 4);
    EXPECT_EQ(shots, 1);
    EXPECT_FLOAT_EQ(c.WeaponModule()->_Barrel().Value(), 2);

    // The skin switcher is found or added like a module.
    c.InitSkiner();
    c.ChangeSkin(1, "HullDamage", "");
    EXPECT_NE(car.GetComponent<Car2DAnimatorSkiner>(), nullptr);
}

TEST_F(ControllerFixture, ModulesNeverShareAGaugeUnlessGivenOne) {
    TestCar& c = car.AddComponent<TestCar>();
    c.Enabled(true);
    Barrel& health = c.HealthModule()->_Barrel();
    Barrel& power = c.TurboModule()->_Barrel();
    Barrel& weapon = c.WeaponModule()->_Barrel();
    EXPECT_NE(&health, &power);
    EXPECT_NE(&power, &weapon);
    EXPECT_EQ(&health, &c.HealthModule()->_Barrel()) << "kept once made";
    // Three modules were asked for a gauge and there are three on the car, so the repeated read
    // added none.
    EXPECT_EQ(car.GetComponents<Barrel>().size(), 3u);
}

}  // namespace
