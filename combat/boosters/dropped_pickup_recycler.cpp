/*
 * Deactivates its own object once it lies more than the margin left of the camera's view.
 */
#include "combat/boosters/dropped_pickup_recycler.h"

#include "engine/object/game_object.h"
#include "engine/render/camera.h"

void DroppedPickupRecycler::Update() {
    const engine::Camera* camera = engine::Camera::main();
    if (camera && transform().position().x < camera->ViewBounds().x - margin) gameObject().SetActive(false);
}
