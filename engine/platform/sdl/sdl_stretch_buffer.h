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
#include <vector>

#include "engine/platform/sdl/picture_coverage.h"
#include "engine/platform/sdl/sdl_faded_copies.h"
#include "engine/platform/sdl/sdl_linear_stretch.h"
#include "engine/render/render_backend.h"

namespace engine {

// A box of a stretched picture on what it is drawn into, and whether all its pixels are solid
// (else some are see-through).
struct StretchPiece {
    SDL_Rect box;
    bool solid;
};

class SdlStretchBuffer {
public:
    // Pictures whose pixels are kept for stretching: four parallax layers being drawn and the four
    // of the next backdrop, prepared ahead while the first are still shown.
    static constexpr size_t kSources = 8;

    SdlStretchBuffer() = default;
    SdlStretchBuffer(const SdlStretchBuffer&) = delete;
    SdlStretchBuffer& operator=(const SdlStretchBuffer&) = delete;
    ~SdlStretchBuffer();

    // Keeps the pixels of `source` (the texture given `id`, `serial`) for stretching, when the
    // renderer would stretch them as we do. Returns what a stretch reads from each pixel (see Reads),
    // or null when it can't be kept.
    const std::vector<CoveragePart>* Keep(TextureId id, uint64_t serial, SDL_Texture* source,
                                          const ReadTexturePixels& read);
    // A kept picture's parts by what a stretch reads from each of their pixels: the renderer blends
    // every stretched pixel from one source pixel and its neighbours to the right and below, so a
    // part is solid where all four are solid, in between where some are seen, and the pixels where
    // none is seen are in no part. Null when its pixels aren't kept.
    const std::vector<CoveragePart>* Reads(TextureId id, uint64_t serial) const;
    // The pieces of `part` of a picture stretched to w x h at `to` that lie in `shown`, by the kept
    // picture's `reads`: every stretched pixel of a piece takes its first source pixel in the same
    // part, so the pieces are solid or in between as the parts are, and the pixels in none are clear.
    static void PiecesOf(const std::vector<CoveragePart>& reads, const SDL_Rect& part, int w, int h,
                         const SDL_Rect& to, const SDL_Rect& shown, std::vector<StretchPiece>& out);

    // The `window` of the part of `source` stretched to w x h, as the renderer stretches it, with
    // the alpha of every pixel scaled by `alpha`: null when that can't be done. The buffer holds the
    // window at its top-left corner; given `pieces` (boxes in the window's pixels), only they are made.
    SDL_Texture* Stretched(SDL_Renderer* renderer, TextureId id, uint64_t serial, SDL_Texture* source,
                           SDL_Rect part, int w, int h, const SDL_Rect& window, Uint8 alpha,
                           const ReadTexturePixels& read, const std::vector<SDL_Rect>* pieces = nullptr);
    void DropSource(TextureId texture);
    size_t sourceCount() const { return sources_.size(); }

private:
    struct Source {
        uint64_t serial = 0;
        SDL_Surface* pixels = nullptr;  // the whole texture's pixels as they are
        uint64_t lastUse = 0;
        std::vector<CoveragePart> reads;
    };
    std::map<TextureId, Source> sources_;
    uint64_t use_ = 0;
    SDL_Texture* out_ = nullptr;  // streaming: the latest stretch, at its top-left corner
    int outW_ = 0, outH_ = 0;
    LinearStretch stretch_;
};

}  // namespace engine
