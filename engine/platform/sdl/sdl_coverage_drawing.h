#pragma once
// A large translucent picture copied at its own size is drawn by its coverage: its solid parts are
// copied, its clear ones skipped, only the rest blended.
#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/platform/sdl/picture_coverage.h"

namespace engine {

// Translucent pictures at least this large are drawn by their coverage. A render target's from
// a smaller size on (a ground piece's grass): a fixed picture that small is blended from its kept
// pixels instead, a target's the renderer would blend.
constexpr int64_t kCoverageLeastPixels = 256 * 256;
constexpr int64_t kCoverageLeastTargetPixels = 128 * 128;

// Copies the parts of `tex` inside `si` that are `solid` (or the others) with the blend mode the
// texture has now, the part `si` placed at (x, y). Parts wholly outside `reach` are left out.
// `copy` copies one rectangle (from the texture, to the screen); null: CopyOnWindowPixels.
void DrawCoverageParts(SDL_Renderer* renderer, SDL_Texture* tex, const std::vector<CoveragePart>& parts,
                       bool solid, SDL_Rect si, int x, int y, SDL_Rect reach,
                       const std::function<void(const SDL_Rect& from, const SDL_Rect& to)>& copy = nullptr);

}  // namespace engine
