#pragma once
// Bob, the hero riding the player's car. In the car he sits on the car's body and shoots by himself
// at the nearest target ahead; thrown out (car destroyed, a house trigger) he grows by half, runs
// forward, jumps and shoots while fire is held, and takes the wounds himself. He dies when his
// health runs out and gets back in through a boarding trigger.
#include <functional>
#include <string>
#include <string_view>

#include "core/config/player_values.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/time/routine.h"
#include "race/gui_link.h"

class CarController;
class Car2DHealthModuleBase;
class Car2DWeaponModuleBase;
class Car2DAnimatorSkiner;
class EnemyController;
class BobFigure;
namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

class PlayerController : public engine::Component {
public:
    using MyDelegate = engine::Event<>;
    using ValueChangedDelegate = engine::Event<float>;

    MyDelegate OnDie, OnShoot, OnOutCar, OnInCar;
    ValueChangedDelegate OnHeathChanged, OnWeaponChanged;

    bool isDie = false;
    engine::Handle<engine::GameObject> ShootPoint;  // the active gun's muzzle
    bool IsInCar = true;
    bool CanShoot = true;
    bool IsRevived = false;
    std::string BuletName = "Bob_Bullet";
    int countOfBullets = 1;
    float offsetBulletAngle = 0;
    bool grounded = false;
    float speed = 25;
    float jumpForce = 4;
    float ramCoefficient = 0;
    float shootdelay = 0.3f;
    float rechargeTime = 1;
    float storageCapacity = 5;
    float currentCapacity = 5;
    bool canShootOrJump = true;
    bool canShoot = true;  // false during a shock
    int shootSound = 0;    // Audio::Action of the active gun's shot
    bool _gotFluffy = false;
    engine::Handle<engine::Component> _fluffy;  // the caught Fluffy
    engine::Handle<engine::GameObject> fluffyObject;
    float offsetGroundChecker = -2;
    float radiusGroundChecker = 3.25f;
    float originalHealth = 0, originalMaxHealth = 0;
    engine::Vec3 seat{};     // his place on the car's body (local)
    float bodyMass = 0.11f;  // his body on foot
    PlayerValues::PlayerStartData startData;
    PlayerData settings;

    // The race's Bob (the last one started in this World), or null.
    static PlayerController* Current();

    bool Enabled() const { return _enabled; }
    // A disabled Bob neither shoots nor takes damage. Never re-runs OnEnable.
    void Enabled(bool v);
    bool isShooting() const { return _isShooting; }
    void isShooting(bool v) { _isShooting = v; }

    Car2DHealthModuleBase* HealthModule();
    Car2DWeaponModuleBase* WeaponModule();
    Car2DAnimatorSkiner* SkinerModule();
    CarController* Car();
    engine::Rigidbody2D* OwnBody();
    BobFigure* Figure();
    engine::GameObject* HealthBar();

    void HealthChanged();
    void Death();
    void OutCar();
    void InCar();
    void Revive();
    void BecomeImmortal(float time);
    void Wound(float value);
    void BossCollision(EnemyController* boss);
    void TakeShockBullet(float shockTime);
    void Jump();
    void ShowShout(ShoutEvent shoutEvent);
    void DeathAnim(float type);
    void FinishGame();
    // The end of the trip: waits for the catch, plays the final pose, then calls onFinished after 4 s.
    engine::Routine FinishGameCycle(std::function<void()> onFinished);
    void OnFluffyPickup(engine::Component* fluffy);
    void OnFluffyLanded();
    void ChangeGunSkin();
    void ChangeSkin(int progres, const std::string& name);
    void PlayerSettings();
    void UpdatePlayerSettings();
    // The rotation of bullet i of a shot whose muzzle points at base degrees.
    float SpreadAngle(float base, int i) const;
    bool immortal() const { return immortal_; }

    // The health ratio 0..1 and the gun's recharge fraction 0..1 (for bars).
    float HealthRatio();
    float RechargeFraction();

    // A shout by its event's name ("KillEnemy", "Drones" ...); unknown names show nothing.
    void ShowShout(std::string_view shout);
    engine::GameObject* WeaponTarget();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // The level's "CarOut" and "CarIn" triggers (houses, the boarding trigger by a revived car).
    void OnTriggerEnter(const engine::Contact& c) override;
    // A house's door (a "CarOut" zone): Bob gets out and goes in on foot.
    void AtHouseDoor();

private:
    void Init();
    void Move();
    void Fire();
    void Reload();
    void WeaponChanged();
    void OnShootCallback();
    void SetColliders(bool solid);
    void OutCarNoCar();
    void SetOwnBody(bool on);
    void ShowHealthBar(bool show);
    void SetBar(float ratio);
    void DebugKeys();
    engine::Routine ImmortalRoutine(float time);
    engine::Routine ShockRoutine(float shockTime);
    void EndImmortality();

    bool _enabled = true;
    bool _isShooting = true;
    engine::Handle<Car2DHealthModuleBase> _healthmodule;
    engine::Handle<Car2DWeaponModuleBase> _bombmodule;
    engine::Handle<Car2DAnimatorSkiner> _skinerModule;
    engine::Handle<CarController> _car;
    bool carLooked_ = false;
    engine::Handle<engine::Rigidbody2D> CarBody, _body;
    engine::Handle<BobFigure> _anim;
    engine::Handle<engine::GameObject> healthBar;
    engine::RoutineHandle _shockCoroutine, _immortalCoroutine;
    engine::EventToken carDieToken_ = 0;
    bool immortal_ = false;
};
