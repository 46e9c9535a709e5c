#pragma once
// Bob as combat sees him (the combat link's player), forwarding to the PlayerController on the same
// object.
#include "combat/combat_link.h"
#include "race/player/player_controller.h"

class PlayerCombatAdapter : public engine::Component, public ICombatPlayer {
public:
    engine::GameObject* Body() override { return &gameObject(); }
    bool IsInCar() const override { return bob() ? bob()->IsInCar : true; }
    bool IsDead() const override { return bob() && bob()->isDie; }
    void Wound(float value) override {
        if (auto* b = bob()) b->Wound(value);
    }
    void BossCollision(EnemyController& boss) override {
        if (auto* b = bob()) b->BossCollision(&boss);
    }
    void TakeShockBullet(float seconds) override {
        if (auto* b = bob()) b->TakeShockBullet(seconds);
    }
    void ShowShout(std::string_view shout) override {
        if (auto* b = bob()) b->ShowShout(shout);
    }
    engine::GameObject* WeaponTarget() override { return bob() ? bob()->WeaponTarget() : nullptr; }

private:
    PlayerController* bob() const { return gameObject().GetComponent<PlayerController>(); }
};
