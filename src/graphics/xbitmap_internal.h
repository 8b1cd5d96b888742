// Small helpers shared by the TXBitmap sources: safe float/int conversions and the priority-tested run writer.
#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace xbitmap_internal {

// Qt's RGB32 wants the top byte 0xFF; the pixel word itself lives in the lower 24 bits.
constexpr std::uint32_t kOpaque = 0xFF000000u;

// An integer point or vector; 64 bits so that sums and differences of 32-bit coordinates never overflow.
struct Vec {
    long long x = 0;
    long long y = 0;
};

// Truncation toward zero that never converts an out-of-range or NaN value (undefined behaviour).
// Results this far out lie far outside any image, so the exact value no longer matters.
inline long long truncClamped(double v)
{
    constexpr double limit = 1e15;
    if (!(v > -limit))
        return -(long long)limit;
    if (v > limit)
        return (long long)limit;
    return (long long)v;
}

inline int clampToInt(long long v)
{
    return int(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// Writes colour over n pixels, each only where the pixel's priority >= the colour's priority.
inline void writeRun(std::uint32_t* p, std::size_t n, std::uint32_t colour)
{
    const std::uint32_t prio = colour & 3;
    const std::uint32_t word = colour | kOpaque;
    if (prio == 0) {
        std::fill_n(p, n, word);
        return;
    }
    std::size_t i = 0;
#ifdef __SSE2__
    const __m128i words = _mm_set1_epi32(int(word));
    const __m128i three = _mm_set1_epi32(3);
    const __m128i below = _mm_set1_epi32(int(prio) - 1);
    for (; i + 4 <= n; i += 4) {
        const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i pass = _mm_cmpgt_epi32(_mm_and_si128(old, three), below);
        const __m128i out = _mm_or_si128(_mm_and_si128(pass, words), _mm_andnot_si128(pass, old));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), out);
    }
#endif
    for (; i < n; ++i)
        if ((p[i] & 3) >= prio)
            p[i] = word;
}

} // namespace xbitmap_internal
