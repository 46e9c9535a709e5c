#pragma once
// Geometry that is really a rectangle: UI pictures and nine-sliced panels come as quads, and a
// software renderer copies a rectangle far faster than it fills triangles.
#include "engine/render/render_types.h"

namespace engine {

// One quad of geometry (its four corners and two triangles) that is an upright rectangle of one
// colour with the texture laid straight on it: drawn as a copy of part of the texture.
struct Upright {
    Rect dst;
    Rect uv;  // u, v of the rectangle's top-left corner (image y down) and the extent to the far corner
    Color color;
};

// Whether the quad of vertices base..base+3 named by idx[0..5] is one; `out` describes it.
bool UprightQuad(const Vertex* v, const int* idx, int base, Upright& out);

}  // namespace engine
