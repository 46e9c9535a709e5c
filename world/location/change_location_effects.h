#pragma once
// The location-change bus of the race: raised in this order when a location's last boss dies
// (OnLevelFinished, OnChangeLocation, OnChangeLocationAnimationStarted, ...AnimationFinished);
// a race that starts at a later location gets OnLevelStarted.
#include "engine/core/event.h"

class ChangeLocationEffects {
public:
    static inline engine::Event<> OnLevelFinished;
    static inline engine::Event<> OnChangeLocation;
    static inline engine::Event<> OnChangeLocationAnimationStarted;
    static inline engine::Event<> OnChangeLocationAnimationFinished;
    static inline engine::Event<> OnLevelStarted;
};
