/*
 * Checks ray, line, circle and point queries against scenes built by the shared fixture, and the
 * layer table those queries take their masks from. Small scenes have answers that can be worked
 * out by hand. A larger random scene is checked against Box2D itself: BoxRaycast asks BoxHolding
 * whether a shape holds the start, then lets BoxClosest pick the nearest hit. RaycastEach and
 * Raycast must both match that answer exactly. Both sides read the query flags of the same physics
 * world, so the flags have to be set before either is asked.
 */
#include <box2d/box2d.h>

#include <random>

#include "engine/core/log.h"
#include "engine/physics/physics_2d.h"
#include "physics_fixture.h"

namespace engine::testing {
namespace {

// One ray aimed straight at the floor. The floor lies at y 0, so the expected distance is the
// height of the origin: 20 for an origin at y 20 or y -20.
struct RayCase {
    const char* name;
    bool oneSided;
    Vec2 origin;
    Vec2 direction;
    float expectNormalY;
};

class EdgeRayTest : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(EdgeRayTest, HitsGroundEdgesFromEitherSide) {
    const RayCase& c = GetParam();
    GameObject& ground = Floor(c.oneSided);
    uint32_t mask = LayerMask::GetMask({"Ground"});
    // Pins the Ground layer to number 2, which the scenes below pass as a bare number when they
    // create ground objects.
    EXPECT_EQ(mask, 1u << 2);
    RaycastHit2D hit = physics.Raycast(c.origin, c.direction, 100, mask);
    // Stops here on a miss, since the checks below read the object and point of a real hit.
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject(), &ground);
    EXPECT_NEAR(hit.point.x, c.origin.x, 1e-4f);
    EXPECT_NEAR(hit.point.y, 0, 1e-4f);
    EXPECT_NEAR(hit.distance, std::fabs(c.origin.y), 1e-3f);
    // The normal faces the side the ray came from: 1 from above, -1 from below. One-sided edges
    // must answer the same way, so a ray from below may not slip through them.
    EXPECT_NEAR(hit.normal.y, c.expectNormalY, 1e-4f);
}

// The last argument names each test after its row, so the names must be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(Sides, EdgeRayTest,
                         ::testing::Values(RayCase{"TwoSidedFromAbove", false, {3, 20}, {0, -1}, 1},
                                           RayCase{"TwoSidedFromBelow", false, {3, -20}, {0, 1}, -1},
                                           RayCase{"OneSidedFromAbove", true, {3, 20}, {0, -1}, 1},
                                           RayCase{"OneSidedFromBelow", true, {3, -20}, {0, 1}, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, RaycastFindsTheClosestHitAndHonoursTheMask) {
    Floor();
    GameObject& enemy = Object("Enemy", {5, 0.5f}, 14);
    enemy.AddComponent<BoxCollider2D>(Vec2{1, 1});
    GameObject& far = Object("Far", {9, 0.5f}, 14);
    far.AddComponent<BoxCollider2D>(Vec2{1, 1});

    RaycastHit2D hit = physics.Raycast({0, 0.5f}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject(), &enemy);
    // The enemy's centre is at x 5 and its half width is 0.5, so the near face is at 4.5.
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    // The fraction is a share of the ray's length. With no distance given that length is 1e6, so a
    // hit at 4.5 has fraction 4.5e-6, scaled back up here to be compared.
    EXPECT_NEAR(hit.fraction * 1e6f, 4.5f, 1e-2f);

    // The mask hides both boxes and the ray runs level above the floor, so nothing is left to hit.
    EXPECT_FALSE(physics.Raycast({0, 0.5f}, {1, 0}, 100, LayerMask::GetMask({"Ground"})));
    EXPECT_FALSE(physics.Raycast({0, 0.5f}, {1, 0}, 4, LayerMask::GetMask({"Enemy"}))) << "too short";
    EXPECT_FALSE(physics.Raycast({0, 0.5f}, {0, 0}, 100)) << "no direction, no hit";

    // The line runs from right to left, so it meets the right face of the far box first, at 9 +
    // 0.5 = 9.5.
    RaycastHit2D line = physics.Linecast({20, 0.5f}, {0, 0.5f}, LayerMask::GetMask({"Enemy"}));
    ASSERT_TRUE(line);
    EXPECT_EQ(line.gameObject(), &far);
    EXPECT_NEAR(line.point.x, 9.5f, 1e-3f);
    // Equal ends give a line of no length, which hits nothing.
    EXPECT_FALSE(physics.Linecast({1, 0.5f}, {1, 0.5f}));
    EXPECT_EQ(Physics2D::Linecast({20, 0.5f}, {0, 0.5f}, LayerMask::GetMask({"Enemy"})).gameObject(), &far)
        << "the current world's physics";

    // A ray that starts inside a shape hits it at once; triggers are seen unless switched off.
    RaycastHit2D inside = physics.Raycast({5, 0.5f}, {1, 0});
    EXPECT_EQ(inside.gameObject(), &enemy);
    EXPECT_EQ(inside.distance, 0);
    // As a trigger the enemy drops out of queries once queriesHitTriggers is off, so the ray goes
    // on to the box behind it.
    enemy.GetComponent<BoxCollider2D>()->SetTrigger(true);
    physics.queriesHitTriggers = false;
    EXPECT_EQ(physics.Raycast({0, 0.5f}, {1, 0}).gameObject(), &far);
}

// Box2D's own ray cast and point query, answered the way the physics world's queries are meant to
// answer: the first shape holding the start, else the closest hit, ties to the first one reported.
struct BoxClosest : b2RayCastCallback {
    // The mask and the trigger flag have no default, so the caller must set both before the cast.
    uint32_t mask;
    bool triggers;
    RaycastHit2D hit;
    // Box2D reports fractions from 0 to 1, so starting at 2 lets the first allowed fixture win,
    // even one at the very end of the ray.
    float best = 2;
    // Shared by both callbacks, so the start check and the cast filter alike.
    static bool Allowed(b2Fixture* f, uint32_t mask, bool triggers) {
        auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
        // A fixture without a collider gets layer -1. The range test must come before the shift,
        // because shifting a 32-bit mask by a negative number or by 32 and more is undefined.
        const int layer = c ? c->gameObject().layer() : -1;
        return c && layer >= 0 && layer < 32 && ((mask >> layer) & 1u) && !(f->IsSensor() && !triggers);
    }
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        // Returning -1 makes Box2D skip this fixture and go on with the ray unclipped, so a
        // filtered shape can't hide one behind it.
        if (!Allowed(f, mask, triggers)) return -1;
        // Strictly less, so on a tie the first fixture reported stays. That matters where two
        // edges meet exactly under a ray.
        if (fraction < best) {
            best = fraction;
            hit.collider = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
            hit.point = {point.x, point.y};
            hit.normal = {normal.x, normal.y};
            hit.fraction = fraction;
        }
        // Returning the fraction clips the ray here, so Box2D looks no farther than this hit from
        // now on.
        return fraction;
    }
};
struct BoxHolding : b2QueryCallback {
    b2Vec2 point;
    uint32_t mask;
    bool triggers;
    Collider2D* found = nullptr;
    bool ReportFixture(b2Fixture* f) override {
        // The box query reports shapes whose bounding boxes overlap, so TestPoint has to decide
        // whether the shape itself holds the point. Box2D's edges and chains hold no point, so a
        // ray starting on a ground line is not inside it. Returning true continues the search.
        if (!BoxClosest::Allowed(f, mask, triggers) || !f->TestPoint(point)) return true;
        found = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
        // Ends the query, so the first fixture found is the answer.
        return false;
    }
};
// Builds the expected answer from plain Box2D calls, for any length and direction.
RaycastHit2D BoxRaycast(PhysicsWorld& physics, Vec2 origin, Vec2 direction, float distance, uint32_t mask) {
    const Vec2 dir = direction.Normalized();
    // A ray without direction or length gives an empty hit. The negated comparison also rejects a
    // NaN distance, which a test for distance <= 0 would let through.
    if (dir.SqrLength() == 0 || !(distance > 0)) return {};
    // The cap must come before the end point is computed, because the fraction and the distance
    // below are both measured against the capped length.
    distance = std::min(distance, 1e6f);
    // This check goes first because a shape holding the start wins over any hit along the ray.
    if (physics.queriesStartInColliders) {
        BoxHolding inside;
        inside.point = {origin.x, origin.y};
        inside.mask = mask;
        inside.triggers = physics.queriesHitTriggers;
        // A box 0.002 wide around the start is enough to gather candidates, since TestPoint makes
        // the exact decision.
        b2AABB box;
        box.lowerBound = inside.point - b2Vec2(0.001f, 0.001f);
        box.upperBound = inside.point + b2Vec2(0.001f, 0.001f);
        physics.box2d().QueryAABB(&inside, box);
        if (inside.found) {
            RaycastHit2D hit;
            hit.collider = inside.found;
            hit.point = origin;
            // There is no surface at the start, so the normal points back along the ray: a ray
            // going {1, 0} gets {-1, 0}. Distance and fraction keep their defaults.
            hit.normal = -dir;
            return hit;
        }
    }
    BoxClosest ray;
    ray.mask = mask;
    ray.triggers = physics.queriesHitTriggers;
    const Vec2 end = origin + dir * distance;
    physics.box2d().RayCast(&ray, {origin.x, origin.y}, {end.x, end.y});
    // Box2D gives only a fraction, so the distance is worked out here: 0.5 of a 30 unit ray is 15.
    if (ray.hit) ray.hit.distance = ray.hit.fraction * distance;
    return ray.hit;
}

// Compares floats with plain equality on purpose: the promise is the same bits, not a close value.
// The text passed in names the pair, ray and settings, so a failure can be traced.
void ExpectSameHit(const RaycastHit2D& got, const RaycastHit2D& want, const std::string& what) {
    EXPECT_EQ(got.collider, want.collider) << what;
    EXPECT_EQ(got.point.x, want.point.x) << what;
    EXPECT_EQ(got.point.y, want.point.y) << what;
    EXPECT_EQ(got.normal.x, want.normal.x) << what;
    EXPECT_EQ(got.normal.y, want.normal.y) << what;
    EXPECT_EQ(got.fraction, want.fraction) << what;
    EXPECT_EQ(got.distance, want.distance) << what;
}

// Rays that share a walk of the shape tree find, to the bit, what Box2D's own ray cast finds: on a
// ground line whose pieces meet exactly under some rays (ties), among crossing shapes, sensors and
// layers, from inside shapes, with and without triggers and starts inside.
TEST_F(PhysicsTest, RaysSharingAWalkFindWhatBox2DFinds) {
    std::vector<Vec2> line;
    // Puts 81 points at whole x from -40 to 40, with heights between -1.5 and 1. Point 8, for
    // instance, is at y 2 * 0.5 - 1 * 0.25 = 0.75. Whole x values let the vertical rays below
    // strike the joints exactly.
    for (int i = 0; i <= 80; ++i) line.push_back({i - 40.0f, (i % 3) * 0.5f - (i % 7) * 0.25f});
    Object("Ground", {0, 0}, 2).AddComponent<EdgeCollider2D>(line);
    // A fixed seed repeats the same scene on each run. Adding or removing a draw shifts the shapes
    // and rays made after it.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-38, 38), up(-2, 12), size(0.2f, 3);
    for (int i = 0; i < 60; ++i) {
        // Layers 2, 14 and 0 take turns, so the masks below each see a different part of the
        // scene.
        const int layer = i % 3 == 0 ? 2 : i % 3 == 1 ? 14 : 0;
        GameObject& o = Object("Thing", {across(random), up(random)}, layer);
        // Every fourth object gets a body and can move; the others stay static.
        if (i % 4 == 0) o.AddComponent<Rigidbody2D>();
        if (i % 5 == 0)
            o.AddComponent<CircleCollider2D>(size(random) / 2).SetTrigger(i % 2 == 0);
        else if (i % 5 == 1)
            o.AddComponent<PolygonCollider2D>(
                std::vector<Vec2>{{0, 0}, {size(random), 0}, {0, size(random)}});
        else
            o.AddComponent<BoxCollider2D>(Vec2{size(random), size(random)}).SetTrigger(i % 7 == 0);
    }
    Run(3);  // some of them fall and come to rest on each other

    std::vector<std::pair<PhysicsWorld::Ray, PhysicsWorld::Ray>> pairs;
    for (int x = -38; x <= 38; x += 3)  // straight down onto the line's joints
        pairs.push_back({{{x * 1.0f, 14}, {0, -1}, 30}, {{x + 1.0f, 14}, {0, -1}, 30}});
    for (int i = 0; i < 150; ++i) {  // short lines every way, from free space and from inside shapes
        const Vec2 a{across(random), up(random)};
        // Each axis moves by 2 * size - 3, from -2.6 to 3, so the lines are short and go in all
        // directions.
        const Vec2 b = a + Vec2{size(random) * 2 - 3, size(random) * 2 - 3};
        // The first direction is left unnormalised with its length passed apart, so the query has
        // to normalise it. The second ray starts where the first ends, which keeps the two close
        // together.
        pairs.push_back({{a, b - a, (b - a).Length()}, {b, {0, -1}, 20}});
    }
    pairs.push_back({{{0, 5}, {0, 0}, 10}, {{1, 5}, {0, -1}, 0}});               // no direction, no length
    pairs.push_back({{{-30, 14}, {1, -0.2f}, 300}, {{30, 14}, {0, -1}, 3000}});  // long ones walk alone

    // Things on layer 0 are seen only with the first mask.
    const uint32_t masks[] = {LayerMask::kEverything, 1u << 2, 1u << 14, (1u << 2) | (1u << 14)};
    for (const bool triggers : {true, false})
        for (const bool startInside : {true, false})
            for (const uint32_t mask : masks) {
                physics.queriesHitTriggers = triggers;
                physics.queriesStartInColliders = startInside;
                for (size_t i = 0; i < pairs.size(); ++i) {
                    const PhysicsWorld::Ray rays[2] = {pairs[i].first, pairs[i].second};
                    // Made anew for each pair, so a ray that misses can't show the hit of an
                    // earlier one.
                    RaycastHit2D hits[2];
                    physics.RaycastEach(rays, hits, mask);
                    for (int k = 0; k < 2; ++k) {
                        const std::string what = "pair " + std::to_string(i) + " ray " + std::to_string(k) +
                                                 " mask " + std::to_string(mask) +
                                                 (triggers ? " triggers" : "") +
                                                 (startInside ? " inside" : "");
                        // Must run after the flags are set above, because it reads them from the
                        // physics world.
                        const RaycastHit2D want =
                            BoxRaycast(physics, rays[k].origin, rays[k].direction, rays[k].distance, mask);
                        ExpectSameHit(hits[k], want, what);
                        // The single-ray call has to agree as well, so sharing a walk changes no
                        // answer.
                        ExpectSameHit(
                            physics.Raycast(rays[k].origin, rays[k].direction, rays[k].distance, mask), want,
                            what + " alone");
                    }
                }
            }
}

TEST_F(PhysicsTest, CircleOverlapFillsAtMostTheBuffer) {
    for (int i = 0; i < 30; ++i) {
        // Lays the coins out in 6 columns and 5 rows: coin 14 is at (2, 2), the same place as the
        // enemy below.
        GameObject& o = Object("Coin", {static_cast<float>(i % 6), static_cast<float>(i / 6)}, 8);
        o.AddComponent<CircleCollider2D>(0.2f).SetTrigger(true);
    }
    GameObject& enemy = Object("Enemy", {2, 2}, 14);
    enemy.AddComponent<BoxCollider2D>(Vec2{0.3f, 0.3f});

    OverlapBuffer buffer{};
    // All 31 shapes lie within the circle, so the count stops at the limit. The scene has to hold
    // at least that many shapes for every slot to be filled.
    EXPECT_EQ(physics.OverlapCircle({2.5f, 2}, 10, buffer), physics::kMaxOverlapResults);
    for (Collider2D* c : buffer) EXPECT_NE(c, nullptr);

    std::array<Collider2D*, 5> small{};
    // Here the caller's span sets the limit: 5 slots, 5 results.
    EXPECT_EQ(physics.OverlapCircle({2.5f, 2}, 10, std::span<Collider2D*>(small)), 5);

    // The buffer still holds earlier results, so only the first entries, as many as the returned
    // count, belong to this query.
    EXPECT_EQ(physics.OverlapCircle({2, 2}, 10, buffer, LayerMask::GetMask({"Enemy"})), 1);
    EXPECT_EQ(buffer[0]->gameObject().name(), "Enemy");
    EXPECT_EQ(physics.OverlapCircle({0, 0}, 0.3f, buffer, 1u << 8), 1) << "only the coin at the origin";
    // The four nearest coins are about 0.71 away with radius 0.2, which leaves a gap of 0.51,
    // wider than the 0.1 circle.
    EXPECT_EQ(physics.OverlapCircle({0.5f, 0.5f}, 0.1f, buffer), 0);
    EXPECT_NE(physics.OverlapCircle({2, 2}, 0.05f), nullptr);
    EXPECT_EQ(physics.OverlapCircle({2, 2}, 0.05f, LayerMask::GetMask({"Ground"})), nullptr);
    // A coin and the enemy share this point, so the mask decides which one is returned.
    EXPECT_EQ(physics.OverlapPoint({2, 2}, LayerMask::GetMask({"Enemy"})), enemy.GetComponent<Collider2D>());
}

TEST_F(PhysicsTest, CircleOverlapFindsLongGroundLinesOnce) {
    GameObject& ground = Object("Ground", {0, 0}, 2);
    std::vector<Vec2> pts;
    // 201 points half a unit apart make 200 pieces from x 0 to 100.
    for (int i = 0; i <= 200; ++i) pts.push_back({i * 0.5f, 0});
    ground.AddComponent<EdgeCollider2D>(pts, true);
    OverlapBuffer buffer{};
    // At height 1 a circle of radius 2 covers x from about 48.3 to 51.7 and touches several
    // pieces, yet the collider must be counted once.
    EXPECT_EQ(physics.OverlapCircle({50, 1}, 2, buffer), 1);
    EXPECT_EQ(physics.OverlapCircle({50, 3}, 2, buffer), 0);
}

TEST_F(PhysicsTest, QueriesSeeCollidersMadeThisFrame) {
    GameObject& o = Object("New", {0, 0});
    o.AddComponent<CircleCollider2D>(1.0f);
    // No step has run since the collider was added, and the query must see it already.
    EXPECT_NE(physics.OverlapCircle({0.5f, 0}, 0.1f), nullptr);
    o.transform().SetPosition(Vec3(10, 0, 0));
    Run(1);
    EXPECT_EQ(physics.OverlapCircle({0.5f, 0}, 0.1f), nullptr) << "a static collider follows its transform";
    EXPECT_NE(physics.OverlapCircle({10.5f, 0}, 0.1f), nullptr);
}

TEST(PhysicsLayers, ProjectTableAndXmlLoading) {
    const LayerTable& project = LayerTable::Project();
    EXPECT_EQ(project.NameToLayer("Enemy"), 14);
    EXPECT_EQ(project.Name(9), "NoWound");
    for (const char* name :
         {"Car", "Ground", "Constructions", "Object", "OnlyWheezbangs", "Scraps", "Player", "Collectible"})
        EXPECT_GE(project.NameToLayer(name), 0) << name;
    // An unknown name adds no bit to the mask and doesn't spoil the others.
    EXPECT_EQ(project.GetMask({"Ground", "Enemy", "NoSuchLayer"}),
              (1u << project.NameToLayer("Ground")) | (1u << 14));

    LayerTable t;
    // Layer 20 and the pair with an unknown name are passed over, while the load as a whole still
    // succeeds.
    EXPECT_TRUE(
        t.LoadFromXml(R"(<PhysicsLayers><Layer number="3" name="A"/><Layer number="20" name="TooHigh"/>
        <Layer number="4" name="B"/><Ignore a="A" b="B"/><Ignore a="A" b="Nope"/></PhysicsLayers>)"));
    EXPECT_EQ(t.NameToLayer("A"), 3);
    EXPECT_EQ(t.NameToLayer("TooHigh"), -1);
    EXPECT_FALSE(t.Collides(3, 4));
    EXPECT_TRUE(t.Collides(3, 3));
    // Layers collide unless a pair is listed as ignored, and layer 0 was never mentioned.
    EXPECT_TRUE(t.Collides(0, 4));

    // Has to exist before the failing load, so that its message is counted.
    LogCapture log;
    LayerTable broken;
    broken.SetName(5, "Kept");
    EXPECT_FALSE(broken.LoadFromXml("<PhysicsLayers><Layer"));
    EXPECT_EQ(log.Count("can't be read"), 1);
    EXPECT_EQ(broken.NameToLayer("Kept"), 5) << "a failed load changes nothing";
    // This text is well formed, but a wrong root element fails the load too.
    EXPECT_FALSE(broken.LoadFromXml("<Other/>"));
}

}  // namespace
}  // namespace engine::testing
