/*
 * Registers a scene that builds a race world longer than the default one, turns debug drawing on,
 * and adds a camera, a director and a caption. The director holds handles to the current rig and
 * to the camera's follower, and gives the follower the new body whenever it replaces the rig.
 * Respawning is decided in the fixed step, Update only logs, and the camera moves in LateUpdate.
 */
#include "engine/physics/demo/physics_demo.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/demo/race_world.h"
#include "engine/physics/physics_debug_draw.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"

namespace engine {
namespace {

constexpr float kGroundLength = 300;

// Keeps the camera on the rig, a little ahead of it.
class DemoFollow : public Component {
public:
    Handle<GameObject> target;
    void LateUpdate() override {
        // With no live target the camera stays where it is until the director sets a new one.
        if (GameObject* t = target.Get()) {
            Vec3 p = t->transform().position();
            // The camera keeps its own depth; taking the rig's z would lose the distance of 10 set
            // when the scene is built.
            transform().SetPosition(Vec3(p.x + 4, p.y + 1, transform().position().z));
        }
    }
};

// Puts a new rig at the start when the old one nears the end of the ground or has lain on its back
// for a while, and says every few seconds where the rig is.
class DemoDirector : public Component {
public:
    Handle<GameObject> rigRoot;
    Handle<DemoFollow> follow;
    // The ground starts at x = -20, so 300 units of it end at 280 and the reset at 260 comes 20
    // units before the edge.
    float resetX = kGroundLength - 40;
    float nextReport = 5;
    // Counted in fixed steps, not frames or seconds.
    int upsideDownSteps = 0;

    void Spawn() {
        if (GameObject* old = rigRoot.Get()) world().Destroy(old);
        TestRig rig = BuildTestRig(*gameObject().scene(), {0, 2.5f});
        rigRoot = rig.root;
        if (DemoFollow* f = follow.Get()) f->target = rig.body;
        upsideDownSteps = 0;
    }
    Rigidbody2D* Body() const {
        GameObject* root = rigRoot.Get();
        // The name must match the child that BuildTestRig creates; otherwise the director finds no
        // body and spawns a new rig at every fixed step.
        GameObject* body = root ? root->Find("Body") : nullptr;
        return body ? body->GetComponent<Rigidbody2D>() : nullptr;
    }
    void FixedUpdate() override {
        Rigidbody2D* body = Body();
        if (!body) return Spawn();
        // Brings the rotation into -180..180 before taking its size, so whole turns do not count
        // as tilt: 350 degrees becomes -10, a tilt of 10.
        float tilt = std::fabs(std::remainder(body->rotation(), 360.0f));
        // A single step at 120 degrees or less starts the count again, so only an unbroken spell
        // on its back leads to a respawn, on the 121st step.
        upsideDownSteps = tilt > 120 ? upsideDownSteps + 1 : 0;
        if (body->position().x > resetX || upsideDownSteps > 120) Spawn();
    }
    void Update() override {
        Rigidbody2D* body = Body();
        if (world().clock().time < nextReport || !body) return;
        // Adding to the old due time, rather than to the current time, keeps reports on the marks
        // 5, 10, 15 and so on, even if one comes a little late.
        nextReport += 5;
        Vec2 p = body->position();
        Log::Info("PhysicsDemo: rig at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + "), tilt " +
                  std::to_string(body->rotation()) + " degrees, speed " +
                  std::to_string(body->velocity().Length()));
    }
};

void BuildPhysicsDemo(Scene& scene) {
    World& world = scene.world();
    PhysicsWorld& physics = PhysicsWorld::Of(world);
    physics.debugDrawEnabled = true;
    RaceWorldSettings settings;
    settings.groundLength = kGroundLength;
    // 600 segments over 300 units keep the half-unit spacing of the default settings, 200 over
    // 100.
    settings.groundSegments = 600;
    settings.debris = 100;
    settings.sensors = 50;
    TestRig rig = BuildRaceWorld(scene, settings);

    GameObject& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition(Vec3(0, 2, -10));
    cam.AddComponent<Camera>().orthographicSize = 9;
    auto& follow = cam.AddComponent<DemoFollow>();
    follow.target = rig.body;

    auto& director = scene.CreateObject("Director").AddComponent<DemoDirector>();
    director.rigRoot = rig.root;
    director.follow = &follow;

    // What the picture shows, in the colours of the shapes.
    GameObject& canvas = UiBuild::MakeCanvas(scene, "Caption", 10);
    const Color ink{0.93f, 0.95f, 0.98f, 1};
    UiBuild::MakeText(canvas, "Title", {.position = {0, 470}, .size = {1800, 70}},
                      {.text = "PHYSICS DEMO", .size = 48, .color = ink, .font = FontStyle::Bold});
    UiBuild::MakeText(
        canvas, "Legend", {.position = {0, 405}, .size = {1800, 56}},
        {.text = "A test car on springs drives over generated ground through 100 loose pieces and "
                 "50 pickups, each drawn as its physics shapes",
         .size = 30,
         .color = ink,
         .bestFit = true});
    // The colours are the overlay's own constants, so the legend follows if they change.
    struct Key {
        const char* label;
        Color color;
    } keys[] = {{"moving", physics_debug::kDynamic}, {"asleep", physics_debug::kSleeping},
                {"ground", physics_debug::kStatic},  {"pickups", physics_debug::kSensor},
                {"joints", physics_debug::kJoint},   {"contacts", physics_debug::kContact}};
    // Six labels 300 apart run from -750 to 750, which centres the row.
    float x = -750;
    for (const Key& k : keys) {
        UiBuild::MakeText(canvas, std::string("Key ") + k.label, {.position = {x, 350}, .size = {280, 44}},
                          {.text = k.label, .size = 28, .color = k.color, .font = FontStyle::Bold});
        x += 300;
    }
}

}  // namespace

}  // namespace engine

void RegisterPhysicsDemo(engine::World& world) {
    world.RegisterScene("PhysicsDemo", engine::BuildPhysicsDemo);
}
