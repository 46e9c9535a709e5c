#include "race/player/player_controller.h"

#include <cmath>

#include "combat/damage_info.h"
#include "combat/projectiles/item_base.h"
#include "combat/projectiles/rockets_pool.h"
#include "core/audio/audio.h"
#include "core/config/config.h"
#include "core/progress/progress.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/contact.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"
#include "race/car/car_controller.h"
#include "race/logic/race_logic.h"
#include "race/player/bob_figure.h"
#include "race/player/player_combat_adapter.h"
#include "race/pools/pool.h"
#include "race/pools/value_bar.h"
#include "race/vehicle/car2d_animator_skiner.h"
#include "race/vehicle/car2d_health_module_base.h"
#include "race/vehicle/car2d_weapon_module_base.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kOutScale = 1.5f;
constexpr float kImmortalHealth = 1000000;
constexpr const char* kNoGun = "Hand";

Audio::Action ShotSoundOf(const std::string& gun, Audio::Action keep) {
    static const std::pair<const char*, Audio::Action> table[] = {
        {"Oneshot", Audio::Action::OnShootGun0}, {"Peacesmacker", Audio::Action::OnShootGun0},
        {"MP3", Audio::Action::OnShootGun5},     {"Scuzi", Audio::Action::OnShootGun5},
        {"Shotgun", Audio::Action::OnShootGun2}, {"Blaster", Audio::Action::OnShootGun1},
        {"Rambow", Audio::Action::OnShootGun3}};
    for (auto& [name, cue] : table)
        if (gun == name) return cue;
    return keep;
}
}  // namespace

// ---- modules ----

Car2DHealthModuleBase* PlayerController::HealthModule() {
    if (auto* m = _healthmodule.Get()) return m;
    auto* m = &gameObject().GetOrAddComponent<Car2DHealthModuleBase>();
    _healthmodule = m;
    return m;
}

Car2DWeaponModuleBase* PlayerController::WeaponModule() {
    if (auto* m = _bombmodule.Get()) return m;
    auto* m = &gameObject().GetOrAddComponent<Car2DWeaponModuleBase>();
    _bombmodule = m;
    return m;
}

Car2DAnimatorSkiner* PlayerController::SkinerModule() {
    if (auto* m = _skinerModule.Get()) return m;
    auto* m = &gameObject().GetOrAddComponent<Car2DAnimatorSkiner>();
    _skinerModule = m;
    return m;
}

CarController* PlayerController::Car() {
    if (!carLooked_) {
        carLooked_ = true;
        if (GameObject* p = gameObject().parent()) {
            _car = p->GetComponentInParent<CarController>();
            if (CarController* c = _car.Get()) CarBody = c->RigidBody();
        }
    }
    return _car.Get();
}

engine::Rigidbody2D* PlayerController::OwnBody() {
    if (auto* b = _body.Get()) return b;
    auto* b = gameObject().GetComponent<engine::Rigidbody2D>();
    _body = b;
    return b;
}

// On foot Bob has a body of his own; in the car his colliders belong to the car's body.
void PlayerController::SetOwnBody(bool on) {
    engine::Rigidbody2D* b = OwnBody();
    if (on && !b) {
        b = &gameObject().AddComponent<engine::Rigidbody2D>(
            engine::RigidbodyDef{.mass = bodyMass, .freezeRotation = true});
        _body = b;
    } else if (!on && b) {
        Destroy(b);
        _body.Reset();
    }
}

BobFigure* PlayerController::Figure() {
    if (auto* f = _anim.Get()) return f;
    auto* f = gameObject().GetComponentInChildren<BobFigure>(true);
    _anim = f;
    return f;
}

GameObject* PlayerController::HealthBar() {
    if (GameObject* b = healthBar.Get()) return b;
    GameObject* b = Pool::Animate(Pool::Name(Pool::Objects::Bar), transform().position(), "Overlay");
    if (!b) return nullptr;
    b->SendMessage("_Color", std::any(engine::Color{0.86f, 0.16f, 0.16f, 1}));
    b->SendMessage("MovePoint", std::any(&gameObject()));
    b->SendMessage("Distance", std::any(Vec3{0, 10, 0}));
    b->SendMessage("Value", std::any(HealthRatio()));
    healthBar = b;
    return b;
}

void PlayerController::ShowHealthBar(bool show) {
    if (show) {
        if (GameObject* b = HealthBar()) b->SetActive(true);
    } else if (GameObject* b = healthBar.Get()) {
        b->SetActive(false);
    }
}

void PlayerController::SetBar(float ratio) {
    if (GameObject* b = healthBar.Get()) b->SendMessage("Value", std::any(ratio));
}

// ---- life ----

void PlayerController::Enabled(bool v) {
    _enabled = v;
    HealthModule()->moduleEnabled(v);
    WeaponModule()->moduleEnabled(v);
}

void PlayerController::Awake() {
    OnMessage(combat::kWound, [this](const std::any& a) {
        if (auto value = combat::WoundValue(a)) Wound(*value);
    });
}

void PlayerController::OnEnable() {
    canShootOrJump = true;
    canShoot = true;
    _isShooting = true;
    SetColliders(!IsInCar);
    if (auto* a = gameObject().GetComponent<PlayerCombatAdapter>()) CombatLink::RegisterPlayer(*a);
}

void PlayerController::Start() {
    RegisterRaceActor(nullptr, this);
    Init();
    IsInCar = true;
    if (CarController* car = Car()) {
        carDieToken_ = car->OnDie.Add([this] { OutCar(); });
        SetOwnBody(false);
    } else {
        IsInCar = false;
        OutCarNoCar();
    }
    ShowHealthBar(!IsInCar);
}

void PlayerController::Init() {
    PlayerSettings();
    HealthModule()->Init(nullptr, [this] { HealthChanged(); });
    WeaponModule()->Init(
        &gameObject(), [this] { WeaponChanged(); }, [this] { OnShootCallback(); });
    HealthModule()->moduleInited(true);
    WeaponModule()->moduleInited(true);
    Enabled(_enabled);
    SkinerModule()->Init();
    UpdatePlayerSettings();
}

void PlayerController::PlayerSettings() {
    startData = Config::Load<PlayerValues::PlayerStartData>("PlayerStartValue");
    float health = startData._health.BaseValue;
    // Bob's health follows the armour of the car he drives.
    int armour = 0;
    if (CarController* c = Car())
        armour = Progress::GetCar(c->thisCar).armorActLev;
    else
        armour = Progress::Car().armorActLev;
    if (armour > 0 && !startData.healthValues.empty()) {
        const size_t i = std::min(static_cast<size_t>(armour - 1), startData.healthValues.size() - 1);
        health = static_cast<float>(startData.healthValues[i]);
    }
    if (Progress::Player().activeBobSuit != "Vektar") health *= 1.3f;
    Barrel& hb = HealthModule()->_Barrel();
    hb.MaxValue = health;
    hb.Value(health);
    if (startData._engine.MaxSpeed > 0) speed = startData._engine.MaxSpeed;
    if (startData._jump.Power > 0) jumpForce = startData._jump.Power;
    const auto& b = startData._bullets;
    Car2DWeaponModuleBase* w = WeaponModule();
    Barrel& wb = w->_Barrel();
    wb.SetRestore(true);
    wb.RestoreTime = b.RestoreTime;
    wb.MaxValue = b.MaxValue;
    wb.Value(b.Value);
    w->Distance = b.Distance;
    w->StartPower = b.StartPower;
    w->PauseTime = b.PauseTime;
    shootdelay = b.PauseTime;
    storageCapacity = currentCapacity = b._Bullet.magazineCapacity;
    if (!b._Bullet.Name.empty()) BuletName = b._Bullet.Name;
}

void PlayerController::UpdatePlayerSettings() {
    ChangeGunSkin();
    settings = Config::Load<PlayerData>("PlayerSettings");
    RaceLogic::TripleRocketsCoof_1 = settings.TripleRocketsCoof_1;
    RaceLogic::TripleRocketsCoof_2 = settings.TripleRocketsCoof_2;
    RaceLogic::TripleRocketsCoof_3 = settings.TripleRocketsCoof_3;
    RaceLogic::TripleRocketsCoof_4 = settings.TripleRocketsCoof_4;
    const std::string& gun = Progress::Player().activeBobGun;
    if (gun != kNoGun && !settings.Bullets.empty()) {
        const PlayerData::Bullet* found = nullptr;
        for (const auto& b : settings.Bullets)
            if (b.gunName == gun) found = &b;
        if (!found) {
            if (!gun.empty())
                engine::Log::Warning("Bob's gun '" + gun + "' has no settings: the first gun's are used");
            found = &settings.Bullets.front();
        }
        countOfBullets = std::max(found->countOfBullets, 1);
        storageCapacity = currentCapacity = found->magazineCapacity;
        shootdelay = found->delay;
        WeaponModule()->PauseTime = found->delay;
        offsetBulletAngle = found->offsetAngle;
        if (!found->bulletName.empty()) BuletName = found->bulletName;
        const auto& bb = startData._bullets._Bullet;
        RocketsPool& pool = RocketsPool::instance();
        pool.Init(bb.FlyTime, bb.AngularSpeed, bb.Speed, found->dmg, bb.force, bb.radius, BuletName);
        pool.UpdateModuleValues(found->dmg, BuletName);
    }
    shootSound = static_cast<int>(ShotSoundOf(gun, static_cast<Audio::Action>(shootSound)));
}

void PlayerController::ChangeGunSkin() {
    const auto& p = Progress::Player();
    Car2DAnimatorSkiner* s = SkinerModule();
    s->ChangeGun(p.activeBobGun.empty() ? kNoGun : p.activeBobGun, false);
    s->ChangeSuit(p.activeBobSuit);
}

void PlayerController::ChangeSkin(int progres, const std::string& name) {
    SkinerModule()->ChangeProgres(progres, name, "");
}

void PlayerController::OnDestroy() {
    OnDie.Clear();
    OnShoot.Clear();
    OnHeathChanged.Clear();
    OnWeaponChanged.Clear();
    if (CarController* c = _car.Get()) c->OnDie.Remove(carDieToken_);
}

// ---- every frame ----

void PlayerController::Update() {
    if (world().devMode()) DebugKeys();
    if (!Enabled()) return;
    if (!IsInCar && !isDie) Move();
    if (!isDie) Fire();
}

void PlayerController::DebugKeys() {
    engine::Input* input = world().GetSystem<engine::Input>();
    if (!input) return;
    if (input->GetKeyDown("L")) world().Instantiate("FluffyToPick", transform().position());
    if (!Enabled()) return;
    if (input->GetKeyDown("0")) GUILink::Current().ShowShout(std::rand() % 14);
    if (input->GetKeyDown("Y")) {
        _gotFluffy = false;
        Enabled(false);
    }
    if (input->GetKeyDown("I")) InCar();
    if (input->GetKeyDown("O")) OutCar();
}

void PlayerController::Move() {
    if (engine::Time::TimeScale() == 0) return;
    engine::Rigidbody2D* b = OwnBody();
    if (!b) return;
    b->SetVelocity({speed, b->velocity().y});
    const Vec3 p = transform().position();
    const float s = transform().lossyScale().y;
    grounded =
        engine::Physics2D::OverlapCircle(Vec2{p.x, p.y + offsetGroundChecker * s}, radiusGroundChecker * s,
                                         engine::LayerMask::GetMask({"Ground", "Constructions"})) != nullptr;
    if (BobFigure* f = Figure()) f->SetBool("Jump", !grounded);
}

void PlayerController::Jump() {
    if (!Enabled() || !canShootOrJump || !grounded || IsInCar || isDie) return;
    engine::Rigidbody2D* b = OwnBody();
    if (!b) return;
    b->SetVelocity({b->velocity().x, 0});
    b->AddForce(Vec2{0, jumpForce}, engine::ForceMode2D::Impulse);
    grounded = false;
    Audio::PlayAction(Audio::Action::OnBobJump);
}

void PlayerController::Fire() {
    Car2DWeaponModuleBase* w = WeaponModule();
    GameObject* sp = ShootPoint.Get();
    if (!w->canShoot || !canShoot || !Enabled() || !canShootOrJump || !sp || !CanShoot || !_isShooting)
        return;
    const Vec3 from = sp->transform().position();
    w->Targets.clear();
    engine::OverlapBuffer hits{};
    const int n = engine::Physics2D::OverlapCircleNonAlloc(
        Vec2{from.x, from.y}, w->Distance, hits,
        engine::LayerMask::GetMask({"Enemy", "Object", "OnlyWheezbangs"}));
    const float myX = transform().position().x;
    for (int i = 0; i < n; ++i)
        if (hits[i] && hits[i]->gameObject().transform().position().x > myX)
            w->AddTarget(&hits[i]->gameObject());
    if (shootSound) Audio::PlayAction(static_cast<Audio::Action>(shootSound));
    GameObject* target = w->Target();
    for (int i = 0; i < countOfBullets; ++i) {
        IItemBase* it = RocketsPool::existing() ? RocketsPool::existing()->GetRocket(BuletName) : nullptr;
        if (!it) continue;
        GameObject& bullet = it->object();
        engine::Rigidbody2D* b = OwnBody();
        const float vx = IsInCar ? (Car() && Car()->RigidBody() ? Car()->RigidBody()->velocity().x : 0)
                                 : (b ? b->velocity().x : 0);
        it->BodySpeed(vx);
        it->Go(target);
        bullet.transform().SetRotation(SpreadAngle(sp->transform().rotation(), i));
        const Vec3 at = from + Vec3{1, 0, 0};
        w->Fire(&bullet, at, Vec2{}, std::nullopt);
        bullet.transform().SetPosition(at);
        bullet.SetActive(true);
    }
    Reload();
}

float PlayerController::SpreadAngle(float base, int i) const {
    return base + offsetBulletAngle * static_cast<float>(countOfBullets / 2 - i);
}

void PlayerController::Reload() {
    Car2DWeaponModuleBase* w = WeaponModule();
    if (IsInCar) {
        w->PauseTime = shootdelay;
    } else if (currentCapacity > 0) {
        currentCapacity -= 1;
        w->PauseTime = shootdelay;
    } else {
        if (BobFigure* f = Figure()) f->Trigger("Recharge");
        w->PauseTime = rechargeTime;
        currentCapacity = storageCapacity;
    }
    w->canShoot = false;
    w->OnEnable();  // restarts its reload watcher
}

void PlayerController::WeaponChanged() { OnWeaponChanged.Raise(WeaponModule()->_Barrel().Value()); }
void PlayerController::OnShootCallback() { OnShoot.Raise(); }

float PlayerController::RechargeFraction() {
    Car2DWeaponModuleBase* w = WeaponModule();
    if (!IsInCar && storageCapacity > 0) return std::clamp(currentCapacity / storageCapacity, 0.0f, 1.0f);
    return w->canShoot ? 1.0f : 0.0f;
}

float PlayerController::HealthRatio() {
    Barrel& b = HealthModule()->_Barrel();
    return b.MaxValue > 0 ? std::clamp(b.Value() / b.MaxValue, 0.0f, 1.0f) : 0.0f;
}

// ---- in and out of the car ----

void PlayerController::SetColliders(bool solid) {
    for (auto* c : gameObject().GetComponents<engine::Collider2D>()) c->SetTrigger(!solid);
}

void PlayerController::OutCar() {
    if (!IsInCar || isDie) return;
    if (CarController* car = Car()) {
        car->StopRestoreBonus();
        GameObject* carObject = &car->gameObject();
        gameObject().SetParent(carObject->parent(), true);
        car->Enabled(false);
    }
    OutCarNoCar();
}

void PlayerController::OutCarNoCar() {
    transform().SetRotation(0);
    SetOwnBody(true);
    engine::Rigidbody2D* b = OwnBody();
    if (b) {
        b->SetFreezeRotation(true);
        b->SetRotation(0);
        if (CarController* c = _car.Get())
            if (auto* cb = c->RigidBody()) b->SetVelocity(cb->velocity());
    }
    if (BobFigure* f = Figure()) f->Trigger("Out");
    IsInCar = false;
    _isShooting = false;
    SetColliders(true);
    ShowHealthBar(true);
    SetBar(HealthRatio());
    OnOutCar.Raise();
    Vec3 s = transform().localScale();
    transform().SetLocalScale(s * kOutScale);
    WeaponModule()->PauseTime = rechargeTime;
    WeaponModule()->canShoot = false;
    WeaponModule()->OnEnable();
    // Off and on again: re-arms the modules (the enable callback is not re-run).
    const bool was = _enabled;
    Enabled(false);
    Enabled(was || true);
}

void PlayerController::InCar() {
    if (IsInCar) return;
    IsRevived = false;
    if (BobFigure* f = Figure()) f->Trigger("In");
    IsInCar = true;
    _isShooting = true;
    SetColliders(false);
    Vec3 s = transform().localScale();
    transform().SetLocalScale(s * (1 / kOutScale));
    ShowHealthBar(false);
    OnInCar.Raise();
    if (CarController* car = Car()) {
        GameObject* carObject = &car->gameObject();
        gameObject().SetParent(carObject, false);
        transform().SetLocalPosition(seat);
        transform().SetLocalRotation(0);
        SetOwnBody(false);
        WeaponModule()->PauseTime = shootdelay;
        car->Enabled(true);
        // Boarded through another zone (a placed car's): the revive's zone riding on the car goes.
        if (GameObject* zone = car->boardingZone.Get()) zone->SetActive(false);
    }
}

// ---- health ----

void PlayerController::HealthChanged() {
    const float r = HealthRatio();
    SetBar(r);
    OnHeathChanged.Raise(r);
    if (r <= 0) Death();
}

void PlayerController::Wound(float value) {
    if (IsInCar || IsRevived) return;
    HealthModule()->ChangeHealth(value * (1 - ramCoefficient / 100));
}

void PlayerController::BossCollision(EnemyController*) {
    // Between a revive and boarding nothing wounds him: a boss that hasn't backed off far enough
    // doesn't take the paid revive away in the next second either.
    if (IsRevived && !IsInCar) return;
    HealthModule()->ChangeHealth(-HealthModule()->_Barrel().Value());
    Death();
}

void PlayerController::Death() {
    if (isDie) return;
    if (auto* c = gameObject().GetComponent<engine::CircleCollider2D>()) c->SetOffset({0, -0.75f});
    Enabled(false);
    SetBar(0);
    ShowHealthBar(false);
    OnHeathChanged.Raise(0);
    if (auto* b = OwnBody()) {
        b->SetVelocity({0, 0});
        b->SetFreezeRotation(true);
    }
    Audio::PlayAction(Audio::Action::OnFallBob);
    isDie = true;
    OnDie.Raise();
}

void PlayerController::DeathAnim(float type) {
    if (BobFigure* f = Figure()) {
        f->SetFloat("deathType", type);
        f->Trigger("Death");
    }
}

void PlayerController::BecomeImmortal(float time) {
    if (immortal_) {
        StopRoutine(_immortalCoroutine);
        EndImmortality();
    }
    Barrel& b = HealthModule()->_Barrel();
    originalHealth = b.Value();
    originalMaxHealth = b.MaxValue;
    immortal_ = true;
    b.MaxValue = kImmortalHealth;
    b.Value(kImmortalHealth);
    _immortalCoroutine = StartRoutine(ImmortalRoutine(time));
}

engine::Routine PlayerController::ImmortalRoutine(float time) {
    co_await engine::WaitSeconds(time);
    EndImmortality();
}

void PlayerController::EndImmortality() {
    if (!immortal_) return;
    immortal_ = false;
    Barrel& b = HealthModule()->_Barrel();
    b.MaxValue = originalMaxHealth;
    b.Value(originalHealth);  // reports the real ratio through HealthChanged
}

void PlayerController::TakeShockBullet(float shockTime) {
    if (IsRunning(_shockCoroutine)) StopRoutine(_shockCoroutine);
    _shockCoroutine = StartRoutine(ShockRoutine(shockTime));
}

engine::Routine PlayerController::ShockRoutine(float shockTime) {
    canShoot = false;
    if (BobFigure* f = Figure()) f->SetBool("Shock", true);
    float t = 0;
    while (t < shockTime) {
        co_await engine::WaitFrame();
        t += engine::Time::DeltaTime();
    }
    canShoot = true;
    if (BobFigure* f = Figure()) f->SetBool("Shock", false);
}

void PlayerController::Revive() {
    if (immortal_) {
        StopRoutine(_immortalCoroutine);
        immortal_ = false;
    }
    IsRevived = true;
    PlayerSettings();
    UpdatePlayerSettings();
}

void PlayerController::ShowShout(ShoutEvent shoutEvent) { GUILink::Current().ShowShout(shoutEvent); }

void PlayerController::ShowShout(std::string_view shout) {
    static const std::pair<std::string_view, ShoutEvent> names[] = {
        {"Start", ShoutEvent::Start},
        {"KillEnemy", ShoutEvent::KillEnemy},
        {"KillSentinel", ShoutEvent::KillSentinel},
        {"Berserk", ShoutEvent::Berserk},
        {"Turbo", ShoutEvent::Turbo},
        {"Repair", ShoutEvent::Repair},
        {"Drones", ShoutEvent::Drones},
        {"Storm", ShoutEvent::Storm},
        {"AirStrike", ShoutEvent::AirStrike}};
    for (auto& [n, e] : names)
        if (n == shout) return ShowShout(e);
}

// ---- the Fluffy and the finish ----

void PlayerController::OnFluffyLanded() {
    OutCar();
    BecomeImmortal(8);
    canShootOrJump = false;
    Enabled(true);
}

void PlayerController::OnFluffyPickup(engine::Component* fluffy) {
    _fluffy = fluffy;
    _gotFluffy = true;
    Enabled(false);
}

void PlayerController::FinishGame() {
    _gotFluffy = false;
    Enabled(false);
}

engine::Routine PlayerController::FinishGameCycle(std::function<void()> onFinished) {
    if (!fluffyObject.Get()) {
        engine::Log::Error("No 'Fluffy' object in BOB!!!");
        co_return;
    }
    while (!_gotFluffy) co_await engine::WaitFrame();
    if (BobFigure* f = Figure()) f->Trigger("final");
    if (GameObject* fo = fluffyObject.Get()) fo->SetActive(true);
    while (fluffyObject.Get() && !fluffyObject.Get()->activeSelf()) co_await engine::WaitFrame();
    if (engine::Component* c = _fluffy.Get()) c->gameObject().SetActive(false);
    co_await engine::WaitSeconds(4);
    if (onFinished) onFinished();
}

// ---- combat's view of Bob ----

GameObject* PlayerController::WeaponTarget() { return WeaponModule()->Target(); }

void PlayerController::AtHouseDoor() {
    if (!IsInCar || isDie) return;
    // His kills on foot there count as kills in a house.
    if (RaceLogic* race = RaceLogic::instance()) race->OnPlayerHouseState(true);
    OutCar();
}

void PlayerController::OnTriggerEnter(const engine::Contact& c) {
    if (c.CompareTag("CarOut")) {
        AtHouseDoor();
    } else if (c.CompareTag("CarIn") && !IsInCar && !isDie) {
        CarController* car = Car();
        // A wrecked car is still there for the frame it breaks up in, and Bob may step out of it
        // inside a boarding zone; a car on the helicopter's hook isn't his until it is dropped.
        if (!car || !car->gameObject().activeInHierarchy() || car->Wrecked() || car->onHelicopter) return;
        if (RaceLogic* race = RaceLogic::instance()) race->OnPlayerHouseState(false);
        InCar();
        if (c.otherObject && c.otherObject->name() == "InCarTrigger") c.otherObject->SetActive(false);
    }
}
