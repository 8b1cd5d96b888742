// A rig for the coin games on the square board: a fake host, the painted board, mouse and slide helpers, pixel probes.
#pragma once

#include "control/boardlayers.h"
#include "games/coinsolver.h"
#include "games/squareboard.h"
#include "support/boardrig.h"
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

// The empty rows of games 4 and 6 (and 7 and 8): the pale board, the rows' band in the key colour, the grid.
inline QRgb expectedRowBoardPixel(int top, int rows, int x, int y)
{
    if (y < top || y > top + 40 * rows)
        return 0xFFFFD3;
    if ((y - top) % 40 == 0 || x % 40 == 0)
        return 0x800000;   // priority 0
    return 0xFFFFF3;
}

template <typename Expected>
inline int differingPixels(const QImage& image, Expected expected)
{
    int wrong = 0;
    for (int y = 0; y < BoardLayers::height; ++y)
        for (int x = 0; x < BoardLayers::width; ++x) wrong += (image.pixel(x, y) & 0xFFFFFFu) != expected(x, y);
    return wrong;
}

template <typename Game>
class CoinBoard : public BoardRig<Game> {
public:   // open to the shared checks below
    using BoardRig<Game>::host;
    using BoardRig<Game>::game;
    using BoardRig<Game>::areas;
    using BoardRig<Game>::mouse;
    using BoardRig<Game>::screenPixel;
    using BoardRig<Game>::spritePixel;
    using BoardRig<Game>::screenOffBoard;

    // Moves the coin to `s` on the model and the board, as a finished move would leave it.
    void placeCoin(Square s)
    {
        BoardLayers& layers = host.layers;
        squareboard::clearCell(layers, game.coinPos());
        game.setCoinPos(s);
        squareboard::drawCoinAt(layers, layers.sprites.coinSprite, s);
        layers.showChanges();
    }

    // Hover and press at p, and lift the piece there with a one-pixel movement.
    void pressAndLift(QPoint p)
    {
        mouse(mouseMove, p.x(), p.y());
        mouse(mouseDown, p.x(), p.y());
        mouse(mouseMove, p.x(), p.y() + 1);
    }
    // Press on the coin at offset (20, 20) inside its square, and lift it with a one-pixel movement.
    QPoint grabCoin()
    {
        const TRect r = squareboard::cellRect(game.coinPos());
        const QPoint p(r.Left + 20, r.Top + 20);
        pressAndLift(p);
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

    // The coin's picture shows on the screen with its top-left corner at (x, y) (probed at its silver middle).
    bool coinShownAt(int x, int y) const
    {
        return screenPixel(x + 20, y + 20) == spritePixel(host.layers.sprites.coinSprite, 20, 20) &&
               screenPixel(x + 20, y + 7) == spritePixel(host.layers.sprites.coinSprite, 20, 7);
    }
    // Every visible pixel of the sprite shows on the screen with its top-left corner at (x, y), clipped to the board.
    bool spriteShownAt(const TXBitmap& sprite, int x, int y) const
    {
        const QRect board(0, 0, BoardLayers::width, BoardLayers::height);
        for (int sy = 0; sy < sprite.Height(); ++sy)
            for (int sx = 0; sx < sprite.Width(); ++sx) {
                const QRgb p = spritePixel(sprite, sx, sy);
                if (p != 0xFFFFF3u && board.contains(x + sx, y + sy) && screenPixel(x + sx, y + sy) != p)
                    return false;
            }
        return true;
    }
    // Runs the computer's slide that has just started until the timer stops, and answers how many ticks it took.
    // On every tick before the last: no report yet, `sprite` shown at `start` moved by (dx, dy) pixels per tick, and
    // only the rectangle spanning its old and new place copied to the screen.
    int runSlide(const TXBitmap& sprite, const TRect& start, int dx, int dy)
    {
        const int stepArea = (40 + std::abs(dx)) * (40 + std::abs(dy));
        int tick = 0;
        while (host.timerOn && tick < 1000) {
            ++tick;
            areas.clear();
            game.timerTick();
            if (!host.timerOn)
                break;
            EXPECT_TRUE(host.events.empty()) << tick;
            EXPECT_TRUE(spriteShownAt(sprite, start.Left + dx * tick, start.Top + dy * tick)) << tick;
            EXPECT_EQ(areas, std::vector<int>{stepArea}) << tick;
            if (::testing::Test::HasFailure())
                break;
        }
        return tick;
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
    EXPECT_EQ(rig.runSlide(host.layers.sprites.coinSprite, start, dx, dy), ticks);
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
