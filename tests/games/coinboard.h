// A rig for the coin games on the square board: a fake host, the painted board, mouse and slide helpers, pixel probes.
#pragma once

#include "control/boardlayers.h"
#include "games/coinsolver.h"
#include "games/squareboard.h"
#include "support/fakehost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

// What the empty board must look like, worked out from its description rather than from the painting code.
inline QRgb expectedSquareBoardPixel(int x, int y)
{
    if ((y % 40 == 0 && y <= 480) || (x % 40 == 0 && x <= 640))
        return 0x800001;   // the grid's red, priority 1 in the blue bits
    if (x >= 1 && x <= 39 && y >= 441 && y <= 480)
        return 0x00FF03;   // the green square
    return 0xFFFFF3;       // the key colour
}

inline int differingPixels(const QImage& image, QRgb (*expected)(int, int))
{
    int wrong = 0;
    for (int y = 0; y < BoardLayers::height; ++y)
        for (int x = 0; x < BoardLayers::width; ++x) wrong += (image.pixel(x, y) & 0xFFFFFFu) != expected(x, y);
    return wrong;
}

template <typename Game>
class CoinBoard : public ::testing::Test {
public:   // open to the shared checks below
    FakeHost host;
    Game game{host};
    std::vector<int> areas;   // pixels copied to the screen by each flush

    void SetUp() override
    {
        game.paintGame();
        host.screen.onShown = [this](const QRect& r) { areas.push_back(r.width() * r.height()); };
    }

    void mouse(MouseKind kind, int x, int y) { game.mouseEvent(MouseRecord{kind, x, y}); }

    // Moves the coin to `s` on the model and the board, as a finished move would leave it.
    void placeCoin(Square s)
    {
        BoardLayers& layers = host.layers;
        squareboard::clearCell(layers, game.coinPos());
        game.setCoinPos(s);
        squareboard::drawCoinAt(layers, layers.sprites.coinSprite, s);
        layers.showChanges();
    }

    // Press on the coin at offset (20, 20) inside its square, and lift it with a one-pixel movement.
    QPoint grabCoin()
    {
        const TRect r = squareboard::cellRect(game.coinPos());
        const QPoint p(r.Left + 20, r.Top + 20);
        mouse(mouseMove, p.x(), p.y());
        mouse(mouseDown, p.x(), p.y());
        mouse(mouseMove, p.x(), p.y() + 1);
        return p;
    }
    // With the coin grabbed at (20, 20): drag so that its top-left corner is at (px, py), then let go there.
    void dragTo(int px, int py)
    {
        mouse(mouseMove, px + 20, py + 20);
    }
    void dropAt(int px, int py)
    {
        dragTo(px, py);
        mouse(mouseUp, px + 20, py + 20);
    }

    QRgb screenPixel(int x, int y) const { return host.screenPixel(x, y); }
    QRgb spritePixel(const TXBitmap& sprite, int x, int y) const { return sprite.image().pixel(x, y) & 0xFFFFFFu; }
    // The coin's picture shows on the screen with its top-left corner at (x, y) (probed at its silver middle).
    bool coinShownAt(int x, int y) const
    {
        return screenPixel(x + 20, y + 20) == spritePixel(host.layers.sprites.coinSprite, 20, 20) &&
               screenPixel(x + 20, y + 7) == spritePixel(host.layers.sprites.coinSprite, 20, 7);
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

// Slides of games 2 and 3, run tick by tick: the sprite advances 2 pixels per tick, only the two rectangles it
// spans are copied to the screen, and the move is reported on the tick its centre enters the target's inner zone.
template <typename Game>
inline void checkSlide(CoinBoard<Game>& rig, Square from, std::vector<int> draws, Square to, int ticks)
{
    SCOPED_TRACE(testing::Message() << "from " << from.column << "," << from.row);
    FakeHost& host = rig.host;
    rig.placeCoin(from);
    host.scripted = ScriptedRandom(draws);
    rig.game.computerMove();
    ASSERT_EQ(rig.game.targetPos(), to);
    ASSERT_TRUE(host.timerOn);
    const TRect start = squareboard::cellRect(from);
    const int dx = to.column != from.column ? -2 : 0;
    const int dy = to.row != from.row ? 2 : 0;
    const int stepArea = (40 + std::abs(dx)) * (40 + std::abs(dy));
    int tick = 0;
    while (host.timerOn && tick < 1000) {
        ++tick;
        rig.areas.clear();
        rig.game.timerTick();
        if (!host.timerOn)
            break;
        ASSERT_TRUE(host.events.empty()) << tick;
        ASSERT_TRUE(rig.coinShownAt(start.Left + dx * tick, start.Top + dy * tick)) << tick;
        ASSERT_EQ(rig.areas, std::vector<int>{stepArea}) << tick;
    }
    EXPECT_EQ(tick, ticks);
    EXPECT_EQ(ticks, 20 * std::max(from.column - to.column, from.row - to.row) - 7);
    EXPECT_EQ(host.events, std::vector<int>{evComputerMoved});
    EXPECT_EQ(rig.game.coinPos(), to);
    const TRect end = squareboard::cellRect(to);
    EXPECT_TRUE(rig.coinShownAt(end.Left, end.Top));   // snapped onto its square
    EXPECT_EQ(rig.screenOffBoard(), 0);                 // and no stray frame left anywhere
    host.events.clear();
    rig.game.timerTick();   // a stray tick after the end changes nothing
    EXPECT_TRUE(host.events.empty());
}
