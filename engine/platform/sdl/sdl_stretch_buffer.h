#pragma once
// A large picture scaled to a size it has no raster for (each frame of a zoom): a software renderer
// would stretch it into a new surface each time and blend that with its alpha modulated, a slow
// path, and one reaching past the screen it would stretch whole. Only the part that shows is
// stretched the same way into one kept buffer instead, an untinted fade put in the buffer's alpha,
// and blended from there at its own size.
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <map>

#include "engine/platform/sdl/sdl_faded_copies.h"
#include "engine/platform/sdl/sdl_linear_stretch.h"
#include "engine/render/render_backend.h"

namespace engine {

class SdlStretchBuffer {
public:
    // Pictures whose pixels are kept for stretching.
    static constexpr size_t kSources = 4;

    SdlStretchBuffer() = default;
    SdlStretchBuffer(const SdlStretchBuffer&) = delete;
    SdlStretchBuffer& operator=(const SdlStretchBuffer&) = delete;
    ~SdlStretchBuffer();

    // The `window` of the part of `source` (the texture given `id`, `serial`) stretched to w x h,
    // as the renderer stretches it, with the alpha of every pixel scaled by `alpha`: null when that
    // can't be done. The buffer holds the window at its top-left corner.
    SDL_Texture* Stretched(SDL_Renderer* renderer, TextureId id, uint64_t serial, SDL_Texture* source,
                           SDL_Rect part, int w, int h, const SDL_Rect& window, Uint8 alpha,
                           const ReadTexturePixels& read);
    void DropSource(TextureId texture);
    size_t sourceCount() const { return sources_.size(); }

private:
    struct Source {
        uint64_t serial = 0;
        SDL_Surface* pixels = nullptr;  // the whole texture's pixels as they are
        uint64_t lastUse = 0;
    };
    std::map<TextureId, Source> sources_;
    uint64_t use_ = 0;
    SDL_Texture* out_ = nullptr;  // streaming: the latest stretch, at its top-left corner
    int outW_ = 0, outH_ = 0;
    LinearStretch stretch_;
};

}  // namespace engine
