// Keyboard play over a game's moves: selection by arrows, take up, target, put down or back; every mark wiped.
#include "control/boardlayers.h"
#include "control/keyboardplay.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

TRect square(int column, int row)
{
    return TRect{column * 40, row * 40, column * 40 + 40, row * 40 + 40};
}

// Two pieces with their moves, or removing moves alone; records what keyboard play asks of it.
struct MovesGame : GameModule {
    std::vector<BoardMove> moves;
    std::vector<std::string> calls;

    bool isFinal() const override { return false; }
    void newGame() override {}
    void computerMove() override {}
    void paintGame() override {}
    void mouseEvent(const MouseRecord&) override {}
    void timerTick() override {}
    std::vector<BoardMove> playerMoves() const override { return moves; }
    void makePlayerMove(int index) override { calls.push_back("move " + std::to_string(index)); }
    void liftPiece(int index) override { calls.push_back("lift " + std::to_string(index)); }
    void putBackPiece() override { calls.push_back("back"); }
    QString positionInWords() const override { return {}; }
    QString computerMoveInWords() const override { return {}; }
    QString playerMoveInWords() const override { return {}; }
};

BoardMove slide(TRect from, TRect to, const char* words)
{
    BoardMove move;
    move.piece = from;
    move.target = to;
    move.pieceWords = QStringLiteral("piece");
    move.words = QString::fromLatin1(words);
    return move;
}

BoardMove removal(TRect taken, const char* words)
{
    BoardMove move;
    move.piece = taken;
    move.words = QString::fromLatin1(words);
    return move;
}

class Keys : public ::testing::Test {
protected:
    BoardLayers layers;
    ImageScreen screen;
    BoardMarks marks{layers};
    KeyboardPlay play{marks};
    MovesGame game;
    QImage bare;

    void SetUp() override
    {
        layers.setScreen(&screen);
        FillRect(layers.boardLayer, TRect{0, 0, BoardLayers::width, BoardLayers::height}, rgbColor(0, 128, 0));
        layers.showWholeBoard();
        bare = screen.image().copy();
    }
    bool press(std::initializer_list<KeyboardPlay::Key> keys)
    {
        // The call comes before && so every key is sent even after one is refused; the result is
        // true only if every key was used.
        bool used = true;
        for (const KeyboardPlay::Key k : keys) used = play.key(game, k) && used;
        return used;
    }
    bool outlined(const TRect& r) const
    {
        // Samples one pixel 20 across and 3 down inside the square; for square(1, 1) that is (60,
        // 43), which must be the orange outline colour.
        return screen.image().pixel(r.Left + 20, r.Top + 3) == qRgb(255, 128, 0);
    }
};

using K = KeyboardPlay::Key;

} // namespace

TEST_F(Keys, ArrowsChooseAPieceEnterTakesItUpArrowsChooseItsTargetEnterMoves)
{
    // Piece A at (1,1) with targets (0,1) and (1,3); piece B at (3,1) with target (3,0).
    game.moves = {slide(square(1, 1), square(0, 1), "A left"), slide(square(1, 1), square(1, 3), "A down"),
                  slide(square(3, 1), square(3, 0), "B up")};
    EXPECT_TRUE(press({K::right}));   // the first key shows the selection on the first piece
    EXPECT_EQ(play.step(), KeyboardPlay::Step::piece);
    EXPECT_TRUE(outlined(square(1, 1)));
    EXPECT_EQ(play.selectionInWords(), "piece");
    press({K::right});
    EXPECT_TRUE(outlined(square(3, 1)));
    EXPECT_FALSE(outlined(square(1, 1)));
    press({K::left, K::take});       // A taken up; the nearest target first
    EXPECT_EQ(play.step(), KeyboardPlay::Step::target);
    // Index 0 is "A left", whose target (0, 1) is one square from A, against two squares for (1,
    // 3).
    EXPECT_EQ(game.calls, std::vector<std::string>{"lift 0"});
    EXPECT_TRUE(outlined(square(0, 1)));
    EXPECT_EQ(play.selectionInWords(), "A left");
    press({K::up});                  // nothing up there: the target stays
    EXPECT_EQ(game.calls.size(), 1u);
    press({K::down});
    EXPECT_TRUE(outlined(square(1, 3)));
    // Choosing another target of the lifted piece lifts it again with that move's index.
    EXPECT_EQ(game.calls.back(), "lift 1");
    press({K::back});                // put back, choosing a piece again
    EXPECT_EQ(game.calls.back(), "back");
    EXPECT_EQ(play.step(), KeyboardPlay::Step::piece);
    EXPECT_TRUE(outlined(square(1, 1)));
    // Take lifts A toward the nearest target again, down chooses move 1, and the second take plays
    // it.
    press({K::take, K::down, K::take});
    EXPECT_EQ(game.calls.back(), "move 1");
    EXPECT_EQ(play.step(), KeyboardPlay::Step::none);
    EXPECT_EQ(screen.image(), bare) << "a mark was left on the board";
}

TEST_F(Keys, OnePieceStartsTakenUpAndRemovingMovesTakeAtOnce)
{
    game.moves = {slide(square(5, 5), square(2, 5), "far left"), slide(square(5, 5), square(5, 6), "down")};
    // With a single piece, the first key goes straight to choosing its target; (5, 6) is one
    // square away and (2, 5) three, so move 1 is lifted.
    press({K::down});
    EXPECT_EQ(play.step(), KeyboardPlay::Step::target);
    EXPECT_EQ(game.calls, std::vector<std::string>{"lift 1"}) << "the nearest target first";
    press({K::back});               // nothing else to choose: the selection ends
    EXPECT_EQ(play.step(), KeyboardPlay::Step::none);
    EXPECT_EQ(screen.image(), bare);

    game.calls.clear();
    game.moves = {removal(TRect{0, 0, 40, 120}, "take three"), removal(TRect{0, 40, 40, 120}, "take two")};
    // The two removals overlap; the first take shows the first one, and down chooses the second,
    // whose top is one square lower.
    press({K::take, K::down});
    EXPECT_EQ(play.selectionInWords(), "take two");
    press({K::take});
    EXPECT_EQ(game.calls, std::vector<std::string>{"move 1"});
    EXPECT_EQ(screen.image(), bare);
}

TEST_F(Keys, ClearingMidSelectionPutsThePieceBackAndWipesTheMarks)
{
    game.moves = {slide(square(1, 1), square(0, 1), "A left"), slide(square(3, 1), square(3, 0), "B up")};
    // No move is selected yet, so the key is refused.
    EXPECT_FALSE(play.key(game, K::back)) << "Escape without a selection is not ours";
    press({K::take, K::take});
    ASSERT_EQ(play.step(), KeyboardPlay::Step::target);
    // Given the game, clearing mid-target puts the lifted piece back before the marks are wiped.
    play.clear(&game);
    EXPECT_EQ(game.calls.back(), "back");
    EXPECT_EQ(play.step(), KeyboardPlay::Step::none);
    EXPECT_EQ(screen.image(), bare);
    EXPECT_FALSE(play.markedRect());
}

TEST_F(Keys, APositionWithoutMovesSelectsNothing)
{
    // Both keys report as used, yet with no moves nothing is selected, lifted or drawn.
    EXPECT_TRUE(press({K::right, K::take}));
    EXPECT_EQ(play.step(), KeyboardPlay::Step::none);
    EXPECT_TRUE(game.calls.empty());
    EXPECT_EQ(screen.image(), bare);
}
