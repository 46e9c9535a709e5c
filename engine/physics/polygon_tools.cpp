/*
 * Cleans point lists, tests rings and splits a simple outline into convex pieces. DecomposeConvex
 * ties the parts together: it drops near duplicates and straight corners, rejects crossing or flat
 * rings, turns the rest counter-clockwise, clips triangles and merges them back into larger convex
 * pieces. A ring is closed implicitly, its last point joining its first. The functions share no
 * state, and nearly all their decisions rest on the sign of Cross.
 */
#include "engine/physics/polygon_tools.h"

#include <algorithm>

namespace engine::physics {
namespace {
// Twice the signed area of triangle o, a, b: positive for a left turn. (0,0), (1,0), (0,1) gives
// 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Strict signs on both sides: segments that only touch or overlap along one line don't count as
// crossing.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Needs a, b, c counter-clockwise. The border counts as inside.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Removes points that lie on the line through their neighbours.
std::vector<Vec2> DropCollinear(std::vector<Vec2> ring) {
    bool changed = true;
    while (changed && ring.size() > 3) {
        changed = false;
        for (size_t i = 0; i < ring.size(); ++i) {
            Vec2 a = ring[(i + ring.size() - 1) % ring.size()], b = ring[i], c = ring[(i + 1) % ring.size()];
            float len = (c - a).Length();
            // Cross divided by len is b's distance from the line through a and c, so the tolerance
            // is a distance. The floor on len keeps it above zero when a and c coincide.
            if (std::fabs(Cross(a, b, c)) <= 1e-6f * std::max(len, 1e-3f)) {
                ring.erase(ring.begin() + static_cast<long>(i));
                changed = true;
                break;
            }
        }
    }
    return ring;
}

// Joins two counter-clockwise convex pieces that share an edge; empty when they don't.
std::vector<Vec2> MergeAlongSharedEdge(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    for (size_t i = 0; i < a.size(); ++i) {
        Vec2 p = a[i], q = a[(i + 1) % a.size()];
        for (size_t j = 0; j < b.size(); ++j) {
            // Both pieces run counter-clockwise, so the shared edge has opposite directions in
            // them.
            if (!(b[j] == q && b[(j + 1) % b.size()] == p)) continue;
            std::vector<Vec2> merged;
            for (size_t k = 0; k < a.size(); ++k) merged.push_back(a[(i + 1 + k) % a.size()]);  // q .. p
            for (size_t k = 2; k < b.size(); ++k)
                merged.push_back(b[(j + k) % b.size()]);  // after p, before q
            return merged;
        }
    }
    return {};
}
}  // namespace

std::vector<Vec2> RemoveNearDuplicates(const std::vector<Vec2>& points, float minDistance, bool closed) {
    std::vector<Vec2> out;
    out.reserve(points.size());
    float minSq = minDistance * minDistance;
    for (Vec2 p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        // Measured from the last point kept, not the last one read: with 0.003, points at 0, 0.002
        // and 0.004 leave 0 and 0.004.
        if (!out.empty() && (p - out.back()).SqrLength() < minSq) continue;
        out.push_back(p);
    }
    if (closed)
        while (out.size() > 1 && (out.back() - out.front()).SqrLength() < minSq) out.pop_back();
    return out;
}

// Shoelace sum: positive for counter-clockwise rings, negative for clockwise ones.
float SignedArea(const std::vector<Vec2>& ring) {
    float a = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        Vec2 p = ring[i], q = ring[(i + 1) % ring.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a * 0.5f;
}

bool IsConvex(const std::vector<Vec2>& ring) {
    if (ring.size() < 3) return false;
    int sign = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        float c = Cross(ring[i], ring[(i + 1) % ring.size()], ring[(i + 2) % ring.size()]);
        if (std::fabs(c) < 1e-9f) continue;
        int s = c > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    // A five-pointed star turns the same way at every corner, so equal signs alone don't prove
    // convexity. A sign of 0 means every corner was straight.
    return sign != 0 && IsSimple(ring);
}

bool IsSimple(const std::vector<Vec2>& ring) {
    size_t n = ring.size();
    if (n < 3) return false;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // neighbours share a point
            if (SegmentsCross(ring[i], ring[(i + 1) % n], ring[j], ring[(j + 1) % n])) return false;
        }
    return true;
}

// Builds the lower chain left to right, then the upper one back. The result is counter-clockwise
// without collinear points; points all on one line leave fewer than three.
std::vector<Vec2> ConvexHull(std::vector<Vec2> pts) {
    std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
    if (pts.size() < 3) return pts;
    std::vector<Vec2> hull(pts.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    // t stops the upper chain from popping points of the finished lower one.
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
        hull[k++] = pts[i - 1];
    }
    // The walk ends on the starting point again, so the last entry is dropped.
    hull.resize(k - 1);
    return hull;
}

bool IsUsableConvex(const std::vector<Vec2>& ring) {
    // Box2D welds points closer than half its linear slop (0.0025) and needs a real area.
    std::vector<Vec2> welded = RemoveNearDuplicates(ring, 0.003f, true);
    std::vector<Vec2> hull = ConvexHull(welded);
    return hull.size() >= 3 && hull.size() <= 8 && std::fabs(SignedArea(hull)) > 1e-5f;
}

// Returns nothing when the outline can't be split. maxVertices limits merging only.
std::vector<std::vector<Vec2>> DecomposeConvex(const std::vector<Vec2>& input, int maxVertices) {
    std::vector<Vec2> ring = DropCollinear(RemoveNearDuplicates(input, 1e-4f, true));
    if (ring.size() < 3 || !IsSimple(ring) || std::fabs(SignedArea(ring)) < 1e-6f) return {};
    // The ear test, InTriangle and the merge all rely on this winding.
    if (SignedArea(ring) < 0) std::reverse(ring.begin(), ring.end());

    // Ear clipping into triangles.
    std::vector<std::vector<Vec2>> pieces;
    std::vector<Vec2> rest = ring;
    size_t guard = 0;
    // Each pass removes one point or returns, so n points give n - 2 triangles.
    while (rest.size() > 3 && guard++ < input.size() * input.size() + 16) {
        bool clipped = false;
        for (size_t i = 0; i < rest.size(); ++i) {
            size_t ip = (i + rest.size() - 1) % rest.size(), in = (i + 1) % rest.size();
            Vec2 a = rest[ip], b = rest[i], c = rest[in];
            if (Cross(a, b, c) <= 0) continue;  // reflex
            bool empty = true;
            for (size_t k = 0; k < rest.size() && empty; ++k) {
                if (k == ip || k == i || k == in) continue;
                if (InTriangle(rest[k], a, b, c)) empty = false;
            }
            if (!empty) continue;
            pieces.push_back({a, b, c});
            rest.erase(rest.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        // A partial split is never returned.
        if (!clipped) return {};
    }
    if (rest.size() == 3) pieces.push_back(rest);

    // Merge neighbours while the union stays convex and small enough.
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t i = 0; i < pieces.size() && !merged; ++i)
            for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                std::vector<Vec2> m = MergeAlongSharedEdge(pieces[i], pieces[j]);
                if (m.empty()) continue;
                // Corners straightened by the merge go first, so they don't count towards
                // maxVertices.
                m = DropCollinear(m);
                if (static_cast<int>(m.size()) > maxVertices || !IsConvex(m)) continue;
                pieces[i] = std::move(m);
                // j is above i, so the merged piece keeps its index. Each merge removes one piece,
                // which ends the outer loop.
                pieces.erase(pieces.begin() + static_cast<long>(j));
                merged = true;
            }
    }
    return pieces;
}

}  // namespace engine::physics
