#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace engine {

class GameObject;
class Rigidbody2D;
class Scene;

// A small wheeled vehicle built the way the game builds its cars: a body, and for each wheel a hub
// that slides on a rail under the body (slider, limits [-travel, 0]), held by a spring, with the
// wheel turning on a hinge at the hub. Used by the physics demo, the tests and the benchmark.
struct TestRigSettings {
    Vec2 bodySize{3.2f, 0.6f};
    float bodyMass = 20;
    float wheelRadius = 0.5f;
    float wheelMass = 2;        // each
    float hubMass = 0.5f;       // each
    float wheelBase = 2.4f;     // between the two axles
    float axleDrop = 1.0f;      // axles below the body's origin
    float travel = 0.4f;        // suspension travel
    float springFrequency = 8;  // Hz
    float springDamping = 0.7f;
    float wheelFriction = 1.0f;
    float torque = 60;           // per wheel, while below maxWheelSpeed
    float maxWheelSpeed = 1200;  // degrees per second
    int layer = 0;
};

// Turns the rig's wheels forward (clockwise) every fixed step, up to the top wheel speed.
class RigDriver : public Component {
public:
    std::vector<Rigidbody2D*> wheels;
    float torque = 60;
    float maxWheelSpeed = 1200;
    bool driving = true;
    void FixedUpdate() override;
};

struct TestRig {
    GameObject* root = nullptr;
    GameObject* body = nullptr;
    Rigidbody2D* bodyBody = nullptr;
    Rigidbody2D* wheels[2] = {nullptr, nullptr};
    Rigidbody2D* hubs[2] = {nullptr, nullptr};
    RigDriver* driver = nullptr;
};

// Builds the rig with its body's origin at position (wheels below it).
TestRig BuildTestRig(Scene& scene, Vec2 position, const TestRigSettings& settings = {});

// Ground: points of a flat line from startX over length with a smooth bump (a raised cosine).
std::vector<Vec2> GroundWithBump(float startX, float length, int segments, float bumpX, float bumpWidth,
                                 float bumpHeight);
// A static object with an edge collider through the points.
GameObject& BuildGround(Scene& scene, const std::vector<Vec2>& points, bool oneSided = false, int layer = 0);

}  // namespace engine
