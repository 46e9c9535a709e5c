#pragma once
// What combat needs of the floors above it: the race controller, the player's car, Bob, the HUD and
// the race's effect pools. Each is an interface with do-nothing defaults; the owner registers an
// implementation (a component) when its object starts, and combat reads the null object until then.
//
// Registering: CombatLink::RegisterRace(*this) from the race controller, RegisterCar from the car,
// RegisterPlayer from Bob, RegisterHud from the HUD, RegisterEffects from the pools' adapter.
// Each registration is a weak handle kept by the World: it reads as absent once the component is gone.
#include <functional>
#include <string>
#include <string_view>

#include "combat/damage_info.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "world/pickups/collectible_type.h"

class EnemyController;

// The race controller (RaceLogic).
class ICombatRace {
public:
    virtual ~ICombatRace() = default;
    virtual void Collect(CollectibleItemType /*type*/, int /*amount*/) {}
    virtual void CheckRevive() {}
    virtual void OnLevelFinished() {}
    // The main boss died: bank the race and end the trip.
    virtual void EndGame() {}
    virtual bool RaceIsFinished() const { return false; }
    virtual bool canRevive() const { return true; }
    virtual void SetCanRevive(bool) {}
    virtual bool canSpawnBoosters() const { return true; }
    virtual void SetCanSpawnBoosters(bool) {}
    virtual bool isMainBoss() const { return false; }
    virtual void SetIsMainBoss(bool) {}
    // A one-shot callback for Bob's return into the car after a revive (each one waiting is called).
    virtual void SetOnCarRevived(std::function<void()>) {}
    // Bob is on his way to his car after a revive.
    virtual bool BobWalksToCar() const { return false; }
    // Raised when Bob dies (the main boss stops its fight); nullptr when the race has none.
    virtual engine::Event<>* PlayerOnDie() { return nullptr; }
    // A skill started ("AirStrike", "Thunderstorm", "FallBall", "DoubleCoins", "DoubleRevive",
    // "Drones", "Pepper").
    virtual void OnSkillUsed(const std::string& /*skill*/) {}
    // The fraction of a running skill's time left, −1 when it ends.
    virtual void UpdateSkillTime(float /*fraction*/, const std::string& /*skill*/) {}
    // The race is a test drive (no booster counting).
    virtual bool isTestLevel() const { return false; }
    // The coin magnet was bought for this race.
    virtual bool boughtMagnet() const { return false; }
};

// The player's car (CarController).
class ICombatCar {
public:
    virtual ~ICombatCar() = default;
    // The car's body object (tagged "CarMain"); nullptr without a car.
    virtual engine::GameObject* Body() { return nullptr; }
    virtual bool Enabled() const { return false; }
    // Negative: damage of that size.
    virtual void Wound(float /*value*/) {}
    // A boss-kind enemy touched the car; the car decides (an invulnerable car kills it).
    virtual void BossCollision(EnemyController& /*boss*/) {}
    // A shock bullet stops the car's weapon for that long.
    virtual void TakeShockBullet(float /*seconds*/) {}
    // Health as a fraction of the maximum, 1 when unknown.
    virtual float HealthFraction() const { return 1; }
    // A booster (turbo, berserk, repair) is running.
    virtual bool BoosterRunning() const { return false; }
    // The weapon's nearest live target ahead of a point, for rockets whose target died.
    virtual engine::GameObject* FrontTarget(engine::Vec2 /*from*/) { return nullptr; }
    // The race camera shakes while a skill (thunderstorm) runs.
    virtual void ShakeCamera(bool /*on*/) {}
};

// Bob (PlayerController).
class ICombatPlayer {
public:
    virtual ~ICombatPlayer() = default;
    virtual engine::GameObject* Body() { return nullptr; }
    virtual bool IsInCar() const { return true; }
    virtual bool IsDead() const { return false; }
    virtual void Wound(float /*value*/) {}
    virtual void BossCollision(EnemyController& /*boss*/) {}
    virtual void TakeShockBullet(float /*seconds*/) {}
    // His speech bubble by shout name: "KillEnemy", "KillSentinel", "Drones", "Storm", "AirStrike".
    virtual void ShowShout(std::string_view /*shout*/) {}
    // What his gun aims at (the drones shoot at it); nullptr when nothing.
    virtual engine::GameObject* WeaponTarget() { return nullptr; }
};

// The race HUD (GUILogic).
class ICombatHud {
public:
    virtual ~ICombatHud() = default;
    // The boss-fight banner.
    virtual void ShowAnimBoss() {}
    // Flies a boss's coins from where it died (a world point) to the counter and credits them as
    // enemy coins. False when the HUD can't: the caller then credits them itself.
    virtual bool FlyBossCoins(engine::Vec2 /*worldPoint*/, int /*coins*/) { return false; }
};

// The race's effect and object pools (Pool, NewPool).
class ICombatEffects {
public:
    virtual ~ICombatEffects() = default;
    // A pooled effect or object by template name at a point, or following an object; active.
    // nullptr when there is none.
    virtual engine::GameObject* Animate(const std::string& /*name*/, engine::Vec3 /*position*/) {
        return nullptr;
    }
    virtual engine::GameObject* Animate(const std::string& /*name*/, engine::GameObject* /*followed*/) {
        return nullptr;
    }
    // A free skill actor by name, inactive, for the caller to place and activate.
    virtual engine::GameObject* SkillActor(const std::string& /*name*/) { return nullptr; }
};

class CombatLink {
public:
    template <class T>
    static void RegisterRace(T& c) {
        Of(c).race = Keep<ICombatRace>(c);
    }
    template <class T>
    static void RegisterCar(T& c) {
        Of(c).car = Keep<ICombatCar>(c);
    }
    template <class T>
    static void RegisterPlayer(T& c) {
        Of(c).player = Keep<ICombatPlayer>(c);
    }
    template <class T>
    static void RegisterHud(T& c) {
        Of(c).hud = Keep<ICombatHud>(c);
    }
    template <class T>
    static void RegisterEffects(T& c) {
        Of(c).effects = Keep<ICombatEffects>(c);
    }
    static void UnregisterAll() {
        if (Registered* r = Current()) *r = Registered{};
    }

    // The registered implementation, or the do-nothing default. Never null.
    static ICombatRace& Race() { return Get<ICombatRace>(&Registered::race); }
    static ICombatCar& Car() { return Get<ICombatCar>(&Registered::car); }
    static ICombatPlayer& Player() { return Get<ICombatPlayer>(&Registered::player); }
    static ICombatHud& Hud() { return Get<ICombatHud>(&Registered::hud); }
    static ICombatEffects& Effects() { return Get<ICombatEffects>(&Registered::effects); }
    static bool HasRace() { return Has(&Registered::race); }
    static bool HasCar() { return Has(&Registered::car); }
    static bool HasPlayer() { return Has(&Registered::player); }

    // Counts a step on the rotating mission at that index (the menus' mission table); the program
    // installs it at start-up, tests may install a recorder.
    static inline std::function<void(int index)> bumpMission;

    // One registration: the handle says whether the component still lives, the pointer is its
    // side of the interface (null when it has none), cast once here instead of at every call.
    template <class I>
    struct Slot {
        engine::Handle<engine::Component> component;
        I* facade = nullptr;
    };
    // The registrations of one World.
    struct Registered {
        Slot<ICombatRace> race;
        Slot<ICombatCar> car;
        Slot<ICombatPlayer> player;
        Slot<ICombatHud> hud;
        Slot<ICombatEffects> effects;
    };

private:
    template <class I>
    using Entry = Slot<I> Registered::*;
    template <class I, class T>
    static Slot<I> Keep(T& c) {
        engine::Component* component = static_cast<engine::Component*>(&c);
        return Slot<I>{engine::Handle<engine::Component>(component), dynamic_cast<I*>(component)};
    }
    template <class T>
    static Registered& Of(T& c) {
        return static_cast<engine::Component&>(c).world().template Service<Registered>();
    }
    // The current World's registrations, or null (asking makes none).
    static Registered* Current() {
        engine::World* world = engine::World::CurrentOrNull();
        return world ? world->FindService<Registered>() : nullptr;
    }
    template <class I>
    static bool Has(Entry<I> entry) {
        Registered* r = Current();
        return r && (r->*entry).component.Alive();
    }
    template <class I>
    static I& Get(Entry<I> entry) {
        static I fallback;  // the do-nothing default, holds nothing
        Registered* r = Current();
        if (!r) return fallback;
        const Slot<I>& slot = r->*entry;
        return slot.facade && slot.component.Get() ? *slot.facade : fallback;
    }
};

namespace combat {

// Sends "Wound" up from the hit object; when nobody there handles it but the object belongs to the
// registered car or Bob, their Wound is called instead, so a hit never goes missing.
inline bool WoundPlayerSide(engine::GameObject* hit, float damage) {
    if (!hit) return false;
    if (hit->SendMessageUpwards(kWound, std::any(-damage))) return true;
    for (engine::GameObject* o = hit; o; o = o->parent()) {
        if (o == CombatLink::Car().Body()) {
            CombatLink::Car().Wound(-damage);
            return true;
        }
        if (o == CombatLink::Player().Body()) {
            CombatLink::Player().Wound(-damage);
            return true;
        }
    }
    return false;
}

}  // namespace combat
