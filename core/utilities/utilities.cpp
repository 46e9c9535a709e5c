/*
 * Keeps one component per world in a scene slot and runs waits, delayed calls and UI clips on real
 * or game time; the static helpers work without the component, while RunAfterTime starts its
 * routine on it.
 */
#include "core/utilities/utilities.h"

#include "engine/anim/animation_player.h"
#include "engine/core/handle.h"
#include "engine/object/game_object.h"
#include "engine/scene/scene_slot.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"

namespace {
engine::SceneSlot<Utilities>& Slot() {
    return engine::World::Current().Service<engine::SceneSlot<Utilities>>();
}
}  // namespace

Utilities* Utilities::instanceOrNull() { return Slot().Get(); }

Utilities& Utilities::instance() { return Slot().GetOrMake(kObjectName); }

void Utilities::instance(Utilities* value) { Slot().Set(value); }

// Uses the component's own world, because Slot() asks for the current one, which may be another by
// the time this runs.
void Utilities::OnDestroy() { world().Service<engine::SceneSlot<Utilities>>().Forget(this); }

engine::Routine Utilities::WaitForRealSeconds(float time) {
    // The clock adds up frame lengths, so allow for rounding: 60 frames of 1/60 s make one second.
    constexpr double kSlack = 1e-6;
    // The wait ends on the first frame at or past the time: with frames of 0.1 s, 0.25 becomes
    // 0.3.
    const double start = engine::Time::RealtimeSinceStartup();
    while (engine::Time::RealtimeSinceStartup() - start < static_cast<double>(time) - kSlack)
        co_await engine::WaitFrame();
}

// The action is taken by value so the coroutine keeps its own copy across the wait; an empty one
// is skipped, since calling it would throw.
engine::Routine Utilities::AfterTime(float time, std::function<void()> action) {
    co_await engine::WaitSeconds(time);
    if (action) action();
}

engine::RoutineHandle Utilities::RunAfterTime(float time, std::function<void()> action) {
    return StartRoutine(AfterTime(time, std::move(action)));
}

void Utilities::RunActor(engine::AnimationPlayer* animation, bool isForward) {
    if (!animation) return;
    animation->useRealTime = true;
    if (isForward)
        animation->Play();
    else
        animation->PlayBackward();
}

void Utilities::RunActor(const std::vector<engine::AnimationPlayer*>& animations, bool isForward) {
    for (engine::AnimationPlayer* animation : animations) RunActor(animation, isForward);
}
