#pragma once
// Records made from placed scene objects, for saving a pattern laid out in a scene.
#include "world/level/game_node.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine
class GroundStripNode;

namespace GameNode {

// The strip's curve, segment count and depth, at the strip's world position.
GroundNode MakeGroundNode(const GroundStripNode& strip);
// The sprite's collection, id, sorting, scale and tint. A sprite from no collection is logged
// ("<name> collection is not loadable. Sprites would not be shown in game.") and made all the same.
Sprite MakeSpriteNode(const engine::SpriteRenderer& renderer);
// The collider's kind and shape; another kind gives its name with no points.
Collider MakeColliderNode(const engine::Collider2D& collider);

}  // namespace GameNode
