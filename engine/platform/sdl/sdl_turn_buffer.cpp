#include "engine/platform/sdl/sdl_turn_buffer.h"

#include <algorithm>
#include <utility>

#include "engine/platform/sdl/sdl_turn_pixels.h"

namespace engine {

SdlTurnBuffer::~SdlTurnBuffer() {
    if (out_) SDL_DestroyTexture(out_);
}

const SdlTurnBuffer::Picture* SdlTurnBuffer::PictureFor(const RasterKey& key, SDL_Texture* tex, SDL_Rect si,
                                                        const ReadTexturePixels& read) {
    if (auto it = pictures_.find(key); it != pictures_.end()) {
        it->second.lastUse = ++use_;
        return &it->second;
    }
    // A picture turned once (a raster of a size seen for a frame) isn't read.
    if (!askedNow_.count(key) && !askedBefore_.count(key)) {
        askedNow_.insert(key);
        return nullptr;
    }
    Picture p;
    if (!read(tex, si, p.pixels)) return nullptr;
    p.w = si.w;
    p.h = si.h;
    p.lastUse = ++use_;
    if (pixels_ > kBudget) {
        // The older half goes.
        std::vector<std::pair<uint64_t, RasterKey>> byAge;
        for (const auto& [k, kept] : pictures_) byAge.push_back({kept.lastUse, k});
        std::sort(byAge.begin(), byAge.end());
        for (size_t i = 0; i < byAge.size() / 2; ++i) {
            auto old = pictures_.find(byAge[i].second);
            pixels_ -= old->second.pixels.size();
            pictures_.erase(old);
        }
    }
    pixels_ += p.pixels.size();
    return &pictures_.emplace(key, std::move(p)).first->second;
}

bool SdlTurnBuffer::Draw(SDL_Renderer* renderer, const RasterKey& key, SDL_Texture* tex, SDL_Rect si,
                         SDL_Rect at, double degrees, SDL_FPoint pivot, int flip,
                         const ReadTexturePixels& read) {
    // The renderer samples an ARGB8888 picture at its own size smoothly; others it converts or
    // scales first, and a nearest-pixel turn it does another way.
    Uint32 format = 0;
    SDL_QueryTexture(tex, &format, nullptr, nullptr, nullptr);
    SDL_ScaleMode scaling = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(tex, &scaling);
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(tex, &mode);
    if (format != SDL_PIXELFORMAT_ARGB8888 || scaling != SDL_ScaleModeLinear || mode != SDL_BLENDMODE_BLEND ||
        si.w != at.w || si.h != at.h || si.w < 2 || si.h < 2 ||
        static_cast<int64_t>(si.w) * si.h > kMostPixels)
        return false;
    TurnPlace place;
    if (!PlaceTurn(si.w, si.h, degrees, pivot, place)) return false;
    const Picture* picture = PictureFor(key, tex, si, read);
    if (!picture) return false;
    const int w = place.box.w, h = place.box.h;
    if (w <= 0 || h <= 0) return true;
    if (!out_ || outW_ < w || outH_ < h) {
        const int ow = std::max(outW_, w), oh = std::max(outH_, h);
        if (out_) SDL_DestroyTexture(out_);
        out_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, ow, oh);
        outW_ = out_ ? ow : 0;
        outH_ = out_ ? oh : 0;
        if (!out_) return false;
        SDL_SetTextureBlendMode(out_, SDL_BLENDMODE_BLEND);
    }
    // Locking waits for the calls already queued that copy from the buffer.
    const SDL_Rect area{0, 0, w, h};
    void* out = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(out_, &area, &out, &pitch) != 0) return false;
    TurnPixels(picture->pixels.data(), picture->w, picture->h, picture->w, flip, pivot, place,
               static_cast<uint32_t*>(out), pitch / 4);
    SDL_UnlockTexture(out_);
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(tex, &r, &g, &b);
    SDL_GetTextureAlphaMod(tex, &a);
    SDL_SetTextureColorMod(out_, r, g, b);
    SDL_SetTextureAlphaMod(out_, a);
    const SDL_Rect to{at.x + place.box.x, at.y + place.box.y, w, h};
    SDL_RenderCopy(renderer, out_, &area, &to);
    return true;
}

void SdlTurnBuffer::NextFrame() {
    askedBefore_.swap(askedNow_);
    askedNow_.clear();
}

void SdlTurnBuffer::DropOf(TextureId texture) {
    for (auto* asked : {&askedNow_, &askedBefore_})
        std::erase_if(*asked, [&](const RasterKey& k) { return k.texture == texture; });
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (it->first.texture == texture) {
            pixels_ -= it->second.pixels.size();
            it = pictures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
