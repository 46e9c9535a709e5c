#pragma once
// A world with the game's physics layers and recording stand-ins for the race, the car, Bob, the
// HUD and the effect pools, registered with the combat link.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/combat_link.h"
#include "combat/damage_info.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/world.h"

namespace combat_test {

// The position in the array is the layer number: "Default" is 0 and "NoWound" is 9. "Enemy" sits
// apart at 14, and 10 to 13 get no name here. Body() looks layers up by these names, so a renamed
// entry must be changed in the tests too.
inline engine::LayerTable GameLayers() {
    engine::LayerTable t;
    const char* names[] = {"Default",        "Car",    "Ground", "Constructions", "Object",
                           "OnlyWheezbangs", "Scraps", "Player", "Collectible",   "NoWound"};
    for (int i = 0; i < 10; ++i) t.SetName(i, names[i]);
    t.SetName(14, "Enemy");
    return t;
}

struct FakeRace : engine::Component, ICombatRace {
    std::vector<std::pair<CollectibleItemType, int>> collected;
    std::vector<std::pair<std::string, float>> skillTimes;
    std::vector<std::string> skillsUsed;
    int checkRevive = 0, levelFinished = 0, endGame = 0;
    bool finished = false, revive = true, boosters = true, mainBoss = false, testLevel = false;
    std::vector<std::function<void()>> onCarRevived;  // each one waits for Bob's boarding
    bool bobWalks = false;
    engine::Event<> playerDie;
    // Takes the waiting callbacks out of the member before running them. One that calls
    // SetOnCarRevived again then adds to the emptied member, not to the list being walked, and
    // waits for the next boarding. The walking flag drops first, so callbacks already see Bob as
    // arrived.
    void BobBoards() {
        bobWalks = false;
        auto waiting = std::move(onCarRevived);
        onCarRevived.clear();
        for (auto& f : waiting) f();
    }
    void Collect(CollectibleItemType t, int n) override { collected.push_back({t, n}); }
    // Sums the amounts of one item type: EnemyCoins 5, another type 3 and EnemyCoins 2 give 7.
    int EnemyCoins() const {
        int s = 0;
        for (auto& c : collected) s += c.first == CollectibleItemType::EnemyCoins ? c.second : 0;
        return s;
    }
    void CheckRevive() override { ++checkRevive; }
    void OnLevelFinished() override { ++levelFinished; }
    void EndGame() override { ++endGame; }
    bool RaceIsFinished() const override { return finished; }
    bool canRevive() const override { return revive; }
    void SetCanRevive(bool v) override { revive = v; }
    bool canSpawnBoosters() const override { return boosters; }
    void SetCanSpawnBoosters(bool v) override { boosters = v; }
    bool isMainBoss() const override { return mainBoss; }
    void SetIsMainBoss(bool v) override { mainBoss = v; }
    // Appends in spite of its name: two calls before Bob boards leave two callbacks, and
    // BobBoards() runs both in order.
    void SetOnCarRevived(std::function<void()> f) override { onCarRevived.push_back(std::move(f)); }
    bool BobWalksToCar() const override { return bobWalks; }
    engine::Event<>* PlayerOnDie() override { return &playerDie; }
    void OnSkillUsed(const std::string& s) override { skillsUsed.push_back(s); }
    void UpdateSkillTime(float f, const std::string& s) override { skillTimes.push_back({s, f}); }
    bool isTestLevel() const override { return testLevel; }
};

struct FakeCar : engine::Component, ICombatCar {
    // The fixture leaves this unset; a test that needs a car body assigns it.
    engine::Handle<engine::GameObject> body;
    std::vector<float> wounds;
    std::vector<float> shocks;
    int bossCollisions = 0;
    bool enabled = true, booster = false;
    float health = 1;
    engine::GameObject* Body() override { return body.Get(); }
    bool Enabled() const override { return enabled; }
    // Only records. HealthFraction() keeps the value the test chose, however many wounds arrive.
    void Wound(float v) override { wounds.push_back(v); }
    void BossCollision(EnemyController&) override { ++bossCollisions; }
    void TakeShockBullet(float s) override { shocks.push_back(s); }
    float HealthFraction() const override { return health; }
    bool BoosterRunning() const override { return booster; }
};

struct FakePlayer : engine::Component, ICombatPlayer {
    engine::Handle<engine::GameObject> body;
    std::vector<float> wounds, shocks;
    std::vector<std::string> shouts;
    bool inCar = true, dead = false;
    engine::Handle<engine::GameObject> target;
    engine::GameObject* Body() override { return body.Get(); }
    bool IsInCar() const override { return inCar; }
    bool IsDead() const override { return dead; }
    // As with the car, a wound changes no state: the player is dead only when the test says so.
    void Wound(float v) override { wounds.push_back(v); }
    void TakeShockBullet(float s) override { shocks.push_back(s); }
    void ShowShout(std::string_view s) override { shouts.emplace_back(s); }
    engine::GameObject* WeaponTarget() override { return target.Get(); }
};

struct FakeEffects : engine::Component, ICombatEffects {
    std::vector<std::string> animated;
    // Grows in step with animated: at[i] is the place of the effect animated[i].
    std::vector<engine::Vec3> at;
    int Count(const std::string& n) const {
        int k = 0;
        for (auto& a : animated) k += a == n;
        return k;
    }
    // No effect object is made, so callers of either overload get null back.
    engine::GameObject* Animate(const std::string& n, engine::Vec3 p) override {
        animated.push_back(n);
        at.push_back(p);
        return nullptr;
    }
    engine::GameObject* Animate(const std::string& n, engine::GameObject* f) override {
        return Animate(n, f ? f->transform().position() : engine::Vec3{});
    }
};

class CombatTest : public ::testing::Test {
protected:
    CombatTest() : physics(world.AddSystem<engine::PhysicsWorld>(GameLayers())) {
        engine::GameObject& links = world.CreateObject("Links");
        race = &links.AddComponent<FakeRace>();
        car = &links.AddComponent<FakeCar>();
        player = &links.AddComponent<FakePlayer>();
        effects = &links.AddComponent<FakeEffects>();
        CombatLink::RegisterRace(*race);
        CombatLink::RegisterCar(*car);
        CombatLink::RegisterPlayer(*player);
        CombatLink::RegisterEffects(*effects);
        world.Step(1.0 / 60.0);
    }
    ~CombatTest() override { CombatLink::UnregisterAll(); }
    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
    // Adding 0.5 rounds to the nearest frame: 0.01 s is 0.6 frames and runs one. It also keeps a
    // product just under a whole number from losing a frame.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    engine::GameObject& Body(const std::string& name, engine::Vec2 at, const char* layer, const char* tag,
                             engine::Vec2 size = {1, 1},
                             engine::BodyType type = engine::BodyType::Kinematic) {
        engine::GameObject& o = world.CreateObject(name);
        o.transform().SetPosition(engine::Vec3(at, 0));
        o.SetLayer(engine::LayerMask::NameToLayer(layer));
        o.SetTag(tag);
        // Without gravity a body stays where it was put, even when a test asks for a dynamic one.
        o.AddComponent<engine::Rigidbody2D>(engine::RigidbodyDef{.type = type, .gravityScale = 0});
        o.AddComponent<engine::BoxCollider2D>(size);
        return o;
    }

    engine::World world;
    // Bound to the system that world creates, so world must stay declared above it: members are
    // initialised in declaration order.
    engine::PhysicsWorld& physics;
    FakeRace* race;
    FakeCar* car;
    FakePlayer* player;
    FakeEffects* effects;
};

}  // namespace combat_test
