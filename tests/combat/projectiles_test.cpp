/*
 * Checks projectiles from the pool: how many there are, how they fly, what they hit and how they
 * choose a target, and also the radial push on nearby bodies. A test registers a kind of
 * projectile with the pool's Init, takes one through Fire and runs frames. Damage arrives as
 * messages, which the Hits component collects on the bodies being shot at. Init has to come before
 * Fire, since the pool gives nothing for a name it doesn't know.
 */
#include <gtest/gtest.h>

#include "combat/projectiles/bullet.h"
#include "combat/projectiles/rocket_script.h"
#include "combat/projectiles/rockets_pool.h"
#include "support/combat_fixture.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace combat_test {
namespace {

// Stands in for a health component: it keeps a copy of each damage message sent to its object, in
// order of arrival. A message whose payload is not damage is skipped, because AsDamage then gives
// null.
struct Hits : engine::Component {
    std::vector<DamageInfo> got;
    void Awake() override {
        OnMessage(combat::kAddDamage, [this](const std::any& a) {
            if (auto* d = combat::AsDamage(a)) got.push_back(*d);
        });
    }
};

class Projectiles : public CombatTest {
protected:
    // Both templates are built inactive, so a projectile does nothing until Fire has placed it and
    // switched it on.
    void SetUp() override {
        world.RegisterTemplate("T_Rocket", [] {
            auto o = GameObject::Make("T_Rocket");
            o->AddComponent<RocketScript>().startingAngularSpeed = 4;
            o->SetActive(false);
            return o;
        });
        world.RegisterTemplate("T_Bullet", [] {
            auto o = GameObject::Make("T_Bullet");
            o->AddComponent<Bullet>();
            o->SetActive(false);
            return o;
        });
    }
    // Gives null when the pool has none left or doesn't know the name. Position and rotation are
    // set before the object is activated and sent off, so the flight starts from the right place
    // and not from wherever the object was last.
    IItemBase* Fire(const std::string& name, Vec2 at, GameObject* target = nullptr) {
        IItemBase* p = RocketsPool::instance().GetRocket(name);
        if (!p) return nullptr;
        p->transform().SetPosition(Vec3(at, 0));
        p->transform().SetRotation(0);
        p->object().SetActive(true);
        p->Go(target);
        return p;
    }
};

TEST_F(Projectiles, TheStorageHoldsThirtyFiveAndKeepsTheFirstRegistration) {
    RocketsPool& pool = RocketsPool::instance();
    // Going by the checks in this file, the first argument is the flight time in seconds, the
    // third the speed and the fourth the damage.
    pool.Init(10, 0, 30, 50, 0, 0, "T_Rocket");
    pool.Init(1, 9, 999, 1, 5, 5, "T_Rocket");  // a second registration changes nothing
    ASSERT_EQ(pool.Items.size(), 1u);
    EXPECT_FLOAT_EQ(pool.Items[0].Speed, 30);
    // No frame runs in this loop, so no rocket can finish its flight and go back to the pool: all
    // 35 are in use when the next one is asked for.
    for (int i = 0; i < 35; ++i) {
        IItemBase* r = Fire("T_Rocket", {0, 50.0f + i});
        ASSERT_NE(r, nullptr) << "rocket " << i + 1;
        EXPECT_FLOAT_EQ(r->Speed(), 30);
    }
    EXPECT_EQ(pool.GetRocket("T_Rocket"), nullptr) << "the 36th is refused: the pool never grows";
    EXPECT_EQ(pool.GetRocket("Unknown"), nullptr);
}

TEST_F(Projectiles, ARocketSpeedsUpAsItsTimeRunsOut) {
    RocketsPool::instance().Init(2, 0, 10, 50, 0, 0, "T_Rocket");
    IItemBase* r = Fire("T_Rocket", {0, 100});
    ASSERT_NE(r, nullptr);
    Seconds(1.0);
    float x1 = r->transform().position().x;
    Frames(1);
    float step = r->transform().position().x - x1;
    EXPECT_NEAR(step, 10.0f * 2 / 60, 0.05f) << "at half its 2 s flight it moves at twice its speed";
}

TEST_F(Projectiles, ARocketDamagesWhatItsLineCrossesAndRetargetsOnlyToLiveEnemies) {
    RocketsPool::instance().Init(5, 0, 20, 35, 0, 0, "T_Rocket");
    GameObject& enemy = Body("Enemy", {12, 0}, "Enemy", "Enemy", {1, 3});
    auto& hits = enemy.AddComponent<Hits>();
    GameObject& dead = Body("Dead", {8, 4}, "Enemy", "Enemy");
    Frames(1);
    dead.SetActive(false);
    auto* r = dynamic_cast<RocketScript*>(Fire("T_Rocket", {0, 0}, &dead));
    ASSERT_NE(r, nullptr);
    // The rocket loses its target at once and asks for a new one, but is offered the same dead
    // object. It must mark the change as done, hold no target and fly straight on along y = 0 into
    // the live enemy.
    r->weaponModule = [&](Vec2) -> GameObject* { return &dead; };  // offers only a dead target
    Frames(2);
    EXPECT_TRUE(r->_changedTarget);
    EXPECT_EQ(r->target.Get(), nullptr) << "a dead target is not taken";
    // The enemy's near edge is at 11.5, so even at the starting speed of 20 the rocket gets there
    // in under 0.6 s.
    Seconds(1.0);
    ASSERT_EQ(hits.got.size(), 1u);
    EXPECT_FLOAT_EQ(hits.got[0].dmg, 35);
    EXPECT_EQ(hits.got[0]._type, DamageInfo::Type::rocket);
    EXPECT_FALSE(r->gameObject().activeSelf());
}

// Wall and enemy both lie inside the bullet's first step of one unit, so the order along the line
// has to decide, not where the bullet ends up.
TEST_F(Projectiles, ABulletStopsOnAWallBeforeAnEnemyBehindIt) {
    RocketsPool::instance().Init(3, 0, 60, 10, 0, 0, "T_Bullet");
    GameObject& wall = Body("Wall", {0.5f, 0}, "Constructions", "Untagged", {0.2f, 4});
    GameObject& enemy = Body("Enemy", {0.8f, 0}, "Enemy", "Enemy", {0.2f, 4});
    auto& wallHits = wall.AddComponent<Hits>();
    auto& hits = enemy.AddComponent<Hits>();
    Frames(1);
    IItemBase* b = Fire("T_Bullet", {0, 0});
    ASSERT_NE(b, nullptr);
    Frames(3);  // one step crosses both
    EXPECT_TRUE(hits.got.empty()) << "the wall takes the bullet without damage";
    EXPECT_TRUE(wallHits.got.empty());
    EXPECT_FALSE(b->object().activeSelf());
    EXPECT_EQ(effects->Count("CFX_Hit_A Yellow"), 1);
}

TEST_F(Projectiles, ABulletStepCrossingAWallAnywhereDoesNoDamage) {
    // One step of a bullet at 60 units/s covers one unit: what it crosses in that step decides.
    struct Case {
        float enemyX, wallX;  // no wall when wallX is 0
        // In the second case the enemy at 0.5 stands before the wall at 0.8, yet takes no damage,
        // because the same step crosses both. In the last case the wall at 3 lies beyond that
        // step, so the hit counts.
        size_t damage;
    } cases[] = {{0.5f, 0, 1}, {0.5f, 0.8f, 0}, {0.8f, 0.5f, 0}, {0.5f, 3, 1}};
    RocketsPool::instance().Init(3, 0, 60, 10, 0, 0, "T_Bullet");
    float y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("enemy " + std::to_string(c.enemyX) + " wall " + std::to_string(c.wallX));
        y += 10;  // each case on a lane of its own
        GameObject& enemy = Body("Enemy", {c.enemyX, y}, "Enemy", "Enemy", {0.2f, 4});
        auto& hits = enemy.AddComponent<Hits>();
        if (c.wallX > 0) Body("Wall", {c.wallX, y}, "Constructions", "Untagged", {0.2f, 4});
        Frames(1);
        IItemBase* b = Fire("T_Bullet", {0, y});
        ASSERT_NE(b, nullptr);
        Frames(3);
        EXPECT_EQ(hits.got.size(), c.damage);
        EXPECT_FALSE(b->object().activeSelf()) << "stopped by the first thing it met";
    }
}

// The 25 boxes stand on a circle of radius 2, about half a unit apart. With the centre box that
// makes 26 bodies for 20 places.
TEST_F(Projectiles, TheRadialPushTakesAtMostTwentyBodiesAndNoneAtItsCentre) {
    std::vector<GameObject*> boxes;
    for (int i = 0; i < 25; ++i) {
        float a = i * 0.25f;
        boxes.push_back(&Body("Box" + std::to_string(i), {std::cos(a) * 2, std::sin(a) * 2}, "Object",
                              "Object", {0.3f, 0.3f}, engine::BodyType::Dynamic));
    }
    GameObject& centre = Body("Centre", {0, 0}, "Object", "Object", {0.3f, 0.3f}, engine::BodyType::Dynamic);
    Frames(1);
    EXPECT_EQ(combat::AddForce({0, 0}, 5, 10, {"Object"}), 20) << "the buffer holds 20";
    int moving = 0;
    for (GameObject* b : boxes) moving += b->GetComponent<engine::Rigidbody2D>()->velocity().Length() > 0.1f;
    EXPECT_LE(moving, 20);
    EXPECT_GE(moving, 19);  // the centre body may be among the 20 found
    // A body exactly at the centre has no direction to be pushed in, so it must stay at rest. An
    // unguarded division by its zero distance would give it a broken velocity.
    EXPECT_LT(centre.GetComponent<engine::Rigidbody2D>()->velocity().Length(), 1e-4f);
    EXPECT_EQ(combat::AddForce({0, 0}, 5, 10, {"Enemy"}), 0) << "the tag filter";
}

}  // namespace
}  // namespace combat_test
