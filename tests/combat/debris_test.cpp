/*
 * Tests the pool of flying scraps and, beside it, two booster helpers: a colour blend and a coin
 * magnet. A helper of the fixture registers the pool's template, fetches the pool, gives it
 * collider records and stocks its stack. Pieces move from the stack to the active list when thrown
 * and return once their lifetime has run out, so the tests mostly compare those two lists before
 * and after stepping frames.
 */
#include <gtest/gtest.h>

#include "combat/boosters/booster_effects.h"
#include "combat/debris/pool_scraps_dynamic.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "support/combat_fixture.h"

using engine::GameObject;

namespace combat_test {
namespace {

class Debris : public CombatTest {
protected:
    PoolScrapsDynamic& Pool(int stack) {
        // The template has to be in the world before the pool is fetched and asked for pieces.
        PoolScrapsDynamic::RegisterTemplate(world);
        PoolScrapsDynamic& p = PoolScrapsDynamic::instance();
        ScrapsDynamicSettings s;
        auto add = [&](const char* name, GameNode::Collider c) {
            GameNode::ScrapDynamic r;
            r.name = name;
            r.collider = c;
            s.list.push_back(r);
        };
        add("box", GameNode::Collider::Box({0, 0}, {0.5f, 0.2f}));
        add("ball", GameNode::Collider::Circle({0, 0}, 0.3f));
        add("poly", {"PolygonCollider2D", {{-0.2f, 0}, {0.2f, 0}, {0, 0.3f}}, false});
        add("edge", {"EdgeCollider2D", {{-0.2f, 0}, {0.2f, 0}}, false});
        // This record names a collider type that no piece has. It must lead to a piece with no
        // collider enabled, not to a failed spawn.
        add("odd", {"TriangleCollider", {{0, 0}, {1, 1}}, false});
        p.AddRecords(s);
        for (int i = 0; i < stack; ++i) p.stackScraps.push_back(p.GetFreeScrap());
        return p;
    }
};

TEST_F(Debris, AThrowWithoutAPoolDoesNothing) {
    // The fixture's pool helper is deliberately not called here, and existing() is asked since it
    // can answer null.
    PoolScrapsDynamic::SpawnScrapsWithForce({0, 0}, {"box"});
    EXPECT_EQ(PoolScrapsDynamic::existing(), nullptr) << "a throw makes no pool";
}

TEST_F(Debris, EachPieceTakesTheColliderOfItsRecord) {
    PoolScrapsDynamic& p = Pool(5);
    // A piece carries all four colliders and enables the one its record names. A name without a
    // record still yields a piece, with none of them enabled.
    struct Case {
        const char* name;
        bool box, circle, poly, edge;
    } cases[] = {{"box", true, false, false, false},  {"ball", false, true, false, false},
                 {"poly", false, false, true, false}, {"edge", false, false, false, true},
                 {"odd", false, false, false, false}, {"no_record", false, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PoolScrapsDynamic::ScrapDynamic* s = p.Spawn(c.name, {0, 5, 0}, 10);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->box->enabled(), c.box);
        EXPECT_EQ(s->circle->enabled(), c.circle);
        EXPECT_EQ(s->poly->enabled(), c.poly);
        EXPECT_EQ(s->edge->enabled(), c.edge);
    }
}

TEST_F(Debris, AThrowLandsAroundThePointAndThePoolGrowsPastItsStack) {
    PoolScrapsDynamic& p = Pool(150);
    std::vector<std::string> names(151, "box");
    PoolScrapsDynamic::SpawnScrapsWithForce({100, 50}, names);
    ASSERT_EQ(p.activeScraps.size(), 151u) << "the 151st is a new copy";
    EXPECT_TRUE(p.stackScraps.empty());
    for (size_t i = 0; i < 3; ++i) {
        auto* o = p.activeScraps[i].object.Get();
        engine::Vec3 at = o->transform().position();
        // The scatter is up to 2 to either side and from 1 below to 5 above the point, so a throw
        // at (100, 50) lands in x 98 to 102 and y 49 to 55. The small extra allows for float
        // rounding.
        EXPECT_NEAR(at.x, 100, 2.0001f);
        EXPECT_GE(at.y, 50 - 1 - 0.0001f);
        EXPECT_LE(at.y, 50 + 5 + 0.0001f);
        EXPECT_FLOAT_EQ(p.activeScraps[i].lifeTime, 10);
    }
    // Far from any camera: recycled at the first frame after their 10 s.
    Seconds(10.2);
    EXPECT_TRUE(p.activeScraps.empty());
    EXPECT_EQ(p.stackScraps.size(), 151u) << "the pool never shrinks";
}

// Time that passes while nothing is out must not be charged to the next piece: after an idle
// second, a lifetime of 0.5 would be used up in its first frame. Several rounds repeat this with a
// pool that has been used before.
TEST_F(Debris, AnIdlePoolCountsDownEachNewThrowFromItsFirstFrame) {
    PoolScrapsDynamic& p = Pool(4);
    const size_t waiting = p.stackScraps.size();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Seconds(1);  // nothing out
        ASSERT_NE(p.Spawn("box", {0, 500, 0}, 0.5f), nullptr);
        Frames(1);
        ASSERT_EQ(p.activeScraps.size(), 1u);
        EXPECT_NEAR(p.activeScraps[0].lifeTime, 0.5f - 1.0f / 60, 1e-5f);
        // With the frame above this makes 31 frames, or about 0.517 s. Thirty would be just 0.5 s,
        // where rounding could decide either way.
        Frames(30);
        EXPECT_TRUE(p.activeScraps.empty()) << "back in the 31st frame";
        EXPECT_EQ(p.stackScraps.size(), waiting);
    }
}

// Channels are clamped to 0..1 and turned into bytes before blending. Halfway between 255 and 0
// lies 127.5, which the blend cuts to 127, while turning 0.5 into a byte rounds the same 127.5 to
// 128. The third and fourth rows keep these two steps apart.
TEST(BoosterOverlay, TheEightBitBlend) {
    struct Case {
        engine::Color a, b;
        float t;
        engine::Color out;
    } cases[] = {
        {{1, 1, 1, 0}, {1, 0, 0, 1}, 0, {1, 1, 1, 0}},
        {{1, 1, 1, 0}, {1, 0, 0, 1}, 1, {1, 0, 0, 1}},
        {{1, 1, 1, 0}, {1, 0, 0, 1}, 0.5f, {1, 127 / 255.0f, 127 / 255.0f, 127 / 255.0f}},
        {{0, 0, 0, 0}, {2, -1, 0.5f, 1}, 1, {1, 0, 128 / 255.0f, 1}},  // clamped; 127.5 rounds to even 128
    };
    for (const Case& c : cases) {
        engine::Color got = combat::Blend32(c.a, c.b, c.t);
        EXPECT_NEAR(got.r, c.out.r, 1e-5f);
        EXPECT_NEAR(got.g, c.out.g, 1e-5f);
        EXPECT_NEAR(got.b, c.out.b, 1e-5f);
        EXPECT_NEAR(got.a, c.out.a, 1e-5f);
    }
}

TEST_F(Debris, TheMagnetPullsOnlyCoinsInsideItsReach) {
    GameObject& m = world.CreateObject("MagnetHolder");
    auto& magnet = m.AddComponent<BoosterMagnet>();
    magnet._collectDistance = 5;
    magnet._pullSpeed = 10;
    GameObject& near = world.CreateObject("Near");
    near.transform().SetPosition(engine::Vec3{3, 0, 0});
    GameObject& edge = world.CreateObject("Edge");
    edge.transform().SetPosition(engine::Vec3{0, 5, 0});
    // Speed 10 for 0.1 s is a step of 1, so the object moves from x = 3 to 2. Pull reports whether
    // it moved the object, and the distance must be strictly below 5.
    EXPECT_TRUE(magnet.Pull(near, 0.1f));
    EXPECT_NEAR(near.transform().position().x, 2, 1e-4f);
    EXPECT_FALSE(magnet.Pull(edge, 0.1f)) << "exactly at the distance is out of reach";
    EXPECT_NEAR(edge.transform().position().y, 5, 1e-6f);
}

}  // namespace
}  // namespace combat_test
