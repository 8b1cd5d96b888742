// TXBitmap::StretchCopy: area-weighted (box filter) resampling copy between surfaces, used to smooth sprites.
#include "graphics/xbitmap.h"
#include "graphics/xbitmap_internal.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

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
    for (long long q = q0; q < q1; ++q)
        cols.push_back(cover(q, f, sl, source.m_width, colWeights));
    for (long long r = r0; r < r1; ++r)
        rows.push_back(cover(r, f, st, source.m_height, rowWeights));

    const double a = double(A);
    const std::size_t width = cols.size();
    std::vector<float> sums(width * 3);
    for (long long r = r0; r < r1; ++r) {
        const Coverage& rc = rows[std::size_t(r - r0)];
        std::fill(sums.begin(), sums.end(), 0.0f);
        // Source rows outermost and destination columns next: each column keeps its own order of
        // terms (rows, then columns, as the filter defines it) while neighbouring columns' sums,
        // which do not depend on each other, overlap in the processor.
        for (std::size_t iv = 0; iv < rc.count; ++iv) {
            const double awy = a * double(rowWeights[rc.weightAt + iv]);
            const auto* srcRow = reinterpret_cast<const std::uint32_t*>(
                                     source.m_image.constScanLine(int(st + rc.first + (long long)iv)))
                                 + sl;
            for (std::size_t iq = 0; iq < width; ++iq) {
                const Coverage& cc = cols[iq];
                const float* wxs = colWeights.data() + cc.weightAt;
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
