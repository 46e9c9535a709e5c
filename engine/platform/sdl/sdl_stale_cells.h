#pragma once
// Which parts of a software screen may no longer show the kept copy of the frame last put on them.
// The screen keeps its pixels between frames: where nothing was drawn over the copy since it was
// put there, putting it there again changes no pixel.
#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class SdlStaleCells {
public:
    // Cells of this many pixels; a drawing marks every cell it reaches into.
    static constexpr int kCellWidth = 32, kCellHeight = 16;

    void Resize(int width, int height);
    // Every cell may differ (the screen was cleared, lost or drawn on unseen).
    void MarkAll();
    // Pixels of `box` (y down) were drawn on.
    void Mark(const SDL_Rect& box);
    // The marked cells inside `box`, cut to it, as boxes that don't overlap: the runs of each band
    // of cells, bands with the same runs merged into one taller box. Runs of a band at most
    // `joinGap` cells apart are one box, with the cells between them.
    void MarkedParts(const SDL_Rect& box, std::vector<SDL_Rect>& out, int joinGap = 0) const;
    // The copy was put back inside `box`: the cells wholly inside it show it again.
    void Unmark(const SDL_Rect& box);
    bool AnyMarked() const;

private:
    int columns_ = 0, rows_ = 0, width_ = 0, height_ = 0;
    std::vector<uint8_t> marked_;  // row by row
};

}  // namespace engine
