#include "engine/physics/demo/physics_demo.h"

#include <string>

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/demo/race_world.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kGroundLength = 300;

// Keeps the camera on the rig, a little ahead of it.
class DemoFollow : public Component {
public:
    Handle<GameObject> target;
    void LateUpdate() override {
        if (GameObject* t = target.Get()) {
            Vec3 p = t->transform().position();
            transform().SetPosition(Vec3(p.x + 4, p.y + 1, transform().position().z));
        }
    }
};

// Brings the rig back to the start when it nears the end of the ground, and says where it is.
class DemoLoop : public Component {
public:
    TestRig rig;
    float resetX = kGroundLength - 40;
    float nextReport = 5;
    void FixedUpdate() override {
        if (!rig.bodyBody) return;
        float x = rig.bodyBody->position().x;
        if (x > resetX) {
            for (Rigidbody2D* rb : gameObject().GetComponentsInChildren<Rigidbody2D>()) {
                rb->SetVelocity({0, 0});
                rb->SetAngularVelocity(0);
            }
            // Moving the rig's root teleports every body under it.
            transform().Translate(Vec3(-x, 2, 0));
        }
    }
    void Update() override {
        if (world().clock().time < nextReport || !rig.bodyBody) return;
        nextReport += 5;
        Vec2 p = rig.bodyBody->position();
        Log::Info("PhysicsDemo: rig at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + "), tilt " +
                  std::to_string(rig.bodyBody->rotation()) + " degrees, speed " +
                  std::to_string(rig.bodyBody->velocity().Length()));
    }
};

void BuildPhysicsDemo(Scene& scene) {
    World& world = scene.world();
    PhysicsWorld& physics = PhysicsWorld::Of(world);
    physics.debugDrawEnabled = true;
    RaceWorldSettings settings;
    settings.groundLength = kGroundLength;
    settings.groundSegments = 600;
    settings.debris = 100;
    settings.sensors = 50;
    TestRig rig = BuildRaceWorld(scene, settings);
    auto& loop = rig.root->AddComponent<DemoLoop>();
    loop.rig = rig;

    GameObject& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition(Vec3(0, 2, -10));
    cam.AddComponent<Camera>().orthographicSize = 9;
    cam.AddComponent<DemoFollow>().target = rig.body;
}

}  // namespace

}  // namespace engine

void RegisterPhysicsDemo(engine::World& world) { world.RegisterScene("PhysicsDemo", engine::BuildPhysicsDemo); }
