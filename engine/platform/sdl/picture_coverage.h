#pragma once
// Where a picture is solid, clear or in between. A software renderer blends every pixel of a
// translucent picture, even the clear ones and the solid ones; a picture split into its solid parts
// (copied), its clear parts (skipped) and the rest (blended) draws the same pixels for far less.
#include <cstdint>
#include <vector>

namespace engine {

struct CoveragePart {
    int x = 0, y = 0, w = 0, h = 0;  // in the picture's pixels, y down
    bool solid = false;              // every pixel has full alpha; else some are see-through
    bool operator==(const CoveragePart&) const = default;
};

// The solid and the in-between parts of an ARGB picture (`pitch` pixels a row), in tiles of
// `tileWidth` x `tileHeight` pixels merged along rows and then down the picture; clear tiles are
// left out. Together the parts cover every pixel whose alpha isn't 0, each once.
std::vector<CoveragePart> FindCoverage(const uint32_t* argb, int width, int height, int pitch,
                                       int tileWidth = 64, int tileHeight = 16);

// The tiles of a picture drawn by its coverage at the size it is shown (a hill's raster, a cached
// ground piece). Along a soft edge (a ridge, a grass line) every pixel of a tile that isn't all
// solid or all clear is blended, and what lies under a tile that isn't all solid is drawn first:
// small tiles keep that band a few pixels tall.
constexpr int kShownTileWidth = 16, kShownTileHeight = 8;

}  // namespace engine
