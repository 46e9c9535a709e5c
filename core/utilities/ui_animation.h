#pragma once
// What the game's small components need of a UI animation player: play a named clip forwards or
// backwards in real time (so it runs while the game's time is stopped) and tell whether it still
// plays. The animation player of the drawing layer is reached through a component of this kind
// on the animated object.
#include <string>

#include "engine/object/component.h"

class UiAnimation : public engine::Component {
public:
    // An empty clip name plays the player's own clip.
    virtual void Play(const std::string& clipName, bool forward) = 0;
    virtual bool IsPlaying() const = 0;
};
