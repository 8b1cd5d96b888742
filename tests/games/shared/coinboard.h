// A rig for the coin games on the square board: placing and grabbing the coin, its slide checked tick by tick; the empty boards.
#pragma once

#include "control/boardlayers.h"
#include "games/coinsolver.h"
#include "games/shared/squareboard.h"
#include "support/boardrig.h"
#include "support/fakehost.h"

#include <gtest/gtest.h>

#include <algorithm>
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

template <typename Game>
class CoinBoard : public BoardRig<Game> {
public:
    // Moves the coin to `s` on the model and the board, as a finished move would leave it.
    void placeCoin(Square s)
    {
        BoardLayers& layers = this->host.layers;
        squareboard::clearCell(layers, this->game.coinPos());
        this->game.setCoinPos(s);
        squareboard::drawCoinAt(layers, layers.sprites.coinSprite, s);
        layers.showChanges();
    }

    // Press on the coin at offset (20, 20) inside its square, and lift it with a one-pixel movement.
    QPoint grabCoin()
    {
        const TRect r = squareboard::cellRect(this->game.coinPos());
        return this->grabAt(r.Left + 20, r.Top + 20);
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
