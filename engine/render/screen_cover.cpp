#include "engine/render/screen_cover.h"

#include <algorithm>

namespace engine {

bool AnyHidden(const ScreenBox& box, const ScreenBox* hidden, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (hidden[i].Intersects(box)) return true;
    return false;
}

void UncoveredParts(const ScreenBox& box, const ScreenBox* hidden, size_t count,
                    std::vector<ScreenBox>& out) {
    out.clear();
    if (box.empty()) return;
    // The hidden boxes that meet it, cut to it.
    thread_local std::vector<ScreenBox> near;
    near.clear();
    for (size_t i = 0; i < count; ++i) {
        if (!hidden[i].Intersects(box)) continue;
        // Wholly under one cover (most tiles of a layer behind the ground): nothing to cut.
        if (hidden[i].Contains(box)) return;
        near.push_back({std::max(box.x0, hidden[i].x0), std::max(box.y0, hidden[i].y0),
                        std::min(box.x1, hidden[i].x1), std::min(box.y1, hidden[i].y1)});
    }
    if (near.empty()) {
        out.push_back(box);
        return;
    }
    // Bands between the rows where a hidden box starts or ends.
    thread_local std::vector<int> rows;
    rows.clear();
    rows.push_back(box.y0);
    rows.push_back(box.y1);
    for (const ScreenBox& h : near) {
        rows.push_back(h.y0);
        rows.push_back(h.y1);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    thread_local std::vector<std::pair<int, int>> spans;
    size_t bandStart = 0;  // where the boxes of the band below start in `out`
    for (size_t r = 0; r + 1 < rows.size(); ++r) {
        const int y0 = rows[r], y1 = rows[r + 1];
        spans.clear();
        for (const ScreenBox& h : near)
            if (h.y0 <= y0 && h.y1 >= y1) spans.push_back({h.x0, h.x1});
        std::sort(spans.begin(), spans.end());
        const size_t thisStart = out.size();
        int x = box.x0;
        for (const auto& [a, b] : spans) {
            if (a > x) out.push_back({x, y0, a, y1});
            x = std::max(x, b);
        }
        if (x < box.x1) out.push_back({x, y0, box.x1, y1});
        // The same cuts as the band just below: one box each, taller.
        const size_t below = thisStart - bandStart, now = out.size() - thisStart;
        bool same = below == now && below > 0 && out[bandStart].y1 == y0;
        for (size_t i = 0; same && i < now; ++i)
            same = out[bandStart + i].x0 == out[thisStart + i].x0 &&
                   out[bandStart + i].x1 == out[thisStart + i].x1;
        if (same) {
            for (size_t i = 0; i < now; ++i) out[bandStart + i].y1 = y1;
            out.resize(thisStart);
        } else {
            bandStart = thisStart;
        }
    }
}

}  // namespace engine
