#pragma once
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"

class b2Body;
class b2Joint;
class b2World;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

// Base of the joints. A joint sits on an object with a Rigidbody2D and ties that body to the
// connected body (or, with none, to a fixed point of the world). Anchors are in each body's own
// frame; with no connected body the connected anchor is a world point. The joint exists while the
// component is enabled and both bodies are simulated; disabling it frees the bodies, enabling it
// again ties them where they stand. A joint whose connected body is gone stays off (it doesn't fall
// back to the world) until it is given another body.
class Joint2D : public Component {
public:
    Joint2D() { HearNoContacts(); }
    ~Joint2D() override;

    Rigidbody2D* connectedBody() const { return connected_.Get(); }
    void SetConnectedBody(Rigidbody2D* body);
    Rigidbody2D* attachedRigidbody() const;

    Vec2 anchor() const { return anchor_; }
    void SetAnchor(Vec2 anchor);
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vec2 anchor);
    // On: the connected anchor is placed where the anchor is when the joint is made.
    bool autoConfigureConnectedAnchor() const { return autoConnectedAnchor_; }
    void SetAutoConfigureConnectedAnchor(bool on) { autoConnectedAnchor_ = on; }
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool on);

    bool IsActive() const { return joint_ != nullptr; }  // made in Box2D right now
    Vec2 ReactionForce() const;                          // over the last fixed step

    void OnEnable() override;
    void OnDisable() override;

protected:
    friend class PhysicsWorld;
    // Makes the Box2D joint between the connected body a and our body b (anchors already local).
    virtual b2Joint* Create(b2World& world, b2Body* a, b2Body* b, Vec2 localAnchorA, Vec2 localAnchorB) = 0;
    // Pushes changed settings into the live joint (called by setters, and after every physics step
    // for the joints whose springs follow the bodies' masses).
    virtual void Apply() {}
    // Set by joints whose Apply depends on the bodies' masses. Box2D's own setters do nothing for an
    // unchanged value, so the other joints are left alone between their setters.
    bool appliedAfterEachStep_ = false;
    // Settings that Box2D can't change in place make the joint again at the next sync.
    void Rebuild();
    b2Joint* joint_ = nullptr;

private:
    Handle<Rigidbody2D> connected_;
    bool hasConnected_ = false;  // a body was given: while it is gone the joint stays off
    Vec2 anchor_{};
    Vec2 connectedAnchor_{};
    bool autoConnectedAnchor_ = true;
    bool enableCollision_ = false;
    PhysicsWorld* physics_ = nullptr;
    b2Body* builtA_ = nullptr;
    b2Body* builtB_ = nullptr;
};

struct JointMotor2D {
    float motorSpeed = 0;          // degrees per second (hinge, wheel) or units per second (slider)
    float maxMotorTorque = 10000;  // the greatest torque (or force, for a slider) the motor may use
};

struct JointLimits2D {
    float min = 0;  // degrees (hinge) or units along the axis (slider)
    float max = 0;
};

// A pin: the bodies turn freely about the shared anchor (Box2D revolute joint).
class HingeJoint2D : public Joint2D {
public:
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool on);
    JointMotor2D motor() const { return motor_; }
    void SetMotor(JointMotor2D motor);
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool on);
    JointLimits2D limits() const { return limits_; }
    void SetLimits(JointLimits2D limits);
    float jointAngle() const;  // degrees, our body relative to the connected one since the joint was made
    float jointSpeed() const;  // degrees per second

protected:
    b2Joint* Create(b2World& world, b2Body* a, b2Body* b, Vec2 la, Vec2 lb) override;
    void Apply() override;

private:
    bool useMotor_ = false;
    JointMotor2D motor_;
    bool useLimits_ = false;
    JointLimits2D limits_;
};

// A rail: our body slides along a line fixed in the connected body (Box2D prismatic joint).
// angle is the line's direction in the connected body's frame (world, with no connected body);
// the translation is how far our anchor lies along the line from the connected anchor.
class SliderJoint2D : public Joint2D {
public:
    float angle() const { return angle_; }
    void SetAngle(float degrees);
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool on);
    JointLimits2D limits() const { return limits_; }
    void SetLimits(JointLimits2D limits);
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool on);
    JointMotor2D motor() const { return motor_; }
    void SetMotor(JointMotor2D motor);
    float jointTranslation() const;
    float jointSpeed() const;

protected:
    b2Joint* Create(b2World& world, b2Body* a, b2Body* b, Vec2 la, Vec2 lb) override;
    void Apply() override;

private:
    float angle_ = 0;
    bool useLimits_ = false;
    JointLimits2D limits_;
    bool useMotor_ = false;
    JointMotor2D motor_;
};

// A spring between the anchors that pulls them to distance (Box2D distance joint with stiffness).
// frequency in Hz (0: a rigid rod) and a damping ratio (0: none, 1: critical).
class SpringJoint2D : public Joint2D {
public:
    SpringJoint2D() { appliedAfterEachStep_ = true; }
    float distance() const { return distance_; }
    void SetDistance(float distance);
    bool autoConfigureDistance() const { return autoDistance_; }
    void SetAutoConfigureDistance(bool on) { autoDistance_ = on; }
    float frequency() const { return frequency_; }
    void SetFrequency(float hz);
    float dampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float ratio);

protected:
    b2Joint* Create(b2World& world, b2Body* a, b2Body* b, Vec2 la, Vec2 lb) override;
    void Apply() override;

private:
    float distance_ = 1;
    bool autoDistance_ = true;
    float frequency_ = 1;
    float dampingRatio_ = 0;
};

// A wheel on a sprung axle: our body turns freely and slides, sprung, along a line fixed in the
// connected body (Box2D wheel joint). angle is that line's direction (90: straight up).
struct WheelSuspension2D {
    float frequency = 2;  // Hz
    float dampingRatio = 0.7f;
    float angle = 90;  // degrees, in the connected body's frame
};

class WheelJoint2D : public Joint2D {
public:
    WheelJoint2D() { appliedAfterEachStep_ = true; }
    WheelSuspension2D suspension() const { return suspension_; }
    void SetSuspension(WheelSuspension2D suspension);
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool on);
    JointMotor2D motor() const { return motor_; }
    void SetMotor(JointMotor2D motor);
    float jointTranslation() const;
    float jointSpeed() const;  // degrees per second

protected:
    b2Joint* Create(b2World& world, b2Body* a, b2Body* b, Vec2 la, Vec2 lb) override;
    void Apply() override;

private:
    WheelSuspension2D suspension_;
    bool useMotor_ = false;
    JointMotor2D motor_;
};

}  // namespace engine
