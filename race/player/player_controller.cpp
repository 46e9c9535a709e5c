#include "race/player/player_controller.h"

#include "engine/object/game_object.h"
#include "race/car/car_controller.h"

void PlayerController::Enabled(bool v) { _enabled = v; }
Car2DHealthModuleBase* PlayerController::HealthModule() { return nullptr; }
Car2DWeaponModuleBase* PlayerController::WeaponModule() { return nullptr; }
Car2DAnimatorSkiner* PlayerController::SkinerModule() { return nullptr; }
CarController* PlayerController::Car() { return gameObject().GetComponentInParent<CarController>(); }
engine::GameObject* PlayerController::HealthBar() { return nullptr; }
void PlayerController::HealthChanged() {}
void PlayerController::Death() {}
void PlayerController::OutCar() {}
void PlayerController::InCar() {}
void PlayerController::Revive() {}
void PlayerController::BecomeImmortal(float) {}
void PlayerController::Wound(float) {}
void PlayerController::BossCollision(EnemyController*) {}
void PlayerController::TakeShockBullet(float) {}
void PlayerController::Jump() {}
void PlayerController::ShowShout(ShoutEvent) {}
void PlayerController::DeathAnim(float) {}
void PlayerController::FinishGame() {}
void PlayerController::OnFluffyPickup(FluffyToPickScript*) {}
void PlayerController::OnFluffyLanded() {}
void PlayerController::ChangeGunSkin() {}
void PlayerController::ChangeSkin(int, const std::string&) {}
void PlayerController::PlayerSettings() {}
void PlayerController::UpdatePlayerSettings() {}
float PlayerController::HealthRatio() { return 1; }
float PlayerController::RechargeFraction() { return 1; }
void PlayerController::Awake() {}
void PlayerController::OnEnable() {}
void PlayerController::Start() {}
void PlayerController::Update() {}
void PlayerController::OnDestroy() {}
