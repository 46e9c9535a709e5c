#include "core/utilities/utilities.h"

#include "engine/anim/animation_player.h"
#include "engine/core/handle.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"

namespace {
engine::Handle<Utilities>& InstanceHandle() {
    static engine::Handle<Utilities> handle;
    return handle;
}
}  // namespace

Utilities* Utilities::instanceOrNull() { return InstanceHandle().Get(); }

Utilities& Utilities::instance() {
    if (Utilities* existing = InstanceHandle().Get()) return *existing;
    engine::GameObject& object = engine::World::Current().CreateObject(kObjectName);
    Utilities& made = object.AddComponent<Utilities>();
    InstanceHandle() = &made;
    return made;
}

void Utilities::instance(Utilities* value) { InstanceHandle() = value; }

void Utilities::OnDestroy() {
    if (InstanceHandle().Get() == this) InstanceHandle().Reset();
}

engine::Routine Utilities::WaitForRealSeconds(float time) {
    // The clock adds up frame lengths, so allow for rounding: 60 frames of 1/60 s make one second.
    constexpr double kSlack = 1e-6;
    const double start = engine::Time::RealtimeSinceStartup();
    while (engine::Time::RealtimeSinceStartup() - start < static_cast<double>(time) - kSlack)
        co_await engine::WaitFrame();
}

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
