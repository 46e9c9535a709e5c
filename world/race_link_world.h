#pragma once
// What the world (pickups, triggers, destructible objects, shadows, the location portal) needs of
// the race controller, so the world builds below the race. The race controller registers itself
// when it is enabled; with no race registered every call does nothing and every query answers as
// if no race ran (a world on its own, in tests and tools).
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/scene/world.h"
#include "world/pickups/collectible_type.h"

namespace engine {
class GameObject;
}

class IWorldRace {
public:
    virtual ~IWorldRace() = default;
    // A pickup or a kill reward (RaceLogic.Collect).
    virtual void CollectPickup(CollectibleItemType type, int amount) = 0;
    // The colour of the candy just picked up, shown by the HUD (RaceLogic.lastCandyColor).
    virtual void SetLastCandyColor(const std::string& color) = 0;
    // Revive gate of the level triggers (OnRevive / OffRevive).
    virtual void SetCanRevive(bool canRevive) = 0;
    virtual void SetCanSpawnBoosters(bool canSpawn) = 0;
    virtual void CheckRevive() = 0;
    virtual bool CarDead() const = 0;
    // How many times the car was destroyed in this race (a revive in the same frame hides the death
    // from anyone who only looks at CarDead once a frame).
    virtual int CarWrecks() const { return 0; }
    virtual bool RaceIsFinished() const = 0;
    virtual bool PlayerIsInCar() const = 0;
    virtual bool IsPlayerInHouse() const = 0;
    virtual int CandiesCollected() const = 0;
    // Raised when a revive is performed; destructible objects break on it.
    virtual engine::Event<>* ReviveEvent() = 0;
    // The car's and Bob's objects, or null.
    virtual engine::GameObject* CarObject() const = 0;
    virtual engine::GameObject* BobObject() const = 0;
    // The "CarSpawn" trigger: place the car at `position` and hold it still for a few frames, on a
    // routine of the car's own (it outlives the trigger).
    virtual void SpawnCarAt(engine::Vec3 position) = 0;
};

class WorldRaceLink {
public:
    // The race of the current World, or an inert stand-in when no race is registered.
    static IWorldRace& Get() {
        if (engine::World* w = engine::World::CurrentOrNull())
            if (auto* slot = w->FindService<Slot>())
                if (auto* race = dynamic_cast<IWorldRace*>(slot->race.Get())) return *race;
        return NullRace();
    }
    static bool HasRace() { return &Get() != &NullRace(); }
    template <class T>
    static void Register(T& race) {
        engine::World::Current().Service<Slot>().race =
            engine::Handle<engine::Component>(static_cast<engine::Component*>(&race));
    }
    static void Unregister() {
        if (engine::World* w = engine::World::CurrentOrNull())
            if (auto* slot = w->FindService<Slot>()) slot->race.Reset();
    }

private:
    struct Slot {
        engine::Handle<engine::Component> race;
    };
    class Null final : public IWorldRace {
    public:
        void CollectPickup(CollectibleItemType, int) override {}
        void SetLastCandyColor(const std::string&) override {}
        void SetCanRevive(bool) override {}
        void SetCanSpawnBoosters(bool) override {}
        void CheckRevive() override {}
        bool CarDead() const override { return false; }
        bool RaceIsFinished() const override { return false; }
        bool PlayerIsInCar() const override { return true; }
        bool IsPlayerInHouse() const override { return false; }
        int CandiesCollected() const override { return 0; }
        engine::Event<>* ReviveEvent() override { return nullptr; }
        engine::GameObject* CarObject() const override { return nullptr; }
        engine::GameObject* BobObject() const override { return nullptr; }
        void SpawnCarAt(engine::Vec3) override {}
    };
    static IWorldRace& NullRace() {
        static Null null;
        return null;
    }
};
