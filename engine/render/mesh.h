#pragma once
#include <vector>

#include "engine/core/math.h"

namespace engine {

// A procedural mesh in the object's local space: triangles over vertices with UVs (texture space,
// may go past 1 for repeating textures) and optional vertex colours.
struct Mesh {
    std::vector<Vec2> vertices;
    std::vector<Vec2> uv;
    std::vector<Color> colors;   // empty: white
    std::vector<int> triangles;  // three indices per triangle
    void Clear() {
        vertices.clear();
        uv.clear();
        colors.clear();
        triangles.clear();
    }
    Rect LocalBounds() const;
};

}  // namespace engine
