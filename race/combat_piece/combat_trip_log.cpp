/*
 * Turns the race's fighting into counters and trace lines along two paths. Handlers subscribed in
 * Awake count kills, skills and drops as they are raised, while Update compares the car, Bob and
 * the main boss with what it saw the frame before and reports the changes. Summary joins all the
 * counters into one line, written once: when the race ends, or else when the component is
 * destroyed.
 */
#include "race/combat_piece/combat_trip_log.h"

#include "combat/boosters/boosters_manager.h"
#include "combat/enemies/boss_controller.h"
#include "combat/skills/skills_manager.h"
#include "core/game/game.h"
#include "engine/app/trace.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "race/car/car_controller.h"
#include "race/player/player_controller.h"

namespace {
// These names are also the keys of killsByKind, so they show up in the summary as well as in the
// kill lines.
const char* KindName(EnemyController::enemyType t) {
    switch (t) {
        case EnemyController::enemyType::staticEnemy: return "static";
        case EnemyController::enemyType::moveEnemy: return "runner";
        case EnemyController::enemyType::flyEnemy: return "flyer";
        case EnemyController::enemyType::animalEnemy: return "animal";
        case EnemyController::enemyType::bossEnemy: return "boss";
        default: return "other";
    }
}

// The map is sorted by name, so equal counts always give equal text: boss 1 and runner 4 become
// "boss=1 runner=4".
std::string Join(const std::map<std::string, int>& counts) {
    std::string out;
    for (const auto& [name, n] : counts) out += (out.empty() ? "" : " ") + name + "=" + std::to_string(n);
    return out.empty() ? "none" : out;
}

}  // namespace

void CombatTripLog::Line(const std::string& text) const { engine::Trace::Line("combat", text); }

std::string CombatTripLog::Summary() const {
    return "summary: kills " + Join(killsByKind) + "; bosses " + std::to_string(bossesKilled) +
           "; boosters dropped " + Join(boostersDropped) + "; boosters taken " + Join(boostersTaken) +
           "; skills " + Join(skillsUsed) + "; volleys " + std::to_string(volleys) + "; jumps " +
           std::to_string(jumps) + "; Bob on foot " + std::to_string(bobOutings);
}

void CombatTripLog::Awake() {
    kills_ = engine::Subscription(EnemyController::OnKilled,
                                  [this](const std::string& name, EnemyController::enemyType kind) {
                                      ++killsByKind[KindName(kind)];
                                      // A boss counts twice, under "boss" in killsByKind and in
                                      // its own total.
                                      if (kind == EnemyController::enemyType::bossEnemy) ++bossesKilled;
                                      Line(std::string("kill ") + name + " (" + KindName(kind) + ")");
                                  });
    skills_ = engine::Subscription(SkillsManager::OnSkillStarted, [this](const std::string& skill) {
        ++skillsUsed[skill];
        Line("skill " + skill);
    });
    drops_ = engine::Subscription(BoostersManager::OnDropped, [this](const std::string& name) {
        ++boostersDropped[name];
        Line("booster dropped " + name);
    });
    state_ = engine::Subscription(Game::OnGameStateChanged, [this](Game::gameState s) {
        // Going from Race to PreRace does not end the trip. The test needs Game::previousState()
        // to hold the state just left by the time the event is raised.
        if (s != Game::gameState::Race && s != Game::gameState::PreRace && !summaryWritten_ &&
            Game::previousState() == Game::gameState::Race) {
            summaryWritten_ = true;
            Line(Summary());
        }
    });
}

void CombatTripLog::OnDestroy() {
    // Covers a race torn down without a change of state; the flag keeps a second summary out.
    if (!summaryWritten_) Line(Summary());
    summaryWritten_ = true;
    // The handler captures this component, so it has to leave a car that outlives the log. The
    // handle gives null when the car is already gone.
    if (CarController* car = shotCar_.Get()) car->OnShoot.Remove(shotToken_);
}

void CombatTripLog::Update() {
    // What it watches each frame only ever ends in trace lines, and the trace is switched on (or
    // not) before the race starts.
    if (!engine::Trace::Enabled()) {
        SleepUpdate();
        return;
    }
    WatchCar();
    WatchMainBoss();
}

void CombatTripLog::WatchCar() {
    CarController* car = CarController::Current();
    if (!car) return;
    // When another car becomes current, the handler moves over to it, so volleys are counted from
    // one car at a time.
    if (shotCar_.Get() != car) {
        if (CarController* old = shotCar_.Get()) old->OnShoot.Remove(shotToken_);
        shotCar_ = car;
        shotToken_ = car->OnShoot.Add([this] { ++volleys; });
    }
    // Counts only the step from off to on: off, on, on, off, on makes 2. A booster renewed while
    // it still runs adds nothing.
    auto edge = [this](bool now, bool& was, const char* name) {
        if (now && !was) {
            ++boostersTaken[name];
            Line(std::string("booster ") + name + " on");
        }
        was = now;
    };
    edge(car->IsTurbo, turbo_, "turbo");
    edge(car->isRepair, repair_, "repair");
    edge(car->IsBerserker, berserk_, "berserk");
    edge(car->IsTripleRokcets, triple_, "triple rockets");
    // From 0 to 1 adds one jump, from 1 to 2 another. From 0 to 2 within one frame adds two but
    // writes only the double jump line. A fall back to 0 is just remembered.
    if (car->jumpNum > jumpNum_) {
        jumps += car->jumpNum - jumpNum_;
        Line(car->jumpNum == 1 ? "car jump" : "car double jump");
    }
    jumpNum_ = car->jumpNum;
    if (PlayerController* bob = PlayerController::Current()) {
        // A Bob who is dead when he leaves the car is no outing, though inCar_ still follows him.
        if (inCar_ && !bob->IsInCar && !bob->isDie) {
            ++bobOutings;
            Line("Bob out of the car");
        } else if (!inCar_ && bob->IsInCar) {
            Line("Bob back in the car");
        }
        inCar_ = bob->IsInCar;
    }
}

void CombatTripLog::WatchMainBoss() {
    BossController* boss = mainBoss_.Get();
    // An inactive boss is treated as gone, so the search below can pick up the next one.
    if (boss && !boss->gameObject().activeInHierarchy()) boss = nullptr;
    if (!boss) {
        mainBoss_.Reset();
        const BossesOut* out = world().FindService<BossesOut>();
        boss = out ? out->First() : nullptr;
        if (!boss) return;
        mainBoss_ = boss;
    }
    // bossStep_ starts at -1, so a first boss that comes out in step 0 is reported too.
    if (boss->Step != bossStep_) {
        bossStep_ = boss->Step;
        Line("main boss phase " + std::to_string(bossStep_));
    }
    if (boss->isLeaving && !bossLeaving_) Line("main boss leaves");
    bossLeaving_ = boss->isLeaving;
}
