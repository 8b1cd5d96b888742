// A rig for one game's board: a fake host, the painted menu picture, mouse events, the areas copied to the screen, pixel probes.
#pragma once

#include "control/boardlayers.h"
#include "support/fakehost.h"

#include <gtest/gtest.h>

#include <vector>

inline int differingPixels(const QImage& image, QRgb (*expected)(int, int))
{
    int wrong = 0;
    for (int y = 0; y < BoardLayers::height; ++y)
        for (int x = 0; x < BoardLayers::width; ++x) wrong += (image.pixel(x, y) & 0xFFFFFFu) != expected(x, y);
    return wrong;
}

template <typename Game>
class BoardRig : public ::testing::Test {
public:   // open to the shared checks of each board
    FakeHost host;
    Game game{host};
    std::vector<int> areas;   // pixels copied to the screen by each flush

    void SetUp() override
    {
        game.paintGame();
        host.screen.onShown = [this](const QRect& r) { areas.push_back(r.width() * r.height()); };
    }

    void mouse(MouseKind kind, int x, int y) { game.mouseEvent(MouseRecord{kind, x, y}); }

    // Hover at (x, y), press there and lift the piece with a one-pixel movement down.
    QPoint grabAt(int x, int y)
    {
        mouse(mouseMove, x, y);
        mouse(mouseDown, x, y);
        mouse(mouseMove, x, y + 1);
        return QPoint(x, y);
    }
    // With the piece grabbed at offset (20, 20): drag so that its top-left corner is at (px, py), then let go there.
    void dragTo(int px, int py) { mouse(mouseMove, px + 20, py + 20); }
    void dropAt(int px, int py)
    {
        dragTo(px, py);
        mouse(mouseUp, px + 20, py + 20);
    }

    QRgb screenPixel(int x, int y) const { return host.screenPixel(x, y); }
    QRgb spritePixel(const TXBitmap& sprite, int x, int y) const { return sprite.image().pixel(x, y) & 0xFFFFFFu; }
    // The sprite's picture shows on the screen with its top-left corner at (x, y) (probed at its middle and near its top).
    bool spriteShownAt(const TXBitmap& sprite, int x, int y) const
    {
        return screenPixel(x + 20, y + 20) == spritePixel(sprite, 20, 20) &&
               screenPixel(x + 20, y + 7) == spritePixel(sprite, 20, 7);
    }
    bool coinShownAt(int x, int y) const { return spriteShownAt(host.layers.sprites.coinSprite, x, y); }
    // Every non-transparent pixel of the sprite shows on the screen at (x, y).
    bool wholeSpriteShownAt(const TXBitmap& sprite, int x, int y) const
    {
        for (int sy = 0; sy < sprite.Height(); ++sy)
            for (int sx = 0; sx < sprite.Width(); ++sx) {
                const QRgb p = spritePixel(sprite, sx, sy);
                if (p != keyColourPixel && screenPixel(x + sx, y + sy) != p)
                    return false;
            }
        return true;
    }
    // Pixels where the screen differs from boardLayer: none once nothing moves.
    int screenOffBoard() const
    {
        int wrong = 0;
        for (int y = 0; y < BoardLayers::height; ++y)
            for (int x = 0; x < BoardLayers::width; ++x)
                wrong += screenPixel(x, y) != (host.layers.boardLayer.image().pixel(x, y) & 0xFFFFFFu);
        return wrong;
    }
};
