#pragma once
// The location-change bus of the race and the portal sequence that answers it. Raised in this
// order when a location's last boss dies: OnLevelFinished (the race controller), then, from the
// sequence, OnChangeLocation (the flash), OnChangeLocationAnimationStarted (the portal out is
// placed: the next location is built) and OnChangeLocationAnimationFinished. A race that starts at
// a later location raises OnLevelStarted: only the portal out plays.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "engine/time/routine.h"

namespace engine {
class Camera;
class GameObject;
class PostFilter;
class World;
}  // namespace engine
class PortalItem;

class ChangeLocationEffects : public engine::Component {
public:
    static inline engine::Event<> OnLevelFinished;
    static inline engine::Event<> OnChangeLocation;
    static inline engine::Event<> OnChangeLocationAnimationStarted;
    static inline engine::Event<> OnChangeLocationAnimationFinished;
    static inline engine::Event<> OnLevelStarted;

    // Lengths of the distortion clips (seconds of game time).
    static constexpr float kFirstFishEye = 1.2f;
    static constexpr float kSecondFishEye = 1.0f;
    static constexpr float kApproach = 5.0f;
    static constexpr float kEnterAt = 0.72f;

    engine::Handle<engine::PostFilter> cameraFilter;
    engine::Handle<engine::GameObject> car;  // Bob, whose position the portals follow
    engine::Handle<PortalItem> currentPortal;
    int sequences = 0;  // full sequences started (tests)

    // The camera follower's look-ahead while a portal approaches (set by the race's camera).
    static inline float* followerXOffsetMax = nullptr;
    static inline float* followerActivateSpeed = nullptr;
    // What the sequence asks of the race: stop a running turbo, and Bob's object.
    static inline std::function<void()> stopCarTurbo;

    void SpawnPortalIn();
    void StartEffectOnNewLevel();
    void StartAnimations(bool onlyOut);
    void SpawnPortalOut(bool onlyOut);
    bool running() const { return IsRunning(sequence_); }

    static void RegisterTemplates(engine::World& world);

    void OnEnable() override;
    void Update() override;

private:
    engine::RoutineHandle sequence_;
    float savedXOffsetMax_ = 0, savedActivateSpeed_ = 0;
    float fishEyeTarget_ = 0, fishEyeTime_ = 0, fishEyeLength_ = 0;
    bool fishEyePlaying_ = false;
    engine::Routine Sequence(bool onlyOut);
    void PlayFishEye(float from, float to, float length);
    engine::GameObject* Bob();
};

// One of the two portals: the one in flies towards Bob and calls its handler when he enters it;
// the one out follows behind Bob and then stays where it was while he drives away.
class PortalItem : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> particlesPool;
    float delay = 0.05f;
    float maxAngleOffset = 45;
    std::string animName;
    engine::Handle<engine::GameObject> topSpawnMarker, bottomSpawnMarker;
    engine::Handle<engine::GameObject> car;
    std::function<void()> OnCarEnterPortalAct;
    bool isFirstPortal = false;
    bool haveToLeave = false;

    void Init(std::function<void()> handler, engine::GameObject* bob, bool firstPortal);
    void GoAway() { haveToLeave = true; }
    float GetHeightAboveGround() const;
    // The tilt of a particle at a fraction r of the marker span (0 at the bottom, 1 at the top).
    static float ParticleAngle(float r, float maxAngle, bool firstPortal);

    void OnEnable() override;

private:
    engine::Routine Approach();
    engine::Routine Follow();
    engine::Routine Stream();
    engine::Routine ParticleLife(engine::Handle<engine::GameObject> particle);
};
