// The sprites' art: the coins, the golden coin, the can, the ball and the lift mark, and the program's icon, each drawn
// large and shrunk for smooth edges.
#include "control/sprites.h"

#include "graphics/fonts.h"

#include <algorithm>
#include <cmath>

namespace {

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

const TColor coinRim = rgbColor(224, 128, 0);
const TColor coinFace = rgbColor(192, 192, 192);

// A disc `size` pixels across with its box's top-left at (x, y), outlined by a pen `rim` pixels wide.
void disc(TXBitmap& b, int x, int y, int size, int rim, TColor rimColour, TColor face)
{
    b.SetPenPriority(0);
    b.SetFillPriority(0);
    b.Filled = true;
    b.SetPenColor(rimColour);
    b.SetPenWidth(rim);
    b.SetFillColor(face);
    b.Ellipse(x, y, x + size, y + size);
}

// A disc 90 pixels across with a 6-pixel rim, in the middle of a 120 x 120 surface.
void spriteDisc(TXBitmap& b, TColor rimColour, TColor face)
{
    disc(b, 15, 15, 90, 6, rimColour, face);
}

void coinBase(TXBitmap& b)
{
    spriteDisc(b, coinRim, coinFace);
}

// The bold letter of an O or X coin whose disc is `size` pixels across with its box's top-left at (x, y):
// a light letter on a black shadow a tenth of the disc to its right.
void coinLetter(TXBitmap& b, int x, int y, int size, const QString& letter)
{
    const QRawFont face = letteringByCellHeight(size, true);
    drawLettering(b.image(), face, Qt::black, x + size / 6 + size / 10, y, letter);
    drawLettering(b.image(), face, QColor(240, 240, 240), x + size / 6, y, letter);
}

// The plain coin with a shadowed letter on it.
void letteredCoin(TXBitmap& sprite, const TXBitmap& coin, const QString& letter)
{
    sprite = coin;
    coinLetter(sprite, 5, 5, 30, letter);
}

} // namespace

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
        spriteDisc(b, rgbColor(128, 128, 128), rgbColor(255, 176, 0));
        const QRawFont face = letteringByCellHeight(80, true);
        const QString euro(QChar(0x20AC));
        drawLettering(b.image(), face, Qt::black, 40, 23, euro);
        drawLettering(b.image(), face, QColor(192, 96, 0), 34, 20, euro);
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

    paintLarge(s.liftMarkSprite, 40, 40, [](TXBitmap& b) {
        b.SetPenPriority(0);
        b.Filled = false;
        b.SetPenColor(rgbColor(128, 128, 128));
        b.SetPenWidth(6);
        b.SetLineStyle(1);
        b.Ellipse(15, 15, 105, 105);
    });
}

QImage gameIcon(int size)
{
    // Drawn three times larger and shrunk, as the sprites are, so the edges come out smooth at every size.
    const int large = 3 * size;
    TXBitmap b;
    b.SetWidth(large);
    b.SetHeight(large);
    fillKeyColour(b);
    const int coin = large * 14 / 25;   // small enough that the front coin leaves the O whole
    const int rim = std::max(1, coin / 15);   // the sprites' 6 pixels on a 90-pixel disc
    // The pen is centred on the outline: keep its outer half inside the picture.
    const int inset = rim / 2 + 1;
    const int back = inset;
    const int front = large - inset - coin;
    disc(b, back, back, coin, rim, coinRim, coinFace);
    coinLetter(b, back, back, coin, QStringLiteral("O"));
    disc(b, front, front, coin, rim, coinRim, coinFace);
    coinLetter(b, front, front, coin, QStringLiteral("X"));
    return TransparentShrink(b, keyColourPixel, 3);
}

