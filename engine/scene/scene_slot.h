#pragma once
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/handle.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"

namespace engine {

// The one T in use in a World's scenes, kept by that World as its service SceneSlot<T>: a scene
// component that is "the current one" registers here, or is made on first use on a new root object
// of the active scene. Unlike a persistent component it goes with its scene; the slot then reads
// empty and the next use makes or finds another.
template <class T>
class SceneSlot {
public:
    explicit SceneSlot(World& world) : world_(world) {}

    // The current World's slot (made on first use).
    static SceneSlot& Of() { return World::Current().Service<SceneSlot>(); }
    // The current World's slot, or null when no World is current.
    static SceneSlot* OfCurrentOrNull() {
        World* world = World::CurrentOrNull();
        return world ? &world->Service<SceneSlot>() : nullptr;
    }
    // The one held by the current World, or null (makes no slot; for code that runs with or
    // without a World).
    static T* CurrentOrNull() {
        World* world = World::CurrentOrNull();
        SceneSlot* slot = world ? world->FindService<SceneSlot>() : nullptr;
        return slot ? slot->Get() : nullptr;
    }
    // With a current World: its slot's one, else what find() gives (kept); null without a World.
    template <class Find>
    static T* CurrentOr(Find&& find) {
        SceneSlot* slot = OfCurrentOrNull();
        return slot ? slot->GetOr(std::forward<Find>(find)) : nullptr;
    }
    // With a current World: its slot's one, else the first T in its scenes (inactive ones too).
    static T* CurrentOrFind() {
        SceneSlot* slot = OfCurrentOrNull();
        return slot ? slot->GetOrFind(true) : nullptr;
    }
    // Empties the slot of the component's World if it still holds that one (from OnDestroy: makes
    // no slot while the World is going).
    static void ForgetIn(World& world, const T* value) {
        if (auto* slot = world.FindService<SceneSlot>()) slot->Forget(value);
    }

    T* Get() const { return live_.Get(); }
    void Set(T* value) { live_ = value; }
    // Empties the slot if it still holds that one (a component calls this as it goes).
    void Forget(const T* value) {
        if (live_.Get() == value) live_.Reset();
    }
    // The registered one, else the first T already in the scenes (null when there is none).
    T* GetOrFind(bool includeInactive = false) {
        if (!Get())
            if (T* found = world_.FindObjectOfType<T>(includeInactive)) live_ = found;
        return Get();
    }
    // The registered one, else what find() gives (kept when not null).
    template <class Find>
    T* GetOr(Find&& find) {
        if (!Get())
            if (T* found = find(world_)) live_ = found;
        return Get();
    }
    // The registered one, else the first T in the scenes (inactive ones too), else what make()
    // builds (kept).
    template <class Make, class = std::enable_if_t<std::is_invocable_v<Make&, World&>>>
    T& GetOrFindOrMake(Make&& make) {
        if (T* found = GetOrFind(true)) return *found;
        T& made = make(world_);
        live_ = &made;
        return made;
    }
    // The registered one, else the first T in the scenes, else a new root object of that name with a T.
    T& GetOrFindOrMake(const std::string& objectName) {
        if (T* found = GetOrFind(true)) return *found;
        return GetOrMake(objectName);
    }
    // The registered one, else a new root object of that name with a T (kept across scene loads
    // when persistent).
    T& GetOrMake(const std::string& objectName, bool persistent = false) {
        if (T* found = Get()) return *found;
        GameObject& object = world_.CreateObject(objectName);
        if (persistent) world_.DontDestroyOnLoad(object);
        T& made = object.AddComponent<T>();
        live_ = &made;
        return made;
    }

private:
    World& world_;
    Handle<T> live_;
};

}  // namespace engine
