/*
 * Turns live engine components into level records and checks that the records hold what the
 * components showed. Colliders go the full circle: each record is shown again on a second object
 * through PooledColliders, which enables the one collider of the matching kind. Ground strips and
 * sprites are checked one way, from component to record, including the warning for a renderer
 * without a sprite.
 */
#include "world/level/nodes_from_scene.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "world/generators/record_display.h"
#include "world/ground/ground_strip_node.h"

using namespace GameNode;
using engine::Vec2;

// A record made from a shown object shows the same object again.
TEST(NodesFromScene, CollidersRoundTripThroughTheirRecords) {
    engine::World world;
    auto& o = world.CreateObject("Thing");
    auto& box = o.AddComponent<engine::BoxCollider2D>(Vec2{2, 3}, Vec2{0.5f, 1});
    box.SetTrigger(true);
    auto& circle = o.AddComponent<engine::CircleCollider2D>(0.7f, Vec2{0, 0.2f});
    auto& poly = o.AddComponent<engine::PolygonCollider2D>(std::vector<Vec2>{{0, 0}, {1, 0}, {0, 1}});
    auto& edge = o.AddComponent<engine::EdgeCollider2D>(std::vector<Vec2>{{0, 0}, {4, 1}});
    const Collider records[] = {MakeColliderNode(box), MakeColliderNode(circle), MakeColliderNode(poly),
                                MakeColliderNode(edge)};
    // The argument order differs: the engine's box takes size then offset, the record takes centre
    // then size. The circle is swapped in the same way.
    EXPECT_EQ(records[0], Collider::Box({0.5f, 1}, {2, 3}, true));
    EXPECT_EQ(records[1], Collider::Circle({0, 0.2f}, 0.7f));
    EXPECT_EQ(records[2].colliderType, "PolygonCollider2D");
    EXPECT_EQ(records[3].vertices, (std::vector<Vec2>{{0, 0}, {4, 1}}));

    auto& copy = world.CreateObject("Copy");
    // The pool needs one collider of each kind. They are added in another order than on the source
    // and start disabled, so they must be matched by kind and not by position.
    for (auto* c : std::initializer_list<engine::Collider2D*>{
             &copy.AddComponent<engine::CircleCollider2D>(), &copy.AddComponent<engine::BoxCollider2D>(),
             &copy.AddComponent<engine::EdgeCollider2D>(), &copy.AddComponent<engine::PolygonCollider2D>()})
        c->SetEnabled(false);
    PooledColliders pooled = PooledColliders::Of(copy);
    for (const Collider& r : records) {
        // Without this the collider of the previous record would stay enabled and the count below
        // would grow past 1.
        pooled.DisableAll();
        pooled.Show(r, true);
        // Adds the four flags as numbers, so both no match and a second enabled collider would
        // fail.
        int enabled = pooled.box->enabled() + pooled.circle->enabled() + pooled.poly->enabled() +
                      pooled.edge->enabled();
        EXPECT_EQ(enabled, 1) << r.colliderType;
    }
    // The edge record was the last one shown, so the pooled edge still has its points and gives an
    // equal record.
    EXPECT_EQ(MakeColliderNode(*pooled.edge), records[3]);
    Collider unknown;
    unknown.colliderType = "CapsuleCollider2D";
    pooled.DisableAll();
    // A kind the pool doesn't hold must leave every collider off, not fall back to one of them.
    pooled.Show(unknown, true);
    EXPECT_FALSE(pooled.box->enabled() || pooled.circle->enabled() || pooled.poly->enabled() ||
                 pooled.edge->enabled());
}

TEST(NodesFromScene, GroundAndSpriteRecords) {
    engine::World world;
    auto& o = world.CreateObject("Strip");
    o.transform().SetPosition(engine::Vec3(40, 2, 0));
    auto& strip = o.AddComponent<GroundStripNode>();
    strip.p3 = {30, 1};
    strip.elementNumber = 7;
    GroundNode g = MakeGroundNode(strip);
    // The position comes from the object's transform with its depth left out, while the points and
    // the number come from the strip.
    EXPECT_EQ(g.position, (Vec2{40, 2}));
    EXPECT_EQ(g.P3, (Vec2{30, 1}));
    EXPECT_EQ(g.elementNumber, 7);

    auto& s = world.CreateObject("Tree").AddComponent<engine::SpriteRenderer>();
    engine::LogCapture log;
    // The renderer has no sprite yet: the record still comes back, with an empty collection, and
    // the warning names the object.
    Sprite lost = MakeSpriteNode(s);
    EXPECT_TRUE(lost.collection.empty());
    EXPECT_TRUE(log.Contains("Tree collection is not loadable. Sprites would not be shown in game."));
    s.SetSprite("gallery", 0);
    s.sortingOrder = 4;
    Sprite found = MakeSpriteNode(s);
    EXPECT_EQ(found.collection, "gallery");
    // 0 is a valid sprite id, so an empty collection, not the id, is what marks a lost sprite.
    EXPECT_EQ(found.id, 0);
    EXPECT_EQ(found.sortingOrder, 4);
}
