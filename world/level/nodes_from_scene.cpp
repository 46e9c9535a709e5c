/*
 * Copies the values of placed scene components into plain records that a pattern can hold. Each
 * function builds one record from one component, shares no state with the others and leaves the
 * component unchanged.
 */
#include "world/level/nodes_from_scene.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "world/ground/ground_strip_node.h"

namespace GameNode {

// P1 to P3 are offsets from the strip's start, so only position takes the place in the world; its
// z is dropped.
GroundNode MakeGroundNode(const GroundStripNode& strip) {
    GroundNode g;
    g.P1 = strip.p1;
    g.P2 = strip.p2;
    g.P3 = strip.p3;
    g.elementNumber = strip.elementNumber;
    g.segmentHeight = strip.segmentHeight;
    g.position = strip.transform().position().xy();
    return g;
}

Sprite MakeSpriteNode(const engine::SpriteRenderer& renderer) {
    Sprite s;
    if (const engine::Sprite* sprite = renderer.sprite()) {
        // A placeholder sprite's collection is blanked here, so it reaches the same error as a
        // renderer without a sprite; its id is still kept.
        s.collection = sprite->placeholder ? "" : sprite->collection;
        s.id = sprite->id;
    }
    if (s.collection.empty())
        engine::Log::Error(renderer.gameObject().name() +
                           " collection is not loadable. Sprites would not be shown in game.");
    s.sortingLayer = renderer.sortingLayerName();
    s.sortingOrder = renderer.sortingOrder;
    // The scale is the local one, so a scaled parent does not show in the record.
    const engine::Vec3 scale = renderer.transform().localScale();
    s.scale = {scale.x, scale.y};
    s.color = {renderer.color.r, renderer.color.g, renderer.color.b, renderer.color.a};
    return s;
}

Collider MakeColliderNode(const engine::Collider2D& collider) {
    Collider c;
    c.isTrigger = collider.isTrigger();
    // What vertices holds depends on colliderType: a box stores its offset then its size, a circle
    // its centre then {radius, 0}, so radius 0.5 at the origin becomes {0, 0}, {0.5, 0}.
    if (auto* box = dynamic_cast<const engine::BoxCollider2D*>(&collider)) {
        c.colliderType = std::string(Collider::kBox);
        c.vertices = {box->offset(), box->size()};
    } else if (auto* circle = dynamic_cast<const engine::CircleCollider2D*>(&collider)) {
        c.colliderType = std::string(Collider::kCircle);
        c.vertices = {circle->offset(), {circle->radius(), 0}};
    } else if (auto* poly = dynamic_cast<const engine::PolygonCollider2D*>(&collider)) {
        c.colliderType = std::string(Collider::kPolygon);
        c.vertices = poly->points();
    } else if (auto* edge = dynamic_cast<const engine::EdgeCollider2D*>(&collider)) {
        c.colliderType = std::string(Collider::kEdge);
        c.vertices = edge->points();
    } else {
        c.colliderType = "Collider2D";
    }
    return c;
}

}  // namespace GameNode
