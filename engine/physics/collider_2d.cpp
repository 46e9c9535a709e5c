/*
 * Passes a collider's changes on to the physics world and answers questions about its built
 * shapes. Enabling finds the PhysicsWorld of the current world and registers there; the setters
 * store their value first and notify physics only while registered, so before that they just
 * change fields. Bounds and point tests read the Box2D fixtures, so a queued shape change does not
 * show in them until the rebuild.
 */
#include "engine/physics/collider_2d.h"

#include <cfloat>

#include "engine/object/game_object.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/world.h"

namespace engine {

Collider2D::~Collider2D() {
    // Still set only when the collider dies without an OnDisable since its last OnEnable.
    if (physics_) physics_->RemoveCollider(*this);
}

void Collider2D::OnEnable() {
    physics_ = &PhysicsWorld::Of(world());
    physics_->AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (physics_) physics_->RemoveCollider(*this);
    physics_ = nullptr;  // nothing more to tell it until we are enabled again
}

void Collider2D::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    // Rebuilt at the next sync unless it is switched back before then.
    if (physics_) physics_->QueueCollider(*this);
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    MarkShapeChanged();
}

void Collider2D::SetSharedMaterial(const PhysicsMaterial2D& material) {
    material_ = material;
    if (physics_) physics_->RefreshMaterial(*this);
}

void Collider2D::SetDensity(float density) {
    density_ = std::max(0.0f, density);
    MarkShapeChanged();
}

void Collider2D::MarkShapeChanged() {
    shapeDirty_ = true;
    if (physics_) physics_->QueueCollider(*this);
}

Rect Collider2D::bounds() const {
    bool any = false;
    b2AABB box;
    // A fixture can hold several children, as a chain has one per edge. The first child replaces
    // box instead of joining it, because a fresh b2AABB has unset corners.
    for (b2Fixture* f : fixtures_) {
        const b2Shape* shape = f->GetShape();
        for (int i = 0; i < shape->GetChildCount(); ++i) {
            b2AABB child;
            shape->ComputeAABB(&child, f->GetBody()->GetTransform(), i);
            // A circle's m_radius is its real size, so it must not be trimmed off here.
            if (shape->GetType() == b2Shape::e_polygon) {  // without Box2D's thin skin
                b2Vec2 skin(shape->m_radius, shape->m_radius);
                child.lowerBound += skin;
                child.upperBound -= skin;
            }
            if (any)
                box.Combine(child);
            else
                box = child;
            any = true;
        }
    }
    if (!any) return {};
    // Corners become origin and size: (1, 2) and (4, 3) give {1, 2, 3, 1}.
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
            box.upperBound.y - box.lowerBound.y};
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    // A Box2D chain has no inside, so an edge collider never contains a point.
    for (b2Fixture* f : fixtures_)
        if (f->TestPoint(ToB2(worldPoint))) return true;
    return false;
}

GameObject* RaycastHit2D::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

}  // namespace engine
