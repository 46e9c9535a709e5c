#pragma once
// Showing sprite and collider records on pooled objects.
#include "engine/core/handle.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "world/level/game_node.h"

namespace engine {
class GameObject;
}

// The four colliders of a pooled copy (the template carries one of each, switched off).
struct PooledColliders {
    engine::Handle<engine::CircleCollider2D> circle;
    engine::Handle<engine::BoxCollider2D> box;
    engine::Handle<engine::EdgeCollider2D> edge;
    engine::Handle<engine::PolygonCollider2D> poly;
    static PooledColliders Of(engine::GameObject& object);
    // Enables the one the record names (none for another kind); sets its trigger flag if asked.
    void Show(const GameNode::Collider& record, bool setTrigger);
    void DisableAll();
};

// Sets the sprite; false (nothing changed) when the record's sprite can't be found.
bool ShowSprite(engine::SpriteRenderer& renderer, const GameNode::Sprite& record, bool applyColor);

// A switched-off copy of a template under `parent`; nullptr when there is no such template.
engine::GameObject* CopyTemplate(engine::GameObject& parent, const std::string& templateName);
