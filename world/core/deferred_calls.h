#pragma once
// Zero-delay calls: queued now, run at the next update of a persistent object (in the same frame
// when queued earlier in the update walk), so a call outlives the (pooled, maybe already switched
// off) object that queued it. The object is out of the update walk while nothing is queued.
#include <functional>
#include <vector>

#include "engine/object/component.h"

class DeferredCalls : public engine::Component {
public:
    static constexpr const char* kObjectName = "_deferredCalls";
    static void Call(std::function<void()> call);
    // Runs what is queued now (tests; the per-frame step does the same).
    static void RunPending();
    void Update() override;

private:
    std::vector<std::function<void()>> pending_;
};
