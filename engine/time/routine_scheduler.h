#pragma once
#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/time/routine.h"

namespace engine {

class Component;
struct FrameClock;

struct RoutineState {
    uint64_t id = 0;
    Handle<Component> owner;
    Routine::Handle root;
    std::vector<std::coroutine_handle<>> stack;  // root first, the running leaf last
    RoutineWait wait;
    bool done = false;
    bool running = false;
};

// Runs routines in the order they were started. Owned by the World.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameClock& clock) : clock_(clock) {}
    ~RoutineScheduler();

    // Runs the routine at once until its first wait; it is then resumed by the phases below.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const;

    void ResumeFrameWaits();  // after the updates
    void ResumeFixedWaits();  // after each fixed step
    void ResumeEndOfFrame();  // after drawing
    void StopAll();

private:
    void Resume(RoutineState& state);
    bool Ready(const RoutineState& state) const;
    void Compact();

    const FrameClock& clock_;
    std::vector<std::unique_ptr<RoutineState>> states_;
    uint64_t lastId_ = 0;
    int resumeDepth_ = 0;
    bool finished_ = false;  // a routine ended or was stopped since the last compaction
};

}  // namespace engine
