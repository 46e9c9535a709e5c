#include "engine/platform/sdl/sdl_window_pixels.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// One axis. The renderer multiplies the place and the size by the scale and cuts each toward zero;
// here the size is what lies between the cut near edge and the cut far edge, and both are asked
// for half a pixel past the whole pixel, where no rounding of the renderer's can move them.
void OnWindowPixels(float& at, float& size, float scale) {
    const float first = at * scale, last = (at + size) * scale;
    if (!std::isfinite(first) || !std::isfinite(last) || std::fabs(first) > 1e8f || std::fabs(last) > 1e8f ||
        !(scale > 0))
        return;
    const int from = static_cast<int>(first), to = static_cast<int>(last);
    const int count = std::max(to - from, 0);
    at = (static_cast<float>(from) + (from < 0 ? -0.5f : 0.5f)) / scale;
    size = (static_cast<float>(count) + 0.5f) / scale;
}

bool Scaled(SDL_Renderer* renderer, float& sx, float& sy) {
    sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    return sx != 1 || sy != 1;
}

}  // namespace

SDL_FRect OnWindowPixels(const SDL_FRect& to, float scaleX, float scaleY) {
    if (scaleX == 1 && scaleY == 1) return to;
    SDL_FRect r = to;
    OnWindowPixels(r.x, r.w, scaleX);
    OnWindowPixels(r.y, r.h, scaleY);
    return r;
}

int CopyOnWindowPixels(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from,
                       const SDL_FRect& to) {
    float sx, sy;
    if (!Scaled(renderer, sx, sy)) return SDL_RenderCopyF(renderer, texture, from, &to);
    const SDL_FRect placed = OnWindowPixels(to, sx, sy);
    return SDL_RenderCopyF(renderer, texture, from, &placed);
}

int CopyOnWindowPixels(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from,
                       const SDL_Rect& to) {
    float sx, sy;
    if (!Scaled(renderer, sx, sy)) return SDL_RenderCopy(renderer, texture, from, &to);
    const SDL_FRect placed = OnWindowPixels({static_cast<float>(to.x), static_cast<float>(to.y),
                                             static_cast<float>(to.w), static_cast<float>(to.h)},
                                            sx, sy);
    return SDL_RenderCopyF(renderer, texture, from, &placed);
}

int FillOnWindowPixels(SDL_Renderer* renderer, const SDL_FRect& to) {
    float sx, sy;
    if (!Scaled(renderer, sx, sy)) return SDL_RenderFillRectF(renderer, &to);
    const SDL_FRect placed = OnWindowPixels(to, sx, sy);
    return SDL_RenderFillRectF(renderer, &placed);
}

}  // namespace engine
