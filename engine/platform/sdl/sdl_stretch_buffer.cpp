#include "engine/platform/sdl/sdl_stretch_buffer.h"

#include <algorithm>
#include <vector>

#include "engine/platform/sdl/sdl_alpha_scale.h"
#include "engine/platform/sdl/sdl_raster_cache.h"

namespace engine {

SdlStretchBuffer::~SdlStretchBuffer() {
    for (auto& [key, source] : sources_) SDL_FreeSurface(source.pixels);
    if (out_) SDL_DestroyTexture(out_);
}

SDL_Texture* SdlStretchBuffer::Stretched(SDL_Renderer* renderer, TextureId id, uint64_t serial,
                                         SDL_Texture* source, SDL_Rect part, int w, int h,
                                         const SDL_Rect& window, Uint8 alpha, const ReadTexturePixels& read) {
    Uint32 format = 0;
    int tw = 0, th = 0;
    SDL_QueryTexture(source, &format, nullptr, &tw, &th);
    // The renderer stretches an ARGB8888 texture's own pixels smoothly; others it converts first,
    // and a nearest-pixel stretch it does another way.
    SDL_ScaleMode scaling = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(source, &scaling);
    if (format != SDL_PIXELFORMAT_ARGB8888 || scaling != SDL_ScaleModeLinear ||
        static_cast<int64_t>(tw) * th > SdlRasterCache::kMostPixels || part.x < 0 || part.y < 0 ||
        part.x + part.w > tw || part.y + part.h > th || window.w <= 0 || window.h <= 0)
        return nullptr;
    auto it = sources_.find(id);
    if (it != sources_.end() && it->second.serial != serial) {
        DropSource(id);
        it = sources_.end();
    }
    if (it == sources_.end()) {
        if (sources_.size() >= kSources) {
            auto oldest = sources_.begin();
            for (auto i = sources_.begin(); i != sources_.end(); ++i)
                if (i->second.lastUse < oldest->second.lastUse) oldest = i;
            DropSource(oldest->first);
        }
        std::vector<uint32_t> pixels;
        if (!read(source, {0, 0, tw, th}, pixels)) return nullptr;
        SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, tw, th, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!copy) return nullptr;
        for (int y = 0; y < th; ++y)
            std::copy_n(pixels.data() + static_cast<size_t>(y) * tw, tw,
                        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(copy->pixels) + y * copy->pitch));
        it = sources_.emplace(id, Source{serial, copy, 0}).first;
    }
    it->second.lastUse = ++use_;
    const int w0 = window.w, h0 = window.h;
    if (!out_ || outW_ < w0 || outH_ < h0) {
        // Grown with room to spare: a zoom asks for a slightly larger one every frame.
        const int ow = std::max(outW_, w0 + 64), oh = std::max(outH_, h0 + 64);
        if (out_) SDL_DestroyTexture(out_);
        out_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, ow, oh);
        outW_ = out_ ? ow : 0;
        outH_ = out_ ? oh : 0;
        if (!out_) return nullptr;
    }
    // Locking waits for the calls already queued that copy from the buffer.
    const SDL_Rect area{0, 0, w0, h0};
    void* out = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(out_, &area, &out, &pitch) != 0) return nullptr;
    const SDL_Surface* pixels = it->second.pixels;
    const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels->pixels) +
                                                         static_cast<size_t>(part.y) * pixels->pitch) +
                       part.x;
    const bool stretched = stretch_.Stretch(from, pixels->pitch, part.w, part.h, w, h,
                                            {window.x, window.y, w0, h0}, static_cast<uint32_t*>(out), pitch);
    if (stretched && alpha != 255) {
        // As a faded copy scales it.
        for (int y = 0; y < h0; ++y) {
            auto* row =
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out) + static_cast<size_t>(y) * pitch);
            ScaleAlpha(row, row, w0, alpha);
        }
    }
    SDL_UnlockTexture(out_);
    return stretched ? out_ : nullptr;
}

void SdlStretchBuffer::DropSource(TextureId texture) {
    auto it = sources_.find(texture);
    if (it == sources_.end()) return;
    SDL_FreeSurface(it->second.pixels);
    sources_.erase(it);
}

}  // namespace engine
