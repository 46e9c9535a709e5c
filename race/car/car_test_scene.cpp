/*
 * Registers five scenes that differ only in car index, each with a camera, a ground strip, crates
 * and one bot object. The bot spawns the car in Start, then plays its script from Update by
 * comparing game time with fixed marks. Steps that must happen once are latched in flags, while
 * firing and jumping repeat. Progress goes to the log, written before the frame's jumps and
 * damage, so a line shows the state those calls have yet to change.
 */
#include "race/car/car_test_scene.h"

#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"
#include "race/car/car_controller.h"
#include "race/car/player_car_piece.h"
#include "race/player/player_controller.h"
#include "race/pools/pool.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// Rolling hills with a gap to jump, the kind of ground a first location has.
std::vector<Vec2> Hills() {
    std::vector<Vec2> pts;
    for (float x = -80; x <= 3000; x += 8) {
        float y = 6 * std::sin(x * 0.011f) + 3 * std::sin(x * 0.031f);
        // The third wave starts from sin(0) at x = 400, so it joins without a step; at x = 408 it
        // adds about 0.48.
        if (x > 400) y += 10 * std::sin((x - 400) * 0.006f);
        pts.push_back({x, y});
    }
    return pts;
}

void BuildGround(engine::Scene& scene) {
    GameObject& ground = scene.CreateObject("Ground");
    ground.SetTag("Ground");
    ground.SetLayer(engine::LayerMask::NameToLayer("Ground"));
    const auto pts = Hills();
    ground.AddComponent<engine::EdgeCollider2D>(pts, false);
    // One fill and one top strip per segment. Writing i + 1 < size rather than i < size - 1 keeps
    // an empty list from wrapping the unsigned size.
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        const Vec2 a = pts[i], b = pts[i + 1];
        const Vec2 d{b.x - a.x, b.y - a.y};
        const float len = std::sqrt(d.x * d.x + d.y * d.y);
        // Radians to degrees: a segment 8 across and 6 up has len 10 and an angle of about 36.9.
        const float angle = std::atan2(d.y, d.x) * 57.29578f;
        GameObject& fill = ground.CreateChild("Fill");
        fill.transform().SetPosition({(a.x + b.x) / 2, (a.y + b.y) / 2 - 20, 0});
        auto& r = fill.AddComponent<engine::SpriteRenderer>("location_1/ground_fill");
        r.drawMode = engine::SpriteRenderer::DrawMode::Tiled;
        // The extra 0.6 makes neighbouring pieces overlap, so no seam opens where the slope
        // changes.
        r.size = {len + 0.6f, 40};
        r.SetSortingLayerName("Ground");
        GameObject& top = ground.CreateChild("Top");
        top.transform().SetPosition({(a.x + b.x) / 2, (a.y + b.y) / 2 - 0.6f, 0});
        top.transform().SetRotation(angle);
        auto& t = top.AddComponent<engine::SpriteRenderer>("location_1/ground_deco");
        t.drawMode = engine::SpriteRenderer::DrawMode::Tiled;
        t.size = {len + 0.6f, 2.4f};
        t.SetSortingLayerName("Ground");
        t.sortingOrder = 1;
    }
}

// Crates on the "Object" layer ahead, for the rockets and Bob's gun.
void BuildTargets(engine::Scene& scene) {
    for (int i = 0; i < 30; ++i) {
        const float x = 120 + i * 70.0f;
        // Repeats the first two waves of Hills, so a change there belongs here too. The third wave
        // is left out: it moves the ground by up to 10, which the base height of 14 still exceeds.
        // The heights cycle through 14, 20 and 26.
        const float y = 6 * std::sin(x * 0.011f) + 3 * std::sin(x * 0.031f) + 14 + (i % 3) * 6;
        GameObject& t = scene.CreateObject("Target");
        t.SetLayer(engine::LayerMask::NameToLayer("Object"));
        t.transform().SetPosition({x, y, 0});
        t.AddComponent<engine::BoxCollider2D>(Vec2{3, 3}).SetTrigger(true);
        auto& r = t.AddComponent<engine::SpriteRenderer>("objects/crate");
        r.SetSortingLayerName("Objects");
    }
}

// Plays a scripted run: jumps and double jumps, fire held, the car destroyed, the helicopter
// revive, Bob on foot running, jumping and shooting, boarding again.
class CarTestBot : public engine::Component {
public:
    PlayerCarSpawn spawn;
    int carIndex = 0;
    engine::Handle<engine::Camera> camera;
    // The spawn waits for Start because BuildCarTest sets carIndex and camera only after
    // AddComponent has returned.
    void Start() override {
        spawn = player_car::Spawn(*gameObject().scene(), carIndex, {0, 14, 0}, camera.Get());
    }
    void Update() override {
        const float t = static_cast<float>(engine::Time::GameTime());
        CarController* car = spawn.controller;
        PlayerController* bob = spawn.bob;
        if (!car || !bob) return;
        if (!started_ && t > 0.5f) {
            started_ = true;
            player_car::SwitchOn(spawn);
        }
        if (!started_) return;
        // Called each frame once started, also after the car is destroyed, which is how the
        // trigger counts as held.
        car->Fire();
        Report(t, *car, *bob);
        // The cycle restarts every 3 seconds, with a second jump about 0.45 later: t = 3.0, then
        // 3.43 to 3.47. Nothing latches these windows, so several frames may fall in one, and a
        // frame longer than 0.02 s can step over the first. The start at 0.5 lies past both, so
        // the first jump comes at 3.
        const float phase = std::fmod(t, 3.0f);
        if (phase < 0.02f) car->Jump(true);
        if (std::fabs(phase - 0.45f) < 0.02f) car->Jump(true);
        if (!destroyed_ && t > 9) {
            destroyed_ = true;
            car->Wound(-100000);
        }
        // The bot only reads IsInCar and never asks to board; once it turns true again, these
        // calls stop.
        if (!bob->IsInCar) {
            bob->isShooting(true);
            if (std::fmod(t, 1.6f) < 0.02f) bob->Jump();
        }
        // Needs the destruction first, about two seconds earlier. Bob's position is read after
        // Revive has returned, so the helicopter goes where he is then.
        if (destroyed_ && !revived_ && t > 11) {
            revived_ = true;
            bob->Revive();
            Pool::Animate(Pool::Name(Pool::Objects::helicopter), bob->transform().position());
        }
    }

private:
    // One line a second and one per change of state, for the scenario test that plays this run.
    void Report(float t, CarController& car, PlayerController& bob) {
        const int second = static_cast<int>(t);
        const bool in = bob.IsInCar;
        // Leaving the car at t = 9.4 logs a second line within second 9, because either change is
        // enough.
        if (second == lastSecond_ && in == lastIn_) return;
        lastSecond_ = second;
        lastIn_ = in;
        const engine::Vec3 c = car.transform().position(), b = bob.transform().position();
        engine::Log::Info("CarTest: t=" + std::to_string(t) + " car=" + std::to_string(c.x) + "," +
                          std::to_string(c.y) + " bob=" + std::to_string(b.x) + "," + std::to_string(b.y) +
                          " inCar=" + std::to_string(in) + " alive=" + std::to_string(!bob.isDie) +
                          " carOn=" + std::to_string(car.Enabled()));
    }
    bool started_ = false, destroyed_ = false, revived_ = false;
    // No running second equals -1, so the first Report always logs.
    int lastSecond_ = -1;
    bool lastIn_ = true;
};

void BuildCarTest(engine::Scene& scene, int car) {
    engine::World& world = scene.world();
    GameObject& camObj = scene.CreateObject("Main Camera");
    camObj.transform().SetPosition({0, 0, -10});
    auto& cam = camObj.AddComponent<engine::Camera>();
    cam.backgroundColor = engine::Color::FromHex("#8fd3f4");
    BuildGround(scene);
    BuildTargets(scene);
    GameObject& botObj = scene.CreateObject("CarTestBot");
    auto& bot = botObj.AddComponent<CarTestBot>();
    bot.carIndex = car;
    bot.camera = &cam;
    (void)world;
}

}  // namespace

void RegisterCarTestScenes(engine::World& world) {
    // The index is captured by value, since the builder may run after the loop has ended.
    for (int i = 0; i < 5; ++i)
        world.RegisterScene("CarTest" + std::to_string(i), [i](engine::Scene& s) { BuildCarTest(s, i); });
}
