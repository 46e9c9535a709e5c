/*
 * Passes the race controller's HUD calls on to the HUD that GUILink holds at that moment. Hud()
 * asks GUILink at each call and keeps no reference, so a HUD exchanged during the race gets the
 * calls that follow. Start goes through GUILink itself, and RaceLogic::InitGUI enters the Race
 * state on its own when it returns false.
 */
#include "race/logic/race_hud.h"

#include "race/gui_link.h"

namespace race_hud {
namespace {
IGUILogic& Hud() { return GUILink::Current(); }
}  // namespace

bool Start(engine::GameObject* target, float finishPosition, Controls controls, int currentLevel) {
    GUIStartArgs args;
    args.target = target;
    args.finishPosition = finishPosition;
    // Filled by position, so the order has to match the members of the actions type.
    args.actions = {controls.onFire, controls.offFire, controls.onJump, controls.onSkill};
    args.currentLevel = currentLevel;
    return GUILink::Start(std::move(args));
}
void SetPlayerDie(bool dead) { Hud().SetPlayerDie(dead); }
void SetDistanceValue(int metres) { Hud().SetDistanceValue(metres); }
void SetGameProgressValue(float fraction) { Hud().SetGameProgressValue(fraction); }
void SetCurrencyValue(int coins) { Hud().SetCurrencyValue(coins); }
void SetFinishPoint(float x) { Hud().SetFinishPoint(x); }
void SetOldPosition(float x) { Hud().SetOldPosition(x); }
void SetBestProgressMarker(int level) { Hud().SetBestProgressMarker(level); }
void SetProgressBarPoints() { Hud().SetProgressBarPoints(); }
void ShowNewWaveBar() { Hud().ShowNewWaveBar(); }
void SetPauseBtnDisable() { Hud().SetPauseBtnDisable(); }
// The flag says whose health it is: RaceLogic passes true from the car's event and false from
// Bob's.
void SetHealthValue(float value, bool car) { Hud().SetHealthValue(value, car); }
void SetRefreshValue(float f) { Hud().SetRefreshValue(f); }
void SetBerserkerValue(float f, bool first) { Hud().SetBerserkerValue(f, first); }
void SetTurboValue(float f, bool first) { Hud().SetTurboValue(f, first); }
void SetRepairValue(float f, bool first) { Hud().SetRepairValue(f, first); }
void OnRearmChanged(float f) { Hud().OnRearmChanged(f); }
void OnWeaponChanged(bool inCar) { Hud().OnWeaponChanged(inCar); }
void SetCoin(engine::Vec2 at, const std::string& color) { Hud().SetCoin(at, color); }
void SetBerserk(engine::Vec2 at) { Hud().SetBerserk(at); }
void SetTurbo(engine::Vec2 at) { Hud().SetTurbo(at); }
void SetRepair(engine::Vec3 at) { Hud().SetRepair(at); }
void SetReviveMenu(int price) { Hud().SetReviveMenu(price); }
// Closing uses the two-argument overload, with false and a price of 0; the one-argument form above
// is the one that shows the menu.
void CloseReviveMenu() { Hud().SetReviveMenu(false, 0); }
void ResetRevive() { Hud().ResetRevive(); }
void SetGameResultWindow(int enemy, int distance, int collected, bool endless, float delay) {
    Hud().SetGameResultWindow(enemy, distance, collected, endless, delay);
}
// RaceLogic passes first as true with a fraction of 1 when a skill is used, and false for the time
// updates after that.
void SetSkillBar(float f, const std::string& skill, bool first) { Hud().SetSkillBar(f, skill, first); }
void OnJumpTrigger() { Hud().OnJumpTrigger(); }
void OnShootTrigger() { Hud().OnShootTrigger(); }
}  // namespace race_hud
