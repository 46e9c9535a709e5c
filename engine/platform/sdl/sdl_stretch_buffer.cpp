/*
 * Keeps copies of large textures' pixels and stretches the visible window of one into a single
 * streaming texture. A picture enters through Keep, which checks that the renderer would stretch
 * it the same way, reads its pixels once and works out what a stretch reads from each. PiecesOf
 * turns that result into boxes on the target, which a caller can hand to Stretched so that clear
 * areas are skipped. Stretched calls Keep itself, so no earlier call is needed. The kept copies
 * are bounded in number, and the one kept longest ago makes room for a new one.
 */
#include "engine/platform/sdl/sdl_stretch_buffer.h"

#include <algorithm>
#include <vector>

#include "engine/platform/sdl/sdl_alpha_scale.h"
#include "engine/platform/sdl/sdl_raster_cache.h"

namespace engine {
namespace {

// Builds a map the size of the picture in which each pixel stands for the 2 x 2 block it starts,
// then groups that map into parts. A solid pixel with a clear one to its right thus becomes
// 0x80000000, not solid, because a stretch blends the two.
std::vector<CoveragePart> ReadsOf(const SDL_Surface* pixels) {
    const int w = pixels->w, h = pixels->h;
    auto row = [&](int y) {
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels->pixels) +
                                                 static_cast<size_t>(y) * pixels->pitch);
    };
    // Per row, each pixel with the one to its right: both solid, either seen.
    std::vector<uint8_t> solid[2], seen[2];
    auto pairs = [&](int y, int slot) {
        solid[slot].resize(static_cast<size_t>(w));
        seen[slot].resize(static_cast<size_t>(w));
        const uint32_t* r = row(y);
        for (int x = 0; x < w; ++x) {
            // The last column has no right neighbour and pairs with itself, as the last row does
            // with itself below.
            const uint32_t a = r[x] >> 24, b = r[std::min(x + 1, w - 1)] >> 24;
            solid[slot][x] = a == 0xFF && b == 0xFF;
            seen[slot][x] = a != 0 || b != 0;
        }
    };
    std::vector<uint32_t> kinds(static_cast<size_t>(w) * static_cast<size_t>(h));
    pairs(0, 0);
    for (int y = 0; y < h; ++y) {
        // The two slots take turns: the row computed as `below` in one pass is `now` in the next,
        // so each row is paired up once, save the last. Row 0 has to be filled before the loop.
        const int now = y % 2, below = 1 - now;
        pairs(std::min(y + 1, h - 1), below);
        uint32_t* out = kinds.data() + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x)
            out[x] = solid[now][x] && solid[below][x] ? 0xFF000000u
                     : seen[now][x] || seen[below][x] ? 0x80000000u
                                                      : 0u;
    }
    return FindCoverage(kinds.data(), w, h, w);
}

}  // namespace

SdlStretchBuffer::~SdlStretchBuffer() {
    for (auto& [key, source] : sources_) SDL_FreeSurface(source.pixels);
    if (out_) SDL_DestroyTexture(out_);
}

// The returned pointer leads into `sources_` and holds until that picture is dropped, which a
// later Keep of another picture may do.
const std::vector<CoveragePart>* SdlStretchBuffer::Keep(TextureId id, uint64_t serial, SDL_Texture* source,
                                                        const ReadTexturePixels& read) {
    Uint32 format = 0;
    int tw = 0, th = 0;
    SDL_QueryTexture(source, &format, nullptr, &tw, &th);
    // The renderer stretches an ARGB8888 texture's own pixels smoothly; others it converts first,
    // and a nearest-pixel stretch it does another way.
    SDL_ScaleMode scaling = SDL_ScaleModeNearest;
    // The starting values are ones the test below refuses, so a failed query means the picture
    // isn't kept.
    SDL_GetTextureScaleMode(source, &scaling);
    if (format != SDL_PIXELFORMAT_ARGB8888 || scaling != SDL_ScaleModeLinear ||
        static_cast<int64_t>(tw) * th > SdlRasterCache::kMostPixels)
        return nullptr;
    auto it = sources_.find(id);
    if (it != sources_.end() && it->second.serial != serial) {
        DropSource(id);
        it = sources_.end();
    }
    if (it == sources_.end()) {
        // `lastUse` grows with each successful Keep, so the smallest marks the picture unused for
        // longest. Reads doesn't count as a use.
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
        // Copied row by row, as the surface's pitch need not equal tw * 4.
        for (int y = 0; y < th; ++y)
            std::copy_n(pixels.data() + static_cast<size_t>(y) * tw, tw,
                        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(copy->pixels) + y * copy->pitch));
        it = sources_.emplace(id, Source{serial, copy, 0, ReadsOf(copy)}).first;
    }
    it->second.lastUse = ++use_;
    return &it->second.reads;
}

const std::vector<CoveragePart>* SdlStretchBuffer::Reads(TextureId id, uint64_t serial) const {
    auto it = sources_.find(id);
    return it != sources_.end() && it->second.serial == serial ? &it->second.reads : nullptr;
}

void SdlStretchBuffer::PiecesOf(const std::vector<CoveragePart>& reads, const SDL_Rect& part, int w, int h,
                                const SDL_Rect& to, const SDL_Rect& shown, std::vector<StretchPiece>& out) {
    out.clear();
    for (const CoveragePart& p : reads) {
        // Cut to `part` and counted from its corner: with part.x 10 and part.w 100, a run from 0
        // to 30 becomes 0 to 20.
        const int x0 = std::max(p.x, part.x) - part.x, x1 = std::min(p.x + p.w, part.x + part.w) - part.x;
        const int y0 = std::max(p.y, part.y) - part.y, y1 = std::min(p.y + p.h, part.y + part.h) - part.y;
        if (x1 <= x0 || y1 <= y0) continue;
        // Start and end go through the same function, so parts that share an edge in the source
        // share it in the output, with no gap or overlap. A part that no output pixel starts in
        // comes out empty and is dropped below.
        const int j0 = LinearStretch::FirstTaking(x0, part.w, w),
                  j1 = LinearStretch::FirstTaking(x1, part.w, w);
        const int i0 = LinearStretch::FirstTaking(y0, part.h, h),
                  i1 = LinearStretch::FirstTaking(y1, part.h, h);
        const SDL_Rect box{to.x + j0, to.y + i0, j1 - j0, i1 - i0};
        SDL_Rect in{};
        if (box.w > 0 && box.h > 0 && SDL_IntersectRect(&box, &shown, &in)) out.push_back({in, p.solid});
    }
}

// The texture returned stays owned by the buffer, and the next call overwrites or replaces it, so
// it must be copied from before then. With `pieces`, only their pixels have meaning.
SDL_Texture* SdlStretchBuffer::Stretched(SDL_Renderer* renderer, TextureId id, uint64_t serial,
                                         SDL_Texture* source, SDL_Rect part, int w, int h,
                                         const SDL_Rect& window, Uint8 alpha, const ReadTexturePixels& read,
                                         const std::vector<SDL_Rect>* pieces) {
    int tw = 0, th = 0;
    SDL_QueryTexture(source, nullptr, nullptr, &tw, &th);
    if (part.x < 0 || part.y < 0 || part.x + part.w > tw || part.y + part.h > th || window.w <= 0 ||
        window.h <= 0 || !Keep(id, serial, source, read))
        return nullptr;
    // Keep has just succeeded, so the entry exists; for an unknown id the brackets would insert
    // one with null pixels.
    const SDL_Surface* pixels = sources_[id].pixels;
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
    const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels->pixels) +
                                                         static_cast<size_t>(part.y) * pixels->pitch) +
                       part.x;
    const std::vector<SDL_Rect> whole{{0, 0, w0, h0}};
    bool stretched = true;
    for (const SDL_Rect& p : pieces ? *pieces : whole) {
        auto* into =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out) + static_cast<size_t>(p.y) * pitch) + p.x;
        // The window's offset picks the place in the whole w x h stretch, while `into` counts from
        // the buffer's corner: with window.x 500 and p.x 20, column 520 is written to column 20.
        stretched = stretched && stretch_.Stretch(from, pixels->pitch, part.w, part.h, w, h,
                                                  {window.x + p.x, window.y + p.y, p.w, p.h}, into, pitch);
        if (stretched && alpha != 255) {
            // As a faded copy scales it.
            for (int y = 0; y < p.h; ++y) {
                auto* row = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(into) +
                                                        static_cast<size_t>(y) * pitch);
                ScaleAlpha(row, row, p.w, alpha);
            }
        }
    }
    // Reached after a failed stretch too, so the texture is never left locked.
    SDL_UnlockTexture(out_);
    return stretched ? out_ : nullptr;
}

// The id is taken by value, so Keep can pass the key of the very entry erased here.
void SdlStretchBuffer::DropSource(TextureId texture) {
    auto it = sources_.find(texture);
    if (it == sources_.end()) return;
    SDL_FreeSurface(it->second.pixels);
    sources_.erase(it);
}

}  // namespace engine
