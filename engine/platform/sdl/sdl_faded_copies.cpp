/*
 * Keeps copies of rasters that are drawn faded, so a change of alpha needs no new read of the
 * source. Faded returns a kept copy set to the wanted alpha, or notes the request and returns
 * null; MakeAsked later builds the copies requested in two rounds running. An opaque copy fades by
 * the texture's alpha modulation, the others by rewriting their pixels from a kept original.
 * pixels_ is the summed area of the copies, which Drop brings down to a limit.
 */
#include "engine/platform/sdl/sdl_faded_copies.h"

#include "engine/platform/sdl/sdl_alpha_scale.h"

namespace engine {

SdlFadedCopies::~SdlFadedCopies() {
    for (auto& [key, f] : fades_) SDL_DestroyTexture(f.texture);
}

SDL_Texture* SdlFadedCopies::Faded(const RasterKey& key, SDL_Texture* source, SDL_Rect part, Uint8 alpha,
                                   bool opaque) {
    if (static_cast<int64_t>(key.width) * key.height > kMostPixels) return nullptr;
    auto it = fades_.find(key);
    if (it == fades_.end()) {
        // Made between frames once asked for two frames running (a zoom asks for another raster
        // every frame); till then the renderer blends it.
        askedNow_[key] = {source, part, opaque};
        return nullptr;
    }
    Fade& f = it->second;
    // An opaque copy's format has no alpha, so it can't serve this request. The other way round
    // works: a copy with alpha also serves an opaque request.
    if (f.opaque && !opaque) return nullptr;  // what it is drawn on keeps its own alpha
    f.lastUse = ++use_;
    if (f.opaque) {
        SDL_SetTextureAlphaMod(f.texture, alpha);
        return f.texture;
    }
    // Scaled from the kept original, not from the last result, so rounding doesn't add up over a
    // fade. An unchanged alpha skips the work.
    if (f.alpha != alpha) {
        void* out = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(f.texture, nullptr, &out, &pitch) != 0) return nullptr;
        // Rows are placed by pitch, which counts bytes and may be more than width * 4.
        for (int y = 0; y < key.height; ++y)
            ScaleAlpha(
                f.pixels.data() + static_cast<size_t>(y) * key.width,
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out) + static_cast<size_t>(y) * pitch),
                key.width, alpha);
        SDL_UnlockTexture(f.texture);
        f.alpha = alpha;
    }
    return f.texture;
}

// The swap ends a round, so this belongs once in each frame. A copy that couldn't be made is tried
// again only if it is requested in the next round too.
int SdlFadedCopies::MakeAsked(SDL_Renderer* renderer, const ReadTexturePixels& read) {
    int made = 0;
    for (const auto& [key, asked] : askedNow_)
        if (askedBefore_.count(key) && !fades_.count(key) &&
            Make(renderer, read, key, asked.source, asked.part, asked.opaque))
            ++made;
    askedBefore_.swap(askedNow_);
    askedNow_.clear();
    return made;
}

bool SdlFadedCopies::Make(SDL_Renderer* renderer, const ReadTexturePixels& read, const RasterKey& key,
                          SDL_Texture* source, SDL_Rect part, bool opaque) {
    // The source's pixels, once: read back from a render target holding that part of it.
    Fade f;
    const int w = key.width, h = key.height;
    f.opaque = opaque;
    f.area = static_cast<size_t>(w) * static_cast<size_t>(h);
    f.texture = SDL_CreateTexture(renderer, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                  SDL_TEXTUREACCESS_STREAMING, w, h);
    // A copy is kept only when its pixels were read in full; otherwise its texture is destroyed
    // and pixels_ stays as it was.
    if (!f.texture || !read(source, part, f.pixels) || f.pixels.size() != f.area ||
        (opaque && SDL_UpdateTexture(f.texture, nullptr, f.pixels.data(), w * 4) != 0)) {
        if (f.texture) SDL_DestroyTexture(f.texture);
        return false;
    }
    if (opaque) f.pixels = {};  // the texture holds them
    SDL_SetTextureBlendMode(f.texture, SDL_BLENDMODE_BLEND);
    pixels_ += f.area;
    fades_.emplace(key, std::move(f));
    return true;
}

// Removes the least recently used copy until the total fits. With an older copy of 300 pixels, a
// newer one of 200 and a limit of 250, only the older goes; a limit of 0 removes them all.
int SdlFadedCopies::Drop(size_t keepPixels) {
    int dropped = 0;
    while (pixels_ > keepPixels) {
        auto oldest = fades_.end();
        for (auto i = fades_.begin(); i != fades_.end(); ++i)
            if (oldest == fades_.end() || i->second.lastUse < oldest->second.lastUse) oldest = i;
        if (oldest == fades_.end()) break;
        ++dropped;
        SDL_DestroyTexture(oldest->second.texture);
        pixels_ -= oldest->second.area;
        fades_.erase(oldest);
    }
    return dropped;
}

void SdlFadedCopies::DropOf(TextureId texture) {
    for (auto* asked : {&askedNow_, &askedBefore_})
        std::erase_if(*asked, [&](const auto& a) { return a.first.texture == texture; });
    for (auto it = fades_.begin(); it != fades_.end();) {
        if (it->first.texture == texture) {
            SDL_DestroyTexture(it->second.texture);
            pixels_ -= it->second.area;
            it = fades_.erase(it);
        } else {
            ++it;
        }
    }
}

// Only requests hold the source pointer, which Make would read from later. Finished copies have
// their own pixels and stay.
void SdlFadedCopies::ForgetSource(SDL_Texture* source) {
    for (auto* asked : {&askedNow_, &askedBefore_})
        std::erase_if(*asked, [&](const auto& a) { return a.second.source == source; });
}

}  // namespace engine
