#include "world/triggers/game_trigger.h"

#include <set>

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/routine.h"
#include "world/core/deferred_calls.h"
#include "world/level/level_generator.h"
#include "world/race_link_world.h"
#include "world/weather/weather_system.h"

bool GameTrigger::IsKnownAction(const std::string& name) {
    for (const char* a : kActions)
        if (name == a) return true;
    return false;
}

void GameTrigger::CallAction(const std::string& name) {
    if (name == "CarSpawn")
        CarSpawn();
    else
        RunAction(name, parameters);
}

void GameTrigger::RunAction(const std::string& name, const std::vector<std::string>& parameters) {
    IWorldRace& race = WorldRaceLink::Get();
    if (name == "CarSpawn") {
        // Needs its trigger object: only CallAction runs it.
    } else if (name == "OnRevive") {
        race.SetCanRevive(true);
        // An OffRevive also stops the turbo drops, and only a boss's end used to bring them back. The
        // arena repeat that was already built ahead when its boss died still switches them off, so
        // outside a boss fight (while no arena loops) the next OnRevive brings them back too.
        const LevelGenerator* generator = LevelGenerator::instance();
        if (!generator || !generator->patternIsLooped) race.SetCanSpawnBoosters(true);
        race.CheckRevive();
    } else if (name == "OffRevive") {
        race.SetCanRevive(false);
        race.SetCanSpawnBoosters(false);
        race.CheckRevive();
    } else if (name == "InHouse") {
        inHouse.Raise();
        isInHouse = true;
    } else if (name == "OffHouse") {
        offHouse.Raise();
        isInHouse = false;
    } else if (name == "OnWeather" || name == "OffWeather") {
        // Their work is done when they come into view.
    } else if (name == "EnableWeatherEffect") {
        EnableWeatherEffect(parameters);
    } else if (name == "JumpTutorial") {
        OnJumpTrigger.Raise();
    } else if (name == "ShootTutorial") {
        OnShootTrigger.Raise();
    } else {
        static std::set<std::string> reported;
        if (reported.insert(name).second)
            engine::Log::Warning("Unknown level trigger action \"" + name + "\"");
    }
}

void GameTrigger::CarSpawn() {
    IWorldRace& race = WorldRaceLink::Get();
    if (race.CarDead()) {
        gameObject().SetTag("Untagged");
    } else {
        gameObject().SetTag("CarIn");
        if (race.PlayerIsInCar())
            // The trigger is placed well ahead of the car: moving it now would carry Bob past the
            // door where he gets out. The car waits here once he has left it.
            StartRoutine(PlaceCarWhenBobIsOut());
        else
            race.SpawnCarAt(transform().position() + engine::Vec3(0, 10, 0));
    }
    race.SetCanRevive(true);
    race.CheckRevive();
}

engine::Routine GameTrigger::PlaceCarWhenBobIsOut() {
    IWorldRace& race = WorldRaceLink::Get();
    // Bob leaving a wrecked car is no door: the revive brings the car back, this trigger doesn't.
    const int wrecks = race.CarWrecks();
    while (race.PlayerIsInCar() && !race.CarDead() && race.CarWrecks() == wrecks)
        co_await engine::WaitFrame();
    if (!race.CarDead() && race.CarWrecks() == wrecks)
        race.SpawnCarAt(transform().position() + engine::Vec3(0, 10, 0));
}

void GameTrigger::EnableWeatherEffect(const std::vector<std::string>& parameters) {
    if (parameters.empty()) {
        engine::Log::Error("EnableWeatherEffect parameters error");
        return;
    }
    for (const auto& [type, name] : xml::EnumInfo<WeatherType>::members)
        if (parameters[0] == name) {
            WeatherSystem::instance().EnableEffect(type);
            return;
        }
}

void GameTrigger::OnEnable() {
    auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!sprite) sprite = &gameObject().AddComponent<engine::SpriteRenderer>();
    // Hidden trigger sprites still have bounds, so the weather edges see them come into view.
    sprite->color.a = ShowTriggers ? 0.5f : 0.0f;
    sprite_ = sprite;
    seenOn_ = seenOff_ = false;
    if (methodName_ == "CarSpawn") {
        engine::Handle<GameTrigger> self = this;
        DeferredCalls::Call([self] {
            if (auto* t = self.Get()) t->CarSpawn();
        });
    }
    if (!WatchesView()) SleepUpdate();
}

void GameTrigger::SetMethodName(std::string name) {
    methodName_ = std::move(name);
    if (WatchesView()) WakeUpdate();
}

void GameTrigger::OnDisable() { seenOn_ = seenOff_ = false; }

void GameTrigger::Update() {
    if (!WatchesView()) {
        SleepUpdate();  // until SetMethodName names a weather edge
        return;
    }
    const bool on = methodName_ == "OnWeather";
    auto* sprite = sprite_.Get();
    bool& seen = on ? seenOn_ : seenOff_;
    if (sprite && sprite->isVisible()) {
        if (!seen) {
            const engine::Vec3 p = transform().position();
            if (on)
                WeatherSystem::instance().OnWeather(p);
            else
                WeatherSystem::instance().OffWeather(p);
            seen = true;
        }
    } else {
        seen = false;
    }
}

void GameTrigger::OnTriggerEnter(const engine::Contact& contact) {
    if (!gameObject().activeInHierarchy()) return;
    if (!contact.CompareTag("CarMain") && !contact.CompareTag("Player")) return;
    if (methodName_.empty() || methodName_ == "CarSpawn") return;
    const std::string action = methodName_;
    const std::vector<std::string> params = parameters;
    DeferredCalls::Call([action, params] { RunAction(action, params); });
    gameObject().SetActive(false);
}
