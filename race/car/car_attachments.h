#pragma once
// Small components on the parts of the player's car: the touch relay with its wheel smoke, the
// air tint, the raptor's rider animation and the rocket turret.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"

namespace engine {
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
class ParticleSystem;
}  // namespace engine
class CarController;
class PlayerController;
class BobFigure;

// On the wheels and other touching parts: tells the car about a landing and blows wheel smoke
// (snow smoke in the snowy location, none in the fourth).
class CollisionEvent : public engine::Component {
public:
    bool EnableParticels = true;
    std::string ParticlesName = "WheelsSmoke";
    std::string ParticlesNameSnow = "WheelsSmokeSnow";
    engine::Handle<engine::GameObject> particle;  // this part's smoke object
    int col = 0;
    engine::Vec2 pos{};
    bool _needParticles = true;
    float speed = 0;

    // The smoke template for a location ("Level3" snow, "Level4" none).
    static std::string SmokeFor(const std::string& level, const CollisionEvent& e);
    void SetupParticles();
    void ChangeParticles();
    void EmitParticle(float x, float y);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCollisionEnter(const engine::Contact& c) override;
    void OnCollisionStay(const engine::Contact& c) override;

private:
    CarController* Car();
    engine::Rigidbody2D* Body();
    engine::Handle<CarController> carController;
    engine::Handle<engine::Rigidbody2D> body;
    bool started_ = false;
};

// Tints its sprites blue while the car is in the air.
class JumpEffect : public engine::Component {
public:
    std::vector<engine::Handle<engine::SpriteRenderer>> Sprites;
    // One frame of the tint: each 8-bit channel moves toward the target by dt x 4 and is truncated.
    static engine::Color Step(engine::Color current, bool inAir, float dt);
    void Update() override;

private:
    engine::Handle<CarController> _carController;
};

// The raptor car's rider: the car and Bob keep their angle; Bob's figure leans with the jumps.
class Raptor : public engine::Component {
public:
    engine::Handle<PlayerController> bob;
    engine::Handle<CarController> car;
    bool landed = true;
    float velocityY = 0, speed = 0;

    void SetJumpInfo(bool value) { landed = value; }
    void OnCarDie() {}
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

// The rocket turret: the car's muzzle; it kicks on each shot.
class TurelScript : public engine::Component {
public:
    engine::Handle<engine::GameObject> ShootPoint;
    float kick = 0;
    void Shoot();
    void Reload();
    void Start() override;
    void Update() override;

private:
    engine::Handle<CarController> _controller;
    engine::Vec3 rest_{};
};
