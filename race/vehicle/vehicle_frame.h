#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class Rigidbody2D;
class Scene;
}  // namespace engine

// The shape of a car's frame (content/race/VehicleFrame.xml): masses, springs and engine values come
// from the car's configuration through its modules.
struct VehicleFrame {
    engine::Vec2 bodySize{3.0f, 0.7f};
    float bodyOffsetY = 0.35f;
    float wheelRadius = 0.48f;
    float wheelBase = 2.3f;
    float axleDrop = 0.85f;
    float wheelFriction = 1.0f;
    float wheelBounciness = 0.1f;

    // The frame of that resource; the values above, with one log line, when it can't be read.
    static VehicleFrame Load(const std::string& resourceName = "race/VehicleFrame");
};

// What BuildVehicleFrame made: the root is the body (where a controller and its modules go),
// the wheels are its children with bodies of their own, back wheel first.
struct VehicleParts {
    engine::GameObject* root = nullptr;
    engine::Rigidbody2D* body = nullptr;
    std::vector<engine::Rigidbody2D*> wheels;
};

// A body and two free wheels at position on the layer; the suspension module joins them.
VehicleParts BuildVehicleFrame(engine::Scene& scene, engine::Vec2 position, const VehicleFrame& frame,
                               const std::string& name = "Car", int layer = 0);
