/*
 * Keeps preloaded, inactive copies of the skill actors and lends them out by template name. A copy
 * counts as free whenever it is inactive, so there is no return call: deactivating it is enough.
 * Neither instance() nor Get preloads anything, so Get gives null for a name until Init or Add has
 * run for it.
 */
#include "race/pools/new_pool.h"

#include "engine/core/log.h"
#include "engine/scene/scene_slot.h"
#include "engine/scene/world.h"

using engine::GameObject;

namespace {
engine::SceneSlot<NewPool>& Slot() { return engine::World::Current().Service<engine::SceneSlot<NewPool>>(); }
}  // namespace

NewPool& NewPool::instance() {
    if (NewPool* found = Slot().GetOrFind(true)) return *found;
    NewPool& made = Slot().GetOrMake("NewPool");
    made.storageOnScene = &made.gameObject();
    return made;
}

NewPool* NewPool::existing() { return Slot().Get(); }

GameObject* NewPool::Storage() {
    // A pool found in the scene keeps its copies on its own object.
    if (GameObject* s = storageOnScene.Get()) return s;
    return &gameObject();
}

void NewPool::Init() {
    Add("DronesBullet", 14);
    Add("AirStrikeRocket", 5);
    Add("Lighting", 5);
    Add("StormCloud", 2);
    Add("WarPlane", 2);
    Add("Drone", 4);
    Add("Dcr_Randomiser", 3);
}

void NewPool::Add(const std::string& name, int count) {
    if (pool.count(name)) return;
    // Checked before the map is touched, so a refused name leaves no entry and can be added once
    // its template exists.
    if (name.empty() || !world().HasTemplate(name)) {
        engine::Log::Error("Error loading " + name);
        return;
    }
    auto& stack = pool[name];
    for (int i = 0; i < count; ++i) {
        GameObject* copy = world().Instantiate(name, Storage());
        if (!copy) break;
        copy->SetName(name);
        copy->SetActive(false);
        stack.push_back(copy);
    }
}

GameObject* NewPool::Get(const std::string& name) {
    if (name.empty()) return nullptr;
    auto it = pool.find(name);
    if (it == pool.end()) return nullptr;
    auto& stack = it->second;
    // Handles to destroyed copies are skipped, not removed. Two calls without activating the first
    // result return the same copy.
    for (auto h = stack.rbegin(); h != stack.rend(); ++h) {
        GameObject* o = h->Get();
        if (o && !o->isDestroyed() && !o->activeSelf()) return o;
    }
    // Not pushed onto the stack, so this extra copy is never handed out again.
    GameObject* copy = world().Instantiate(name, Storage());
    if (!copy) return nullptr;
    copy->SetName(name);
    copy->SetActive(false);
    return copy;
}

void NewPool::OnDestroy() { world().Service<engine::SceneSlot<NewPool>>().Forget(this); }
