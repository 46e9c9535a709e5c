#include "world/core/deferred_calls.h"

#include "engine/scene/world.h"

void DeferredCalls::Call(std::function<void()> call) {
    engine::World::Current()
        .PersistentComponent<DeferredCalls>(kObjectName)
        .pending_.push_back(std::move(call));
}

void DeferredCalls::RunPending() {
    auto& self = engine::World::Current().PersistentComponent<DeferredCalls>(kObjectName);
    auto calls = std::move(self.pending_);
    self.pending_.clear();
    for (auto& c : calls) c();
}
