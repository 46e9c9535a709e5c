// A destructible object's blast: it clears what stands around it and only shoves the car.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/world.h"
#include "world/objects/object_actor.h"

TEST(ObjectBlast, PushesObjectsWithItsForceAndTheCarOnlyAsFarAsAShove) {
    struct Case {
        const char* tag;
        float x;      // from the blast's centre
        float speed;  // its speed away from the blast just after it
    };
    const Case cases[] = {
        {"Object", 4, 400 * (1 - 4.0f / 12)},  // a crate next to it flies off
        {"Object", -9, 400 * (1 - 9.0f / 12)},
        {"CarMain", -4, ObjectActor::kCarBlastPush},  // the car coming at it: pushed back, not thrown
        {"CarMain", -11.4f, 400 * (1 - 11.4f / 12)},  // a blast's edge pushes less than the shove
        {"Untagged", 4, 0},
    };
    engine::World world;
    world.AddSystem<engine::PhysicsWorld>();
    std::vector<engine::Rigidbody2D*> bodies;
    for (const Case& c : cases) {
        engine::GameObject& o = world.CreateObject(c.tag);
        o.SetTag(c.tag);
        o.transform().SetPosition({c.x, 0, 0});
        bodies.push_back(
            &o.AddComponent<engine::Rigidbody2D>(engine::RigidbodyDef{.mass = 3, .gravityScale = 0}));
        o.AddComponent<engine::BoxCollider2D>(engine::Vec2{1, 1}).SetTrigger(true);  // no knocks between them
    }
    engine::GameObject& barrel = world.CreateObject("Barrel");
    ObjectActor& actor = barrel.AddComponent<ObjectActor>();
    actor.ExplosionForce = 400;
    actor.ExplosionRadius = 12;
    world.Step(1.0 / 60);
    actor.ObjectDestroy();
    world.Step(1.0 / 60);
    for (size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE(std::string(cases[i].tag) + " at " + std::to_string(cases[i].x));
        const float away = cases[i].x > 0 ? bodies[i]->velocity().x : -bodies[i]->velocity().x;
        EXPECT_NEAR(away, cases[i].speed, 0.5f);
    }
    EXPECT_FALSE(barrel.activeSelf());
}
