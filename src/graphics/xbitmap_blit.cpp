// Platform-side pixel copies: rectangle copies, transparent (key colour) draws and plain fills.
#include "graphics/xbitmap.h"
#include "graphics/xbitmap_internal.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

using namespace xbitmap_internal;

namespace {

// Pixels of src can be stored into dest word for word (opaque RGB32 fits every 32-bit RGB layout).
bool wordCompatible(const QImage& dest, const QImage& src)
{
    const QImage::Format d = dest.format();
    const QImage::Format s = src.format();
    // Only 32-bit destinations qualify, and only from a source of the same format or from RGB32.
    // An RGB32 word already has 0xFF in its top byte, so stored unchanged it reads as an opaque
    // pixel in ARGB32 or premultiplied ARGB32 too.
    const bool dest32 = d == QImage::Format_RGB32 || d == QImage::Format_ARGB32
                        || d == QImage::Format_ARGB32_Premultiplied;
    return dest32 && (s == d || s == QImage::Format_RGB32);
}

// The part of srcRect that exists in src and lands inside dest at (dx, dy); false when nothing does.
struct Blit {
    int sx = 0;
    int sy = 0;
    int dx = 0;
    int dy = 0;
    int w = 0;
    int h = 0;
};

// The coordinates are long long so that moving the destination corner by the source's negative
// edges, and adding the destination size, cannot overflow int. Example: srcRect {-3, 0, 10, 5} at
// dx = 2 moves dx to 5 with sx0 = 0. Into an 8-pixel-wide destination, sx1 then becomes min(10, 0
// + 8 - 5) = 3, so w = 3.
bool clipBlit(const QImage& dest, long long dx, long long dy, const QImage& src, const TRect& srcRect, Blit& out)
{
    long long sx0 = srcRect.Left;
    long long sy0 = srcRect.Top;
    long long sx1 = srcRect.Right;
    long long sy1 = srcRect.Bottom;
    // Trim to the source image, moving the destination corner along.
    if (sx0 < 0) {
        dx -= sx0;
        sx0 = 0;
    }
    if (sy0 < 0) {
        dy -= sy0;
        sy0 = 0;
    }
    sx1 = std::min<long long>(sx1, src.width());
    sy1 = std::min<long long>(sy1, src.height());
    // Then to the destination image.
    if (dx < 0) {
        sx0 -= dx;
        dx = 0;
    }
    if (dy < 0) {
        sy0 -= dy;
        dy = 0;
    }
    sx1 = std::min(sx1, sx0 + dest.width() - dx);
    sy1 = std::min(sy1, sy0 + dest.height() - dy);
    // Empty or inverted rectangles, and copies that land wholly outside either image, end here
    // with out left unchanged.
    if (sx0 >= sx1 || sy0 >= sy1)
        return false;
    out = {int(sx0), int(sy0), int(dx), int(dy), int(sx1 - sx0), int(sy1 - sy0)};
    return true;
}

} // namespace

void CopyRect(QImage& dest, int dx, int dy, const QImage& src, const TRect& srcRect)
{
    if (dest.isNull() || src.isNull())
        return;
    if (!wordCompatible(dest, src)) {
        // Source composition replaces destination pixels, alpha included, instead of blending
        // them, which matches the word-for-word path.
        QPainter painter(&dest);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(dx, dy), src, toQRect(srcRect));
        return;
    }
    Blit b;
    if (!clipBlit(dest, dx, dy, src, srcRect, b))
        return;
    // When source and destination are the same buffer, rows may overlap and the row order below
    // matters.
    const bool sameBuffer = dest.constBits() == src.constBits();
    // Row pointers once per copy: this runs for every changed rectangle of every animation tick.
    std::uint8_t* to = dest.bits() + std::ptrdiff_t(b.dy) * dest.bytesPerLine() + std::ptrdiff_t(b.dx) * 4;
    const std::uint8_t* from = src.constBits() + std::ptrdiff_t(b.sy) * src.bytesPerLine() + std::ptrdiff_t(b.sx) * 4;
    std::ptrdiff_t toPitch = dest.bytesPerLine();
    std::ptrdiff_t fromPitch = src.bytesPerLine();
    // Moving down inside one image, a top-down copy would overwrite source rows before reading
    // them. Starting at the last row with negated pitches reads each row first. Overlap within a
    // row is left to memmove.
    if (sameBuffer && b.dy > b.sy) {
        // Overlapping copies within one image run bottom-up when moving down, like a platform blit.
        to += (b.h - 1) * toPitch;
        from += (b.h - 1) * fromPitch;
        toPitch = -toPitch;
        fromPitch = -fromPitch;
    }
    for (int i = 0; i < b.h; ++i, to += toPitch, from += fromPitch)
        std::memmove(to, from, std::size_t(b.w) * 4);
}

void CopyRect(TXBitmap& dest, int dx, int dy, const TXBitmap& src, const TRect& srcRect)
{
    CopyRect(dest.image(), dx, dy, src.image(), srcRect);
}

void CopyRect(TXBitmap& dest, const TXBitmap& src, const TRect& r)
{
    CopyRect(dest.image(), r.Left, r.Top, src.image(), r);
}

void DrawTransparent(QImage& dest, int x, int y, const QImage& src, std::uint32_t key)
{
    if (dest.isNull() || src.isNull())
        return;
    // The word path also needs an RGB32 source, whose top byte carries no alpha. Any other case
    // paints an ARGB32 copy with the key colour transparent, using QPainter's default blending.
    if (!wordCompatible(dest, src) || src.format() != QImage::Format_RGB32) {
        QPainter painter(&dest);
        painter.drawImage(QPoint(x, y), TransparentImage(src, key));
        return;
    }
    Blit b;
    // The whole source image is drawn, clipped to the destination.
    if (!clipBlit(dest, x, y, src, {0, 0, src.width(), src.height()}, b))
        return;
    // Only the 24 RGB bits of key are compared, so its top byte has no effect.
    key &= 0xFFFFFFu;
    const std::ptrdiff_t toPitch = dest.bytesPerLine();
    const std::ptrdiff_t fromPitch = src.bytesPerLine();
    std::uint8_t* toRow = dest.bits() + std::ptrdiff_t(b.dy) * toPitch + std::ptrdiff_t(b.dx) * 4;
    const std::uint8_t* fromRow = src.constBits() + std::ptrdiff_t(b.sy) * fromPitch + std::ptrdiff_t(b.sx) * 4;
#ifdef __SSE2__
    const __m128i keys = _mm_set1_epi32(int(key));
    const __m128i rgb = _mm_set1_epi32(0xFFFFFF);
    const __m128i opaque = _mm_set1_epi32(int(kOpaque));
#endif
    for (int i = 0; i < b.h; ++i, toRow += toPitch, fromRow += fromPitch) {
        auto* to = reinterpret_cast<std::uint32_t*>(toRow);
        const auto* from = reinterpret_cast<const std::uint32_t*>(fromRow);
        int j = 0;
#ifdef __SSE2__
        for (; j + 4 <= b.w; j += 4) {
            const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + j));
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + j));
            // A lane is all ones where the source RGB equals the key; those lanes keep the
            // destination word.
            const __m128i skip = _mm_cmpeq_epi32(_mm_and_si128(s, rgb), keys);
            // Every other lane takes the source word with its top byte forced to 0xFF.
            const __m128i out = _mm_or_si128(_mm_and_si128(skip, d), _mm_andnot_si128(skip, _mm_or_si128(s, opaque)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + j), out);
        }
#endif
        // This handles the 0 to 3 columns the 4-wide loop leaves over, or the whole row without
        // SSE2.
        for (; j < b.w; ++j) {
            const std::uint32_t p = from[j];
            if ((p & 0xFFFFFFu) != key)
                to[j] = p | kOpaque;
        }
    }
}

void DrawTransparent(TXBitmap& dest, int x, int y, const TXBitmap& src, std::uint32_t key)
{
    DrawTransparent(dest.image(), x, y, src.image(), key);
}

QImage TransparentImage(const QImage& src, std::uint32_t key)
{
    // The conversion gives an independent ARGB32 image that can be rewritten in place.
    QImage out = src.convertToFormat(QImage::Format_ARGB32);
    key &= 0xFFFFFFu;
    for (int y = 0; y < out.height(); ++y) {
        auto* p = reinterpret_cast<std::uint32_t*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            p[x] = (p[x] & 0xFFFFFFu) == key ? 0u : (p[x] | kOpaque);
    }
    return out;
}

QImage TransparentImage(const TXBitmap& src, std::uint32_t key)
{
    return TransparentImage(src.image(), key);
}

QImage TransparentShrink(const TXBitmap& src, std::uint32_t key, int factor)
{
    // A factor below 1 gives a null image.
    if (factor < 1)
        return {};
    const QImage& image = src.image();
    // The sizes round down, so source columns and rows past the last whole block are dropped.
    const int w = src.Width() / factor;
    const int h = src.Height() / factor;
    QImage out(w, h, QImage::Format_ARGB32);
    key &= 0xFFFFFFu;
    const int block = factor * factor;
    for (int y = 0; y < h; ++y) {
        auto* to = reinterpret_cast<std::uint32_t*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int count = 0, r = 0, g = 0, b = 0;
            for (int v = y * factor; v < (y + 1) * factor; ++v) {
                const auto* from = reinterpret_cast<const std::uint32_t*>(image.constScanLine(v));
                for (int u = x * factor; u < (x + 1) * factor; ++u) {
                    const std::uint32_t p = from[u] & 0xFFFFFFu;
                    if (p == key)
                        continue;
                    ++count;
                    // The word was masked to 24 bits, so the shift leaves just the red byte.
                    r += int(p >> 16);
                    g += int(p >> 8 & 0xFFu);
                    b += int(p & 0xFFu);
                }
            }
            if (count == 0) {
                to[x] = 0;
                continue;
            }
            // Each channel is the rounded mean over the non-key pixels only, so key colour never
            // bleeds into edge pixels.
            const auto mean = [count](int sum) { return std::uint32_t((sum + count / 2) / count); };
            // Alpha is the rounded share of non-key pixels in the block. Example: factor 2 (block
            // 4) with 3 non-key pixels gives (765 + 2) / 4 = 191.
            const auto alpha = std::uint32_t((255 * count + block / 2) / block);
            to[x] = alpha << 24 | mean(r) << 16 | mean(g) << 8 | mean(b);
        }
    }
    return out;
}

void FillRect(TXBitmap& dest, const TRect& r, std::uint32_t colour)
{
    QImage& image = dest.image();
    if (image.isNull())
        return;
    // A rectangle partly outside the surface is cut down to the part inside it.
    const TRect c = RectIntersect(r, {0, 0, image.width(), image.height()});
    if (c.Left >= c.Right || c.Top >= c.Bottom)
        return;
    for (int y = c.Top; y < c.Bottom; ++y) {
        auto* p = reinterpret_cast<std::uint32_t*>(image.scanLine(y)) + c.Left;
        // Every pixel is overwritten without a priority test. The top byte is forced to 0xFF for
        // Qt.
        std::fill_n(p, c.Right - c.Left, colour | kOpaque);
    }
}
