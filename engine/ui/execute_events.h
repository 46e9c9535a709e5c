#pragma once
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/game_object.h"

namespace engine {

// Delivery of pointer events to handler components (see pointer_event.h).
namespace ExecuteEvents {

// Whether the object has an enabled handler of that kind.
template <class H>
bool CanHandle(const GameObject& o) {
    if (!o.activeInHierarchy()) return false;
    for (H* h : o.GetComponents<H>())
        if (auto* c = dynamic_cast<Component*>(h); c && c->isActiveAndEnabled()) return true;
    return false;
}

// The object itself or its nearest parent that handles the event; nullptr when none does.
template <class H>
GameObject* GetEventHandler(GameObject* start) {
    for (GameObject* o = start; o; o = o->parent())
        if (CanHandle<H>(*o)) return o;
    return nullptr;
}

// Runs every enabled handler of the object; whether there was one. A handler may end its
// object or the others at once: each is looked up again through a handle before it runs.
template <class H, class F>
bool Execute(GameObject* target, F&& call) {
    if (!target || !target->activeInHierarchy()) return false;
    std::vector<Handle<Component>> handlers;
    for (H* h : target->GetComponents<H>())
        if (auto* c = dynamic_cast<Component*>(h)) handlers.emplace_back(c);
    bool any = false;
    for (const auto& handle : handlers) {
        Component* c = handle.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        H* h = dynamic_cast<H*>(c);
        if (!h) continue;
        any = true;
        call(*h);
    }
    return any;
}

// Bubbles from start to the first object that handles it; returns that object.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* start, F&& call) {
    GameObject* target = GetEventHandler<H>(start);
    if (target) Execute<H>(target, call);
    return target;
}

}  // namespace ExecuteEvents
}  // namespace engine
