#include "engine/platform/sdl/sdl_blend_pixels.h"

#if defined(__SSE2__)
#include <emmintrin.h>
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

}  // namespace

void BlendRow(const uint32_t* from, uint32_t* to, int count) {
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

}  // namespace engine
