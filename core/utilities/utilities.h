#pragma once
// Shared timing helpers (real-time waits, delayed calls, UI animations forwards or backwards)
// and the level number across packs. The component lives on "_utilities" in the current scene
// and is made again on its first use after a scene change.
#include <functional>
#include <vector>

#include "engine/object/component.h"

namespace engine {
class AnimationPlayer;
}
#include "engine/time/routine.h"

class Utilities : public engine::Component {
public:
    static constexpr const char* kObjectName = "_utilities";

    static Utilities& instance();
    static void instance(Utilities* value);
    static Utilities* instanceOrNull();

    // A wait of `time` seconds of real time, which runs on while the game's time scale is 0.
    // The caller's routine awaits it and it runs inside that routine, so it ends with its caller
    // and never depends on "_utilities" surviving a scene change:
    //     co_await Utilities::WaitForRealSeconds(0.5f);
    // A time of 0 or less ends at once, without waiting a frame.
    static engine::Routine WaitForRealSeconds(float time);

    // Runs `action` once after `time` seconds of game time (stopped while the time scale is 0).
    engine::RoutineHandle RunAfterTime(float time, std::function<void()> action);

    // Plays each animation that is there (its own clip), forwards or backwards, in real time so
    // that it runs while the game's time is stopped.
    static void RunActor(engine::AnimationPlayer* animation, bool isForward);
    static void RunActor(const std::vector<engine::AnimationPlayer*>& animations, bool isForward);

    // The level's number across packs of 9 levels: (pack - 1) * 9 + level.
    static int LevelNumberGlobal(int level, int pack) { return (pack - 1) * 9 + level; }

    void OnDestroy() override;

private:
    static engine::Routine AfterTime(float time, std::function<void()> action);
};
