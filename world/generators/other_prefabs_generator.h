#pragma once
// Places a fixed set of named templates unchanged, three ready copies of each. When every copy of
// a name is in use, one more is made and kept.
#include <functional>
#include <map>

#include "world/generators/generator_base.h"
#include "world/level/game_node.h"

struct OtherPrefabPiece : IANode {
    GameNode::OtherPrefabNode node;
};

class OtherPrefabsGenerator : public GeneratorBase<GameNode::OtherPrefabNode, OtherPrefabPiece> {
public:
    static constexpr int kCopiesPerName = 3;
    static constexpr const char* kBonusCandy = "Dcr_Bonus_Candy";
    // Candies collected in this race (the race controller supplies it); the bonus candy stays hidden at 3.
    static inline std::function<int()> candiesCollected;

    std::vector<std::string> allInstances;  // names whose template exists, in the given order
    std::map<std::string, std::vector<engine::Handle<engine::GameObject>>> prefabsDictionary;

    void Init(engine::GameObject*, const std::string&, engine::Camera*, float, int) override {
        engine::Log::Error("Don't use this initialization. Use InitCustom()");
    }
    void InitCustom(engine::GameObject* parent, engine::Camera* camera, float dist,
                    const std::vector<std::string>& prefabNames);
    void RemoveObject(size_t index) override;
    void Restart(const std::vector<GameNode::OtherPrefabNode>& list) override;

protected:
    std::optional<OtherPrefabPiece> MakeCopy() override { return std::nullopt; }
    std::optional<OtherPrefabPiece> GetFreeObject() override { return std::nullopt; }
    std::optional<OtherPrefabPiece> SpawnNode(const GameNode::OtherPrefabNode& record) override;
    const GameNode::OtherPrefabNode* RecordOf(const OtherPrefabPiece& p) const override { return &p.node; }
};
