#include "engine/platform/sdl/sdl_blend_pixels.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define DROVIK_BLEND_EIGHT 1
#endif

namespace engine {
namespace {

// One pixel as the renderer's blitter blends it: each colour (s * a >> 8) + (d * (255 - a) >> 8), the
// alpha (a * 255 >> 8) + (d * (255 - a) >> 8); a clear pixel leaves d, a solid one replaces it.
inline uint32_t BlendOne(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    const uint32_t na = 255 - a;
    uint32_t out = (((a * 255) >> 8) + (((d >> 24) * na) >> 8)) << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
        out |= (((sc * a) >> 8) + ((dc * na) >> 8)) << shift;
    }
    return out;
}

#if defined(DROVIK_BLEND_EIGHT)
// Eight pixels at once with the same sums as four at once below, lane by lane; returns how many
// pixels it blended (a multiple of eight).
__attribute__((target("avx2"))) int BlendEightAtOnce(const uint32_t* from, uint32_t* to, int count) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i ff = _mm256_set1_epi16(255);
    const __m256i solidAlpha = _mm256_set1_epi32(255);
    const __m256i alphaLane = _mm256_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0);
    // The run of one colour last blended: its pixel (none yet: a clear one never comes here), its
    // own part of the sums, what is left for what is under it.
    uint32_t runPixel = 0;
    __m256i runPart = zero, runLeft = zero;
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
        const __m256i alpha = _mm256_srli_epi32(s, 24);
        const __m256i keep = _mm256_cmpeq_epi32(alpha, zero);
        if (_mm256_movemask_epi8(keep) == -1) continue;
        const __m256i copy = _mm256_cmpeq_epi32(alpha, solidAlpha);
        if (_mm256_movemask_epi8(copy) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i), s);
            continue;
        }
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to + i));
        // Eight of one colour (inside a plain panel): their own part of the sums is worked out
        // once for the run, and only what is under them is multiplied.
        const __m256i first = _mm256_set1_epi32(static_cast<int>(from[i]));
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(s, first)) == -1) {
            if (from[i] != runPixel) {
                const int a = static_cast<int>(from[i] >> 24);
                const __m256i times =
                    _mm256_set_epi16(255, a, a, a, 255, a, a, a, 255, a, a, a, 255, a, a, a);
                runPart = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(first, zero), times), 8);
                runLeft = _mm256_set1_epi16(static_cast<short>(255 - a));
                runPixel = from[i];
            }
            const __m256i lo = _mm256_add_epi16(
                runPart, _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), runLeft), 8));
            const __m256i hi = _mm256_add_epi16(
                runPart, _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), runLeft), 8));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i), _mm256_packus_epi16(lo, hi));
            continue;
        }
        // Unpacking and packing work within each half of the register, so each half is four
        // pixels as below.
        const __m256i a16 = _mm256_packs_epi32(alpha, alpha);
        const __m256i pairs = _mm256_unpacklo_epi16(a16, a16);
        const __m256i aLo = _mm256_unpacklo_epi32(pairs, pairs), aHi = _mm256_unpackhi_epi32(pairs, pairs);
        const __m256i mLo = _mm256_blendv_epi8(aLo, ff, alphaLane);
        const __m256i mHi = _mm256_blendv_epi8(aHi, ff, alphaLane);
        const __m256i sLo = _mm256_unpacklo_epi8(s, zero), sHi = _mm256_unpackhi_epi8(s, zero);
        const __m256i dLo = _mm256_unpacklo_epi8(d, zero), dHi = _mm256_unpackhi_epi8(d, zero);
        const __m256i lo =
            _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(sLo, mLo), 8),
                             _mm256_srli_epi16(_mm256_mullo_epi16(dLo, _mm256_sub_epi16(ff, aLo)), 8));
        const __m256i hi =
            _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(sHi, mHi), 8),
                             _mm256_srli_epi16(_mm256_mullo_epi16(dHi, _mm256_sub_epi16(ff, aHi)), 8));
        __m256i out = _mm256_packus_epi16(lo, hi);
        out = _mm256_blendv_epi8(out, d, keep);
        out = _mm256_blendv_epi8(out, s, copy);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i), out);
    }
    return i;
}

// x / 255 rounded down in each 16-bit lane: x * 0x8081 >> 23.
__attribute__((target("avx2"))) inline __m256i By255(__m256i x) {
    return _mm256_srli_epi16(_mm256_mulhi_epu16(x, _mm256_set1_epi16(static_cast<short>(0x8081))), 7);
}

// The whole row eight pixels at once with the sums of BlendRowModulatedFourAtOnce, lane by lane;
// the last few read and written through a mask.
__attribute__((target("avx2"))) void BlendEightModulated(const uint32_t* from, uint32_t* to, int count,
                                                         uint32_t mod, bool toHasAlpha) {
    const __m256i zero = _mm256_setzero_si256(), ff = _mm256_set1_epi16(255);
    const __m256i m = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(mod)), zero);
    const __m256i alphaLane = _mm256_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0);
    const __m256i clearTop = _mm256_set1_epi32(toHasAlpha ? -1 : 0x00FFFFFF);
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    for (int i = 0; i < count; i += 8) {
        const bool whole = i + 8 <= count;
        const __m256i part =
            whole ? _mm256_set1_epi32(-1) : _mm256_cmpgt_epi32(_mm256_set1_epi32(count - i), lanes);
        const __m256i s = whole ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i))
                                : _mm256_maskload_epi32(reinterpret_cast<const int*>(from + i), part);
        // Eight clear ones leave what is there (less its alpha on a screen without one).
        const bool clear = _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_srli_epi32(s, 24), zero)) == -1;
        if (clear && toHasAlpha) continue;
        const __m256i d = whole ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to + i))
                                : _mm256_maskload_epi32(reinterpret_cast<const int*>(to + i), part);
        __m256i out = d;
        if (!clear) {
            __m256i half[2];
            for (int hi = 0; hi < 2; ++hi) {
                __m256i sc = By255(_mm256_mullo_epi16(
                    hi ? _mm256_unpackhi_epi8(s, zero) : _mm256_unpacklo_epi8(s, zero), m));
                const __m256i dc = hi ? _mm256_unpackhi_epi8(d, zero) : _mm256_unpacklo_epi8(d, zero);
                const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sc, 0xFF), 0xFF);
                sc = By255(_mm256_mullo_epi16(sc, _mm256_blendv_epi8(a, ff, alphaLane)));
                half[hi] = _mm256_add_epi16(sc, By255(_mm256_mullo_epi16(dc, _mm256_sub_epi16(ff, a))));
            }
            out = _mm256_packus_epi16(half[0], half[1]);
        }
        out = _mm256_and_si256(out, clearTop);
        if (whole)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i), out);
        else
            _mm256_maskstore_epi32(reinterpret_cast<int*>(to + i), part, out);
    }
}

bool EightAtOnce() {
    static const bool can = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return can;
}
#endif

}  // namespace

void BlendRow(const uint32_t* from, uint32_t* to, int count) {
#if defined(DROVIK_BLEND_EIGHT)
    if (count >= 8 && EightAtOnce()) {
        const int done = BlendEightAtOnce(from, to, count);
        from += done;
        to += done;
        count -= done;
    }
#endif
    BlendRowFourAtOnce(from, to, count);
}

void BlendRowFourAtOnce(const uint32_t* from, uint32_t* to, int count) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i ff = _mm_set1_epi16(255);
    // The source's alpha is multiplied by 255, its colours by its alpha.
    const __m128i alphaLane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        const __m128i alpha = _mm_srli_epi32(s, 24);
        // All four clear or all four solid: nothing to blend.
        const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero));
        if (clear == 0xFFFF) continue;
        const int solid = _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(255)));
        if (solid == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i));
        // Each pixel's alpha in its four 16-bit lanes.
        const __m128i a16 = _mm_packs_epi32(alpha, alpha);   // a0 a1 a2 a3 a0 a1 a2 a3
        const __m128i pairs = _mm_unpacklo_epi16(a16, a16);  // a0 a0 a1 a1 a2 a2 a3 a3
        const __m128i aLo = _mm_unpacklo_epi32(pairs, pairs), aHi = _mm_unpackhi_epi32(pairs, pairs);
        const __m128i mLo = _mm_or_si128(_mm_andnot_si128(alphaLane, aLo), _mm_and_si128(alphaLane, ff));
        const __m128i mHi = _mm_or_si128(_mm_andnot_si128(alphaLane, aHi), _mm_and_si128(alphaLane, ff));
        const __m128i sLo = _mm_unpacklo_epi8(s, zero), sHi = _mm_unpackhi_epi8(s, zero);
        const __m128i dLo = _mm_unpacklo_epi8(d, zero), dHi = _mm_unpackhi_epi8(d, zero);
        const __m128i lo = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sLo, mLo), 8),
                                         _mm_srli_epi16(_mm_mullo_epi16(dLo, _mm_sub_epi16(ff, aLo)), 8));
        const __m128i hi = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sHi, mHi), 8),
                                         _mm_srli_epi16(_mm_mullo_epi16(dHi, _mm_sub_epi16(ff, aHi)), 8));
        __m128i out = _mm_packus_epi16(lo, hi);
        // Clear pixels keep what is there; solid ones are copied.
        const __m128i keep = _mm_cmpeq_epi32(alpha, zero);
        const __m128i copy = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(255));
        out = _mm_or_si128(_mm_and_si128(keep, d), _mm_andnot_si128(keep, out));
        out = _mm_or_si128(_mm_and_si128(copy, s), _mm_andnot_si128(copy, out));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), out);
    }
#endif
    for (; i < count; ++i) to[i] = BlendOne(from[i], to[i]);
}

void BlendRowModulated(const uint32_t* from, uint32_t* to, int count, uint32_t mod, bool toHasAlpha) {
#if defined(DROVIK_BLEND_EIGHT)
    if (EightAtOnce()) {
        BlendEightModulated(from, to, count, mod, toHasAlpha);
        return;
    }
#endif
    BlendRowModulatedFourAtOnce(from, to, count, mod, toHasAlpha);
}

void BlendRowModulatedFourAtOnce(const uint32_t* from, uint32_t* to, int count, uint32_t mod,
                                 bool toHasAlpha) {
    // Each colour c tinted, c * m / 255, then times the pixel's alpha (a * ma / 255) over 255 where
    // that is less than 255, all rounded down; over what is there: s + d * (255 - a) / 255, the alpha
    // likewise (a + d * (255 - a) / 255).
    const uint32_t ma = mod >> 24;
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1), ff = _mm_set1_epi16(255);
    // x / 255 rounded down for x up to 255 * 255, in 16 bits.
    auto by255 = [&](__m128i x) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
    };
    const __m128i m = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(mod)), zero);
    const __m128i alphaLane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i clearTop = _mm_set1_epi32(toHasAlpha ? -1 : 0x00FFFFFF);
    auto blend = [&](__m128i s, __m128i d) {
        s = by255(_mm_mullo_epi16(s, m));  // tinted and faded
        // The alpha in every lane; the alpha lane is multiplied by 255 (kept as it is).
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
        const __m128i times = _mm_or_si128(_mm_andnot_si128(alphaLane, a), _mm_and_si128(alphaLane, ff));
        s = by255(_mm_mullo_epi16(s, times));
        return _mm_add_epi16(s, by255(_mm_mullo_epi16(d, _mm_sub_epi16(ff, a))));
    };
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i));
        const __m128i out = _mm_packus_epi16(blend(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                             blend(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_and_si128(out, clearTop));
    }
#endif
    for (; i < count; ++i) {
        const uint32_t s = from[i], d = to[i];
        const uint32_t a = (s >> 24) * ma / 255, left = 255 - a;
        uint32_t out = toHasAlpha ? (a + (d >> 24) * left / 255) << 24 : 0;
        for (int shift = 0; shift < 24; shift += 8) {
            uint32_t c = ((s >> shift) & 0xFF) * ((mod >> shift) & 0xFF) / 255;
            if (a < 255) c = c * a / 255;
            out |= (c + ((d >> shift) & 0xFF) * left / 255) << shift;
        }
        to[i] = out;
    }
}

void CopyRow(const uint32_t* from, uint32_t* to, int count, uint32_t keep) {
    if (keep == 0xFFFFFFFFu) {
        std::memcpy(to, from, static_cast<size_t>(count) * sizeof(uint32_t));
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    const __m128i mask = _mm_set1_epi32(static_cast<int>(keep));
    for (; i + 4 <= count; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                         _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)), mask));
#endif
    for (; i < count; ++i) to[i] = from[i] & keep;
}

}  // namespace engine
