// TXBitmap core: geometry, pen and fill state, priorities, spans, pen stamps and dashed lines.
#include "graphics/xbitmap.h"
#include "graphics/xbitmap_internal.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>

using namespace xbitmap_internal;

namespace {

constexpr std::array<std::uint16_t, 20> kLineStyles = {
    0xFFFF, 0xAAAA, 0xCCCC, 0xEEEE, 0xF0F0, 0xF8F8, 0xFCFC, 0xFEFE, 0x8888, 0xC0C0,
    0xE0E0, 0xFF00, 0x8080, 0xBEBE, 0x9C9C, 0xDEDE, 0xFF18, 0xFF88, 0xFFE4, 0xFFFA,
};

// Lines longer than this are not stepped one by one from their first point (that could take
// billions of steps); only the steps that can reach the clip rectangle are computed.
constexpr long long kMaxSteppedLine = 65535;

// A gigabyte of pixels: larger surfaces are refused rather than attempted.
constexpr long long kMaxPixels = 1LL << 28;

} // namespace

TRect RectUnion(const TRect& a, const TRect& b)
{
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

TRect RectIntersect(const TRect& a, const TRect& b)
{
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
}

QRect toQRect(const TRect& r)
{
    if (r.Right <= r.Left || r.Bottom <= r.Top)
        return {};
    return QRect(r.Left, r.Top, int(std::min<long long>(INT_MAX, (long long)r.Right - r.Left)),
                 int(std::min<long long>(INT_MAX, (long long)r.Bottom - r.Top)));
}

TXBitmap::TXBitmap()
{
    SetWidth(10);
    SetHeight(10);
    SetPenWidth(1);
    m_lineStyle = kLineStyles[0];
    SetPenPriority(0);
    SetFillPriority(3);
    SetPenColor(0);
    SetFillColor(0xFFFFFF);
}

void TXBitmap::SetWidth(int w)
{
    resize(w, m_height);
}

void TXBitmap::SetHeight(int h)
{
    resize(m_width, h);
}

void TXBitmap::resize(int w, int h)
{
    w = std::max(w, 0);
    h = std::max(h, 0);
    if (w == m_width && h == m_height)
        return;
    QImage next;
    if (w > 0 && h > 0) {
        if ((long long)w * h <= kMaxPixels)
            next = QImage(w, h, QImage::Format_RGB32);
        if (next.isNull()) {
            // Too large to allocate: the surface becomes empty instead of pointing at nothing.
            w = h = 0;
        } else {
            // New area is white (priority 3, so fills land on it); the old picture is kept where it fits.
            next.fill(0xFFFFFFFFu);
            if (!m_image.isNull())
                CopyRect(next, 0, 0, m_image, {0, 0, m_width, m_height});
        }
    }
    m_image = std::move(next);
    m_width = w;
    m_height = h;
    // Always follows the size, so drawing can never reach outside the image.
    m_clipRect = {0, 0, w, h};
    prepare();
}

void TXBitmap::prepare()
{
    if (m_image.isNull()) {
        m_row0 = nullptr;
        m_rowStride = 0;
        return;
    }
    m_row0 = m_image.bits();
    m_rowStride = m_height < 2 ? 0 : -std::ptrdiff_t(m_image.bytesPerLine());
}

void TXBitmap::SetPenWidth(int w)
{
    w = std::clamp(w, 0, 32);
    if (w == m_penWidth)
        return;
    m_penWidth = std::uint8_t(w);
    m_penRadius = std::uint8_t(w > 0 ? (w - 1) / 2 : 0);
    m_penMask.fill(0);
    if (w > 0) {
        const double r = w / 2.0;
        const double r2 = r * r;
        const int half = (w - 1) / 2;
        for (int i = 0; i <= half; ++i) {
            for (int j = 0; j <= half; ++j) {
                const double dy = r - (i + 0.5);
                const double dx = r - (j + 0.5);
                if (dx * dx + dy * dy <= r2) {
                    const std::uint32_t bits = 1u << j | 1u << (w - 1 - j);
                    m_penMask[i] |= bits;
                    m_penMask[w - 1 - i] |= bits;
                }
            }
        }
    }
    for (int i = 0; i < 32; ++i) {
        const std::uint32_t bits = m_penMask[i];
        m_maskFrom[i] = std::int8_t(bits ? std::countr_zero(bits) : 0);
        m_maskTo[i] = std::int8_t(bits ? 31 - std::countl_zero(bits) : -1);
    }
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            StepRuns& step = m_stepRuns[(dy + 1) * 3 + dx + 1];
            step.count = 0;
            m_offsetsPitch = -1; // rebuilt on the next use
            const auto add = [&step](int row, int from, int to) {
                if (from <= to)
                    step.runs[step.count++] = {std::int8_t(row), std::int8_t(from), std::int8_t(to)};
            };
            for (int i = 0; i < w; ++i) {
                const int a = m_maskFrom[i];
                const int b = m_maskTo[i];
                const int j = i + dy;
                if (j < 0 || j >= w || m_maskTo[j] - dx < a || m_maskFrom[j] - dx > b) {
                    add(i, a, b);
                    continue;
                }
                add(i, a, std::min(b, m_maskFrom[j] - dx - 1));
                add(i, std::max(a, m_maskTo[j] - dx + 1), b);
            }
        }
    }
}

void TXBitmap::SetPenColor(TColor c)
{
    m_penColor = (SwapRedBlue(c) & 0xFFFFFCu) | m_penPriority;
}

void TXBitmap::SetPenPriority(int p)
{
    m_penPriority = std::uint8_t(p & 3);
    m_penColor = (m_penColor & ~3u) | m_penPriority;
}

void TXBitmap::SetFillColor(TColor c)
{
    m_fillColor = (SwapRedBlue(c) & 0xFFFFFCu) | m_fillPriority;
}

void TXBitmap::SetFillPriority(int p)
{
    m_fillPriority = std::uint8_t(p & 3);
    m_fillColor = (m_fillColor & ~3u) | m_fillPriority;
}

void TXBitmap::SetLineStyle(int index)
{
    m_lineStyle = (index >= 0 && index < int(kLineStyles.size())) ? kLineStyles[index] : kLineStyles[0];
}

std::uint32_t TXBitmap::GetPixel(int x, int y) const
{
    if (x < 0 || x >= m_width || y < 0 || y >= m_height)
        return 0xFFFFFF;
    // The top byte holds Qt's opaque alpha, not part of the pixel word.
    return reinterpret_cast<const std::uint32_t*>(m_image.constScanLine(y))[x] & 0xFFFFFFu;
}

void TXBitmap::SetPixel(int x, int y, std::uint32_t v)
{
    if (x < 0 || x >= m_width || y < 0 || y >= m_height)
        return;
    prepare();
    row(y)[x] = v | kOpaque;
}

void TXBitmap::SetChangedRect(int x1, int y1, int x2, int y2, std::uint8_t m)
{
    setChangedRect(x1, y1, x2, y2, m);
}

void TXBitmap::setChangedRect(long long x1, long long y1, long long x2, long long y2, int m)
{
    // Worked out in 64 bits: the margin must not overflow at the ends of the int range.
    const TRect& c = m_clipRect;
    const long long l = std::max(std::min(x1, x2) - m, (long long)c.Left);
    const long long t = std::max(std::min(y1, y2) - m, (long long)c.Top);
    const long long r = std::min(std::max(x1, x2) + m, (long long)c.Right);
    const long long b = std::min(std::max(y1, y2) + m, (long long)c.Bottom);
    ChangedRect = {clampToInt(l), clampToInt(t), clampToInt(r), clampToInt(b)};
}

void TXBitmap::HSpan(int x1, int y, int x2, std::uint32_t colour)
{
    prepare();
    hspan(x1, y, x2, colour);
}

void TXBitmap::VSpan(int x, int y1, int y2, std::uint32_t colour)
{
    prepare();
    vspan(x, y1, y2, colour);
}

void TXBitmap::hspan(long long x1, long long y, long long x2, std::uint32_t colour)
{
    const TRect& c = m_clipRect;
    if (y < c.Top || y >= c.Bottom)
        return;
    if (x1 > x2)
        std::swap(x1, x2);
    const long long from = std::max(x1, (long long)c.Left);
    const long long to = std::min(x2, (long long)c.Right - 1);
    if (from > to)
        return;
    writeRun(row(int(y)) + from, std::size_t(to - from + 1), colour);
}

void TXBitmap::vspan(long long x, long long y1, long long y2, std::uint32_t colour)
{
    const TRect& c = m_clipRect;
    if (x < c.Left || x >= c.Right)
        return;
    if (y1 > y2)
        std::swap(y1, y2);
    const long long from = std::max(y1, (long long)c.Top);
    const long long to = std::min(y2, (long long)c.Bottom - 1);
    const std::uint32_t prio = colour & 3;
    const std::uint32_t word = colour | kOpaque;
    for (long long y = from; y <= to; ++y) {
        std::uint32_t& p = row(int(y))[x];
        if ((p & 3) >= prio)
            p = word;
    }
}

void TXBitmap::StampPen(int x, int y)
{
    prepare();
    stamp(x, y);
}

inline void TXBitmap::writeClipped(int y, long long from, long long to, std::uint32_t colour)
{
    from = std::max(from, (long long)m_clipRect.Left);
    to = std::min(to, (long long)m_clipRect.Right - 1);
    if (from <= to)
        writeRun(row(y) + from, std::size_t(to - from + 1), colour);
}

void TXBitmap::stamp(long long x, long long y)
{
    const TRect& c = m_clipRect;
    const long long left = x - m_penRadius;
    const long long top = y - m_penRadius;
    const int w = m_penWidth;
    if (left >= c.Right || left + w <= c.Left || top >= c.Bottom || top + w <= c.Top)
        return;
    const int i0 = int(std::max<long long>(0, c.Top - top));
    const int i1 = int(std::min<long long>(w, c.Bottom - top));
    for (int i = i0; i < i1; ++i)
        writeClipped(int(top + i), left + m_maskFrom[i], left + m_maskTo[i], m_penColor);
}

void TXBitmap::buildStepOffsets(std::ptrdiff_t pitch)
{
    for (int k = 0; k < 9; ++k) {
        std::vector<std::ptrdiff_t>& offsets = m_stepOffsets[k];
        offsets.clear();
        const StepRuns& step = m_stepRuns[k];
        for (int i = 0; i < step.count; ++i)
            for (int j = step.runs[i].from; j <= step.runs[i].to; ++j)
                offsets.push_back(step.runs[i].row * pitch + j);
    }
    m_offsetsPitch = pitch;
}

// A pixel that an earlier stamp of the same stroke covered already holds the pen colour (or refused
// it by priority, and refuses it again), so writing only the new part gives the very same picture.
void TXBitmap::stampAfter(long long x, long long y, Trail& trail)
{
    const Trail last = trail;
    trail = {true, x, y};
    const int w = m_penWidth;
    if (!last.any || w <= 2) {
        stamp(x, y);
        return;
    }
    const long long dx = x - last.x;
    const long long dy = y - last.y;
    if (dx < -1 || dx > 1 || dy < -1 || dy > 1) {
        stamp(x, y);
        return;
    }
    const TRect& c = m_clipRect;
    const long long left = x - m_penRadius;
    const long long top = y - m_penRadius;
    const StepRuns& step = m_stepRuns[(dy + 1) * 3 + dx + 1];
    if (left >= c.Left && left + w <= c.Right && top >= c.Top && top + w <= c.Bottom) {
        const std::ptrdiff_t pitch = m_rowStride == 0 ? 0 : -m_rowStride / std::ptrdiff_t(sizeof(std::uint32_t));
        if (pitch != m_offsetsPitch)
            buildStepOffsets(pitch);
        std::uint32_t* corner = row(int(top)) + left;
        const std::uint32_t word = m_penColor | kOpaque;
        const std::uint32_t prio = m_penPriority;
        const std::vector<std::ptrdiff_t>& offsets = m_stepOffsets[(dy + 1) * 3 + dx + 1];
        if (prio == 0) {
            for (const std::ptrdiff_t o : offsets)
                corner[o] = word;
        } else {
            for (const std::ptrdiff_t o : offsets)
                if ((corner[o] & 3) >= prio)
                    corner[o] = word;
        }
        return;
    }
    for (int k = 0; k < step.count; ++k) {
        const Run& r = step.runs[k];
        const long long yy = top + r.row;
        if (yy >= c.Top && yy < c.Bottom)
            writeClipped(int(yy), left + r.from, left + r.to, m_penColor);
    }
}

bool TXBitmap::dashPasses(long long k) const
{
    if (m_lineStyle == 0xFFFF)
        return true;
    if (m_penWidth == 0)
        return false;
    // 1/PenWidth is single precision; the product and the look-ahead are evaluated in double.
    const float inverse = 1.0f / float(m_penWidth);
    const double q = double(k) * double(inverse);
    const long long b1 = (long long)q;
    const long long b2 = (long long)(q + 0.9);
    const auto bit = [this](long long b) { return (m_lineStyle >> (15 - (b & 15))) & 1; };
    return bit(b1) && bit(b2);
}

void TXBitmap::Plot(int x, int y)
{
    prepare();
    stamp(x, y);
    setChangedRect(x, y, x, y, m_penWidth / 2 + 2);
}

void TXBitmap::Line(int x1, int y1, int x2, int y2)
{
    if (x1 == x2 && y1 == y2) {
        Plot(x1, y1);
        return;
    }
    prepare();
    setChangedRect(x1, y1, x2, y2, m_penWidth / 2 + 2);
    traceLine(x1, y1, x2, y2, true);
}

void TXBitmap::StampLine(int x1, int y1, int x2, int y2)
{
    prepare();
    if (x1 == x2 && y1 == y2)
        stamp(x1, y1);
    else
        traceLine(x1, y1, x2, y2, false);
}

// Flattened: the per-step stamp is the whole cost of a line, so it is inlined into the loop.
[[gnu::flatten]] void TXBitmap::traceLine(int x1, int y1, int x2, int y2, bool dashed)
{
    const long long dx = (long long)x2 - x1;
    const long long dy = (long long)y2 - y1;
    const bool yMajor = std::llabs(dy) > std::llabs(dx);
    const long long majorDelta = yMajor ? dy : dx;
    const long long minorDelta = yMajor ? dx : dy;
    const long long n = std::llabs(majorDelta);
    const float majorStep = majorDelta > 0 ? 1.0f : -1.0f;
    const float minorStep = float(double(minorDelta) / double(n));
    const bool solid = !dashed || m_lineStyle == 0xFFFF;

    if (n <= kMaxSteppedLine) {
        // Single-precision stepping, every addition rounded to float, as the pictures depend on it.
        const float xStep = yMajor ? minorStep : majorStep;
        const float yStep = yMajor ? majorStep : minorStep;
        float fx = float(x1);
        float fy = float(y1);
        long long x = x1;
        long long y = y1;
        Trail trail;
        for (long long k = 0; k <= n; ++k) {
            if (solid || dashPasses(k))
                stampAfter(x, y, trail);
            fx += xStep;
            fy += yStep;
            x = truncClamped(double(fx) + 0.5);
            y = truncClamped(double(fy) + 0.5);
        }
        return;
    }

    // A very long line: visit only the steps whose pen can touch the clip rectangle on both axes. A surface
    // may be hundreds of millions of pixels long on one side and 0 on the other; walking the long side
    // there would take seconds and draw nothing.
    if (clipEmpty())
        return;
    const TRect& c = m_clipRect;
    const long long major1 = yMajor ? y1 : x1;
    const long long minor1 = yMajor ? x1 : y1;
    const long long lo = (yMajor ? c.Top : c.Left) + m_penRadius - m_penWidth + 1;
    const long long hi = (yMajor ? c.Bottom : c.Right) - 1 + m_penRadius;
    const long long sign = majorDelta > 0 ? 1 : -1;
    const long long kA = (lo - major1) * sign;
    const long long kB = (hi - major1) * sign;
    long long kFrom = std::max(0LL, std::min(kA, kB));
    long long kTo = std::min(n, std::max(kA, kB));
    const double slope = double(minorDelta) / double(n);
    if (slope != 0) {
        // The same window on the minor axis, two steps wider for the rounding of each position.
        const double minorLo = double((yMajor ? c.Left : c.Top) + m_penRadius - m_penWidth + 1);
        const double minorHi = double((yMajor ? c.Right : c.Bottom) - 1 + m_penRadius);
        const double kC = (minorLo - double(minor1)) / slope;
        const double kD = (minorHi - double(minor1)) / slope;
        kFrom = std::max(kFrom, truncClamped(std::floor(std::min(kC, kD))) - 2);
        kTo = std::min(kTo, truncClamped(std::ceil(std::max(kC, kD))) + 2);
    }
    Trail trail;
    for (long long k = kFrom; k <= kTo; ++k) {
        if (!solid && !dashPasses(k))
            continue;
        const long long major = major1 + sign * k;
        const long long minor = truncClamped(double(minor1) + double(k) * slope + 0.5);
        if (yMajor)
            stampAfter(minor, major, trail);
        else
            stampAfter(major, minor, trail);
    }
}
