// Fuzz target: a sequence of drawing-surface calls with arbitrary parameters on two surfaces, including sizes
// of 0 and of the whole int range; nothing may write outside an image, and every pixel stays opaque.
#include "fuzzsupport.h"

#include "graphics/xbitmap.h"

#include <QPoint>

#include <vector>

namespace {

// Sizes that are merely large cost time and memory without reaching new code; sizes beyond what a
// surface accepts (it becomes empty) still pass.
constexpr long long pixelBudget = 1LL << 19;  // above the 641 x 481 of the board
// Pixel counts above this, and those up to the budget, are let through by worthResizing; anything
// in between is skipped.
constexpr long long surfaceLimit = 1LL << 28;

// Negative sides count as 0, so a negative width always passes; the product of two ints fits in
// long long. Example: 1000 x 600 = 600,000 is above the budget and below the limit, so it is
// skipped, while 65536 x 65536 is above the limit and passes.
bool worthResizing(long long w, long long h)
{
    const long long pixels = (w > 0 ? w : 0) * (h > 0 ? h : 0);
    return pixels <= pixelBudget || pixels > surfaceLimit;
}

// A shape that draws nothing may leave the changed rectangle as it was; one that sets it keeps it on the surface.
void checkChangedRect(const TXBitmap& b, const TRect& before)
{
    if (b.ChangedRect == before)
        return;
    // A changed rectangle that did move must lie within the surface's clip rectangle on all four
    // sides.
    const TRect c = b.ClipRect();
    FUZZ_CHECK(b.ChangedRect.Left >= c.Left && b.ChangedRect.Top >= c.Top);
    FUZZ_CHECK(b.ChangedRect.Right <= c.Right && b.ChangedRect.Bottom <= c.Bottom);
}

void checkOpaque(const TXBitmap& b)
{
    // An empty surface has no pixels to check, so the image sizes are compared only when both
    // sides are above 0.
    FUZZ_CHECK(b.Width() >= 0 && b.Height() >= 0);
    const QImage& image = b.image();
    if (b.Width() == 0 || b.Height() == 0)
        return;
    FUZZ_CHECK(image.width() == b.Width() && image.height() == b.Height());
    for (int y = 0; y < image.height(); ++y) {
        // Each row is read as 32-bit pixels, and every one of them must have full alpha.
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) FUZZ_CHECK(qAlpha(row[x]) == 255);
    }
}

// Each coordinate is read in its own statement, so the input bytes are taken in the order left,
// top, right, bottom.
TRect anyRect(FuzzInput& in)
{
    const int left = in.anyInt();
    const int top = in.anyInt();
    const int right = in.anyInt();
    return {left, top, right, in.anyInt()};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Created once, before the first input, and kept for every run.
    ensureGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    // A second, small surface of 12 x 5 gives the steps something to copy from and onto.
    TXBitmap surfaces[2];
    surfaces[1].SetWidth(12);
    surfaces[1].SetHeight(5);
    // At most 64 operations per input; the loop also stops once the input is used up, since past
    // the end every value would read as 0.
    for (int steps = 0; steps < 64 && !in.empty(); ++steps) {
        const std::uint8_t op = in.byte();
        // Bit 7 picks the surface drawn on; bit 6 picks the other surface as the source, or the
        // same one when it is 0. Example: op 0xC3 draws on surfaces[1], copies from surfaces[0],
        // and runs case 3.
        TXBitmap& b = surfaces[op >> 7];
        TXBitmap& other = surfaces[(op >> 6 & 1) ^ (op >> 7)];
        // Taken before the step, so checkChangedRect can tell whether the step moved the
        // rectangle.
        const TRect before = b.ChangedRect;
        // The low five bits pick the step; values 25 to 31 fall to the pixel read in the default
        // case.
        switch (op & 31) {
        case 0: {
            const int w = in.anyInt();
            // The new width is judged against the current height, and in case 1 the new height
            // against the current width.
            if (worthResizing(w, b.Height())) b.SetWidth(w);
            break;
        }
        case 1: {
            const int h = in.anyInt();
            if (worthResizing(b.Width(), h)) b.SetHeight(h);
            break;
        }
        case 2: b.SetPenWidth(in.anyInt()); break;
        case 3: b.SetPenColor(in.word()); break;
        case 4: b.SetPenPriority(in.anyInt()); break;
        case 5: b.SetFillColor(in.word()); break;
        case 6: b.SetFillPriority(in.anyInt()); break;
        case 7: b.SetLineStyle(in.anyInt()); break;
        case 8: b.Filled = !b.Filled; break;
        case 9: {
            // x is read before the call, because the order in which function arguments are
            // evaluated is unspecified.
            const int x = in.anyInt();
            b.Plot(x, in.anyInt());
            checkChangedRect(b, before);
            break;
        }
        case 10: {
            const TRect r = anyRect(in);
            b.Line(r.Left, r.Top, r.Right, r.Bottom);
            checkChangedRect(b, before);
            break;
        }
        case 11: {
            const int x = in.anyInt();
            const int y = in.anyInt();
            b.SetPixel(x, y, in.word());
            (void)b.GetPixel(y, x);
            break;
        }
        case 12: {
            const TRect r = anyRect(in);
            b.HSpan(r.Left, r.Top, r.Right, in.word());
            b.VSpan(r.Left, r.Top, r.Bottom, in.word());
            break;
        }
        case 13: {
            const TRect r = anyRect(in);
            b.StampPen(r.Left, r.Top);
            b.StampLine(r.Left, r.Top, r.Right, r.Bottom);
            break;
        }
        case 14: {
            const TRect r = anyRect(in);
            b.SetChangedRect(r.Left, r.Top, r.Right, r.Bottom, in.byte());
            checkChangedRect(b, before);
            break;
        }
        case 15: {
            const TRect r = anyRect(in);
            b.Ellipse(r.Left, r.Top, r.Right, r.Bottom);
            checkChangedRect(b, before);
            break;
        }
        case 16: {
            const TRect box = anyRect(in);
            const TRect rays = anyRect(in);
            b.Arc(box.Left, box.Top, box.Right, box.Bottom, rays.Left, rays.Top, rays.Right, rays.Bottom);
            checkChangedRect(b, before);
            break;
        }
        case 17: {
            // Between 0 and 23 vertices, so an empty polygon is tried too.
            std::vector<QPoint> points(in.byte() % 24);
            for (QPoint& p : points) {
                const int x = in.anyInt();
                p = QPoint(x, in.anyInt());
            }
            b.Polygon(points);
            checkChangedRect(b, before);
            break;
        }
        case 18: {
            const TRect r = anyRect(in);
            b.RoundRect(r.Left, r.Top, r.Right, r.Bottom, in.byte());
            checkChangedRect(b, before);
            break;
        }
        case 19: {
            const TRect d = anyRect(in);
            // The destination is read first, then the source rectangle.
            b.StretchCopy(d, other, anyRect(in));
            break;
        }
        case 20: {
            const int x = in.anyInt();
            const int y = in.anyInt();
            CopyRect(b, x, y, other, anyRect(in));
            break;
        }
        case 21: CopyRect(b, other, anyRect(in)); break;
        case 22: {
            const int x = in.anyInt();
            const int y = in.anyInt();
            // Only the low 24 bits of the word are kept as the colour.
            DrawTransparent(b, x, y, other, in.word() & 0xFFFFFF);
            break;
        }
        case 23: {
            const TRect r = anyRect(in);
            FillRect(b, r, in.word() & 0xFFFFFF);
            break;
        }
        case 24: {
            // Whatever the colour, the transparency image must have the surface's own size.
            const QImage t = TransparentImage(b, in.word() & 0xFFFFFF);
            FUZZ_CHECK(t.width() == b.image().width() && t.height() == b.image().height());
            break;
        }
        default: {
            const int x = in.anyInt();
            (void)b.GetPixel(x, in.anyInt());
            break;
        }
        }
    }
    // Both surfaces are checked once every step has run, whichever of them the steps touched.
    checkOpaque(surfaces[0]);
    checkOpaque(surfaces[1]);
    return 0;
}
