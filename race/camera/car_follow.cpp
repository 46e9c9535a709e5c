#include "race/camera/car_follow.h"

#include "engine/object/game_object.h"
#include "engine/render/camera.h"

float FollowSystem::Values::SpeedX() const { return 0; }
void FollowSystem::Zoom::Start(engine::GameObject* target, engine::Camera* camera) {
    player = target;
    MainCamera = camera;
    Enabled = true;
}
void FollowSystem::Zoom::Step(float) {}
void FollowSystem::Offset::Start(engine::GameObject* target, engine::Camera* camera) {
    player = target;
    MainCamera = camera;
    Enabled = true;
}
void FollowSystem::Offset::Step(float) {}
void FollowSystem::Shake::Step(engine::Camera*, float) {}

CarFollow* CarFollow::instance() { return p_instance.Get(); }
void CarFollow::StartFollow(engine::GameObject* car) {
    engine::Camera* cam = gameObject().GetComponent<engine::Camera>();
    offset.Start(car, cam);
    zoom.Start(car, cam);
}
void CarFollow::Stop() {
    offset.Enabled = false;
    zoom.Enabled = false;
}
void CarFollow::Awake() { p_instance = this; }
void CarFollow::LateUpdate() {}
void CarFollow::OnDestroy() {
    if (p_instance.Get() == this) p_instance.Reset();
}
