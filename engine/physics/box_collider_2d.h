#pragma once
#include "engine/physics/collider_2d.h"

namespace engine {

// An axis-aligned box in the object's frame: size and offset (the box's centre).
class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vec2 size, Vec2 offset = {}) : size_(size) { SetOffset(offset); }
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);

protected:
    void BuildShapes(ColliderShapeSink& sink) const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace engine
