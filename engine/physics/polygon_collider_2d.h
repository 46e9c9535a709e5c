#pragma once
#include <vector>

#include "engine/physics/collider_2d.h"

namespace engine {

// A polygon outline (either winding). A convex outline of up to 8 points is one shape; a bigger or
// concave one is split into convex pieces. Outlines that cross themselves or have no area log once
// and build nothing.
class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D() = default;
    explicit PolygonCollider2D(std::vector<Vec2> points) : points_(std::move(points)) {}
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

protected:
    void BuildShapes(ColliderShapeSink& sink) const override;

private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    mutable bool reported_ = false;
};

}  // namespace engine
