#pragma once
// The geometry of a ground strip: a cubic Bezier sampled into a polyline (the upper edge), a lower
// edge by one of three styles, the band of quads between them and its texture coordinates.
#include <vector>

#include "engine/core/math.h"

namespace ground_strip {

enum class GroundStyle : int32_t { STRAIGHT = 0, BEZIER = 1, PIPE = 2 };
enum class TextureStyle : int32_t { FIXED_WIDTH = 0, STRETCH = 1, CONSTANT = 2 };

// n + 2 points: the start, then the curve at t = i / n for i = 0..n (the start again, ..., the end).
// `offset` is the strip's world position; the points are in world space.
std::vector<engine::Vec2> SampleCurve(const engine::Vec2 p[4], engine::Vec2 offset, int n);

// The lower edge for `upper` (world space). STRAIGHT may lift upper points onto its line, so the
// upper edge never lies below it.
std::vector<engine::Vec2> LowerEdge(GroundStyle style, std::vector<engine::Vec2>& upper, float segmentHeight,
                                    float stripWorldY);

// 3 * 2m indices for m points: two triangles per quad, the last six left at 0.
std::vector<int> BandTriangles(size_t pointCount);

struct UvSettings {
    TextureStyle style = TextureStyle::STRETCH;
    float textureRepeatWidth = 33;   // written back by FIXED_WIDTH and CONSTANT
    float textureRepeatHeight = 33;  // written back by FIXED_WIDTH
    float segmentHeight = 100;
    float p0x = 0, p3x = 0;
    engine::Vec2 textureSize{1, 1};  // pixels of the main texture
    engine::Vec2 stripWorld;
};
// Texture coordinates for the band's vertices (even: upper, odd: lower), in the strip's space.
std::vector<engine::Vec2> BandUVs(const std::vector<engine::Vec2>& vertices, UvSettings& s);

}  // namespace ground_strip
