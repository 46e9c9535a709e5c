#pragma once
// The race controller's calls into the HUD (GUILink), kept in one unit of their own.
#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
}

namespace race_hud {
struct Controls {
    std::function<void()> onFire, offFire, onJump, onSkill;
};
// GUILogic.Init: loads the HUD scene; false when the program has none.
bool Start(engine::GameObject* target, float finishPosition, Controls controls, int currentLevel);
void SetPlayerDie(bool dead);
void SetDistanceValue(int metres);
void SetGameProgressValue(float fraction);
void SetCurrencyValue(int coins);
void SetFinishPoint(float x);
void SetOldPosition(float x);
void SetBestProgressMarker(int level);
void SetProgressBarPoints();
void ShowNewWaveBar();
void SetPauseBtnDisable();
void SetHealthValue(float value, bool car);
void SetRefreshValue(float f);
void SetBerserkerValue(float f, bool first);
void SetTurboValue(float f, bool first);
void SetRepairValue(float f, bool first);
void OnRearmChanged(float f);
void OnWeaponChanged(bool inCar);
void SetCoin(engine::Vec2 at, const std::string& color);
void SetBerserk(engine::Vec2 at);
void SetTurbo(engine::Vec2 at);
void SetRepair(engine::Vec3 at);
void SetReviveMenu(int price);
void CloseReviveMenu();
void ResetRevive();
void SetGameResultWindow(int enemy, int distance, int collected, bool endless, float delay);
void SetSkillBar(float f, const std::string& skill, bool first);
void OnJumpTrigger();
void OnShootTrigger();
}  // namespace race_hud
