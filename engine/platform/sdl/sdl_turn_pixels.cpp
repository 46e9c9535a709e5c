#include "engine/platform/sdl/sdl_turn_pixels.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define DROVIK_TURN_EIGHT 1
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

SDL_Rect TurnedPart(double degrees, SDL_FPoint pivot, const TurnPlace& place, int w, int h, float radius) {
    if (radius < 0) return {0, 0, 0, 0};
    const double radians = degrees * (kPi / 180.0);
    const double sine = std::sin(radians), cosine = std::cos(radians);
    const double dx = w / 2.0 - pivot.x, dy = h / 2.0 - pivot.y;
    const double x = cosine * dx - sine * dy + pivot.x, y = sine * dx + cosine * dy + pivot.y;
    // A pixel samples the four pixels around its point, whose centres lie within 1.5 pixels of
    // it; a pixel more for the rounding of the steps.
    const double reach = radius + 2.5;
    const SDL_Rect& box = place.box;
    const int left = std::clamp(static_cast<int>(std::floor(x - reach)) - box.x, 0, box.w);
    const int top = std::clamp(static_cast<int>(std::floor(y - reach)) - box.y, 0, box.h);
    const int right = std::clamp(static_cast<int>(std::ceil(x + reach)) - box.x, left, box.w);
    const int bottom = std::clamp(static_cast<int>(std::ceil(y + reach)) - box.y, top, box.h);
    return {left, top, right - left, bottom - top};
}

float DrawnRadius(const uint32_t* pixels, int w, int h, int pitch) {
    double farthest = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (pixels[static_cast<ptrdiff_t>(y) * pitch + x] >> 24)
                farthest = std::max(farthest, std::hypot(x + 0.5 - w / 2.0, y + 0.5 - h / 2.0));
    return farthest < 0 ? -1.0f : static_cast<float>(farthest);
}

#if defined(DROVIK_TURN_EIGHT)
namespace {

// a + (b - a) * e / 65536 rounded down in each 16-bit lane, `weight` holding e's low 16 bits.
__attribute__((target("avx2"))) inline __m256i Lerp(__m256i a, __m256i b, __m256i weight) {
    const __m256i d = _mm256_sub_epi16(b, a);
    const __m256i wrapped = _mm256_and_si256(d, _mm256_srai_epi16(weight, 15));
    return _mm256_add_epi16(_mm256_add_epi16(a, _mm256_mulhi_epi16(d, weight)), wrapped);
}

// Eight pixels of a row turned at once, with the sums of TurnPixelsOneAtATime lane by lane. Per
// channel, a + (b - a) * e / 65536 rounded down is taken in 16 bits: e over 32767 is e - 65536 as
// a signed weight, and (b - a) is added back for it.
__attribute__((target("avx2"))) void TurnEightAtOnce(const uint32_t* pixels, int w, int h, int pitch,
                                                     int flip, SDL_FPoint pivot, const TurnPlace& place,
                                                     SDL_Rect box, uint32_t* out, int outPitch) {
    const bool flipX = (flip & SDL_FLIP_HORIZONTAL) != 0, flipY = (flip & SDL_FLIP_VERTICAL) != 0;
    // A vertical flip swaps the two rows of taps, a horizontal one the two taps of each row.
    const uint32_t* const upperRow = pixels + (flipY ? pitch : 0);
    const uint32_t* const lowerRow = pixels + (flipY ? 0 : pitch);
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i stepU = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(place.cosStep));
    const __m256i stepV = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(place.sinStep));
    const __m256i eightU = _mm256_set1_epi32(8 * place.cosStep),
                  eightV = _mm256_set1_epi32(8 * place.sinStep);
    const __m256i lastX = _mm256_set1_epi32(w - 1), lastY = _mm256_set1_epi32(h - 1);
    const __m256i lastLeft = _mm256_set1_epi32(w - 2), lastTop = _mm256_set1_epi32(h - 2);
    const __m256i minusOne = _mm256_set1_epi32(-1), pitchV = _mm256_set1_epi32(pitch);
    const __m256i low16 = _mm256_set1_epi32(0xFFFF), zero = _mm256_setzero_si256();
    // Each pixel's weight in the four 16-bit lanes of its channels, for the pixels unpacking puts
    // in the low and the high half of each 128-bit lane.
    const __m256i spreadLo = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5, 0, 1, 0, 1, 0,
                                              1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5);
    const __m256i spreadHi = _mm256_setr_epi8(8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13, 8, 9, 8,
                                              9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13);
    for (int row = 0; row < box.h; ++row) {
        const auto [u0, v0] = RowStartOf(place, pivot, box.y + row, box.x);
        __m256i u = _mm256_add_epi32(_mm256_set1_epi32(u0), stepU);
        __m256i v = _mm256_add_epi32(_mm256_set1_epi32(v0), stepV);
        uint32_t* to = out + static_cast<ptrdiff_t>(row) * outPitch;
        for (int x = 0; x < box.w; x += 8, u = _mm256_add_epi32(u, eightU), v = _mm256_add_epi32(v, eightV)) {
            __m256i px = _mm256_srai_epi32(u, 16), py = _mm256_srai_epi32(v, 16);
            if (flipX) px = _mm256_sub_epi32(lastX, px);
            if (flipY) py = _mm256_sub_epi32(lastY, py);
            // Only where all four taps lie inside; the others are cleared.
            const __m256i inside = _mm256_andnot_si256(
                _mm256_or_si256(
                    _mm256_or_si256(_mm256_cmpgt_epi32(px, lastLeft), _mm256_cmpgt_epi32(py, lastTop)),
                    _mm256_or_si256(_mm256_cmpgt_epi32(zero, px), _mm256_cmpgt_epi32(zero, py))),
                minusOne);
            const int left8 = box.w - x;
            const __m256i store = left8 >= 8 ? minusOne : _mm256_cmpgt_epi32(_mm256_set1_epi32(left8), lanes);
            if (_mm256_testz_si256(inside, inside)) {
                _mm256_maskstore_epi32(reinterpret_cast<int*>(to + x), store, zero);
                continue;
            }
            // Each pixel's pair of taps in a row read as one; outside the picture, the first pixel's.
            alignas(32) int at[8];
            _mm256_store_si256(
                reinterpret_cast<__m256i*>(at),
                _mm256_and_si256(_mm256_add_epi32(_mm256_mullo_epi32(py, pitchV), px), inside));
            auto pairs = [&](const uint32_t* row, int i, int j) {
                return _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + at[i])),
                                          _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + at[j])));
            };
            const __m256i ex = _mm256_and_si256(u, low16), ey = _mm256_and_si256(v, low16);
            __m256i half[2];
            for (int hi = 0; hi < 2; ++hi) {
                const __m256i spread = hi ? spreadHi : spreadLo;
                const __m256i wx = _mm256_shuffle_epi8(ex, spread), wy = _mm256_shuffle_epi8(ey, spread);
                // Pixels 0, 1 and 4, 5, or 2, 3 and 6, 7: each pair's left taps, then their right ones.
                const int i = hi ? 2 : 0;
                const __m256i upper = _mm256_shuffle_epi32(
                    _mm256_set_m128i(pairs(upperRow, i + 4, i + 5), pairs(upperRow, i, i + 1)), 0xD8);
                const __m256i lower = _mm256_shuffle_epi32(
                    _mm256_set_m128i(pairs(lowerRow, i + 4, i + 5), pairs(lowerRow, i, i + 1)), 0xD8);
                const __m256i upperLeft = _mm256_unpacklo_epi8(upper, zero),
                              upperRight = _mm256_unpackhi_epi8(upper, zero);
                const __m256i lowerLeft = _mm256_unpacklo_epi8(lower, zero),
                              lowerRight = _mm256_unpackhi_epi8(lower, zero);
                const __m256i top = flipX ? Lerp(upperRight, upperLeft, wx) : Lerp(upperLeft, upperRight, wx);
                const __m256i bottom =
                    flipX ? Lerp(lowerRight, lowerLeft, wx) : Lerp(lowerLeft, lowerRight, wx);
                half[hi] = Lerp(top, bottom, wy);
            }
            const __m256i turned = _mm256_and_si256(_mm256_packus_epi16(half[0], half[1]), inside);
            _mm256_maskstore_epi32(reinterpret_cast<int*>(to + x), store, turned);
        }
    }
}

bool EightAtOnce() {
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
#if defined(DROVIK_TURN_EIGHT)
    if (EightAtOnce() && w >= 2 && h >= 2) {
        TurnEightAtOnce(pixels, w, h, pitch, flip, pivot, place, part, out, outPitch);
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
