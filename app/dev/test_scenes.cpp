/*
 * Builds six small scenes for development and registers them with the world. Each builder creates
 * a camera and scenery, adds one controller component, then fills that component's handles and
 * overlay and gives the overlay buttons that call back into it. The fields are set after
 * AddComponent, so a controller's Start has to run later than its builder, because it already uses
 * them. The button callbacks capture the controller by reference and need it to live as long as
 * the buttons do. Timings come from one steady clock, read per frame by a stopwatch component or
 * directly around a pool call.
 */
#include "app/dev/test_scenes.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/dev/test_overlay.h"
#include "combat/combat_link.h"
#include "combat/content/combat_templates.h"
#include "combat/debris/pool_scraps_dynamic.h"
#include "combat/projectiles/item_base.h"
#include "combat/projectiles/rockets_pool.h"
#include "core/game/game.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "race/car/car_controller.h"
#include "race/car/player_car_piece.h"
#include "race/loader/entrance.h"
#include "race/loader/trip_scene.h"
#include "race/player/player_controller.h"
#include "services/dev/test_scenes/dev_scene_loader.h"
#include "services/dev/test_scenes/test_menu_scenes.h"
#include "world/generators/pooled_enemy.h"
#include "world/level/level_generator.h"
#include "world/parallax/parallax_system.h"

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::Text;
using engine::Vec2;
using engine::Vec3;
using engine::UiBuild::MakeButton;
using test_overlay::MakeOverlay;
using test_overlay::Overlay;

namespace {

const Color kSky = Color::FromHex("#8fd3f4");
const Color kInk = Color::FromHex("#1b2a4a");

// The steady clock's start point is arbitrary, so only the difference of two readings means
// anything. It can't run backwards when the system time is changed, which keeps differences from
// going negative.
double NowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Rounds to three decimals, so 1.23456 becomes "1.235". snprintf cuts off what doesn't fit the
// buffer instead of writing past it.
std::string Ms(double ms) {
    char b[32];
    std::snprintf(b, sizeof b, "%.3f", ms);
    return b;
}

// A negative index means the layer table has no such name; the object then keeps the layer it had.
void SetLayer(GameObject& o, const char* name) {
    int l = engine::LayerMask::NameToLayer(name);
    if (l >= 0) o.SetLayer(l);
}

// The returned reference is what builders store as a handle or pass to the generator and the
// parallax. `size` goes straight into orthographicSize, which is half the height of the view.
engine::Camera& MakeCamera(engine::Scene& scene, Vec3 at, float size) {
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition(at);
    auto& c = cam.AddComponent<engine::Camera>();
    c.orthographicSize = size;
    c.backgroundColor = kSky;
    return c;
}

// Flat ground from x0 to x1 with the first location's look and hills behind.
void MakeGround(engine::Scene& scene, float x0, float x1) {
    GameObject& ground = scene.CreateObject("Ground");
    ground.SetTag("Ground");
    SetLayer(ground, "Ground");
    float w = x1 - x0;
    // The box is 2 high and centred at y -1, so its upper face lies at y 0, which the scenes use
    // as ground level. From -100 to 3000 it is 3100 wide with its centre at x 1450.
    ground.transform().SetPosition(Vec3{(x0 + x1) / 2, -1, 0});
    ground.AddComponent<engine::BoxCollider2D>(Vec2{w, 2});
    // The fill hangs below the ground's top (y 0).
    GameObject& below = ground.CreateChild("Fill");
    // Local to the ground at y -1, this puts the centre at world y -20; a height of 40 then
    // reaches from -40 up to 0, level with the collider's top.
    below.transform().SetLocalPosition(Vec3{0, -19, 0});
    auto& fill = below.AddComponent<engine::SpriteRenderer>("location_1/ground_fill");
    fill.drawMode = engine::SpriteRenderer::DrawMode::Tiled;
    fill.size = {w, 40};
    fill.SetSortingLayerName("Ground");
    GameObject& top = ground.CreateChild("Top");
    // Centred at world y -0.6 and 2.4 high, the strip reaches from -1.8 to 0.6, so it stands a
    // little above the ground line. The sorting order of 1 draws it over the fill, which shares
    // its layer.
    top.transform().SetLocalPosition(Vec3{0, 0.4f, 0});
    auto& deco = top.AddComponent<engine::SpriteRenderer>("location_1/ground_deco");
    deco.drawMode = engine::SpriteRenderer::DrawMode::Tiled;
    deco.size = {w, 2.4f};
    deco.SetSortingLayerName("Ground");
    deco.sortingOrder = 1;
    // Hills are set side by side until x1 is passed. Each step is 0.05 shorter than the sprite so
    // neighbours overlap and show no gap; without a sprite the width counts as 10 and the step is
    // 9.95. The lower limit of 1 keeps x growing, since a very narrow sprite would otherwise make
    // the loop endless.
    for (float x = x0; x < x1;) {
        GameObject& hill = scene.CreateObject("Far");
        auto& sr = hill.AddComponent<engine::SpriteRenderer>("location_1/far");
        sr.SetSortingLayerName("Far");
        float hw = sr.sprite() ? sr.sprite()->worldSize().x : 10;
        hill.transform().SetPosition(Vec3{x + hw / 2, -0.5f, 5});
        x += std::max(hw - 0.05f, 1.0f);
    }
}

// A stopwatch over whole frames: the time from one frame's update to the next one's.
class FrameStopwatch : public engine::Component {
public:
    // lastMs is the latest full interval. peakMs only grows here, but other components may set it
    // back to 0 to begin a new measurement.
    double lastMs = 0, peakMs = 0;
    float warmup = 1;  // the first second's frames (loading) don't count for the peak
    // The first call has no earlier reading and only stores the time. From the second on, the
    // interval covers everything done between two updates, including the work of other components
    // and drawing.
    void Update() override {
        double now = NowMs();
        if (last_ > 0) {
            lastMs = now - last_;
            if (engine::Time::UnscaledTime() > warmup) peakMs = std::max(peakMs, lastMs);
        }
        last_ = now;
    }

private:
    // Zero means that no update has happened yet.
    double last_ = 0;
};

// ---- CarControllerTest: the player's car and Bob with their controls, without a race ----

class CarControllerTest : public engine::Component {
public:
    PlayerCarSpawn spawn;
    engine::Handle<engine::Camera> camera;
    Overlay overlay;
    // Holds the wish to shoot, whether or not Bob is in the car. It begins as true because Start
    // flips it once, which brings flag, Bob and button label to the same "off" state.
    bool shooting = true;
    engine::Handle<Text> shootLabel;

    void Start() override {
        spawn = player_car::Spawn(*gameObject().scene(), 0, {0, 14, 0}, camera.Get());
        player_car::SwitchOn(spawn);
        SwitchShooting();  // starts on, and is thereby turned off
    }
    // The car and Bob are asked separately, and either may be missing. Bob jumps by himself only
    // when he is out of the car.
    void Jump() {
        if (spawn.controller) spawn.controller->Jump(true);
        if (spawn.bob && !spawn.bob->IsInCar) spawn.bob->Jump();
    }
    // The car fires once per call and only while its controller is enabled. Bob on foot is handed
    // the current shooting flag instead, so what he does here depends on the Shoot button.
    void Fire() {
        if (spawn.controller && spawn.controller->Enabled()) spawn.controller->Fire();
        if (spawn.bob && !spawn.bob->IsInCar) spawn.bob->isShooting(shooting);
    }
    void SwitchShooting() {
        shooting = !shooting;
        // While Bob sits in the car he is told not to shoot whatever the flag says; the flag
        // itself is kept and still shown on the button.
        if (spawn.bob) spawn.bob->isShooting(shooting && !spawn.bob->IsInCar);
        if (Text* t = shootLabel.Get()) t->SetText(shooting ? "Shoot: On" : "Shoot: Off");
    }
    void Update() override {
        auto* input = world().GetSystem<engine::Input>();
        if (input && input->GetKeyDown("Space")) Jump();
        if (input && input->GetKeyDown("F")) Fire();
        // Without a controller the status line keeps its last text. The cast drops the fraction,
        // so x 12.9 is shown as 12.
        if (CarController* car = spawn.controller) {
            Vec3 p = car->transform().position();
            overlay.Status("car x " + std::to_string(static_cast<int>(p.x)) +
                           "   in the car: " + (spawn.bob && spawn.bob->IsInCar ? "yes" : "no") +
                           "   shooting: " + (shooting ? "on" : "off"));
        }
    }
};

void BuildCarControllerTest(engine::Scene& scene) {
    engine::Camera& cam = MakeCamera(scene, {0, 8, -10}, trip_scene::kViewHalfHeight);
    MakeGround(scene, -100, 3000);
    auto& test = scene.CreateObject("TestSceneController").AddComponent<CarControllerTest>();
    test.camera = &cam;
    test.overlay = MakeOverlay(scene, "CarControllerTest");
    test.overlay.Add(
        "Jump", [&test] { test.Jump(); }, "ui/button_green");
    test.overlay.Add(
        "Fire", [&test] { test.Fire(); }, "ui/button_red");
    // The label has to agree with the state that Start leaves behind, which is off. The text
    // inside the button is kept so that SwitchShooting can rewrite it.
    Button& shoot = test.overlay.Add("Shoot: Off", [&test] { test.SwitchShooting(); });
    test.shootLabel = shoot.gameObject().GetComponentInChildren<Text>(true);
}

// ---- EnemyTestScene: enemies in bulk and what a frame costs with them ----

class EnemySceneController : public engine::Component, public ICombatRace {
public:
    // Upper limit for SetCount and also the number of cages, so every enemy index below the count
    // has a place.
    static constexpr int kMax = 159;
    static constexpr int kStep = 5;
    std::vector<engine::Handle<GameObject>> enemies;
    // Spawn places, indexed by creation order. Start fills them before its SetCount call, which
    // would otherwise read past the end.
    std::vector<Vec2> cages;
    engine::Handle<GameObject> target;
    engine::Handle<FrameStopwatch> stopwatch;
    engine::Handle<Text> fireLabel;
    Overlay overlay;
    int count = 0;

    void Start() override {
        // Combat code reaches the race through this link. The class overrides nothing of
        // ICombatRace, so the interface's own default behaviour applies in this scene.
        CombatLink::RegisterRace(*this);
        // Rows of 20 places, 3.2 apart across and 3 apart upwards. Number 45 is column 5 of row 2,
        // which gives x -14 and y 7.2.
        for (int i = 0; i < kMax; ++i) cages.push_back({-30.0f + (i % 20) * 3.2f, 1.2f + (i / 20) * 3.0f});
        // The target begins inactive to match the "Fire: Off" label.
        if (GameObject* t = target.Get()) t->SetActive(false);
        SetCount(10);
    }
    // Enemies are created only when more are wanted than ever before, and are never destroyed
    // here; a lower count just deactivates the tail. Going from 10 to 15 creates five, and after
    // Clear the next +5 wakes the first five again. Out-of-range requests are clamped, so 155 plus
    // 5 ends at 159.
    void SetCount(int n) {
        static const char* const kNames[] = {"Dcr_Enemy_01", "Dcr_Enemy_02", "Dcr_Senti_01", "Dcr_Drone_01"};
        count = std::clamp(n, 0, kMax);
        while (static_cast<int>(enemies.size()) < count) {
            const char* name = kNames[world().random().Range(0, 4)];
            Vec2 at = cages[enemies.size()];
            GameObject* o = world().Instantiate(name, Vec3(at, 0));
            // The list doesn't grow when creation fails, so going on would repeat the loop without
            // end if the template can't be made.
            if (!o) break;
            // The target is handed over once, at creation, and stays the same object when Fire
            // switches it on or off.
            if (auto* e = o->GetComponent<PooledEnemy>()) e->Target = target.Get();
            enemies.emplace_back(o);
        }
        for (size_t i = 0; i < enemies.size(); ++i)
            if (GameObject* o = enemies[i].Get()) o->SetActive(static_cast<int>(i) < count);
        // The peak starts afresh with each change, so that it describes the present number of
        // enemies and not an earlier, larger crowd.
        if (FrameStopwatch* s = stopwatch.Get()) s->peakMs = 0;
        engine::Log::Info("EnemyTestScene: " + std::to_string(count) + " enemies");
    }
    void Clear() { SetCount(0); }
    // Toggles the target object itself; the enemies are not told. The label is read back from the
    // object's state, so the two can't drift apart.
    void Fire() {
        GameObject* t = target.Get();
        if (!t) return;
        t->SetActive(!t->activeSelf());
        if (Text* l = fireLabel.Get()) l->SetText(t->activeSelf() ? "Fire: On" : "Fire: Off");
    }
    void LateUpdate() override {
        if (FrameStopwatch* s = stopwatch.Get())
            overlay.Status(std::to_string(count) + " enemies   frame " + Ms(s->lastMs) + " ms   peak " +
                           Ms(s->peakMs) + " ms");
    }
};

void BuildEnemyTestScene(engine::Scene& scene) {
    MakeCamera(scene, {0, 12, -10}, 20);
    MakeGround(scene, -80, 120);
    GameObject& holder = scene.CreateObject("Enemies");
    // Combat is set up before the controller is added, because the controller's Start already
    // spawns enemies.
    combat::SetUpRaceCombat(holder);
    GameObject& target = scene.CreateObject("Target");
    target.SetTag("Player");
    target.transform().SetPosition({28, 1.2f, 0});
    target.AddComponent<engine::SpriteRenderer>("objects/crate").SetSortingLayerName("Objects");
    auto& c = scene.CreateObject("EnemySceneController").AddComponent<EnemySceneController>();
    c.stopwatch = &scene.CreateObject("Stopwatch").AddComponent<FrameStopwatch>();
    c.target = &target;
    c.overlay = MakeOverlay(scene, "EnemyTestScene");
    c.overlay.Add(
        "+5", [&c] { c.SetCount(c.count + EnemySceneController::kStep); }, "ui/button_green");
    c.overlay.Add(
        "Clear", [&c] { c.Clear(); }, "ui/button_red");
    Button& fire = c.overlay.Add("Fire: Off", [&c] { c.Fire(); });
    c.fireLabel = fire.gameObject().GetComponentInChildren<Text>(true);
}

// ---- TestGenerators: the ground and object generators on the real patterns ----

class TestLevelGenerator : public engine::Component {
public:
    engine::Handle<LevelGenerator> generator;
    engine::Handle<engine::Camera> camera;
    engine::Handle<FrameStopwatch> stopwatch;
    Overlay overlay;
    // Passed to the generator's Init when the level is built. Changing it later alters the status
    // line but not a level that already exists.
    bool objects = true;
    float speed = 50;  // units per second of real time

    void Start() override { Build(); }
    // Init carries the switches for what is generated and has to come before BuildLevel, which
    // produces the trip level for location 1.
    void Build() {
        LevelGenerator* g = generator.Get();
        if (!g) return;
        g->Init(true, false, false, objects, false, false, false);
        g->BuildLevel(Game::Scene::Trip, 1);
    }
    // Moves the camera by real time, so a changed time scale doesn't alter its pace: at speed 50 a
    // frame of 0.02 seconds advances it by 1 unit. The generator has this camera as its
    // followCamera.
    void Update() override {
        if (engine::Camera* c = camera.Get()) {
            Vec3 p = c->transform().position();
            c->transform().SetPosition(p + Vec3{speed * engine::Time::UnscaledDeltaTime(), 0, 0});
        }
    }
    void LateUpdate() override {
        if (FrameStopwatch* s = stopwatch.Get()) {
            std::string line = "frame " + Ms(s->lastMs) + " ms";
            // The limit of 1 second equals the stopwatch's default warmup. Before that its peak is
            // still 0 and would mislead.
            if (engine::Time::UnscaledTime() > 1) line += "   peak " + Ms(s->peakMs) + " ms";
            overlay.Status(line + (objects ? "   objects on" : "   objects off"));
        }
    }
};

void BuildTestGenerators(engine::Scene& scene) {
    engine::Camera& cam = MakeCamera(scene, {0, 10, -10}, trip_scene::kViewHalfHeight);
    GameObject& genObject = scene.CreateObject("LevelGenerator");
    auto& generator = genObject.AddComponent<LevelGenerator>();
    generator.followCamera = &cam;
    generator.LoadContent();
    generator.SetEnabled(false);  // BuildLevel switches it on
    ParallaxSystem::Create(&cam, 1);
    Entrance::SetupGroundForLocation(1);
    auto& test = scene.CreateObject("TestLevelGenerator").AddComponent<TestLevelGenerator>();
    test.generator = &generator;
    test.camera = &cam;
    test.stopwatch = &scene.CreateObject("Stopwatch").AddComponent<FrameStopwatch>();
    test.overlay = MakeOverlay(scene, "TestGenerators");
    // Stops at 0, so the camera never travels backwards: two presses take 50 to 25 and then to 0.
    // Faster has no upper limit.
    test.overlay.Add("Slower", [&test] { test.speed = std::max(0.0f, test.speed - 25); });
    test.overlay.Add(
        "Faster", [&test] { test.speed += 25; }, "ui/button_green");
}

// ---- TestScraps: the debris pool ----

class TestScraps : public engine::Component {
public:
    std::vector<std::string> names;
    Overlay overlay;
    Vec2 spawnPoint{0, 6};
    int spawns = 0;
    double longest = 0;

    // The pool must be initialised before its dictionary is read for names. The first spawn
    // follows at once, so that the costs of first use fall on a call that isn't counted.
    void Start() override {
        PoolScrapsDynamic::Init(100);
        for (auto& [name, record] : PoolScrapsDynamic::instance().scrapDict) names.push_back(name);
        Spawn(1);
    }
    // Picks n names at random, repeats allowed, and times the pool's call alone; the picking is
    // finished before the clock starts. With no names it returns early, since there would be
    // nothing to choose from.
    void Spawn(int n) {
        if (names.empty()) {
            overlay.Status("The debris pool has no pieces");
            return;
        }
        std::vector<std::string> pick;
        for (int i = 0; i < n; ++i)
            pick.push_back(names[world().random().Range(0, static_cast<int>(names.size()))]);
        double start = NowMs();
        PoolScrapsDynamic::SpawnScrapsWithForce(spawnPoint, pick);
        double ms = NowMs() - start;
        // The first spawn shows the number of kinds in place of a time and doesn't enter the
        // maximum. As Start makes that spawn, the first button press is already the second and is
        // measured.
        if (++spawns >= 2) {
            longest = std::max(longest, ms);
            overlay.Status(std::to_string(n) + " pieces in " + Ms(ms) + " ms   longest " + Ms(longest) +
                           " ms   (" + std::to_string(names.size()) + " kinds)");
        } else {
            overlay.Status(std::to_string(names.size()) + " kinds of debris");
        }
    }
};

void BuildTestScraps(engine::Scene& scene) {
    MakeCamera(scene, {0, 8, -10}, 14);
    MakeGround(scene, -60, 60);
    auto& test = scene.CreateObject("TestScraps").AddComponent<TestScraps>();
    test.overlay = MakeOverlay(scene, "TestScraps");
    // n is captured by value because the loop variable is gone when a button is pressed.
    for (int n : {1, 5, 10, 20})
        test.overlay.Add("Spawn " + std::to_string(n), [&test, n] { test.Spawn(n); });
}

// ---- TestRocketPool: the projectile pool ----

class TestRocketPool : public engine::Component {
public:
    std::vector<std::string> names;
    engine::Handle<GameObject> target;
    Overlay overlay;
    int spawns = 0;
    double longest = 0;
    std::string longestName;

    // Only kinds whose template is registered are given to the pool and listed, so SpawnOne can't
    // ask for one the world doesn't know. With neither present the list stays empty and the
    // buttons do nothing.
    void Start() override {
        RocketsPool& pool = RocketsPool::instance();
        for (const char* n : {"Car_Rocket", "Pepper_Rocket"})
            if (world().HasTemplate(n)) {
                pool.Init(3, 6, 25, 50, 300, 2, n);
                names.push_back(n);
            }
        overlay.Status(std::to_string(names.size()) + " projectile kinds in the pool");
    }
    // Takes a random kind from the pool, places and turns it while setting it up, activates it and
    // sends it at the target. The time covers all of these steps, not just the fetch from the
    // pool.
    void SpawnOne() {
        if (names.empty()) return;
        const std::string& name = names[world().random().Range(0, static_cast<int>(names.size()))];
        double start = NowMs();
        IItemBase* rocket = RocketsPool::instance().GetRocket(name);
        // A failed fetch is logged and left out of both the spawn count and the timings.
        if (!rocket) {
            engine::Log::Error("Item " + name + " is null");
            return;
        }
        rocket->transform().SetPosition({0, 2, 0});
        rocket->transform().SetRotation(35);
        rocket->object().SetActive(true);
        rocket->Go(target.Get());
        double ms = NowMs() - start;
        // The first rocket is left out of the maximum and leaves the status text alone. Nothing is
        // launched in Start, so that is the first one asked for by button; a first press of "Spawn
        // 5" therefore measures four.
        if (++spawns >= 2) {
            if (ms > longest) {
                longest = ms;
                longestName = name;
            }
            overlay.Status(Ms(ms) + " ms   longest " + Ms(longest) + " ms  " + longestName);
        }
    }
};

void BuildTestRocketPool(engine::Scene& scene) {
    MakeCamera(scene, {16, 8, -10}, 14);
    MakeGround(scene, -40, 80);
    GameObject& target = scene.CreateObject("Target");
    target.transform().SetPosition({34, 1.2f, 0});
    SetLayer(target, "Object");
    // As a trigger the box reports overlaps without pushing bodies away.
    target.AddComponent<engine::BoxCollider2D>(Vec2{3, 3}).SetTrigger(true);
    target.AddComponent<engine::SpriteRenderer>("objects/crate").SetSortingLayerName("Objects");
    // The pool component is created before the test component, whose Start fetches it through
    // RocketsPool::instance().
    scene.CreateObject("RocketsPool").AddComponent<RocketsPool>();
    auto& test = scene.CreateObject("TestRocketPool").AddComponent<TestRocketPool>();
    test.target = &target;
    test.overlay = MakeOverlay(scene, "TestRocketPool");
    test.overlay.Add(
        "Spawn", [&test] { test.SpawnOne(); }, "ui/button_green");
    test.overlay.Add("Spawn 5", [&test] {
        for (int i = 0; i < 5; ++i) test.SpawnOne();
    });
}

// ---- TestParallax: the parallax of each location under a free camera ----

class TestParallax : public engine::Component {
public:
    engine::Handle<engine::Camera> camera;
    Overlay overlay;
    int location = 1;
    float startSize = 0;

    void Start() override { SetLocation(1); }
    // The old parallax is removed before the new one is created; otherwise the layers of two
    // locations would lie over each other. The camera stays where it was moved to.
    void SetLocation(int n) {
        location = n;
        ParallaxSystem::RemoveExistingParallax();
        ParallaxSystem::Create(camera.Get(), n);
        overlay.Status("location " + std::to_string(n) + "   arrows or A/D/W/S move the camera");
    }
    // Real time is used, so the view still moves when the time scale is 0. A fully held axis moves
    // it 30 units a second sideways or 10 upwards. The touch delta is subtracted, so the picture
    // follows the finger: 10 to the right moves the camera 1 unit left.
    void Update() override {
        engine::Camera* c = camera.Get();
        auto* input = world().GetSystem<engine::Input>();
        if (!c || !input) return;
        Vec3 p = c->transform().position();
        float dt = engine::Time::UnscaledDeltaTime();
        p.x += input->GetAxis("Horizontal") * 30 * dt;
        p.y += input->GetAxis("Vertical") * 10 * dt;
        // One moving touch drags the view.
        if (input->touchCount() == 1 && input->GetTouch(0).phase == engine::TouchPhase::Moved)
            p.x -= input->GetTouch(0).deltaPosition.x * 0.1f;
        c->transform().SetPosition(p);
    }
};

void BuildTestParallax(engine::Scene& scene) {
    engine::Camera& cam = MakeCamera(scene, {0, 10, -10}, trip_scene::kViewHalfHeight);
    auto& test = scene.CreateObject("TextParallax").AddComponent<TestParallax>();
    test.camera = &cam;
    test.overlay = MakeOverlay(scene, "TestParallax");
    for (int n = 1; n <= 4; ++n)
        test.overlay.Add("Location " + std::to_string(n), [&test, n] { test.SetLocation(n); });
}

}  // namespace

// Outside development mode nothing is registered, so these names can't be loaded. Only the builder
// functions are handed over here.
void RegisterDevTestScenes(engine::World& world) {
    if (!world.devMode()) return;
    world.RegisterScene("CarControllerTest", BuildCarControllerTest);
    world.RegisterScene("EnemyTestScene", BuildEnemyTestScene);
    world.RegisterScene("TestGenerators", BuildTestGenerators);
    world.RegisterScene("TestScraps", BuildTestScraps);
    world.RegisterScene("TestRocketPool", BuildTestRocketPool);
    world.RegisterScene("TestParallax", BuildTestParallax);
}
