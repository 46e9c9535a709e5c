#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/object/component.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

// Friction and bounciness of a collider's surface (Box2D mixes friction as the square root of the
// product and takes the larger bounciness).
struct PhysicsMaterial2D {
    std::string name;
    float friction = 0.4f;
    float bounciness = 0;
};

// Receives a collider's shapes in the collider object's local space (offset and scale included by
// the collider's own code: points are as they stand in the object's frame).
class ColliderShapeSink {
public:
    virtual ~ColliderShapeSink() = default;
    virtual void Polygon(const Vec2* points, int count) = 0;  // convex, 3..8 points
    virtual void Circle(Vec2 centre, float radius) = 0;
    virtual void Chain(const Vec2* points, int count, bool oneSided) = 0;  // 2+ distinct points
};

// Base of every collider: a shape on the object, attached to the nearest body on the object or its
// parents (a collider without a body is static, and follows its transform when moved).
// Enabled with the object; a sensor ("trigger") reports contacts without pushing.
class Collider2D : public Component {
public:
    Collider2D() { HearNoContacts(); }
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    const PhysicsMaterial2D& sharedMaterial() const { return material_; }
    void SetSharedMaterial(const PhysicsMaterial2D& material);
    float density() const { return density_; }
    void SetDensity(float density);

    Rigidbody2D* attachedRigidbody() const { return attachedBody_; }
    bool IsSimulated() const { return !fixtures_.empty(); }
    Rect bounds() const;  // world box around the built shapes (empty rect when none)
    bool OverlapPoint(Vec2 worldPoint) const;
    int ShapeCount() const { return static_cast<int>(fixtures_.size()); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The collider's shapes, in its object's local space (offset included).
    virtual void BuildShapes(ColliderShapeSink& sink) const = 0;
    // Subclasses call this when their shape changed; rebuilt at the next physics sync.
    void MarkShapeChanged();

private:
    friend class PhysicsWorld;
    // What the physics sync reads of every collider at each step, side by side: it need not read
    // the component's first line or the object for it.
    b2Body* body_ = nullptr;                    // the body the fixtures are on
    const Transform* syncTransform_ = nullptr;  // our object's, set when the physics takes us in
    uint64_t syncedVersion_ = 0;
    bool isTrigger_ = false;
    Vec2 offset_{};
    PhysicsMaterial2D material_;
    float density_ = 1;

    PhysicsWorld* physics_ = nullptr;
    Rigidbody2D* attachedBody_ = nullptr;
    b2Body* ownStatic_ = nullptr;  // our own static body when no Rigidbody2D is above us
    std::vector<b2Fixture*> fixtures_;
    uint32_t serial_ = 0;
    Vec3 builtScale_{1, 1, 1};
    Vec2 builtRelPos_{};  // the object's pose relative to the body when built
    float builtRelRot_ = 0;
    int builtLayer_ = -1;
    bool builtTrigger_ = false;
    bool shapeDirty_ = true;
    bool queued_ = false;
};

}  // namespace engine
