#include "engine/core/log.h"
#include "engine/physics/physics_2d.h"
#include "physics_fixture.h"

namespace engine::testing {
namespace {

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
    EXPECT_EQ(mask, 1u << 2);
    RaycastHit2D hit = physics.Raycast(c.origin, c.direction, 100, mask);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject(), &ground);
    EXPECT_NEAR(hit.point.x, c.origin.x, 1e-4f);
    EXPECT_NEAR(hit.point.y, 0, 1e-4f);
    EXPECT_NEAR(hit.distance, std::fabs(c.origin.y), 1e-3f);
    EXPECT_NEAR(hit.normal.y, c.expectNormalY, 1e-4f);
}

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
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    EXPECT_NEAR(hit.fraction * 1e6f, 4.5f, 1e-2f);

    EXPECT_FALSE(physics.Raycast({0, 0.5f}, {1, 0}, 100, LayerMask::GetMask({"Ground"})));
    EXPECT_FALSE(physics.Raycast({0, 0.5f}, {1, 0}, 4, LayerMask::GetMask({"Enemy"}))) << "too short";
    EXPECT_FALSE(physics.Raycast({0, 0.5f}, {0, 0}, 100)) << "no direction, no hit";

    RaycastHit2D line = physics.Linecast({20, 0.5f}, {0, 0.5f}, LayerMask::GetMask({"Enemy"}));
    ASSERT_TRUE(line);
    EXPECT_EQ(line.gameObject(), &far);
    EXPECT_NEAR(line.point.x, 9.5f, 1e-3f);
    EXPECT_FALSE(physics.Linecast({1, 0.5f}, {1, 0.5f}));
    EXPECT_EQ(Physics2D::Linecast({20, 0.5f}, {0, 0.5f}, LayerMask::GetMask({"Enemy"})).gameObject(), &far)
        << "the current world's physics";

    // A ray that starts inside a shape hits it at once; triggers are seen unless switched off.
    RaycastHit2D inside = physics.Raycast({5, 0.5f}, {1, 0});
    EXPECT_EQ(inside.gameObject(), &enemy);
    EXPECT_EQ(inside.distance, 0);
    enemy.GetComponent<BoxCollider2D>()->SetTrigger(true);
    physics.queriesHitTriggers = false;
    EXPECT_EQ(physics.Raycast({0, 0.5f}, {1, 0}).gameObject(), &far);
}

TEST_F(PhysicsTest, CircleOverlapFillsAtMostTheBuffer) {
    for (int i = 0; i < 30; ++i) {
        GameObject& o = Object("Coin", {static_cast<float>(i % 6), static_cast<float>(i / 6)}, 8);
        o.AddComponent<CircleCollider2D>(0.2f).SetTrigger(true);
    }
    GameObject& enemy = Object("Enemy", {2, 2}, 14);
    enemy.AddComponent<BoxCollider2D>(Vec2{0.3f, 0.3f});

    OverlapBuffer buffer{};
    EXPECT_EQ(physics.OverlapCircle({2.5f, 2}, 10, buffer), physics::kMaxOverlapResults);
    for (Collider2D* c : buffer) EXPECT_NE(c, nullptr);

    std::array<Collider2D*, 5> small{};
    EXPECT_EQ(physics.OverlapCircle({2.5f, 2}, 10, std::span<Collider2D*>(small)), 5);

    EXPECT_EQ(physics.OverlapCircle({2, 2}, 10, buffer, LayerMask::GetMask({"Enemy"})), 1);
    EXPECT_EQ(buffer[0]->gameObject().name(), "Enemy");
    EXPECT_EQ(physics.OverlapCircle({0, 0}, 0.3f, buffer, 1u << 8), 1) << "only the coin at the origin";
    EXPECT_EQ(physics.OverlapCircle({0.5f, 0.5f}, 0.1f, buffer), 0);
    EXPECT_NE(physics.OverlapCircle({2, 2}, 0.05f), nullptr);
    EXPECT_EQ(physics.OverlapCircle({2, 2}, 0.05f, LayerMask::GetMask({"Ground"})), nullptr);
    EXPECT_EQ(physics.OverlapPoint({2, 2}, LayerMask::GetMask({"Enemy"})), enemy.GetComponent<Collider2D>());
}

TEST_F(PhysicsTest, CircleOverlapFindsLongGroundLinesOnce) {
    GameObject& ground = Object("Ground", {0, 0}, 2);
    std::vector<Vec2> pts;
    for (int i = 0; i <= 200; ++i) pts.push_back({i * 0.5f, 0});
    ground.AddComponent<EdgeCollider2D>(pts, true);
    OverlapBuffer buffer{};
    EXPECT_EQ(physics.OverlapCircle({50, 1}, 2, buffer), 1);
    EXPECT_EQ(physics.OverlapCircle({50, 3}, 2, buffer), 0);
}

TEST_F(PhysicsTest, QueriesSeeCollidersMadeThisFrame) {
    GameObject& o = Object("New", {0, 0});
    o.AddComponent<CircleCollider2D>(1.0f);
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
    EXPECT_EQ(project.GetMask({"Ground", "Enemy", "NoSuchLayer"}),
              (1u << project.NameToLayer("Ground")) | (1u << 14));

    LayerTable t;
    EXPECT_TRUE(
        t.LoadFromXml(R"(<PhysicsLayers><Layer number="3" name="A"/><Layer number="20" name="TooHigh"/>
        <Layer number="4" name="B"/><Ignore a="A" b="B"/><Ignore a="A" b="Nope"/></PhysicsLayers>)"));
    EXPECT_EQ(t.NameToLayer("A"), 3);
    EXPECT_EQ(t.NameToLayer("TooHigh"), -1);
    EXPECT_FALSE(t.Collides(3, 4));
    EXPECT_TRUE(t.Collides(3, 3));
    EXPECT_TRUE(t.Collides(0, 4));

    LogCapture log;
    LayerTable broken;
    broken.SetName(5, "Kept");
    EXPECT_FALSE(broken.LoadFromXml("<PhysicsLayers><Layer"));
    EXPECT_EQ(log.Count("can't be read"), 1);
    EXPECT_EQ(broken.NameToLayer("Kept"), 5) << "a failed load changes nothing";
    EXPECT_FALSE(broken.LoadFromXml("<Other/>"));
}

}  // namespace
}  // namespace engine::testing
