#include "race/car/car_controller.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "race/player/player_controller.h"

int CarController::IndexOfCarName(const std::string& name) {
    for (size_t i = 0; i < kCarNames.size(); ++i)
        if (name == kCarNames[i]) return static_cast<int>(i);
    engine::Log::Warning("Unknown car '" + name + "', driving the Alligator");
    return 0;
}

const char* CarController::CarName() const {
    return thisCar >= 0 && thisCar < static_cast<int>(kCarNames.size()) ? kCarNames[thisCar] : kCarNames[0];
}

int CarController::GetDegreeDamage(float p) { return p < 30 ? 2 : (p < 60 ? 1 : 0); }

bool CarController::Enabled() const { return Car2DController::Enabled(); }
void CarController::Enabled(bool v) {
    Car2DController::Enabled(v);
    Break(!Enabled());
    WeaponModule()->moduleEnabled(v);
}

PlayerController* CarController::Player() {
    if (PlayerController* p = _player.Get()) return p;
    PlayerController* p = gameObject().GetComponentInChildren<PlayerController>(true);
    _player = p;
    return p;
}

void CarController::Init(int activeCar) { thisCar = activeCar; }
void CarController::Jump(bool) {}
void CarController::Fire() {}
void CarController::Break(bool isBreak) { EngineModule()->Break(isBreak); }
void CarController::TakeShockBullet(float, engine::GameObject*) {}
void CarController::OnCollisionStay2DChild() {}
void CarController::ChangeSmokeFromWheels() {}
void CarController::PublishForJump(engine::Component* r) { raptor = r; }
engine::Rigidbody2D* CarController::Body() { return nullptr; }
const std::vector<engine::Rigidbody2D*>& CarController::WheelsRigitbodies() { return wheelsrigitbodyes; }
const std::vector<engine::Rigidbody2D*>& CarController::_bodyRegitBodyes() { return bodyRegitBodyes_; }
float CarController::RechargeFraction() { return 1; }
engine::GameObject* CarController::RechargerBar() { return nullptr; }
void CarController::Wound(float) {}
void CarController::BossCollision(EnemyController*) {}
void CarController::HealthChanged() {}
void CarController::DamageHull(float) {}
void CarController::Death() {}
void CarController::Revive() {}
void CarController::EnableSuspension(bool enable) { SuspensionModule()->moduleEnabled(enable); }
void CarController::TurboBonus(bool) {}
void CarController::RestoreHealth() {}
void CarController::Berserker() {}
void CarController::TripleRockets() {}
void CarController::SetTripleRockets() {}
void CarController::SetMagnet() {}
void CarController::StopTurbo() { haveToStopTurbo = true; }
void CarController::StopRestoreBonus() {}
void CarController::Magnet() {}
void CarController::ClearEventListeners() {}
void CarController::Awake() {}
void CarController::OnEnable() {}
void CarController::FixedUpdate() {}
void CarController::OnDestroy() {}
