/*
 * Runs a whole player car against the combat code through the hooks that join them, and checks
 * what each side makes of the other, from rocket targets and boss collisions to shadows and the
 * storm cloud. The fixture registers the templates, lays the ground and wires the hooks; a test
 * that needs the car then calls Make, which spawns it and lets it run for a moment. The hooks and
 * several flags are static, so the fixture resets them around each test.
 */
#include "race/combat_piece/car_combat_hooks.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "combat/boosters/booster_effects.h"
#include "combat/content/combat_templates.h"
#include "combat/enemies/enemy_controller.h"
#include "combat/projectiles/rocket_script.h"
#include "combat/skills/skill_actors.h"
#include "combat/skills/skills_manager.h"
#include "engine/object/game_object.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "race/car/car_controller.h"
#include "race/car/car_link.h"
#include "race/car/player_car_piece.h"
#include "race/logic/race_logic.h"
#include "race/player/player_controller.h"
#include "race/vehicle/car2d_health_module_base.h"
#include "race/vehicle/car2d_weapon_module_base.h"
#include "world/shadows/shadow.h"

using engine::GameObject;
using engine::Vec2;

namespace {

// One player car on flat ground with the race's shadow pool, wired to combat and the world.
class CarHooksFixture : public ::testing::Test {
protected:
    // Templates are registered before anything is spawned or instantiated by name, and the shadow
    // template before the pool is set up. The pool's size of 4 is counted on by the shadow test.
    void SetUp() override {
        world.AddSystem<engine::PhysicsWorld>();
        GameObject& ground = world.CreateObject("Ground");
        ground.SetLayer(engine::LayerMask::NameToLayer("Ground"));
        ground.AddComponent<engine::EdgeCollider2D>(std::vector<Vec2>{{-200, 0}, {3000, 0}}, false);
        player_car::RegisterTemplates(world);
        combat::RegisterCombatTemplates(world);
        ShadowPool::RegisterTemplate(world);
        ShadowPool::Init(4);
        // These flags are static, so one left on by an earlier test would change how this car
        // fires or what it carries.
        RaceLogic::boughtTripleRockets = false;
        RaceLogic::boughtMagnet = false;
        SkillsManager::IsPepperMissilesActive = false;
        WireCarCombatHooks();
    }
    void TearDown() override {
        // Without this, tests that run later in the same process would still have combat wired to
        // their cars.
        car_link::ResetHooks();
        SkillsManager::IsPepperMissilesActive = false;
        RaceLogic::boughtMagnet = false;
    }
    // Kept out of SetUp so that a test can add a system or read a template first, or do without a
    // car. The car starts at height 8, is switched on after 2 frames and gets another half a
    // second before the test acts.
    void Make() {
        spawn = player_car::Spawn(world.activeScene(), 0, {0, 8, 0}, nullptr);
        ASSERT_NE(spawn.controller, nullptr);
        Frames(2);
        player_car::SwitchOn(spawn);
        Frames(30);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0 / 60.0);
    }
    // A targetable enemy body hovering ahead of the car.
    EnemyController& Enemy(const std::string& name, float x, float health) {
        GameObject& o = world.CreateObject(name);
        // The layer counts as well as the component: the weapon module puts targets on the enemy
        // layer ahead of others.
        o.SetLayer(engine::LayerMask::NameToLayer("Enemy"));
        o.transform().SetPosition({x, 12, 0});
        o.AddComponent<engine::CircleCollider2D>(1.0f);
        auto& e = o.AddComponent<EnemyController>();
        e.Health = health;
        return e;
    }
    CarController& car() { return *spawn.controller; }

    engine::World world;
    PlayerCarSpawn spawn;
};

// The targets of the car's live rockets, by enemy name ("-" for none), sorted.
std::vector<std::string> RocketTargets(engine::World& world) {
    std::vector<std::string> out;
    // The volley test switches old rockets off rather than destroying them, so inactive ones must
    // not be counted.
    for (auto* r : world.FindObjectsOfType<RocketScript>())
        if (r->gameObject().activeInHierarchy()) out.push_back(r->target ? r->target->name() : "-");
    // Sorting makes the result independent of the order in which the objects are found. "-" sorts
    // before the letters, so a rocket without a target comes first.
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(CarHooksFixture, AVolleySplitsOverTheEnemiesByTheirHealth) {
    // With three rockets, a health of 120 is passed only by the third (50, 100, 150), so all go to
    // A. A health of 60 is passed by the second, which leaves one for B. Healths of 40 and 30 take
    // one rocket each, and the third has no target.
    struct Case {
        float first, second;
        std::vector<std::string> targets;
    };
    // Rockets of damage 50: one enemy takes rockets until their damage passes its health.
    const Case cases[] = {{120, 200, {"A", "A", "A"}}, {60, 200, {"A", "A", "B"}}, {40, 30, {"-", "A", "B"}}};
    Make();
    car().startData._rockets._Rocket.dmg = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        // Rockets from the previous round may still be flying and would be read as part of this
        // volley.
        for (auto* r : world.FindObjectsOfType<RocketScript>()) r->gameObject().SetActive(false);
        EnemyController& a = Enemy("A", 14, c.first);
        EnemyController& b = Enemy("B", 22, c.second);
        // The new enemies get one frame in the world before the volley is aimed.
        Frames(1);
        car().rocketsNumber = 3;
        // Set by hand so that a reload left over from the round before can't hold back this
        // volley.
        car().WeaponModule()->canShoot = true;
        car().Fire();
        EXPECT_EQ(RocketTargets(world), c.targets);
        // Removed at once rather than at the end of a frame, so the next round starts with its own
        // A and B as the only enemies.
        world.DestroyImmediate(&a.gameObject());
        world.DestroyImmediate(&b.gameObject());
    }
}

TEST_F(CarHooksFixture, AnEnemyIsReadThroughItsPartsAndOtherThingsHaveNoHealth) {
    EnemyController& e = Enemy("Runner", 10, 75);
    GameObject& part = e.gameObject().CreateChild("Wheel");
    GameObject& crate = world.CreateObject("Crate");
    EXPECT_EQ(car_link::EnemyHealth(&e.gameObject()), 75.0f);
    // The wheel has no controller of its own, so its 75 comes from the parent. An empty result,
    // not 0, marks something that is no enemy, and a null object gets the same answer.
    EXPECT_EQ(car_link::EnemyHealth(&part), 75.0f);
    EXPECT_EQ(car_link::EnemyHealth(&crate), std::nullopt);
    EXPECT_EQ(car_link::EnemyHealth(nullptr), std::nullopt);
}

TEST_F(CarHooksFixture, PepperRocketsCarryTheirTemplatesDamageOnTop) {
    // The damage is read from content instead of being written here, so the rocket can be retuned
    // without touching the test; the instance and the car's bonus both have to match it.
    const std::optional<float> content = combat::RocketDamageOf("Pepper_Rocket");
    ASSERT_TRUE(content.has_value()) << "the pepper rocket's damage is content";
    GameObject* pepper = world.Instantiate("Pepper_Rocket");
    ASSERT_NE(pepper, nullptr);
    EXPECT_FLOAT_EQ(pepper->GetComponent<RocketScript>()->damage, *content);
    Make();
    EXPECT_FLOAT_EQ(car()._pepperRocketDamageBonus, *content);
    EXPECT_FALSE(car_link::IsPepperMissilesActive());
    // Changed after the hooks were wired, so the query has to read the flag at the time of the
    // call and not a copy taken during wiring.
    SkillsManager::IsPepperMissilesActive = true;
    EXPECT_TRUE(car_link::IsPepperMissilesActive());
}

TEST_F(CarHooksFixture, AnInvulnerableCarKillsTheBossItRamsAndAnotherCarDies) {
    Make();
    EnemyController& boss = Enemy("Boss", 30, 900);
    boss.Type = EnemyController::enemyType::bossEnemy;
    Frames(1);
    car().HealthModule()->moduleEnabled(false);  // a berserk or turbo runs
    // Called directly through the combat interface, so no contact has to be staged and the health
    // module's switch alone decides who dies.
    static_cast<ICombatCar&>(car()).BossCollision(boss);
    EXPECT_TRUE(boss.dying()) << "the boss's death sequence runs";
    EXPECT_TRUE(car().Enabled());

    // A fresh boss is needed, as the first is already dying and could not show that this collision
    // spares it.
    EnemyController& second = Enemy("Boss2", 40, 900);
    second.Type = EnemyController::enemyType::bossEnemy;
    car().HealthModule()->moduleEnabled(true);
    static_cast<ICombatCar&>(car()).BossCollision(second);
    EXPECT_FALSE(second.dying());
    EXPECT_FALSE(car().Enabled()) << "a boss kills a car it can hurt";
}

TEST_F(CarHooksFixture, TheBerserkOverlayFadesInOnTheCar) {
    Make();
    car().berserkerTimeValue = 3;
    car().Berserker();
    Frames(40);
    BerserkerEffect* overlay = nullptr;
    // Keeps the last overlay found; with none on the car the pointer stays null and the assert
    // stops the test.
    for (auto* e : car().gameObject().GetComponentsInChildren<BerserkerEffect>()) overlay = e;
    ASSERT_NE(overlay, nullptr) << "the berserk effect rides on the car";
    EXPECT_GT(overlay->fadeInFrames, 20) << "its fade cycle started";
}

TEST_F(CarHooksFixture, TheBoughtMagnetSwitchesOnTheCarsMagnet) {
    Make();
    auto* magnet = car().gameObject().GetComponent<BoosterMagnet>();
    ASSERT_NE(magnet, nullptr);
    // The flag and the magnet's object are both seen to be off first, so the checks after
    // SetMagnet can only pass through that call.
    EXPECT_FALSE(BoosterMagnet::isActive);
    ASSERT_NE(magnet->_magnetGameObject.Get(), nullptr);
    EXPECT_FALSE(magnet->_magnetGameObject->activeSelf());
    car().SetMagnet();
    EXPECT_TRUE(RaceLogic::boughtMagnet);
    EXPECT_TRUE(BoosterMagnet::isActive);
    EXPECT_TRUE(magnet->_magnetGameObject->activeSelf()) << "the magnet shows on the car";
}

TEST_F(CarHooksFixture, TheCarCastsOneShadowOnTheGroundAndBobNoneWhileSeated) {
    world.AddSystem<engine::RenderSystem>();  // shadows are laid when a frame is drawn
    Make();
    auto* shadow = car().gameObject().GetComponent<Shadow>();
    ASSERT_NE(shadow, nullptr);
    EXPECT_TRUE(shadow->enabled());
    GameObject* sprite = shadow->transformShadow.Get();
    ASSERT_NE(sprite, nullptr) << "the car borrowed a shadow after its off-and-on";
    EXPECT_TRUE(sprite->activeSelf());
    EXPECT_NEAR(sprite->transform().position().y, 0, 0.5f) << "laid on the ground under the car";
    EXPECT_NEAR(sprite->transform().position().x, car().transform().position().x, 0.5f);
    // Bob has the component too but holds no sprite while he sits in the car. Only the car has
    // borrowed one, which leaves 4 - 1 = 3 on the stack.
    auto* bobShadow = spawn.bob->gameObject().GetComponent<Shadow>();
    ASSERT_NE(bobShadow, nullptr);
    EXPECT_EQ(bobShadow->transformShadow.Get(), nullptr);
    EXPECT_EQ(ShadowPool::instance()->stack.size(), 3u) << "one of the four is out";
}

// The storm cloud of the punk's skill, at the lowest and the highest of its drift over flat ground:
// it floats clear of the car and Bob (it lags over the car at cruising speed), and its bolts hang
// from its underside down to an enemy's height.
TEST_F(CarHooksFixture, TheStormCloudFloatsOverBobAndItsBoltsReachTheGround) {
    Make();
    float carTop = 0;
    for (GameObject* o : {&car().gameObject(), &spawn.bob->gameObject()})
        for (auto* art : o->GetComponentsInChildren<engine::SpriteRenderer>())
            carTop = std::max(carTop, art->bounds().yMax());
    // Without this, a car with no sprites would leave carTop at 0 and pass the clearance check for
    // no good reason.
    ASSERT_GT(carTop, 4) << "the car and Bob have their art";
    GameObject* cloudObject = world.Instantiate("StormCloud");
    GameObject* bolt = world.Instantiate("Lighting");
    ASSERT_TRUE(cloudObject && bolt);
    auto* cloud = cloudObject->GetComponent<StormCloud>();
    auto* cloudArt = cloudObject->GetComponentInChildren<engine::SpriteRenderer>(true);
    auto* boltArt = bolt->GetComponentInChildren<engine::SpriteRenderer>(true);
    ASSERT_TRUE(cloud && cloudArt && boltArt);
    const float drift = 4;  // the cloud's random offset runs over [-4, 4]
    // The bottom of the drift is the worst case for clearance: here the cloud's underside comes
    // closest to the car and Bob.
    cloudObject->transform().SetPosition({0, cloud->_heightAboveGround - drift, 0});
    EXPECT_GT(cloudArt->bounds().y, carTop + 0.5f) << "the cloud sinks into the car or Bob";
    // The top of the drift is the worst case for the bolts, as they start from a point fixed to
    // the cloud and rise with it. TransformPoint turns that local point into a world position.
    cloudObject->transform().SetPosition({0, cloud->_heightAboveGround + drift, 0});
    bolt->transform().SetPosition(cloudObject->transform().TransformPoint(cloud->lightingSpawnPoint));
    const engine::Rect b = boltArt->bounds(), c = cloudArt->bounds();
    EXPECT_LE(b.y, 3) << "a bolt stops in the air above a runner";
    // The bolt's top has to lie between the cloud's underside and its middle, so that it neither
    // shows above the cloud nor hangs free below it.
    EXPECT_LE(b.yMax(), c.Center().y) << "a bolt sticks out over the cloud";
    EXPECT_GE(b.yMax(), c.y) << "a bolt starts under the cloud, not from it";
}

}  // namespace
