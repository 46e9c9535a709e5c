#pragma once
#include <vector>

#include "engine/core/math.h"

namespace engine::physics {

// Small geometry helpers for collider outlines.

// Drops points closer than minDistance to the previous kept point (and, for a closed outline, the
// last point when it repeats the first).
std::vector<Vec2> RemoveNearDuplicates(const std::vector<Vec2>& points, float minDistance, bool closed);
float SignedArea(const std::vector<Vec2>& ring);  // positive when counter-clockwise
bool IsConvex(const std::vector<Vec2>& ring);     // strictly or with collinear points, any winding
bool IsSimple(const std::vector<Vec2>& ring);     // no two non-adjacent edges cross
// Convex hull (counter-clockwise, no collinear points).
std::vector<Vec2> ConvexHull(std::vector<Vec2> points);
// A shape Box2D accepts: 3..8 points after welding, with some area.
bool IsUsableConvex(const std::vector<Vec2>& ring);
// Splits a simple outline into convex pieces of at most maxVertices points (ear clipping, then
// merging neighbours while they stay convex). Empty when the outline is not simple or has no area.
std::vector<std::vector<Vec2>> DecomposeConvex(const std::vector<Vec2>& ring, int maxVertices);

}  // namespace engine::physics
