/*
 * Plugs pickup records and their pooled pieces into GeneratorBase through its virtual hooks.
 */
#pragma once
// Shows pickups with pooled "Object_Collectible" copies: sprite, kind and amount, trigger shape
// and, when the record names one, an animation clip.
#include "engine/anim/sprite_animation.h"
#include "engine/render/sprite_renderer.h"
#include "world/generators/generator_base.h"
#include "world/generators/record_display.h"
#include "world/level/game_node.h"
#include "world/pickups/collectible_item.h"

// The handles are filled once in MakeCopy and stay with the copy through reuse. script and
// animator may be empty; a piece without a sprite can't be shown. node is replaced at each spawn.
struct CollectiblePiece : IANode {
    GameNode::CollectibleNode node;
    engine::Handle<engine::SpriteRenderer> sprite;
    PooledColliders colliders;
    engine::Handle<CollectibleItem> script;
    engine::Handle<engine::SpriteAnimation> animator;
};

class CollectibleGenerator : public GeneratorBase<GameNode::CollectibleNode, CollectiblePiece> {
public:
    void RemoveObject(size_t index) override;

protected:
    std::optional<CollectiblePiece> MakeCopy() override;
    void OnPoolEmpty() override { engine::Log::Warning("No free collectibles in stack!!! Create new one"); }
    std::optional<CollectiblePiece> SpawnNode(const GameNode::CollectibleNode& record) override;
    // Points into the piece itself, so the result is valid only while that piece exists and stays
    // in place.
    const GameNode::CollectibleNode* RecordOf(const CollectiblePiece& p) const override { return &p.node; }
};
