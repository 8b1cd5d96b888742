// Long priority-tested pixel runs (the fills of every shape), with SSE2 and, where present, AVX2.
#include "graphics/xbitmap_internal.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && defined(__x86_64__)
// This is set for every GCC x86-64 build, whatever the compile flags. The AVX2 code is compiled
// per function and only called after the runtime check.
#define XBITMAP_AVX2 1
#include <immintrin.h>
#endif

namespace xbitmap_internal {

#ifdef XBITMAP_AVX2
bool hasAvx2()
{
    // The function-local static asks the processor once, on first use, and C++ makes that
    // initialisation thread-safe.
    static const bool yes = __builtin_cpu_supports("avx2");
    return yes;
}
#endif

namespace {

#ifdef XBITMAP_AVX2

// Processes whole groups of 8 and returns how many pixels it wrote, always a multiple of 8. The
// caller finishes the rest.
__attribute__((target("avx2"))) std::size_t runAvx2(std::uint32_t* p, std::size_t n, std::uint32_t word,
                                                    std::uint32_t prio)
{
    std::size_t i = 0;
    const __m256i words = _mm256_set1_epi32(int(word));
    if (prio == 0) {
        for (; i + 8 <= n; i += 8)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + i), words);
        return i;
    }
    const __m256i three = _mm256_set1_epi32(3);
    // Priorities are 0..3, so (old & 3) > prio - 1 is the same test as (old & 3) >= prio, done
    // with the signed compare AVX2 offers.
    const __m256i below = _mm256_set1_epi32(int(prio) - 1);
    for (; i + 8 <= n; i += 8) {
        const __m256i old = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
        const __m256i pass = _mm256_cmpgt_epi32(_mm256_and_si256(old, three), below);
        // Where the mask is set, the new word replaces the old one; elsewhere the old word is
        // stored back unchanged.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + i), _mm256_blendv_epi8(old, words, pass));
    }
    return i;
}
#endif

} // namespace

// The stages hand over through i. Example: n = 13 with AVX2 writes 8 pixels, then SSE2 writes 4,
// then the scalar loop writes 1.
void writeLongRun(std::uint32_t* p, std::size_t n, std::uint32_t word, std::uint32_t prio)
{
    std::size_t i = 0;
#ifdef XBITMAP_AVX2
    if (hasAvx2())
        i = runAvx2(p, n, word, prio);
#endif
#ifdef __SSE2__
    const __m128i words = _mm_set1_epi32(int(word));
    if (prio == 0) {
        for (; i + 4 <= n; i += 4)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), words);
    } else {
        const __m128i three = _mm_set1_epi32(3);
        const __m128i below = _mm_set1_epi32(int(prio) - 1);
        for (; i + 4 <= n; i += 4) {
            const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            const __m128i pass = _mm_cmpgt_epi32(_mm_and_si128(old, three), below);
            const __m128i out = _mm_or_si128(_mm_and_si128(pass, words), _mm_andnot_si128(pass, old));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), out);
        }
    }
#endif
    // When prio is 0 this test always passes, so the tail writes unconditionally, matching the
    // vector paths.
    for (; i < n; ++i)
        if ((p[i] & 3) >= prio)
            p[i] = word;
}

} // namespace xbitmap_internal
