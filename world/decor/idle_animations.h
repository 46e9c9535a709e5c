#pragma once
// Life for decor and pickup groups without game logic: an animation played again and again after
// random pauses (optionally at a random tilt), a random tilt after random pauses, and a pickup group
// that puts its pieces back each time it is switched on and goes when its pickup is collected.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"

namespace engine {
class AnimationPlayer;
class GameObject;
}  // namespace engine

class AnimationDelayManager : public engine::Component {
public:
    engine::Handle<engine::AnimationPlayer> animation;
    std::string animationName;
    bool useAnimation = true;
    float minimumDelay = 0, maximumDelay = 1;
    bool useRotation = false;
    float minimumAngle = 1, maximumAngle = 1;
    int plays = 0;  // plays so far (tests)

    void OnEnable() override;

private:
    engine::Routine Cycle();
};

class AnimationRotateManager : public engine::Component {
public:
    float minimumDelay = 0, maximumDelay = 1;
    float minimumAngle = 1, maximumAngle = 1;
    void OnEnable() override;

private:
    engine::Routine Cycle();
};

class PositionSaver : public engine::Component {
public:
    struct Part {
        engine::Handle<engine::GameObject> part;
        engine::Vec3 localPosition;
    };
    std::vector<Part> PartsPositions;
    void Start() override;
    void OnEnable() override;
};
