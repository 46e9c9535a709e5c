#include "combat/boosters/dropped_pickup_recycler.h"

#include "engine/object/game_object.h"
#include "engine/render/camera.h"

void DroppedPickupRecycler::Update() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const float leftEdge = camera->transform().position().x - camera->aspect() * camera->orthographicSize;
    if (transform().position().x < leftEdge - margin) gameObject().SetActive(false);
}
