// A game's moves stated as data, in its tests: a listed move found by its words, and a move made through the list
// checked against the same move made with the mouse.
#pragma once

#include "control/gamemodule.h"
#include "support/boardrig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

// The index of the listed move whose words are `words`, or -1.
inline int moveCalled(const GameModule& game, const QString& words)
{
    const std::vector<BoardMove> moves = game.playerMoves();
    const auto m = std::find_if(moves.begin(), moves.end(), [&](const BoardMove& b) { return b.words == words; });
    return m == moves.end() ? -1 : int(m - moves.begin());
}

// From the position `setUp` puts on the board, the move called `words`, made through the list (after the move
// `liftedFirst`, if any, was taken up), ends as `byMouse` ends: the same screen pixel for pixel, the same reports,
// the same position, nothing left pending.
template <typename Game>
void expectAsByMouse(BoardRig<Game>& rig, const std::function<void()>& setUp, const std::function<void()>& byMouse,
                     const QString& words, const QString& liftedFirst = {})
{
    SCOPED_TRACE(words.toStdString());
    FakeHost& host = rig.host;
    setUp();
    const QImage before = host.screen.image();
    host.events.clear();
    byMouse();
    const QImage mouseScreen = host.screen.image();
    const std::vector<int> mouseEvents = host.events;
    const QString mousePosition = rig.game.positionInWords();
    ASSERT_EQ(mouseEvents, std::vector<int>{evPlayerMoved});

    setUp();
    ASSERT_TRUE(host.screen.image() == before);
    host.events.clear();
    if (!liftedFirst.isEmpty())
        rig.game.liftPiece(moveCalled(rig.game, liftedFirst));
    const int index = moveCalled(rig.game, words);
    ASSERT_GE(index, 0);
    rig.game.makePlayerMove(index);
    EXPECT_EQ(rig.game.positionInWords(), mousePosition);
    EXPECT_EQ(host.events, mouseEvents);
    EXPECT_TRUE(host.screen.image() == mouseScreen);
    EXPECT_FALSE(host.layers.boardPending() || host.layers.screenPending());
}
