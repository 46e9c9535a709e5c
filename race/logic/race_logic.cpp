/*
 * Runs one race from Init to its end: it brings in the car and Bob, counts distance, coins and
 * candy, rescues a runner that falls or gets stuck, moves on from location to location and stores
 * the result. Init sets up the car before it enables the component, because OnEnable subscribes to
 * the car and Bob it finds then. Update drives the counters and rescue checks, while events drive
 * boarding, revives and location changes. A race ends in player_OnDie, FinishGame or EndGame; each
 * sets playerDead, which the rescue checks and the endings test first.
 */
#include "race/logic/race_logic.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "combat/boosters/boosters_manager.h"
#include "combat/skills/skills_manager.h"
#include "core/achievements/achievement_item_actions.h"
#include "core/achievements/in_game_achievements_manager.h"
#include "core/audio/audio.h"
#include "core/game/game.h"
#include "core/progress/progress.h"
#include "engine/app/trace.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_slot.h"
#include "engine/scene/world.h"
#include "race/camera/car_follow.h"
#include "race/car/car_controller.h"
#include "race/car/player_car_piece.h"
#include "race/loader/entrance.h"
#include "race/loader/race_pictures.h"
#include "race/logic/race_combat_link.h"
#include "race/logic/race_hud.h"
#include "race/player/player_controller.h"
#include "race/pools/pool.h"
#include "race/vehicle/car2d_health_module_base.h"
#include "world/level/level_generator.h"
#include "world/location/change_location_effects.h"
#include "world/parallax/parallax_system.h"
#include "world/shadows/shadow.h"
#include "world/triggers/game_trigger.h"
#include "world/weather/weather_test_manager.h"

namespace {

// Rounds toward zero: 2.9 gives 2 and -0.9 gives 0.
int Trunc(float v) { return static_cast<int>(v); }

engine::Vec2 XY(engine::Vec3 v) { return {v.x, v.y}; }

// Below this, under the ground at Bob's x, the car or Bob has fallen out of the world.
constexpr float kFallDepth = 40;
// A body this far under the lowest of Bob, his last safe place and the camera has left the world:
// the physics puts it to sleep there (a wreck or a crate in a gap would otherwise fall for ever,
// ever faster, and split every physics step of the race into more sub-steps).
constexpr float kOutOfWorldDepth = 500;
// A wheel's centre this far under the ground line is caught beneath it (resting, it sits a radius above).
constexpr float kPartDepth = 0.5f;
// How far ahead a runner that fell where no ground is left looks for ground to be put on.
constexpr float kGroundSearch = 400;
// A runner that moves less than this for that long is stuck; it is put that far ahead.
constexpr float kStallMove = 2;
constexpr float kStallSeconds = 6;
constexpr float kStallSkip = 12;
// The car's origin sits this far above its wheels' lowest point, and a little more.
constexpr float kDropHeight = 6;
// A gap a runner fell into starts at most this far past it (it may have slid on a little).
constexpr float kGapReach = 24;
// Bob on foot this far past his car has missed it: the helicopter brings it ahead of him again.
constexpr float kCarLeftBehind = 40;
// A runner put past a gap stands with its rearmost part this far in from the far edge.
constexpr float kFarSideMargin = 3;

// The ground under x, looked for from well above `fromY` (the track's top line there), or no hit.
engine::RaycastHit2D GroundBelow(float x, float fromY) {
    // The ray covers 400 above fromY to 1600 below it and meets the topmost ground first. Only the
    // Ground layer counts, so crates and cars don't pass for track.
    return engine::Physics2D::Raycast({x, fromY + 400}, {0, -1}, 2000,
                                      engine::LayerMask::GetMask({"Ground"}));
}

}  // namespace

// Reads the digits at the end of the name: "Level3" gives 3. A name without them, an empty one, or
// a number outside 1 to 4 such as in "Level12" gives 1. Callers rely on the result being 1 to 4
// when they work out the next location.
int RaceLogic::LocationOf(const std::string& activeLevel) {
    size_t end = activeLevel.size();
    size_t start = end;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(activeLevel[start - 1]))) --start;
    if (start == end) return 1;
    const int n = std::atoi(activeLevel.c_str() + start);
    return n >= 1 && n <= 4 ? n : 1;
}

RaceLogic* RaceLogic::instance() { return engine::SceneSlot<RaceLogic>::CurrentOrFind(); }

// ---------------- start ----------------

void RaceLogic::OnEnable() {
    world().Service<engine::SceneSlot<RaceLogic>>().Set(this);
    WorldRaceLink::Register(*this);
    // Get-or-add, because the component can be enabled more than once and then reuses its link.
    auto& link = gameObject().GetOrAddComponent<RaceCombatLink>();
    link.race = this;
    CombatLink::RegisterRace(link);
    // Only a car and Bob that exist at this moment are subscribed to, so their handles must be
    // filled before the component is enabled. A race with a bare mover is left with the two
    // trigger subscriptions at the end.
    if (PlayerController* bob = player.Get()) {
        // Once the race is over, a dead Bob's later reports (the end of an immortality gives his health
        // back) leave the bar as his death left it.
        SubscribeWhileEnabled(bob->OnHeathChanged, [this](float v) {
            if (!playerDead) race_hud::SetHealthValue(v, false);
        });
        // Bob's weapon reports count only while he is on foot, because the car's weapon drives the
        // same display.
        SubscribeWhileEnabled(bob->OnWeaponChanged, [this](float v) {
            if (!playerIsInCar) race_hud::OnRearmChanged(v);
        });
        SubscribeWhileEnabled(bob->OnInCar, [this] { car_In(); });
        SubscribeWhileEnabled(bob->OnOutCar, [this] { car_Out(); });
        SubscribeWhileEnabled(bob->OnDie, [this] { player_OnDie(); });
    }
    if (CarController* c = car.Get()) {
        SubscribeWhileEnabled(c->OnDie, [this] { car_OnDie(); });
        // A wrecked car's later health changes don't take the bar from Bob on foot.
        SubscribeWhileEnabled(c->OnHeathChanged, [this](float v) {
            if (!carDead) race_hud::SetHealthValue(v, true);
        });
        SubscribeWhileEnabled(c->OnRefreshChanged, [](float v) { race_hud::SetRefreshValue(v); });
        SubscribeWhileEnabled(c->OnBerserkerChanged,
                              [](float v, bool f) { race_hud::SetBerserkerValue(v, f); });
        SubscribeWhileEnabled(c->OnTurboChanged, [](float v, bool f) { race_hud::SetTurboValue(v, f); });
        SubscribeWhileEnabled(c->OnRepairChanged, [](float v, bool f) { race_hud::SetRepairValue(v, f); });
        SubscribeWhileEnabled(c->OnWeaponChanged, [](float v) { race_hud::OnRearmChanged(v); });
    }
    SubscribeWhileEnabled(GameTrigger::OnJumpTrigger, [] { race_hud::OnJumpTrigger(); });
    SubscribeWhileEnabled(GameTrigger::OnShootTrigger, [] { race_hud::OnShootTrigger(); });
}

// The physics floor would outlast the component, and the location-change handlers were added with
// plain tokens and capture this, so both are taken back by hand. The SubscribeWhileEnabled ones
// end with the enabled state.
void RaceLogic::OnDisable() {
    engine::SceneSlot<RaceLogic>::ForgetIn(world(), this);
    if (auto* physics = world().GetSystem<engine::PhysicsWorld>()) physics->ClearFloor();
    WorldRaceLink::Unregister();
    UnsubscribeLocationChange();
}

// These values are static and would otherwise carry over from one race into the next.
void RaceLogic::ResetRaceStatics() {
    boughtMagnet = false;
    boughtTripleRockets = false;
    levelsToTrack.clear();
    lastCandyColor = "red";
    GameTrigger::ResetRaceState();
    WeatherTestManager::ResetRaceState();
}

// The order matters: the statics are cleared before the car is built; the car and Bob exist before
// the HUD gets its controls, before the camera gets its target and before SetEnabled lets OnEnable
// subscribe to them. x is the finish position, which turns distance into a progress fraction.
// Without a controller in the scene this logs an error and does nothing more.
void RaceLogic::Init(float x, bool useCar, bool useGUI) {
    RaceLogic* self = instance();
    if (!self) {
        engine::Log::Error("RaceLogic::Init: no race controller in the scene");
        return;
    }
    RaceLink::Register(*self);
    self->isGameCompleted = false;
    self->_prevDistanceCoins = 0;
    self->diedAlready = false;
    ResetRaceStatics();
    Game::OnStateChange(Game::gameState::Trip);
    self->_finishPosition = x;
    if (useCar)
        self->InitCar();
    else
        self->InitBareMover();
    // With no HUD to start, the Race state is entered right here; InitGUI does the same when the
    // HUD can't start.
    if (useGUI)
        self->InitGUI();
    else
        Game::OnStateChange(Game::gameState::Race);
    if (CarFollow* follow = CarFollow::instance()) {
        engine::GameObject* target = self->playerObject ? self->playerObject.Get() : self->carObject.Get();
        if (target) follow->StartFollow(target);
    }
    self->SetEnabled(true);
    SkillsManager::instance().Init();
    BoostersManager::Init();
    if (auto* achievements = InGameAchievementsManager::InstanceOrNull())
        achievements->SetupSingleRunAchievementsOnLevelStart();
    self->candiesCollected = 0;
    self->tmpDistance = 0;
    self->_currentLevel = LocationOf(Progress::game().activeLevel);
    self->_distanceErrorFixed = true;
    self->_distanceErrorOffset = 0;
    self->StartRoutine(self->StartShout());
    // Needs the _currentLevel set above, which it compares with the number of opened locations.
    self->CheckMoneyCoof();
    self->Trace("race started in location " + std::to_string(self->_currentLevel) +
                (Game::CurrentScene == Game::Scene::TripEndless ? " (endless)" : ""));
}

// Bob is looked up after the wait, not before it, since he may be gone by then.
engine::Routine RaceLogic::StartShout() {
    co_await engine::WaitSeconds(1.5);
    if (auto* bob = player.Get()) bob->ShowShout(ShoutEvent::Start);
}

// The index in kCarNames is the car number the spawner takes. A saved name that matches none gives
// -1, which InitCar turns into car 0; a test level takes its index from Entrance instead.
int RaceLogic::GetCarNumberByName() const {
    if (Entrance::isTestLevel) return Entrance::testCarIndex;
    const std::string& name = Progress::game().activeBobCar;
    for (size_t i = 0; i < CarController::kCarNames.size(); ++i)
        if (name == CarController::kCarNames[i]) return static_cast<int>(i);
    return -1;
}

engine::Vec3 RaceLogic::CarStartPosition() const {
    // The ground's top lies at height 0 where a run starts; the car is dropped onto it from above.
    if (Game::CurrentScene == Game::Scene::TripEndless)
        return {LevelGenerator::kEndlessStartX, kDropHeight, 0};
    if (Progress::game().activeLevel == "Level1" || Progress::game().activeLevel.empty())
        return {0, kDropHeight, 0};
    // A later location starts 80 to the right of the generator's startDX and 10 + 6 above it: with
    // startDX at (100, 5) the car is dropped at (180, 21). Without a generator startDX counts as
    // zero.
    const LevelGenerator* gen = generator.Get();
    const engine::Vec2 start = gen ? gen->startDX : engine::Vec2{};
    return {start.x + 80, start.y + 10 + kDropHeight, 0};
}

// The first call spawns the car and Bob; when the car is already there, it is only initialised
// again with the chosen number. The start positions are then read from Bob, not from the car,
// because he is the runner whose distance counts.
void RaceLogic::InitCar() {
    int n = GetCarNumberByName();
    if (n < 0) {
        engine::Log::Warning("No car named \"" + Progress::game().activeBobCar + "\"; the race uses car 0");
        n = 0;
    }
    if (!car) {
        PlayerCarSpawn spawn =
            player_car::Spawn(*gameObject().scene(), n, CarStartPosition(), engine::Camera::main());
        car = spawn.controller;
        player = spawn.bob;
        carObject = spawn.car;
        playerObject = spawn.bob ? &spawn.bob->gameObject() : nullptr;
    } else if (CarController* c = car.Get()) {
        c->Init(n);
    }
    // Also taken when the spawn gave a car but no Bob; InitBareMover then keeps that car object
    // and adds nothing.
    if (!car || !playerObject) {
        engine::Log::Warning("The race has no car; a bare mover stands in");
        InitBareMover();
        return;
    }
    const engine::Vec3 b = playerObject->transform().position();
    startPos = {b.x, b.y};
    // Both start positions are the same here; Accounting measures the distance from realStartPos
    // and the coins from startPos.
    realStartPos = {b.x, b.y, 0};
    previousInOutPlayerPosition = b.x;
    // Gives the rescue code a place to fall back on before its first check has found one.
    lastSafePosition_ = b;
}

// Makes a runner for a race without a car: an object on the Car layer that moves by itself.
// playerObject stays empty, so Runner() falls back on carObject and distance and camera go on
// working.
void RaceLogic::InitBareMover() {
    if (carObject) return;
    engine::GameObject& mover = gameObject().scene()->CreateObject("Car (Empty)");
    mover.transform().SetPosition(CarStartPosition() + engine::Vec3(0, 4, 0));
    const int layer = engine::LayerMask::NameToLayer("Car");
    if (layer >= 0) mover.SetLayer(layer);
    mover.AddComponent<BareMover>();
    carObject = &mover;
    const engine::Vec3 b = mover.transform().position();
    startPos = {b.x, b.y};
    realStartPos = {b.x, b.y, 0};
    previousInOutPlayerPosition = b.x;
}

// Builds the controls the HUD will call. They look the car and Bob up at each press, so one that
// is gone is passed over. Without a car and Bob the controls stay empty, the HUD has no target and
// its finish lies at 1000.
void RaceLogic::InitGUI() {
    carTransform.Reset();
    finishPosition = 1000;
    onFire = onJump = offFire = onSkill = nullptr;
    if (playerObject && car) {
        carTransform = playerObject;
        finishPosition = _finishPosition;
        // For Bob shooting is a state that onFire switches on and offFire switches off, in both
        // cases only while he is on foot.
        onFire = [this] {
            if (auto* c = car.Get()) c->Fire();
            if (auto* bob = player.Get(); bob && !playerIsInCar) bob->isShooting(true);
        };
        offFire = [this] {
            if (auto* bob = player.Get(); bob && !playerIsInCar) bob->isShooting(false);
        };
        onJump = [this] {
            if (auto* c = car.Get()) c->Jump(true);
            if (auto* bob = player.Get()) bob->Jump();
        };
        onSkill = [] { SkillsManager::instance().MakeSkill(Progress::Player().activeBobSuit); };
    }
    // Init sets this only after InitGUI, but the HUD needs it now.
    _currentLevel = LocationOf(Progress::game().activeLevel);
    if (!race_hud::Start(carTransform.Get(), finishPosition, {onFire, offFire, onJump, onSkill},
                         _currentLevel))
        Game::OnStateChange(Game::gameState::Race);
}

// Pays less for going over known ground: with three locations opened, 1 and 2 pay 0.4 of the coins
// and 3 pays them in full. It counts the opened entries without looking at their names, so it
// relies on locations being opened in order.
void RaceLogic::CheckMoneyCoof() {
    int opened = 0;
    for (const auto& level : Progress::game().gameLevels.list)
        if (level.value) ++opened;
    moneyRecieveCoof = _currentLevel < opened ? 0.4f : 1.0f;
}

// ---------------- per frame ----------------

engine::GameObject* RaceLogic::Runner() const {
    // Bob stays the runner while he sits in the car; the car or bare mover counts only when there
    // is no Bob.
    if (auto* bob = playerObject.Get()) return bob;
    return carObject.Get();
}

float RaceLogic::BobX() const {
    if (auto* o = Runner()) return o->transform().position().x;
    return 0;
}

void RaceLogic::Update() {
    if (world().devMode())
        if (auto* input = world().GetSystem<engine::Input>()) {
            // Changes only the saved name; the scene stays as it is, and the next location change
            // goes on from there to Level2.
            if (input->GetKeyDown("J")) Progress::game().activeLevel = "Level1";
            if (input->GetKeyDown("K")) {
                // The rest of the location is skipped: what was already placed of it ahead goes too.
                skipRestOfLocation_ = true;
                OnLevelFinished();
            }
            if (input->GetKeyDown("D")) WoundBobFatally();
        }
    // The steps below need a runner, and SetWorldFloor uses Runner() without testing it.
    if (!Runner()) return;
    // The counters come before the rescue, so a runner put elsewhere is counted from its new place
    // in the next frame. The floor comes after the rescue and so already follows the new height.
    Accounting();
    KeepInsideTheWorld();
    KeepTheCarWithBob();
    SetWorldFloor();
    // A progress line every ten seconds of the race.
    if (!playerDead && (traceTimer_ += engine::Time::DeltaTime()) >= 10) {
        traceTimer_ = 0;
        const engine::Vec3 p = Runner()->transform().position();
        Trace("location " + std::to_string(_currentLevel) + " distance " + std::to_string(dist) +
              " m, coins " + std::to_string(allCoins()) + ", candy " + std::to_string(candyOnLevel) +
              " at x " + std::to_string(static_cast<int>(p.x)));
    }
}

void RaceLogic::LateUpdate() {
    // Without the camera follower (a race without a car) the camera keeps the runner in view.
    if (CarFollow::instance()) return;
    engine::Camera* cam = engine::Camera::main();
    engine::GameObject* runner = Runner();
    if (!cam || !runner) return;
    const engine::Vec3 p = runner->transform().position();
    const engine::Vec3 c = cam->transform().position();
    // The camera stands a quarter of the view's width ahead of the runner and 0.35 of a half
    // height above it, 6.3 with a half height of 18. Its own z is kept.
    cam->transform().SetPosition({p.x + cam->viewSize().x * 0.25f, p.y + cam->orthographicSize * 0.35f, c.z});
}

// Development: Bob on foot loses his whole health (immortality included) through his health module,
// as an enemy's wound would take it, so his death, the race's end and the result window follow.
void RaceLogic::WoundBobFatally() {
    PlayerController* bob = player.Get();
    if (!bob || bob->IsInCar || bob->isDie) return;
    // Takes the whole barrel and one more, so that nothing is left: with 80 in it the change is
    // -81.
    if (Car2DHealthModuleBase* health = bob->HealthModule())
        health->ChangeHealth(-health->_Barrel().Value() - 1);
}

// A difference of two generator distances, so it is 0 at the start position wherever the race
// began.
float RaceLogic::RunAt(float x) const {
    return LevelGenerator::DistanceWithoutBonusAndLoop(x) -
           LevelGenerator::DistanceWithoutBonusAndLoop(realStartPos.x);
}

void RaceLogic::Accounting() {
    engine::GameObject* runner = Runner();
    if (!runner) return;
    // Distances are measured on world x, so skipped and repeated patterns come out in every run.
    const float bx = runner->transform().position().x;
    // The generator is looked up once for the four distances below.
    const LevelGenerator* generator = LevelGenerator::instance();
    // Without a generator, world x itself serves as the distance.
    auto counted = [generator](float x) { return generator ? generator->CountedDistance(x) : x; };
    const float run = counted(bx) - counted(realStartPos.x);
    // The start's x is added back, so a run of 120.7 from x 80 with no offset shows 200. Behind
    // the start it stays at 0.
    const int shown = std::max(0, Trunc(run + realStartPos.x - _distanceErrorOffset));
    // After a change of location the shown distance and dist are held until the count reaches
    // _distanceErrorStart: with a start of 500, a count of 498 holds and 500 releases. The
    // releasing frame only sets the flag, and the next one shows the number.
    if (!_distanceErrorFixed) {
        _distanceErrorLength = static_cast<float>(shown) - _distanceErrorStart;
        if (_distanceErrorLength >= 0) _distanceErrorFixed = true;
    } else {
        dist = shown;
        race_hud::SetDistanceValue(shown);
        // tmpDistance is the run already done when this location began, so the fraction is of this
        // location alone: a run of 700 with 200 before it and a finish of 1000 gives 0.5. A finish
        // of 0 gives 0 instead of a division by zero.
        const float progress =
            _finishPosition != 0
                ? static_cast<float>(Trunc(run - tmpDistance - _distanceErrorOffset)) / _finishPosition
                : 0;
        race_hud::SetGameProgressValue(progress);
    }
    const int level = std::clamp(_currentLevel, 1, 4);
    const float fromStart = counted(bx) - counted(startPos.x);
    // The coins of this location's stretch: 300 units with a divisor of 10 and a coefficient of
    // 0.4 make 12. With 50 cached from earlier locations, the next statement sets 62. It is a
    // total worked out afresh each frame, so nothing is added twice.
    const float coins =
        moneyRecieveCoof * (fromStart - tmpDistance) / static_cast<float>(DISTANCE_COINS_DELIMER[level - 1]);
    // Behind the start the run is negative: it pays no coins (and takes none back).
    SetDistanceCoins(std::max(0, cachedDistanceMoney + Trunc(coins) - _prevDistanceCoins));
}

void RaceLogic::SetWorldFloor() {
    auto* physics = world().GetSystem<engine::PhysicsWorld>();
    if (!physics) return;
    // The floor hangs below the lowest of the three, so none of them can be under it: a runner at
    // -20, a safe place at 4 and a camera at 0 put it at -520. It is renewed each frame because
    // the track can climb or sink far along the way.
    float lowest = std::min(Runner()->transform().position().y, lastSafePosition_.y);
    if (engine::Camera* cam = engine::Camera::main())
        lowest = std::min(lowest, cam->transform().position().y);
    physics->SetFloor(lowest - kOutOfWorldDepth);
}

// Finds out whether the runner is stuck, fallen or caught under the track, and puts it back. A
// runner that stands well updates lastSafePosition_, from which the searches for a new place
// start.
void RaceLogic::KeepInsideTheWorld() {
    if (playerDead) return;
    engine::GameObject* runner = Runner();
    // Looks on every 15th call only, which is why the stall time below grows by 15 frame times at
    // once.
    if (!runner || ++fallCheck_ % 15 != 0) return;
    const engine::Vec3 p = runner->transform().position();
    // Wedged (in a gap, between two crates): no way on for a while, so it is put on the ground ahead.
    if (std::fabs(p.x - stallX_) > kStallMove) {
        // The mark moves only after more than kStallMove, so small steps in one direction still
        // add up to progress, while rocking on the spot does not.
        stallX_ = p.x;
        stallTime_ = 0;
    } else if ((stallTime_ += 15 * engine::Time::DeltaTime()) > kStallSeconds) {
        stallTime_ = 0;
        BringBack(GroundAhead(p.x + kStallSkip));
        return;
    }
    const engine::RaycastHit2D hit = GroundBelow(p.x, p.y);
    // With ground at 10 a runner at -29 still counts as standing over it, and one at -31 has
    // fallen.
    if (hit && p.y > hit.point.y - kFallDepth) {
        if (!PartBelowTheGround(*runner)) {
            // Never stored below the ground's top, so a search or return from here doesn't start
            // under the track.
            lastSafePosition_ = {p.x, std::max(p.y, hit.point.y), 0};
            return;
        }
        BringBack({p.x, hit.point.y + 6, 0});  // a wheel caught under the ground line: back on top
    } else if (hit || p.y < lastSafePosition_.y - 200) {
        // Fallen into a gap: the race has no death for it, so the runner goes on past the gap
        // (put back before it, a player who keeps missing the jump would fall there for ever).
        BringBack(PastTheGap(*runner, p.x));
    }
}

// While Bob is on foot, has the helicopter bring a car that fell or was left behind. The counter
// is tested last and so advances only while the other conditions hold. A car with onHelicopter set
// is left alone, so one fetch isn't laid over another.
void RaceLogic::KeepTheCarWithBob() {
    // Inside a house Bob walks on foot on purpose; the car waits at its exit.
    if (playerDead || carDead || playerIsInCar || GameTrigger::isInHouse || ++carCheck_ % 15 != 0) return;
    CarController* c = car.Get();
    engine::GameObject* carRoot = carObject.Get();
    engine::GameObject* bob = playerObject.Get();
    if (!c || !carRoot || !bob || c->onHelicopter || !carRoot->activeInHierarchy()) return;
    if (PlayerController* p = player.Get(); !p || p->isDie) return;
    const engine::Vec3 at = carRoot->transform().position();
    const engine::Vec3 bobAt = bob->transform().position();
    // With no ground under the car, its height is held against Bob's instead.
    const engine::RaycastHit2D under = GroundBelow(at.x, at.y);
    // Fallen into a gap, or left where the track behind is taken down (it would fall through the
    // world there), or passed by Bob without him getting in.
    const bool fallen = under ? at.y < under.point.y - kFallDepth : at.y < bobAt.y - kFallDepth;
    // A car that hasn't fallen waits until Bob is 40 past it: with Bob at 500, a car at 461 stays
    // and one at 460 is fetched. A car ahead of Bob gives a negative distance and stays too.
    if (!fallen && bobAt.x - at.x < kCarLeftBehind) return;
    if (!Pool::existing()) return;
    Trace("the helicopter fetches the car");
    // The helicopter is started at Bob's place and not at the car's, which may lie deep in a gap.
    Pool::Animate(Pool::Name(Pool::Objects::helicopter), bobAt);
}

// Steps along the track in twos, first over ground, then over the gap, and takes the first ground
// after it that also carries the landing place.
engine::Vec3 RaceLogic::PastTheGap(engine::GameObject& runner, float x) const {
    // From the last place the runner stood, the first ground after a stretch with none; the
    // runner's rearmost part lands a little in from that edge.
    auto groundAt = [&](float at) { return GroundBelow(at, lastSafePosition_.y); };
    // How far the rearmost body trails behind the root. With the root at 100 and a rear wheel at
    // 96 it is 4, so ground found again at 300 puts the root at 300 + 4 + 3 = 307, with the wheel
    // 3 in from the edge.
    float rear = 0;
    const float origin = runner.root().transform().position().x;
    for (auto* body : runner.root().GetComponentsInChildren<engine::Rigidbody2D>())
        rear = std::max(rear, origin - body->transform().position().x);
    // Starts at whichever is further back, so the near edge of the gap isn't passed over when the
    // runner slid on after its last good place.
    const float from = std::min(x, lastSafePosition_.x);
    bool inGap = false;
    for (float at = from; at <= from + kGroundSearch; at += 2) {
        if (!groundAt(at)) {
            inGap = true;
            continue;
        }
        if (!inGap) {
            if (at > x + kGapReach) break;  // no gap where it fell (it sank through the ground)
            continue;
        }
        const float place = at + rear + kFarSideMargin;
        // When the landing place itself hangs over another gap, as on a short island, inGap stays
        // set and the search tries again from the next ground.
        if (const engine::RaycastHit2D top = groundAt(place)) return {place, top.point.y + kDropHeight, 0};
    }
    // Reached when no gap was found near the fall, or no landing place within kGroundSearch beyond
    // it.
    return GroundAhead(x);
}

engine::Vec3 RaceLogic::GroundAhead(float x) const {
    // The nearest ground from x on (the track behind may already be taken down), else the last
    // place the runner stood.
    for (float dx = 0; dx <= kGroundSearch; dx += 4) {
        const engine::RaycastHit2D hit = GroundBelow(x + dx, lastSafePosition_.y);
        // Lands 4 past the point found, so the runner doesn't stand on the very edge: ground found
        // at 112 gives 116, at the height measured at 112.
        if (hit) return {x + dx + 4, hit.point.y + 6, 0};
    }
    return lastSafePosition_ + engine::Vec3(0, 6, 0);
}

bool RaceLogic::PartBelowTheGround(engine::GameObject& runner) const {
    // A wheel shoved through the ground line hangs under it and holds the car there for good.
    for (auto* body : runner.root().GetComponentsInChildren<engine::Rigidbody2D>()) {
        const engine::Vec3 b = body->transform().position();
        const engine::RaycastHit2D top = GroundBelow(b.x, b.y);
        // With the line at 10, a body centre at 9.4 is caught and one at 9.6 is not. A body with
        // no ground in its column is passed over; a gap is dealt with by the caller.
        if (top && b.y < top.point.y - kPartDepth) return true;
    }
    return false;
}

// Moves the whole object upright to the new place and stops its bodies; otherwise they would keep
// the speed of the fall and drive it into the ground again.
void RaceLogic::BringBack(engine::Vec3 at) {
    engine::Log::Warning("The race brought a car or Bob back from below the world");
    auto place = [&](engine::GameObject* o) {
        if (!o) return;
        engine::GameObject& root = o->root();
        root.transform().SetPosition(at);
        root.transform().SetRotation(0);
        for (auto* body : root.GetComponentsInChildren<engine::Rigidbody2D>()) body->SetVelocity({0, 0});
    };
    // While Bob is on foot only he is moved, and the car is left to KeepTheCarWithBob.
    if (playerIsInCar || !player)
        place(carObject.Get());
    else
        place(playerObject.Get());
}

// ---------------- counters and pickups ----------------

void RaceLogic::UpdateTotal() {
    _allCoins = _collectedCoins + _enemmyKilledCoins + _distanceCoins;
    race_hud::SetCurrencyValue(_allCoins);
}

// Like the two setters below, it refreshes the total and the HUD only when the value rises; a
// lower one is stored and shows with the next rise.
void RaceLogic::SetCollectedCoins(int v) {
    const bool more = v > _collectedCoins;
    _collectedCoins = v;
    if (more) UpdateTotal();
}
void RaceLogic::SetEnemyKilledCoins(int v) {
    const bool more = v > _enemmyKilledCoins;
    _enemmyKilledCoins = v;
    if (more) UpdateTotal();
}
// Accounting calls this each frame, mostly with an unchanged number, and the test for a rise
// spares the HUD those calls.
void RaceLogic::SetDistanceCoins(int v) {
    const bool more = v > _distanceCoins;
    _distanceCoins = v;
    if (more) UpdateTotal();
}

void RaceLogic::BumpMission(int index, int by) {
    if (bumpMission) bumpMission(index, by);
}

// Static, so that a pickup can report without holding the controller; without a race in the scene
// it does nothing. The car may be missing, so the boosts for it are tested one by one, while
// sounds and HUD go ahead.
void RaceLogic::Collect(CollectibleItem::Type cType, int cAmount) {
    RaceLogic* self = instance();
    if (!self) return;
    using T = CollectibleItem::Type;
    // Doubles both coin types, but the achievement counter under Coins is given the plain amount.
    const int doubled = SkillsManager::IsDoubleCoinsActive ? 2 : 1;
    engine::GameObject* runner = self->Runner();
    const engine::Vec3 at = runner ? runner->transform().position() : engine::Vec3{};
    CarController* car = self->car.Get();
    ++self->pickups;
    switch (cType) {
        case T::Default:
        case T::EnergyField: break;
        case T::Coins:
            self->SetCollectedCoins(self->collectedCoins() + cAmount * doubled);
            Audio::PlayAction(Audio::Action::OnCollectCoin);
            AchievementItemActions::IncreaseCounter(Progress::achievements().Magnat,
                                                    static_cast<float>(cAmount));
            break;
        case T::EnemyCoins:
            // Only coins from enemies are scaled here; picked-up ones count in full. With the
            // coefficient at 0.4, 5 coins doubled make 4, and the product is cut to a whole
            // number.
            self->SetEnemyKilledCoins(self->enemyKilledCoins() +
                                      Trunc(self->moneyRecieveCoof * static_cast<float>(cAmount * doubled)));
            if (self->playerInHouse) Progress::statistics().killsInHouse += 1;
            break;
        case T::RefreshHealth:
            Audio::PlayAction(Audio::Action::OnGamePlayBoosters);
            race_hud::SetRepair(at);
            if (car) {
                car->RestoreCharge += 1;
                car->RestoreHealth();
            }
            break;
        case T::Berserker:
            Audio::PlayAction(Audio::Action::OnGamePlayBoostersBerserk);
            race_hud::SetBerserk(XY(at));
            if (car) {
                car->BerserkerCharge += 1;
                car->Berserker();
            }
            break;
        case T::Candy:
            race_hud::SetCoin(XY(at), lastCandyColor);
            Audio::PlayAction(Audio::Action::OnCandy_Pickup);
            self->candyOnLevel += 1;
            self->candiesCollected += 1;
            AchievementItemActions::IncreaseCounter(Progress::achievements().Confectioner, 1);
            self->BumpMission(10, 1);
            break;
        case T::Flaffy:
            if (car) car->Break(true);
            break;
        case T::TripleRocket:
            if (car) car->TripleRockets();
            break;
        case T::Turbo:
            Audio::PlayAction(Audio::Action::OnGamePlayBoosters);
            race_hud::SetTurbo(XY(at));
            if (car) {
                car->TurboCharge += 1;
                car->TurboBonus(false);
            }
            break;
        case T::Revive:
            // Goes into the saved game's stock of revives and is not used up here.
            Progress::game().boostRevive += 1;
            if (BoostersManager* boosters = BoostersManager::existing()) boosters->SetPlayerTookRevive(true);
            break;
    }
}

void RaceLogic::OnSkillUsed(const std::string& type) { race_hud::SetSkillBar(1, type, true); }
void RaceLogic::UpdateSkillTime(float f, const std::string& type) { race_hud::SetSkillBar(f, type, false); }

void RaceLogic::SwitchOnCarAndBob() {
    if (CarController* c = car.Get()) c->Enabled(true);
    if (PlayerController* bob = player.Get()) bob->Enabled(true);
}

void RaceLogic::SpawnCarAt(engine::Vec3 position) {
    CarController* c = car.Get();
    engine::GameObject* o = carObject.Get();
    // The helicopter is bringing the car: it drops it ahead of Bob with a boarding zone of its own.
    if (!c || !o || c->onHelicopter) return;
    o->transform().SetPosition(position);
    o->transform().SetRotation(0);
    c->StartRoutine(HoldCar(o, position));
}

// Pins the car to its place for six frames: while it is kinematic, gravity and contacts can't move
// it. The position is set once more before physics takes over again. The handle is asked again
// after the wait, because the car can be gone by then.
engine::Routine RaceLogic::HoldCar(engine::GameObject* carRoot, engine::Vec3 position) {
    engine::Handle<engine::GameObject> h = carRoot;
    auto bodies = [&] {
        std::vector<engine::Rigidbody2D*> out;
        if (auto* o = h.Get()) out = o->GetComponentsInChildren<engine::Rigidbody2D>();
        return out;
    };
    auto* main = h ? h->GetComponent<engine::Rigidbody2D>() : nullptr;
    if (main) main->SetKinematic(true);
    if (auto* o = h.Get()) o->transform().SetPosition(position);
    for (int i = 0; i < 6; ++i) co_await engine::WaitFrame();
    if (auto* o = h.Get()) o->transform().SetPosition(position);
    main = h ? h->GetComponent<engine::Rigidbody2D>() : nullptr;
    if (main) main->SetKinematic(false);
    (void)bodies;
}

// ---------------- car and Bob ----------------

void RaceLogic::car_OnDie() {
    // The displays change over to Bob, who goes on alone, with full rearm and 100 health.
    race_hud::OnRearmChanged(1);
    race_hud::SetHealthValue(100, false);
    // Has to be set before CheckRevive, which offers a revive only for a dead car. It also keeps
    // the wreck's later health reports off the bar.
    carDead = true;
    ++carWrecks_;
    Trace("car destroyed");
    // Against the main boss no revive is offered: Bob dies with his car.
    if (isMainBoss) {
        if (auto* bob = player.Get()) bob->Death();
        return;
    }
    CheckRevive();
}

void RaceLogic::car_Out() {
    race_hud::OnWeaponChanged(false);
    if (auto* bob = player.Get()) bob->HealthChanged();
    playerIsInCar = false;
    // Bob's way on foot is measured from here: leaving at 300 and boarding at 350 adds 50 to
    // distanceRun in car_In.
    previousInOutPlayerPosition = BobX();
    if (CarFollow* follow = CarFollow::instance()) follow->zoom.ZoomOnSpeed = 26;
    if (auto* bob = playerObject.Get())
        if (auto* shadow = bob->GetComponent<Shadow>()) shadow->ForceShowShadow();
}

void RaceLogic::car_In() {
    race_hud::OnWeaponChanged(true);
    if (auto* c = car.Get()) c->HealthChanged();
    playerIsInCar = true;
    // Must come before the mark is moved on the next line, or the stretch on foot would come out
    // as 0.
    Progress::statistics().distanceRun += Trunc(BobX() - previousInOutPlayerPosition);
    previousInOutPlayerPosition = BobX();
    if (CarFollow* follow = CarFollow::instance()) follow->zoom.ZoomOnSpeed = 30;
    if (auto* bob = playerObject.Get())
        if (auto* shadow = bob->GetComponent<Shadow>()) {
            shadow->RemoveShadow();
            shadow->SetEnabled(false);
        }
    bobWalksToCar = false;
    // The list is moved out and cleared before the callbacks run. One that queues another callback
    // then adds it for the next boarding, instead of changing the list being walked, and each runs
    // once.
    auto waiting = std::move(_onCarRevived);
    _onCarRevived.clear();
    for (auto& once : waiting)
        if (once) once();
}

// ---------------- revive ----------------

bool RaceLogic::DoubleReviveActive() { return SkillsManager::IsDoubleReviveActive; }

// Offers a revive when the car is wrecked and Bob lives, provided the race's own revive is unused
// and allowed or the skill grants one. It is also the place where an open offer is withdrawn once
// _canRevive has turned false, so it may be called again at any time.
void RaceLogic::CheckRevive() {
    if (((!isRevived && _canRevive) || DoubleReviveActive()) && carDead && !playerDead) {
        if (auto* bob = player.Get()) bob->BecomeImmortal(3);
        race_hud::SetReviveMenu(allCoins());
        if (!reviveShowed) Trace("revive offered");
        reviveShowed = true;
    }
    if (!_canRevive && reviveShowed) {
        race_hud::CloseReviveMenu();
        reviveShowed = false;
        Trace("revive withdrawn");
    }
}

// Takes up the offer: Bob becomes active before he is enabled and revived, and the helicopter is
// sent to him. After Bob's death it does nothing.
void RaceLogic::SetRevive() {
    if (playerDead) return;
    reviveEvent.Raise();
    Audio::Stop();
    engine::GameObject* bobObject = playerObject.Get();
    const engine::Vec3 at = bobObject ? bobObject->transform().position() : engine::Vec3{};
    if (Pool::existing()) Pool::Animate(Pool::Name(Pool::Objects::helicopter), at);
    if (bobObject) bobObject->SetActive(true);
    if (auto* bob = player.Get()) {
        bob->Enabled(true);
        bob->Revive();
    }
    race_hud::CloseReviveMenu();
    reviveShowed = false;
    Audio::PlayAction(Audio::Action::OnUseRevive);
    // Lets the car's health reports reach the bar again and KeepTheCarWithBob look after it.
    carDead = false;
    bobWalksToCar = true;
    ++revives;
    // A revive through the skill uses up the skill and leaves isRevived alone, so the race's own
    // revive can still be offered at the next wreck.
    if (DoubleReviveActive()) {
        race_hud::ResetRevive();
        SkillsManager::IsDoubleReviveActive = false;
    } else {
        isRevived = true;
    }
    Trace("revived");
}

// ---------------- ends ----------------

void RaceLogic::SendMoneyToBank() {
    // More than one ending calls this; the flag lets the race's coins and candy into the saved
    // game only once.
    if (moneyBanked) return;
    moneyBanked = true;
    Progress::game().currency += enemyKilledCoins() + distanceCoins() + collectedCoins();
    Progress::game().candy += candyOnLevel;
}

int RaceLogic::RunDistance() const { return Trunc(LevelGenerator::DistanceWithoutBonusAndLoop(BobX())); }

void RaceLogic::player_OnDie() {
    if (diedAlready || playerDead) return;  // a later end after the race ended banks nothing twice
    auto& stats = Progress::statistics();
    stats.daysOnBoss += 1;
    // Banked before playerOnDie is raised, so its listeners find the coins already in the saved
    // game.
    SendMoneyToBank();
    raceEnd = RaceEnd::PlayerDied;
    playerOnDie.Raise();
    if (stats.days <= 1) Progress::game().boostRevive = 0;
    diedAlready = true;
    race_hud::OnRearmChanged(0);
    race_hud::SetPauseBtnDisable();
    race_hud::CloseReviveMenu();
    race_hud::SetPlayerDie(true);
    reviveShowed = false;
    const float bx = BobX();
    // Adds the last stretch on foot, which no boarding will count any more.
    if (!playerIsInCar) stats.distanceRun += Trunc(bx - previousInOutPlayerPosition);
    BumpMission(11, Trunc(bx - previousInOutPlayerPosition));
    // The old best is put aside before it may be overwritten, so the two can still be compared
    // afterwards.
    stats.distanceMaxReachedPrevious = stats.distanceMaxReached;
    // Reaching the old best exactly also counts as a record, and it selects the other value for
    // the death animation.
    const bool record = dist >= stats.distanceMaxReached;
    if (record) stats.distanceMaxReached = dist;
    if (auto* bob = player.Get()) bob->DeathAnim(record ? 1.0f : 0.0f);
    race_hud::SetGameResultWindow(enemyKilledCoins(), distanceCoins(), collectedCoins(),
                                  Game::CurrentScene == Game::Scene::TripEndless, 2.5f);
    stats.deathsCount += 1;
    playerDead = true;
    // Needs distanceMaxReached as updated above. The fraction is of this location only: a run of
    // 900 with 600 done before it and a finish of 1000 gives 0.3.
    CheckDistancePercent(
        _finishPosition != 0 ? static_cast<float>(Trunc(RunAt(bx) - tmpDistance)) / _finishPosition : 0,
        false);
    stats.highscoreLeaderboard += enemyKilledCoins() + distanceCoins() + collectedCoins();
    if (BoostersManager* boosters = BoostersManager::existing()) boosters->SetCanSpawnRevive(true);
    Trace("race ended: Bob died");
}

// changingLocation_ stays set until OnChangeLocationEnded, so a second report during the same
// change is dropped. The level's name is recorded now, because LoadNextLevel will overwrite it.
void RaceLogic::OnLevelFinished() {
    if (playerDead || changingLocation_) return;
    changingLocation_ = true;
    levelsToTrack.push_back(Progress::game().activeLevel);
    Trace("location " + std::to_string(_currentLevel) + " finished");
    StartRoutine(WaitForPattern());
}

engine::Routine RaceLogic::WaitForPattern() {
    // The trip ends with its fourth location. The endless run has no last location: it goes through
    // the portal back to the first location's look and on until Bob dies.
    if (Progress::game().activeLevel == "Level4" && Game::CurrentScene != Game::Scene::TripEndless) {
        FinishGame();
        co_return;
    }
    co_await engine::WaitFrame();
    // Clears what an earlier change may have left behind; otherwise its handlers would run a
    // second time.
    UnsubscribeLocationChange();
    animStartedToken_ =
        ChangeLocationEffects::OnChangeLocationAnimationStarted.Add([this] { SetupNextLevel(); });
    animFinishedToken_ =
        ChangeLocationEffects::OnChangeLocationAnimationFinished.Add([this] { OnChangeLocationEnded(); });
    // Wraps around: 1 gives 2, 3 gives 4 and 4 gives 1. It is captured now because activeLevel
    // changes during the location change.
    const int next = LocationOf(Progress::game().activeLevel) % 4 + 1;
    flashToken_ = ChangeLocationEffects::OnChangeLocation.Add([this, next] {
        ChangeLocationEffects::OnChangeLocation.Remove(flashToken_);
        flashToken_ = 0;
        StartRoutine(LoadPicturesUnderFlash(next));
    });
    // Raised once the three handlers are in place, so effects that begin at once are still heard.
    ChangeLocationEffects::OnLevelFinished.Raise();
}

engine::Routine RaceLogic::LoadPicturesUnderFlash(int location) {
    // The flash starts white: once the frame that raised it is shown, the loading holds only white.
    co_await engine::WaitFrame();
    if (auto* render = world().GetSystem<engine::RenderSystem>())
        race_pictures::LoadForLocationChange(render->backend(), location);
}

// A token of 0 means not subscribed, so this does nothing when no change is under way or when it
// is called twice.
void RaceLogic::UnsubscribeLocationChange() {
    if (animStartedToken_) ChangeLocationEffects::OnChangeLocationAnimationStarted.Remove(animStartedToken_);
    if (animFinishedToken_)
        ChangeLocationEffects::OnChangeLocationAnimationFinished.Remove(animFinishedToken_);
    if (flashToken_) ChangeLocationEffects::OnChangeLocation.Remove(flashToken_);
    animStartedToken_ = animFinishedToken_ = flashToken_ = 0;
}

void RaceLogic::SetupNextLevel() {
    if (animStartedToken_) ChangeLocationEffects::OnChangeLocationAnimationStarted.Remove(animStartedToken_);
    animStartedToken_ = 0;
    // Run and coins up to here become the base of the new location: Accounting subtracts the one
    // and adds the other. Both must be stored before LoadNextLevel, which calls Accounting itself.
    if (Runner()) tmpDistance = static_cast<float>(Trunc(RunAt(BobX())));
    cachedDistanceMoney = distanceCoins();
    // The argument counts from 0: Level2 passes 2 and leads to location 3, while Level4 passes 0
    // and leads back to location 1.
    LoadNextLevel(LocationOf(Progress::game().activeLevel) % 4);
}

void RaceLogic::OnChangeLocationEnded() {
    if (animFinishedToken_)
        ChangeLocationEffects::OnChangeLocationAnimationFinished.Remove(animFinishedToken_);
    animFinishedToken_ = 0;
    changingLocation_ = false;
}

void RaceLogic::LoadNextLevel(int c) {
    const int n = c + 1;
    // A generator that already stands at this location keeps its patterns.
    if (LevelGenerator* gen = generator.Get(); gen && gen->currentLevel != n) {
        gen->SetNewPatternsPack();
        if (skipRestOfLocation_) gen->TakeBackPatternsFrom(BobX());
    }
    skipRestOfLocation_ = false;
    const std::string level = "Level" + std::to_string(n);
    Progress::game().activeLevel = level;
    auto& levels = Progress::game().gameLevels;
    // A location reached for the first time is opened and its best share starts at 0. One that was
    // open before keeps the stored share, and a name the list lacks is added as opened.
    if (levels.Contains(level) && !levels.Get(level)) {
        levels.Set(level, true);
        Progress::statistics().maxDistancePercentOnLevel = 0;
    } else if (!levels.Contains(level)) {
        levels.list.push_back({level, true});
        Progress::statistics().maxDistancePercentOnLevel = 0;
    }
    if (auto* c2 = car.Get()) c2->ChangeSmokeFromWheels();
    ParallaxSystem::RemoveExistingParallax();
    ParallaxSystem::Create(engine::Camera::main(), n);
    Entrance::SetupGroundForLocation(n);
    SetupHUD();
    Accounting();
    _currentLevel = n;
    _distanceErrorLength = 0;
    // The offset changes with each location, so Accounting holds the shown distance until the
    // count has reached _distanceErrorStart. Going on to location 1 skips the hold.
    _distanceErrorFixed = n == 1;
    _distanceErrorStart = static_cast<float>(Trunc(RunAt(BobX())));
    _distanceErrorOffset += kDistanceErrorStep;
    race_hud::SetBestProgressMarker(n);
    // Comes after the location was opened and _currentLevel set, since it compares the two: a
    // newly opened location pays in full.
    CheckMoneyCoof();
    Trace("location " + std::to_string(n) + " started");
}

void RaceLogic::SetupHUD() {
    // Fetched first, because the finish marker below and the progress fraction in Accounting use
    // it. Without a generator the old value stays.
    if (LevelGenerator* gen = generator.Get()) _finishPosition = gen->GetLevelDistance();
    race_hud::SetProgressBarPoints();
    race_hud::SetFinishPoint(_finishPosition);
    if (auto* o = carObject.Get()) race_hud::SetOldPosition(o->transform().position().x);
    race_hud::ShowNewWaveBar();
}

// Ends a trip whose fourth location is done. Unlike player_OnDie it leaves the result window to a
// routine that waits for Bob's last animation.
void RaceLogic::FinishGame() {
    if (playerDead) return;
    race_hud::CloseReviveMenu();
    race_hud::SetPlayerDie(true);
    SendMoneyToBank();
    raceEnd = RaceEnd::TripFinished;
    auto& stats = Progress::statistics();
    stats.distanceMaxReachedPrevious = stats.distanceMaxReached;
    const int d = RunDistance();
    if (d > stats.distanceMaxReached) stats.distanceMaxReached = d;
    StartRoutine(GameEndingCycle());
    // From here the other endings return at once, so Bob dying during the last animation changes
    // nothing.
    playerDead = true;
    stats.highscoreLeaderboard += enemyKilledCoins() + distanceCoins() + collectedCoins();
    Progress::Save();
    CheckDistancePercent(_finishPosition != 0 ? static_cast<float>(d) / _finishPosition : 0, true);
    Trace("race ended: trip's last location finished");
}

engine::Routine RaceLogic::GameEndingCycle() {
    if (auto* c = car.Get()) {
        c->Break(true);
        c->Enabled(false);
    }
    if (auto* bob = player.Get()) bob->FinishGame();
    // Bob catches the Fluffy, plays his last animation, and the window follows 4 s later.
    float waited = 0;
    // Waits at most 8 s, so the result window comes even if Bob never gets it; a missing Bob ends
    // the wait at once.
    while (waited < 8) {
        auto* bob = player.Get();
        if (!bob || bob->_gotFluffy) break;
        co_await engine::WaitFrame();
        waited += engine::Time::DeltaTime();
    }
    co_await engine::WaitSeconds(4.5);
    ShowFinishWindowOnGameFinished();
}

void RaceLogic::ShowFinishWindowOnGameFinished() {
    isGameCompleted = true;
    race_hud::SetGameResultWindow(enemyKilledCoins(), distanceCoins(), collectedCoins(),
                                  Game::CurrentScene == Game::Scene::TripEndless, 0.5f);
}

// Does the same bookkeeping as FinishGame, with Bob's last stretch on foot added, but leads to the
// final comics instead of the result window.
void RaceLogic::EndGame() {
    if (playerDead) return;
    race_hud::CloseReviveMenu();
    race_hud::SetPlayerDie(true);
    SendMoneyToBank();
    raceEnd = RaceEnd::MainBossKilled;
    auto& stats = Progress::statistics();
    if (!playerIsInCar) stats.distanceRun += Trunc(BobX() - previousInOutPlayerPosition);
    stats.distanceMaxReachedPrevious = stats.distanceMaxReached;
    const int d = RunDistance();
    if (d > stats.distanceMaxReached) stats.distanceMaxReached = d;
    StartRoutine(EndEvents());
    playerDead = true;
    stats.highscoreLeaderboard += enemyKilledCoins() + distanceCoins() + collectedCoins();
    // Set before Save, so that it is stored with the rest.
    Progress::game().tripIsEnded = true;
    Progress::Save();
    CheckDistancePercent(_finishPosition != 0 ? static_cast<float>(d) / _finishPosition : 0, true);
    Trace("race ended: main boss killed");
}

engine::Routine RaceLogic::EndEvents() {
    if (CarFollow* follow = CarFollow::instance()) follow->Stop();
    co_await engine::WaitSeconds(3);
    Game::OnStateChange(Game::gameState::FinalComics);
    // Loaded on top of the race scene, which stays. Where the scene doesn't exist, only the state
    // changes.
    if (world().HasScene("FinalComics")) world().LoadScene("FinalComics", engine::LoadSceneMode::Additive);
}

// Callers update distanceMaxReached first, because it is copied here. The win flag has no effect.
void RaceLogic::CheckDistancePercent(float percent, bool /*win*/) {
    Progress::game().totalDistance = Progress::statistics().distanceMaxReached;
    const int k = LocationOf(Progress::game().activeLevel);
    int open = 0;
    for (int i = 1; i <= 4; ++i)
        if (Progress::game().gameLevels.Get("Level" + std::to_string(i))) ++open;
    auto& best = Progress::statistics().maxDistancePercentOnLevel;
    // Only the furthest opened location keeps a best share: with 1 to 3 open, a race ending in 2
    // changes nothing. The stored value is held between 0 and 0.999, so a share of 1.2 becomes
    // 0.999.
    if (k == open && percent > best) best = std::clamp(percent, 0.0f, 0.999f);
}

// Reports the locations finished in this race, in order; an endless run can hold a name more than
// once. The list is emptied by ResetRaceStatics when the next race starts, not here.
void RaceLogic::TrackLevelComplete() {
    for (const std::string& name : levelsToTrack) {
        if (name != "Level1" && name != "Level2" && name != "Level3" && name != "Level4") continue;
        if (trackLevelComplete) trackLevelComplete(name);
    }
}

void RaceLogic::Trace(const std::string& line) {
    if (onTrace) onTrace(line);
    engine::Trace::Line("race", line);
}

// ---------------- the bare mover ----------------

void BareMover::Update() { transform().Translate({speed * engine::Time::DeltaTime(), 0, 0}); }
