// Game 1 through the real program: the two columns of blocks read from the screen, a block taken with the mouse,
// and a whole game played to a win.
#pragma once

#include "e2e.h"

#include <algorithm>
#include <array>

namespace e2e {

// A block's cell on the board: columns 1 and 2, levels 1 (bottom) to 12.
inline QRect blockCell(int column, int level)
{
    return QRect(column == 1 ? 250 : 330, (12 - level) * 40, 60, 40);
}

// The heights of the two columns as the board shows them: a block is there while its fill is orange (sampled away
// from the cross that marks a block about to go).
inline std::array<int, 2> heightsShown(Session& s)
{
    const QImage board = s.grab(box1);
    std::array<int, 2> heights{};
    for (int column = 1; column <= 2; ++column)
        for (int level = 1; level <= 12; ++level) {
            const QPoint sample = blockCell(column, level).topLeft() + QPoint(30, 8);
            if (board.pixelColor(sample) == QColor(255, 128, 0))
                heights[column - 1] = level;
        }
    return heights;
}

// Takes the blocks of `column` from level `from` up: a press on that block, released where the pointer ends.
inline void takeBlocks(Session& s, int column, int from, QPoint releaseAt = {})
{
    const QPoint on = onBoard(blockCell(column, from).center() + QPoint(0, 5));
    // The game takes the block the pointer last moved onto: come onto it from the empty board, as a hand does, so
    // that the movement onto it is never one the program can drop as going nowhere.
    s.moveTo(onBoard({60, 60}));
    s.moveTo(on);
    if (releaseAt.isNull())
        s.click(on);
    else
        s.drag(on, releaseAt);
}

// Waits for the player's turn in a position the player wins (the columns uneven); `heights` holds what it shows.
inline ::testing::AssertionResult waitForAWinningTurn(Session& s, std::array<int, 2>& heights)
{
    return s.waitFor("the player's turn", [&] {
        heights = heightsShown(s);
        return heights[0] != heights[1] && (s.showsMessage("please move ... ", blue) ||
                                            s.showsMessage("move or let computer do 1st move", blue));
    });
}

// Plays game 1 to a win: evens the columns whenever they differ, lets the computer open an even start.
inline ::testing::AssertionResult playToAWin(Session& s)
{
    auto heights = heightsShown(s);
    if (heights[0] == heights[1]) {
        s.click(compstartBtn);
        if (auto moved = s.waitFor("the computer's opening", [&] {
                heights = heightsShown(s);
                return heights[0] != heights[1];
            });
            !moved)
            return moved;
    }
    for (int round = 0; round < 30; ++round) {
        if (auto answered = waitForAWinningTurn(s, heights); !answered)
            return answered;
        const int low = std::min(heights[0], heights[1]);
        takeBlocks(s, heights[0] > heights[1] ? 1 : 2, low + 1);
        if (low == 0)
            return s.waitForMessage("you have won this game !", green);
        if (auto even = s.waitFor("the columns evened", [&] {
                heights = heightsShown(s);
                return heights[0] == heights[1];
            });
            !even)
            return even;
    }
    return ::testing::AssertionFailure() << "no win within 30 moves";
}


} // namespace e2e
