// Benchmarks of the drawing surface, each paired with QPainter (or QImage) doing the same job at the same size.
#include "graphics/xbitmap.h"
#include "support/benchstats.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <array>
#include <random>
#include <vector>

namespace {

// 641 by 481 pixels, so that x from 0 to 640 and y from 0 to 480 all lie inside, as the line to
// (640, 470) needs.
constexpr int kBoardW = 641;
constexpr int kBoardH = 481;
// The colour that marks transparent pixels: bigCoin fills its background with it, coinSprite snaps
// near matches onto it, and DrawTransparent and TransparentImage are given it.
constexpr std::uint32_t kKey = 0xFFFFF3;

// Each XBitmap benchmark draws on a fresh bitmap of this size, so it covers the same area as its
// QPainter partner on boardImage.
TXBitmap board()
{
    TXBitmap b;
    b.SetWidth(kBoardW);
    b.SetHeight(kBoardH);
    return b;
}

// An opaque 32-bit image filled white, the QPainter side's board at the same size.
QImage boardImage()
{
    QImage image(kBoardW, kBoardH, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// An aliased painter with a round pen of the given width, solid fill optional.
void setUp(QPainter& p, int penWidth, bool fill)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(224, 128, 0), penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill ? QBrush(QColor(192, 192, 192)) : QBrush(Qt::NoBrush));
}

// The pen width comes from the benchmark argument (1, 3 or 6, as registered below), and the line
// crosses nearly the whole board diagonally.
void XBitmap_Line(benchmark::State& state)
{
    TXBitmap b = board();
    b.SetPenWidth(int(state.range(0)));
    b.SetPenColor(rgbColor(224, 128, 0));
    for (auto _ : state) {
        b.Line(0, 10, 640, 470);
        // Nothing reads the bitmap after drawing, so this barrier keeps the compiler from treating
        // the drawing as dead work.
        benchmark::ClobberMemory();
    }
}
void QPainter_Line(benchmark::State& state)
{
    QImage image = boardImage();
    QPainter p(&image);
    setUp(p, int(state.range(0)), false);
    for (auto _ : state) {
        p.drawLine(0, 10, 640, 470);
        benchmark::ClobberMemory();
    }
}

void XBitmap_RingBoardEllipse(benchmark::State& state)
{
    TXBitmap b = board();
    b.SetPenWidth(3);
    b.SetFillColor(rgbColor(192, 192, 192));
    for (auto _ : state) {
        // A bounding box from 85 to 555 and 5 to 475 gives a 470-pixel circle centred on (320,
        // 240), filled and outlined with a 3-pixel pen.
        b.Ellipse(85, 5, 555, 475);
        benchmark::ClobberMemory();
    }
}
void QPainter_RingBoardEllipse(benchmark::State& state)
{
    QImage image = boardImage();
    QPainter p(&image);
    setUp(p, 3, true);
    for (auto _ : state) {
        // A QRect built from two corner points includes both corners, so it spans the same 85 to
        // 555 and 5 to 475 as the XBitmap call.
        p.drawEllipse(QRect(QPoint(85, 5), QPoint(555, 475)));
        benchmark::ClobberMemory();
    }
}

void XBitmap_CellRoundRect(benchmark::State& state)
{
    TXBitmap b = board();
    b.SetFillColor(rgbColor(192, 192, 192));
    for (auto _ : state) {
        // RoundRect takes its corners here, so 100..140 is the same 40 by 40 cell as QRect(100,
        // 100, 40, 40), with corner radius 8 on both sides.
        b.RoundRect(100, 100, 140, 140, 8);
        benchmark::ClobberMemory();
    }
}
void QPainter_CellRoundRect(benchmark::State& state)
{
    QImage image = boardImage();
    QPainter p(&image);
    setUp(p, 1, true);
    for (auto _ : state) {
        p.drawRoundedRect(QRect(100, 100, 40, 40), 8, 8);
        benchmark::ClobberMemory();
    }
}

// The left arrow of the direction box.
constexpr std::array<QPoint, 7> kArrow = {QPoint(5, 15), QPoint(22, 24), QPoint(22, 18), QPoint(55, 18),
                                          QPoint(55, 12), QPoint(22, 12), QPoint(22, 6)};

void XBitmap_ArrowPolygon(benchmark::State& state)
{
    TXBitmap b = board();
    b.SetPenWidth(2);
    b.SetPenColor(rgbColor(255, 0, 0));
    b.SetFillPriority(1);
    b.SetFillColor(rgbColor(255, 255, 0));
    for (auto _ : state) {
        b.Polygon(kArrow);
        benchmark::ClobberMemory();
    }
}
void QPainter_ArrowPolygon(benchmark::State& state)
{
    QImage image = boardImage();
    QPainter p(&image);
    setUp(p, 2, true);
    // The seven points are copied into a QPolygon once, before the loop, so only drawing is timed.
    const QPolygon arrow(QList<QPoint>(kArrow.begin(), kArrow.end()));
    for (auto _ : state) {
        p.drawPolygon(arrow);
        benchmark::ClobberMemory();
    }
}

// A coin drawn at three times its size, as the sprites are.
TXBitmap bigCoin()
{
    // A 90-pixel circle inset 15 on each side with a 6-pixel pen; shrunk by three it becomes a
    // 30-pixel circle, inset 5, with a 2-pixel pen in a 40-pixel square.
    TXBitmap big;
    big.SetWidth(120);
    big.SetHeight(120);
    FillRect(big, {0, 0, 120, 120}, kKey);
    big.SetPenPriority(0);
    big.SetFillPriority(0);
    big.SetPenWidth(6);
    big.SetPenColor(rgbColor(224, 128, 0));
    big.SetFillColor(rgbColor(192, 192, 192));
    big.Ellipse(15, 15, 105, 105);
    return big;
}

void XBitmap_StretchCopy120To40(benchmark::State& state)
{
    const TXBitmap big = bigCoin();
    TXBitmap sprite;
    sprite.SetWidth(40);
    sprite.SetHeight(40);
    for (auto _ : state) {
        // Each axis shrinks by a factor of three, from 120 to 40.
        sprite.StretchCopy({0, 0, 40, 40}, big, {0, 0, 120, 120});
        benchmark::ClobberMemory();
    }
}
void QImage_Scaled120To40(benchmark::State& state)
{
    const QImage big = bigCoin().image();
    for (auto _ : state) {
        // Smooth transformation makes Qt filter rather than pick single pixels; ignoring the
        // aspect ratio changes nothing, since both sizes are square.
        QImage small = big.scaled(40, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(small.constBits());
    }
}

// The two shrinks above in alternating batches, in a new random order each round, timed by this thread's
// processor time: the ratio of their medians is the figure that counts on a busy machine.
void StretchCopyAgainstQtSmooth120To40(benchmark::State& state)
{
    const TXBitmap big = bigCoin();
    const QImage bigImage = big.image();
    TXBitmap sprite;
    sprite.SetWidth(40);
    sprite.SetHeight(40);
    // Each sample is the mean of 20 calls, so one slow call moves it only a little.
    constexpr int batch = 20;
    std::vector<double> ours, qt;
    std::mt19937 order(std::random_device{}());
    for (auto _ : state) {
        // The lowest random bit decides which batch goes first, so neither side always runs just
        // after the other has warmed the caches.
        const bool oursFirst = order() & 1;
        for (const bool runOurs : {oursFirst, !oursFirst}) {
            const double start = threadCpuMicros();
            for (int i = 0; i < batch; ++i) {
                if (runOurs) {
                    sprite.StretchCopy({0, 0, 40, 40}, big, {0, 0, 120, 120});
                    benchmark::ClobberMemory();
                } else {
                    QImage small = bigImage.scaled(40, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                    benchmark::DoNotOptimize(small.constBits());
                }
            }
            (runOurs ? ours : qt).push_back((threadCpuMicros() - start) / batch);
        }
    }
    state.counters["StretchCopy_us"] = median(ours);
    state.counters["QtSmooth_us"] = median(qt);
    // A value below 1 means StretchCopy took less processor time than Qt's smooth scaling.
    state.counters["StretchCopy/QtSmooth"] = median(ours) / median(qt);
}

void XBitmap_CopyRect40(benchmark::State& state)
{
    // The copied square, 300 to 340 by 220 to 260, sits at the ellipse's centre, so it holds drawn
    // pixels.
    TXBitmap from = board();
    from.SetFillColor(rgbColor(10, 200, 30));
    from.Ellipse(85, 5, 555, 475);
    TXBitmap to = board();
    for (auto _ : state) {
        CopyRect(to, from, {300, 220, 340, 260});
        benchmark::ClobberMemory();
    }
}
void QPainter_CopyRect40(benchmark::State& state)
{
    QImage from = boardImage();
    QImage to = boardImage();
    QPainter p(&to);
    // Source composition makes drawImage a plain overwrite with no blending, the same job as
    // CopyRect.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (auto _ : state) {
        p.drawImage(QPoint(300, 220), from, QRect(300, 220, 40, 40));
        benchmark::ClobberMemory();
    }
}

TXBitmap coinSprite()
{
    TXBitmap sprite;
    sprite.SetWidth(40);
    sprite.SetHeight(40);
    // The sprite is built the way the game's sprites are: drawn three times too big, then shrunk.
    sprite.StretchCopy({0, 0, 40, 40}, bigCoin(), {0, 0, 120, 120});
    // Make the corners exactly the key, as the sprites end up after their repair.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if ((sprite.GetPixel(x, y) & 0xFCFCF0) == (kKey & 0xFCFCF0))
                sprite.SetPixel(x, y, kKey);
    return sprite;
}

void XBitmap_DrawTransparent40(benchmark::State& state)
{
    const TXBitmap sprite = coinSprite();
    TXBitmap scene = board();
    for (auto _ : state) {
        // Drawn at the same spot, (300, 220), as the Qt version.
        DrawTransparent(scene, 300, 220, sprite, kKey);
        benchmark::ClobberMemory();
    }
}
void QPainter_DrawTransparent40(benchmark::State& state)
{
    // Qt's own way: an image with alpha, drawn source-over.
    const QImage sprite = TransparentImage(coinSprite(), kKey).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage scene = boardImage();
    QPainter p(&scene);
    for (auto _ : state) {
        p.drawImage(QPoint(300, 220), sprite);
        benchmark::ClobberMemory();
    }
}

} // namespace

// Each line benchmark runs three times, and state.range(0) reads 1, 3 or 6 as the pen width.
BENCHMARK(XBitmap_Line)->Arg(1)->Arg(3)->Arg(6);
BENCHMARK(QPainter_Line)->Arg(1)->Arg(3)->Arg(6);
BENCHMARK(XBitmap_RingBoardEllipse);
BENCHMARK(QPainter_RingBoardEllipse);
BENCHMARK(XBitmap_CellRoundRect);
BENCHMARK(QPainter_CellRoundRect);
BENCHMARK(XBitmap_ArrowPolygon);
BENCHMARK(QPainter_ArrowPolygon);
BENCHMARK(XBitmap_StretchCopy120To40);
BENCHMARK(QImage_Scaled120To40);
// A fixed count gives both medians the same 300 samples: 600 batches, 6000 shrinks of each kind.
BENCHMARK(StretchCopyAgainstQtSmooth120To40)->Iterations(300);
BENCHMARK(XBitmap_CopyRect40);
BENCHMARK(QPainter_CopyRect40);
BENCHMARK(XBitmap_DrawTransparent40);
BENCHMARK(QPainter_DrawTransparent40);
