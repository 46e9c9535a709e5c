#pragma once
// A window of another size than the game's screen scales every copy and fill. SDL's software
// renderer then cuts a rectangle's corner and its size to whole window pixels each on its own, so
// two pictures that share an edge (the slices of a panel, the tiles of a strip, the parts of a
// picture drawn by its coverage) can leave a column or row of window pixels between them.
#include <SDL2/SDL.h>

namespace engine {

// Where to ask for `to` (in the game's screen pixels, `scaleX`, `scaleY` window pixels to one) so
// that it covers the window pixels from the one its near edge falls on up to the one its far edge
// falls on: an edge shared by two rectangles is the same pixel for both. Unscaled, `to` itself.
SDL_FRect OnWindowPixels(const SDL_FRect& to, float scaleX, float scaleY);

// SDL_RenderCopyF and SDL_RenderFillRectF with `to` placed by OnWindowPixels at the renderer's scale.
int CopyOnWindowPixels(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from,
                       const SDL_FRect& to);
int CopyOnWindowPixels(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from,
                       const SDL_Rect& to);
int FillOnWindowPixels(SDL_Renderer* renderer, const SDL_FRect& to);

}  // namespace engine
