/*
 * Moves the race camera after the frame's updates: zoom first, then position, then shake. Zoom and
 * offset each keep their own target and camera handles, filled by StartFollow, and do nothing
 * while disabled or while a handle is empty. Both switch on the target's speed with a gap of 3
 * between the fast and the slow state, so a speed hovering near the threshold doesn't make the
 * view flip back and forth.
 */
#include "race/camera/car_follow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_slot.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"

float FollowSystem::Values::SpeedX() const {
    engine::GameObject* p = player.Get();
    if (!p) return 0;
    auto* rb = p->GetComponent<engine::Rigidbody2D>();
    // A missing or disabled body on the target itself gives way to one found through its parents,
    // so a target carried by another body reports the carrier's speed.
    if (!rb || !rb->enabled()) rb = p->GetComponentInParent<engine::Rigidbody2D>();
    if (!rb) return 0;
    const engine::Vec2 v = rb->velocity();
    return std::sqrt(v.x * v.x + v.y * v.y);
}

void FollowSystem::Zoom::Start(engine::GameObject* target, engine::Camera* camera) {
    player = target;
    MainCamera = camera;
    Enabled = true;
}

void FollowSystem::Zoom::Step(float dt) {
    engine::Camera* cam = MainCamera.Get();
    if (!Enabled || !player.Get() || !cam) return;
    const float s = SpeedX();
    // With the defaults, above 13 the goal is 30 and below 10 it is 26; from 10 to 13 the last
    // goal stays.
    if (s > ActivateSpeed)
        currentZoom = ZoomOnSpeed;
    else if (s < ActivateSpeed - 3)
        currentZoom = ZoomOnSpeed - 4;
    if (currentZoom <= 0) return;  // between the thresholds before the first decision
    // The clamp keeps a long frame from overshooting the goal. At dt 0.02 the share is 0.06, so a
    // step from 26 toward 30 adds 0.24.
    cam->orthographicSize +=
        (currentZoom - cam->orthographicSize) * std::clamp(CameraMoveSpeedZoom * dt, 0.0f, 1.0f);
    // The last stretch of the ease is closed at once when it would move the view's edge by less than
    // half a pixel: a settled zoom is then exactly still, so the pictures keep their shown size
    // (the ease alone creeps on for seconds in steps far below a pixel).
    const float size = cam->orthographicSize;
    // In a view 1920 pixels wide at size 30, one unit of size moves the edge by 32 pixels, so the
    // ease ends within about 0.016 of the goal.
    const float edgeShiftPixels = std::fabs(currentZoom - size) * cam->pixelWidth() / (2 * size);
    if (edgeShiftPixels < 0.5f) cam->orthographicSize = currentZoom;
}

void FollowSystem::Offset::Start(engine::GameObject* target, engine::Camera* camera) {
    player = target;
    MainCamera = camera;
    // A reversed band collapses to the middle of the screen.
    if (MinYDistance > MaxYDistance) MinYDistance = MaxYDistance = 0.5f;
    // Despite its name, yOffset is the camera's height in the world, not a distance from the
    // target.
    if (target) yOffset = target->transform().position().y;
    Enabled = true;
}

float FollowSystem::Offset::LookAhead() const {
    engine::Camera* cam = MainCamera.Get();
    if (!cam) return 0;
    // xOffsetMax is the share of half the view's width the camera looks ahead.
    return xOffsetMax * cam->viewSize().x * 0.5f;
}

void FollowSystem::Offset::Step(float dt) {
    engine::Camera* cam = MainCamera.Get();
    engine::GameObject* target = player.Get();
    if (!Enabled || !target || !cam) return;
    const float s = SpeedX();
    const float f = std::clamp(dt, 0.0f, 1.0f);
    const engine::Vec3 t = target->transform().position();
    const engine::Vec3 c = cam->transform().position();
    if (s > ActivateSpeed) {
        xOffset += (LookAhead() - xOffset) * f;
        const float halfH = cam->viewSize().y * 0.5f;
        // With half height 30, the camera at 0 and a maximum of 0.6, top is 6. A target at 10 sets
        // yOffset to 4, which puts it exactly on the band's upper edge.
        const float top = c.y - halfH + MaxYDistance * 2 * halfH;
        const float bottom = c.y - halfH + MinYDistance * 2 * halfH;
        if (t.y > top) yOffset = t.y - (top - c.y);
        if (t.y < bottom) yOffset = t.y - (bottom - c.y);
    } else if (s < ActivateSpeed - 3) {
        xOffset += (0 - xOffset) * f;
    }
    targetX = t.x + xOffset;
    cam->transform().SetPosition({targetX, yOffset, c.z});
}

void FollowSystem::Shake::Step(engine::Camera* camera, float dt) {
    if (!_isShaking || !camera || dt == 0) return;
    static engine::Random random(0x5ac3);
    float x, y, z;
    // Draws again until the point lies inside the unit sphere, so x and y together never exceed
    // powerOfShake in length.
    do {
        x = random.Range(-1.0f, 1.0f), y = random.Range(-1.0f, 1.0f), z = random.Range(-1.0f, 1.0f);
    } while (x * x + y * y + z * z > 1);
    offsetVector = {x * powerOfShake, y * powerOfShake, 0};
    camera->transform().Translate(offsetVector);
}

namespace {
CarFollow* OnMainCamera(engine::World&) {
    engine::Camera* cam = engine::Camera::main();
    return cam ? cam->gameObject().GetComponent<CarFollow>() : nullptr;
}
}  // namespace

CarFollow* CarFollow::instance() { return engine::SceneSlot<CarFollow>::CurrentOr(OnMainCamera); }

void CarFollow::StartFollow(engine::GameObject* car) {
    engine::Camera* cam = gameObject().GetComponent<engine::Camera>();
    offset.Start(car, cam);
    zoom.Start(car, cam);
}

// Only the flags drop: the offsets and the zoom goal keep their values, and a running shake goes
// on.
void CarFollow::Stop() {
    offset.Enabled = false;
    zoom.Enabled = false;
}

void CarFollow::Awake() { world().Service<engine::SceneSlot<CarFollow>>().Set(this); }

void CarFollow::LateUpdate() {
    const float dt = engine::Time::DeltaTime();
    // The order matters: the offset measures the view after the zoom has changed it, and it sets
    // an absolute position, which would wipe out a shake applied earlier. That same reset keeps
    // shakes from adding up while the offset is enabled.
    zoom.Step(dt);
    offset.Step(dt);
    shake.Step(gameObject().GetComponent<engine::Camera>(), dt);
}

void CarFollow::OnDestroy() { engine::SceneSlot<CarFollow>::ForgetIn(world(), this); }
