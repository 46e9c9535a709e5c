/*
 * Steps the demo scene headless and checks it from two sides. One test lets the rig drive while a
 * sink counts what the debug overlay hands over, then flips the overlay with key events put in the
 * input queue. The other asks the physics world for its debug geometry directly and tells the
 * lines apart by colour. Time moves only through Step, so a queued key has no effect on the
 * overlay until the step after it.
 */
#include "engine/physics/demo/physics_demo.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

class CountingSink : public PhysicsDebugSink {
public:
    size_t lines = 0;
    int calls = 0;
    void DrawLines(const PhysicsDebugGeometry& g) override {
        // Overwritten on each call, so it holds the latest frame's lines, while calls adds up over
        // the run.
        lines = g.lines.size();
        ++calls;
    }
};

TEST(PhysicsDemo, RunsHeadlessWithTheRigDrivingAndTheOverlayOn) {
    World world;
    Input& input = world.AddSystem<Input>();
    world.AddSystem<RenderSystem>();  // the null backend
    RegisterPhysicsDemo(world);
    ASSERT_TRUE(world.HasScene("PhysicsDemo"));
    world.LoadScene("PhysicsDemo");
    world.Step(1.0 / 60.0);
    PhysicsWorld* physics = world.GetSystem<PhysicsWorld>();
    ASSERT_NE(physics, nullptr);
    EXPECT_TRUE(physics->debugDrawEnabled);
    CountingSink sink;
    physics->SetDebugSink(&sink);

    GameObject* body = world.Find("TestRig/Body");
    ASSERT_NE(body, nullptr);
    float startX = body->transform().position().x;
    for (int i = 0; i < 600; ++i) world.Step(1.0 / 60.0);
    // 600 steps are 10 s, so the rig must average over 2 units per second.
    EXPECT_GT(body->transform().position().x - startX, 20);
    EXPECT_GT(sink.calls, 500);
    EXPECT_GT(sink.lines, 600u) << "ground, rig, debris, pickups and joints";

    // Outside development mode the key does nothing.
    input.Queue({PlatformEvent::Type::KeyDown, 0, 0, 0, kPhysicsDebugKey});
    world.Step(1.0 / 60.0);
    EXPECT_TRUE(physics->debugDrawEnabled);
    input.Queue({PlatformEvent::Type::KeyUp, 0, 0, 0, kPhysicsDebugKey});
    world.Step(1.0 / 60.0);

    // In development mode it switches the overlay off and on again.
    world.SetDevMode(true);
    input.Queue({PlatformEvent::Type::KeyDown, 0, 0, 0, kPhysicsDebugKey});
    world.Step(1.0 / 60.0);
    EXPECT_FALSE(physics->debugDrawEnabled);
    // Taken after the step that switched the overlay off, so anything drawn during that step is
    // not counted.
    int calls = sink.calls;
    input.Queue({PlatformEvent::Type::KeyUp, 0, 0, 0, kPhysicsDebugKey});
    world.Step(1.0 / 60.0);
    EXPECT_EQ(sink.calls, calls) << "nothing drawn while off";
    input.Queue({PlatformEvent::Type::KeyDown, 0, 0, 0, kPhysicsDebugKey});
    world.Step(1.0 / 60.0);
    EXPECT_TRUE(physics->debugDrawEnabled);
    // The sink is declared after the world and dies before it, so the world must let go of the
    // pointer first.
    physics->SetDebugSink(nullptr);
}

TEST(PhysicsDebugGeometry, ShowsShapesJointsAndContacts) {
    World world;
    PhysicsWorld& physics = world.AddSystem<PhysicsWorld>();
    RegisterPhysicsDemo(world);
    world.LoadScene("PhysicsDemo");
    for (int i = 0; i < 120; ++i) world.Step(1.0 / 60.0);
    PhysicsDebugGeometry g;
    physics.BuildDebugGeometry(g);
    int joints = 0, contacts = 0, sensors = 0;
    for (const auto& l : g.lines) {
        joints += l.color == physics_debug::kJoint;
        contacts += l.color == physics_debug::kContact;
        sensors += l.color == physics_debug::kSensor;
    }
    // Six joints at two lines or more each give at least 12.
    EXPECT_GE(joints, 6 * 2) << "three joints per hub, two hubs";
    EXPECT_GT(contacts, 0);
    EXPECT_GT(sensors, 50 * 20) << "fifty pickups drawn as circles";
}

}  // namespace
}  // namespace engine
