// TXBitmap: the program's own drawing surface (round pens, dashes, pixel priorities, shapes, smoothing shrink).
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// A rectangle with Right and Bottom exclusive; it may be empty or inverted.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TRect&) const = default;
};

// Smallest rectangle holding both; empty rectangles take part like any other.
TRect RectUnion(const TRect& a, const TRect& b);
// Overlap of both; the result may be empty or inverted and is meant to be used as it is.
TRect RectIntersect(const TRect& a, const TRect& b);
// The same area as a QRect (an empty or inverted rectangle gives an empty QRect).
QRect toQRect(const TRect& r);
// And back: the right and bottom edges exclusive.
inline TRect toTRect(const QRect& r)
{
    return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

// Colours at the interface are 0x00BBGGRR (red in the lowest byte), as the framework hands them out.
using TColor = std::uint32_t;
constexpr TColor rgbColor(int r, int g, int b)
{
    return TColor(r & 0xFF) | TColor(g & 0xFF) << 8 | TColor(b & 0xFF) << 16;
}
// Exchanges the red and blue bytes and clears the top byte: 0x00BBGGRR <-> 0x00RRGGBB.
constexpr std::uint32_t SwapRedBlue(std::uint32_t c)
{
    return (c & 0x0000FF00u) | (c & 0xFFu) << 16 | (c >> 16 & 0xFFu);
}
// A pixel word 0x00RRGGBB, as GetPixel answers it; the two low bits are the pixel's priority.
constexpr std::uint32_t pixelWord(int r, int g, int b)
{
    return std::uint32_t(r & 0xFF) << 16 | std::uint32_t(g & 0xFF) << 8 | std::uint32_t(b & 0xFF);
}

namespace xbitmap_internal {
struct Vec;
}

class TXBitmap {
public:
    TXBitmap();

    // Size. The image is QImage::Format_RGB32; its top byte is always 0xFF so that Qt sees opaque pixels.
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetWidth(int w);
    void SetHeight(int h);

    // Pen and fill state; each takes effect for the next drawing operation.
    // Pen widths are 0..32 (larger values give 32); width 0 is no pen: outlines draw nothing, fills still do.
    void SetPenWidth(int w);
    void SetPenColor(TColor c);
    void SetPenPriority(int p);
    void SetFillColor(TColor c);
    void SetFillPriority(int p);
    void SetLineStyle(int index);

    int PenWidth() const { return m_penWidth; }
    int PenRadius() const { return m_penRadius; }
    std::uint32_t PenColor() const { return m_penColor; }
    int PenPriority() const { return m_penPriority; }
    std::uint32_t FillColor() const { return m_fillColor; }
    int FillPriority() const { return m_fillPriority; }
    std::uint16_t LineStyle() const { return m_lineStyle; }
    const std::array<std::uint32_t, 32>& PenMask() const { return m_penMask; }
    TRect ClipRect() const { return m_clipRect; }

    // Read and written directly by callers. LineEnds is kept but draws no arrowheads.
    bool Filled = true;
    std::uint8_t LineEnds = 0;
    TRect ChangedRect{-1, -1, -1, -1};

    // Points and lines (Plot and Line set ChangedRect).
    void Plot(int x, int y);
    void Line(int x1, int y1, int x2, int y2);
    std::uint32_t GetPixel(int x, int y) const;
    void SetPixel(int x, int y, std::uint32_t v);

    // Primitives of the shapes: clipped, priority-tested, ChangedRect untouched.
    void HSpan(int x1, int y, int x2, std::uint32_t colour);
    void VSpan(int x, int y1, int y2, std::uint32_t colour);
    void StampPen(int x, int y);
    void StampLine(int x1, int y1, int x2, int y2);
    void SetChangedRect(int x1, int y1, int x2, int y2, std::uint8_t m);

    // Shapes: filled first (when Filled), outlined afterwards; each sets ChangedRect.
    void Ellipse(int x1, int y1, int x2, int y2);
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Polygon(const QPoint* points, int n);
    void Polygon(std::span<const QPoint> points);
    void RoundRect(int x1, int y1, int x2, int y2, std::uint8_t r);

    // Box-filtered copy of sourceRect of source, scaled to fit destRect (one scale for both axes).
    void StretchCopy(const TRect& destRect, const TXBitmap& source, const TRect& sourceRect);

    // The platform bitmap, for text output and QPainter work.
    QImage& image() { return m_image; }
    const QImage& image() const { return m_image; }

private:
    void resize(int w, int h);
    // Nothing can be drawn: one side is 0 (the other may still be huge, so loops along it must not start).
    bool clipEmpty() const { return m_clipRect.Right <= m_clipRect.Left || m_clipRect.Bottom <= m_clipRect.Top; }
    std::uint32_t* row(int y) const { return reinterpret_cast<std::uint32_t*>(m_row0 - std::ptrdiff_t(y) * m_rowStride); }
    void prepare();
    bool dashPasses(long long k) const;
    // The last pen stamp of a line or curve: the next stamp only writes what that one did not cover.
    struct Trail {
        bool any = false;
        long long x = 0;
        long long y = 0;
    };
    void stamp(long long x, long long y);
    void stampAfter(long long x, long long y, Trail& trail);
    void writeClipped(int y, long long from, long long to, std::uint32_t colour);
    void buildStepOffsets(std::ptrdiff_t pitch);
    void hspan(long long x1, long long y, long long x2, std::uint32_t colour);
    void vspan(long long x, long long y1, long long y2, std::uint32_t colour);
    void setChangedRect(long long x1, long long y1, long long x2, long long y2, int m);
    void traceLine(int x1, int y1, int x2, int y2, bool dashed);
    void traceArc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void fillTriangle(const xbitmap_internal::Vec& a, const xbitmap_internal::Vec& b, const xbitmap_internal::Vec& c);
    void fillPolygon(const QPoint* points, int n);

    std::uint8_t m_penWidth = 0;
    std::uint8_t m_penRadius = 0;
    std::uint32_t m_penColor = 0;
    std::uint8_t m_penPriority = 0;
    std::uint32_t m_fillColor = 0xFFFFFF;
    std::uint8_t m_fillPriority = 3;
    TRect m_clipRect{0, 0, 0, 0};
    std::array<std::uint32_t, 32> m_penMask{};
    // First and last covered column of every mask row (the disc is convex, so each row is one run).
    std::array<std::int8_t, 32> m_maskFrom{};
    std::array<std::int8_t, 32> m_maskTo{};
    // For a stamp one step (dx, dy in -1..1) from the last one: the runs of pixels the last one did
    // not cover, relative to the new stamp's corner. Index (dy + 1) * 3 + dx + 1.
    struct Run {
        std::int8_t row;
        std::int8_t from;
        std::int8_t to;
    };
    struct StepRuns {
        std::array<Run, 64> runs;
        int count = 0;
    };
    std::array<StepRuns, 9> m_stepRuns{};
    // The same new pixels as word offsets from the stamp's corner, for the row pitch they were made for.
    std::array<std::vector<std::ptrdiff_t>, 9> m_stepOffsets;
    std::ptrdiff_t m_offsetsPitch = -1;
    std::uint16_t m_lineStyle = 0xFFFF;

    int m_width = 0;
    int m_height = 0;
    QImage m_image;
    // Fetched again before every operation: QImage is shared on copy, and writing detaches it.
    std::uint8_t* m_row0 = nullptr;
    std::ptrdiff_t m_rowStride = 0;
};

// Platform-side copies between surfaces and images, clipped to both images; no priorities involved.
// Copies srcRect of src so that its top-left corner lands on (dx, dy) of dest.
void CopyRect(QImage& dest, int dx, int dy, const QImage& src, const TRect& srcRect);
void CopyRect(TXBitmap& dest, int dx, int dy, const TXBitmap& src, const TRect& srcRect);
// Copies the rectangle r of src to the same place on dest (how layers pass changes on).
void CopyRect(TXBitmap& dest, const TXBitmap& src, const TRect& r);
// Draws src with its top-left corner at (x, y), skipping the pixels whose RGB equals key (0x00RRGGBB).
void DrawTransparent(QImage& dest, int x, int y, const QImage& src, std::uint32_t key);
void DrawTransparent(TXBitmap& dest, int x, int y, const TXBitmap& src, std::uint32_t key);
// An ARGB32 copy in which the key colour is fully transparent, for painting on widgets with QPainter.
QImage TransparentImage(const QImage& src, std::uint32_t key);
QImage TransparentImage(const TXBitmap& src, std::uint32_t key);
// Shrinks src by an integer factor into an ARGB32 image: each pixel averages only the non-key pixels of its block,
// and its alpha is the share of them. Unlike StretchCopy it leaves no key colour in the edges, so the picture
// can stand on any background (the program's icon).
QImage TransparentShrink(const TXBitmap& src, std::uint32_t key, int factor);
// Fills r (clipped to the surface) with the pixel word colour (0x00RRGGBB), as a platform brush does.
void FillRect(TXBitmap& dest, const TRect& r, std::uint32_t colour);
