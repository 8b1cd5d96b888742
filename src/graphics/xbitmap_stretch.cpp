// TXBitmap::StretchCopy: area-weighted (box filter) resampling copy between surfaces, used to smooth sprites.
#include "graphics/xbitmap.h"
#include "graphics/xbitmap_internal.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#if defined(__GNUC__) && defined(__x86_64__)
#define XBITMAP_AVX2 1
#include <immintrin.h>
#endif

using namespace xbitmap_internal;

namespace {

// Source pixels covered by one destination pixel along one axis: the range inside the source
// bitmap with the covered fraction of each, and the covered length outside the bitmap.
struct Coverage {
    long long first = 0;       // first source offset inside the bitmap
    std::size_t weightAt = 0;  // index of its fraction in the shared weight list
    std::size_t count = 0;     // covered source pixels inside the bitmap
    double inside = 0;         // sum of the fractions inside
    double outside = 0;        // sum of the fractions outside (they read as white)
};

// z rounded up, except that a fraction of at most 0.001 counts as none.
long long up(float z)
{
    const long long t = truncClamped(double(z));
    return double(z) - double(t) <= 0.001 ? t : t + 1;
}

// Band of destination index i: [f·i, f·i + f) in source pixels. Variables are single precision,
// expressions are evaluated in double before they are stored.
Coverage cover(long long i, float f, long long origin, long long size, std::vector<float>& weights)
{
    Coverage c;
    const float lo = float(double(f) * double(i));
    const float hi = float(double(lo) + double(f));
    const long long from = truncClamped(double(lo));
    const long long to = up(hi) - 1;
    if (to < from)
        return c;
    const double all = std::max(0.0, std::min(double(to + 1), double(hi)) - double(lo));
    // Only offsets that land inside the source bitmap are read.
    const long long a = std::max(from, -origin);
    const long long b = std::min(to, size - 1 - origin);
    c.first = a;
    c.weightAt = weights.size();
    for (long long k = a; k <= b; ++k) {
        const double cut0 = double(lo) > double(k) ? double(lo) - double(k) : 0.0;
        const double cut1 = double(k + 1) > double(hi) ? double(k + 1) - double(hi) : 0.0;
        const float w = float(1.0 - cut0 - cut1);
        weights.push_back(w);
        c.inside += w;
        ++c.count;
    }
    c.outside = c.count == std::size_t(to - from + 1) ? 0.0 : all - c.inside;
    return c;
}

// One destination row's inputs: its row coverage, every column's coverage, the source picture.
struct RowJob {
    const Coverage& rc;
    const std::vector<float>& rowWeights;
    const std::vector<Coverage>& cols;
    const std::vector<float>& colWeights;
    const QImage& source;
    long long top, left;
    double a;

    const std::uint32_t* sourceRow(std::size_t iv) const
    {
        return reinterpret_cast<const std::uint32_t*>(source.constScanLine(int(top + rc.first + (long long)iv))) + left;
    }
};

// The sums of the columns from `from` on. Each column keeps the order of its terms (source rows, then source
// columns) and rounds every sum to single precision, as the filter defines it.
void accumulateScalar(const RowJob& job, std::size_t from, float* sums)
{
    const std::size_t width = job.cols.size();
    std::fill(sums + 3 * from, sums + 3 * width, 0.0f);
    // Source rows outermost and destination columns next: neighbouring columns' sums, which do not depend on
    // each other, overlap in the processor.
    for (std::size_t iv = 0; iv < job.rc.count; ++iv) {
        const double awy = job.a * double(job.rowWeights[job.rc.weightAt + iv]);
        const std::uint32_t* srcRow = job.sourceRow(iv);
        for (std::size_t iq = from; iq < width; ++iq) {
            const Coverage& cc = job.cols[iq];
            const float* wxs = job.colWeights.data() + cc.weightAt;
            const std::uint32_t* src = srcRow + cc.first;
            float sumR = sums[3 * iq];
            float sumG = sums[3 * iq + 1];
            float sumB = sums[3 * iq + 2];
            for (std::size_t iu = 0; iu < cc.count; ++iu) {
                const double weight = double(float(awy * double(wxs[iu])));
                const std::uint32_t p = src[iu];
                sumR = float(double(sumR) + double(p >> 16 & 0xFF) * weight);
                sumG = float(double(sumG) + double(p >> 8 & 0xFF) * weight);
                sumB = float(double(sumB) + double(p & 0xFF) * weight);
            }
            sums[3 * iq] = sumR;
            sums[3 * iq + 1] = sumG;
            sums[3 * iq + 2] = sumB;
        }
    }
}

#ifdef XBITMAP_AVX2
// Four columns at a time, one per lane, with exactly the scalar arithmetic: every product and sum is taken in
// double and rounded to single precision at the same points (no fused multiply-add, whose single rounding would
// change pixels). A lane whose column has fewer source pixels adds 0 x 0, which leaves its sum as it is.
// Answers how many columns it did.
// Columns q .. q + 4·G - 1, in G groups of four lanes whose sums are independent, so that the rounding steps of
// one group overlap those of the others. False when a column is too wide for the tap table.
template <std::size_t G>
__attribute__((target("avx2"))) bool accumulateGroups(const RowJob& job, std::size_t q, float* sums)
{
    constexpr std::size_t maxTaps = 8;
    const Coverage* c = job.cols.data() + q;
    std::size_t taps = 0;
    for (std::size_t k = 0; k < 4 * G; ++k) {
        if (c[k].count == 0 || c[k].count > maxTaps)
            return false;
        taps = std::max(taps, c[k].count);
    }
    // Per tap and lane: the source offset and the weight; a lane past its last pixel reads its first one with
    // weight 0, and adding 0 x 0 leaves its sum as it is.
    long long offset[maxTaps][4 * G];
    __m256d columnWeight[maxTaps][G];
    for (std::size_t iu = 0; iu < taps; ++iu) {
        float w[4 * G];
        for (std::size_t k = 0; k < 4 * G; ++k) {
            const bool on = iu < c[k].count;
            offset[iu][k] = c[k].first + (on ? (long long)iu : 0);
            w[k] = on ? job.colWeights[c[k].weightAt + iu] : 0.0f;
        }
        for (std::size_t g = 0; g < G; ++g)
            columnWeight[iu][g] = _mm256_cvtps_pd(_mm_loadu_ps(w + 4 * g));
    }
    const __m128i byte = _mm_set1_epi32(0xFF);
    __m128 sum[G][3];
    for (std::size_t g = 0; g < G; ++g)
        sum[g][0] = sum[g][1] = sum[g][2] = _mm_setzero_ps();
    for (std::size_t iv = 0; iv < job.rc.count; ++iv) {
        const __m256d awy = _mm256_set1_pd(job.a * double(job.rowWeights[job.rc.weightAt + iv]));
        const std::uint32_t* srcRow = job.sourceRow(iv);
        for (std::size_t iu = 0; iu < taps; ++iu) {
            for (std::size_t g = 0; g < G; ++g) {
                const __m256d weight =
                    _mm256_cvtps_pd(_mm256_cvtpd_ps(_mm256_mul_pd(awy, columnWeight[iu][g])));
                const long long* o = offset[iu] + 4 * g;
                const __m128i p = _mm_setr_epi32(int(srcRow[o[0]]), int(srcRow[o[1]]), int(srcRow[o[2]]),
                                                 int(srcRow[o[3]]));
                const __m128i channel[3] = {_mm_and_si128(_mm_srli_epi32(p, 16), byte),
                                            _mm_and_si128(_mm_srli_epi32(p, 8), byte), _mm_and_si128(p, byte)};
                for (int ch = 0; ch < 3; ++ch) {
                    const __m256d term = _mm256_mul_pd(_mm256_cvtepi32_pd(channel[ch]), weight);
                    sum[g][ch] = _mm256_cvtpd_ps(_mm256_add_pd(_mm256_cvtps_pd(sum[g][ch]), term));
                }
            }
        }
    }
    for (std::size_t g = 0; g < G; ++g) {
        alignas(16) float out[3][4];
        for (int ch = 0; ch < 3; ++ch) _mm_store_ps(out[ch], sum[g][ch]);
        for (std::size_t j = 0; j < 4; ++j)
            for (int ch = 0; ch < 3; ++ch) sums[3 * (q + 4 * g + j) + std::size_t(ch)] = out[ch][j];
    }
    return true;
}

// The sums of as many columns as the vector lanes can take, with exactly the scalar arithmetic: every product
// and sum taken in double and rounded to single precision at the same points (no fused multiply-add, whose
// single rounding would change pixels). Answers how many columns it did.
__attribute__((target("avx2"))) std::size_t accumulateAvx2(const RowJob& job, float* sums)
{
    const std::size_t width = job.cols.size();
    std::size_t q = 0;
    while (q + 12 <= width && accumulateGroups<3>(job, q, sums)) q += 12;
    while (q + 4 <= width && accumulateGroups<1>(job, q, sums)) q += 4;
    return q;
}
#endif

int channel(float sum)
{
    return int(std::clamp(truncClamped(double(sum)), 0LL, 255LL));
}

// The program's own shrink, to a third. There f is exactly 3, every covered fraction is 1 and the area factor A
// is one ninth in single precision (1/9 times 1 + 7.5e-8), so one channel of a destination pixel is nine terms
// c·A summed with each sum rounded to single precision. Each product is exact in double and each rounding is
// off by at most 2^-17 (sums stay below 256); with A's own excess the sum lies within 1e-4 of S/9, S being the
// integer sum of the nine bytes. When S is not a multiple of 9, S/9 is at least 1/9 away from an integer, so
// the truncated sum is the integer quotient S / 9. When it is a multiple, the exact value sits on the integer
// and the roundings can leave the sum just below it (about one such block in twelve): those channels take the
// filter's own chain of sums.
constexpr float kThirdScale = float(1.0 / 3.0);
constexpr float kThirdArea = float(double(kThirdScale) * double(kThirdScale));

// The filter's sum of one channel of a 3 x 3 block: source rows, then columns, in single precision.
int chainOfNine(const std::uint32_t* const rows[3], std::size_t column, int shift)
{
    float sum = 0;
    for (int v = 0; v < 3; ++v)
        for (std::size_t u = column; u < column + 3; ++u)
            sum = float(double(sum) + double(rows[v][u] >> shift & 0xFF) * double(kThirdArea));
    return channel(sum);
}

// The chain's result for nine equal bytes: most values keep themselves, a few come out one below.
const std::array<std::uint8_t, 256>& uniformThirds()
{
    static const std::array<std::uint8_t, 256> table = [] {
        std::array<std::uint8_t, 256> t{};
        for (std::uint32_t c = 0; c < 256; ++c) {
            const std::uint32_t row[3] = {c, c, c};
            const std::uint32_t* const rows[3] = {row, row, row};
            t[c] = std::uint8_t(chainOfNine(rows, 0, 0));
        }
        return t;
    }();
    return table;
}

// Bytes 0..3 of a pixel word (blue, green, red, alpha) in four 16-bit lanes, so that sums of nine pixels keep
// their channels apart.
std::uint64_t spread(std::uint32_t p)
{
    return (p & 0xFFu) | std::uint64_t(p & 0xFF00u) << 8 | std::uint64_t(p & 0xFF0000u) << 16
           | std::uint64_t(p & 0xFF000000u) << 24;
}

// Per source column: the sum of the three rows in spread lanes, and whether the three pixels are equal.
void columnSums(const std::uint32_t* const rows[3], std::size_t count, std::uint64_t* sums, std::uint32_t* same)
{
    std::size_t j = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    for (; j + 4 <= count; j += 4) {
        const __m128i p0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[0] + j));
        const __m128i p1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[1] + j));
        const __m128i p2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[2] + j));
        const __m128i lo = _mm_add_epi16(_mm_add_epi16(_mm_unpacklo_epi8(p0, zero), _mm_unpacklo_epi8(p1, zero)),
                                         _mm_unpacklo_epi8(p2, zero));
        const __m128i hi = _mm_add_epi16(_mm_add_epi16(_mm_unpackhi_epi8(p0, zero), _mm_unpackhi_epi8(p1, zero)),
                                         _mm_unpackhi_epi8(p2, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(sums + j), lo);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(sums + j + 2), hi);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(same + j),
                         _mm_and_si128(_mm_cmpeq_epi32(p0, p1), _mm_cmpeq_epi32(p0, p2)));
    }
#endif
    for (; j < count; ++j) {
        sums[j] = spread(rows[0][j]) + spread(rows[1][j]) + spread(rows[2][j]);
        same[j] = rows[0][j] == rows[1][j] && rows[0][j] == rows[2][j] ? ~0u : 0u;
    }
}

// A block whose nine pixels are equal: the chain's result per channel from the table. Runs of one colour are
// common (a sprite's background), so the last answer is kept.
struct UniformBlocks {
    std::uint32_t colour = 0;
    std::uint32_t word = kOpaque; // nine black pixels stay black

    std::uint32_t operator()(std::uint32_t p)
    {
        if (p != colour) {
            const std::array<std::uint8_t, 256>& uniform = uniformThirds();
            colour = p;
            word = kOpaque;
            for (int ch = 0; ch < 3; ++ch) word |= std::uint32_t(uniform[p >> (8 * ch) & 0xFF]) << (8 * ch);
        }
        return word;
    }
};

// A block of unequal pixels with a channel sum that is a multiple of 9: those channels from the filter's chain.
[[gnu::noinline]] std::uint32_t mixedOnMultiple(const std::uint32_t* const rows[3], std::size_t u, std::uint64_t sum)
{
    std::uint32_t word = kOpaque;
    for (int ch = 0; ch < 3; ++ch) {
        const std::uint32_t s = std::uint32_t(sum >> (16 * ch)) & 0xFFFFu;
        const std::uint32_t quotient = s / 9;
        word |= (quotient * 9 == s ? std::uint32_t(chainOfNine(rows, u, 8 * ch)) : quotient) << (8 * ch);
    }
    return word;
}

// A destination pixel whose block has a channel sum that is a multiple of 9.
inline std::uint32_t onMultipleOfNine(const std::uint32_t* const rows[3], const std::uint32_t* same, std::size_t u,
                                      std::uint64_t sum, UniformBlocks& uniform)
{
    const std::uint32_t p = rows[0][u];
    if ((same[u] & same[u + 1] & same[u + 2]) != 0 && rows[0][u + 1] == p && rows[0][u + 2] == p)
        return uniform(p);
    return mixedOnMultiple(rows, u, sum);
}

// One destination row of the shrink to a third: `width` pixels from the 3·width source columns under `rows`.
void shrinkRowByThree(const std::uint32_t* const rows[3], std::size_t width, std::uint64_t* sums,
                      std::uint32_t* same, std::uint32_t* out)
{
    columnSums(rows, 3 * width, sums, same);
    UniformBlocks uniform;
    std::size_t q = 0;
#ifdef __SSE2__
    // Two pixels at a time. The quotient by 9 of a 16-bit lane is the high half of its product with 7282
    // (65536 / 9 rounded up), exact for every sum up to 9 · 255; a lane equal to 9 times it is a multiple.
    const __m128i ninth = _mm_set1_epi16(7282);
    const __m128i nine = _mm_set1_epi16(9);
    const __m128i opaque = _mm_set1_epi32(int(kOpaque));
    for (; q + 2 <= width; q += 2) {
        const std::uint64_t* c = sums + 3 * q;
        const std::uint64_t s0 = c[0] + c[1] + c[2];
        const std::uint64_t s1 = c[3] + c[4] + c[5];
        const __m128i s = _mm_set_epi64x((long long)s1, (long long)s0);
        const __m128i quotient = _mm_mulhi_epu16(s, ninth);
        const int multiple = _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_mullo_epi16(quotient, nine), s)) & 0x3F3F;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + q),
                         _mm_or_si128(_mm_packus_epi16(quotient, quotient), opaque));
        if (multiple & 0x3F)
            out[q] = onMultipleOfNine(rows, same, 3 * q, s0, uniform);
        if (multiple & 0x3F00)
            out[q + 1] = onMultipleOfNine(rows, same, 3 * q + 3, s1, uniform);
    }
#endif
    for (; q < width; ++q) {
        const std::size_t u = 3 * q;
        const std::uint64_t sum = sums[u] + sums[u + 1] + sums[u + 2];
        std::uint32_t word = kOpaque;
        bool multiple = false;
        for (int ch = 0; ch < 3; ++ch) {
            const std::uint32_t s = std::uint32_t(sum >> (16 * ch)) & 0xFFFFu;
            const std::uint32_t quotient = s / 9;
            multiple |= quotient * 9 == s;
            word |= quotient << (8 * ch);
        }
        out[q] = multiple ? onMultipleOfNine(rows, same, u, sum, uniform) : word;
    }
}

} // namespace

void TXBitmap::StretchCopy(const TRect& destRect, const TXBitmap& source, const TRect& sourceRect)
{
    const long long sw = std::llabs((long long)sourceRect.Right - sourceRect.Left);
    const long long sh = std::llabs((long long)sourceRect.Bottom - sourceRect.Top);
    const long long dw = std::llabs((long long)destRect.Right - destRect.Left);
    const long long dh = std::llabs((long long)destRect.Bottom - destRect.Top);
    if (sw == 0 || sh == 0 || dw == 0 || dh == 0)
        return;
    const float s = std::min(float(double(dw) / double(sw)), float(double(dh) / double(sh)));
    const long long W = std::min(truncClamped(double(sw) * double(s)), 65535LL);
    const long long H = std::min(truncClamped(double(sh) * double(s)), 65535LL);
    const float f = float(1.0 / double(s));
    const float A = float(double(s) * double(s));

    // Destination pixels outside this bitmap would be dropped by SetPixel, so they are not computed.
    const long long dl = destRect.Left;
    const long long dt = destRect.Top;
    const long long q0 = std::max(0LL, -dl);
    const long long q1 = std::min(W, m_width - dl);
    const long long r0 = std::max(0LL, -dt);
    const long long r1 = std::min(H, m_height - dt);
    if (q0 >= q1 || r0 >= r1)
        return;

    // A row is written after all its sources are read; the source is expected to be another surface.
    prepare();
    const long long sl = sourceRect.Left;
    const long long st = sourceRect.Top;
    if (f == 3.0f && A == kThirdArea && sl + 3 * q0 >= 0 && sl + 3 * q1 <= source.m_width && st + 3 * r0 >= 0
        && st + 3 * r1 <= source.m_height) {
        const std::size_t width = std::size_t(q1 - q0);
        std::vector<std::uint64_t> sums(3 * width);
        std::vector<std::uint32_t> same(3 * width);
        for (long long r = r0; r < r1; ++r) {
            const std::uint32_t* rows[3];
            for (int v = 0; v < 3; ++v)
                rows[v] = reinterpret_cast<const std::uint32_t*>(source.m_image.constScanLine(int(st + 3 * r + v)))
                          + sl + 3 * q0;
            shrinkRowByThree(rows, width, sums.data(), same.data(), row(int(dt + r)) + dl + q0);
        }
        return;
    }
    std::vector<float> colWeights;
    std::vector<float> rowWeights;
    std::vector<Coverage> cols;
    std::vector<Coverage> rows;
    cols.reserve(std::size_t(q1 - q0));
    rows.reserve(std::size_t(r1 - r0));
    for (long long q = q0; q < q1; ++q)
        cols.push_back(cover(q, f, sl, source.m_width, colWeights));
    for (long long r = r0; r < r1; ++r)
        rows.push_back(cover(r, f, st, source.m_height, rowWeights));

    const std::size_t width = cols.size();
    std::vector<float> sums(width * 3);
    for (long long r = r0; r < r1; ++r) {
        const RowJob job{rows[std::size_t(r - r0)], rowWeights, cols, colWeights, source.m_image, st, sl, double(A)};
        std::size_t done = 0;
#ifdef XBITMAP_AVX2
        if (hasAvx2())
            done = accumulateAvx2(job, sums.data());
#endif
        accumulateScalar(job, done, sums.data());
        const Coverage& rc = job.rc;
        const double a = job.a;
        std::uint32_t* out = row(int(dt + r)) + dl + q0;
        for (std::size_t iq = 0; iq < width; ++iq) {
            const Coverage& cc = cols[iq];
            float sumR = sums[3 * iq];
            float sumG = sums[3 * iq + 1];
            float sumB = sums[3 * iq + 2];
            if (rc.outside != 0 || cc.outside != 0) {
                // Source pixels beyond the bitmap read as white.
                const double cAll = cc.inside + cc.outside;
                const double white = 255.0 * a * (rc.outside * cAll + rc.inside * cc.outside);
                sumR = float(double(sumR) + white);
                sumG = float(double(sumG) + white);
                sumB = float(double(sumB) + white);
            }
            out[iq] = std::uint32_t(channel(sumB)) | std::uint32_t(channel(sumG)) << 8
                      | std::uint32_t(channel(sumR)) << 16 | kOpaque;
        }
    }
}
