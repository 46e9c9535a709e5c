#pragma once
// Shows ground strip records with pooled "Ground" copies: a ground strip with a decoration strip
// that follows it. Every strip is built with 3 segments and a depth of -80 whatever the record
// says; a piece is recycled once its right end has left the window.
#include "world/generators/generator_base.h"
#include "world/ground/ground_strip_node.h"
#include "world/level/game_node.h"

struct GroundPiece : IANode {
    engine::Handle<GroundStripNode> node;
    engine::Handle<GroundStripNode> decor;
    GameNode::GroundNode gNode;
};

class GroundGenerator : public GeneratorBase<GameNode::GroundNode, GroundPiece> {
public:
    static constexpr int kSegments = 3;
    static constexpr float kDepth = -80;
    void Step() override;

protected:
    std::optional<GroundPiece> MakeCopy() override;
    void OnPoolEmpty() override;
    std::optional<GroundPiece> SpawnNode(const GameNode::GroundNode& record) override;
    const GameNode::GroundNode* RecordOf(const GroundPiece& p) const override { return &p.gNode; }
};
