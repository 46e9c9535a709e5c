#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "race/car/car_attachments.h"

namespace {

// Fires the turret at one frame from its own place in the update walk.
struct Trigger : engine::Component {
    TurelScript* turret = nullptr;
    int64_t atFrame = 0;
    void Update() override {
        if (world().clock().frameCount == atFrame) turret->Shoot();
    }
};

TEST(TurretKick, KicksBackInTheFrameOfEachShotAndReturnsToRest) {
    engine::World world;
    Trigger& trigger = world.CreateObject("Trigger").AddComponent<Trigger>();
    engine::GameObject& muzzle = world.CreateObject("Turret");
    muzzle.transform().SetLocalPosition({3, 1, 0});
    TurelScript& turret = muzzle.AddComponent<TurelScript>();
    trigger.turret = &turret;
    const float step = 4.0f / 60;  // the kick fades at 4 per second
    for (int shot = 0; shot < 3; ++shot) {
        // Long at rest, then a shot from a component ahead of it in the walk.
        for (int i = 0; i < 40; ++i) world.Step(1.0 / 60);
        ASSERT_FLOAT_EQ(muzzle.transform().localPosition().x, 3) << shot;
        trigger.atFrame = world.clock().frameCount + 1;
        world.Step(1.0 / 60);
        EXPECT_NEAR(muzzle.transform().localPosition().x, 3 - 0.6f * (1 - step), 1e-4) << shot;
        world.Step(1.0 / 60);
        EXPECT_NEAR(muzzle.transform().localPosition().x, 3 - 0.6f * (1 - 2 * step), 1e-4) << shot;
    }
    // A shot between frames shows in the next one.
    for (int i = 0; i < 40; ++i) world.Step(1.0 / 60);
    turret.Shoot();
    world.Step(1.0 / 60);
    EXPECT_NEAR(muzzle.transform().localPosition().x, 3 - 0.6f * (1 - step), 1e-4);
    EXPECT_FLOAT_EQ(muzzle.transform().localPosition().y, 1);
}

}  // namespace
