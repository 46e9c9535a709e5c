#pragma once
// A software renderer turns a picture by making two new surfaces and sampling it through a slow
// loop each time it is drawn turned. The turn buffer turns a picture's kept pixels the same way,
// pixel for pixel, into one kept buffer, and has the renderer blend that as it blends its own.
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/platform/sdl/sdl_asked_lately.h"
#include "engine/platform/sdl/sdl_faded_copies.h"
#include "engine/platform/sdl/sdl_linear_stretch.h"
#include "engine/platform/sdl/sdl_raster_cache.h"

namespace engine {

class SdlTurnBuffer {
public:
    // Pictures up to this many pixels each, and this many kept in all.
    static constexpr int64_t kMostPixels = 512 * 512;
    static constexpr size_t kBudget = 2u << 20;

    SdlTurnBuffer() = default;
    SdlTurnBuffer(const SdlTurnBuffer&) = delete;
    SdlTurnBuffer& operator=(const SdlTurnBuffer&) = delete;
    ~SdlTurnBuffer();

    // Draws the part `si` of `tex` (the picture `key`), placed at `at`, turned by `degrees` about
    // `pivot` and blended with `tex`'s colour and alpha modulation, as the renderer would: false when
    // it can't (the renderer turns it then). The picture's pixels are read the second time it is
    // turned, in this frame or the next, and kept.
    bool Draw(SDL_Renderer* renderer, const RasterKey& key, SDL_Texture* tex, SDL_Rect si, SDL_Rect at,
              double degrees, SDL_FPoint pivot, int flip, const ReadTexturePixels& read,
              const BlendPixelsOnScreen& blend);
    // The same turn into `out`, only where the picture isn't clear (what it leaves out would blend to
    // nothing): `place` is where its pixels go, from `at`'s corner. False when it can't be turned so.
    bool Turn(const RasterKey& key, SDL_Texture* tex, SDL_Rect si, SDL_Rect at, double degrees,
              SDL_FPoint pivot, int flip, const ReadTexturePixels& read, std::vector<uint32_t>& out,
              SDL_Rect& place);
    // A small picture (the part `si` of `tex`, the picture `key`) shown at `at`'s size, tinted by
    // `tint` (RGB), flipped, turned (0: not) and faded by `alpha`: scaled, tinted and flipped as the
    // renderer makes a raster, turned as it turns one, and blended as it blends one faded. False
    // when it can't. Its pixels are read the first time.
    bool DrawSmall(SDL_Renderer* renderer, const RasterKey& key, SDL_Texture* tex, SDL_Rect si, SDL_Rect at,
                   double degrees, SDL_FPoint pivot, int flip, uint32_t tint, Uint8 alpha,
                   const ReadTexturePixels& read, const BlendPixelsOnScreen& blend);
    // Pictures up to this many pixels, shown up to this size, are drawn small.
    static constexpr int64_t kSmallPixels = 64 * 64;
    void NextFrame();
    void DropOf(TextureId texture);
    size_t count() const { return pictures_.size(); }

private:
    struct Picture {
        std::vector<uint32_t> pixels;
        int w = 0, h = 0;
        SDL_Rect drawn{};   // where its pixels aren't clear
        float radius = -1;  // how far from its centre they lie
        uint64_t lastUse = 0;
    };
    // `atOnce`: read on the first ask.
    const Picture* PictureFor(const RasterKey& key, SDL_Texture* tex, SDL_Rect si,
                              const ReadTexturePixels& read, bool atOnce = false);
    // The buffer, at least w x h, locked for writing at its corner (`pitch` in pixels).
    uint32_t* Lock(SDL_Renderer* renderer, int w, int h, int& pitch);
    std::map<RasterKey, Picture> pictures_;
    AskedLately<RasterKey> asked_;
    size_t pixels_ = 0;
    uint64_t use_ = 0;
    SDL_Texture* out_ = nullptr;  // streaming: the latest turn, at its top-left corner
    std::vector<uint32_t> scaled_, turned_;
    LinearStretch stretch_;  // a small picture to the size it is shown
    // Shows the turned pixels (w x h) at `to` with the colour and alpha modulation `mod`: blended
    // straight on the screen when it can be, else through the buffer.
    bool Show(SDL_Renderer* renderer, int w, int h, SDL_Point to, SDL_Color mod,
              const BlendPixelsOnScreen& blend);
    int outW_ = 0, outH_ = 0;
};

}  // namespace engine
