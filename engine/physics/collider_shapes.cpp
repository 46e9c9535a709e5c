// The four collider shapes: what each hands the physics world.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/polygon_tools.h"

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    MarkShapeChanged();
}

void BoxCollider2D::BuildShapes(ColliderShapeSink& sink) const {
    // Taking the absolute size keeps the corners counter-clockwise for a negative one: size (-2,
    // 1) at offset (1, 0) gives half extents 1 and 0.5, and corners running from (0, -0.5) to (2,
    // 0.5).
    float hx = std::fabs(size_.x) * 0.5f, hy = std::fabs(size_.y) * 0.5f;
    Vec2 c = offset();
    Vec2 corners[4] = {
        {c.x - hx, c.y - hy}, {c.x + hx, c.y - hy}, {c.x + hx, c.y + hy}, {c.x - hx, c.y + hy}};
    sink.Polygon(corners, 4);
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeChanged();
}

void CircleCollider2D::BuildShapes(ColliderShapeSink& sink) const {
    sink.Circle(offset(), std::fabs(radius_));
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    // A new outline may be reported again if it is bad too.
    reported_ = false;
    MarkShapeChanged();
}

void PolygonCollider2D::BuildShapes(ColliderShapeSink& sink) const {
    std::vector<Vec2> ring;
    ring.reserve(points_.size());
    for (Vec2 p : points_) ring.push_back(p + offset());
    ring = physics::RemoveNearDuplicates(ring, 0.003f, true);
    // A small convex outline goes through whole as one polygon; a concave or longer one is cut
    // into convex pieces that respect the same vertex limit.
    if (static_cast<int>(ring.size()) <= physics::kMaxPolygonVertices && physics::IsConvex(ring)) {
        sink.Polygon(ring.data(), static_cast<int>(ring.size()));
        return;
    }
    auto pieces = physics::DecomposeConvex(ring, physics::kMaxPolygonVertices);
    // Shapes are built again after each change, so the flag keeps one bad outline from repeating
    // its warning. The count in the message is that of the points as set, before near duplicates
    // are dropped.
    if (pieces.empty() && !reported_) {
        reported_ = true;
        Log::Warning("Polygon collider on '" + gameObject().Path() + "' has an outline of " +
                     std::to_string(points_.size()) +
                     " points that crosses itself or has no area; it has no shape");
    }
    for (const auto& piece : pieces) sink.Polygon(piece.data(), static_cast<int>(piece.size()));
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    MarkShapeChanged();
}

void EdgeCollider2D::SetOneSided(bool oneSided) {
    // Setting the same value again costs no rebuild, whereas SetPoints marks the shape changed
    // without comparing.
    if (oneSided_ == oneSided) return;
    oneSided_ = oneSided;
    MarkShapeChanged();
}

void EdgeCollider2D::BuildShapes(ColliderShapeSink& sink) const {
    std::vector<Vec2> pts;
    pts.reserve(points_.size());
    for (Vec2 p : points_) pts.push_back(p + offset());
    // Box2D refuses chain points closer than its linear slop (0.005).
    pts = physics::RemoveNearDuplicates(pts, 0.01f, false);
    // The sink needs at least two distinct points, so an empty or collapsed line leaves the
    // collider without a shape.
    if (pts.size() < 2) return;
    sink.Chain(pts.data(), static_cast<int>(pts.size()), oneSided_);
}

}  // namespace engine
