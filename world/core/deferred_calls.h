#pragma once
// Zero-delay calls: queued now, run at the next frame's update of a persistent object, so a call
// outlives the (pooled, maybe already switched off) object that queued it.
#include <functional>
#include <vector>

#include "engine/object/component.h"

class DeferredCalls : public engine::Component {
public:
    static constexpr const char* kObjectName = "_deferredCalls";
    static void Call(std::function<void()> call);
    // Runs what is queued now (tests; the per-frame step does the same).
    static void RunPending();
    void Update() override { RunPending(); }

private:
    std::vector<std::function<void()>> pending_;
};
