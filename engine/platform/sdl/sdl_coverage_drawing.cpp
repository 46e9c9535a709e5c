/*
 * Draws one class of a picture's parts per call, solid or not, each cut to the source rectangle
 * and moved to its place on screen.
 */
#include "engine/platform/sdl/sdl_coverage_drawing.h"

#include "engine/platform/sdl/sdl_window_pixels.h"

namespace engine {

void DrawCoverageParts(SDL_Renderer* renderer, SDL_Texture* tex, const std::vector<CoveragePart>& parts,
                       bool solid, SDL_Rect si, int x, int y, SDL_Rect reach,
                       const std::function<void(const SDL_Rect& from, const SDL_Rect& to)>& copy) {
    for (const CoveragePart& p : parts) {
        if (p.solid != solid) continue;
        SDL_Rect part{p.x, p.y, p.w, p.h}, from;
        if (!SDL_IntersectRect(&part, &si, &from)) continue;
        // The cut edge moves along: with si.x 8, x 100 and from.x 10, the part lands at 102.
        SDL_Rect to{x + from.x - si.x, y + from.y - si.y, from.w, from.h};
        if (!SDL_HasIntersection(&to, &reach)) continue;
        if (copy)
            copy(from, to);
        else
            CopyOnWindowPixels(renderer, tex, &from, to);
    }
}

}  // namespace engine
