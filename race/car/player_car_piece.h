#pragma once
// The car-and-Bob piece of the race scene: the five car templates "Car_0".."Car_4" (each with Bob,
// his gun and bubbles slot, and upgrade parts), the pooled effect templates, and the camera follower.
#include "engine/core/math.h"

namespace engine {
class Camera;
class GameObject;
class Scene;
class World;
}  // namespace engine
class CarController;
class PlayerController;

struct PlayerCarSpawn {
    engine::GameObject* car = nullptr;  // the car's root object
    CarController* controller = nullptr;
    PlayerController* bob = nullptr;
};

namespace player_car {
// Registers the car templates and the pooled effect templates with the world (idempotent).
void RegisterTemplates(engine::World& world);
// Makes the car of that index (an unknown index falls back to 0 with one log line) at the position,
// calls CarController::Init, and starts the camera's follower on Bob when a camera is given.
PlayerCarSpawn Spawn(engine::Scene& scene, int carIndex, engine::Vec3 position, engine::Camera* camera);
}  // namespace player_car
