/*
 * Forwards combat's boss calls to the HUD that GUILink holds at that moment; false from
 * FlyBossCoins means no flight was started.
 */
#include "race/combat_piece/combat_hud_adapter.h"

#include "race/gui_link.h"

void CombatHudAdapter::ShowAnimBoss() { GUILink::Current().ShowAnimBoss(); }

bool CombatHudAdapter::FlyBossCoins(engine::Vec2 worldPoint, int coins) {
    ICoinsFlight* flight = GUILink::Current().GetCoinsAnimationGUI();
    if (!flight) return false;
    // Start point and mode go first, because Setup launches the coins.
    flight->SetStartPoint(worldPoint);
    flight->SetShake(false);
    flight->Setup(coins, true, nullptr, false);
    return true;
}
