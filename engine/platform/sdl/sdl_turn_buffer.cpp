/*
 * Draws turned pictures from kept copies of their pixels. Draw handles a picture at its own size:
 * Turn finds where its visible pixels land and samples them into `turned_`. DrawSmall first makes
 * a scaled, tinted and flipped raster in `scaled_`, then turns that if asked. Both take their
 * pixels from PictureFor and end in Show, which blends `turned_` onto the screen through the
 * callback or, failing that, through the streaming texture. The buffers are shared by all
 * pictures, so each result must be shown before the next is made. DropOf has to be told when a
 * texture's pixels no longer hold.
 */
#include "engine/platform/sdl/sdl_turn_buffer.h"

#include <algorithm>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/platform/sdl/sdl_older_half.h"
#include "engine/platform/sdl/sdl_turn_pixels.h"

namespace engine {
namespace {

// Each channel c of `count` ARGB pixels made c * f / 255 rounded down, f that channel's byte of
// `factors`: the renderer's tint of a raster's colours.
void ScaleChannels(uint32_t* pixels, size_t count, uint32_t factors) {
    // The vector loop leaves `i` at the first pixel it didn't reach, and the plain loop does the
    // rest, or all of them without SSE2.
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
    const __m128i f = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(factors)), zero);
    // x / 255 rounded down, for x up to 255 * 255: (x + 1 + (x >> 8)) >> 8, in 16 bits.
    auto scale = [&](__m128i c) {
        // The largest case still fits unsigned: 255 * 255 is 65025, plus 1 plus 254 is 65280, and
        // shifted by 8 gives 255. The shifts must be logical, since such values have the top bit
        // set.
        const __m128i x = _mm_mullo_epi16(c, f);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
    };
    for (; i + 4 <= count; i += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(pixels + i),
            _mm_packus_epi16(scale(_mm_unpacklo_epi8(p, zero)), scale(_mm_unpackhi_epi8(p, zero))));
    }
#endif
    for (; i < count; ++i) {
        uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8)
            out |= (((pixels[i] >> shift) & 0xFF) * ((factors >> shift) & 0xFF) / 255) << shift;
        pixels[i] = out;
    }
}

// The box around the pixels that aren't clear (empty when none is).
SDL_Rect DrawnPart(const uint32_t* pixels, int w, int h) {
    // Starts inside out, so a picture with no visible pixel leaves x1 below x0 and yields the
    // empty box. The ends are exclusive.
    int x0 = w, x1 = 0, y0 = h, y1 = 0;
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = pixels + static_cast<ptrdiff_t>(y) * w;
        int first = 0;
        while (first < w && (row[first] >> 24) == 0) ++first;
        // Skipping a clear row also guards the scan from the right, which has no bound of its own
        // and relies on a visible pixel to stop it.
        if (first == w) continue;
        int last = w - 1;
        while ((row[last] >> 24) == 0) --last;
        x0 = std::min(x0, first), x1 = std::max(x1, last + 1);
        y0 = std::min(y0, y), y1 = y + 1;
    }
    return x1 > x0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{0, 0, 0, 0};
}

}  // namespace

SdlTurnBuffer::~SdlTurnBuffer() {
    if (out_) SDL_DestroyTexture(out_);
}

// A kept picture is found by `key` alone and `si` isn't compared, so a key must stand for one part
// of one texture. The pointer holds until the picture is dropped, which reading another one may
// do.
const SdlTurnBuffer::Picture* SdlTurnBuffer::PictureFor(const RasterKey& key, SDL_Texture* tex, SDL_Rect si,
                                                        const ReadTexturePixels& read, bool atOnce) {
    if (auto it = pictures_.find(key); it != pictures_.end()) {
        it->second.lastUse = ++use_;
        return &it->second;
    }
    // A picture turned once (a raster of a size seen for a frame) isn't read.
    if (!atOnce && !asked_.AskedAgain(key)) return nullptr;
    Picture p;
    if (!read(tex, si, p.pixels)) return nullptr;
    p.w = si.w;
    p.h = si.h;
    p.drawn = DrawnPart(p.pixels.data(), p.w, p.h);
    p.radius = DrawnRadius(p.pixels.data(), p.w, p.h, p.w);
    p.lastUse = ++use_;
    // Tested before the new picture is counted, so the total can pass the budget by one picture.
    // Eight of 512 x 512 fill it exactly, a ninth goes over, and the tenth sets off the drop. The
    // new picture isn't in the map yet, so it can't be among those dropped.
    if (pixels_ > kBudget) {
        DropOlderHalf(pictures_, [this](const Picture& old) { pixels_ -= old.pixels.size(); });
    }
    pixels_ += p.pixels.size();
    return &pictures_.emplace(key, std::move(p)).first->second;
}

bool SdlTurnBuffer::Draw(SDL_Renderer* renderer, const RasterKey& key, SDL_Texture* tex, SDL_Rect si,
                         SDL_Rect at, double degrees, SDL_FPoint pivot, int flip,
                         const ReadTexturePixels& read, const BlendPixelsOnScreen& blend) {
    SDL_Rect place{};
    if (!Turn(key, tex, si, at, degrees, pivot, flip, read, turned_, place)) return false;
    // A picture with nothing visible counts as drawn, so the renderer isn't asked to turn it.
    if (place.w <= 0 || place.h <= 0) return true;
    SDL_Color mod{255, 255, 255, 255};
    // The kept pixels are unmodulated, so a change of tint or fade needs no new read.
    SDL_GetTextureColorMod(tex, &mod.r, &mod.g, &mod.b);
    SDL_GetTextureAlphaMod(tex, &mod.a);
    return Show(renderer, place.w, place.h, {at.x + place.x, at.y + place.y}, mod, blend);
}

bool SdlTurnBuffer::Turn(const RasterKey& key, SDL_Texture* tex, SDL_Rect si, SDL_Rect at, double degrees,
                         SDL_FPoint pivot, int flip, const ReadTexturePixels& read,
                         std::vector<uint32_t>& out, SDL_Rect& place) {
    // The renderer samples an ARGB8888 picture at its own size smoothly; others it converts or
    // scales first, and a nearest-pixel turn it does another way.
    Uint32 format = 0;
    SDL_QueryTexture(tex, &format, nullptr, nullptr, nullptr);
    SDL_ScaleMode scaling = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(tex, &scaling);
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(tex, &mode);
    if (format != SDL_PIXELFORMAT_ARGB8888 || scaling != SDL_ScaleModeLinear || mode != SDL_BLENDMODE_BLEND ||
        si.w != at.w || si.h != at.h || si.w < 2 || si.h < 2 ||
        static_cast<int64_t>(si.w) * si.h > kMostPixels)
        return false;
    TurnPlace turn;
    // Whole multiples of 90 degrees, 0 among them, are refused here.
    if (!PlaceTurn(si.w, si.h, degrees, pivot, turn)) return false;
    const Picture* picture = PictureFor(key, tex, si, read);
    if (!picture) return false;
    // The part that isn't clear, where the picture is drawn flipped.
    SDL_Rect shown = picture->drawn;
    // Mirrored within the picture: a visible part at x 10, 20 wide, in a picture 100 wide moves to
    // 100 - 10 - 20 = 70.
    if (flip & SDL_FLIP_HORIZONTAL) shown.x = picture->w - shown.x - shown.w;
    if (flip & SDL_FLIP_VERTICAL) shown.y = picture->h - shown.y - shown.h;
    // And of that, where the circle around its centre holding all of them goes (a round picture's
    // corners turn far out).
    const SDL_Rect square = TurnedPart(degrees, pivot, turn, shown);
    const SDL_Rect round = TurnedPart(degrees, pivot, turn, picture->w, picture->h, picture->radius);
    SDL_Rect part{0, 0, 0, 0};
    // Each box holds all the visible pixels by itself, so their overlap does too and is often
    // smaller.
    SDL_IntersectRect(&square, &round, &part);
    place = {turn.box.x + part.x, turn.box.y + part.y, part.w, part.h};
    // `out` is left as it was; the empty `place` tells the caller not to use it.
    if (part.w <= 0 || part.h <= 0) return true;
    out.resize(static_cast<size_t>(part.w) * static_cast<size_t>(part.h));
    TurnPixels(picture->pixels.data(), picture->w, picture->h, picture->w, flip, pivot, turn, part,
               out.data(), part.w);
    return true;
}

// Expects `turned_` to hold w x h pixels with no padding between rows.
bool SdlTurnBuffer::Show(SDL_Renderer* renderer, int w, int h, SDL_Point to, SDL_Color mod,
                         const BlendPixelsOnScreen& blend) {
    // Blended straight into the screen's pixels where they can be reached, modulated as the
    // renderer would.
    const uint32_t argb = (static_cast<uint32_t>(mod.a) << 24) | (static_cast<uint32_t>(mod.r) << 16) |
                          (static_cast<uint32_t>(mod.g) << 8) | mod.b;
    if (blend && blend(turned_.data(), w, h, w, to, argb)) return true;
    int pitch = 0;
    uint32_t* out = Lock(renderer, w, h, pitch);
    if (!out) return false;
    for (int y = 0; y < h; ++y)
        std::copy_n(turned_.data() + static_cast<ptrdiff_t>(y) * w, w,
                    out + static_cast<ptrdiff_t>(y) * pitch);
    SDL_UnlockTexture(out_);
    // Set on each use, because the texture serves every picture and keeps the last modulation it
    // was given.
    SDL_SetTextureColorMod(out_, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(out_, mod.a);
    const SDL_Rect area{0, 0, w, h}, dst{to.x, to.y, w, h};
    SDL_RenderCopy(renderer, out_, &area, &dst);
    return true;
}

// Null means nothing is locked; otherwise the caller must unlock `out_` before drawing from it.
uint32_t* SdlTurnBuffer::Lock(SDL_Renderer* renderer, int w, int h, int& pitch) {
    if (!out_ || outW_ < w || outH_ < h) {
        // Each side keeps its largest size: 100 x 40 followed by 60 x 80 gives 100 x 80, which
        // then serves both.
        const int ow = std::max(outW_, w), oh = std::max(outH_, h);
        if (out_) SDL_DestroyTexture(out_);
        out_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, ow, oh);
        outW_ = out_ ? ow : 0;
        outH_ = out_ ? oh : 0;
        if (!out_) return nullptr;
        SDL_SetTextureBlendMode(out_, SDL_BLENDMODE_BLEND);
    }
    // Locking waits for the calls already queued that copy from the buffer.
    const SDL_Rect area{0, 0, w, h};
    void* out = nullptr;
    if (SDL_LockTexture(out_, &area, &out, &pitch) != 0) return nullptr;
    // SDL gives the pitch in bytes, and a pixel takes four.
    pitch /= 4;
    return static_cast<uint32_t*>(out);
}

bool SdlTurnBuffer::DrawSmall(SDL_Renderer* renderer, const RasterKey& key, SDL_Texture* tex, SDL_Rect si,
                              SDL_Rect at, double degrees, SDL_FPoint pivot, int flip, uint32_t tint,
                              Uint8 alpha, const ReadTexturePixels& read, const BlendPixelsOnScreen& blend) {
    Uint32 format = 0;
    SDL_QueryTexture(tex, &format, nullptr, nullptr, nullptr);
    if (format != SDL_PIXELFORMAT_ARGB8888 || si.w < 1 || si.h < 1 || at.w < 1 || at.h < 1 ||
        static_cast<int64_t>(si.w) * si.h > kSmallPixels || static_cast<int64_t>(at.w) * at.h > kSmallPixels)
        return false;
    // An unturned picture skips PlaceTurn, which would refuse 0 degrees; other right angles still
    // fail there.
    const bool turned = degrees != 0;
    TurnPlace place;
    if (turned && !PlaceTurn(at.w, at.h, degrees, pivot, place)) return false;
    const Picture* picture = PictureFor(key, tex, si, read, true);
    if (!picture) return false;
    // Its raster: stretched, tinted (a product cut toward zero) and flipped.
    scaled_.resize(static_cast<size_t>(at.w) * static_cast<size_t>(at.h));
    if (!stretch_.Stretch(picture->pixels.data(), picture->w * 4, picture->w, picture->h, at.w, at.h,
                          {0, 0, at.w, at.h}, scaled_.data(), at.w * 4)) {
        // When the kept stretcher declines, SDL does the scaling. Both surfaces only borrow the
        // vectors' memory, so freeing them leaves the pixels in place, and the source is only read
        // despite the cast.
        SDL_Surface* from =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(picture->pixels.data()), picture->w,
                                               picture->h, 32, picture->w * 4, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* into = SDL_CreateRGBSurfaceWithFormatFrom(scaled_.data(), at.w, at.h, 32, at.w * 4,
                                                               SDL_PIXELFORMAT_ARGB8888);
        const bool stretched = from && into && SDL_SoftStretchLinear(from, nullptr, into, nullptr) == 0;
        if (from) SDL_FreeSurface(from);
        if (into) SDL_FreeSurface(into);
        if (!stretched) return false;
    }
    // The factor for alpha is forced to 255, which leaves it unchanged whatever the top byte of
    // `tint` holds.
    if ((tint & 0xFFFFFF) != 0xFFFFFF) ScaleChannels(scaled_.data(), scaled_.size(), 0xFF000000u | tint);
    for (int y = 0; y < at.h && (flip & SDL_FLIP_HORIZONTAL); ++y)
        std::reverse(scaled_.begin() + static_cast<ptrdiff_t>(y) * at.w,
                     scaled_.begin() + static_cast<ptrdiff_t>(y + 1) * at.w);
    if (flip & SDL_FLIP_VERTICAL)
        for (int y = 0; y < at.h / 2; ++y)
            std::swap_ranges(scaled_.begin() + static_cast<ptrdiff_t>(y) * at.w,
                             scaled_.begin() + static_cast<ptrdiff_t>(y + 1) * at.w,
                             scaled_.begin() + static_cast<ptrdiff_t>(at.h - 1 - y) * at.w);
    // Faded as the renderer fades a raster it copies: by its modulated blend.
    const SDL_Color fade{255, 255, 255, alpha};
    if (!turned) {
        // Show reads from `turned_`, so the raster is lent to it by a swap, which copies no
        // pixels, and taken back whether or not it was shown.
        turned_.swap(scaled_);
        const bool shown = Show(renderer, at.w, at.h, {at.x, at.y}, fade, blend);
        turned_.swap(scaled_);
        return shown;
    }
    const int w = place.box.w, h = place.box.h;
    if (w <= 0 || h <= 0) return true;
    turned_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    // The flip passed is 0 because the raster is flipped already; passing `flip` again would undo
    // it.
    TurnPixels(scaled_.data(), at.w, at.h, at.w, 0, pivot, place, turned_.data(), w);
    return Show(renderer, w, h, {at.x + place.box.x, at.y + place.box.y}, fade, blend);
}

// Only the record of asks moves on; kept pictures stay until the budget or DropOf removes them.
void SdlTurnBuffer::NextFrame() { asked_.NextFrame(); }

void SdlTurnBuffer::DropOf(TextureId texture) {
    asked_.DropIf([&](const RasterKey& k) { return k.texture == texture; });
    // Several keys can share one texture, so the whole map is walked. The size is subtracted
    // before the erase, while the entry still exists.
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (it->first.texture == texture) {
            pixels_ -= it->second.pixels.size();
            it = pictures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
