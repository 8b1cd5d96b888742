// Game 1 through the real program: the two columns of blocks read from the screen, a block taken with the mouse,
// and a whole game played to a win.
#pragma once

#include "e2e.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>
#include <string>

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
    const auto turnShown = [&] {
        heights = heightsShown(s);
        return heights[0] != heights[1] && (s.showsMessage("please move ... ", blue) ||
                                            s.showsMessage("move or let computer do 1st move", blue));
    };
    // Seen twice a moment apart, so that a frame between the computer's steps is never taken for the turn.
    return s.waitFor("the player's turn", [&] {
        if (!turnShown())
            return false;
        const auto first = heights;
        std::this_thread::sleep_for(std::chrono::milliseconds(80));
        return turnShown() && heights == first;
    });
}

// Plays game 1 to a win: evens the columns whenever they differ, lets the computer open an even start.
inline ::testing::AssertionResult playToAWin(Session& s)
{
    // The columns as seen at every step, told when something fails.
    std::string seen;
    const auto note = [&](const char* what, const std::array<int, 2>& h) {
        seen += std::string(" ") + what + " " + std::to_string(h[0]) + "," + std::to_string(h[1]) + ";";
    };
    const auto failed = [&](::testing::AssertionResult result) { return result << " (seen:" << seen << ")"; };
    auto heights = heightsShown(s);
    note("start", heights);
    if (heights[0] == heights[1]) {
        s.click(compstartBtn);
        if (auto moved = s.waitFor("the computer's opening", [&] {
                heights = heightsShown(s);
                return heights[0] != heights[1];
            });
            !moved)
            return failed(moved);
    }
    for (int round = 0; round < 30; ++round) {
        if (auto answered = waitForAWinningTurn(s, heights); !answered)
            return failed(answered);
        note("turn", heights);
        const int low = std::min(heights[0], heights[1]);
        takeBlocks(s, heights[0] > heights[1] ? 1 : 2, low + 1);
        if (low == 0)
            return s.waitForMessage("you have won this game !", green);
        if (auto even = s.waitFor("the columns evened", [&] {
                heights = heightsShown(s);
                return heights[0] == heights[1];
            });
            !even)
            return failed(even);
        note("evened", heights);
    }
    return failed(::testing::AssertionFailure() << "no win within 30 moves");
}


} // namespace e2e
