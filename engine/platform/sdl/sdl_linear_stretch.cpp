#include "engine/platform/sdl/sdl_linear_stretch.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define DROVIK_STRETCH_AVX2 1
#endif

namespace engine {
namespace {

constexpr int kWeightBits = 7;  // weights out of 128; two of them make the 14 bits shifted off
constexpr int kWeightOne = 1 << kWeightBits;

#if defined(DROVIK_STRETCH_AVX2)
bool EightAtOnce() {
    static const bool can = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return can;
}

// Two source rows blended, eight pixels a step (the same sums as four at once): returns the
// pixels done.
__attribute__((target("avx2"))) int BlendRowsEightAtOnce(const uint32_t* row0, const uint32_t* row1,
                                                         int count, int w0, int w1, uint16_t* v) {
    const __m256i k0 = _mm256_set1_epi16(static_cast<short>(w0)),
                  k1 = _mm256_set1_epi16(static_cast<short>(w1));
    int x = 0;
    for (; x + 8 <= count; x += 8)
        for (int half = 0; half < 8; half += 4) {
            const __m256i a =
                _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row0 + x + half)));
            const __m256i b =
                _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row1 + x + half)));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(v + 4 * (x + half)),
                                _mm256_add_epi16(_mm256_mullo_epi16(a, k0), _mm256_mullo_epi16(b, k1)));
        }
    return x;
}

int PairWeights(const LinearStretch::Sample& s) {
    return static_cast<int>((static_cast<uint32_t>(s.weight) << 16) |
                            static_cast<uint32_t>(kWeightOne - s.weight));
}

// The blended pixels result pixels a and b read, one in each 128-bit half.
__attribute__((target("avx2"))) inline __m256i PairOf(const LinearStretch::Sample& a,
                                                      const LinearStretch::Sample& b, const uint16_t* v) {
    return _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(v + 4 * a.index))),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(v + 4 * b.index)), 1);
}

__attribute__((target("avx2"))) inline __m256i WeightsOf(const LinearStretch::Sample& a,
                                                         const LinearStretch::Sample& b) {
    return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_set1_epi32(PairWeights(a))),
                                   _mm_set1_epi32(PairWeights(b)), 1);
}

// The result pixels of a row from the blended rows, four a step (each 128-bit half as two at once
// does): returns the pixels done.
__attribute__((target("avx2"))) int BlendColumnsFourAtOnce(const LinearStretch::Sample* columns, int count,
                                                           const uint16_t* v, uint32_t* out) {
    int j = 0;
    for (; j + 4 <= count; j += 4) {
        // Pixels j and j + 2 in one half each, then j + 1 and j + 3.
        const __m256i p0 = PairOf(columns[j], columns[j + 2], v);
        const __m256i p1 = PairOf(columns[j + 1], columns[j + 3], v);
        const __m256i q0 = _mm256_unpacklo_epi16(p0, _mm256_srli_si256(p0, 8));
        const __m256i q1 = _mm256_unpacklo_epi16(p1, _mm256_srli_si256(p1, 8));
        const __m256i d0 =
            _mm256_srli_epi32(_mm256_madd_epi16(q0, WeightsOf(columns[j], columns[j + 2])), 2 * kWeightBits);
        const __m256i d1 = _mm256_srli_epi32(_mm256_madd_epi16(q1, WeightsOf(columns[j + 1], columns[j + 3])),
                                             2 * kWeightBits);
        // Each half: its two pixels in its low 64 bits; the halves' side by side.
        const __m256i packed = _mm256_packus_epi16(_mm256_packs_epi32(d0, d1), _mm256_setzero_si256());
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + j),
                         _mm256_castsi256_si128(_mm256_permute4x64_epi64(packed, 0x08)));
    }
    return j;
}
#endif

}  // namespace

LinearStretch::Sample LinearStretch::SampleAt(int i, int srcCount, int dstCount) {
    // Source positions in 16.16 fixed point: a step per pixel, the first pixel's centre half a
    // step in (rounded as the renderer rounds it), less half a source pixel.
    const uint32_t step = (static_cast<uint32_t>(srcCount) << 16) / static_cast<uint32_t>(dstCount);
    const int64_t start = ((static_cast<int64_t>(step) * 0x8000 + 0x8000) >> 16) - 0x8000;
    const int64_t at = start + static_cast<int64_t>(i) * step;
    // Before the first pixel's centre: the first pixel; past the last but one: the last one.
    if (at < 0) return {0, 0};
    const int index = static_cast<int>(at >> 16);
    if (index > srcCount - 2) return {srcCount - 2, kWeightOne};
    return {index, static_cast<int>((at >> (16 - kWeightBits)) & (kWeightOne - 1))};
}

int LinearStretch::FirstTaking(int s, int srcCount, int dstCount) {
    int lo = 0, hi = dstCount;  // the first source pixels only grow along the stretched pixels
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (SampleAt(mid, srcCount, dstCount).index >= s)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

bool LinearStretch::Stretch(const uint32_t* from, int srcPitch, int srcW, int srcH, int dstW, int dstH,
                            const StretchWindow& window, uint32_t* to, int toPitch) {
    if (srcW < 2 || srcH < 2 || dstW < 1 || dstH < 1 || srcW > 65535 || srcH > 65535 || dstW > 65535 ||
        dstH > 65535 || window.w < 1 || window.h < 1 || window.x < 0 || window.y < 0 ||
        window.x + window.w > dstW || window.y + window.h > dstH)
        return false;
    columns_.resize(static_cast<size_t>(window.w));
    for (int j = 0; j < window.w; ++j) columns_[j] = SampleAt(window.x + j, srcW, dstW);
    // The source columns the window reads, blended between the two rows of each result row first.
    const int first = columns_.front().index, count = columns_.back().index + 2 - first;
    for (Sample& c : columns_) c.index -= first;
    blended_.resize(static_cast<size_t>(count) * 4 + 8);
#if defined(DROVIK_STRETCH_AVX2)
    const bool wide = wide_ && EightAtOnce();
#endif
    const auto* bytes = reinterpret_cast<const uint8_t*>(from);
    for (int y = 0; y < window.h; ++y) {
        const Sample row = SampleAt(window.y + y, srcH, dstH);
        const auto* row0 =
            reinterpret_cast<const uint32_t*>(bytes + static_cast<size_t>(row.index) * srcPitch) + first;
        const auto* row1 =
            reinterpret_cast<const uint32_t*>(bytes + static_cast<size_t>(row.index + 1) * srcPitch) + first;
        const int w1 = row.weight, w0 = kWeightOne - w1;
        uint16_t* v = blended_.data();
        int x = 0;
#if defined(DROVIK_STRETCH_AVX2)
        if (wide) x = BlendRowsEightAtOnce(row0, row1, count, w0, w1, v);
#endif
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i k0 = _mm_set1_epi16(static_cast<short>(w0)),
                      k1 = _mm_set1_epi16(static_cast<short>(w1));
        for (; x + 4 <= count; x += 4) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row0 + x));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row1 + x));
            const __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), k0),
                                             _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), k1));
            const __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(a, zero), k0),
                                             _mm_mullo_epi16(_mm_unpackhi_epi8(b, zero), k1));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(v + 4 * x), lo);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(v + 4 * x + 8), hi);
        }
#endif
        for (; x < count; ++x)
            for (int c = 0; c < 4; ++c)
                v[4 * x + c] = static_cast<uint16_t>(w0 * ((row0[x] >> (8 * c)) & 0xFF) +
                                                     w1 * ((row1[x] >> (8 * c)) & 0xFF));
        // Then between the two columns of each result pixel.
        auto* out =
            reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(to) + static_cast<size_t>(y) * toPitch);
        int j = 0;
#if defined(DROVIK_STRETCH_AVX2)
        if (wide) j = BlendColumnsFourAtOnce(columns_.data(), window.w, v, out);
#endif
#if defined(__SSE2__)
        for (; j + 2 <= window.w; j += 2) {
            const Sample& s0 = columns_[j];
            const Sample& s1 = columns_[j + 1];
            const __m128i p0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(v + 4 * s0.index));
            const __m128i p1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(v + 4 * s1.index));
            // Each channel of the left pixel beside the same of the right one, weighted as a pair.
            const __m128i q0 = _mm_unpacklo_epi16(p0, _mm_srli_si128(p0, 8));
            const __m128i q1 = _mm_unpacklo_epi16(p1, _mm_srli_si128(p1, 8));
            const __m128i f0 = _mm_set1_epi32(static_cast<int>(
                (static_cast<uint32_t>(s0.weight) << 16) | static_cast<uint32_t>(kWeightOne - s0.weight)));
            const __m128i f1 = _mm_set1_epi32(static_cast<int>(
                (static_cast<uint32_t>(s1.weight) << 16) | static_cast<uint32_t>(kWeightOne - s1.weight)));
            const __m128i d0 = _mm_srli_epi32(_mm_madd_epi16(q0, f0), 2 * kWeightBits);
            const __m128i d1 = _mm_srli_epi32(_mm_madd_epi16(q1, f1), 2 * kWeightBits);
            const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(d0, d1), zero);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + j), packed);
        }
#endif
        for (; j < window.w; ++j) {
            const Sample& s = columns_[j];
            const uint16_t* p = v + 4 * s.index;
            uint32_t pixel = 0;
            for (int c = 0; c < 4; ++c) {
                const uint32_t value = (static_cast<uint32_t>(kWeightOne - s.weight) * p[c] +
                                        static_cast<uint32_t>(s.weight) * p[4 + c]) >>
                                       (2 * kWeightBits);
                pixel |= std::min<uint32_t>(value, 255) << (8 * c);
            }
            out[j] = pixel;
        }
    }
    return true;
}

}  // namespace engine
