#include "engine/platform/sdl/sdl_turn_pixels.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define DROVIK_TURN_TWO 1
#endif

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Per channel: a + (b - a) * ex / 65536 rounded down, then the same between the rows by ey.
#if defined(__SSE2__)
// The products are taken in 32 bits by pairs of 16-bit ones: (b - a) * ex is
// 2 (b - a) * (ex / 2) + (b - a) * (ex & 1), and both factors of each fit in 16 bits.
inline __m128i Weight(int e) { return _mm_set1_epi32(((e & 1) << 16) | (e >> 1)); }

// `taps`: the four pixels around the point, top left, bottom left, top right, bottom right.
inline uint32_t Smooth(__m128i taps, int ex, int ey) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i left = _mm_unpacklo_epi8(taps, zero), right = _mm_unpackhi_epi8(taps, zero);
    const __m128i d = _mm_sub_epi16(right, left);  // the top row's four channels, then the bottom row's
    const __m128i d2 = _mm_add_epi16(d, d);
    const __m128i wx = Weight(ex);
    const __m128i top = _mm_srai_epi32(_mm_add_epi32(_mm_slli_epi32(_mm_unpacklo_epi16(left, zero), 16),
                                                     _mm_madd_epi16(_mm_unpacklo_epi16(d2, d), wx)),
                                       16);
    const __m128i bottom = _mm_srai_epi32(_mm_add_epi32(_mm_slli_epi32(_mm_unpackhi_epi16(left, zero), 16),
                                                        _mm_madd_epi16(_mm_unpackhi_epi16(d2, d), wx)),
                                          16);
    const __m128i e = _mm_packs_epi32(_mm_sub_epi32(bottom, top), zero);
    const __m128i out =
        _mm_srai_epi32(_mm_add_epi32(_mm_slli_epi32(top, 16),
                                     _mm_madd_epi16(_mm_unpacklo_epi16(_mm_add_epi16(e, e), e), Weight(ey))),
                       16);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(out, zero), zero)));
}

inline uint32_t Smooth(uint32_t c00, uint32_t c01, uint32_t c10, uint32_t c11, int ex, int ey) {
    return Smooth(_mm_setr_epi32(static_cast<int>(c00), static_cast<int>(c10), static_cast<int>(c01),
                                 static_cast<int>(c11)),
                  ex, ey);
}

// The four pixels around a point of an unflipped picture: two pairs side by side. Four equal ones
// (where the picture is clear, or of one colour) smooth to themselves.
inline uint32_t SmoothAt(const uint32_t* p, int pitch, int ex, int ey) {
    const __m128i top = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
    const __m128i bottom = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + pitch));
    const __m128i taps = _mm_unpacklo_epi32(top, bottom);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(taps, _mm_shuffle_epi32(taps, 0))) == 0xFFFF) return p[0];
    return Smooth(taps, ex, ey);
}
#if defined(DROVIK_TURN_TWO)
// Two points at once, the first in the low half of the register and the second in the high: every
// step works within each half, so each is smoothed as Smooth smooths it.
__attribute__((target("avx2"))) inline void SmoothTwo(__m128i tapsA, __m128i tapsB, int exA, int eyA, int exB,
                                                      int eyB, uint32_t* outA, uint32_t* outB) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i taps = _mm256_set_m128i(tapsB, tapsA);
    const __m256i left = _mm256_unpacklo_epi8(taps, zero), right = _mm256_unpackhi_epi8(taps, zero);
    const __m256i d = _mm256_sub_epi16(right, left);
    const __m256i d2 = _mm256_add_epi16(d, d);
    const __m256i wx = _mm256_set_m128i(Weight(exB), Weight(exA));
    const __m256i top =
        _mm256_srai_epi32(_mm256_add_epi32(_mm256_slli_epi32(_mm256_unpacklo_epi16(left, zero), 16),
                                           _mm256_madd_epi16(_mm256_unpacklo_epi16(d2, d), wx)),
                          16);
    const __m256i bottom =
        _mm256_srai_epi32(_mm256_add_epi32(_mm256_slli_epi32(_mm256_unpackhi_epi16(left, zero), 16),
                                           _mm256_madd_epi16(_mm256_unpackhi_epi16(d2, d), wx)),
                          16);
    const __m256i e = _mm256_packs_epi32(_mm256_sub_epi32(bottom, top), zero);
    const __m256i wy = _mm256_set_m128i(Weight(eyB), Weight(eyA));
    const __m256i out = _mm256_srai_epi32(
        _mm256_add_epi32(_mm256_slli_epi32(top, 16),
                         _mm256_madd_epi16(_mm256_unpacklo_epi16(_mm256_add_epi16(e, e), e), wy)),
        16);
    const __m256i packed = _mm256_packus_epi16(_mm256_packs_epi32(out, zero), zero);
    *outA = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm256_castsi256_si128(packed)));
    *outB = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm256_extracti128_si256(packed, 1)));
}
#endif
#else
inline uint32_t Smooth(uint32_t c00, uint32_t c01, uint32_t c10, uint32_t c11, int ex, int ey) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = (c00 >> shift) & 0xFF, b = (c01 >> shift) & 0xFF;
        const int c = (c10 >> shift) & 0xFF, d = (c11 >> shift) & 0xFF;
        const int top = a + (((b - a) * ex) >> 16), bottom = c + (((d - c) * ex) >> 16);
        out |= static_cast<uint32_t>(top + (((bottom - top) * ey) >> 16)) << shift;
    }
    return out;
}

inline uint32_t SmoothAt(const uint32_t* p, int pitch, int ex, int ey) {
    if (p[0] == p[1] && p[0] == p[pitch] && p[0] == p[pitch + 1]) return p[0];
    return Smooth(p[0], p[1], p[pitch], p[pitch + 1], ex, ey);
}
#endif

// Where row `row` of `place` starts sampling at column `column`, in 16.16 picture pixels: each
// pixel's centre, from the pivot, turned; a pixel samples the four around that point. The row's
// start is cut toward zero as the renderer cuts it, and each pixel after it is a whole step on.
struct RowStart {
    int u, v;
};
inline RowStart RowStartOf(const TurnPlace& place, SDL_FPoint pivot, int row, int column) {
    const int pivotX = static_cast<int>(pivot.x * 65536.0), pivotY = static_cast<int>(pivot.y * 65536.0);
    const double fromX = static_cast<double>(place.box.x) + 0.5 - pivot.x;
    const double fromY = static_cast<double>(place.box.y) + row + 0.5 - pivot.y;
    return {static_cast<int>((place.cosStep * fromX - place.sinStep * fromY) + pivotX - 32768) +
                column * place.cosStep,
            static_cast<int>((place.sinStep * fromX + place.cosStep * fromY) + pivotY - 32768) +
                column * place.sinStep};
}

}  // namespace

bool PlaceTurn(int w, int h, double degrees, SDL_FPoint pivot, TurnPlace& place) {
    const int rightAngles = static_cast<int>(degrees / 90);
    if (rightAngles == degrees / 90) return false;
    const double radians = degrees * (kPi / 180.0);
    const double sine = std::sin(radians), cosine = std::cos(radians);
    // The box of the corner pixels' centres turned.
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    bool first = true;
    for (double cy : {0.5, h - 0.5})
        for (double cx : {0.5, w - 0.5}) {
            const double dx = cx - pivot.x, dy = cy - pivot.y;
            const double x = cosine * dx - sine * dy + pivot.x, y = sine * dx + cosine * dy + pivot.y;
            x0 = first ? x : std::min(x0, x), x1 = first ? x : std::max(x1, x);
            y0 = first ? y : std::min(y0, y), y1 = first ? y : std::max(y1, y);
            first = false;
        }
    const int left = static_cast<int>(std::floor(x0)), top = static_cast<int>(std::floor(y0));
    place.box = {left, top, static_cast<int>(std::ceil(x1)) - left, static_cast<int>(std::ceil(y1)) - top};
    // Walking the box, the picture turns back the other way.
    place.sinStep = static_cast<int>(-sine * 65536.0);
    place.cosStep = static_cast<int>(cosine * 65536.0);
    return true;
}

SDL_Rect TurnedPart(double degrees, SDL_FPoint pivot, const TurnPlace& place, SDL_Rect shown) {
    if (shown.w <= 0 || shown.h <= 0) return {0, 0, 0, 0};
    const double radians = degrees * (kPi / 180.0);
    const double sine = std::sin(radians), cosine = std::cos(radians);
    // The corners of `shown` grown by the pixel a tap reaches past it, turned as PlaceTurn turns
    // them, and a pixel more for the rounding.
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    bool first = true;
    for (double cy : {shown.y - 1.0, shown.y + shown.h + 1.0})
        for (double cx : {shown.x - 1.0, shown.x + shown.w + 1.0}) {
            const double dx = cx - pivot.x, dy = cy - pivot.y;
            const double x = cosine * dx - sine * dy + pivot.x, y = sine * dx + cosine * dy + pivot.y;
            x0 = first ? x : std::min(x0, x), x1 = first ? x : std::max(x1, x);
            y0 = first ? y : std::min(y0, y), y1 = first ? y : std::max(y1, y);
            first = false;
        }
    const SDL_Rect& box = place.box;
    const int left = std::clamp(static_cast<int>(std::floor(x0)) - 1 - box.x, 0, box.w);
    const int top = std::clamp(static_cast<int>(std::floor(y0)) - 1 - box.y, 0, box.h);
    const int right = std::clamp(static_cast<int>(std::ceil(x1)) + 1 - box.x, left, box.w);
    const int bottom = std::clamp(static_cast<int>(std::ceil(y1)) + 1 - box.y, top, box.h);
    return {left, top, right - left, bottom - top};
}

#if defined(DROVIK_TURN_TWO)
namespace {

// An unflipped picture turned as TurnPixelsOneAtATime turns it, two pixels side by side smoothed at
// once where both take four taps of their own inside it.
__attribute__((target("avx2"))) void TurnTwoAtOnce(const uint32_t* pixels, int w, int h, int pitch,
                                                   SDL_FPoint pivot, const TurnPlace& place, SDL_Rect box,
                                                   uint32_t* out, int outPitch) {
    const int sinStep = place.sinStep, cosStep = place.cosStep;
    auto inside = [&](int px, int py) { return px >= 0 && py >= 0 && px < w - 1 && py < h - 1; };
    auto tapsAt = [&](const uint32_t* p) {
        return _mm_unpacklo_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                                  _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + pitch)));
    };
    auto uniform = [](__m128i taps) {
        return _mm_movemask_epi8(_mm_cmpeq_epi32(taps, _mm_shuffle_epi32(taps, 0))) == 0xFFFF;
    };
    for (int row = 0; row < box.h; ++row) {
        auto [u, v] = RowStartOf(place, pivot, box.y + row, box.x);
        uint32_t* to = out + static_cast<ptrdiff_t>(row) * outPitch;
        int x = 0;
        while (x < box.w) {
            const int px = u >> 16, py = v >> 16;
            if (!inside(px, py)) {
                to[x++] = 0;
                u += cosStep, v += sinStep;
                continue;
            }
            const uint32_t* p = pixels + static_cast<ptrdiff_t>(py) * pitch + px;
            const __m128i taps = tapsAt(p);
            const int u2 = u + cosStep, v2 = v + sinStep;
            const int px2 = u2 >> 16, py2 = v2 >> 16;
            if (x + 1 < box.w && !uniform(taps) && inside(px2, py2)) {
                const uint32_t* p2 = pixels + static_cast<ptrdiff_t>(py2) * pitch + px2;
                const __m128i taps2 = tapsAt(p2);
                if (!uniform(taps2)) {
                    SmoothTwo(taps, taps2, u & 0xFFFF, v & 0xFFFF, u2 & 0xFFFF, v2 & 0xFFFF, to + x,
                              to + x + 1);
                    x += 2;
                    u = u2 + cosStep, v = v2 + sinStep;
                    continue;
                }
            }
            to[x++] = uniform(taps) ? p[0] : Smooth(taps, u & 0xFFFF, v & 0xFFFF);
            u += cosStep, v += sinStep;
        }
    }
}

bool TwoAtOnce() {
    static const bool can = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return can;
}

}  // namespace
#endif

void TurnPixels(const uint32_t* pixels, int w, int h, int pitch, int flip, SDL_FPoint pivot,
                const TurnPlace& place, uint32_t* out, int outPitch) {
    TurnPixels(pixels, w, h, pitch, flip, pivot, place, {0, 0, place.box.w, place.box.h}, out, outPitch);
}

void TurnPixelsOneAtATime(const uint32_t* pixels, int w, int h, int pitch, int flip, SDL_FPoint pivot,
                          const TurnPlace& place, uint32_t* out, int outPitch) {
    TurnPixelsOneAtATime(pixels, w, h, pitch, flip, pivot, place, {0, 0, place.box.w, place.box.h}, out,
                         outPitch);
}

void TurnPixels(const uint32_t* pixels, int w, int h, int pitch, int flip, SDL_FPoint pivot,
                const TurnPlace& place, SDL_Rect part, uint32_t* out, int outPitch) {
#if defined(DROVIK_TURN_TWO)
    if (flip == 0 && TwoAtOnce()) {
        TurnTwoAtOnce(pixels, w, h, pitch, pivot, place, part, out, outPitch);
        return;
    }
#endif
    TurnPixelsOneAtATime(pixels, w, h, pitch, flip, pivot, place, part, out, outPitch);
}

void TurnPixelsOneAtATime(const uint32_t* pixels, int w, int h, int pitch, int flip, SDL_FPoint pivot,
                          const TurnPlace& place, SDL_Rect box, uint32_t* out, int outPitch) {
    const bool flipX = (flip & SDL_FLIP_HORIZONTAL) != 0, flipY = (flip & SDL_FLIP_VERTICAL) != 0;
    const int sinStep = place.sinStep, cosStep = place.cosStep;
    for (int row = 0; row < box.h; ++row) {
        auto [u, v] = RowStartOf(place, pivot, box.y + row, box.x);
        uint32_t* to = out + static_cast<ptrdiff_t>(row) * outPitch;
        for (int x = 0; x < box.w; ++x, u += cosStep, v += sinStep) {
            int px = u >> 16, py = v >> 16;
            if (flipX) px = w - 1 - px;
            if (flipY) py = h - 1 - py;
            // Only where all four lie inside (the renderer leaves the outermost half pixel out).
            if (px < 0 || py < 0 || px >= w - 1 || py >= h - 1) {
                to[x] = 0;
                continue;
            }
            const uint32_t* p = pixels + static_cast<ptrdiff_t>(py) * pitch + px;
            if (!flipX && !flipY) {
                to[x] = SmoothAt(p, pitch, u & 0xFFFF, v & 0xFFFF);
                continue;
            }
            uint32_t c00 = p[0], c01 = p[1], c10 = p[pitch], c11 = p[pitch + 1];
            if (c00 == c01 && c00 == c10 && c00 == c11) {
                to[x] = c00;
                continue;
            }
            if (flipX) std::swap(c00, c01), std::swap(c10, c11);
            if (flipY) std::swap(c00, c10), std::swap(c01, c11);
            to[x] = Smooth(c00, c01, c10, c11, u & 0xFFFF, v & 0xFFFF);
        }
    }
}

}  // namespace engine
