#pragma once
// The player's car: a vehicle of modules that reads its start and upgrade records, drives forward
// by itself, keeps itself upright, jumps twice before landing and fires homing rockets at the
// targets ahead. It takes wounds (with a damage-absorbing reserve and a ram reduction), shows hull
// damage, runs the timed boosters (turbo, repair, berserk, triple rockets), dies and is revived.
// Bob (PlayerController) rides it as a child object.
#include <array>
#include <string>
#include <vector>

#include "combat/combat_link.h"
#include "core/config/cars_values.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/time/routine.h"
#include "race/car/car_upgrade.h"
#include "race/pools/pool.h"
#include "race/vehicle/car2d_controller.h"

class PlayerController;
class EnemyController;
namespace engine {
class GameObject;
class Rigidbody2D;
class Collider2D;
}  // namespace engine

class AudioAction;
class CarController;

// Keeps the race's car and Bob for CarController::Current and PlayerController::Current.
void RegisterRaceActor(CarController* car, PlayerController* bob);

class CarController : public Car2DController, public ICombatCar {
public:
    using CarDelegate = engine::Event<>;
    using ValueChangedDelegate = engine::Event<float>;
    using OnBoosterChangedDelegate = engine::Event<float, bool>;

    enum class booster { turbo = 0, rapair = 1, none = 2 };

    // Catalogue names by car index.
    static constexpr std::array<const char*, 5> kCarNames = {"Alligator", "Anihilator", "Bike", "DarkFury",
                                                             "UltraRaptor"};
    // The car index of a catalogue name; 0 (with one log line) for an unknown name.
    static int IndexOfCarName(const std::string& name);

    engine::Handle<CarUpgrade> carUpgrader;  // may be none

    CarDelegate OnDie, OnShoot;
    ValueChangedDelegate OnHeathChanged, OnWeaponChanged, OnRefreshChanged;
    OnBoosterChangedDelegate OnBerserkerChanged, OnTripleRocketsChange, OnTurboChanged, OnRepairChanged;

    float RamCoefficient = 0;  // damage reduction in percent
    bool EnableControlls = true;
    bool CanShoot = true;  // false during a weapon shock
    bool IsBerserker = false, IsTripleRokcets = false, IsTurbo = false, isRepair = false;
    engine::Handle<engine::GameObject> ShootPoint;
    int RestoreCharge = 0, BerserkerCharge = 0, TurboCharge = 0;
    float HealthRepairPerSecondValue = 25;
    float RestoreHealthVelue = 100;
    float RestoredValue = 0;  // damage-absorbing reserve
    bool isFalling = false;
    int jumpNum = 0;
    float berserkerTimeValue = 0, turboTimeValue = 0, repairTimeValue = 0;
    float tripleRocketsTime = 0;
    float radius = 30;  // magnet radius
    float rocketsNumber = 1;
    std::string _projectileName;
    std::string _pepperProjectileName = "Pepper_Rocket";
    float _pepperRocketDamageBonus = 0;
    int thisCar = 0;
    CarsValues::StartData startData;
    CarData settingsData;
    float angleOffset = 30;
    float angleDifferenceBetweenRockets = 30;
    float rocketsDamageCoof = -1;
    int activeLevel = -1;
    bool haveToStopBerserk = false, haveToStopTurbo = false, haveToStopRepair = false;
    float innerBerserkTimer = 0, innerTurboTimer = 0, innerRepairTimer = 0;
    booster currentBoostre = booster::none;
    engine::Handle<engine::Component> raptor;  // the raptor car's rider animation
    engine::Handle<engine::GameObject> _repairEffect;
    int startAction = 0, jumpAction = 0;  // Audio::Action values

    // The race's player car (the last one Init set up in this World), or null.
    static CarController* Current();

    // Full set-up as the car of that index, with its upgrade parts at the saved levels.
    void Init(int activeCar);

    // Switches every module; on: the start sound; wheels locked while off.
    void Enabled(bool v) override;

    void Jump(bool Use) override;
    void Fire();
    void Break(bool isBreak) override;
    void TakeShockBullet(float shockTime, engine::GameObject* effect);
    // A part of the car started touching something: the landing.
    void OnCollisionStay2DChild();
    void ChangeSmokeFromWheels();
    void PublishForJump(engine::Component* r);

    PlayerController* Player();
    engine::Rigidbody2D* RigidBody();
    const std::vector<engine::Rigidbody2D*>& WheelsRigitbodies();
    const std::vector<engine::Rigidbody2D*>& _bodyRegitBodyes();
    // The weapon's recharge fraction 0..1 (what the recharge bar over the car shows).
    float RechargeFraction();
    // The car's recharge bar object, made on first use from the pool entry "Bar".
    engine::GameObject* RechargerBar();

    // Wounds (value negative for damage), hull states, death and revive.
    void Wound(float value) override;
    void BossCollision(EnemyController* boss);
    void HealthChanged();
    void DamageHull(float p);
    static int GetDegreeDamage(float p);
    void Death();
    void Revive();
    void EnableSuspension(bool enable);
    // Destroyed and not yet revived: Bob can't get into it.
    bool Wrecked() const { return deathRan_; }
    // Hanging under the revive's helicopter: nothing else places the car or boards it until the drop.
    bool onHelicopter = false;
    // The zone where Bob boards the car after a revive; it goes off once he is in.
    engine::Handle<engine::GameObject> boardingZone;

    // Boosters.
    void TurboBonus(bool bought);
    void RestoreHealth();
    void Berserker();
    void TripleRockets();
    void SetTripleRockets();
    void SetMagnet();
    void StopTurbo();
    void StopRestoreBonus();
    void Magnet();
    void ClearEventListeners();

    // The catalogue name of the car driven (the checks by name use it).
    const char* CarName() const;

    // ICombatCar
    engine::GameObject* Body() override { return &gameObject(); }
    bool Enabled() const override;
    void BossCollision(EnemyController& boss) override { BossCollision(&boss); }
    void TakeShockBullet(float seconds) override { TakeShockBullet(seconds, nullptr); }
    float HealthFraction() const override;
    bool BoosterRunning() const override { return IsTurbo || IsBerserker || isRepair; }
    engine::GameObject* FrontTarget(engine::Vec2 from) override;
    void ShakeCamera(bool on) override;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(const engine::Contact& c) override;

private:
    engine::Routine TurboRoutine(bool bought);
    engine::Routine RepairRoutine();
    engine::Routine BerserkRoutine(int charge);
    engine::Routine TripleRocketsRoutine();
    engine::Routine ShockRoutine(float shockTime, engine::Handle<engine::GameObject> effect);
    engine::Routine DeathRoutine();
    engine::Routine ShadowRoutine();
    void CarSettings(int n);
    void UpdateCarSettings(int n);
    void OneJump();
    void WeaponChanged();
    void OnShootCallback();
    void StopBoosterSound();
    bool RechargeBarWanted() const;
    engine::Handle<engine::GameObject> AttachEffect(Pool::Objects kind, engine::Vec3 at,
                                                    std::optional<engine::Vec3> local);
    void DetachEffect(engine::Handle<engine::GameObject> effect);

    engine::Handle<PlayerController> _player;
    engine::Handle<engine::Rigidbody2D> body;
    std::vector<engine::Rigidbody2D*> wheelsrigitbodyes;
    bool wheelsBuilt_ = false;
    std::vector<engine::Rigidbody2D*> bodyRegitBodyes_;
    engine::Handle<engine::GameObject> rechargerBar;
    static constexpr float kNoBarValue = -1;  // no fraction is below 0
    float barValue_ = kNoBarValue;            // the value the bar took last
    engine::RoutineHandle _shockCoroutine, turbo_, repair_, berserk_, triple_, death_;
    engine::Handle<AudioAction> snd_onBerzerk;  // the playing booster loop
    bool deathRan_ = false;
};
