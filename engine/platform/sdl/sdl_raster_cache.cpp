/*
 * Keeps rescaled textures by key, owns them, and destroys them on drop or at its own end, so it
 * must go before the renderer. Add and the two drops keep a running total of pixels, and one use
 * counter orders the entries by age. Requests for large rasters are counted apart from the kept
 * ones, frame by frame, until Due reports them.
 */
#include "engine/platform/sdl/sdl_raster_cache.h"

namespace engine {

SdlRasterCache::~SdlRasterCache() {
    for (auto& [key, r] : rasters_) SDL_DestroyTexture(r.texture);
}

SDL_Texture* SdlRasterCache::Find(const RasterKey& key) {
    auto it = rasters_.find(key);
    if (it == rasters_.end()) return nullptr;
    it->second.lastUse = ++use_;
    return it->second.texture;
}

void SdlRasterCache::Ask(const RasterKey& key) {
    auto before = askedBefore_.find(key);
    // Several asks in one frame count once, as emplace keeps the first. Asked in frames 1, 2 and
    // 3, a key counts 1, 2, 3; one frame without an ask starts it at 1 again.
    askedNow_.emplace(key, before != askedBefore_.end() ? before->second + 1 : 1);
}

std::vector<SdlRasterCache::Asked> SdlRasterCache::Due() const {
    std::vector<Asked> due;
    for (const auto& [key, frames] : askedNow_)
        if (frames >= 2 && !rasters_.count(key)) due.push_back({key, frames});
    return due;
}

void SdlRasterCache::NextFrame() {
    // Due reads the current asks, so it has to be called before this.
    askedBefore_.swap(askedNow_);
    askedNow_.clear();
}

void SdlRasterCache::Add(const RasterKey& key, SDL_Texture* texture, bool large,
                         std::vector<CoveragePart> coverage, std::vector<uint32_t> pixels) {
    // The key must not be kept already: the assignment would lose the old texture and its pixels
    // would be counted twice.
    rasters_[key] = {texture, ++use_, large, std::move(coverage), std::move(pixels)};
    pixels_ += static_cast<size_t>(key.width) * static_cast<size_t>(key.height);
}

void SdlRasterCache::Drop(size_t keepPixels, bool smallOnly,
                          const std::function<void(SDL_Texture*, bool large)>& dropped) {
    while (pixels_ > keepPixels) {
        auto oldest = rasters_.end();
        for (auto i = rasters_.begin(); i != rasters_.end(); ++i)
            if (!(smallOnly && i->second.large) &&
                (oldest == rasters_.end() || i->second.lastUse < oldest->second.lastUse))
                oldest = i;
        // With smallOnly, just large ones may be left, and the total then stays above keepPixels.
        if (oldest == rasters_.end()) break;
        dropped(oldest->second.texture, oldest->second.large);
        SDL_DestroyTexture(oldest->second.texture);
        pixels_ -= static_cast<size_t>(oldest->first.width) * static_cast<size_t>(oldest->first.height);
        rasters_.erase(oldest);
    }
}

void SdlRasterCache::DropOf(TextureId texture) {
    for (auto it = rasters_.begin(); it != rasters_.end();) {
        if (it->first.texture == texture) {
            SDL_DestroyTexture(it->second.texture);
            pixels_ -= static_cast<size_t>(it->first.width) * static_cast<size_t>(it->first.height);
            it = rasters_.erase(it);
        } else {
            ++it;
        }
    }
}

size_t SdlRasterCache::count(bool large) const {
    size_t n = 0;
    for (const auto& [key, r] : rasters_) n += r.large == large;
    return n;
}

const std::vector<CoveragePart>* SdlRasterCache::CoverageOf(const RasterKey& key) const {
    auto r = rasters_.find(key);
    // Points into the kept entry: adding others leaves it valid, dropping this one doesn't.
    return r != rasters_.end() && !r->second.coverage.empty() ? &r->second.coverage : nullptr;
}

const std::vector<uint32_t>* SdlRasterCache::PixelsOf(const RasterKey& key) const {
    auto r = rasters_.find(key);
    return r != rasters_.end() && !r->second.pixels.empty() ? &r->second.pixels : nullptr;
}

size_t SdlRasterCache::coverageCount() const {
    size_t n = 0;
    for (const auto& [key, r] : rasters_) n += !r.coverage.empty();
    return n;
}

}  // namespace engine
