/*
 * Keeps pictures already turned by a rounded angle, so that drawing the same turn again is a plain
 * copy or blend. Draw looks the key up and calls Make when there is no entry; Make refuses until
 * the key has been asked for often enough, then fills the entry with pixels from the caller's
 * function or with a texture turned by the renderer. NextFrame ages the record of requests and has
 * to run once a frame for that count to work. Each entry's area is counted in pixels_, which
 * Forget takes back.
 */
#include "engine/platform/sdl/sdl_turned_copies.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/sdl/sdl_older_half.h"

namespace engine {

// The renderer has to outlive this object: SDL frees a renderer's textures along with it.
SdlTurnedCopies::~SdlTurnedCopies() {
    for (auto& [key, c] : turned_) Forget(c);
}

// Leaves the entry in the map with its place unchanged, so the caller must erase it: a second call
// would subtract the same area again.
void SdlTurnedCopies::Forget(Turned& c) {
    pixels_ -= static_cast<size_t>(c.place.w) * static_cast<size_t>(c.place.h);
    if (c.texture) SDL_DestroyTexture(c.texture);
    c.texture = nullptr;
}

float SdlTurnedCopies::TurnStep(float radius) { return 0.5f / std::max(radius, 1.0f) * kRad2Deg; }

// With radius 100 the step is 0.005 radians, about 0.286 degrees, so 45 degrees becomes 157 steps,
// about 44.98. A radius below 1 counts as 1, which keeps the division finite.
float SdlTurnedCopies::TurnAngle(float degrees, float radius) {
    const float step = TurnStep(radius);
    return std::round(degrees / step) * step;
}

bool SdlTurnedCopies::Draw(SDL_Renderer* renderer, const TurnKey& key, SDL_Texture* tex, SDL_Rect si,
                           SDL_Rect at, double angle, SDL_FPoint pivot, int flip,
                           const std::function<void()>& restoreClip, const ReadTexturePixels& read,
                           const BlendPixelsOnScreen& blend, const TurnPictureInto& turn) {
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(tex, &r, &g, &b);
    SDL_GetTextureAlphaMod(tex, &a);
    auto it = turned_.find(key);
    if (it == turned_.end() && !Make(renderer, key, tex, si, at, angle, pivot, flip, restoreClip, turn))
        return false;
    Turned& c = turned_[key];
    c.lastUse = ++use_;
    SDL_Rect to{at.x + c.place.x, at.y + c.place.y, c.place.w, c.place.h};
    if (c.place.w <= 0 || c.place.h <= 0) return true;  // all of it clear
    // A copy made by `turn` already has pixels, so only one with a texture gets here. If the read
    // leaves them empty, the next draw tries again.
    if (++c.draws >= 2 && c.pixels.empty() && read) read(c.texture, {0, 0, c.place.w, c.place.h}, c.pixels);
    if (c.pixels.size() == static_cast<size_t>(c.place.w) * static_cast<size_t>(c.place.h) && blend) {
        // Packed as ARGB like the pixels: alpha 255, red 255, green 128, blue 0 give 0xFFFF8000.
        const uint32_t mod = (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(r) << 16) |
                             (static_cast<uint32_t>(g) << 8) | b;
        if (blend(c.pixels.data(), c.place.w, c.place.h, c.place.w, {to.x, to.y}, mod)) return true;
    }
    if (!c.texture) {
        // Made from its pixels, and drawn where they can't be blended straight (into a picture).
        c.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, c.place.w,
                                      c.place.h);
        if (!c.texture) return false;
        SDL_UpdateTexture(c.texture, nullptr, c.pixels.data(), c.place.w * 4);
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_SetTextureColorMod(c.texture, r, g, b);
    SDL_SetTextureAlphaMod(c.texture, a);
    SDL_RenderCopy(renderer, c.texture, nullptr, &to);
    return true;
}

bool SdlTurnedCopies::Make(SDL_Renderer* renderer, const TurnKey& key, SDL_Texture* tex, SDL_Rect si,
                           SDL_Rect at, double angle, SDL_FPoint pivot, int flip,
                           const std::function<void()>& restoreClip, const TurnPictureInto& turn) {
    // Made the second time it is asked for: a turn seen once (a spinning particle) isn't kept. A
    // small picture waits for the third frame running.
    const bool small = static_cast<int64_t>(si.w) * si.h <= kSmallPixels;
    // Asked for in frames 1, 2 and 3, a small picture is made in frame 3; a larger one in frame 2,
    // or at its second request within frame 1.
    const bool due = small ? askedBefore_.count(key) && askedTwoBefore_.count(key)
                           : askedNow_.count(key) || askedBefore_.count(key);
    if (!due) {
        askedNow_.insert(key);
        return false;
    }
    // Checked before the new copy is added, so the total can pass the budget by that copy until
    // the next Make.
    if (pixels_ > kBudget) DropOlderHalf(turned_, [this](Turned& old) { Forget(old); });
    Turned made;
    if (turn && turn(made.pixels, made.place)) {
        made.lastUse = ++use_;
        pixels_ += static_cast<size_t>(made.place.w) * static_cast<size_t>(made.place.h);
        turned_[key] = std::move(made);
        return true;
    }
    // The box of its corners turned either way about the pivot, with a margin for the smoothing.
    float x0 = pivot.x, x1 = pivot.x, y0 = pivot.y, y1 = pivot.y;
    const float c = static_cast<float>(std::cos(angle * kDeg2Rad)),
                sn = static_cast<float>(std::sin(angle * kDeg2Rad));
    // For a 4 x 2 picture turned 45 degrees about (2, 1), x runs from -0.12 to 4.12 and y from
    // -1.12 to 3.12, giving left -3, top -4 and a 10 x 10 copy.
    for (float side : {1.0f, -1.0f})
        for (int cx : {0, at.w})
            for (int cy : {0, at.h}) {
                const float dx = cx - pivot.x, dy = cy - pivot.y;
                const float x = pivot.x + dx * c - dy * sn * side, y = pivot.y + dx * sn * side + dy * c;
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    const int left = static_cast<int>(std::floor(x0)) - 2, top = static_cast<int>(std::floor(y0)) - 2;
    const int w = static_cast<int>(std::ceil(x1)) + 2 - left, h = static_cast<int>(std::ceil(y1)) + 2 - top;
    SDL_Texture* copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) return false;
    // Turned into the copy unblended, alpha and all (the renderer turns it there as it would on
    // the screen, only moved), then blended from it as the renderer blends its turned picture.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, copy);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    Uint8 r, g, b, a;
    SDL_GetTextureColorMod(tex, &r, &g, &b);
    SDL_GetTextureAlphaMod(tex, &a);
    // Draw puts the modulation on the copy each time; left on here as well, it would count twice.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    // Shifted so the box's corner falls on the copy's (0, 0); Draw adds `place` back to the
    // position.
    SDL_FRect inside{static_cast<float>(-left), static_cast<float>(-top), static_cast<float>(at.w),
                     static_cast<float>(at.h)};
    SDL_RenderCopyExF(renderer, tex, &si, &inside, angle, &pivot, static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureColorMod(tex, r, g, b);
    SDL_SetTextureAlphaMod(tex, a);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer, previous);
    // Only after the target is back, since the clip is meant for that target and not for the copy.
    restoreClip();
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    // The entry is added only once the texture exists, so a failed creation leaves none for Draw
    // to find.
    Turned& kept = turned_[key];
    kept.texture = copy;
    kept.place = {left, top, w, h};
    kept.lastUse = ++use_;
    pixels_ += static_cast<size_t>(w) * static_cast<size_t>(h);
    return true;
}

void SdlTurnedCopies::NextFrame() {
    // After both swaps the oldest set sits in askedNow_, where it is cleared.
    askedTwoBefore_.swap(askedBefore_);
    askedBefore_.swap(askedNow_);
    askedNow_.clear();
}

void SdlTurnedCopies::DropOf(TextureId texture) {
    // Requests go too, so a later picture under the same id starts its count afresh.
    for (auto* asked : {&askedNow_, &askedBefore_, &askedTwoBefore_})
        std::erase_if(*asked, [&](const TurnKey& k) { return k.picture.texture == texture; });
    for (auto it = turned_.begin(); it != turned_.end();) {
        if (it->first.picture.texture == texture) {
            Forget(it->second);
            it = turned_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
