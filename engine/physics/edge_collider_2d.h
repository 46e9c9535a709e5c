#pragma once
#include <vector>

#include "engine/physics/collider_2d.h"

namespace engine {

// A line through points (ground strips, outlines). Near-duplicate points are dropped. Two-sided by
// default: it stops bodies from either side. One-sided, it is a smooth chain that only stops bodies
// coming from the left of its direction (from above, for points running left to right), so wheels
// roll over its joints without catching; bodies below pass up through it. Rays hit it from both sides.
class EdgeCollider2D : public Collider2D {
public:
    EdgeCollider2D() = default;
    explicit EdgeCollider2D(std::vector<Vec2> points, bool oneSided = false)
        : points_(std::move(points)), oneSided_(oneSided) {}
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);
    bool oneSided() const { return oneSided_; }
    void SetOneSided(bool oneSided);
    int edgeCount() const { return points_.size() < 2 ? 0 : static_cast<int>(points_.size()) - 1; }

protected:
    void BuildShapes(ColliderShapeSink& sink) const override;

private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
    bool oneSided_ = false;
};

}  // namespace engine
