// Games 2 and 3 through the moves they state: the list against a solver, a move made through it as a drag makes
// it, the coin taken up and put back, the board and the player's move in words, the hints and the map of good squares.
#include "games/shared/coinboard.h"
#include "games/game1.h"
#include "games/game2.h"
#include "support/boardmoves.h"

#include <gtest/gtest.h>

using namespace squareboard;

namespace {

const CoinSolver& solverFor(const Game1&)
{
    static const CoinSolver solver{{-1, 0}, {0, -1}};
    return solver;
}

const CoinSolver& solverFor(const Game2&)
{
    static const CoinSolver solver{{-1, 0}, {0, -1}, {-1, -1}};
    return solver;
}

// A move of each game's kinds: for game 2 along the row and down the column, for game 3 also diagonally.
std::vector<std::pair<Square, Square>> sampleMoves(const Game1&)
{
    return {{{8, 6}, {3, 6}}, {{8, 6}, {8, 0}}, {{0, 4}, {0, 0}}};
}

std::vector<std::pair<Square, Square>> sampleMoves(const Game2&)
{
    return {{{10, 6}, {7, 3}}, {{5, 5}, {0, 0}}, {{15, 11}, {15, 9}}};
}

template <typename Game>
class SquareCoinMoves : public CoinBoard<Game> {
public:
    // The square a listed move's rectangle covers exactly.
    static std::optional<Square> squareOf(const TRect& r)
    {
        const std::optional<Square> s = hitCell(r.Left + 20, r.Top + 20);
        if (s && cellRect(*s) == r)
            return s;
        return std::nullopt;
    }
    // Index of the listed move to `to`, or -1.
    int moveTo(Square to)
    {
        const std::vector<BoardMove> moves = this->game.playerMoves();
        for (std::size_t i = 0; i < moves.size(); ++i)
            if (moves[i].target && squareOf(*moves[i].target) == to)
                return int(i);
        return -1;
    }
};

using SquareCoinGames = ::testing::Types<Game1, Game2>;
TYPED_TEST_SUITE(SquareCoinMoves, SquareCoinGames);

} // namespace

// Every square: the listed targets are the solver's moves, each once and in its order (directions in turn, nearest
// first), all of the coin's square; a move leaves a good square exactly where the solver says the mover then wins.
TYPED_TEST(SquareCoinMoves, TheListedMovesAreTheLegalMovesOfEverySquare)
{
    const CoinSolver& solver = solverFor(this->game);
    CoinSolver::forEverySquare([&](Square from) {
        SCOPED_TRACE(testing::Message() << from.column << "," << from.row);
        this->game.setCoinPos(from);
        std::vector<Square> targets;
        for (const BoardMove& m : this->game.playerMoves()) {
            ASSERT_EQ(m.piece, cellRect(from));
            ASSERT_TRUE(m.target);
            const std::optional<Square> to = this->squareOf(*m.target);
            ASSERT_TRUE(to);
            targets.push_back(*to);
            EXPECT_EQ(m.leavesGood, solver.losing(*to));
        }
        EXPECT_EQ(targets, solver.moves(from));
    });
}

// The keyboard takes the coin up over one target, then another, and puts it down: the board, the coin and the
// report are those of the same move dragged with the mouse.
TYPED_TEST(SquareCoinMoves, AMoveThroughTheSeamEndsAsTheSameDragDoes)
{
    for (const auto& [from, to] : sampleMoves(this->game)) {
        SCOPED_TRACE(testing::Message() << from.column << "," << from.row << " -> " << to.column << "," << to.row);
        struct : CoinBoard<TypeParam> {
            void TestBody() override {}
        } dragged;   // a second board, on which the same move is dragged
        dragged.SetUp();
        for (CoinBoard<TypeParam>* rig : {static_cast<CoinBoard<TypeParam>*>(this),
                                          static_cast<CoinBoard<TypeParam>*>(&dragged)}) {
            rig->placeCoin(from);
            rig->host.events.clear();
        }
        dragged.grabCoin();
        const TRect target = cellRect(to);
        dragged.dropAt(target.Left, target.Top);
        ASSERT_EQ(dragged.host.events, std::vector<int>{evPlayerMoved});

        const int index = this->moveTo(to);
        ASSERT_GE(index, 0);
        this->game.liftPiece(index == 0 ? 1 : 0);
        this->game.liftPiece(index);
        EXPECT_TRUE(this->host.events.empty());
        const QString words = this->game.playerMoves()[std::size_t(index)].words;
        this->game.makePlayerMove(index);
        EXPECT_EQ(this->game.coinPos(), to);
        EXPECT_EQ(this->host.events, dragged.host.events);
        EXPECT_TRUE(sameImage(this->host.screen.image(), dragged.host.screen.image()));
        EXPECT_EQ(this->game.drag().stage(), DragCycle::Stage::idle);
        // Told alike, in the words the move was listed with.
        EXPECT_EQ(dragged.game.playerMoveInWords(), words);
        EXPECT_EQ(this->game.playerMoveInWords(), words);
    }
}

TYPED_TEST(SquareCoinMoves, ThePlayersMoveIsToldInTheWordsItWasListedWith)
{
    for (const Square from : {Square{8, 6}, Square{0, 3}, Square{15, 11}}) {
        SCOPED_TRACE(testing::Message() << from.column << "," << from.row);
        expectEveryMoveToldAsListed<TypeParam>([&](TypeParam& g) { g.setCoinPos(from); });
    }
}

// Every square: the hint agrees with the solver, the moves' verdicts found by making each of them.
TYPED_TEST(SquareCoinMoves, HintsAgreeWithTheSolverOnEverySquare)
{
    const CoinSolver& solver = solverFor(this->game);
    CoinSolver::forEverySquare([&](Square from) {
        SCOPED_TRACE(testing::Message() << from.column << "," << from.row);
        const std::vector<bool> good = solverVerdicts(
            this->game, [&] { this->game.setCoinPos(from); }, [&] { return solver.losing(this->game.coinPos()); });
        expectHintsAgree(this->game.playerMoves(), !solver.losing(from), good);
    });
}

// The map shows every square of the board, good exactly where the solver says the side to move loses, and the coin
// where it stands.
TYPED_TEST(SquareCoinMoves, TheMapMarksTheSolversGoodSquaresAndTheCoin)
{
    const CoinSolver& solver = solverFor(this->game);
    for (const Square coin : {Square{8, 6}, Square{0, 0}, Square{15, 11}}) {
        SCOPED_TRACE(testing::Message() << coin.column << "," << coin.row);
        this->game.setCoinPos(coin);
        const std::optional<SquareMap> map = this->game.squareMap();
        ASSERT_TRUE(map);
        ASSERT_EQ(map->columns, boardColumns);
        ASSERT_EQ(map->rows, boardRows);
        ASSERT_EQ(map->good.size(), std::size_t(boardColumns * boardRows));
        CoinSolver::forEverySquare([&](Square s) {
            EXPECT_EQ(map->isGood(s.column, s.row), solver.losing(s)) << s.column << "," << s.row;
        });
        EXPECT_EQ(map->coinColumn, coin.column);
        EXPECT_EQ(map->coinRow, coin.row);
    }
}

// The pointer resting on the coin shows the hand; a move from the keys leaves the arrow, as a drag does.
TYPED_TEST(SquareCoinMoves, AMoveFromTheKeysUnderTheRestingPointerLeavesTheArrow)
{
    this->placeCoin({8, 6});
    this->mouse(mouseMove, 340, 220);
    ASSERT_EQ(this->host.cursor, Qt::PointingHandCursor);
    this->game.liftPiece(0);
    this->game.makePlayerMove(0);
    EXPECT_EQ(this->host.cursor, Qt::ArrowCursor);
    this->mouse(mouseMove, 340, 221);   // over the empty square
    EXPECT_EQ(this->host.cursor, Qt::ArrowCursor);
    this->mouse(mouseMove, 300, 220);   // onto the coin on its new square
    EXPECT_EQ(this->host.cursor, Qt::PointingHandCursor);
}

// Taken up, the coin stands over its target with the lift mark on its square, as a drag shows it; put back, the
// board is as before, pixel for pixel, and nothing is reported.
TYPED_TEST(SquareCoinMoves, TakenUpTheCoinStandsOverItsTargetAndPutBackLeavesNoTrace)
{
    this->placeCoin({8, 6});
    const QImage before = this->host.screen.image();
    const TRect home = cellRect({8, 6});
    for (const Square to : {Square{5, 6}, Square{8, 2}}) {
        this->game.liftPiece(this->moveTo(to));
        const TRect target = cellRect(to);
        EXPECT_TRUE(this->coinShownAt(target.Left, target.Top));
        EXPECT_TRUE(this->spriteShownAt(this->host.layers.sprites.liftMarkSprite, home.Left, home.Top));
        EXPECT_FALSE(this->coinShownAt(home.Left, home.Top));
    }
    EXPECT_EQ(this->screenOffBoard(cellRect({5, 6})), 0);   // nothing left where it stood first
    this->game.putBackPiece();
    EXPECT_TRUE(sameImage(this->host.screen.image(), before));
    EXPECT_EQ(this->screenOffBoard(), 0);
    EXPECT_TRUE(this->host.events.empty());
    this->game.putBackPiece();   // a second time changes nothing
    EXPECT_TRUE(sameImage(this->host.screen.image(), before));
}

using Game2Words = CoinBoard<Game2>;

TEST_F(Game2Words, PositionMovesAndTheComputersMoveInWords)
{
    placeCoin({8, 6});
    EXPECT_EQ(game.positionInWords(), "coin on column 9 from the left, row 7 from the bottom");
    const std::vector<BoardMove> moves = game.playerMoves();
    ASSERT_EQ(moves.size(), 8u + 6u + 6u);
    EXPECT_EQ(moves[0].pieceWords, "the coin on column 9, row 7");
    EXPECT_EQ(moves[0].words, "move the coin 1 square left to column 8, row 7");
    EXPECT_EQ(moves[13].words, "move the coin 6 squares down to column 9, row 1");
    EXPECT_EQ(moves[16].words, "move the coin 3 squares left and 3 down to column 6, row 4");
    EXPECT_TRUE(moves[16].leavesGood);   // (5,3) is a good square

    placeCoin({5, 5});
    game.computerMove();
    host.runTimer(game);
    EXPECT_EQ(game.computerMoveInWords(), "the computer moves the coin 5 squares left and 5 down to the green square");
    EXPECT_EQ(game.positionInWords(), "coin on the green square");
    EXPECT_TRUE(game.playerMoves().empty());
}

TEST(Game1Words, TheComputersStraightMoveInWords)
{
    FakeHost host;
    Game1 game{host};
    game.paintGame();
    game.setCoinPos({5, 9});
    game.computerMove();
    host.runTimer(game);
    EXPECT_EQ(game.computerMoveInWords(), "the computer moves the coin 4 squares down to column 6, row 6");
    EXPECT_EQ(game.playerMoves()[0].words, "move the coin 1 square left to column 5, row 6");
}
