#pragma once
// Combat's view of the race HUD: the boss banner and the boss coins' flight, forwarded to GUILink.
#include "combat/combat_link.h"
#include "engine/object/component.h"

class CombatHudAdapter : public engine::Component, public ICombatHud {
public:
    void ShowAnimBoss() override;
    bool FlyBossCoins(engine::Vec2 worldPoint, int coins) override;
    void OnEnable() override { CombatLink::RegisterHud(*this); }
};
