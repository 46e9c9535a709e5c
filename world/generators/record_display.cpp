/*
 * Holds the steps the generators share for turning record data into engine state: copying a
 * template, showing a sprite and choosing a collider. PooledColliders gathers an object's
 * colliders once, enables the one a record calls for with Show, and clears them with DisableAll
 * before the object is reused.
 */
#include "world/generators/record_display.h"

#include "engine/object/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/world.h"

using GameNode::Collider;

PooledColliders PooledColliders::Of(engine::GameObject& o) {
    PooledColliders c;
    c.circle = o.GetComponent<engine::CircleCollider2D>();
    c.box = o.GetComponent<engine::BoxCollider2D>();
    c.edge = o.GetComponent<engine::EdgeCollider2D>();
    c.poly = o.GetComponent<engine::PolygonCollider2D>();
    return c;
}

// Sets the shape before enabling the collider. If the object lacks the recorded kind, or a circle
// or box has fewer than two vertices, nothing is enabled. Other colliders are left as they are, so
// call DisableAll between records.
void PooledColliders::Show(const Collider& record, bool setTrigger) {
    engine::Collider2D* enabled = nullptr;
    const auto& v = record.vertices;
    if (record.colliderType == Collider::kPolygon && poly) {
        poly->SetPoints(v);
        enabled = poly.Get();
    } else if (record.colliderType == Collider::kCircle && circle && v.size() >= 2) {
        // The vertices double as parameters: (0, 1) and (2, 0) give a circle with offset (0, 1)
        // and radius 2. For a box the second vertex is its size.
        circle->SetOffset(v[0]);
        circle->SetRadius(v[1].x);
        enabled = circle.Get();
    } else if (record.colliderType == Collider::kEdge && edge) {
        edge->SetPoints(v);
        enabled = edge.Get();
    } else if (record.colliderType == Collider::kBox && box && v.size() >= 2) {
        box->SetOffset(v[0]);
        box->SetSize(v[1]);
        enabled = box.Get();
    }
    if (!enabled) return;
    enabled->SetEnabled(true);
    if (setTrigger) enabled->SetTrigger(record.isTrigger);
}

void PooledColliders::DisableAll() {
    if (circle) circle->SetEnabled(false);
    if (box) box->SetEnabled(false);
    if (edge) edge->SetEnabled(false);
    if (poly) poly->SetEnabled(false);
}

bool ShowSprite(engine::SpriteRenderer& renderer, const GameNode::Sprite& record, bool applyColor) {
    const engine::Sprite* sprite = engine::SpriteLibrary::Find(record.collection, record.id);
    // Returns before the renderer is touched, so a failed lookup leaves it unchanged and the
    // caller can pool it again.
    if (!sprite) return false;
    renderer.SetSprite(sprite);
    // An empty layer name keeps the layer the renderer already has.
    if (!record.sortingLayer.empty()) renderer.SetSortingLayerName(record.sortingLayer);
    renderer.sortingOrder = record.sortingOrder;
    renderer.transform().SetLocalScale({record.scale.x, record.scale.y, 1});
    if (applyColor) renderer.color = record.color.ToEngine();
    return true;
}

engine::GameObject* CopyTemplate(engine::GameObject& parent, const std::string& templateName) {
    engine::World* world = parent.world();
    if (!world) return nullptr;
    engine::GameObject* copy = world->Instantiate(templateName, &parent);
    if (!copy) return nullptr;
    copy->SetName(templateName);
    // Handed out switched off; the generators switch a copy on when they place it.
    copy->SetActive(false);
    return copy;
}
