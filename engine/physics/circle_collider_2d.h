#pragma once
#include "engine/physics/collider_2d.h"

namespace engine {

// A circle of radius around the offset. A scaled object scales the radius by its larger axis.
class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius, Vec2 offset = {}) : radius_(radius) { SetOffset(offset); }
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    void BuildShapes(ColliderShapeSink& sink) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
