/*
 * Keeps a Box2D world in step with the game's bodies, colliders and joints. Components register
 * here, and structural changes are queued until SyncStructure builds them. Simulate then runs in a
 * fixed order: build what is queued, push moved transforms in, step, write poses back, and
 * dispatch contacts last, so that their handlers find the new poses. Moves are noticed by
 * comparing a transform's version with the one last synced, which WriteBack refreshes after its
 * own writes. Components and Box2D objects point at each other through raw pointers and user data,
 * so destroying either side has to clear the other.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/joint_2d.h"
#include "engine/physics/polygon_tools.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/world.h"

namespace engine {

// Box2D calls back into us from inside its step and from fixture and body destruction; we only
// record what happened and hand it to the game's components after the step.
struct PhysicsWorld::Listener : b2ContactListener, b2DestructionListener {
    explicit Listener(PhysicsWorld& p) : physics(p) {}
    void BeginContact(b2Contact* contact) override { physics.OnBegin(contact); }
    void EndContact(b2Contact* contact) override { physics.OnEnd(contact); }
    // Box2D enables a contact afresh before each PreSolve, so the refusal lasts for one sub-step
    // and the question is asked again in the next. It is asked both ways round because either body
    // may decline the other's collider.
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        if (PassesThrough(fa, fb) || PassesThrough(fb, fa)) contact->SetEnabled(false);
    }
    // Runs inside Box2D's step, while the world is locked, so the passesThrough callback must not
    // create or destroy bodies, fixtures or joints.
    static bool PassesThrough(b2Fixture* mine, b2Fixture* other) {
        Rigidbody2D* rb = RigidbodyOf(mine->GetBody());
        if (!rb || !rb->passesThrough) return false;
        Collider2D* c = ColliderOf(other);
        return c && rb->passesThrough(*c);
    }
    // Box2D calls this for joints that go because one of their bodies was destroyed, not for an
    // explicit DestroyJoint. Raising the dirty flag lets TryCreateJoint make the joint again once
    // both bodies exist.
    void SayGoodbye(b2Joint* joint) override {
        if (Joint2D* j = JointOf(joint)) {
            j->joint_ = nullptr;
            j->builtA_ = j->builtB_ = nullptr;
            physics.structureDirty_ = true;
        }
    }
    // Called for fixtures that go down with their body. Dropping them from the list keeps
    // ClearFixtures from destroying them a second time.
    void SayGoodbye(b2Fixture* fixture) override {
        if (Collider2D* c = ColliderOf(fixture)) {
            auto& list = c->fixtures_;
            list.erase(std::remove(list.begin(), list.end(), fixture), list.end());
        }
    }
    PhysicsWorld& physics;
};

namespace {

b2BodyType ToBodyType(BodyType t) {
    switch (t) {
        case BodyType::Dynamic: return b2_dynamicBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}

// A root object has depth 0 and its grandchild 2. Bodies are sorted by this so that parents are
// written before their children.
int Depth(const GameObject& o) {
    int d = 0;
    for (const GameObject* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}

// The nearest Rigidbody2D on the object or above it, simulated or not.
Rigidbody2D* NearestBody(GameObject& o) {
    for (GameObject* at = &o; at; at = at->parent())
        if (Rigidbody2D* rb = at->GetComponent<Rigidbody2D>()) return rb;
    return nullptr;
}

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// A pose Box2D can take: a non-finite one (bad data, a division by zero upstream) would corrupt its
// tree, so it is refused with one line per object.
bool UsablePose(const GameObject& o, Vec2 p, float degrees) {
    if (Finite(p) && std::isfinite(degrees) && std::fabs(p.x) < 1e7f && std::fabs(p.y) < 1e7f) return true;
    static const GameObject* lastReported = nullptr;
    if (lastReported != &o) {
        lastReported = &o;
        Log::Error("Physics: '" + o.Path() +
                   "' has no usable position or rotation; its body stays where it was");
    }
    return false;
}

// The tolerance is absolute for small values and relative to a for large ones: 1e-5 around 0.5,
// but 0.002 around 200, where floats are coarser.
bool Near(float a, float b) { return std::fabs(a - b) <= 1e-5f * std::max(1.0f, std::fabs(a)); }
bool Near(Vec2 a, Vec2 b) { return Near(a.x, b.x) && Near(a.y, b.y); }
bool Near(Vec3 a, Vec3 b) { return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z); }

// Pose of an object relative to another (position in the other's unscaled frame, rotation).
void RelativePose(const Transform& of, const Transform& to, Vec2& pos, float& rot) {
    // Turns the world offset back by the other object's rotation and ignores its scale. With the
    // other at (10,0) turned 90 degrees and this one at (10,2), the offset (0,2) becomes (2,0).
    Vec2 d = of.position().xy() - to.position().xy();
    float r = -to.rotation() * kDeg2Rad;
    float c = std::cos(r), s = std::sin(r);
    pos = {c * d.x - s * d.y, s * d.x + c * d.y};
    rot = of.rotation() - to.rotation();
}

// Turns a collider's local shapes into fixtures on a body.
class FixtureSink : public ColliderShapeSink {
public:
    FixtureSink(Collider2D& collider, std::vector<b2Fixture*>& out, b2Body* body, const Transform& bodyFrame,
                const b2FixtureDef& base)
        : out_(out), body_(body), colliderFrame_(collider.gameObject().transform()), base_(base) {
        // The inverse of the body's rotation is worked out once here and reused by ToBody for each
        // point.
        bodyPos_ = bodyFrame.position().xy();
        float r = -bodyFrame.rotation() * kDeg2Rad;
        cos_ = std::cos(r);
        sin_ = std::sin(r);
        Vec3 s = colliderFrame_.lossyScale();
        // A Box2D circle cannot be stretched, so it takes the larger axis: a scale of (2,-3)
        // multiplies the radius by 3. The absolute values keep a mirrored object from giving a
        // negative radius.
        radiusScale_ = std::max(std::fabs(s.x), std::fabs(s.y));
    }

    void Polygon(const Vec2* points, int count) override {
        std::vector<Vec2> local(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) local[static_cast<size_t>(i)] = ToBody(points[i]);
        // Checked after the move to body space, because the object's scale can flatten an outline
        // that was usable in its own space. An outline that fails adds no fixture.
        if (count > b2_maxPolygonVertices || !physics::IsUsableConvex(local)) return;
        std::vector<b2Vec2> pts;
        for (Vec2 p : physics::ConvexHull(local)) pts.push_back(engine::ToB2(p));
        b2PolygonShape shape;
        shape.Set(pts.data(), static_cast<int32>(pts.size()));
        Add(shape);
    }

    void Circle(Vec2 centre, float radius) override {
        float r = radius * radiusScale_;
        // Covers an object scaled to zero as well as a NaN radius; neither creates a fixture.
        if (!(r > 1e-4f)) return;
        b2CircleShape shape;
        shape.m_p = engine::ToB2(ToBody(centre));
        shape.m_radius = r;
        Add(shape);
    }

    void Chain(const Vec2* points, int count, bool oneSided) override {
        std::vector<Vec2> local;
        for (int i = 0; i < count; ++i) local.push_back(ToBody(points[i]));
        // Box2D does not accept chain points that nearly coincide, and scaling down can push
        // points together, so the thinning happens after the transform.
        local = physics::RemoveNearDuplicates(local, 0.01f, false);
        if (local.size() < 2) return;
        // Box2D's chain shape collides from one side, so a two-sided line is built from separate
        // edges: four points give three fixtures.
        if (!oneSided) {
            for (size_t i = 0; i + 1 < local.size(); ++i) {
                b2EdgeShape edge;
                edge.SetTwoSided(engine::ToB2(local[i]), engine::ToB2(local[i + 1]));
                Add(edge);
            }
            return;
        }
        // Box2D's chains stop bodies on the right of their direction; ours on the left.
        std::reverse(local.begin(), local.end());
        std::vector<b2Vec2> pts;
        for (Vec2 p : local) pts.push_back(engine::ToB2(p));
        // The ghost points before the start and after the end continue the line straight on. With
        // pts[0] = (0,0) and pts[1] = (2,0), prev is (-2,0). Both need at least two points, which
        // the size check above ensures.
        b2Vec2 prev = pts[0] + (pts[0] - pts[1]);
        b2Vec2 next = pts.back() + (pts.back() - pts[pts.size() - 2]);
        b2ChainShape chain;
        chain.CreateChain(pts.data(), static_cast<int32>(pts.size()), prev, next);
        Add(chain);
    }

private:
    // Goes through world space, so the collider's full scale ends up baked into the fixture's
    // points. That is why a change of scale needs a rebuild and cannot be handled by moving the
    // body.
    Vec2 ToBody(Vec2 local) const {
        Vec2 w = colliderFrame_.TransformPoint(Vec3(local, 0)).xy() - bodyPos_;
        return {cos_ * w.x - sin_ * w.y, sin_ * w.x + cos_ * w.y};
    }
    void Add(const b2Shape& shape) {
        b2FixtureDef def = base_;
        def.shape = &shape;
        // CreateFixture copies the shape, so the callers can pass shapes that live on their stack.
        out_.push_back(body_->CreateFixture(&def));
    }

    std::vector<b2Fixture*>& out_;
    b2Body* body_;
    const Transform& colliderFrame_;
    b2FixtureDef base_;
    Vec2 bodyPos_;
    float cos_ = 1, sin_ = 0, radiusScale_ = 1;
};

}  // namespace

// ---------------- life ----------------

PhysicsWorld::PhysicsWorld() : PhysicsWorld(LayerTable::Project()) {}

// The project's default constructor ends up here too. Box2D keeps the listeners as plain pointers,
// so listener_ has to live as long as they are set.
PhysicsWorld::PhysicsWorld(const LayerTable& layers)
    : world_(std::make_unique<b2World>(b2Vec2(0, physics::kGravityY))),
      listener_(std::make_unique<Listener>(*this)),
      layers_(layers) {
    world_->SetContactListener(listener_.get());
    world_->SetDestructionListener(listener_.get());
    world_->SetAutoClearForces(false);  // forces last the whole fixed step, over every sub-step
    b2BodyDef def;
    // A static body without shapes at the origin. Joints without a connected body use it as their
    // other end, so their anchor on that side is in world coordinates.
    ground_ = world_->CreateBody(&def);
}

PhysicsWorld::~PhysicsWorld() {
    // Components that outlive us (they shouldn't) forget their Box2D objects.
    for (Rigidbody2D* rb : bodies_) {
        rb->body_ = nullptr;
        rb->physics_ = nullptr;
        rb->colliders_.clear();
    }
    for (Collider2D* c : colliders_) {
        c->fixtures_.clear();
        c->body_ = c->ownStatic_ = nullptr;
        c->attachedBody_ = nullptr;
        c->physics_ = nullptr;
    }
    for (Joint2D* j : joints_) {
        j->joint_ = nullptr;
        j->physics_ = nullptr;
    }
    // Taken off before the members are destroyed, so the world is not left holding pointers to a
    // listener that is gone.
    world_->SetContactListener(nullptr);
    world_->SetDestructionListener(nullptr);
}

// Adds the system on first use, so callers always get a world and need no null check.
PhysicsWorld& PhysicsWorld::Of(World& world) {
    if (PhysicsWorld* p = world.GetSystem<PhysicsWorld>()) return *p;
    return world.AddSystem<PhysicsWorld>();
}

Vec2 PhysicsWorld::gravity() const { return FromB2(world_->GetGravity()); }

void PhysicsWorld::SetGravity(Vec2 gravity) {
    world_->SetGravity(engine::ToB2(gravity));
    // A sleeping body would ignore the new gravity and keep hanging where it is, so the ones that
    // can move are woken.
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) b->SetAwake(b->GetType() != b2_staticBody);
}

void PhysicsWorld::SetLayers(const LayerTable& layers) {
    layers_ = layers;
    for (Collider2D* c : colliders_) c->builtLayer_ = -1;  // refiltered at the next sync
    // SyncTransforms compares layers just when the global change counter differs from this value.
    // Setting it to all ones forces that comparison; otherwise the -1 marks could go unnoticed
    // until some object changes its layer.
    layersComparedAt_ = ~uint64_t{0};
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    layers_.SetCollision(a, b, collide);
    for (Collider2D* c : colliders_) c->builtLayer_ = -1;
    layersComparedAt_ = ~uint64_t{0};
}

int PhysicsWorld::bodyCount() const { return world_->GetBodyCount() - 1; }  // without the ground point
int PhysicsWorld::contactCount() const { return world_->GetContactCount(); }

// Layer 3 gives bit 8. A layer outside 0 to 15 falls back to bit 0, so such an object is filtered
// as if it were on layer 0 instead of colliding with nothing.
uint16_t PhysicsWorld::CategoryBits(int layer) const {
    return layer >= 0 && layer < physics::kMaxLayers ? uint16_t(1u << layer) : uint16_t(1);
}

// Makes the key independent of the order of the two numbers: (7,3) and (3,7) both give 3 in the
// upper half and 7 in the lower.
uint64_t PhysicsWorld::PairKey(uint32_t a, uint32_t b) {
    if (a > b) std::swap(a, b);
    return (uint64_t(a) << 32) | b;
}

// ---------------- registration ----------------

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
    // Adding twice is harmless: the list is checked here, and CreateBody returns early when a body
    // exists.
    if (std::find(bodies_.begin(), bodies_.end(), &rb) == bodies_.end()) bodies_.push_back(&rb);
    rb.physics_ = this;
    rb.syncTransform_ = &rb.gameObject().transform();
    CreateBody(rb);
}

// The Box2D body goes first, while the component is still listed. Its colliders are queued and
// find a new owner at the next sync.
void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
    DestroyBody(rb);
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &rb), bodies_.end());
}

void PhysicsWorld::CreateBody(Rigidbody2D& rb) {
    if (rb.body_) return;
    const Transform& t = rb.gameObject().transform();
    b2BodyDef def;
    def.type = ToBodyType(rb.def_.type);
    // When the pose is refused, def keeps Box2D's defaults, and the body starts at the origin with
    // angle 0.
    if (UsablePose(rb.gameObject(), t.position().xy(), t.rotation())) {
        def.position = engine::ToB2(t.position().xy());
        def.angle = t.rotation() * kDeg2Rad;
    }
    def.linearVelocity = engine::ToB2(rb.def_.velocity);
    def.angularVelocity = rb.def_.freezeRotation ? 0 : rb.def_.angularVelocity * kDeg2Rad;
    def.linearDamping = rb.def_.linearDrag;
    def.angularDamping = rb.def_.angularDrag;
    def.gravityScale = rb.def_.gravityScale;
    def.fixedRotation = rb.def_.freezeRotation;
    def.bullet = rb.def_.continuous;
    def.allowSleep = rb.def_.allowSleep;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = world_->CreateBody(&def);
    // Recording the version here keeps the next SyncTransforms from treating the starting pose as
    // a teleport.
    rb.syncedVersion_ = t.Version();
    rb.depth_ = Depth(rb.gameObject());
    rb.hasMoveTarget_ = rb.hasMoveRotation_ = false;
    // There are no fixtures yet, so this sets the mass of a shapeless body. BuildCollider applies
    // it again as shapes arrive.
    ApplyMass(rb);
    bodiesDirty_ = true;
    // Colliders here and below now belong to this body (or to a closer one).
    rb.gameObject().Walk(
        [&](GameObject& o) {
            for (Collider2D* c : o.GetComponents<Collider2D>())
                if (c->physics_ == this) {
                    // SyncStructure skips a queued collider whose shape is not dirty, so the flag
                    // is needed to move existing fixtures over to the new body.
                    c->shapeDirty_ = true;
                    QueueCollider(*c);
                }
        },
        false);
    structureDirty_ = true;
}

void PhysicsWorld::DestroyBody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    // A copy, because ClearFixtures erases each collider from rb.colliders_ while this loop runs.
    auto attached = rb.colliders_;
    for (Collider2D* c : attached) {
        ClearFixtures(*c);
        c->shapeDirty_ = true;
        QueueCollider(*c);  // re-resolved: static, a parent's body, or nothing while we are off
    }
    rb.colliders_.clear();
    world_->DestroyBody(rb.body_);  // its joints go too (the listener tells their components)
    rb.body_ = nullptr;
    // A body that comes back starts at rest.
    rb.def_.velocity = {};
    rb.def_.angularVelocity = 0;
}

void PhysicsWorld::AddCollider(Collider2D& c) {
    if (std::find(colliders_.begin(), colliders_.end(), &c) == colliders_.end()) colliders_.push_back(&c);
    c.physics_ = this;
    c.syncTransform_ = &c.gameObject().transform();
    // A collider that is removed and added again gets a new number, so a serial stands for one
    // registration.
    c.serial_ = nextSerial_++;
    c.shapeDirty_ = true;
    QueueCollider(c);
}

void PhysicsWorld::RemoveCollider(Collider2D& c) {
    ClearFixtures(c);
    // The entry in dirtyColliders_ stays where it is; SyncStructure skips entries whose flag is
    // off, which saves a search here.
    c.queued_ = false;
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
}

// The flag keeps a collider to one entry in the queue however many changes it sees before the next
// sync. The work waits until then, so several changes cost one rebuild.
void PhysicsWorld::QueueCollider(Collider2D& c) {
    structureDirty_ = true;
    if (c.queued_) return;
    c.queued_ = true;
    dirtyColliders_.emplace_back(&c);
}

void PhysicsWorld::AddJoint(Joint2D& j) {
    if (std::find(joints_.begin(), joints_.end(), &j) == joints_.end()) {
        joints_.push_back(&j);
        // A second, short list spares Simulate from looking through the other joints after each
        // step.
        if (j.appliedAfterEachStep_) jointsAppliedAfterStep_.push_back(&j);
    }
    j.physics_ = this;
    structureDirty_ = true;
}

void PhysicsWorld::RemoveJoint(Joint2D& j) {
    DestroyJoint(j);
    joints_.erase(std::remove(joints_.begin(), joints_.end(), &j), joints_.end());
    jointsAppliedAfterStep_.erase(
        std::remove(jointsAppliedAfterStep_.begin(), jointsAppliedAfterStep_.end(), &j),
        jointsAppliedAfterStep_.end());
}

// Only takes the old joint down; SyncStructure makes the new one with the settings it finds then.
void PhysicsWorld::RebuildJoint(Joint2D& j) {
    DestroyJoint(j);
    structureDirty_ = true;
}

void PhysicsWorld::DestroyJoint(Joint2D& j) {
    if (j.joint_) {
        b2Joint* joint = j.joint_;
        // The user data and joint_ are cleared before the Box2D joint goes, so neither side can
        // lead to the other during or after its destruction.
        joint->GetUserData().pointer = 0;
        j.joint_ = nullptr;
        world_->DestroyJoint(joint);
    }
    j.builtA_ = j.builtB_ = nullptr;
}

// ---------------- bodies, shapes, joints ----------------

void PhysicsWorld::ApplyBodyType(Rigidbody2D& rb) {
    if (!rb.body_) return;
    rb.body_->SetType(ToBodyType(rb.def_.type));  // keeps the pose
    // A body that has just become dynamic needs mass and inertia worked out, since ApplyMass does
    // nothing for the other types.
    ApplyMass(rb);
    rb.body_->SetAwake(true);
}

// Keeps the centre and the spread given by the shapes' densities and scales them to the wanted
// mass. It has to run again whenever fixtures come or go, because ResetMassData starts over from
// the current shapes.
void PhysicsWorld::ApplyMass(Rigidbody2D& rb) {
    b2Body* body = rb.body_;
    if (!body || body->GetType() != b2_dynamicBody) return;
    body->ResetMassData();  // from the shapes' density: the centre and the spread of the mass
    if (rb.def_.useAutoMass) return;
    b2MassData md;
    body->GetMassData(&md);
    // Box2D replaces a mass of zero or less with 1 kg, so the floor keeps very light bodies light.
    float m = std::max(rb.def_.mass, 1e-4f);
    if (md.mass > 0) {
        // Box2D gives inertia about the body's origin, so the part due to the centre's offset is
        // taken out before scaling and added back for the new mass. With mass 2, centre (1,0),
        // inertia 3 and a wanted mass of 6, the inertia about the centre is 1, and the result is 1
        // * 3 + 6 * 1 = 9.
        float cc = b2Dot(md.center, md.center);
        float aboutCentre = md.I - md.mass * cc;
        // Box2D reports no inertia of its own for a body with fixed rotation, so a small positive
        // value takes its place.
        if (!(aboutCentre > 0)) aboutCentre = 0.1f * md.mass;
        md.I = aboutCentre * (m / md.mass) + m * cc;
    } else {
        md.center.SetZero();
        md.I = 0.1f * m;  // a body without shapes (a wheel hub) turns like a small disc
    }
    md.mass = m;
    body->SetMassData(&md);
}

void PhysicsWorld::ClearFixtures(Collider2D& c) {
    // DestroyFixture does not call SayGoodbye, so the list is not changed under this loop. The
    // fixtures must go before the body they sit on is destroyed or forgotten below.
    for (b2Fixture* f : c.fixtures_) {
        c.body_->DestroyFixture(f);  // touching contacts end here (queued exits)
    }
    c.fixtures_.clear();
    if (c.ownStatic_) {
        world_->DestroyBody(c.ownStatic_);
        c.ownStatic_ = nullptr;
    }
    if (Rigidbody2D* rb = c.attachedBody_) {
        rb->colliders_.erase(std::remove(rb->colliders_.begin(), rb->colliders_.end(), &c),
                             rb->colliders_.end());
        // The body has lost part of its shapes, so its centre of mass and inertia are worked out
        // again.
        if (rb->body_) ApplyMass(*rb);
    }
    c.attachedBody_ = nullptr;
    c.body_ = nullptr;
}

// Starts from nothing each time, so it serves both the first build and later rebuilds. A collider
// with a Rigidbody2D on its object or above it joins that body; any other gets a static body of
// its own.
void PhysicsWorld::BuildCollider(Collider2D& c) {
    ClearFixtures(c);
    GameObject& obj = c.gameObject();
    Rigidbody2D* rb = NearestBody(obj);
    c.shapeDirty_ = false;
    // These values record what the fixtures are made from, and the sync functions compare against
    // them later to decide whether a rebuild is due.
    c.builtTrigger_ = c.isTrigger_;
    c.builtLayer_ = obj.layer();
    c.builtScale_ = obj.transform().lossyScale();
    c.syncedVersion_ = obj.transform().Version();
    // Body_ stays null here, so SyncTransforms skips this collider until CreateBody queues it
    // again.
    if (rb && !rb->body_) return;  // its body is switched off: so are we

    const Transform* frame = &obj.transform();
    if (rb) {
        c.body_ = rb->body_;
        c.attachedBody_ = rb;
        rb->colliders_.push_back(&c);
        frame = &rb->gameObject().transform();
        // Kept so that SyncTransforms can tell a collider that moved within its body from one that
        // was merely carried along.
        RelativePose(obj.transform(), *frame, c.builtRelPos_, c.builtRelRot_);
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        if (UsablePose(obj, obj.transform().position().xy(), obj.transform().rotation())) {
            def.position = engine::ToB2(obj.transform().position().xy());
            def.angle = obj.transform().rotation() * kDeg2Rad;
        }
        c.ownStatic_ = world_->CreateBody(&def);
        c.body_ = c.ownStatic_;
    }
    b2FixtureDef base;
    base.friction = c.material_.friction;
    base.restitution = c.material_.bounciness;
    base.density = c.density_;
    base.isSensor = c.isTrigger_;
    base.filter.categoryBits = CategoryBits(c.builtLayer_);
    base.filter.maskBits = layers_.CollisionMask(c.builtLayer_);
    // ColliderOf leads from a fixture back to its component through this pointer, which queries
    // and contact callbacks depend on.
    base.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    FixtureSink sink(c, c.fixtures_, c.body_, *frame, base);
    c.BuildShapes(sink);
    if (rb) ApplyMass(*rb);
}

// Changes the fixtures in place, which keeps existing contacts alive where a rebuild would end
// them. Box2D mixes friction and restitution when a contact begins, so contacts that already exist
// must be told to mix them again.
void PhysicsWorld::RefreshMaterial(Collider2D& c) {
    for (b2Fixture* f : c.fixtures_) {
        f->SetFriction(c.material_.friction);
        f->SetRestitution(c.material_.bounciness);
    }
    if (!c.body_) return;
    for (b2ContactEdge* ce = c.body_->GetContactList(); ce; ce = ce->next) {
        b2Contact* k = ce->contact;
        if (ColliderOf(k->GetFixtureA()) == &c || ColliderOf(k->GetFixtureB()) == &c) {
            k->ResetFriction();
            k->ResetRestitution();
        }
    }
}

// Safe to call again at each sync: it returns when the joint exists or a needed body is missing,
// and a later sync gets another chance.
void PhysicsWorld::TryCreateJoint(Joint2D& j) {
    if (j.joint_ || !j.isActiveAndEnabled()) return;
    Rigidbody2D* own = j.gameObject().GetComponent<Rigidbody2D>();
    if (!own || !own->body_) return;
    Rigidbody2D* other = j.connected_.Get();
    // A connected body that was set but is gone means no joint. Without the hasConnected_ test the
    // joint would be tied to the ground instead.
    if (other == own || (j.hasConnected_ && !other)) return;
    if (other && !other->body_) return;  // waits for the connected body
    b2Body* a = other ? other->body_ : ground_;
    b2Body* b = own->body_;
    Vec2 localB = j.anchor_;
    Vec2 localA = j.connectedAnchor_;
    // Picks the point on the other body that coincides with our anchor right now, so the joint
    // starts without a pull. With our unrotated body at (5,2), anchor (0,1) and the ground as the
    // other end, it becomes (5,3). The result is stored in the component.
    if (j.autoConnectedAnchor_) {
        b2Vec2 w = b->GetWorldPoint(engine::ToB2(localB));
        localA = FromB2(a->GetLocalPoint(w));
        j.connectedAnchor_ = localA;
    }
    j.joint_ = j.Create(*world_, a, b, localA, localB);
    if (!j.joint_) return;
    j.joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(&j);
    j.builtA_ = a;
    j.builtB_ = b;
    j.Apply();
}

void PhysicsWorld::SyncStructure() {
    if (!structureDirty_) return;
    // Lowered before the work starts, so a change made while building raises it again and is not
    // lost.
    structureDirty_ = false;
    // Goes by index because building may queue more colliders and make the vector reallocate.
    for (size_t i = 0; i < dirtyColliders_.size(); ++i) {
        Collider2D* c = dirtyColliders_[i].Get();
        if (!c || !c->queued_ || c->physics_ != this) continue;
        c->queued_ = false;
        if (!c->isActiveAndEnabled()) continue;
        // A trigger flag switched and switched back before the sync matches the built one again
        // and costs no rebuild.
        bool needed = c->shapeDirty_ || c->isTrigger_ != c->builtTrigger_;
        if (needed) BuildCollider(*c);
    }
    dirtyColliders_.clear();
    // Tries the whole list, since a joint may have been waiting for a body that has only now
    // appeared.
    for (size_t i = 0; i < joints_.size(); ++i) TryCreateJoint(*joints_[i]);
    if (bodiesDirty_) {
        std::stable_sort(bodies_.begin(), bodies_.end(),
                         [](const Rigidbody2D* a, const Rigidbody2D* b) { return a->depth_ < b->depth_; });
        bodiesDirty_ = false;
    }
}

// ---------------- the step ----------------

void PhysicsWorld::SyncTransforms(float dt) {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->body_;
        if (!body) continue;
        const Transform& t = *rb->syncTransform_;
        uint64_t v = t.VersionUnkept();
        if (v != rb->syncedVersion_) {  // moved by code, reparented or re-activated: the body follows
            rb->syncedVersion_ = v;
            int depth = Depth(rb->gameObject());
            if (depth != rb->depth_) {
                rb->depth_ = depth;
                // The order is not fixed here, as this loop is walking the list; WriteBack sorts
                // it before it is needed.
                bodiesDirty_ = true;
            }
            if (UsablePose(rb->gameObject(), t.position().xy(), t.rotation())) {
                body->SetTransform(engine::ToB2(t.position().xy()), t.rotation() * kDeg2Rad);
                body->SetAwake(true);
            }
        }
        if (rb->hasMoveTarget_ || rb->hasMoveRotation_) {
            // Gives the velocity that covers the remaining way in exactly one fixed step: from x =
            // 2 to a target at 5 in 1/60 s is 180 units/s. The division relies on Simulate having
            // refused a dt of zero.
            float inv = 1.0f / dt;
            if (rb->hasMoveTarget_)
                body->SetLinearVelocity(engine::ToB2((rb->moveTarget_ - FromB2(body->GetPosition())) * inv));
            if (rb->hasMoveRotation_ && !rb->def_.freezeRotation)
                body->SetAngularVelocity((rb->moveRotation_ * kDeg2Rad - body->GetAngle()) * inv);
        }
        if (rb->def_.freezeRotation && body->GetAngularVelocity() != 0) body->SetAngularVelocity(0);
    }
    // A collider's filter is made from its object's layer when it is built, so the two can differ
    // only after a layer change or a new layer table.
    const uint64_t layerChanges = GameObject::LayerChanges();
    const bool compareLayers = layerChanges != layersComparedAt_;
    layersComparedAt_ = layerChanges;
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D* c = colliders_[i];
        if (!c->body_) continue;
        if (compareLayers && c->gameObject().layer() != c->builtLayer_) {
            c->builtLayer_ = c->gameObject().layer();
            b2Filter filter;
            filter.categoryBits = CategoryBits(c->builtLayer_);
            filter.maskBits = layers_.CollisionMask(c->builtLayer_);
            // Box2D refilters existing contacts after this call, so a layer change needs no new
            // fixtures.
            for (b2Fixture* f : c->fixtures_) f->SetFilterData(filter);
        }
        const Transform& t = *c->syncTransform_;
        uint64_t v = t.VersionUnkept();
        if (v == c->syncedVersion_) continue;
        c->syncedVersion_ = v;
        GameObject& obj = c->gameObject();
        // Reparented under another body (or away from one), or scaled: made again.
        Rigidbody2D* nearest = NearestBody(obj);
        if (nearest != c->attachedBody_ || (!nearest && !c->ownStatic_) ||
            !Near(t.lossyScale(), c->builtScale_)) {
            BuildCollider(*c);
            continue;
        }
        if (c->ownStatic_) {
            if (UsablePose(obj, t.position().xy(), t.rotation()))
                c->ownStatic_->SetTransform(engine::ToB2(t.position().xy()), t.rotation() * kDeg2Rad);
            continue;
        }
        // A collider on the body's own object moves with it. One on a child object has its offset
        // baked into its fixtures, so it is rebuilt when that offset changes, and left alone when
        // the whole object tree has moved together.
        if (c->attachedBody_ && &c->attachedBody_->gameObject() != &obj) {
            Vec2 pos;
            float rot;
            RelativePose(t, c->attachedBody_->gameObject().transform(), pos, rot);
            if (!Near(pos, c->builtRelPos_) || !Near(rot, c->builtRelRot_)) BuildCollider(*c);
        }
    }
}

void PhysicsWorld::WriteBack() {
    if (bodiesDirty_) {  // parents write their pose before their children
        std::stable_sort(bodies_.begin(), bodies_.end(),
                         [](const Rigidbody2D* a, const Rigidbody2D* b) { return a->depth_ < b->depth_; });
        bodiesDirty_ = false;
    }
    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->body_;
        if (!body) continue;
        if (rb->hasMoveTarget_ || rb->hasMoveRotation_) {
            // A kinematic body has nothing to slow it down and would run on past its target, so
            // its move velocity is taken away. Dynamic bodies keep theirs.
            if (rb->def_.type == BodyType::Kinematic) {
                if (rb->hasMoveTarget_) body->SetLinearVelocity(b2Vec2(0, 0));
                if (rb->hasMoveRotation_) body->SetAngularVelocity(0);
            }
            rb->hasMoveTarget_ = rb->hasMoveRotation_ = false;
        }
        if (body->GetType() == b2_staticBody) continue;
        // Nothing here keeps a world value of what it moves: a kept one under a moving body would
        // make the next write walk down to forget it.
        Transform& t = *rb->syncTransform_;
        // A sleeping body is skipped when its transform is unchanged. If a parent written earlier
        // in this loop has shifted it, the pose is written again so the object stays where its
        // body lies.
        if (!body->IsAwake() && rb->syncedVersion_ == t.VersionUnkept()) continue;
        b2Vec2 p = body->GetPosition();
        // Box2D knows no depth, so z is carried over from the transform.
        t.SetPosition(Vec3(p.x, p.y, t.positionUnkept().z));
        t.SetRotationUnkept(body->GetAngle() * kRad2Deg);
    }
    // Our own writes are not teleports. The colliders they moved are the attached ones, each on its
    // body's list: the static colliders are not read here.
    for (Rigidbody2D* rb : bodies_) {
        // Needs a loop of its own after the writes, because moving a parent also changes the
        // versions of the objects below it.
        if (rb->body_) rb->syncedVersion_ = rb->syncTransform_->VersionUnkept();
        for (Collider2D* c : rb->colliders_) c->syncedVersion_ = c->syncTransform_->VersionUnkept();
    }
}

void PhysicsWorld::FixedStep(World&, float dt) { Simulate(dt); }

void PhysicsWorld::Simulate(float dt) {
    // Refuses zero, negative and NaN steps before any division by dt.
    if (!(dt > 0)) return;
    SyncStructure();
    SyncTransforms(dt);

    // Enough equal sub-steps that nothing moves further than Box2D allows in one of them.
    float fastest = 0, fastestSpin = 0;
    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->body_;
        if (!body || body->GetType() == b2_staticBody || !body->IsAwake()) continue;
        if (body->GetPosition().y < floor_ && body->GetType() == b2_dynamicBody) {
            body->SetAwake(false);  // fallen out of the world: nothing down there to meet
            continue;
        }
        // Compares squared speeds, so a single square root after the loop is enough.
        fastest = std::max(fastest, body->GetLinearVelocity().LengthSquared());
        fastestSpin = std::max(fastestSpin, std::fabs(body->GetAngularVelocity()));
    }
    fastest = std::sqrt(fastest);
    // At 250 units/s and 1/60 s a body covers 4.17 units; divided by 1.5 that is 2.78, so three
    // sub-steps of 1/180 s are taken. A world at rest gives 0 and is raised to one step, and
    // speeds above 720 units/s stay at eight.
    int steps = static_cast<int>(std::ceil(
        std::max(fastest * dt / physics::kSafeTranslation, fastestSpin * dt / physics::kSafeRotation)));
    steps = std::clamp(steps, 1, physics::kMaxSubSteps);
    lastSubSteps_ = steps;
    float h = dt / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i)
        world_->Step(h, physics::kVelocityIterations, physics::kPositionIterations);
    // Automatic clearing is switched off in the constructor, so forces would pile up from one
    // fixed step to the next without this call.
    world_->ClearForces();

    WriteBack();
    for (Joint2D* j : jointsAppliedAfterStep_)
        if (j->joint_) j->Apply();  // springs follow mass changes
    DispatchContacts();
}

void PhysicsWorld::BeforeSceneChange(World&) {}

}  // namespace engine
