#pragma once
// A software renderer rescales a picture every time it is drawn at another size than its own. A
// raster is the picture's part rescaled once, at the size it is shown, tinted and flipped as drawn:
// drawn from it, the picture is a plain copy.
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/platform/sdl/picture_coverage.h"
#include "engine/render/render_backend.h"

namespace engine {

// A part of a picture at the size it is shown, tinted and flipped as drawn.
struct RasterKey {
    TextureId texture;
    uint64_t serial;
    int x, y, w, h;  // the part, in texture pixels
    int width, height;
    uint32_t rgb;
    int flip;
    auto operator<=>(const RasterKey&) const = default;
};

struct RasterKeyHash {
    size_t operator()(const RasterKey& k) const {
        uint64_t h = k.serial * 0x9E3779B97F4A7C15ull ^ k.texture;
        for (int v : {k.x, k.y, k.w, k.h, k.width, k.height, static_cast<int>(k.rgb), k.flip})
            h = (h ^ static_cast<uint32_t>(v)) * 0x100000001B3ull;
        return static_cast<size_t>(h ^ (h >> 29));
    }
};

// The rasters kept, least recently used dropped first. Small ones are made when first asked for;
// a large one is made between frames once it is asked for two frames running (a zoom asks for
// another size every frame).
class SdlRasterCache {
public:
    // Up to this many pixels each and in all; small ones are made at once.
    static constexpr int64_t kMostPixels = 4096 * 2048;
    static constexpr size_t kBudget = 16u << 20;
    static constexpr int64_t kSmall = 512 * 512;

    SdlRasterCache() = default;
    SdlRasterCache(const SdlRasterCache&) = delete;
    SdlRasterCache& operator=(const SdlRasterCache&) = delete;
    ~SdlRasterCache();

    static bool IsLarge(const RasterKey& key) {
        return static_cast<int64_t>(key.width) * key.height > kSmall;
    }
    // The raster kept for `key` (marked as used), or null.
    SDL_Texture* Find(const RasterKey& key);
    bool Has(const RasterKey& key) const { return rasters_.count(key) != 0; }
    // A large raster wanted in this frame.
    void Ask(const RasterKey& key);
    // A large raster not made yet and asked for in this frame and the one before, with how many
    // frames running it has been asked for.
    struct Asked {
        RasterKey key;
        int frames;
    };
    std::vector<Asked> Due() const;
    // Starts the asks of the next frame.
    void NextFrame();
    // `pixels`: the raster's own, read with its coverage (empty: not kept).
    void Add(const RasterKey& key, SDL_Texture* texture, bool large, std::vector<CoveragePart> coverage,
             std::vector<uint32_t> pixels = {});
    // Drops the least recently used (during a frame only small ones: large ones change looks).
    // `dropped` hears of each raster before it goes.
    void Drop(size_t keepPixels, bool smallOnly,
              const std::function<void(SDL_Texture*, bool large)>& dropped);
    void DropOf(TextureId texture);
    size_t pixels() const { return pixels_; }
    size_t count(bool large) const;
    // A large raster's coverage, null when it is solid all over or not kept.
    const std::vector<CoveragePart>* CoverageOf(const RasterKey& key) const;
    size_t coverageCount() const;
    // The pixels a large raster's coverage was read from (width x height), null when not kept.
    const std::vector<uint32_t>* PixelsOf(const RasterKey& key) const;

private:
    struct Raster {
        SDL_Texture* texture = nullptr;
        uint64_t lastUse = 0;
        bool large = false;                  // made between frames (its first use drew the scaled copy)
        std::vector<CoveragePart> coverage;  // a large one's, unless it is solid all over
        std::vector<uint32_t> pixels;        // what its coverage was read from
    };
    // Looked up several times for each scaled picture drawn: hashed, not sorted.
    std::unordered_map<RasterKey, Raster, RasterKeyHash> rasters_;
    size_t pixels_ = 0;
    uint64_t use_ = 0;
    // Large rasters asked for in this frame and the last, with the frames running they were asked.
    std::map<RasterKey, int> askedNow_, askedBefore_;
};

}  // namespace engine
