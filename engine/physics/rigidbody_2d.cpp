/*
 * Keeps a body's settings in def_ and mirrors them into the Box2D body while one exists. Enabling
 * registers the component with its world's PhysicsWorld and disabling takes it out; without a
 * body, setters change only the stored values or the transform, and forces do nothing. Velocities
 * and pose are read from the live body first, so def_.velocity isn't updated while there is one.
 * Angles are degrees here and radians in Box2D, converted at each crossing.
 */
#include "engine/physics/rigidbody_2d.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
// Non-finite values from game code would poison Box2D's world; they are dropped with one line.
bool Usable(const Rigidbody2D& rb, const char* what, float a, float b = 0) {
    // The pointer is only compared, never dereferenced. It mutes repeats from the same body in a
    // row, whatever the quantity: bad values from A, A, B, A log three lines.
    if (std::isfinite(a) && std::isfinite(b)) return true;
    static const Rigidbody2D* lastReported = nullptr;
    if (lastReported != &rb) {
        lastReported = &rb;
        Log::Error(std::string("Physics: ") + what + " of '" + rb.gameObject().Path() +
                   "' is not a number; ignored");
    }
    return false;
}
}  // namespace

Rigidbody2D::~Rigidbody2D() {
    // Null again after OnDisable, so a body that was already disabled isn't removed twice.
    if (physics_) physics_->RemoveBody(*this);
}

void Rigidbody2D::OnEnable() {
    physics_ = &PhysicsWorld::Of(world());
    physics_->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (physics_) physics_->RemoveBody(*this);
    physics_ = nullptr;  // nothing more to tell it until we are enabled again
}

void Rigidbody2D::SetBodyType(BodyType type) {
    if (def_.type == type) return;
    def_.type = type;
    if (body_) physics_->ApplyBodyType(*this);
}

float Rigidbody2D::mass() const {
    // Box2D reports mass 0 for static and kinematic bodies, so those answer with the stored mass.
    if (body_ && def_.type == BodyType::Dynamic) return body_->GetMass();
    return def_.mass;
}

void Rigidbody2D::SetMass(float mass) {
    if (!Usable(*this, "mass", mass)) return;
    // Zero and negative masses become 0.0001; Box2D's own SetMassData would turn them into 1.
    def_.mass = std::max(mass, 1e-4f);
    if (body_) physics_->ApplyMass(*this);
}

void Rigidbody2D::SetUseAutoMass(bool autoMass) {
    def_.useAutoMass = autoMass;
    if (body_) physics_->ApplyMass(*this);
}

float Rigidbody2D::inertia() const {
    if (!body_) return 0;
    b2Vec2 c = body_->GetLocalCenter();
    // Box2D gives the inertia about the body's origin; the parallel axis theorem moves it to the
    // centre of mass. With inertia 20, mass 2 and the centre 3 away, that is 20 - 2 * 9 = 2.
    return body_->GetInertia() - body_->GetMass() * b2Dot(c, c);
}

Vec2 Rigidbody2D::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : def_.velocity; }

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    if (!Usable(*this, "velocity", velocity.x, velocity.y)) return;
    if (body_)
        body_->SetLinearVelocity(ToB2(velocity));
    else
        def_.velocity = velocity;
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRad2Deg : def_.angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!Usable(*this, "angular velocity", degreesPerSecond)) return;
    // Box2D would turn a fixed-rotation body that is given a spin; a frozen body keeps its angle.
    if (def_.freezeRotation) return;
    if (body_)
        body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
    else
        def_.angularVelocity = degreesPerSecond;
}

void Rigidbody2D::SetGravityScale(float scale) {
    def_.gravityScale = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetDrag(float drag) {
    // Negative drag becomes 0, and so does NaN, because std::max returns its first argument when
    // the comparison is false.
    def_.linearDrag = std::max(0.0f, drag);
    if (body_) body_->SetLinearDamping(def_.linearDrag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    def_.angularDrag = std::max(0.0f, drag);
    if (body_) body_->SetAngularDamping(def_.angularDrag);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    if (def_.freezeRotation == freeze) return;
    def_.freezeRotation = freeze;
    if (freeze) def_.angularVelocity = 0;
    if (body_) {
        body_->SetFixedRotation(freeze);  // resets the mass data: ours goes back on
        physics_->ApplyMass(*this);
    }
}

void Rigidbody2D::SetContinuous(bool continuous) {
    def_.continuous = continuous;
    if (body_) body_->SetBullet(continuous);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!Usable(*this, "force", force.x, force.y)) return;
    if (!body_) return;
    if (mode == ForceMode2D::Force)
        body_->ApplyForceToCenter(ToB2(force), true);
    else
        body_->ApplyLinearImpulseToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    if (!Usable(*this, "force", force.x, force.y) ||
        !Usable(*this, "force point", worldPoint.x, worldPoint.y))
        return;
    if (!body_) return;
    // Rotation is locked, so the point of attack makes no difference and the push goes through the
    // centre.
    if (def_.freezeRotation) return AddForce(force, mode);
    if (mode == ForceMode2D::Force)
        body_->ApplyForce(ToB2(force), ToB2(worldPoint), true);
    else
        body_->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!Usable(*this, "torque", torque)) return;
    if (!body_ || def_.freezeRotation) return;
    if (mode == ForceMode2D::Force)
        body_->ApplyTorque(torque, true);
    else
        body_->ApplyAngularImpulse(torque, true);
}

Vec2 Rigidbody2D::position() const {
    return body_ ? FromB2(body_->GetPosition()) : gameObject().transform().position().xy();
}

float Rigidbody2D::rotation() const {
    return body_ ? body_->GetAngle() * kRad2Deg : gameObject().transform().rotation();
}

void Rigidbody2D::SetPosition(Vec2 position) {
    if (!Usable(*this, "position", position.x, position.y)) return;
    transform().SetPosition(position);
    if (body_) {
        body_->SetTransform(ToB2(position), body_->GetAngle());
        body_->SetAwake(true);
        // Read after the transform write above, so the stored version includes our own move and
        // the physics sync can tell it from a later one by other code.
        syncedVersion_ = transform().VersionUnkept();
    }
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!Usable(*this, "rotation", degrees)) return;
    transform().SetRotation(degrees);
    if (body_) {
        body_->SetTransform(body_->GetPosition(), degrees * kDeg2Rad);
        body_->SetAwake(true);
        syncedVersion_ = transform().VersionUnkept();
    }
}

void Rigidbody2D::MovePosition(Vec2 position) {
    if (!Usable(*this, "position", position.x, position.y)) return;
    // Only notes the target; the pose doesn't change here. The flag is separate because any finite
    // position, (0, 0) included, is a valid target. A second call before the target is used
    // replaces the first.
    hasMoveTarget_ = true;
    moveTarget_ = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!Usable(*this, "rotation", degrees)) return;
    hasMoveRotation_ = true;
    moveRotation_ = degrees;
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
    return body_ ? FromB2(body_->GetWorldCenter()) : gameObject().transform().position().xy();
}

Vec2 Rigidbody2D::GetPointVelocity(Vec2 worldPoint) const {
    // Linear velocity plus what the spin adds at that point: at 2 radians per second, a point 3
    // from the centre of mass gains a speed of 6 at right angles to its arm.
    return body_ ? FromB2(body_->GetLinearVelocityFromWorldPoint(ToB2(worldPoint))) : Vec2{};
}

bool Rigidbody2D::IsSleeping() const { return body_ && !body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

}  // namespace engine
