#pragma once
// The race controller as combat sees it (CombatLink::Race): a component on the controller's object
// that forwards to it, registered while the controller is enabled.
#include "combat/combat_link.h"
#include "engine/core/handle.h"

class RaceLogic;

class RaceCombatLink : public engine::Component, public ICombatRace {
public:
    engine::Handle<RaceLogic> race;

    void Collect(CollectibleItemType type, int amount) override;
    void CheckRevive() override;
    void OnLevelFinished() override;
    void EndGame() override;
    bool RaceIsFinished() const override;
    bool canRevive() const override;
    void SetCanRevive(bool v) override;
    bool canSpawnBoosters() const override;
    void SetCanSpawnBoosters(bool v) override;
    bool isMainBoss() const override;
    void SetIsMainBoss(bool v) override;
    void SetOnCarRevived(std::function<void()> f) override;
    bool BobWalksToCar() const override;
    engine::Event<>* PlayerOnDie() override;
    void OnSkillUsed(const std::string& skill) override;
    void UpdateSkillTime(float fraction, const std::string& skill) override;
    bool isTestLevel() const override;
    bool boughtMagnet() const override;
};
