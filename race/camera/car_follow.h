#pragma once
// The race camera follows Bob: a zoom tool that widens the view when he is fast, an offset tool that
// looks ahead of a fast target and keeps it inside a vertical band of the screen, and a shake tool.
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class FollowSystem : public engine::Component {
public:
    struct Values {
        float ActivateSpeed = 13;
        float targetX = 0;
        engine::Handle<engine::GameObject> player;
        engine::Handle<engine::Camera> MainCamera;
        // The speed of the target's body (both axes), 0 without one.
        float SpeedX() const;
    };
    struct Zoom : Values {
        float CameraMoveSpeedZoom = 3;
        float ZoomOnSpeed = 30;
        bool Enabled = false;
        float currentZoom = 0;
        void Start(engine::GameObject* target, engine::Camera* camera);
        // Eases the camera's size toward the zoom for the speed, landing on it exactly once the
        // rest would move the view's edge by less than half a pixel.
        void Step(float dt);
    };
    struct Offset : Values {
        float xOffsetMax = 0.7f;  // look-ahead as a share of half the view's width
        float MinYDistance = 0.3f, MaxYDistance = 0.6f;
        bool Enabled = false;
        float xOffset = 0, yOffset = 0;
        // The look-ahead of a fast target in world units.
        float LookAhead() const;
        void Start(engine::GameObject* target, engine::Camera* camera);
        void Step(float dt);
    };
    struct Shake {
        engine::Vec3 offsetVector{-1, -1, 0};
        bool _isShaking = false;
        float powerOfShake = 1;
        void StartShake() { _isShaking = true; }
        void StopShake() { _isShaking = false; }
        void Step(engine::Camera* camera, float dt);
    };
};

class CarFollow : public FollowSystem {
public:
    Offset offset;
    Zoom zoom;
    Shake shake;

    // The scene's follower (cached), or null when the scene has none.
    static CarFollow* instance();
    void StartFollow(engine::GameObject* car);
    void Stop();

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
};
