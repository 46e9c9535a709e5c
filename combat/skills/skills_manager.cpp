/*
 * Turns a suit name into a running skill. MakeSkill finds the suit's handler in the map that Init
 * fills, runs it and then reports the skill to the race and to listeners. The handlers either set
 * a flag, place actors taken from the effects or the world, or start routines that advance frame
 * by frame. Bars receive the share of time left, and -1 when the time has run out. The three flags
 * are static, so they outlive a manager and rely on Init to be cleared.
 */
#include "combat/skills/skills_manager.h"

#include "combat/combat_link.h"
#include "combat/skills/skill_actors.h"
#include "core/audio/audio.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_slot.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"

using engine::GameObject;

namespace {

struct SuitSkill {
    const char* suit;
    const char* skill;
    const char* devKey;
};
// The first entry doubles as the fallback in MakeSkill, so its suit must also be a key of the map
// built in Init; the lookup there is not checked again.
constexpr SuitSkill kSuits[] = {
    {"UltraForce", "AirStrike", "F2"}, {"Punk", "Thunderstorm", "F3"},  {"Tank", "FallBall", "F5"},
    {"Afro", "DoubleCoins", "F6"},     {"Rasta", "DoubleRevive", "F7"}, {"BoyScout", "Drones", "F1"},
    {"Amigo", "Pepper", "F4"},
};

bool BobDead() { return CombatLink::Race().RaceIsFinished() || CombatLink::Player().IsDead(); }
bool BobInCar() { return CombatLink::Player().IsInCar(); }

}  // namespace

SkillsManager& SkillsManager::instance() {
    return engine::SceneSlot<SkillsManager>::Of().GetOrFindOrMake(MakeSkillsManager);
}

SkillsManager* SkillsManager::existing() { return engine::SceneSlot<SkillsManager>::CurrentOrNull(); }

SkillsManager& SkillsManager::MakeSkillsManager(engine::World& w) {
    SkillsManager* s = nullptr;
    // Made under a new root object: that lands in the scene being built, where a bare copy of the
    // template would land in the scene still showing.
    if (w.HasTemplate("SkillsManager"))
        if (GameObject* o = w.Instantiate("SkillsManager", &w.CreateObject("Skills"))) {
            o->SetActive(true);
            s = o->GetComponent<SkillsManager>();
        }
    // Covers both a missing template and a copy that lacks the component, so the reference
    // returned below is valid.
    if (!s) s = &w.CreateObject("SkillsManager").AddComponent<SkillsManager>();
    return *s;
}

void SkillsManager::OnDestroy() { engine::SceneSlot<SkillsManager>::ForgetIn(world(), this); }

std::string SkillsManager::GetSkillTypeBySuitName(const std::string& suitName) {
    for (const auto& s : kSuits)
        if (suitName == s.suit) return s.skill;
    return "";
}

void SkillsManager::Init() {
    _skillsDictionary.clear();
    _skillsDictionary["UltraForce"] = [this] { StartRoutine(AirStrike()); };
    _skillsDictionary["Punk"] = [this] { Thunderstorm(); };
    _skillsDictionary["Tank"] = [this] { StartRoutine(FallingBalls()); };
    _skillsDictionary["Afro"] = [this] { StartRoutine(DoubleCoins()); };
    // Double revive has no timer: in this class only the next Init clears its flag.
    _skillsDictionary["Rasta"] = [] { IsDoubleReviveActive = true; };
    _skillsDictionary["BoyScout"] = [this] { Drones(); };
    _skillsDictionary["Amigo"] = [this] { StartRoutine(Pepper()); };
    IsDoubleReviveActive = IsDoubleCoinsActive = IsPepperMissilesActive = false;
}

void SkillsManager::MakeSkill(const std::string& suitName) {
    if (BobDead()) return;
    // Allows a skill to be used before anyone has called Init.
    if (_skillsDictionary.empty()) Init();
    std::string suit = suitName;
    auto it = _skillsDictionary.find(suit);
    if (it == _skillsDictionary.end()) {
        // The default suit has no skill; a name past the table uses its first entry.
        if (suit.empty() || suit == "Vektar") return;
        engine::Log::Warning("suit \"" + suit + "\" has no skill; the first suit's skill is used");
        suit = kSuits[0].suit;
        it = _skillsDictionary.find(suit);
    }
    it->second();
    // Taken after the fallback, so the report names the skill that really ran: an unknown suit is
    // reported as "AirStrike".
    std::string skill = GetSkillTypeBySuitName(suit);
    CombatLink::Race().OnSkillUsed(skill);
    OnSkillStarted.Raise(skill);
}

void SkillsManager::Update() {
    // Only the dev keys are read here, and the world's dev mode is chosen before any scene loads.
    if (!world().devMode()) {
        SleepUpdate();
        return;
    }
    auto* input = world().GetSystem<engine::Input>();
    if (!input) return;
    for (const auto& s : kSuits)
        if (input->GetKeyDown(s.devKey)) MakeSkill(s.suit);
}

// Falls back from the car to the player's body and then to the origin, so callers need no null
// check.
engine::Vec3 SkillsManager::CarPosition() const {
    if (GameObject* car = CombatLink::Car().Body()) return car->transform().position();
    if (GameObject* bob = CombatLink::Player().Body()) return bob->transform().position();
    return {};
}

engine::Routine SkillsManager::Bar(std::string skill, float duration) {
    float elapsed = 0;
    while (elapsed < duration) {
        // Reports the share left before adding the frame's time, so the bar starts at exactly 1;
        // after 3 of 12 seconds it shows 0.75.
        CombatLink::Race().UpdateSkillTime(1 - elapsed / duration, skill);
        elapsed += engine::Time::DeltaTime();
        co_await engine::WaitFrame();
    }
    CombatLink::Race().UpdateSkillTime(-1, skill);
}

engine::Routine SkillsManager::CountDownBar(std::string skill, float total) {
    float remaining = total;
    while (remaining > 0) {
        // Time is taken off before the report, unlike in Bar: the first value is already below 1,
        // and the last may be slightly under 0 before the closing -1.
        remaining -= engine::Time::DeltaTime();
        CombatLink::Race().UpdateSkillTime(total > 0 ? remaining / total : 0, skill);
        co_await engine::WaitFrame();
    }
    CombatLink::Race().UpdateSkillTime(-1, skill);
}

engine::Routine SkillsManager::AirStrike() {
    CombatLink::Player().ShowShout("AirStrike");
    // Held as a handle because the routine waits between uses and the plane may be gone by then;
    // it is resolved again each time.
    engine::Handle<GameObject> plane = CombatLink::Effects().SkillActor("WarPlane");
    // Six waits of 0.35 seconds plus the closing second make 3.1 seconds, which matches the length
    // of an undisturbed strike.
    StartRoutine(CountDownBar("AirStrike", _rocketsDelay * _countOfRockets + 1));
    if (GameObject* p = plane.Get()) {
        p->transform().SetPosition(engine::Vec3{0, 0, 1});
        p->transform().SetRotation(0);
        // WarPlane moves only under an object that has a camera, so without this parent it would
        // stay where it is.
        if (engine::Camera* cam = engine::Camera::main()) p->SetParent(&cam->gameObject(), false);
        p->SetActive(true);
    }
    int i = 0;
    bool early = false;
    while (i < _countOfRockets) {
        // Checked before the wait, so a rocket whose delay has begun is still launched after the
        // player dies or leaves the car.
        if (BobDead() || !BobInCar()) {
            early = true;
            break;
        }
        co_await engine::WaitSeconds(_rocketsDelay);
        CombatLink::Car().ShakeCamera(true);
        if (GameObject* r = CombatLink::Effects().SkillActor("AirStrikeRocket")) {
            engine::Vec3 c = CarPosition();
            // The position must be set before Init, which computes the flight direction from it.
            r->transform().SetPosition(engine::Vec3{c.x - 10, c.y + _rocketsSpawnHeightOffset, c.z});
            r->SetActive(true);
            if (auto* a = r->GetComponent<AirStrikeRocket>()) a->Init(CombatLink::Car().Body());
        }
        ++i;
    }
    // The plane goes when the strike ends, early or not.
    if (GameObject* p = plane.Get()) p->SetActive(false);
    if (!early) co_await engine::WaitSeconds(1);
    // Reached on both paths, so an early end also stops the shaking that each rocket switches on.
    CombatLink::Car().ShakeCamera(false);
}

void SkillsManager::Thunderstorm() {
    Audio::PlayAction(AudioCue::PlayStorm);
    if (GameObject* cloud = CombatLink::Effects().SkillActor("StormCloud")) {
        cloud->SetActive(true);
        engine::Vec3 c = CarPosition();
        // The cloud appears ahead of and well above the car; its own Update then glides it to its
        // working place.
        cloud->transform().SetPosition(engine::Vec3{c.x + 40, c.y + 70, 0});
        cloud->transform().SetRotation(0);
    }
    CombatLink::Player().ShowShout("Storm");
    // The bar runs on its own timer, not on the cloud's. Both default to 12 seconds, so change
    // _timeNeededForStormCloud together with StormCloud's _lifeTime.
    StartRoutine(Bar("Thunderstorm", _timeNeededForStormCloud));
}

engine::Routine SkillsManager::BallsWave() {
    int i = 0;
    while (i < _countOfBalls && !BobDead() && BobInCar()) {
        // Spreads the balls unevenly: a delay of 0.2 becomes 0.16 to 0.24 seconds.
        co_await engine::WaitSeconds(_ballsDelay * world().random().Range(0.8f, 1.2f));
        // Balls are fresh copies from the template because FallingBall destroys itself. Without
        // the template the wave still runs its delays but drops nothing.
        GameObject* ball = world().HasTemplate("FallingBall") ? world().Instantiate("FallingBall") : nullptr;
        if (ball) {
            engine::Vec3 c = CarPosition();
            ball->transform().SetPosition(engine::Vec3{c.x - 10, c.y + _rocketsSpawnHeightOffset, c.z});
            ball->SetActive(true);
        }
        ++i;
    }
}

// Two overlapping waves of five balls start a quarter second apart. The second ends after at most
// about 1.45 seconds, within the 2 seconds of the bar.
engine::Routine SkillsManager::FallingBalls() {
    StartRoutine(CountDownBar("FallBall", 2));
    StartRoutine(BallsWave());
    co_await engine::WaitSeconds(0.25);
    StartRoutine(BallsWave());
    co_await engine::WaitSeconds(0.25);
}

void SkillsManager::Drones() {
    for (int k = 0; k < 2; ++k) {
        GameObject* d = CombatLink::Effects().SkillActor("Drone");
        if (!d) continue;
        engine::Vec3 c = CarPosition();
        d->transform().SetPosition(engine::Vec3{c.x - 30, c.y, c.z});
        if (GameObject* car = CombatLink::Car().Body())
            d->transform().SetRotation(car->transform().rotation());
        d->SetActive(true);
        if (auto* drone = d->GetComponent<Drone>()) {
            drone->Init(CombatLink::Car().Body(), _timeNeededForDrones);
            // Neither OnEnable nor Init resets this, so a reused drone would otherwise count as
            // expired. The head start of about 1.57 puts the second drone elsewhere on the orbit,
            // and also makes it leave that much earlier.
            drone->currentLifeTime = k == 0 ? 0 : engine::kPi / 2;
        }
    }
    CombatLink::Player().ShowShout("Drones");
    StartRoutine(Bar("Drones", _timeNeededForDrones));
}

engine::Routine SkillsManager::DoubleCoins() {
    IsDoubleCoinsActive = true;
    float elapsed = 0;
    while (true) {
        if (elapsed >= _timeNeededForDoubleCoins) {
            CombatLink::Race().UpdateSkillTime(-1, "DoubleCoins");
            IsDoubleCoinsActive = false;
            co_return;
        }
        if (BobDead()) {
            IsDoubleCoinsActive = false;
            co_return;
        }
        // Outside the car the bonus is only suspended: the flag drops and elapsed stands still,
        // then both resume when the player is back in. With 5 of 20 seconds used the bar stays at
        // 0.75.
        IsDoubleCoinsActive = BobInCar();
        if (IsDoubleCoinsActive) {
            CombatLink::Race().UpdateSkillTime(1 - elapsed / _timeNeededForDoubleCoins, "DoubleCoins");
            elapsed += engine::Time::DeltaTime();
        }
        co_await engine::WaitFrame();
    }
}

engine::Routine SkillsManager::Pepper() {
    IsPepperMissilesActive = true;
    float elapsed = 0;
    while (true) {
        if (elapsed >= _timeNeededForPepperMissiles) {
            CombatLink::Race().UpdateSkillTime(-1, "Pepper");
            IsPepperMissilesActive = false;
            co_return;
        }
        // Unlike double coins, leaving the car ends this skill for good, and the remaining time is
        // lost.
        if (BobDead() || !BobInCar()) {
            IsPepperMissilesActive = false;
            co_return;
        }
        CombatLink::Race().UpdateSkillTime(1 - elapsed / _timeNeededForPepperMissiles, "Pepper");
        elapsed += engine::Time::DeltaTime();
        co_await engine::WaitFrame();
    }
}
