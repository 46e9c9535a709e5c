// A destructible object's blast: it clears what stands around it and only shoves the car; a crate it
// throws at the car bursts on it without throwing the car back.
#include <gtest/gtest.h>

#include <any>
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

// Counts the wounds the car is sent.
class WoundLog : public engine::Component {
public:
    float wounds = 0;
    void Awake() override {
        OnMessage("Wound", [this](const std::any& a) { wounds += std::any_cast<float>(a); });
    }
};

TEST(ObjectBlast, ACrateThrownAtTheCarBurstsOnItWithoutKnockingItButOneInItsWayIsStillAKnock) {
    struct Case {
        const char* name;
        const char* tag;   // of what the crate meets
        float crateSpeed;  // towards it
        bool knocked;      // what it meets loses speed
    };
    const Case cases[] = {
        {"a crate a blast threw at the car", "CarMain", 300, false},
        {"a crate falling back at the car", "CarMain", ObjectActor::kThrownSpeed + 10, false},
        {"a crate standing in the car's way", "CarMain", 0, true},
        {"a crate thrown at another crate", "Object", 300, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        world.AddSystem<engine::PhysicsWorld>();
        const engine::RigidbodyDef floating{.mass = 8, .gravityScale = 0, .velocity = {30, 0}};
        engine::GameObject& car = world.CreateObject("Car");
        car.SetTag(c.tag);
        auto& carBody = car.AddComponent<engine::Rigidbody2D>(floating);
        car.AddComponent<engine::BoxCollider2D>(engine::Vec2{4, 2});
        auto& wounds = car.AddComponent<WoundLog>();
        engine::GameObject& crate = world.CreateObject("Crate");
        crate.SetTag("Object");
        crate.transform().SetPosition({6, 0, 0});
        crate.AddComponent<engine::Rigidbody2D>(
            engine::RigidbodyDef{.mass = 18, .gravityScale = 0, .velocity = {-c.crateSpeed, 0}});
        crate.AddComponent<engine::BoxCollider2D>(engine::Vec2{4, 4});
        ObjectActor& actor = crate.AddComponent<ObjectActor>();
        actor.Damage = 10;
        actor.Health = 30;
        for (int i = 0; i < 30; ++i) world.Step(1.0 / 60);
        const bool bursts = std::string(c.tag) == "CarMain";
        EXPECT_EQ(crate.activeSelf(), !bursts) << "it bursts on the car only";
        if (c.knocked)
            EXPECT_LT(carBody.velocity().x, 25);
        else
            EXPECT_NEAR(carBody.velocity().x, 30, 0.5f) << "the car keeps its speed";
        EXPECT_FLOAT_EQ(wounds.wounds, bursts ? -10.0f : 0.0f) << "a crate that bursts on the car wounds it";
    }
}
