/*
 * Splits a picture into rectangles by alpha, leaving the clear areas out. FindCoverage crops the
 * clear margin and calls itself on what is left, then walks it in bands of tiles: Classify sorts
 * each tile, equal neighbours join into a run, and a run matching one in the band above extends
 * that rectangle downward.
 */
#include "engine/platform/sdl/picture_coverage.h"

#include <algorithm>

namespace engine {
namespace {

enum class Tile { Clear, Solid, Mixed };

Tile Classify(const uint32_t* argb, int pitch, int x0, int y0, int w, int h) {
    bool anySeen = false, allSolid = true;
    for (int y = y0; y < y0 + h; ++y) {
        const uint32_t* row = argb + static_cast<size_t>(y) * pitch;
        for (int x = x0; x < x0 + w; ++x) {
            const uint32_t a = row[x] >> 24;
            anySeen |= a != 0;
            allSolid &= a == 0xFF;
        }
        // Something visible and something not fully solid settle the tile, so its remaining rows
        // aren't read.
        if (anySeen && !allSolid) return Tile::Mixed;
    }
    if (allSolid) return Tile::Solid;
    return anySeen ? Tile::Mixed : Tile::Clear;
}

}  // namespace

std::vector<CoveragePart> FindCoverage(const uint32_t* argb, int width, int height, int pitch, int tileWidth,
                                       int tileHeight) {
    std::vector<CoveragePart> parts;
    if (!argb || width <= 0 || height <= 0 || tileWidth <= 0 || tileHeight <= 0) return parts;
    // The tiles start at the first row and column that aren't all clear: a clear margin (a cached
    // piece's) would otherwise leave a column of tiles along each edge not all solid.
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = argb + static_cast<size_t>(y) * pitch;
        int first = 0;
        while (first < width && (row[first] >> 24) == 0) ++first;
        if (first == width) continue;
        int last = width;
        while ((row[last - 1] >> 24) == 0) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y + 1;
    }
    // With no visible pixel at all, right is still 0 and left still the width.
    if (right <= left) return parts;
    if (left > 0 || top > 0 || right < width || bottom < height) {
        // The pitch stays that of the whole picture, as the rows still lie that far apart. Each
        // cropped edge holds a visible pixel, so the inner call finds no margin and doesn't
        // recurse again.
        parts = FindCoverage(argb + static_cast<size_t>(top) * pitch + left, right - left, bottom - top,
                             pitch, tileWidth, tileHeight);
        for (CoveragePart& p : parts) {
            p.x += left;
            p.y += top;
        }
        return parts;
    }
    // Parts that ended on the band above: a run with the same columns and kind grows down.
    std::vector<size_t> above, now;
    std::vector<Tile> band;
    for (int y = 0; y < height; y += tileHeight) {
        // The last band and the last column may be cut short: a width of 100 with tiles of 64
        // gives 64 and 36.
        const int h = std::min(tileHeight, height - y);
        band.clear();
        for (int x = 0; x < width; x += tileWidth)
            band.push_back(Classify(argb, pitch, x, y, std::min(tileWidth, width - x), h));
        now.clear();
        for (size_t t = 0; t < band.size();) {
            size_t last = t;
            while (last + 1 < band.size() && band[last + 1] == band[t]) ++last;
            const int x = static_cast<int>(t) * tileWidth;
            const int end = std::min(width, static_cast<int>(last + 1) * tileWidth);
            if (band[t] != Tile::Clear) {
                const bool solid = band[t] == Tile::Solid;
                // Runs are kept as indices because push_back may move the parts. A solid run at x
                // 0 of width 128 extends a solid part above with the same x and width; under one
                // of width 64 it starts a new part.
                auto grown = std::find_if(above.begin(), above.end(), [&](size_t i) {
                    const CoveragePart& p = parts[i];
                    return p.x == x && p.w == end - x && p.solid == solid && p.y + p.h == y;
                });
                if (grown != above.end()) {
                    parts[*grown].h += h;
                    now.push_back(*grown);
                } else {
                    parts.push_back({x, y, end - x, h, solid});
                    now.push_back(parts.size() - 1);
                }
            }
            t = last + 1;
        }
        // Only parts that reached this band can grow in the next, so a gap of one band ends them.
        above.swap(now);
    }
    return parts;
}

}  // namespace engine
