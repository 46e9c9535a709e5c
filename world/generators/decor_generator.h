/*
 * Ties a shown decoration to the record it displays and plugs its copying, spawning and restarting
 * into the window loop of GeneratorBase.
 */
#pragma once
// Shows decoration sprites with pooled "Object_Decor" copies.
#include "engine/render/sprite_renderer.h"
#include "world/generators/generator_base.h"
#include "world/level/game_node.h"

struct DecorPiece : IANode {
    GameNode::DecorNode node;
    engine::Handle<engine::SpriteRenderer> sprite;
};

class DecorGenerator : public GeneratorBase<GameNode::DecorNode, DecorPiece> {
public:
    void Restart(const std::vector<GameNode::DecorNode>& list) override;

protected:
    std::optional<DecorPiece> MakeCopy() override;
    std::optional<DecorPiece> SpawnNode(const GameNode::DecorNode& record) override;
    // Points into the piece itself, so copy the record before the piece leaves activeNodes.
    const GameNode::DecorNode* RecordOf(const DecorPiece& p) const override { return &p.node; }
};
