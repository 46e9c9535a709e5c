/*
 * Builds three development scenes in which combat runs without the real race. ArenaDriver
 * registers itself with CombatLink as race, car and player, so combat code that asks for any of
 * them reaches this one object. Each frame it moves the car, starts the skills that are due and
 * fires a pooled rocket at the nearest enemy ahead. BuildGround makes what the scenes share and
 * returns the driver; each scene then adds its own enemies and skill times. Enemies get their
 * target before they are activated.
 */
#include "combat/arena/combat_arena.h"

#include <cmath>
#include <string>

#include "combat/combat_link.h"
#include "combat/content/combat_templates.h"
#include "combat/enemies/boss_controller.h"
#include "combat/enemies/enemy_controller.h"
#include "combat/projectiles/rocket_script.h"
#include "combat/projectiles/rockets_pool.h"
#include "combat/skills/skills_manager.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// The stand-in for the race, the car and Bob: drives right, fires rockets at the nearest enemy
// ahead and fires the skill of a suit at set times.
class ArenaDriver : public engine::Component, public ICombatRace, public ICombatCar, public ICombatPlayer {
public:
    float speed = 6;
    float health = 100;
    int coins = 0;
    // Seconds between rockets.
    float fireEvery = 0.7f;
    // Pairs of seconds since the start and skill name; an entry is removed once it has been used.
    std::vector<std::pair<float, std::string>> skills;
    // The car is a separate object from the driver, so it is held by handle and looked up again
    // each frame.
    engine::Handle<GameObject> body;

    // The handlers capture this, so both tokens are kept and OnDisable must remove them; otherwise
    // the events would still call into a driver that may be gone.
    void OnEnable() override {
        killToken_ = EnemyController::OnKilled.Add(
            [this](const std::string&, EnemyController::enemyType) { ++kills; });
        skillToken_ = SkillsManager::OnSkillStarted.Add([this](const std::string&) { ++skillsUsed; });
    }
    void OnDisable() override {
        EnemyController::OnKilled.Remove(killToken_);
        SkillsManager::OnSkillStarted.Remove(skillToken_);
    }
    void Start() override {
        CombatLink::RegisterRace(*this);
        CombatLink::RegisterCar(*this);
        CombatLink::RegisterPlayer(*this);
        RocketsPool::instance().Init(3, 6, 25, 50, 300, 2, "Car_Rocket");
    }
    void Update() override {
        float dt = engine::Time::DeltaTime();
        GameObject* b = body.Get();
        // Without a car the whole driver stands still, its clock, reports and skills included.
        if (!b) return;
        b->transform().SetPosition(b->transform().position() + Vec3{speed * dt, 0, 0});
        t_ += dt;
        reload_ -= dt;
        if (t_ >= nextReport_) {
            // Adds to the old mark instead of to t_, so reports stay on the 5, 10, 15 second grid
            // however long a frame takes.
            nextReport_ += 5;
            engine::Log::Info("CombatArena: kills " + std::to_string(kills) + ", coins " +
                              std::to_string(coins) + ", skills " + std::to_string(skillsUsed) +
                              ", car health " + std::to_string(static_cast<int>(health)) + ", hits taken " +
                              std::to_string(hitsTaken));
        }
        for (auto it = skills.begin(); it != skills.end();)
            if (t_ >= it->first) {
                SkillsManager::instance().MakeSkill(it->second);
                // erase returns the following entry, so the iterator is advanced by hand only when
                // nothing was erased.
                it = skills.erase(it);
            } else {
                ++it;
            }
        GameObject* target = FrontTarget(b->transform().position().xy());
        // reload_ goes on falling below zero while nobody is in range, so the first enemy to come
        // into range is shot at without delay.
        if (target && reload_ <= 0) {
            // Set before the pool is asked, so a pool with no rocket to give is tried again after
            // fireEvery, not on the next frame.
            reload_ = fireEvery;
            if (IItemBase* r = RocketsPool::instance().GetRocket("Car_Rocket")) {
                // Position and angle are set while placing the rocket, before SetActive; speed and
                // target follow once it is active.
                r->transform().SetPosition(b->transform().position() + Vec3{0.8f, 0.9f, 0});
                r->transform().SetRotation(35);
                r->object().SetActive(true);
                r->BodySpeed(speed);
                r->Go(target);
            }
        }
    }
    // race
    void Collect(CollectibleItemType, int amount) override { coins += amount; }
    bool RaceIsFinished() const override { return false; }
    void EndGame() override { engine::Log::Info("CombatArena: the main boss is down"); }
    // car
    GameObject* Body() override { return body.Get(); }
    bool Enabled() const override { return true; }
    // v is added, so damage comes in as a negative number. The floor of 10 keeps the car running
    // through the whole demo: health 15 with v = -20 gives 10, not -5.
    void Wound(float v) override {
        ++hitsTaken;
        health = std::max(10.0f, health + v);
    }
    void BossCollision(EnemyController&) override { health = std::max(10.0f, health - 20); }
    float HealthFraction() const override { return health / 100; }
    // Compares x only, so height does not matter. bestD is both the range limit and the best
    // distance so far: with the car at x 0 and enemies at 1, 12 and 24, the first is too close, 12
    // is taken and 24 is then no longer nearer. Returns null when nobody is between 2 and 32 units
    // ahead.
    GameObject* FrontTarget(Vec2 from) override {
        GameObject* best = nullptr;
        float bestD = 32;
        for (auto* e : world().FindObjectsOfType<EnemyController>()) {
            GameObject& o = e->gameObject();
            if (!o.activeInHierarchy() || e->dying()) continue;
            Vec2 p = o.transform().position().xy();
            float d = p.x - from.x;
            if (d > 2 && d < bestD) best = &o, bestD = d;
        }
        return best;
    }
    // Bob
    bool IsInCar() const override { return true; }
    GameObject* WeaponTarget() override {
        return body ? FrontTarget(body->transform().position().xy()) : nullptr;
    }

private:
    // reload_ starts at 1, so the first rocket leaves no sooner than one second in.
    float t_ = 0, reload_ = 1, nextReport_ = 5;
    int kills = 0, skillsUsed = 0, hitsTaken = 0;
    engine::EventToken killToken_ = 0, skillToken_ = 0;
};

class ArenaCamera : public engine::Component {
public:
    engine::Handle<GameObject> target;
    Vec2 offset{9, 6};  // from the car's x, and the view's height
    // Only x follows the car: with the car at x 40 the default offset puts the camera at (49, 6).
    // If the target is gone, the camera stays where it was.
    void LateUpdate() override {
        if (GameObject* t = target.Get()) {
            Vec3 p = t->transform().position();
            transform().SetPosition(Vec3{p.x + offset.x, offset.y, -10});
        }
    }
};

// A layer name missing from the table gives a negative index, and the object then keeps the layer
// it has.
void SetLayer(GameObject& o, const char* name) {
    int l = engine::LayerMask::NameToLayer(name);
    if (l >= 0) o.SetLayer(l);
}

ArenaDriver& BuildGround(engine::Scene& scene) {
    GameObject& ground = scene.CreateObject("Ground");
    ground.SetTag("Ground");
    SetLayer(ground, "Ground");
    ground.transform().SetPosition(Vec3{200, -1, 0});
    // 440 by 2 units centred on (200, -1): the ground runs from x -20 to 420 with its surface at y
    // 0, the height the enemy positions below count from.
    ground.AddComponent<engine::BoxCollider2D>(Vec2{440, 2});
    auto& fill = ground.AddComponent<engine::SpriteRenderer>("location_1/ground_fill");
    fill.drawMode = engine::SpriteRenderer::DrawMode::Tiled;
    fill.size = {440, 2};
    fill.SetSortingLayerName("Ground");
    for (int i = 0; i < 60; ++i) {
        GameObject& hill = scene.CreateObject("Far");
        auto& sr = hill.AddComponent<engine::SpriteRenderer>("location_1/far");
        sr.SetSortingLayerName("Far");
        float w = sr.sprite() ? sr.sprite()->worldSize().x : 10;
        // Neighbours overlap by 0.05 units to hide the seams. With the fallback width of 10, the
        // pieces stand at -20, -10.05, -0.1 and so on.
        hill.transform().SetPosition(Vec3{i * (w - 0.05f) - 20, -0.5f, 5});
    }
    GameObject& car = scene.CreateObject("ArenaCar");
    car.SetTag("CarMain");
    SetLayer(car, "Car");
    car.transform().SetPosition(Vec3{0, 0.6f, 0});
    // Kinematic because the driver sets the car's position itself; gravity and pushes must not
    // move it as well.
    car.AddComponent<engine::Rigidbody2D>(engine::RigidbodyDef{.type = engine::BodyType::Kinematic});
    car.AddComponent<engine::BoxCollider2D>(Vec2{3, 1.2f});
    auto& look = car.AddComponent<engine::SpriteRenderer>("combat/runner_2");
    look.flipX = true;
    look.SetSortingLayerName("Cars");
    auto& driver = scene.CreateObject("ArenaDriver").AddComponent<ArenaDriver>();
    driver.body = &car;
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    auto& c = cam.AddComponent<engine::Camera>();
    c.orthographicSize = 9;
    c.backgroundColor = {0.55f, 0.8f, 0.95f, 1};
    cam.AddComponent<ArenaCamera>().target = &car;
    GameObject& holder = scene.CreateObject("Enemies");
    combat::SetUpRaceCombat(holder);
    return driver;
}

// Target is set before activation, so code that runs on enabling can already use it. Returns null
// when no object could be made from the name.
GameObject* Place(engine::World& w, const std::string& name, Vec2 at, GameObject* target) {
    GameObject* o = w.Instantiate(name, Vec3(at, 0));
    if (!o) return nullptr;
    if (auto* e = o->GetComponent<PooledEnemy>()) e->Target = target;
    o->SetActive(true);
    return o;
}

// When this is false the scene builders return at once, leaving a scene with nothing in it but a
// warning in the log.
bool DevOnly(engine::Scene& scene) {
    if (scene.world().devMode()) return true;
    engine::Log::Warning("the combat scenes are development scenes: start with --dev");
    return false;
}

}  // namespace

void RegisterCombatArenaScenes(engine::World& world) {
    world.RegisterScene("CombatArena", [](engine::Scene& scene) {
        if (!DevOnly(scene)) return;
        ArenaDriver& d = BuildGround(scene);
        engine::World& w = scene.world();
        const char* names[] = {"Dcr_Enemy_01", "Dcr_Enemy_02", "Dcr_Senti_01", "Dcr_Mine_01", "Dcr_Drone_01"};
        for (int wave = 0; wave < 3; ++wave)
            for (int i = 0; i < 5; ++i) {
                // Waves begin at x 24, 84 and 144 with 10 units between enemies, so the third
                // enemy of the second wave stands at 24 + 60 + 20 = 104. The third and fifth names
                // are placed high up, the others just above the ground.
                float y = i == 2 ? 7.5f : i == 4 ? 5.0f : 1.2f;
                Place(w, names[i], {24.0f + wave * 60 + i * 10, y}, d.body.Get());
            }
        d.skills = {{9, "BoyScout"}, {16, "UltraForce"}, {24, "Punk"}, {32, "Tank"}};
    });
    world.RegisterScene("CombatBoss", [](engine::Scene& scene) {
        if (!DevOnly(scene)) return;
        ArenaDriver& d = BuildGround(scene);
        Place(scene.world(), "Dcr_Sentinel_01", {30, 3}, d.body.Get());
        Place(scene.world(), "Dcr_Enemy_01", {22, 1.2f}, d.body.Get());
        d.skills = {{3, "UltraForce"}};
    });
    world.RegisterScene("CombatMainBoss", [](engine::Scene& scene) {
        if (!DevOnly(scene)) return;
        ArenaDriver& d = BuildGround(scene);
        engine::World& w = scene.world();
        // The race's view: the boss rides far ahead of the car, at the race's size.
        for (auto* follow : w.FindObjectsOfType<ArenaCamera>()) {
            // Replaces the close view that BuildGround has just set up, so this has to come after
            // it.
            follow->offset = {36, 22};
            if (auto* cam = follow->gameObject().GetComponent<engine::Camera>()) cam->orthographicSize = 28;
        }
        GameObject* o = w.Instantiate("Dcr_Sentinel_05", Vec3{65, 22, 0});
        // Without the boss the scene keeps its ground and car but gets no skills.
        if (!o) return;
        if (auto* b = o->GetComponent<BossController>()) {
            // These fields are filled in before SetActive below, so the boss starts with its phase
            // and target in place.
            b->isTest = true;
            b->Step = 3;
            b->Target = d.body.Get();
        }
        o->SetActive(true);
        d.skills = {{4, "BoyScout"}};
    });
}
