// TXBitmap::StretchCopy: area-weighted (box filter) resampling copy between surfaces, used to smooth sprites.
#include "graphics/xbitmap.h"
#include "graphics/xbitmap_internal.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <vector>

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
    std::vector<float> colWeights;
    std::vector<float> rowWeights;
    std::vector<Coverage> cols;
    std::vector<Coverage> rows;
    cols.reserve(std::size_t(q1 - q0));
    rows.reserve(std::size_t(r1 - r0));
    // A source with one side 0 has no picture at all (its other side may still be positive): every pixel of it
    // lies outside and reads as white, and no row of it is ever addressed.
    const bool noPicture = source.m_image.isNull();
    const long long sourceWidth = noPicture ? 0 : source.m_width;
    const long long sourceHeight = noPicture ? 0 : source.m_height;
    for (long long q = q0; q < q1; ++q)
        cols.push_back(cover(q, f, sl, sourceWidth, colWeights));
    for (long long r = r0; r < r1; ++r)
        rows.push_back(cover(r, f, st, sourceHeight, rowWeights));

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
