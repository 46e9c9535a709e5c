/*
 * Turns joint settings held by components into live Box2D joints. Setters store their value first,
 * then either call Rebuild to have the joint made again or Apply to write into the existing one.
 * Create passes what Box2D fixes at creation: bodies, anchors, axis, reference angle. Apply casts
 * joint_ to the type its own Create returns and does nothing while joint_ is null, so settings can
 * be given before the joint exists.
 */
#include "engine/physics/joint_2d.h"

#include <cfloat>

#include "engine/object/game_object.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
// Box2D asserts that the lower limit is not above the upper one, so limits given the wrong way
// round are swapped: {30, -10} becomes {-10, 30}.
JointLimits2D Ordered(JointLimits2D l) {
    if (l.min > l.max) std::swap(l.min, l.max);
    return l;
}
}  // namespace

// ---------------- Joint2D ----------------

Joint2D::~Joint2D() {
    if (physics_) physics_->RemoveJoint(*this);
}

void Joint2D::OnEnable() {
    physics_ = &PhysicsWorld::Of(world());
    physics_->AddJoint(*this);
}

void Joint2D::OnDisable() {
    if (physics_) physics_->RemoveJoint(*this);
    physics_ = nullptr;  // nothing more to tell it until we are enabled again
}

Rigidbody2D* Joint2D::attachedRigidbody() const { return gameObject().GetComponent<Rigidbody2D>(); }

// A null body ties the joint to the world. hasConnected_ is kept apart from the handle because the
// handle also reads null once a given body is gone, and that case must not look like a world
// joint.
void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    connected_ = body;
    hasConnected_ = body != nullptr;
    Rebuild();
}

void Joint2D::SetAnchor(Vec2 anchor) {
    anchor_ = anchor;
    Rebuild();
}

void Joint2D::SetConnectedAnchor(Vec2 anchor) {
    connectedAnchor_ = anchor;
    Rebuild();
}

void Joint2D::SetEnableCollision(bool on) {
    if (enableCollision_ == on) return;
    enableCollision_ = on;
    Rebuild();
}

void Joint2D::Rebuild() {
    if (physics_) physics_->RebuildJoint(*this);
}

Vec2 Joint2D::ReactionForce() const {
    return joint_ ? FromB2(joint_->GetReactionForce(1.0f / physics::kFixedStep)) : Vec2{};
}

// ---------------- HingeJoint2D ----------------

void HingeJoint2D::SetUseMotor(bool on) {
    useMotor_ = on;
    Apply();
}
void HingeJoint2D::SetMotor(JointMotor2D motor) {
    motor_ = motor;
    Apply();
}
void HingeJoint2D::SetUseLimits(bool on) {
    useLimits_ = on;
    Apply();
}
void HingeJoint2D::SetLimits(JointLimits2D limits) {
    limits_ = Ordered(limits);
    Apply();
}

b2Joint* HingeJoint2D::Create(b2World& world, b2Body* a, b2Body* b, Vec2 la, Vec2 lb) {
    b2RevoluteJointDef def;
    def.bodyA = a;
    def.bodyB = b;
    def.localAnchorA = ToB2(la);
    def.localAnchorB = ToB2(lb);
    // Taking the current angle between the bodies as zero makes jointAngle and the limits relative
    // to the pose at creation: with a at 10 degrees and b at 40 the reference is 30, and turning b
    // to 55 reads as 15.
    def.referenceAngle = b->GetAngle() - a->GetAngle();
    def.collideConnected = enableCollision();
    return world.CreateJoint(&def);
}

void HingeJoint2D::Apply() {
    auto* j = static_cast<b2RevoluteJoint*>(joint_);
    if (!j) return;
    j->EnableMotor(useMotor_);
    j->SetMotorSpeed(motor_.motorSpeed * kDeg2Rad);
    // Box2D holds the motor impulse between minus and plus this maximum, so a negative value would
    // turn the range inside out.
    j->SetMaxMotorTorque(std::max(0.0f, motor_.maxMotorTorque));
    j->EnableLimit(useLimits_);
    j->SetLimits(limits_.min * kDeg2Rad, limits_.max * kDeg2Rad);
}

float HingeJoint2D::jointAngle() const {
    auto* j = static_cast<b2RevoluteJoint*>(joint_);
    return j ? j->GetJointAngle() * kRad2Deg : 0;
}

float HingeJoint2D::jointSpeed() const {
    auto* j = static_cast<b2RevoluteJoint*>(joint_);
    return j ? j->GetJointSpeed() * kRad2Deg : 0;
}

// ---------------- SliderJoint2D ----------------

void SliderJoint2D::SetAngle(float degrees) {
    if (angle_ == degrees) return;
    angle_ = degrees;
    Rebuild();
}
void SliderJoint2D::SetUseLimits(bool on) {
    useLimits_ = on;
    Apply();
}
void SliderJoint2D::SetLimits(JointLimits2D limits) {
    limits_ = Ordered(limits);
    Apply();
}
void SliderJoint2D::SetUseMotor(bool on) {
    useMotor_ = on;
    Apply();
}
void SliderJoint2D::SetMotor(JointMotor2D motor) {
    motor_ = motor;
    Apply();
}

b2Joint* SliderJoint2D::Create(b2World& world, b2Body* a, b2Body* b, Vec2 la, Vec2 lb) {
    b2PrismaticJointDef def;
    def.bodyA = a;
    def.bodyB = b;
    def.localAnchorA = ToB2(la);
    def.localAnchorB = ToB2(lb);
    // A unit axis in a's frame: 0 degrees gives (1, 0), 90 gives (0, 1). Box2D takes it only at
    // creation, which is why SetAngle rebuilds.
    def.localAxisA = b2Vec2(std::cos(angle_ * kDeg2Rad), std::sin(angle_ * kDeg2Rad));
    def.referenceAngle = b->GetAngle() - a->GetAngle();
    def.collideConnected = enableCollision();
    return world.CreateJoint(&def);
}

// Travel is in length units, so unlike the hinge nothing is converted from degrees; maxMotorTorque
// serves as a force.
void SliderJoint2D::Apply() {
    auto* j = static_cast<b2PrismaticJoint*>(joint_);
    if (!j) return;
    j->EnableLimit(useLimits_);
    j->SetLimits(limits_.min, limits_.max);
    j->EnableMotor(useMotor_);
    j->SetMotorSpeed(motor_.motorSpeed);
    j->SetMaxMotorForce(std::max(0.0f, motor_.maxMotorTorque));
}

float SliderJoint2D::jointTranslation() const {
    auto* j = static_cast<b2PrismaticJoint*>(joint_);
    return j ? j->GetJointTranslation() : 0;
}

float SliderJoint2D::jointSpeed() const {
    auto* j = static_cast<b2PrismaticJoint*>(joint_);
    return j ? j->GetJointSpeed() : 0;
}

// ---------------- SpringJoint2D ----------------

void SpringJoint2D::SetDistance(float distance) {
    distance_ = std::max(0.0f, distance);
    // Otherwise the next Create would measure the anchors again and overwrite the given distance.
    autoDistance_ = false;
    Apply();
}
void SpringJoint2D::SetFrequency(float hz) {
    frequency_ = std::max(0.0f, hz);
    Apply();
}
void SpringJoint2D::SetDampingRatio(float ratio) {
    dampingRatio_ = std::max(0.0f, ratio);
    Apply();
}

b2Joint* SpringJoint2D::Create(b2World& world, b2Body* a, b2Body* b, Vec2 la, Vec2 lb) {
    b2DistanceJointDef def;
    def.bodyA = a;
    def.bodyB = b;
    def.localAnchorA = ToB2(la);
    def.localAnchorB = ToB2(lb);
    // Measured at every creation while automatic, and written back so that distance() and Apply
    // use it: anchors at (0, 0) and (3, 4) give 5.
    if (autoDistance_)
        distance_ = (b->GetWorldPoint(def.localAnchorB) - a->GetWorldPoint(def.localAnchorA)).Length();
    def.length = std::max(distance_, b2_linearSlop);
    def.minLength = def.length;
    def.maxLength = def.length;
    def.collideConnected = enableCollision();
    return world.CreateJoint(&def);
}

void SpringJoint2D::Apply() {
    auto* j = static_cast<b2DistanceJoint*>(joint_);
    if (!j) return;
    j->SetLength(distance_);
    if (frequency_ > 0) {
        float stiffness = 0, damping = 0;
        // Stiffness grows with the bodies' masses and the square of the frequency, which is why
        // this joint is applied again after each step: a mass change would otherwise shift the
        // spring's frequency.
        b2LinearStiffness(stiffness, damping, frequency_, dampingRatio_, j->GetBodyA(), j->GetBodyB());
        j->SetMinLength(0);
        j->SetMaxLength(FLT_MAX);
        j->SetStiffness(stiffness);
        j->SetDamping(damping);
    } else {  // a rigid rod
        j->SetMinLength(distance_);
        j->SetMaxLength(distance_);
        j->SetStiffness(0);
        j->SetDamping(0);
    }
}

// ---------------- WheelJoint2D ----------------

void WheelJoint2D::SetSuspension(WheelSuspension2D suspension) {
    // Compared before suspension_ is overwritten. The axis needs a new joint, while frequency and
    // damping can change in place.
    bool axisChanged = suspension.angle != suspension_.angle;
    suspension_ = suspension;
    if (axisChanged)
        Rebuild();
    else
        Apply();
}
void WheelJoint2D::SetUseMotor(bool on) {
    useMotor_ = on;
    Apply();
}
void WheelJoint2D::SetMotor(JointMotor2D motor) {
    motor_ = motor;
    Apply();
}

b2Joint* WheelJoint2D::Create(b2World& world, b2Body* a, b2Body* b, Vec2 la, Vec2 lb) {
    b2WheelJointDef def;
    def.bodyA = a;
    def.bodyB = b;
    def.localAnchorA = ToB2(la);
    def.localAnchorB = ToB2(lb);
    def.localAxisA = b2Vec2(std::cos(suspension_.angle * kDeg2Rad), std::sin(suspension_.angle * kDeg2Rad));
    def.collideConnected = enableCollision();
    return world.CreateJoint(&def);
}

void WheelJoint2D::Apply() {
    auto* j = static_cast<b2WheelJoint*>(joint_);
    if (!j) return;
    float stiffness = 0, damping = 0;
    // At frequency zero both values stay zero and there is no spring force, whereas a
    // SpringJoint2D at zero becomes a rigid rod.
    if (suspension_.frequency > 0)
        b2LinearStiffness(stiffness, damping, suspension_.frequency, suspension_.dampingRatio, j->GetBodyA(),
                          j->GetBodyB());
    j->SetStiffness(stiffness);
    j->SetDamping(damping);
    j->EnableMotor(useMotor_);
    j->SetMotorSpeed(motor_.motorSpeed * kDeg2Rad);
    j->SetMaxMotorTorque(std::max(0.0f, motor_.maxMotorTorque));
}

float WheelJoint2D::jointTranslation() const {
    auto* j = static_cast<b2WheelJoint*>(joint_);
    return j ? j->GetJointTranslation() : 0;
}

float WheelJoint2D::jointSpeed() const {
    auto* j = static_cast<b2WheelJoint*>(joint_);
    return j ? j->GetJointAngularSpeed() * kRad2Deg : 0;
}

}  // namespace engine
