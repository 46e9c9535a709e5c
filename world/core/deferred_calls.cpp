/*
 * Keeps queued calls on one persistent object, which runs them in batches.
 */
#include "world/core/deferred_calls.h"

#include "engine/scene/world.h"

void DeferredCalls::Call(std::function<void()> call) {
    auto& self = engine::World::Current().PersistentComponent<DeferredCalls>(kObjectName);
    self.pending_.push_back(std::move(call));
    self.WakeUpdate();
}

void DeferredCalls::RunPending() {
    auto& self = engine::World::Current().PersistentComponent<DeferredCalls>(kObjectName);
    // The list is moved out first, so a call may queue another without disturbing this loop; that
    // one waits for the next run.
    auto calls = std::move(self.pending_);
    self.pending_.clear();
    for (auto& c : calls) c();
}

void DeferredCalls::Update() {
    RunPending();
    if (pending_.empty()) SleepUpdate();  // Call wakes it
}
