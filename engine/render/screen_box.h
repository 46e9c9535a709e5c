#pragma once
#include <algorithm>
#include <cstdint>

namespace engine {

// A rectangle of whole screen pixels (bottom-left origin, y up), x0 <= x < x1 and y0 <= y < y1:
// where a drawing call can touch the screen. Empty when it has no pixels.
struct ScreenBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int64_t area() const { return empty() ? 0 : static_cast<int64_t>(x1 - x0) * (y1 - y0); }
    bool Intersects(const ScreenBox& o) const {
        return !empty() && !o.empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
    bool Contains(const ScreenBox& o) const {
        return o.empty() || (!empty() && x0 <= o.x0 && y0 <= o.y0 && o.x1 <= x1 && o.y1 <= y1);
    }
    // The smallest box that holds both.
    ScreenBox United(const ScreenBox& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    bool operator==(const ScreenBox& o) const {
        return (empty() && o.empty()) || (x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1);
    }
};

}  // namespace engine
