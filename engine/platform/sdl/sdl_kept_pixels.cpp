/*
 * Keeps copies of picture pixels by raster key, reading a picture only when it is asked for again.
 * Hits renew lastUse, which ranks entries for dropping, and pixels_ follows the total held, so
 * each removal must subtract its share.
 */
#include "engine/platform/sdl/sdl_kept_pixels.h"

#include <utility>

#include "engine/platform/sdl/sdl_older_half.h"

namespace engine {

const std::vector<uint32_t>* SdlKeptPixels::PixelsOf(const RasterKey& key, SDL_Texture* source, SDL_Rect part,
                                                     const ReadTexturePixels& read) {
    if (auto it = kept_.find(key); it != kept_.end()) {
        it->second.lastUse = ++use_;
        return &it->second.pixels;
    }
    // Refused before being noted as asked for; the 64-bit product can't overflow.
    if (part.w <= 0 || part.h <= 0 || static_cast<int64_t>(part.w) * part.h > kMostPixels) return nullptr;
    if (!asked_.AskedAgain(key)) return nullptr;
    Kept k;
    if (!read(source, part, k.pixels) || k.pixels.size() != static_cast<size_t>(part.w) * part.h)
        return nullptr;
    k.lastUse = ++use_;
    // Checked before adding, so the total may pass the budget by one picture. The new entry isn't
    // in the map yet and can't be dropped here.
    if (pixels_ > kBudget) DropOlderHalf(kept_, [this](const Kept& old) { pixels_ -= old.pixels.size(); });
    pixels_ += k.pixels.size();
    // Points into the map's entry, so it holds only until that entry is dropped.
    return &kept_.emplace(key, std::move(k)).first->second.pixels;
}

void SdlKeptPixels::NextFrame() { asked_.NextFrame(); }

void SdlKeptPixels::DropOf(TextureId texture) {
    asked_.DropIf([&](const RasterKey& k) { return k.texture == texture; });
    for (auto it = kept_.begin(); it != kept_.end();) {
        if (it->first.texture == texture) {
            pixels_ -= it->second.pixels.size();
            it = kept_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
