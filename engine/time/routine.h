#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class RoutineScheduler;
struct RoutineState;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, Frames, EndOfFrame, GameSeconds, RealSeconds, Until, FixedStep };
    Kind kind = Kind::None;
    int64_t frame = 0;  // Frames: resume in the resume phase of this frame or later
    double until = 0;   // GameSeconds / RealSeconds: resume once that clock reaches this
    std::function<bool()> predicate;
};

// A timed routine: a C++20 coroutine that belongs to a component and resumes after frames or waits.
//     Routine Blink() { while (true) { Toggle(); co_await WaitSeconds(0.5f); } }
// Start it with Component::StartRoutine. A routine can co_await another routine to run it to its end.
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr exception;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            handle_ = o.handle_;
            o.handle_ = nullptr;
        }
        return *this;
    }
    ~Routine() { Destroy(); }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

    // co_await child: runs the child inside the caller's routine until it ends.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const;
    };
    ChildAwaiter operator co_await() const& noexcept { return {handle_}; }

private:
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = nullptr;
    }
    Handle handle_;
};

// The waits a routine can co_await.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

WaitAwaiter WaitFrame();                                          // the next frame
WaitAwaiter WaitFrames(int frames);                               // N frames on
WaitAwaiter WaitEndOfFrame();                                     // after this frame is drawn
WaitAwaiter WaitSeconds(double seconds);                          // game time (stops with time scale 0)
WaitAwaiter WaitRealSeconds(double seconds);                      // real time (runs while time is stopped)
WaitAwaiter WaitUntilPredicate(std::function<bool()> predicate);  // checked once a frame
WaitAwaiter WaitWhilePredicate(std::function<bool()> predicate);

// g++ 12 destroys a lambda written inside a co_await expression twice, so a lambda there that captures
// by value something with a destructor (a shared_ptr, a string, a vector) corrupts it and the routine
// crashes later. Such a lambda is refused here: capture this or by reference, or name the lambda (or its
// std::function) before the co_await and pass it by name.
template <class Predicate>
constexpr bool kMadeSafelyForAWait =
    std::is_lvalue_reference_v<Predicate> || std::is_trivially_destructible_v<std::remove_cvref_t<Predicate>>;

template <class Predicate>
WaitAwaiter WaitUntil(Predicate&& predicate) {
    static_assert(kMadeSafelyForAWait<Predicate>, "see kMadeSafelyForAWait: capture only this or references");
    return WaitUntilPredicate(std::function<bool()>(std::forward<Predicate>(predicate)));
}
template <class Predicate>
WaitAwaiter WaitWhile(Predicate&& predicate) {
    static_assert(kMadeSafelyForAWait<Predicate>, "see kMadeSafelyForAWait: capture only this or references");
    return WaitWhilePredicate(std::function<bool()>(std::forward<Predicate>(predicate)));
}
WaitAwaiter WaitFixedStep();  // after the next fixed step

// Identifies a started routine; stopping a finished one is harmless.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
