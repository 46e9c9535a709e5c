/*
 * Finds a mesh's extent by widening a running minimum and maximum over its vertices, whether
 * triangles use them or not.
 */
#include "engine/render/mesh.h"

namespace engine {

Rect Mesh::LocalBounds() const {
    // The seed below reads vertices[0].
    if (vertices.empty()) return {};
    float minX = vertices[0].x, maxX = minX, minY = vertices[0].y, maxY = minY;
    for (Vec2 v : vertices) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
