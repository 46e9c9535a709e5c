/*
 * Computes a ground strip's shape as plain data, without touching scene objects. The steps build
 * on each other: the sampled curve is the upper edge, LowerEdge derives a matching point for each
 * upper one, and the caller interleaves the two before asking for UVs. BandTriangles and BandUVs
 * both rely on that interleaving, with upper vertices at even indices and lower ones at odd.
 */
#include "world/ground/ground_strip_geometry.h"

#include <cmath>

#include "world/level/pattern_builder.h"

using engine::Vec2;

namespace ground_strip {

std::vector<Vec2> SampleCurve(const Vec2 p[4], Vec2 offset, int n) {
    // At least one segment, which also keeps the division by n below defined.
    if (n < 1) n = 1;
    Vec2 w[4];
    for (int k = 0; k < 4; ++k) w[k] = p[k] + offset;
    std::vector<Vec2> points;
    points.reserve(static_cast<size_t>(n) + 2);
    points.push_back(w[0]);
    // The parameter is i / n: the same as step * i / dx, and defined for a strip with no width.
    for (int i = 0; i <= n; ++i)
        points.push_back(BezierPoint(w[0], w[1], w[2], w[3], static_cast<float>(i) / static_cast<float>(n)));
    return points;
}

std::vector<Vec2> LowerEdge(GroundStyle style, std::vector<Vec2>& upper, float segmentHeight,
                            float stripWorldY) {
    std::vector<Vec2> lower(upper.size());
    switch (style) {
        case GroundStyle::STRAIGHT: {
            // The height is added here but subtracted in BEZIER, so a negative height puts this
            // line below the strip. With stripWorldY 0 and height -80 the line is -80: a point at
            // y 10 gets a lower point at -80, while one at -100 becomes the lower point and its
            // upper point moves up to -80.
            const float line = stripWorldY + segmentHeight;
            for (size_t i = 0; i < upper.size(); ++i) {
                if (upper[i].y > line) {
                    lower[i] = {upper[i].x, line};
                } else {
                    lower[i] = upper[i];
                    upper[i] = {upper[i].x, line};
                }
            }
            break;
        }
        case GroundStyle::BEZIER:
            for (size_t i = 0; i < upper.size(); ++i) lower[i] = {upper[i].x, upper[i].y - segmentHeight};
            break;
        case GroundStyle::PIPE:
            for (size_t i = 0; i < upper.size(); ++i) {
                Vec2 d;
                const bool last = i + 1 == upper.size();
                // The last point has no successor, so it looks back instead of ahead. The two
                // differences point opposite ways, hence the opposite signs in d below: on a level
                // strip running right both give (0, -1).
                Vec2 diff = last ? upper[i] - (i > 0 ? upper[i - 1] : upper[i]) : upper[i] - upper[i + 1];
                const float len = std::sqrt(diff.x * diff.x + diff.y * diff.y);
                // Coincident points have no direction, so d keeps its default value; the doubled
                // first point from SampleCurve always takes this path.
                if (len > 0.00001f) {
                    diff = diff / len;
                    d = last ? Vec2{diff.y, -diff.x} : Vec2{-diff.y, diff.x};
                }
                lower[i] = upper[i] + d * segmentHeight;
            }
            break;
    }
    return lower;
}

std::vector<int> BandTriangles(size_t pointCount) {
    const int vertexCount = static_cast<int>(pointCount * 2);
    std::vector<int> tri(static_cast<size_t>(3 * vertexCount), 0);
    size_t k = 0;
    for (int v = 0; v < vertexCount - 2; v += 2) {
        // Two triangles over one quad: for v = 0 they are 0, 3, 1 and 0, 2, 3. Three points give 6
        // vertices and 18 indices, of which two quads fill 12; the zeros left over form triangles
        // without area.
        const int quad[6] = {v, v + 3, v + 1, v, v + 2, v + 3};
        for (int q : quad) tri[k++] = q;
    }
    return tri;
}

std::vector<Vec2> BandUVs(const std::vector<Vec2>& vertices, UvSettings& s) {
    const float w = s.textureSize.x > 0 ? s.textureSize.x : 1;
    const float h = s.textureSize.y > 0 ? s.textureSize.y : 1;
    std::vector<Vec2> uv(vertices.size());
    switch (s.style) {
        case TextureStyle::FIXED_WIDTH:
            s.textureRepeatHeight = 1;
            // The width of one repeat that keeps the texture's proportions: a 200 by 100 texture
            // on a height of 80 repeats every 160 units.
            s.textureRepeatWidth = (w / h) * s.segmentHeight;
            for (size_t i = 0; i < vertices.size(); ++i)
                uv[i] = {(h / w) / s.segmentHeight * (vertices[i].x + std::fmod(s.stripWorld.x, w)),
                         i % 2 == 0 ? 0.0f : -s.textureRepeatHeight};
            break;
        case TextureStyle::STRETCH: {
            float width = std::fabs(s.p3x - s.p0x);
            // A strip with no width would divide by zero below.
            if (width <= 0) width = 1;
            for (size_t i = 0; i < vertices.size(); ++i)
                uv[i] = {s.textureRepeatWidth * (vertices[i].x - s.p0x) / width,
                         i % 2 == 0 ? 0.0f : -s.textureRepeatHeight};
            break;
        }
        case TextureStyle::CONSTANT:
            // Both axes tile at one scale, so v follows the vertex height rather than the edge.
            // The fmod shifts the pattern by the strip's place in the world: at x 450 with a 200
            // wide texture the shift is 50.
            s.textureRepeatWidth = (w / h) * s.textureRepeatHeight;
            for (size_t i = 0; i < vertices.size(); ++i)
                uv[i] = {(vertices[i].x + std::fmod(s.stripWorld.x, w)) / s.textureRepeatWidth,
                         (vertices[i].y + std::fmod(s.stripWorld.y, h)) / s.textureRepeatHeight};
            break;
    }
    return uv;
}

}  // namespace ground_strip
