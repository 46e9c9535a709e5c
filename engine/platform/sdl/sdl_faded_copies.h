#pragma once
// A software renderer blends a picture with its alpha modulated through a slow path. A faded copy
// holds the picture's pixels with their alpha already scaled, blended through the fast one.
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/platform/sdl/sdl_raster_cache.h"

namespace engine {

// The pixels of a part of a texture as they are, untinted.
using ReadTexturePixels = std::function<bool(SDL_Texture* source, SDL_Rect part, std::vector<uint32_t>& out)>;
// Blends w x h pixels (`pitch` a row) at `to` straight on the screen, with the colour and alpha
// modulation `mod` (ARGB; 0xFFFFFFFF: none): false when it can't be reached.
using BlendPixelsOnScreen =
    std::function<bool(const uint32_t* pixels, int w, int h, int pitch, SDL_Point to, uint32_t mod)>;

// Faded copies of pictures shown at their own size, named as their raster is (the picture's part,
// the size shown, tint and flip): the same pixels whatever texture holds them now. A copy is made
// between frames once asked for two frames running, and keeps one alpha at a time.
// An opaque picture's copy has no alpha of its own: the renderer blends it by one alpha for the
// whole picture, through its blitter for that (the same sums as for a faded copy, with nothing to
// scale when the fade moves on). Its alpha it writes as solid, so it is used only on what is solid.
class SdlFadedCopies {
public:
    // Up to this many pixels each and in all.
    static constexpr int64_t kMostPixels = 2048 * 2048;
    static constexpr size_t kBudget = 8u << 20;

    SdlFadedCopies() = default;
    SdlFadedCopies(const SdlFadedCopies&) = delete;
    SdlFadedCopies& operator=(const SdlFadedCopies&) = delete;
    ~SdlFadedCopies();

    // The copy at `alpha`: null while the renderer blends it (the part of `source` it is copied from).
    // `opaque`: the picture is solid all over and so is what it is drawn on.
    SDL_Texture* Faded(const RasterKey& key, SDL_Texture* source, SDL_Rect part, Uint8 alpha, bool opaque);
    // Between frames: makes those asked for in this frame and the one before; how many were made.
    int MakeAsked(SDL_Renderer* renderer, const ReadTexturePixels& read);
    // Drops the least recently used; how many went.
    int Drop(size_t keepPixels);
    void DropOf(TextureId texture);
    // A source texture is going: the asks naming it are forgotten (the copies keep their own pixels).
    void ForgetSource(SDL_Texture* source);
    size_t pixels() const { return pixels_; }
    size_t count() const { return fades_.size(); }

private:
    struct Fade {
        SDL_Texture* texture = nullptr;  // streaming: the pixels with their alpha scaled
        std::vector<uint32_t> pixels;    // the source's part as it is (none for an opaque one)
        int alpha = -1;                  // the alpha the texture holds now
        uint64_t lastUse = 0;
        bool opaque = false;  // the texture has no alpha: the renderer blends it by its alpha mod
        size_t area = 0;      // pixels
    };
    struct FadeSource {
        SDL_Texture* source;
        SDL_Rect part;
        bool opaque;
    };
    bool Make(SDL_Renderer* renderer, const ReadTexturePixels& read, const RasterKey& key,
              SDL_Texture* source, SDL_Rect part, bool opaque);
    std::map<RasterKey, Fade> fades_;
    size_t pixels_ = 0;
    uint64_t use_ = 0;
    std::map<RasterKey, FadeSource> askedNow_, askedBefore_;  // asked for, this frame and the last
};

}  // namespace engine
