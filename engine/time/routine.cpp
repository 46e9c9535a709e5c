/*
 * Runs coroutines as timed routines. Start moves a coroutine into a RoutineState and Resume runs
 * it until it suspends; the awaiters leave the wait in that state, reached through the promise,
 * and Resume then ties it to the clock. A routine that awaits another shares one state with it,
 * whose stack keeps the innermost coroutine last. Three passes, for frame, fixed-step and
 * end-of-frame waits, resume what is due. Stopping or ending a routine marks it done, and Compact
 * frees it once nothing is being resumed.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "engine/object/component.h"
#include "engine/time/frame_clock.h"
#include "engine/time/routine_scheduler.h"

namespace engine {

// Hands control back to the awaiting routine when a child ends. With A awaiting B the stack is [A,
// B]: B's end pops B and continues A at once, in the same Resume. A's end leaves the stack empty,
// which marks the whole routine done.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    RoutineState* state = h.promise().state;
    if (!state) return std::noop_coroutine();
    if (!state->stack.empty()) state->stack.pop_back();
    if (!state->stack.empty()) return state->stack.back();
    state->done = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    RoutineState* state = parent.promise().state;
    // The child must know the shared state before it runs, or its own waits would have nowhere to
    // go.
    child.promise().state = state;
    if (state) state->stack.push_back(child);
    return child;
}

void Routine::ChildAwaiter::await_resume() const {
    // A child's error surfaces in the parent at its co_await, where it can be caught; uncaught, it
    // climbs to the root and Resume logs it.
    if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
}

void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
    RoutineState* state = h.promise().state;
    if (!state) return;
    state->wait = wait;
    state->wait.predicate = wait.predicate;
}

static WaitAwaiter Make(RoutineWait::Kind kind, int64_t frames, double seconds,
                        std::function<bool()> pred = {}) {
    WaitAwaiter a;
    a.wait.kind = kind;
    a.wait.frame = frames;
    a.wait.until = seconds;
    a.wait.predicate = std::move(pred);
    return a;
}

WaitAwaiter WaitFrame() { return Make(RoutineWait::Kind::Frames, 1, 0); }
// Zero and negative counts wait one frame, like WaitFrame.
WaitAwaiter WaitFrames(int frames) { return Make(RoutineWait::Kind::Frames, std::max(1, frames), 0); }
WaitAwaiter WaitEndOfFrame() { return Make(RoutineWait::Kind::EndOfFrame, 0, 0); }
WaitAwaiter WaitSeconds(double seconds) { return Make(RoutineWait::Kind::GameSeconds, 0, seconds); }
WaitAwaiter WaitRealSeconds(double seconds) { return Make(RoutineWait::Kind::RealSeconds, 0, seconds); }
// The predicate is first asked in a later ResumeFrameWaits, so even one that is already true
// suspends the routine.
WaitAwaiter WaitUntilPredicate(std::function<bool()> predicate) {
    return Make(RoutineWait::Kind::Until, 0, 0, std::move(predicate));
}
WaitAwaiter WaitWhilePredicate(std::function<bool()> predicate) {
    return Make(RoutineWait::Kind::Until, 0, 0, [p = std::move(predicate)] { return !p(); });
}
WaitAwaiter WaitFixedStep() { return Make(RoutineWait::Kind::FixedStep, 0, 0); }

// ---- scheduler ----

RoutineScheduler::~RoutineScheduler() { StopAll(); }

// Runs the routine up to its first wait before returning, so one that never waits has already
// ended when the caller gets its handle. An invalid routine gives the empty handle.
RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    auto state = std::make_unique<RoutineState>();
    state->id = ++lastId_;
    state->owner = owner;
    state->root = routine.Release();
    state->root.promise().state = state.get();
    state->stack.push_back(state->root);
    // The routine may start others and make states_ grow; the state itself stays put on the heap,
    // so this pointer holds.
    RoutineState* raw = state.get();
    states_.push_back(std::move(state));
    Resume(*raw);
    return RoutineHandle{raw->id};
}

void RoutineScheduler::Resume(RoutineState& state) {
    if (state.done || state.stack.empty()) return;
    // Waits are stored relative and become absolute here, against the clock of the moment they begin.
    state.running = true;
    ++resumeDepth_;
    // Cleared first, so the switch below can't add the clock a second time to a wait that is
    // already absolute.
    state.wait = {};
    state.stack.back().resume();
    --resumeDepth_;
    state.running = false;
    // Errors stop here and are logged, so one failing routine doesn't break the pass that resumed
    // it.
    if (state.root && state.root.done()) {
        state.done = true;
        finished_ = true;
        if (state.root.promise().exception) {
            try {
                std::rethrow_exception(state.root.promise().exception);
            } catch (const std::exception& e) {
                Log::Error(std::string("A routine ended with an error: ") + e.what());
            } catch (...) { Log::Error("A routine ended with an unknown error"); }
        }
        return;
    }
    if (state.done) {  // stopped while it ran
        finished_ = true;
        return;
    }
    // WaitFrames(3) begun at frameCount 10 becomes 13, and WaitSeconds(0.5) begun at time 2.0
    // becomes 2.5.
    switch (state.wait.kind) {
        case RoutineWait::Kind::Frames: state.wait.frame += clock_.frameCount; break;
        case RoutineWait::Kind::GameSeconds: state.wait.until += clock_.time; break;
        case RoutineWait::Kind::RealSeconds: state.wait.until += clock_.realtimeSinceStartup; break;
        default: break;
    }
}

bool RoutineScheduler::Ready(const RoutineState& state) const {
    switch (state.wait.kind) {
        case RoutineWait::Kind::Frames: return clock_.frameCount >= state.wait.frame;
        // The small tolerance keeps rounding in the clock from delaying a wait by a whole frame.
        case RoutineWait::Kind::GameSeconds: return clock_.time >= state.wait.until - 1e-9;
        case RoutineWait::Kind::RealSeconds: return clock_.realtimeSinceStartup >= state.wait.until - 1e-9;
        case RoutineWait::Kind::Until: return !state.wait.predicate || state.wait.predicate();
        default: return false;
    }
}

void RoutineScheduler::ResumeFrameWaits() {
    // Routines started during the pass are appended past this count, so they wait for the next
    // pass.
    size_t count = states_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& s = *states_[i];
        if (s.done || s.running) continue;
        // Checked before the kind of wait, so this pass also ends fixed-step and end-of-frame
        // waits whose owner is gone; the other two passes merely skip them.
        if (!s.owner.Alive()) {
            s.done = true;
            finished_ = true;
            continue;
        }
        auto kind = s.wait.kind;
        if (kind == RoutineWait::Kind::EndOfFrame || kind == RoutineWait::Kind::FixedStep) continue;
        if (Ready(s)) Resume(s);
    }
    Compact();
}

void RoutineScheduler::ResumeFixedWaits() {
    size_t count = states_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& s = *states_[i];
        if (!s.done && !s.running && s.wait.kind == RoutineWait::Kind::FixedStep && s.owner.Alive())
            Resume(s);
    }
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    size_t count = states_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& s = *states_[i];
        if (!s.done && !s.running && s.wait.kind == RoutineWait::Kind::EndOfFrame && s.owner.Alive())
            Resume(s);
    }
    Compact();
}

// A routine that stops itself runs on to its next suspension: Compact holds back while
// resumeDepth_ is above zero, and Resume then finds it done.
void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    for (auto& s : states_) {
        if (s->id == handle.id) s->done = finished_ = true;
    }
    Compact();
}

// Also ends routines whose owner is no longer alive, whoever that owner was.
void RoutineScheduler::StopAllOf(const Component* owner) {
    for (auto& s : states_) {
        if (s->owner.Get() == owner || !s->owner.Alive()) s->done = finished_ = true;
    }
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (const auto& s : states_)
        if (s->id == handle.id) return !s->done;
    return false;
}

size_t RoutineScheduler::Count() const {
    size_t n = 0;
    for (const auto& s : states_) n += s->done ? 0 : 1;
    return n;
}

void RoutineScheduler::StopAll() {
    for (auto& s : states_) s->done = true;
    finished_ = true;
    resumeDepth_ = 0;
    Compact();
}

void RoutineScheduler::Compact() {
    if (resumeDepth_ > 0) return;  // never free a frame that is running
    if (!finished_) return;        // most calls: none to take away
    finished_ = false;
    // Destroy finished frames outside the erase, since destroying one may stop others.
    std::vector<std::unique_ptr<RoutineState>> finished;
    // Stable, so the remaining routines keep resuming in the order they were started.
    auto it = std::stable_partition(states_.begin(), states_.end(), [](const auto& s) { return !s->done; });
    std::move(it, states_.end(), std::back_inserter(finished));
    states_.erase(it, states_.end());
    for (auto& s : finished) {
        if (s->root) {
            auto root = s->root;
            // Only the root is destroyed here; an awaited child's frame belongs to its own Routine
            // object. The handles are cleared first, so nothing that runs during the destruction
            // finds them in this state.
            s->root = nullptr;
            s->stack.clear();
            root.destroy();
        }
    }
}

}  // namespace engine
