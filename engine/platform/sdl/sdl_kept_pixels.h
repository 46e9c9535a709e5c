#pragma once
// A software renderer blends a translucent picture one pixel at a time. The pixels of a picture
// blended again and again (a HUD control, an icon, a line of text) are read once and kept in memory,
// so they can be blended straight into the screen's pixels, four at once.
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/platform/sdl/sdl_asked_lately.h"
#include "engine/platform/sdl/sdl_faded_copies.h"
#include "engine/platform/sdl/sdl_raster_cache.h"

namespace engine {

class SdlKeptPixels {
public:
    // Pictures up to this many pixels each, and this many kept in all.
    static constexpr int64_t kMostPixels = 512 * 512;
    static constexpr size_t kBudget = 4u << 20;

    // The pixels of the part `part` of `source`, the picture `key` (named as its raster is): read the
    // second time they are asked for, in this frame or the one after (a picture shown once isn't
    // read), and kept. Null until then, or when they can't be read.
    const std::vector<uint32_t>* PixelsOf(const RasterKey& key, SDL_Texture* source, SDL_Rect part,
                                          const ReadTexturePixels& read);
    void NextFrame();
    void DropOf(TextureId texture);
    size_t count() const { return kept_.size(); }

private:
    struct Kept {
        std::vector<uint32_t> pixels;
        uint64_t lastUse = 0;
    };
    std::map<RasterKey, Kept> kept_;
    AskedLately<RasterKey> asked_;
    size_t pixels_ = 0;
    uint64_t use_ = 0;
};

}  // namespace engine
