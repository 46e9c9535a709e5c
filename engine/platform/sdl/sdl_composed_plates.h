#pragma once
// A nine-sliced panel comes as up to nine pieces of one picture side by side, each its own copy for
// a software renderer, each with the cost of a call. A composed plate is the pieces copied once
// into one picture: blended from there in one copy, each pixel gets the same blend as its piece's.
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/platform/sdl/sdl_asked_lately.h"
#include "engine/platform/sdl/sdl_faded_copies.h"
#include "engine/render/render_backend.h"

namespace engine {

class SdlComposedPlates {
public:
    // Up to this many pixels each and in all.
    static constexpr int64_t kMostPixels = 1024 * 512;
    static constexpr size_t kBudget = 4u << 20;

    // One piece: the part of `source` copied to `to`, from the plate's corner.
    struct Piece {
        SDL_Texture* source;
        SDL_Rect from, to;
    };
    // A plate is named by its picture (key[0] the texture id) and its pieces' parts and places.
    using Key = std::vector<int>;

    SdlComposedPlates() = default;
    SdlComposedPlates(const SdlComposedPlates&) = delete;
    SdlComposedPlates& operator=(const SdlComposedPlates&) = delete;
    ~SdlComposedPlates();

    // The plate kept for `key` (marked as used), or null.
    SDL_Texture* Find(const Key& key);
    // Asks for the plate: true when it was asked for in the frame before too (a panel that changes
    // size every frame isn't composed).
    bool Due(const Key& key);
    // Copies the pieces into a new plate w x h. `restoreClip` sets the clip again after the render
    // target changes.
    SDL_Texture* Make(SDL_Renderer* renderer, const Key& key, int w, int h, const std::vector<Piece>& pieces,
                      const std::function<void()>& restoreClip);
    // The pixels of the plate kept for `key`, read the first time they are asked for (null when
    // they can't be).
    const std::vector<uint32_t>* PixelsOf(const Key& key, const ReadTexturePixels& read);
    void NextFrame();
    void DropOf(TextureId texture);
    size_t count() const { return plates_.size(); }

private:
    struct Plate {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::vector<uint32_t> pixels;  // read back once blended straight from memory
        size_t area = 0;
        uint64_t lastUse = 0;
    };
    std::map<Key, Plate> plates_;
    AskedLately<Key> asked_;
    size_t pixels_ = 0;
    uint64_t use_ = 0;
};

}  // namespace engine
