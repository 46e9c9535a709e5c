/*
 * Moves a wheel through a chain of levels and checks that ChangeParticles swaps the smoke object
 * under it. The level comes from the shared Progress record, the smoke from templates registered
 * in the world, and a step runs before the children are counted.
 */
#include <gtest/gtest.h>

#include "core/progress/progress.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "race/car/car_attachments.h"

namespace {

TEST(WheelSmoke, EachChangeOfLocationLeavesOnlyTheNewLocationsSmokeOnTheWheel) {
    engine::World world;
    for (const char* name : {"WheelsSmoke", "WheelsSmokeSnow"})
        world.RegisterTemplate(name, [name] { return engine::GameObject::Make(name); });
    Progress::game(ProgressRecords::Game{});
    Progress::game().activeLevel = "Level1";
    engine::GameObject& wheel = world.CreateObject("Wheel");
    CollisionEvent& relay = wheel.AddComponent<CollisionEvent>();
    // The first step already gives the wheel a child, so the cases begin with something to
    // replace.
    world.Step(1.0 / 60);
    ASSERT_EQ(wheel.children().size(), 1u);
    struct Case {
        const char* level;
        const char* smoke;  // none in location 4
    };
    const Case cases[] = {{"Level2", "WheelsSmoke"},
                          {"Level3", "WheelsSmokeSnow"},
                          {"Level4", nullptr},
                          {"Level1", "WheelsSmoke"},
                          {"Level2", "WheelsSmoke"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Progress::game().activeLevel = c.level;
        relay.ChangeParticles();
        world.Step(1.0 / 60);
        ASSERT_EQ(wheel.children().size(), c.smoke ? 1u : 0u);
        if (!c.smoke) continue;
        EXPECT_EQ(wheel.children()[0]->name(), c.smoke);
        // The handle must have moved on to the new child, not stay with the one just removed.
        EXPECT_EQ(relay.particle.Get(), wheel.children()[0].get());
    }
}

}  // namespace
