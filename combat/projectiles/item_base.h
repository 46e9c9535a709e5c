#pragma once
// The pooled projectiles of a race (the car's rocket, Bob's bullet, the enemies' laser bullet and
// mine) share this interface, so one pool (RocketsPool) stores, configures and hands them out.
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/physics/physics_world.h"

class IItemBase {
public:
    virtual ~IItemBase() = default;
    virtual engine::Transform& transform() = 0;
    virtual float FlyTime() const = 0;
    virtual void FlyTime(float v) = 0;
    virtual float AngularSpeed() const = 0;
    virtual void AngularSpeed(float v) = 0;
    virtual float BodySpeed() const = 0;
    virtual void BodySpeed(float v) = 0;
    virtual float Speed() const = 0;
    virtual void Speed(float v) = 0;
    virtual float Damage() const = 0;
    virtual void Damage(float v) = 0;
    virtual float Force() const = 0;
    virtual void Force(float v) = 0;
    virtual float Radius() const = 0;
    virtual void Radius(float v) = 0;
    // Arms a flight toward dir (may be none).
    virtual void Go(engine::GameObject* dir) = 0;
    // One flight step; the projectile calls it itself every frame while active.
    virtual void Move() = 0;
    // Ends the flight: deactivates, plays its effect, pushes nearby bodies.
    virtual void Explosion() = 0;
    // The projectile's object.
    virtual engine::GameObject& object() = 0;
};

// The state every projectile keeps, with the property pairs of IItemBase as plain fields.
class ProjectileBase : public engine::Component, public IItemBase {
public:
    float flyTime = 3, angularSpeed = 0, bodySpeed = 0, speed = 25, damage = 10, force = 0, radius = 0;
    float localTime = 0;  // seconds of flight left
    engine::Handle<engine::GameObject> target;
    engine::Vec2 vectorToTarget{}, farPos{25, 0};
    engine::Vec2 previosPosition{};

    engine::Transform& transform() override { return engine::Component::transform(); }
    float FlyTime() const override { return flyTime; }
    void FlyTime(float v) override { flyTime = v; }
    float AngularSpeed() const override { return angularSpeed; }
    void AngularSpeed(float v) override { angularSpeed = v; }
    float BodySpeed() const override { return bodySpeed; }
    void BodySpeed(float v) override { bodySpeed = v; }
    float Speed() const override { return speed; }
    void Speed(float v) override { speed = v; }
    float Damage() const override { return damage; }
    void Damage(float v) override { damage = v; }
    float Force() const override { return force; }
    void Force(float v) override { force = v; }
    float Radius() const override { return radius; }
    void Radius(float v) override { radius = v; }
    engine::GameObject& object() override { return gameObject(); }

    void OnEnable() override { previosPosition = transform().position().xy(); }
    void Update() override { Move(); }
};

namespace combat {

// Which pushed bodies an explosion accepts, by their object's tag; empty accepts every body.
using TagFilter = std::initializer_list<std::string_view>;

// The radial push of every explosion: the first 20 colliders overlapping the circle, each with a
// body whose tag the filter accepts, get an impulse of direction × force × mass (no impulse for a
// body exactly at the centre). Returns how many colliders were pushed.
int AddForce(engine::Vec2 centre, float radius, float force, TagFilter filter = {});

// Turns a rotation toward an angle the way the game's homing projectiles and guns do: a spherical
// interpolation about the depth axis by factor t (clamped to [0, 1]), the short way round.
float SlerpAngle(float fromDegrees, float toDegrees, float t);

// A layer mask built once from names (the projectiles' masks).
uint32_t Mask(std::initializer_list<std::string_view> names);

}  // namespace combat
