/*
 * Fits the pooled generator base to trigger records: the base drives the pool, and the overrides
 * say how a copy is made, filled and taken down. Each piece holds its own copy of the record it
 * shows, next to handles to the components that record configures.
 */
#pragma once
// Shows level triggers with pooled "Object_Trigger" copies: shape, tag and the method to call.
#include "world/generators/generator_base.h"
#include "world/generators/record_display.h"
#include "world/level/game_node.h"
#include "world/triggers/game_trigger.h"

struct TriggerPiece : IANode {
    GameNode::TriggerNode node;
    PooledColliders colliders;
    engine::Handle<GameTrigger> script;
};

class TriggerGenerator : public GeneratorBase<GameNode::TriggerNode, TriggerPiece> {
public:
    void Init(engine::GameObject* parent, const std::string& instance, engine::Camera* camera, float dist,
              int stackLength) override;
    void RemoveObject(size_t index) override;

protected:
    std::optional<TriggerPiece> MakeCopy() override;
    void OnPoolEmpty() override {
        engine::Log::Warning("No free trigger objects in stack!!! Create new one");
    }
    std::optional<TriggerPiece> SpawnNode(const GameNode::TriggerNode& record) override;
    // Points into the piece itself, so the result is good only while that piece exists and stays
    // in place.
    const GameNode::TriggerNode* RecordOf(const TriggerPiece& p) const override { return &p.node; }
};
