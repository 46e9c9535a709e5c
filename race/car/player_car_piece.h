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
// The race's gravity (units/s^2): the world is drawn with a car about 16 units long, and a jump of
// the car or of Bob rises about 10 units and lands within a second.
inline constexpr float kRaceGravity = -60.0f;
void ApplyRaceGravity(engine::World& world);

// Registers the car templates and the pooled effect templates with the world (idempotent).
void RegisterTemplates(engine::World& world);
// Makes the car of that index (an unknown index falls back to 0 with one log line) at the position,
// calls CarController::Init, and starts the camera's follower on Bob when a camera is given.
// The height a car of that index is placed at: its wheels just above the ground found up to 60 above
// or 200 below the position (the position itself when there is none, or when it is higher).
float OnTheGround(int carIndex, engine::Vec3 position);
// Places the car on the ground there (OnTheGround). Also sets the race gravity and fills the effects pool
// when nobody did yet. The car and Bob stay switched off until SwitchOn (the race start).
PlayerCarSpawn Spawn(engine::Scene& scene, int carIndex, engine::Vec3 position, engine::Camera* camera);
void SwitchOn(const PlayerCarSpawn& spawn);
}  // namespace player_car
