// A game's moves stated as data, in its tests: a listed move found by its words, a move made through the list
// checked against the same move made with the mouse, the player's move told in its listed words, and the hints of a
// position checked against a solver.
#pragma once

#include "control/gamemodule.h"
#include "control/hint.h"
#include "support/boardrig.h"
#include "support/fakehost.h"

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
    EXPECT_EQ(rig.game.playerMoveInWords(), words);

    setUp();
    ASSERT_TRUE(host.screen.image() == before);
    host.events.clear();
    if (!liftedFirst.isEmpty())
        rig.game.liftPiece(moveCalled(rig.game, liftedFirst));
    const int index = moveCalled(rig.game, words);
    ASSERT_GE(index, 0);
    rig.game.makePlayerMove(index);
    EXPECT_EQ(rig.game.positionInWords(), mousePosition);
    EXPECT_EQ(rig.game.playerMoveInWords(), words);
    EXPECT_EQ(host.events, mouseEvents);
    EXPECT_TRUE(host.screen.image() == mouseScreen);
    EXPECT_FALSE(host.layers.boardPending() || host.layers.screenPending());
}

// Each move listed in the position `setUp` puts on a fresh game, made there through the list, is told afterwards in
// exactly the words it was listed with; no move is told before it, nor once a new game has started.
template <typename Game>
void expectEveryMoveToldAsListed(const std::function<void(Game&)>& setUp)
{
    std::vector<BoardMove> moves;
    {
        FakeHost host;
        Game game{host};
        game.paintGame();
        setUp(game);
        moves = game.playerMoves();
    }
    ASSERT_FALSE(moves.empty());
    for (std::size_t i = 0; i < moves.size(); ++i) {
        SCOPED_TRACE(moves[i].words.toStdString());
        FakeHost host;
        Game game{host};
        game.paintGame();
        setUp(game);
        EXPECT_EQ(game.playerMoveInWords(), QString());
        game.makePlayerMove(int(i));
        ASSERT_EQ(host.events, std::vector<int>{evPlayerMoved});
        EXPECT_EQ(game.playerMoveInWords(), moves[i].words);
        game.newGame();
        EXPECT_EQ(game.playerMoveInWords(), QString());
    }
}

// The solver's verdict on each move listed in the position `restore` puts on the game: made through the list, it
// leaves the side to move next lost (`lost()`, asked of the position the game then holds).
template <typename Game>
std::vector<bool> solverVerdicts(Game& game, const std::function<void()>& restore, const std::function<bool()>& lost)
{
    restore();
    const std::size_t count = game.playerMoves().size();
    std::vector<bool> good;
    for (std::size_t i = 0; i < count; ++i) {
        restore();
        game.makePlayerMove(int(i));
        good.push_back(lost());
    }
    restore();
    return good;
}

// The three steps of the hint for a position with these moves agree with a solver, which says whether the side to
// move wins (`won`) and which moves leave the opponent lost (`good`): step 1 calls the position "wrong" exactly when
// it is won, and marks nothing; in a won position step 2 marks the piece of a good move (a removing move's place) and
// step 3 names a good move and marks its piece and target; in a lost one neither marks anything.
inline void expectHintsAgree(const std::vector<BoardMove>& moves, bool won, const std::vector<bool>& good)
{
    ASSERT_EQ(good.size(), moves.size());
    ASSERT_EQ(won, std::find(good.begin(), good.end(), true) != good.end()) << "the solver contradicts itself";
    const Hint first = hintAt(moves, 1);
    EXPECT_EQ(first.message.startsWith(QStringLiteral("hint: this state is \"wrong\"")), won)
        << first.message.toStdString();
    EXPECT_TRUE(first.marks.empty());
    const Hint second = hintAt(moves, 2);
    const Hint third = hintAt(moves, 3);
    if (!won) {
        EXPECT_TRUE(second.marks.empty());
        EXPECT_TRUE(third.marks.empty());
        return;
    }
    // Where step 2 points: the piece a good move takes up, or the place a good removing move takes from.
    const auto pointedAt = [](const BoardMove& m) { return m.target ? m.piece : m.place; };
    ASSERT_EQ(second.marks.size(), 1u);
    bool found = false;
    for (std::size_t i = 0; i < moves.size(); ++i)
        found = found || (good[i] && pointedAt(moves[i]) == second.marks.front());
    EXPECT_TRUE(found) << "step 2 marks no good move's piece or place: " << second.message.toStdString();

    const auto named = std::find_if(moves.begin(), moves.end(), [&](const BoardMove& m) {
        return third.message == QStringLiteral("hint: ") + m.words;
    });
    ASSERT_NE(named, moves.end()) << third.message.toStdString();
    EXPECT_TRUE(good[std::size_t(named - moves.begin())]) << third.message.toStdString();
    std::vector<TRect> marks{named->piece};
    if (named->target)
        marks.push_back(*named->target);
    EXPECT_EQ(third.marks, marks);
}
