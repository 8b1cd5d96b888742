// End-to-end support: the program's sprites and where the screen shows them.
// Kept apart from e2e.cpp: Xlib's Screen type clashes with the board's.
#include "e2e.h"

#include "control/boardlayers.h"

#include <algorithm>

namespace e2e {

const Sprites& sprites()
{
    static Sprites painted;
    static const bool made = (makeSprites(painted), true);
    (void)made;
    return painted;
}

namespace {

struct DrawnPixel {
    QPoint at;
    QRgb colour;   // 0xRRGGBB
};

// The pixels a sprite draws, the one nearest its centre first: most places already differ there.
std::vector<DrawnPixel> drawnPixels(const TXBitmap& sprite)
{
    std::vector<DrawnPixel> drawn;
    const QPoint centre(sprite.Width() / 2, sprite.Height() / 2);
    for (int y = 0; y < sprite.Height(); ++y)
        for (int x = 0; x < sprite.Width(); ++x)
            if (const std::uint32_t p = sprite.GetPixel(x, y); p != keyColourPixel)
                drawn.push_back({QPoint(x, y), p});
    const auto nearer = [&](const DrawnPixel& a, const DrawnPixel& b) {
        return (a.at - centre).manhattanLength() < (b.at - centre).manhattanLength();
    };
    if (!drawn.empty())
        std::iter_swap(drawn.begin(), std::min_element(drawn.begin(), drawn.end(), nearer));
    return drawn;
}

bool showsDrawn(const QImage& board, const std::vector<DrawnPixel>& drawn, QPoint topLeft)
{
    for (const DrawnPixel& d : drawn) {
        const QPoint at = topLeft + d.at;
        if (!board.rect().contains(at) || (board.pixel(at) & 0xFFFFFFu) != d.colour)
            return false;
    }
    return !drawn.empty();
}

} // namespace

bool showsSprite(const QImage& board, const TXBitmap& sprite, QPoint topLeft)
{
    return showsDrawn(board, drawnPixels(sprite), topLeft);
}

std::vector<QPoint> findSprite(const QImage& board, const TXBitmap& sprite)
{
    const std::vector<DrawnPixel> drawn = drawnPixels(sprite);
    std::vector<QPoint> found;
    for (int y = 0; y + sprite.Height() <= board.height(); ++y)
        for (int x = 0; x + sprite.Width() <= board.width(); ++x)
            if (showsDrawn(board, drawn, QPoint(x, y)))
                found.emplace_back(x, y);
    return found;
}

} // namespace e2e
