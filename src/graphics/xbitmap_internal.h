// Small helpers shared by the TXBitmap sources: safe float/int conversions and the priority-tested run writer.
#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>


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

#if defined(__GNUC__) && defined(__x86_64__)
// Whether this processor runs the AVX2 paths (asked once).
bool hasAvx2();
#endif

// Long runs (fills): SIMD, out of line.
void writeLongRun(std::uint32_t* p, std::size_t n, std::uint32_t word, std::uint32_t prio);

// Writes colour over n pixels, each only where the pixel's priority >= the colour's priority.
// Pen stamps write a few pixels per row, so short runs stay a plain inline loop.
inline void writeRun(std::uint32_t* p, std::size_t n, std::uint32_t colour)
{
    const std::uint32_t prio = colour & 3;
    const std::uint32_t word = colour | kOpaque;
    if (n >= 8) {
        writeLongRun(p, n, word, prio);
        return;
    }
    if (prio == 0) {
        for (std::size_t i = 0; i < n; ++i)
            p[i] = word;
        return;
    }
    for (std::size_t i = 0; i < n; ++i)
        if ((p[i] & 3) >= prio)
            p[i] = word;
}

} // namespace xbitmap_internal
