#include "engine/platform/sdl/sdl_upright_quad.h"

#include <algorithm>

namespace engine {
namespace {

// A texture coordinate a rounding error past the picture's edge (a last tile's u worked out as
// 1.0000001) is on the edge.
float OnPicture(float t) {
    constexpr float kSlack = 1e-4f;
    if (t < 0 && t > -kSlack) return 0;
    if (t > 1 && t < 1 + kSlack) return 1;
    return t;
}

}  // namespace

bool UprightQuad(const Vertex* v, const int* idx, int base, Upright& out) {
    for (int i = 0; i < 6; ++i)
        if (idx[i] < base || idx[i] > base + 3) return false;
    const Vertex* q = v + base;
    float x0 = q[0].position.x, x1 = x0, y0 = q[0].position.y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, q[i].position.x);
        x1 = std::max(x1, q[i].position.x);
        y0 = std::min(y0, q[i].position.y);
        y1 = std::max(y1, q[i].position.y);
    }
    if (!(x1 > x0) || !(y1 > y0)) return false;
    // One colour; u by column and v by row (image y down), inside the texture.
    float uLeft = 0, uRight = 0, vTop = 0, vBottom = 0;
    int seen = 0;
    for (int i = 0; i < 4; ++i) {
        const Vertex& c = q[i];
        const float u = OnPicture(c.uv.x), w = OnPicture(c.uv.y);
        if (!(c.color == q[0].color)) return false;
        if (u < 0 || u > 1 || w < 0 || w > 1) return false;
        bool left = c.position.x == x0, right = c.position.x == x1, bottom = c.position.y == y0,
             top = c.position.y == y1;
        if (left == right || bottom == top) return false;
        int bit = (left ? 1 : 2) * (bottom ? 1 : 4);
        if (seen & bit) return false;
        seen |= bit;
        (left ? uLeft : uRight) = u;
        (top ? vTop : vBottom) = w;
    }
    // Each corner's u and v again against the columns and rows they belong to.
    for (int i = 0; i < 4; ++i) {
        const Vertex& c = q[i];
        if (OnPicture(c.uv.x) != (c.position.x == x0 ? uLeft : uRight) ||
            OnPicture(c.uv.y) != (c.position.y == y1 ? vTop : vBottom))
            return false;
    }
    // The two triangles share a diagonal: every corner used, the shared pair opposite.
    int shared = 0;
    for (int a = 0; a < 3; ++a)
        for (int b = 3; b < 6; ++b) shared += idx[a] == idx[b];
    for (int t = 0; t < 6; t += 3)
        if (idx[t] == idx[t + 1] || idx[t] == idx[t + 2] || idx[t + 1] == idx[t + 2]) return false;
    if (shared != 2) return false;
    out.dst = {x0, y0, x1 - x0, y1 - y0};
    out.uv = {uLeft, vTop, uRight - uLeft, vBottom - vTop};
    out.color = q[0].color;
    return true;
}

}  // namespace engine
