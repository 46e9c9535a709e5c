#pragma once
// Keeps a clip looping on a screen that is shown while the game's time is stopped: two frames
// after the start it plays the clip in real time and plays it again whenever it ends, for as long
// as the animated object stays active.
#include <string>

#include "engine/anim/animation_player.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"

class AnimationOnPause : public engine::Component {
public:
    engine::Handle<engine::AnimationPlayer> animation;
    std::string clipName;

    void Start() override;

private:
    engine::Routine Loop();
};
