// Platform-side pixel copies: rectangle copies, transparent (key colour) draws and plain fills.
#include "graphics/xbitmap.h"
#include "graphics/xbitmap_internal.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

using namespace xbitmap_internal;

namespace {

// Pixels of src can be stored into dest word for word (opaque RGB32 fits every 32-bit RGB layout).
bool wordCompatible(const QImage& dest, const QImage& src)
{
    const QImage::Format d = dest.format();
    const QImage::Format s = src.format();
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
        QPainter painter(&dest);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(dx, dy), src, toQRect(srcRect));
        return;
    }
    Blit b;
    if (!clipBlit(dest, dx, dy, src, srcRect, b))
        return;
    const bool sameBuffer = dest.constBits() == src.constBits();
    for (int i = 0; i < b.h; ++i) {
        // Overlapping copies within one image run bottom-up when moving down, like a platform blit.
        const int k = (sameBuffer && b.dy > b.sy) ? b.h - 1 - i : i;
        const auto* from = reinterpret_cast<const std::uint32_t*>(src.constScanLine(b.sy + k)) + b.sx;
        auto* to = reinterpret_cast<std::uint32_t*>(dest.scanLine(b.dy + k)) + b.dx;
        std::memmove(to, from, std::size_t(b.w) * 4);
    }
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
    if (!wordCompatible(dest, src) || src.format() != QImage::Format_RGB32) {
        QPainter painter(&dest);
        painter.drawImage(QPoint(x, y), TransparentImage(src, key));
        return;
    }
    Blit b;
    if (!clipBlit(dest, x, y, src, {0, 0, src.width(), src.height()}, b))
        return;
    key &= 0xFFFFFFu;
    for (int i = 0; i < b.h; ++i) {
        const auto* from = reinterpret_cast<const std::uint32_t*>(src.constScanLine(b.sy + i)) + b.sx;
        auto* to = reinterpret_cast<std::uint32_t*>(dest.scanLine(b.dy + i)) + b.dx;
        for (int j = 0; j < b.w; ++j) {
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

void FillRect(TXBitmap& dest, const TRect& r, std::uint32_t colour)
{
    QImage& image = dest.image();
    if (image.isNull())
        return;
    const TRect c = RectIntersect(r, {0, 0, image.width(), image.height()});
    if (c.Left >= c.Right || c.Top >= c.Bottom)
        return;
    for (int y = c.Top; y < c.Bottom; ++y) {
        auto* p = reinterpret_cast<std::uint32_t*>(image.scanLine(y)) + c.Left;
        std::fill_n(p, c.Right - c.Left, colour | kOpaque);
    }
}
