/*
 * Checks how a ground strip is made from a four-point curve, first step by step and then as a
 * whole. SampleCurve turns the curve into the upper edge, LowerEdge derives the other side from
 * it, and BandTriangles and BandUVs cover the band between them. The last test lets
 * GroundStripNode do all this inside a world, with a collider and a decoration that copies its
 * parent's curve.
 */
#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "world/ground/ground_strip_node.h"

using engine::Vec2;
using namespace ground_strip;

TEST(GroundStrip, StraightCurveSamplesIntoBandWithTrailingZeroIndices) {
    const Vec2 p[4] = {{0, 0}, {10, 0}, {20, 0}, {30, 0}};
    auto upper = SampleCurve(p, {5, 1}, 3);
    ASSERT_EQ(upper.size(), 5u);
    // The evenly spaced points give x = 0, 10, 20 and 30, shifted by the offset (5, 1). The first
    // point appears twice, so three segments give five points.
    const Vec2 expected[] = {{5, 1}, {5, 1}, {15, 1}, {25, 1}, {35, 1}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(upper[i].x, expected[i].x, 1e-4f);
        EXPECT_NEAR(upper[i].y, expected[i].y, 1e-4f);
    }
    // Six indices are reserved per point, but five points have only four gaps, so the last six
    // stay zero and draw nothing. Upper vertices are even and lower ones odd: the first quad uses
    // 0 to 3.
    auto tri = BandTriangles(upper.size());
    ASSERT_EQ(tri.size(), 30u);
    EXPECT_EQ((std::vector<int>(tri.begin(), tri.begin() + 6)), (std::vector<int>{0, 3, 1, 0, 2, 3}));
    EXPECT_EQ((std::vector<int>(tri.end() - 6, tri.end())), (std::vector<int>(6, 0)));
}

TEST(GroundStrip, LowerEdgeStyles) {
    const Vec2 p[4] = {{0, 0}, {10, 10}, {20, -100}, {30, 0}};
    {
        auto upper = SampleCurve(p, {0, 0}, 6);
        auto lower = LowerEdge(GroundStyle::STRAIGHT, upper, -80, 0);
        for (size_t i = 0; i < upper.size(); ++i) {
            EXPECT_GE(upper[i].y, -80.0f);  // the collider never goes below the line
            EXPECT_LE(lower[i].y, upper[i].y);
        }
    }
    {
        auto upper = SampleCurve(p, {0, 0}, 6);
        // The lower edge is the upper one minus the height, so a negative height of -5 puts it 5
        // above.
        auto lower = LowerEdge(GroundStyle::BEZIER, upper, -5, 0);
        for (size_t i = 0; i < upper.size(); ++i) EXPECT_FLOAT_EQ(lower[i].y, upper[i].y + 5);  // turned over
    }
    {
        const Vec2 flat[4] = {{0, 0}, {10, 0}, {20, 0}, {30, 0}};
        auto upper = SampleCurve(flat, {0, 0}, 3);
        // The pipe is set off at a right angle to the curve, which on a flat line means 2 straight
        // down.
        auto lower = LowerEdge(GroundStyle::PIPE, upper, 2, 0);
        EXPECT_EQ(lower[0], upper[0]);  // points 0 and 1 coincide: no direction
        for (size_t i = 1; i < upper.size(); ++i) EXPECT_NEAR(lower[i].y, -2, 1e-5f) << i;
    }
}

TEST(GroundStrip, TextureStylesWriteBackTheirRepeats) {
    std::vector<Vec2> vertices = {{0, 0}, {0, -10}, {30, 0}, {30, -10}};
    UvSettings s;
    s.p3x = 30;
    s.textureRepeatWidth = 2;
    s.textureRepeatHeight = 1;
    // Across the width of 30 the texture repeats twice, so the right end has u = 2; the lower edge
    // has v = -1.
    auto uv = BandUVs(vertices, s);
    EXPECT_FLOAT_EQ(uv[2].x, 2);
    EXPECT_FLOAT_EQ(uv[1].y, -1);
    s.style = TextureStyle::FIXED_WIDTH;
    s.textureSize = {256, 128};
    s.segmentHeight = 10;
    // The return value is not needed: the settings go in by reference and the repeats are written
    // into them. The same object is then carried over to the next style.
    BandUVs(vertices, s);
    EXPECT_FLOAT_EQ(s.textureRepeatHeight, 1);
    // This equals the height of 10 times the texture's aspect, 256 / 128. In the same way a height
    // repeat of 4 gives a width repeat of 8 below.
    EXPECT_FLOAT_EQ(s.textureRepeatWidth, 20);
    s.style = TextureStyle::CONSTANT;
    s.textureRepeatHeight = 4;
    BandUVs(vertices, s);
    EXPECT_FLOAT_EQ(s.textureRepeatWidth, 8);
}

TEST(GroundStrip, StripWithNoWidthStillBuilds) {
    // All points share x = 0, so a division by the strip's width would show up here as NaN.
    const Vec2 p[4] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}};
    for (const Vec2& v : SampleCurve(p, {}, 3)) {
        EXPECT_FALSE(std::isnan(v.x));
        EXPECT_FALSE(std::isnan(v.y));
    }
}

TEST(GroundStrip, NodeBuildsMeshAndColliderAndTheDecorationFollows) {
    engine::World world;
    // Laid out detached, as a template builder does, then brought alive: it builds on its first enable.
    auto made = engine::GameObject::Make("Ground");
    made->transform().SetPosition(engine::Vec3(100, 5, 0));
    auto& strip = made->AddComponent<GroundStripNode>();
    strip.groundStyle = GroundStripNode::GroundStyle::STRAIGHT;
    strip.segmentHeight = -80;
    strip.elementNumber = 3;
    strip.p1 = {10, 2};
    strip.p2 = {20, 2};
    strip.p3 = {30, 0};
    auto& decoObject = made->CreateChild("Deco");
    // The offset of 7 is there to be undone: snapping sets x to 0 but keeps the height of 0.5.
    decoObject.transform().SetLocalPosition({7, 0.5f, 0});
    auto& deco = decoObject.AddComponent<GroundStripNode>();
    deco.groundCollider = false;
    deco.snapToParent = true;
    deco.segmentHeight = 1;
    auto& groundObject = world.activeScene().Add(std::move(made));
    EXPECT_EQ(deco.p3, strip.p3);  // snapped on its first enable

    strip.p3 = {40, 0};
    // Changing a control point does not rebuild anything by itself. The mesh comes first, then the
    // children are told to follow the new curve.
    strip.calculateMesh();
    strip.SnapChildren();
    auto* collider = groundObject.GetComponent<engine::EdgeCollider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(strip.physicsVertices.size(), 5u);
    EXPECT_EQ(groundObject.GetComponent<engine::MeshRenderer>()->mesh.vertices.size(), 10u);
    // The collider and ground points are in world space: 100 + 40 = 140 across, and the flat
    // bottom lies 80 below the object's y of 5.
    EXPECT_NEAR(strip.physicsVertices.back().x, 140, 1e-4f);
    EXPECT_NEAR(strip.groundVertices.back().y, 5 - 80, 1e-4f);

    EXPECT_EQ(decoObject.GetComponent<engine::EdgeCollider2D>(), nullptr);
    EXPECT_EQ(deco.p3, strip.p3);
    EXPECT_EQ(deco.elementNumber, 3);
    EXPECT_FLOAT_EQ(decoObject.transform().localPosition().x, 0);
    EXPECT_FLOAT_EQ(decoObject.transform().localPosition().y, 0.5f);
    EXPECT_FLOAT_EQ(deco.segmentHeight, 1);
}
