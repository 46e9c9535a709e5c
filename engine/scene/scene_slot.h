#pragma once
#include <string>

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
