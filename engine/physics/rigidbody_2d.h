#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/object/component.h"

class b2Body;  // the facade's own; never reached from outside engine/physics

namespace engine {

class Collider2D;
class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

// What a body starts with; every value can be changed at run time through Rigidbody2D.
struct RigidbodyDef {
    BodyType type = BodyType::Dynamic;
    float mass = 1;  // used as given unless useAutoMass (then the colliders' density decides)
    bool useAutoMass = false;
    float linearDrag = 0;  // Box2D linear damping
    float angularDrag = 0.05f;
    float gravityScale = 1;
    bool freezeRotation = false;  // keeps its angle: set angular velocities and torques are ignored
    bool continuous = false;      // continuous collision against other moving bodies (rockets, bullets)
    bool allowSleep = true;
    Vec2 velocity{};
    float angularVelocity = 0;  // degrees per second, counter-clockwise positive
};

// A rigid body on a scene object. The colliders on the object and its children (down to any child
// with a body of its own) make its shape. It takes the object's pose when it is enabled, reparented
// or teleported (its transform moved by code), and writes its pose back after every physics step.
// Child bodies simulate on their own; their pose is written in world space.
class Rigidbody2D : public Component {
public:
    Rigidbody2D() { HearNoContacts(); }
    explicit Rigidbody2D(const RigidbodyDef& def) : def_(def) {}
    ~Rigidbody2D() override;

    BodyType bodyType() const { return def_.type; }
    void SetBodyType(BodyType type);
    bool isKinematic() const { return def_.type == BodyType::Kinematic; }
    void SetKinematic(bool kinematic) { SetBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

    float mass() const;
    void SetMass(float mass);
    bool useAutoMass() const { return def_.useAutoMass; }
    void SetUseAutoMass(bool autoMass);
    float inertia() const;  // rotational inertia about the centre of mass

    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    float angularVelocity() const;                    // degrees per second
    void SetAngularVelocity(float degreesPerSecond);  // ignored while rotation is frozen

    float gravityScale() const { return def_.gravityScale; }
    void SetGravityScale(float scale);
    float drag() const { return def_.linearDrag; }
    void SetDrag(float drag);
    float angularDrag() const { return def_.angularDrag; }
    void SetAngularDrag(float drag);
    bool freezeRotation() const { return def_.freezeRotation; }
    void SetFreezeRotation(bool freeze);
    bool continuous() const { return def_.continuous; }
    void SetContinuous(bool continuous);

    // Forces and torques last for the coming fixed step; impulses change the velocity at once.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);  // ignored while frozen

    // The body's pose (world); setting it teleports the body and its object.
    Vec2 position() const;
    float rotation() const;  // degrees
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);
    // Kinematic motion: reach this pose at the end of the next step, pushing what is in the way.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    Vec2 worldCenterOfMass() const;
    Vec2 GetPointVelocity(Vec2 worldPoint) const;
    bool IsSleeping() const;
    void WakeUp();
    bool IsSimulated() const { return body_ != nullptr; }

    // When set, asked at every step for each collider this body touches: true lets that touch pass
    // unsolved for the step (neither body is pushed); it is still reported as a contact.
    std::function<bool(const Collider2D& other)> passesThrough;

    // Colliders attached to this body now (updated when the physics world syncs).
    const std::vector<Collider2D*>& attachedColliders() const { return colliders_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    // What the physics sync and write-back read of every body at each step, side by side and
    // before the definition (whose freezeRotation they read too): they need not read the
    // component's first line or the object for it.
    b2Body* body_ = nullptr;
    Transform* syncTransform_ = nullptr;  // our object's, set when the physics takes us in
    uint64_t syncedVersion_ = 0;
    int depth_ = 0;  // hierarchy depth: parents write their pose before children
    bool hasMoveTarget_ = false;
    bool hasMoveRotation_ = false;
    RigidbodyDef def_;
    PhysicsWorld* physics_ = nullptr;
    std::vector<Collider2D*> colliders_;
    Vec2 moveTarget_{};
    float moveRotation_ = 0;
};

}  // namespace engine
