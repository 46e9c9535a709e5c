#pragma once
// Shows enemy placements with the race scene's own enemy objects, pooled by object name. When a
// name's pool runs dry an active enemy of that name is copied and the copy kept; it aims where its
// original aims and hears the revive as the scene's enemies do.
#include <map>

#include "world/generators/generator_base.h"
#include "world/generators/pooled_enemy.h"
#include "world/level/game_node.h"

struct EnemyPiece : IANode {
    engine::Handle<PooledEnemy> controller;
    GameNode::EnemyNode enemyNode;
};

class EnemyGenerator : public GeneratorBase<GameNode::EnemyNode, EnemyPiece> {
public:
    std::map<std::string, std::vector<EnemyPiece>> enemiesDict;

    void Init(engine::GameObject*, const std::string&, engine::Camera*, float, int) override {}
    void InitCustom(engine::GameObject* parent, engine::Camera* camera, float dist,
                    const std::vector<PooledEnemy*>& instances);
    std::optional<EnemyPiece> GetFreeObjectNamed(const std::string& name);
    // Each scene enemy dies when `reviveEvent` is raised (the helicopter clears the way) and
    // aims at `target` (none while there is no Bob).
    void EnemyesEvents(const std::vector<PooledEnemy*>& instances, engine::Event<>& reviveEvent,
                       engine::GameObject* target);
    void Step() override;
    void RemoveObject(size_t index) override;

    void OnDestroy() override { reviveSubscriptions_.clear(); }

protected:
    std::optional<EnemyPiece> MakeCopy() override { return std::nullopt; }
    std::optional<EnemyPiece> GetFreeObject() override { return std::nullopt; }
    std::optional<EnemyPiece> SpawnNode(const GameNode::EnemyNode& record) override;
    const GameNode::EnemyNode* RecordOf(const EnemyPiece& p) const override { return &p.enemyNode; }

private:
    void HearRevive(PooledEnemy& enemy);
    std::vector<engine::Subscription> reviveSubscriptions_;
    engine::Event<>* reviveEvent_ = nullptr;
};
