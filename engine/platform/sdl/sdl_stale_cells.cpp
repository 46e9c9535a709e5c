/*
 * Divides the screen into cells and keeps one byte for each: 1 marked, 0 not. Resize sets up the
 * grid that the other methods index. Marking rounds a box outward to whole cells and unmarking
 * rounds it inward, so rounding can leave too much marked but not too little. MarkedParts turns
 * the marked cells inside a box back into a short list of rectangles.
 */
#include "engine/platform/sdl/sdl_stale_cells.h"

#include <algorithm>

namespace engine {

void SdlStaleCells::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    columns_ = (width_ + kCellWidth - 1) / kCellWidth;
    rows_ = (height_ + kCellHeight - 1) / kCellHeight;
    // A new grid starts wholly marked, since nothing is known of the screen at its new size.
    marked_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), 1);
}

void SdlStaleCells::MarkAll() { std::fill(marked_.begin(), marked_.end(), uint8_t{1}); }

void SdlStaleCells::Mark(const SDL_Rect& box) {
    if (box.w <= 0 || box.h <= 0) return;
    const int c0 = std::max(box.x, 0) / kCellWidth, r0 = std::max(box.y, 0) / kCellHeight;
    // The end rounds up, so touching one pixel of a cell marks all of it.
    const int c1 = std::min((std::min(box.x + box.w, width_) + kCellWidth - 1) / kCellWidth, columns_);
    const int r1 = std::min((std::min(box.y + box.h, height_) + kCellHeight - 1) / kCellHeight, rows_);
    for (int r = r0; r < r1; ++r)
        for (int c = c0; c < c1; ++c) marked_[static_cast<size_t>(r) * columns_ + c] = 1;
}

void SdlStaleCells::MarkedParts(const SDL_Rect& box, std::vector<SDL_Rect>& out, int joinGap) const {
    out.clear();
    if (box.w <= 0 || box.h <= 0) return;
    const int x1 = std::min(box.x + box.w, width_), y1 = std::min(box.y + box.h, height_);
    const int x0 = std::max(box.x, 0), y0 = std::max(box.y, 0);
    if (x1 <= x0 || y1 <= y0) return;
    const int c0 = x0 / kCellWidth, c1 = (x1 + kCellWidth - 1) / kCellWidth;
    const int r0 = y0 / kCellHeight, r1 = (y1 + kCellHeight - 1) / kCellHeight;
    size_t bandStart = 0;  // where the boxes of the band above start in `out`
    for (int r = r0; r < r1; ++r) {
        const int top = std::max(r * kCellHeight, y0), bottom = std::min((r + 1) * kCellHeight, y1);
        const size_t thisStart = out.size();
        for (int c = c0; c < c1;) {
            if (!marked_[static_cast<size_t>(r) * columns_ + c]) {
                ++c;
                continue;
            }
            int end = c + 1;  // past the run's last marked cell
            // Bridges up to joinGap unmarked cells. With joinGap 2 and cells 0 and 3 marked, end
            // goes from 1 to 4 and one box covers both; unmarked cells after the last marked one
            // stay out.
            for (int next = end; next < c1 && next <= end + joinGap; ++next)
                if (marked_[static_cast<size_t>(r) * columns_ + next]) end = next + 1;
            const int left = std::max(c * kCellWidth, x0), right = std::min(end * kCellWidth, x1);
            out.push_back({left, top, right - left, bottom - top});
            c = end;
        }
        // The same runs as the band above: those boxes grow down instead.
        const size_t above = thisStart - bandStart, now = out.size() - thisStart;
        bool same = above == now && above > 0 && out[bandStart].y + out[bandStart].h == top;
        for (size_t i = 0; same && i < now; ++i)
            same =
                out[bandStart + i].x == out[thisStart + i].x && out[bandStart + i].w == out[thisStart + i].w;
        if (same) {
            for (size_t i = 0; i < now; ++i) out[bandStart + i].h += bottom - top;
            // bandStart stays where it is, so a third band with the same runs grows the same boxes
            // again.
            out.resize(thisStart);
        } else {
            // A band without marked cells also lands here, which leaves the next band nothing
            // above to match: no box grows across the hole.
            bandStart = thisStart;
        }
    }
}

void SdlStaleCells::Unmark(const SDL_Rect& box) {
    // Only cells wholly inside: the part of a cell outside the box wasn't put back.
    const int c0 = (std::max(box.x, 0) + kCellWidth - 1) / kCellWidth;
    const int r0 = (std::max(box.y, 0) + kCellHeight - 1) / kCellHeight;
    const int x1 = box.x + box.w, y1 = box.y + box.h;
    // The last column may stick out past the screen, where plain division would never clear it.
    // With cells 10 wide and a screen 25 wide, a box ending at 25 must give 3 columns, not 2.
    const int c1 = x1 >= width_ ? columns_ : x1 / kCellWidth;
    const int r1 = y1 >= height_ ? rows_ : y1 / kCellHeight;
    for (int r = r0; r < r1; ++r)
        for (int c = c0; c < c1; ++c) marked_[static_cast<size_t>(r) * columns_ + c] = 0;
}

bool SdlStaleCells::AnyMarked() const {
    return std::find(marked_.begin(), marked_.end(), uint8_t{1}) != marked_.end();
}

}  // namespace engine
