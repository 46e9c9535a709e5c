/*
 * Keeps pictures composed of several pieces, each under its key. Find returns a kept plate, Due
 * records a request and tells whether the frame before had one too, and Make renders the pieces
 * into a new plate. NextFrame has to run once a frame for Due to tell frames apart. pixels_ holds
 * the summed area of the kept plates, so whatever removes one also subtracts its area.
 */
#include "engine/platform/sdl/sdl_composed_plates.h"

#include <algorithm>
#include <utility>

#include "engine/platform/sdl/sdl_older_half.h"

namespace engine {

SdlComposedPlates::~SdlComposedPlates() {
    for (auto& [key, p] : plates_) SDL_DestroyTexture(p.texture);
}

SDL_Texture* SdlComposedPlates::Find(const Key& key) {
    auto it = plates_.find(key);
    if (it == plates_.end()) return nullptr;
    it->second.lastUse = ++use_;
    return it->second.texture;
}

bool SdlComposedPlates::Due(const Key& key) { return asked_.AskedTwoFramesRunning(key); }

// Expects a key without a plate: the assignment at the end doesn't destroy a texture already kept
// there. Null means nothing was kept.
SDL_Texture* SdlComposedPlates::Make(SDL_Renderer* renderer, const Key& key, int w, int h,
                                     const std::vector<Piece>& pieces,
                                     const std::function<void()>& restoreClip) {
    // 1024 x 512 just fits, 1024 x 513 doesn't; the product is taken in 64 bits so that large
    // sizes can't overflow.
    if (w <= 0 || h <= 0 || static_cast<int64_t>(w) * h > kMostPixels) return nullptr;
    SDL_Texture* plate =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!plate) return nullptr;
    // The new plate isn't counted yet, so the total may pass kBudget until a later Make.
    if (pixels_ > kBudget) {
        DropOlderHalf(plates_, [this](const Plate& old) {
            pixels_ -= old.area;
            SDL_DestroyTexture(old.texture);
        });
    }
    // Each piece copied as it is, alpha and all: blended from the plate, a pixel gets the blend it
    // would get from its piece, and where no piece lies the plate is clear.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, plate);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetTextureBlendMode(plate, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    for (const Piece& p : pieces) {
        // The source texture is used by other draws too, so its blend mode and modulation are
        // saved, made neutral for the plain copy and put back.
        SDL_BlendMode mode = SDL_BLENDMODE_NONE;
        Uint8 r = 255, g = 255, b = 255, a = 255;
        SDL_GetTextureBlendMode(p.source, &mode);
        SDL_GetTextureColorMod(p.source, &r, &g, &b);
        SDL_GetTextureAlphaMod(p.source, &a);
        SDL_SetTextureBlendMode(p.source, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(p.source, 255, 255, 255);
        SDL_SetTextureAlphaMod(p.source, 255);
        SDL_RenderCopy(renderer, p.source, &p.from, &p.to);
        SDL_SetTextureBlendMode(p.source, mode);
        SDL_SetTextureColorMod(p.source, r, g, b);
        SDL_SetTextureAlphaMod(p.source, a);
    }
    SDL_SetRenderTarget(renderer, previous);
    restoreClip();
    SDL_SetTextureBlendMode(plate, SDL_BLENDMODE_BLEND);
    const size_t area = static_cast<size_t>(w) * static_cast<size_t>(h);
    plates_[key] = {plate, w, h, {}, area, ++use_};
    pixels_ += area;
    return plate;
}

// The pointer leads into the kept plate, so it holds only until that plate is dropped. A failed
// read leaves the pixels empty and is tried again at the next call.
const std::vector<uint32_t>* SdlComposedPlates::PixelsOf(const Key& key, const ReadTexturePixels& read) {
    auto it = plates_.find(key);
    if (it == plates_.end()) return nullptr;
    Plate& p = it->second;
    if (p.pixels.empty() && !read(p.texture, {0, 0, p.w, p.h}, p.pixels)) {
        p.pixels.clear();
        return nullptr;
    }
    return p.pixels.size() == static_cast<size_t>(p.w) * static_cast<size_t>(p.h) ? &p.pixels : nullptr;
}

void SdlComposedPlates::NextFrame() { asked_.NextFrame(); }

void SdlComposedPlates::DropOf(TextureId texture) {
    const int id = static_cast<int>(texture);
    // Pending requests go too, so an earlier request under this id can't make Due true.
    asked_.DropIf([&](const Key& k) { return !k.empty() && k[0] == id; });
    for (auto it = plates_.begin(); it != plates_.end();) {
        if (!it->first.empty() && it->first[0] == id) {
            pixels_ -= it->second.area;
            SDL_DestroyTexture(it->second.texture);
            it = plates_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
