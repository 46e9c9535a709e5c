/*
 * Turns per-car records into settings for the engine, suspension, health, weapon, jump and turbo
 * modules, then works those modules from physics steps, frames, control calls and messages. Init
 * must come first: it loads the start record, initialises the modules and then writes upgrade
 * values over them. Damage goes from a wound message through Wound to the health module, whose
 * callbacks update the hull and can lead to Death. Boosters are coroutines sharing currentBoostre,
 * the haveToStop flags and the health module's switch, so one ends another by a request that is
 * read on a later frame. Health, shots and booster progress go out as events.
 */
#include "race/car/car_controller.h"

#include <algorithm>
#include <cmath>

#include "combat/damage_info.h"
#include "combat/projectiles/item_base.h"
#include "combat/projectiles/rockets_pool.h"
#include "core/achievements/in_game_achievements_manager.h"
#include "core/audio/audio.h"
#include "core/audio/audio_action.h"
#include "core/config/config.h"
#include "core/game/game.h"
#include "core/progress/progress.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/contact.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/scene_slot.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"
#include "race/camera/car_follow.h"
#include "race/car/car_attachments.h"
#include "race/car/car_link.h"
#include "race/gui_link.h"
#include "race/logic/race_logic.h"
#include "race/player/player_controller.h"
#include "race/pools/pool.h"

using engine::GameObject;
using engine::Rigidbody2D;
using engine::Vec2;
using engine::Vec3;

namespace {
// Wound divides the reserve by this before raising OnRefreshChanged, so a reserve of 300 is
// reported as 0.5.
constexpr float kRefreshScale = 600;
constexpr float kTripleRocketsSeconds = 15;
// FixedUpdate compares these with the sine of half the tilt, not with degrees: 0.3 is about 35
// degrees nose up and -0.25 about 29 degrees nose down. Between the two no correcting rotation is
// asked for.
constexpr float kNoseUp = 0.3f, kNoseDown = -0.25f;

float Dt() { return engine::Time::DeltaTime(); }
}  // namespace

// The race's car and Bob, held by the World's slots so they go with it.
CarController* CarController::Current() { return engine::SceneSlot<CarController>::CurrentOrNull(); }

PlayerController* PlayerController::Current() { return engine::SceneSlot<PlayerController>::CurrentOrNull(); }

// A null argument leaves that slot as it was, so the car and Bob can be registered at different
// times; Init passes only the car.
void RegisterRaceActor(CarController* car, PlayerController* bob) {
    if (car) car->world().Service<engine::SceneSlot<CarController>>().Set(car);
    if (bob) bob->world().Service<engine::SceneSlot<PlayerController>>().Set(bob);
}

int CarController::IndexOfCarName(const std::string& name) {
    for (size_t i = 0; i < kCarNames.size(); ++i)
        if (name == kCarNames[i]) return static_cast<int>(i);
    engine::Log::Warning("Unknown car '" + name + "', driving the Alligator");
    return 0;
}

// thisCar is a public field that can be written without the range check in Init, so an index
// outside the table falls back to the first name instead of reading past the array.
const char* CarController::CarName() const {
    return thisCar >= 0 && thisCar < static_cast<int>(kCarNames.size()) ? kCarNames[thisCar] : kCarNames[0];
}

// A lower p gives a worse state: 25 gives 2, exactly 30 gives 1, and 60 or more gives 0, the state
// Revive puts back with a full barrel.
int CarController::GetDegreeDamage(float p) { return p < 30 ? 2 : (p < 60 ? 1 : 0); }

// ---- set-up ----

void CarController::Init(int activeCar) {
    // The index is corrected here because CarSettings later uses it on its five-entry sound table
    // without a check of its own.
    if (activeCar < 0 || activeCar >= static_cast<int>(kCarNames.size())) {
        engine::Log::Warning("Car index " + std::to_string(activeCar) + " is out of range, using car 0");
        activeCar = 0;
    }
    thisCar = activeCar;
    RegisterRaceActor(this, nullptr);
    CombatLink::RegisterCar(*this);
    const auto& up = Progress::GetCar(activeCar);
    if (CarUpgrade* u = carUpgrader.Get()) {
        const std::pair<const char*, int> levels[] = {{"Armor", up.armorActLev},
                                                      {"Reloader", up.rechargerActLev},
                                                      {"Ram", up.ramActLev},
                                                      {"Launcher", up.launcherActLev},
                                                      {"Wheels", up.wheelsActLev}};
        for (auto [kind, level] : levels)
            if (level > 0) u->SetUpgrade(kind, level);
    }
    // Order matters from here on. The start record goes into the modules before their Init calls,
    // and UpdateCarSettings runs after them because it overwrites some of the same fields;
    // swapped, the start values would wipe out the upgrades. The closing HealthChanged publishes
    // the first health fraction once both are in place.
    CarSettings(activeCar);
    InitSuspension(RigidBody(), WheelsRigitbodies());
    InitEngine(WheelsRigitbodies());
    InitHealth([this](float p) { DamageHull(p); }, [this] { HealthChanged(); });
    InitJump(_bodyRegitBodyes(), nullptr);
    InitTurbo(_bodyRegitBodyes(), nullptr);
    // Without a muzzle object the car itself serves as one. This has to be settled before
    // InitWeapon, which is handed the pointer.
    if (!ShootPoint.Get()) ShootPoint = &gameObject();
    InitWeapon(
        ShootPoint.Get(), [this] { WeaponChanged(); }, [this] { OnShootCallback(); });
    InitSkiner();
    UpdateCarSettings(activeCar);
    HealthChanged();
}

void CarController::CarSettings(int n) {
    // On the map no start record is read, so startAction and jumpAction keep their 0, which
    // Enabled and OneJump treat as no sound.
    if (Game::currentState() == Game::gameState::Map) return;
    startData = Config::Load<CarsValues::StartData>("CarStartValue_" + std::to_string(n));
    // Indexed by car, in the order of kCarNames: the start sound first, the jump sound second. A
    // new car needs an entry here as well as a name there.
    static constexpr std::pair<Audio::Action, Audio::Action> sounds[5] = {
        {Audio::Action::OnStartRace, Audio::Action::OnCarJump},
        {Audio::Action::OnStartRace, Audio::Action::OnCarJump},
        {Audio::Action::OnBikeStart, Audio::Action::OnCarJump},
        {Audio::Action::OnJetStart, Audio::Action::OnJetJump},
        {Audio::Action::OnStartRace, Audio::Action::OnCarJump}};
    startAction = static_cast<int>(sounds[n].first);
    jumpAction = static_cast<int>(sounds[n].second);

    const auto& d = startData;
    Car2DHealthModuleBase* health = HealthModule();
    health->BaseValue = d._health.BaseValue;
    health->UpdateModuleValue(d._health.BaseValue);
    RamCoefficient = d._health.RamCoefficient;
    Car2DEngineModuleBase* engine = EngineModule();
    engine->MaxSpeed = d._engine.MaxSpeed;
    engine->Torque = d._engine.Torque;
    Car2DSuspensionModuleBase* s = SuspensionModule();
    s->BodyMass = d._suspansion.BodyMass;
    s->WheelMass = d._suspansion.WheelMass;
    s->SpringMass = d._suspansion.SpringMass;
    s->Distance = d._suspansion.Distance;
    s->Frequency = d._suspansion.Frequency;
    s->Damping = d._suspansion.Damping;
    s->WheelsFriction = d._suspansion.WheelsFriction;
    s->RotationAcceleration = d._suspansion.RotationAcceleration;
    Car2DPowerModuleBase* turbo = TurboModule();
    turbo->Power = d._turbo.Power;
    turbo->Angle = d._turbo.Angle;
    Barrel& tb = turbo->_Barrel();
    tb.MaxValue = d._turbo.MaxValue;
    tb.Value(d._turbo.Value);
    tb.UsageValue = d._turbo.UsageValue;
    tb.RestoreTime = d._turbo.RestoreTime;
    Car2DPowerModuleBase* jump = JumpModule();
    jump->Power = d._jump.Power;
    jump->Angle = d._jump.Angle;
    jump->_forceMode = engine::ForceMode2D::Impulse;
    Car2DWeaponModuleBase* weapon = WeaponModule();
    weapon->Distance = d._rockets.Distance;
    Barrel& wb = weapon->_Barrel();
    wb.MaxValue = d._rockets.MaxValue;
    wb.Value(d._rockets.Value);
    wb.SetRestore(true);
    weapon->StartPower = d._rockets.StartPower;
    weapon->PauseTime = d._rockets.PauseTime;
    // The barrel refills in the same time as the weapon's pause, so the recharge bar, which shows
    // the barrel, follows the reload. UpdateCarSettings keeps the pair equal too; change both
    // together.
    wb.RestoreTime = d._rockets.PauseTime;
    _projectileName = d._rockets._Rocket.Name;
    const auto& rk = d._rockets._Rocket;
    RocketsPool::instance().Init(rk.FlyTime, rk.AngularSpeed, rk.Speed, rk.dmg, rk.force, rk.radius, rk.Name);
    RestoreHealthVelue = d._boosters.RestoreHealthValue;
    berserkerTimeValue = d._boosters.BerserkerTimeValue;
    turboTimeValue = d._boosters.TurboTimeValue;
    repairTimeValue = d._boosters.RepairTimeValue;
    _pepperRocketDamageBonus = car_link::PepperRocketDamage().value_or(100.0f);
}

void CarController::UpdateCarSettings(int n) {
    settingsData = Config::Load<CarData>("CarSettings_" + std::to_string(n));
    const auto& up = Progress::GetCar(n);
    // Saved levels count from 1 and the lists from 0. With values 120, 150 and 200, level 2 gives
    // 150, and level 5 logs a warning and gives the last value, 200. Level 0 or an empty list
    // gives the fallback. The results replace the start values and are not added to them.
    auto at = [](const auto& list, int level, float fallback) {
        if (level <= 0) return fallback;
        if (level > static_cast<int>(list.size())) {
            engine::Log::Warning("Car upgrade level " + std::to_string(level) + " has no value");
            return list.empty() ? fallback : static_cast<float>(list.back());
        }
        return static_cast<float>(list[level - 1]);
    };
    if (up.armorActLev > 0) HealthModule()->UpdateModuleValue(at(settingsData.Health, up.armorActLev, 0));
    if (up.rechargerActLev > 0) {
        float pause = at(settingsData.Reloader, up.rechargerActLev, WeaponModule()->PauseTime);
        WeaponModule()->PauseTime = pause;
        WeaponModule()->_Barrel().RestoreTime = pause;
    }
    if (up.ramActLev > 0) RamCoefficient = at(settingsData.Ram, up.ramActLev, RamCoefficient);
    if (up.wheelsActLev > 0) {
        JumpModule()->Power = at(settingsData.WheelsPower, up.wheelsActLev, JumpModule()->Power);
        JumpModule()->Angle = at(settingsData.WheelsAngle, up.wheelsActLev, JumpModule()->Angle);
        EngineModule()->Torque = at(settingsData.Torque, up.wheelsActLev, EngineModule()->Torque);
    }
}

// ---- switching ----

bool CarController::Enabled() const { return Car2DController::Enabled(); }

void CarController::Enabled(bool v) {
    Car2DController::Enabled(v);
    if (v && startAction) Audio::PlayAction(static_cast<Audio::Action>(startAction));
    // The brake follows the state read back from the base class, so the wheels are released only
    // if the car really is on after the call.
    Break(!Enabled());
    WeaponModule()->moduleEnabled(v);
}

void CarController::Break(bool isBreak) { EngineModule()->Break(isBreak); }

// The handle is a cache: whenever it yields null, the children are searched again.
PlayerController* CarController::Player() {
    if (PlayerController* p = _player.Get()) return p;
    PlayerController* p = gameObject().GetComponentInChildren<PlayerController>(true);
    _player = p;
    return p;
}

Rigidbody2D* CarController::RigidBody() {
    if (Rigidbody2D* b = body.Get()) return b;
    Rigidbody2D* b = gameObject().GetComponent<Rigidbody2D>();
    body = b;
    return b;
}

// A wheel is recognised by its shape: an enabled, solid circle collider not tagged as the player,
// which leaves out Bob's own circles. The body returned is the one found from the collider
// upwards. The list is built once and holds plain pointers, so wheels added or removed later are
// not noticed.
const std::vector<Rigidbody2D*>& CarController::WheelsRigitbodies() {
    if (wheelsBuilt_) return wheelsrigitbodyes;
    // Set before the search so that a car without wheels is not searched again on each call. The
    // body list below has no such flag and repeats its search while it is empty.
    wheelsBuilt_ = true;
    for (auto* c : gameObject().GetComponentsInChildren<engine::CircleCollider2D>(false)) {
        if (!c->enabled() || c->isTrigger() || c->gameObject().CompareTag("Player")) continue;
        if (Rigidbody2D* rb = c->gameObject().GetComponentInParent<Rigidbody2D>())
            wheelsrigitbodyes.push_back(rb);
    }
    return wheelsrigitbodyes;
}

const std::vector<Rigidbody2D*>& CarController::_bodyRegitBodyes() {
    if (bodyRegitBodyes_.empty()) bodyRegitBodyes_ = gameObject().GetComponentsInChildren<Rigidbody2D>(false);
    return bodyRegitBodyes_;
}

void CarController::Awake() {
    // Wounds arrive as messages, so the sender needs no car type. A payload that WoundValue can't
    // read is ignored.
    OnMessage(combat::kWound, [this](const std::any& a) {
        if (auto value = combat::WoundValue(a)) Wound(*value);
    });
}

void CarController::OnEnable() {
    barValue_ = kNoBarValue;  // someone else may have used the bar while the car was away
    if (Game::currentState() != Game::gameState::Map) StartRoutine(ShadowRoutine());
}

engine::Routine CarController::ShadowRoutine() {
    co_await engine::WaitFrame();
    car_link::SetShadow(&gameObject(), false);
    co_await engine::WaitFrame();
    car_link::SetShadow(&gameObject(), true);
}

// ---- driving ----

void CarController::FixedUpdate() {
    if (!Enabled()) return;
    // Tilt as the z of the rotation quaternion: sin(angle / 2), counter-clockwise positive.
    const float qz = std::sin(transform().rotation() * 3.14159265f / 360.0f);
    if (qz > kNoseUp)
        Rotate(-1);
    else if (qz < kNoseDown)
        Rotate(1);
    else
        Rotate(0);
    if (engine::Time::FixedDeltaTime() != 0 && engine::Time::TimeScale() != 0) Accelerate(1);
}

void CarController::Update() {
    // Asking for the bar also refreshes it: RechargerBar creates it when missing and otherwise
    // passes on a changed value.
    if (Enabled() && RechargeBarWanted()) RechargerBar();
    // Development: X wrecks the car with a wound of its whole health (the revive's way in).
    if (world().devMode() && Enabled())
        if (auto* input = world().GetSystem<engine::Input>(); input && input->GetKeyDown("X")) {
            RestoredValue = 0;
            // This goes past Wound, so neither the ram reduction nor a switched-off health
            // module's check there can soften it. The extra 1 takes the request below zero
            // whatever health is left.
            ChangeHealth(-HealthModule()->_Barrel().Value() - 1);
            HealthChanged();
        }
}

void CarController::Jump(bool) {
    // From the ground, the first press jumps and sets isFalling; a second press in the air jumps
    // again and brings jumpNum to 2, after which presses do nothing until OnCollisionStay2DChild
    // resets both fields. If the jump module is off at the first press, isFalling is still set but
    // no jump is counted.
    if (!EnableControlls || !Enabled()) return;
    Car2DPowerModuleBase* jump = JumpModule();
    if (!isFalling) {
        if (jumpNum > 0) return;
        if (jump->moduleEnabled()) {
            OneJump();
            ++jumpNum;
        }
        isFalling = true;
        if (auto* r = dynamic_cast<Raptor*>(raptor.Get())) r->SetJumpInfo(false);
    } else if (jumpNum <= 1 && jump->moduleEnabled()) {
        OneJump();
        ++jumpNum;
    }
}

void CarController::OneJump() {
    Rigidbody2D* b = RigidBody();
    if (!b) return;
    // Without a published raptor component the body can't turn in the air; the landing lifts the
    // lock again. The two places must keep the same raptor test, or the car could stay locked
    // after touching down.
    if (!raptor.Get()) b->SetFreezeRotation(true);
    b->SetVelocity({b->velocity().x, 0});
    const float power = JumpModule()->Power;
    for (Rigidbody2D* rb : _bodyRegitBodyes()) {
        if (!rb || !rb->IsSimulated()) continue;
        // Every part gains the same upward speed, whatever it had.
        rb->SetVelocity({rb->velocity().x, 0});
        // An impulse divided by mass is the change of speed, so multiplying by each part's own
        // mass cancels it out. With a power of 10, a wheel of mass 1 and a body of mass 50 both
        // leave at 10 units per second and stay together.
        rb->AddForce(Vec2{0, power * rb->mass()}, engine::ForceMode2D::Impulse);
    }
    if (jumpAction) Audio::PlayAction(static_cast<Audio::Action>(jumpAction));
}

void CarController::OnCollisionStay2DChild() {
    // Contact is reported for as long as it lasts, so this test lets only the first report after a
    // jump through. The landing sound therefore plays once per jump.
    if (!isFalling) return;
    if (!raptor.Get())
        if (Rigidbody2D* b = RigidBody()) b->SetFreezeRotation(false);
    isFalling = false;
    if (auto* r = dynamic_cast<Raptor*>(raptor.Get())) r->SetJumpInfo(true);
    jumpNum = 0;
    Audio::PlayAction(Audio::Action::OnCarLanding);
}

void CarController::ChangeSmokeFromWheels() {
    gameObject().Walk(
        [](GameObject& o) {
            for (auto* c : o.GetComponents<CollisionEvent>()) c->ChangeParticles();
        },
        false);
}

void CarController::OnTriggerEnter(const engine::Contact& c) {
    // A house's door ("CarOut"): Bob gets out. The car's body reaches the zone first, and the zone
    // switches off at that touch; Bob's own shapes ride in the car as triggers, which zones don't touch.
    if (!c.CompareTag("CarOut")) return;
    if (PlayerController* bob = Player(); bob && bob->IsInCar) bob->AtHouseDoor();
}

void CarController::PublishForJump(engine::Component* r) { raptor = r; }

// ---- firing ----

void CarController::Fire() {
    Car2DWeaponModuleBase* weapon = WeaponModule();
    // Two separate locks: the weapon's canShoot, closed after each salvo, and the car's CanShoot,
    // closed during a shock.
    if (!weapon->canShoot || !CanShoot || !Enabled()) return;
    GameObject* muzzle = ShootPoint.Get() ? ShootPoint.Get() : &gameObject();
    const Vec2 from = Vec2(muzzle->transform().position().x, muzzle->transform().position().y);
    // Targets are gathered afresh for each shot, so nothing from an earlier scan is aimed at.
    weapon->Targets.clear();
    engine::OverlapBuffer hits{};
    const uint32_t mask = engine::LayerMask::GetMask({"Enemy", "OnlyWheezbangs", "Object"});
    const int n = engine::Physics2D::OverlapCircleNonAlloc(from, weapon->Distance, hits, mask);
    const float carX = transform().position().x;
    for (int i = 0; i < n; ++i) {
        if (!hits[i]) continue;
        GameObject& t = hits[i]->gameObject();
        // The race runs towards positive x, so only objects beyond the car's own x count as ahead;
        // those level with it or behind it are left out.
        if (t.transform().position().x > carX) weapon->AddTarget(&t);
    }
    int count = static_cast<int>(rocketsNumber);
    float factor = 1;
    if (RaceLogic::boughtTripleRockets) {
        rocketsNumber = 3;
        count = 3;
        const std::string& level = Progress::game().activeLevel;
        // Only the last character of the level name counts: a name ending in 3 gives N = 3 and the
        // third factor. An empty name gives -1. Outside 1 to 4 the stored factor stays as it was,
        // and it starts at -1, which is turned into 1 below.
        const int N = level.empty() ? -1 : level.back() - '0';
        activeLevel = N;
        if (N >= 1 && N <= 4) {
            const float coofs[4] = {RaceLogic::TripleRocketsCoof_1, RaceLogic::TripleRocketsCoof_2,
                                    RaceLogic::TripleRocketsCoof_3, RaceLogic::TripleRocketsCoof_4};
            rocketsDamageCoof = coofs[N - 1];
        } else {
            engine::Log::Info("none level - " + std::to_string(N));
        }
        // Never a negative factor: a test drive's unknown location counts as 1.
        factor = rocketsDamageCoof < 0 ? 1 : rocketsDamageCoof;
    }
    // A local list, so targets can be struck off during the salvo without touching the weapon's
    // own.
    std::vector<GameObject*> list = weapon->ClosestTargets();
    float estimate = -1;
    const bool pepper = car_link::IsPepperMissilesActive();
    const int launcher = Progress::GetCar(thisCar).launcherActLev;
    for (int i = 0; i < count; ++i) {
        const std::string& name = pepper ? _pepperProjectileName : _projectileName;
        IItemBase* item = RocketsPool::existing() ? RocketsPool::existing()->GetRocket(name) : nullptr;
        if (!item) continue;
        GameObject* rocket = &item->object();
        // A launcher level replaces the start damage. The bought-rockets factor is applied next
        // and the pepper bonus last, so the bonus is not scaled: 80 with a factor of 0.5 and a
        // bonus of 100 makes 140. Triple rockets from a pickup keep a factor of 1.
        float damage = launcher > 0 && launcher <= static_cast<int>(settingsData.Launcher.size())
                           ? static_cast<float>(settingsData.Launcher[launcher - 1])
                           : startData._rockets._Rocket.dmg;
        damage *= factor;
        if (pepper) damage += _pepperRocketDamageBonus;
        GameObject* target = nullptr;
        if (!list.empty()) {
            target = list.front();
            // Spreads the salvo by predicted damage. With a target of 150 health and rockets of
            // 100, the first leaves an estimate of 50, so the second goes to the same target and
            // takes it to -50. That target is then struck off, and the third rocket starts a new
            // estimate with the next one. A target without a health value gets one rocket.
            if (auto health = car_link::EnemyHealth(target)) {
                if (estimate <= 0) estimate = *health;
                estimate -= damage;
                if (estimate < 0) list.erase(list.begin());
            } else {
                list.erase(list.begin());
            }
        }
        const float parentAngle = muzzle->parent() ? muzzle->parent()->transform().rotation() : 0;
        rocket->transform().SetPosition(muzzle->transform().position());
        // The rockets fan out from the muzzle's parent angle: with the default 30 and 30, three of
        // them leave at 30, 60 and 90 degrees above it.
        rocket->transform().SetLocalRotation(angleOffset + parentAngle + i * angleDifferenceBetweenRockets);
        item->Damage(damage);
        item->BodySpeed(RigidBody() ? RigidBody()->velocity().x : 0);
        item->Go(target);
        weapon->Fire(rocket, muzzle->transform().position(), Vec2{}, std::nullopt);
        // Switched on only once position, angle, damage and target are set, so the rocket doesn't
        // start with values from its last use.
        rocket->SetActive(true);
        Pool::Animate(Pool::Particles::rocketSmoke, rocket);
        Audio::PlayAction(Audio::Action::OnLaunchRocket);
    }
    // Closed once after the loop, so a salvo of three counts as one shot.
    weapon->canShoot = false;
    if (auto* a = InGameAchievementsManager::InstanceOrNull()) a->usedRocket = true;
    GUILink::Current().OnFire();
}

void CarController::WeaponChanged() { OnWeaponChanged.Raise(WeaponModule()->_Barrel().Value()); }
void CarController::OnShootCallback() { OnShoot.Raise(); }

// A barrel without capacity reads as full, which also avoids a division by zero.
float CarController::RechargeFraction() {
    Barrel& b = WeaponModule()->_Barrel();
    return b.MaxValue > 0 ? std::clamp(b.Value() / b.MaxValue, 0.0f, 1.0f) : 1.0f;
}

bool CarController::RechargeBarWanted() const { return Game::currentState() != Game::gameState::Map; }

GameObject* CarController::RechargerBar() {
    if (GameObject* bar = rechargerBar.Get()) {
        // The bar keeps the value it was given, so it hears again only when the value changes
        // (or it didn't take the last one: switched off meanwhile).
        const float f = RechargeFraction();
        if (f != barValue_) barValue_ = bar->SendMessage("Value", std::any(f)) ? f : kNoBarValue;
        return bar;
    }
    GameObject* bar = Pool::Animate(Pool::Name(Pool::Objects::Bar), transform().position(), "Overlay");
    if (!bar) return nullptr;
    bar->SendMessage("_Color", std::any(engine::Color{29 / 255.0f, 82 / 255.0f, 131 / 255.0f, 1}));
    // Car 3 carries its bar as a child at a fixed height and clears the follow point. The other
    // cars' bars are given the muzzle to follow, with an offset of 2 upwards.
    if (thisCar == 3) {
        bar->SetParent(&gameObject(), true);
        bar->SendMessage("MovePoint", std::any(static_cast<GameObject*>(nullptr)));
        bar->transform().SetLocalPosition({0, 3, 0});
    } else {
        bar->SendMessage("MovePoint", std::any(ShootPoint.Get() ? ShootPoint.Get() : &gameObject()));
        bar->SendMessage("Distance", std::any(Vec3{0, 2, 0}));
    }
    const float f = RechargeFraction();
    barValue_ = bar->SendMessage("Value", std::any(f)) ? f : kNoBarValue;
    rechargerBar = bar;
    return bar;
}

void CarController::TakeShockBullet(float shockTime, GameObject* effect) {
    // A new shock replaces the running one, so the time starts over and doesn't add up. The
    // stopped routine never reaches its last line, which is why CanShoot is restored here by hand.
    if (IsRunning(_shockCoroutine)) StopRoutine(_shockCoroutine);
    CanShoot = true;
    _shockCoroutine = StartRoutine(ShockRoutine(shockTime, engine::Handle<GameObject>(effect)));
}

engine::Routine CarController::ShockRoutine(float shockTime, engine::Handle<GameObject> effect) {
    CanShoot = false;
    float t = 0;
    while (t < shockTime) {
        // The effect may be missing or go away during the shock. The firing lock runs its full
        // time either way.
        if (GameObject* e = effect.Get())
            if (e->activeInHierarchy()) e->transform().SetPosition(transform().position());
        co_await engine::WaitFrame();
        t += Dt();
    }
    CanShoot = true;
}

// ---- wounds, death, revive ----

void CarController::Wound(float value) {
    // Turbo and berserk make the car invulnerable by switching this module off; such a wound
    // doesn't use up the reserve either.
    if (!HealthModule()->moduleEnabled()) return;
    // The reserve takes the wound first, unreduced, and only the rest reaches the hull. With a
    // reserve of 50 and a wound of -80, the rest is -30; a RamCoefficient of 20 then takes off a
    // fifth, so health changes by -24. A reserve that covers the wound ends the call.
    if (RestoredValue > 0) {
        RestoredValue += value;
        OnRefreshChanged.Raise(RestoredValue / kRefreshScale);
        if (RestoredValue >= 0) return;
        value = RestoredValue;
    }
    ChangeHealth(value * (1 - RamCoefficient / 100));
}

void CarController::HealthChanged() {
    Barrel& b = HealthModule()->_Barrel();
    const float r = b.MaxValue > 0 ? b.Value() / b.MaxValue : 0;
    OnHeathChanged.Raise(r);
    // Health can be reported at zero more than once. deathRan_ and the Enabled test let Death and
    // OnDie through a single time until the car is revived and switched on again.
    if (r <= 0 && !deathRan_ && Enabled()) {
        Death();
        OnDie.Raise();
    }
}

void CarController::DamageHull(float p) {
    if (!gameObject().activeInHierarchy()) return;
    const int state = GetDegreeDamage(p);
    // Car 1 has no hull skin to swap; its damage shows on the ram part as well as on the armour.
    const bool anihilator = thisCar == 1;
    if (!anihilator) ChangeSkin(state, "HullDamage", "");
    if (CarUpgrade* u = carUpgrader.Get()) {
        if (auto* a = u->armorUpgrade.Get()) a->ChangeState(state);
        if (anihilator)
            if (auto* r = u->ramUpgrade.Get()) r->ChangeState(state);
    }
}

void CarController::Death() {
    if (!Enabled() || deathRan_) return;
    deathRan_ = true;
    Enabled(false);
    Audio::PlayAction(Audio::Action::OnDestroyCar);
    // The booster routines may be cut off before their own closing lines when the object is
    // switched off, so the zero values that clear their displays are sent from here.
    OnTripleRocketsChange.Raise(0, false);
    OnBerserkerChanged.Raise(0, false);
    OnRepairChanged.Raise(0, false);
    OnTurboChanged.Raise(0, false);
    rocketsNumber = 1;
    // The triple-rocket timer dies with the object: clear it, so a pickup after the revive works.
    tripleRocketsTime = 0;
    IsTripleRokcets = false;
    if (IsRunning(triple_)) StopRoutine(triple_);
    haveToStopTurbo = true;
    haveToStopRepair = true;
    Pool::Animate(Pool::Particles::rocketGroundExplosion, transform().position());
    death_ = StartRoutine(DeathRoutine());
}

engine::Routine CarController::DeathRoutine() {
    co_await engine::WaitFrame();
    // Must come before the car is switched off: the repair effect is a child of the car and has to
    // be taken off it first.
    StopRestoreBonus();
    gameObject().SetActive(false);
}

void CarController::BossCollision(EnemyController* boss) {
    // With the health module off, as during turbo or berserk, the crash kills the boss instead of
    // the car.
    if (!HealthModule()->moduleEnabled()) {
        car_link::KillBoss(boss);
        return;
    }
    if (PlayerController* p = Player()) p->BossCollision(boss);
    OnDie.Raise();
    Death();
}

void CarController::Revive() {
    // The object comes back first, then its state. Nothing here calls Enabled(true), so the car
    // stays off, as Death left it, until a caller switches it on.
    gameObject().SetActive(true);
    deathRan_ = false;
    Barrel& b = HealthModule()->_Barrel();
    b.Value(b.MaxValue);
    if (CarUpgrade* u = carUpgrader.Get())
        if (auto* a = u->armorUpgrade.Get()) a->ChangeState(0);
    ChangeSkin(0, "HullDamage", "");
}

void CarController::EnableSuspension(bool enable) { SuspensionModule()->moduleEnabled(enable); }

// ---- boosters ----

void CarController::TurboBonus(bool bought) {
    // Asks whichever booster is running to stop; its routine reads the flag on its next pass and
    // cleans up after itself. Picking up turbo during turbo only refills the timer, since a second
    // routine would multiply the speed twice.
    if (IsBerserker) {
        haveToStopBerserk = true;
    } else if (currentBoostre == booster::rapair) {
        haveToStopRepair = true;
    } else if (currentBoostre == booster::turbo) {
        innerTurboTimer = turboTimeValue;
        return;
    }
    // Claimed at once, before the routine's first frame, so another pickup in between finds turbo
    // already running and a running repair sees that it has been replaced.
    currentBoostre = booster::turbo;
    turbo_ = StartRoutine(TurboRoutine(bought));
    TurboCharge = 0;
}

engine::Routine CarController::TurboRoutine(bool bought) {
    const float T = turboTimeValue > 0 ? turboTimeValue : 1;
    // A bought turbo lasts twice as long: a turboTimeValue of 5 gives 10 seconds. If the car is
    // off, the routine waits below, so no time is lost before the start.
    const float D = bought ? 2 * T : T;
    while (!Enabled()) co_await engine::WaitFrame();
    co_await engine::WaitFrame();
    if (PlayerController* p = Player()) p->ShowShout(ShoutEvent::Turbo);
    // Drops a stop request left over from earlier, which would otherwise end this turbo on its
    // first pass.
    haveToStopTurbo = false;
    IsTurbo = true;
    StopBoosterSound();
    snd_onBerzerk = Audio::PlayAction(Audio::Action::OnStartBerzerk);
    const Vec3 s = transform().lossyScale();
    const Vec3 at{transform().position().x - 1.5f * s.x, transform().position().y - 0.5f * s.y,
                  transform().position().z};
    engine::Handle<GameObject> effect = AttachEffect(Pool::Objects::TurboEffect, at, std::nullopt);
    const bool car4 = thisCar == 4;
    const float k = car4 ? 1.8f : 2.2f, r = car4 ? 1.6f : 2.0f;
    // The same k and r are divided out at the end: a MaxSpeed of 100 becomes 220 and then 100
    // again. Writing either field directly while turbo runs would leave it wrong afterwards.
    EngineModule()->MaxSpeed *= k;
    SuspensionModule()->RotationAcceleration *= r;
    innerTurboTimer = D;
    OnTurboChanged.Raise(1 / T, true);
    // Claimed a second time because a repair that was told to stop writes none as it ends.
    currentBoostre = booster::turbo;
    while (innerTurboTimer > 0) {
        // Repeated on each pass and not just once, because a berserk ending meanwhile switches the
        // health module back on.
        HealthModule()->moduleEnabled(false);
        if (currentBoostre == booster::turbo && !haveToStopTurbo) {
            innerTurboTimer -= Dt();
            OnTurboChanged.Raise(innerTurboTimer / D, false);
        } else {
            currentBoostre = booster::none;
            haveToStopTurbo = false;
            OnTurboChanged.Raise(0, false);
            break;
        }
        co_await engine::WaitFrame();
    }
    if (currentBoostre == booster::turbo) currentBoostre = booster::none;
    // Only a car that is still switched on takes wounds again.
    HealthModule()->moduleEnabled(Enabled());
    IsTurbo = false;
    StopBoosterSound();
    SuspensionModule()->RotationAcceleration /= r;
    EngineModule()->MaxSpeed /= k;
    TurboCharge = 0;
    DetachEffect(effect);
}

void CarController::RestoreHealth() {
    if (IsBerserker) {
        haveToStopBerserk = true;
    } else if (currentBoostre == booster::turbo) {
        haveToStopTurbo = true;
    } else if (currentBoostre == booster::rapair) {
        innerRepairTimer = repairTimeValue;
        return;
    }
    currentBoostre = booster::rapair;
    repair_ = StartRoutine(RepairRoutine());
}

engine::Routine CarController::RepairRoutine() {
    const float R = repairTimeValue > 0 ? repairTimeValue : 1;
    co_await engine::WaitFrame();
    if (PlayerController* p = Player()) p->ShowShout(ShoutEvent::Repair);
    haveToStopRepair = false;
    Vec3 local{0, 0, 0};
    if (thisCar == 2) local = {1, 1.8f, 0};
    if (thisCar == 4) local = {1, -1.25f, 0};
    engine::Handle<GameObject> effect =
        AttachEffect(Pool::Objects::RepairEffect, transform().position(), local);
    // Kept in a field as well, so that StopRestoreBonus can remove the effect when death cuts this
    // routine off.
    _repairEffect = effect;
    isRepair = true;
    OnRepairChanged.Raise(1 / R, true);
    currentBoostre = booster::rapair;
    innerRepairTimer = R;
    while (innerRepairTimer > 0) {
        if (currentBoostre == booster::rapair && !haveToStopRepair) {
            innerRepairTimer -= Dt();
            // Scaled by frame time, so the total doesn't depend on the frame rate: at the default
            // 25 per second, 4 seconds restore about 100. This routine doesn't switch the health
            // module off, so repair gives no protection from wounds.
            ChangeHealth(HealthRepairPerSecondValue * Dt());
            OnRepairChanged.Raise(innerRepairTimer / R, false);
        } else {
            currentBoostre = booster::none;
            haveToStopRepair = false;
            break;
        }
        co_await engine::WaitFrame();
    }
    if (currentBoostre == booster::rapair) currentBoostre = booster::none;
    isRepair = false;
    DetachEffect(_repairEffect);
    _repairEffect.Reset();
}

void CarController::Berserker() {
    if (isRepair) haveToStopRepair = true;
    if (IsTurbo) haveToStopTurbo = true;
    if (IsBerserker) {
        innerBerserkTimer = berserkerTimeValue;
        return;
    }
    // The charge is passed by value, so clearing the field on the next line doesn't shorten the
    // berserk. With a berserkerTimeValue of 8, a charge of 3 runs 24 seconds, and a charge of 0
    // still runs 8.
    berserk_ = StartRoutine(BerserkRoutine(BerserkerCharge));
    BerserkerCharge = 0;
}

engine::Routine CarController::BerserkRoutine(int charge) {
    // A berserk always runs at least one charge long.
    const float B = (berserkerTimeValue > 0 ? berserkerTimeValue : 1) * std::max(charge, 1);
    co_await engine::WaitFrame();
    if (PlayerController* p = Player()) p->ShowShout(ShoutEvent::Berserk);
    haveToStopBerserk = false;
    IsBerserker = true;
    StopBoosterSound();
    snd_onBerzerk = Audio::PlayAction(Audio::Action::OnStartBerzerk);
    const Vec3 at{transform().position().x - 1.5f, transform().position().y, transform().position().z};
    engine::Handle<GameObject> effect = AttachEffect(Pool::Objects::BerzerkEffect, at, std::nullopt);
    if (GameObject* e = effect.Get()) car_link::StartBerserkerEffect(e, berserkerTimeValue);
    innerBerserkTimer = B;
    // The flag tells listeners how to read the number: true comes once at the start with one over
    // the duration, false with the fraction left. For 10 seconds that is 0.1 first, then values
    // falling from about 1 to 0.
    OnBerserkerChanged.Raise(1 / B, true);
    while (innerBerserkTimer > 0 && !haveToStopBerserk) {
        innerBerserkTimer -= Dt();
        HealthModule()->moduleEnabled(false);
        OnBerserkerChanged.Raise(innerBerserkTimer / B, false);
        co_await engine::WaitFrame();
    }
    haveToStopBerserk = false;
    IsBerserker = false;
    StopBoosterSound();
    HealthModule()->moduleEnabled(Enabled());
    BerserkerCharge = 0;
    DetachEffect(effect);
}

void CarController::TripleRockets() {
    if (IsBerserker) return;
    // A timer at or below zero means no routine is running. The routine loops until the timer
    // drops below zero, so after a full run the next pickup starts a new one; during a run it only
    // refills the 15 seconds.
    if (tripleRocketsTime <= 0) {
        triple_ = StartRoutine(TripleRocketsRoutine());
    } else {
        tripleRocketsTime = kTripleRocketsSeconds;
    }
}

engine::Routine CarController::TripleRocketsRoutine() {
    IsTripleRokcets = true;
    rocketsNumber = 3;
    tripleRocketsTime = kTripleRocketsSeconds;
    while (tripleRocketsTime >= 0) {
        tripleRocketsTime -= Dt();
        OnTripleRocketsChange.Raise(tripleRocketsTime / kTripleRocketsSeconds, false);
        co_await engine::WaitFrame();
    }
    rocketsNumber = 1;
    IsTripleRokcets = false;
}

void CarController::SetTripleRockets() {
    // This flag outlasts the pickup timer: the timer's end and Death put rocketsNumber back to 1,
    // but Fire sets it to 3 again for as long as the flag is set.
    RaceLogic::boughtTripleRockets = true;
    rocketsNumber = 3;
}

void CarController::SetMagnet() { car_link::EnableMagnet(&gameObject()); }
// Only a request: TurboRoutine acts on it at its next pass and undoes its own changes.
void CarController::StopTurbo() { haveToStopTurbo = true; }

// Reports turbo as over and takes the repair effect off the car. RestoredValue, the damage
// reserve, is not touched.
void CarController::StopRestoreBonus() {
    OnTurboChanged.Raise(0, false);
    if (GameObject* e = _repairEffect.Get()) {
        if (e->activeSelf()) {
            e->SetParent(nullptr, true);
            e->SetActive(false);
        }
    }
    _repairEffect.Reset();
}

void CarController::Magnet() {
    engine::OverlapBuffer hits{};
    const Vec3 p = transform().position();
    const int n = engine::Physics2D::OverlapCircleNonAlloc(Vec2{p.x, p.y}, radius, hits,
                                                           engine::LayerMask::GetMask({"Collectible"}));
    for (int i = 0; i < n; ++i) {
        if (!hits[i]) continue;
        engine::Transform& t = hits[i]->gameObject().transform();
        const Vec3 d = p - t.position();
        const float dist = std::sqrt(d.x * d.x + d.y * d.y);
        // An item exactly at the car's position is already there, and its distance would be a
        // divisor of zero.
        if (dist <= 0) continue;
        // Gives a steady 60 units per second at any distance. With a frame of 0.02 s the step is
        // 1.2 units: at distance 6 the fraction is 0.2, while at distance 1 it is clamped to 1, so
        // the item lands on the car and doesn't overshoot. One call moves items for one frame, so
        // the pull needs a call per frame.
        const float f = std::clamp(Dt() * 60 / dist, 0.0f, 1.0f);
        Vec3 to = t.position() + d * f;
        to.z = 0;
        t.SetPosition(to);
    }
}

void CarController::ClearEventListeners() {
    OnDie.Clear();
    OnShoot.Clear();
    OnHeathChanged.Clear();
    OnWeaponChanged.Clear();
    OnRefreshChanged.Clear();
    OnBerserkerChanged.Clear();
    OnTripleRocketsChange.Clear();
    OnTurboChanged.Clear();
    OnRepairChanged.Clear();
}

void CarController::OnDestroy() {
    ClearEventListeners();
    StopBoosterSound();
}

void CarController::StopBoosterSound() {
    // Turbo and berserk share this one handle, so starting either first silences the other's loop.
    if (AudioAction* a = snd_onBerzerk.Get()) a->Stop();
    snd_onBerzerk.Reset();
}

// Returns an empty handle when the pool gives no object; DetachEffect accepts that, so callers
// need no check.
engine::Handle<GameObject> CarController::AttachEffect(Pool::Objects kind, Vec3 at,
                                                       std::optional<Vec3> local) {
    GameObject* e = Pool::Animate(Pool::Name(kind), at, "Effects");
    if (!e) return {};
    e->SetParent(&gameObject(), true);
    if (local) e->transform().SetLocalPosition(*local);
    e->transform().SetRotation(transform().rotation());
    return engine::Handle<GameObject>(e);
}

void CarController::DetachEffect(engine::Handle<GameObject> effect) {
    if (GameObject* e = effect.Get()) {
        // Taken off the car before it is switched off, so the pooled object doesn't remain a child
        // and share the car's fate.
        e->SetParent(nullptr, true);
        e->SetActive(false);
    }
}

float CarController::HealthFraction() const {
    // The module accessor isn't const, hence the cast; the barrel is only read. Zero capacity
    // counts as full here, whereas HealthChanged takes it as 0.
    auto* self = const_cast<CarController*>(this);
    Barrel& b = self->HealthModule()->_Barrel();
    return b.MaxValue > 0 ? b.Value() / b.MaxValue : 1;
}

// The position passed in is ignored; the answer comes from the weapon module, whose target list
// Fire rebuilds with each shot.
GameObject* CarController::FrontTarget(Vec2) { return WeaponModule()->Target(); }

void CarController::ShakeCamera(bool on) {
    if (CarFollow* f = CarFollow::instance()) {
        if (on)
            f->shake.StartShake();
        else
            f->shake.StopShake();
    }
}
