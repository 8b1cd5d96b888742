// The board's two off-screen layers, their pending regions, the screen they are copied to, and the sprites.
#include "control/boardlayers.h"

#include "graphics/fonts.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr TRect wholeBoard{0, 0, BoardLayers::width, BoardLayers::height};

void writeText(TXBitmap& bitmap, const QFont& font, const QColor& colour, int x, int y, const QString& text)
{
    QPainter painter(&bitmap.image());
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRect(x, y, bitmap.Width() * 2, bitmap.Height() * 2), Qt::AlignLeft | Qt::AlignTop, text);
}

// Each sprite but the lettered coins is drawn three times larger and shrunk, for smooth edges.
template <typename Paint>
void paintLarge(TXBitmap& sprite, int width, int height, Paint paint)
{
    sprite.SetWidth(width);
    sprite.SetHeight(height);
    fillKeyColour(sprite);
    TXBitmap large;
    large.SetWidth(width * 3);
    large.SetHeight(height * 3);
    fillKeyColour(large);
    paint(large);
    sprite.StretchCopy(TRect{0, 0, width, height}, large, TRect{0, 0, width * 3, height * 3});
    snapToKey(sprite);
}

// A disc 90 pixels across with a 6-pixel rim, in the middle of a 120 x 120 surface.
void disc(TXBitmap& b, TColor rim, TColor face)
{
    b.SetPenPriority(0);
    b.SetFillPriority(0);
    b.Filled = true;
    b.SetPenColor(rim);
    b.SetPenWidth(6);
    b.SetFillColor(face);
    b.Ellipse(15, 15, 105, 105);
}

void coinBase(TXBitmap& b)
{
    disc(b, rgbColor(224, 128, 0), rgbColor(192, 192, 192));
}

// The plain coin with a shadowed letter on it.
void letteredCoin(TXBitmap& sprite, const TXBitmap& coin, const QString& letter)
{
    sprite = coin;
    const QFont font = fontByCellHeight(QStringLiteral("Arial"), 30, true);
    writeText(sprite, font, Qt::black, 13, 5, letter);
    writeText(sprite, font, QColor(240, 240, 240), 10, 5, letter);
}

} // namespace

ImageScreen::ImageScreen() : m_image(BoardLayers::width, BoardLayers::height, QImage::Format_RGB32)
{
    m_image.fill(Qt::white);
}

void ImageScreen::showScene(const TXBitmap& scene, const TRect& rect)
{
    CopyRect(m_image, rect.Left, rect.Top, scene.image(), rect);
    if (onShown)
        onShown(toQRect(RectIntersect(rect, wholeBoard)));
}

void fillKeyColour(TXBitmap& bitmap)
{
    FillRect(bitmap, TRect{0, 0, bitmap.Width(), bitmap.Height()}, keyColourPixel);
}

void snapToKey(TXBitmap& bitmap)
{
    QImage& image = bitmap.image();
    const int keyR = 255, keyG = 255, keyB = 243;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
            if (std::abs(r - keyR) == 1) r = keyR;
            if (std::abs(g - keyG) == 1) g = keyG;
            if (std::abs(b - keyB) == 1) b = keyB;
            line[x] = qRgb(r, g, b);
        }
    }
}

void makeSprites(Sprites& s)
{
    paintLarge(s.coinSprite, 40, 40, coinBase);
    letteredCoin(s.coinOSprite, s.coinSprite, QStringLiteral("O"));
    letteredCoin(s.coinXSprite, s.coinSprite, QStringLiteral("X"));

    paintLarge(s.goldCoinSprite, 40, 40, [](TXBitmap& b) {
        disc(b, rgbColor(128, 128, 128), rgbColor(255, 176, 0));
        const QFont font = fontByCellHeight(QStringLiteral("Arial"), 80, true);
        const QString euro(QChar(0x20AC));
        writeText(b, font, Qt::black, 40, 23, euro);
        writeText(b, font, QColor(192, 96, 0), 34, 20, euro);
    });

    paintLarge(s.canSprite, 40, 60, [](TXBitmap& b) {
        b.SetPenPriority(0);
        b.SetFillPriority(0);
        b.SetFillColor(rgbColor(192, 192, 192));
        b.Filled = true;
        b.SetPenWidth(3);
        for (int x = 15; x <= 105; ++x) {
            const int v = int(std::lrint(0.333 * std::sqrt(2025.0 - double((x - 60) * (x - 60)))));
            const int g = 255 - 2 * std::abs(45 - x);
            b.SetPenColor(rgbColor(g, g, g));
            b.Line(x, v + 30, x, v + 150);
        }
        b.SetPenWidth(6);
        b.Ellipse(15, 15, 105, 45);
        b.Arc(15, 135, 105, 165, 15, 150, 105, 150);
    });

    paintLarge(s.ballSprite, 40, 40, [](TXBitmap& b) {
        b.SetPenWidth(1);
        b.SetPenPriority(0);
        // Distances as square roots of whole numbers: correctly rounded, and never within reach of a half, so
        // they round as the exact distances do (hypot costs several times as much).
        const auto distance = [](int dx, int dy) { return std::lrint(std::sqrt(double(dx * dx + dy * dy))); };
        for (int y = 0; y < 120; ++y) {
            for (int x = 0; x < 120; ++x) {
                if (distance(x - 60, y - 60) > 45)
                    continue;
                const int e = int(distance(x - 45, y - 45));
                const int g = 200 - 2 * e;
                b.SetPenColor(rgbColor(g, g, g));
                b.Plot(x, y);
            }
        }
    });

    paintLarge(s.ringSprite, 40, 40, [](TXBitmap& b) {
        b.SetPenPriority(0);
        b.Filled = false;
        b.SetPenColor(rgbColor(128, 128, 128));
        b.SetPenWidth(6);
        b.SetLineStyle(1);
        b.Ellipse(15, 15, 105, 105);
    });
}

BoardLayers::BoardLayers()
{
    for (TXBitmap* layer : {&boardLayer, &sceneLayer}) {
        layer->SetWidth(width);
        layer->SetHeight(height);
    }
}

void BoardLayers::addBoardRect(const TRect& rect)
{
    boardRegion = boardPending ? RectUnion(boardRegion, rect) : rect;
    boardPending = true;
}

void BoardLayers::addScreenRect(const TRect& rect)
{
    screenRegion = screenPending ? RectUnion(screenRegion, rect) : rect;
    screenPending = true;
}

void BoardLayers::addDirtyRect(const TRect& rect)
{
    addBoardRect(rect);
    addScreenRect(rect);
}

void BoardLayers::refreshScene()
{
    if (!boardPending)
        return;
    boardPending = false;
    CopyRect(sceneLayer, boardLayer, boardRegion);
    addScreenRect(boardRegion);
}

void BoardLayers::flushToScreen()
{
    if (!screenPending)
        return;
    screenPending = false;
    if (m_screen)
        m_screen->showScene(sceneLayer, screenRegion);
}

void BoardLayers::forgetPending()
{
    boardPending = false;
    screenPending = false;
}

void BoardLayers::showWholeBoard()
{
    CopyRect(sceneLayer, boardLayer, wholeBoard);
    showWholeScene();
    forgetPending();
}

void BoardLayers::showWholeScene()
{
    if (m_screen)
        m_screen->showScene(sceneLayer, wholeBoard);
}

void BoardLayers::drawSprite(const TXBitmap& sprite, int x, int y)
{
    DrawTransparent(sceneLayer, x, y, sprite, keyColourPixel);
    addDirtyRect(TRect{x, y, x + sprite.Width(), y + sprite.Height()});
}
