// Games 4 and 6 on their boards: the menu picture, the start, the X coin's drag along its row, the O coin's slide; the
// player's move told in its listed words, and the hints against a retrograde solver.
#include "games/game3.h"
#include "games/game3rules.h"
#include "games/game5.h"
#include "games/game5rules.h"
#include "games/shared/rowcoinboard.h"

#include "support/boardmoves.h"
#include "support/retrograde.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using rowcoins::Coin;
using rowcoins::Move;
using rowcoins::Row;

namespace {

// Where each game's first row begins, as its board is described.
template <typename Game>
constexpr int firstRowTop = 0;
template <>
constexpr int firstRowTop<Game3> = 200;
template <>
constexpr int firstRowTop<Game5> = 180;

// Each game's own analysis of a position.
template <typename Game>
bool isGoodFor(const typename Game::Rows& rows);
template <>
bool isGoodFor<Game3>(const rowcoins::Rows<2>& rows)
{
    return game3rules::isGood(rows);
}
template <>
bool isGoodFor<Game5>(const rowcoins::Rows<3>& rows)
{
    return game5rules::isGood(rows);
}

template <typename Game>
using RowGame = RowCoinBoard<Game>;

using RowGames = ::testing::Types<Game3, Game5>;
TYPED_TEST_SUITE(RowGame, RowGames);

constexpr QRgb keyPixel = 0xFFFFF3;

} // namespace

TYPED_TEST(RowGame, MenuPictureIsTheEmptyRows)
{
    const int top = firstRowTop<TypeParam>;
    const int rows = this->rowCount;
    EXPECT_EQ(differingPixels(this->host.screen.image(),
                              [&](int x, int y) { return expectedRowBoardPixel(top, rows, x, y); }),
              0);
    EXPECT_EQ(this->cell(15, 1), (TRect{600, top, 640, top + 40}));
}

TYPED_TEST(RowGame, NewGameDrawsEveryRowAndClearsThePreviousCoins)
{
    // O from the first draw of its row, X 15 minus the second: (3,13), (0,2), (10,15).
    this->host.scripted = ScriptedRandom({3, 2, 0, 13, 10, 0});
    this->game.newGame();
    const Row first[] = {{3, 13}, {0, 2}, {10, 15}};
    for (int r = 0; r < this->rowCount; ++r) EXPECT_EQ(this->game.rows()[r], first[r]);
    EXPECT_TRUE(this->showsOnlyTheCoins());
    EXPECT_FALSE(this->host.layers.boardPending() || this->host.layers.screenPending());
    EXPECT_FALSE(this->game.isFinal());

    this->host.scripted = ScriptedRandom({1, 0, 1, 0, 1, 0});
    this->game.newGame();
    EXPECT_EQ(this->game.rows(), this->sameRows({1, 15}));
    EXPECT_TRUE(this->showsOnlyTheCoins());
}

TYPED_TEST(RowGame, HandCursorOnlyOverAnXCoinsInnerZone)
{
    this->placeRows(this->sameRows({3, 9}));
    const int row = this->rowCount;
    const int t = this->rowTop(row);
    this->mouse(mouseMove, 140, t + 20);   // the O coin
    this->mouse(mouseMove, 300, 100);      // above the rows
    EXPECT_EQ(this->host.cursorChanges, 0);
    this->mouse(mouseMove, 366, t + 6);
    EXPECT_EQ(this->host.cursor, Qt::PointingHandCursor);
    this->mouse(mouseMove, 366, t + 5);    // the band along the grid line
    EXPECT_EQ(this->host.cursor, Qt::ArrowCursor);
    EXPECT_EQ(this->host.cursorChanges, 2);
    this->mouse(mouseMove, 140, t + 20);   // a press on the O coin takes nothing
    this->mouse(mouseDown, 140, t + 20);
    this->mouse(mouseMove, 150, t + 20);
    this->mouse(mouseUp, 150, t + 20);
    EXPECT_TRUE(this->host.events.empty());
    EXPECT_EQ(this->game.drag().stage(), DragCycle::Stage::idle);
}

TYPED_TEST(RowGame, AClickOnAnXCoinWithoutMovingIsAWrongMove)
{
    this->placeRows(this->sameRows({3, 9}));
    const int t = this->rowTop(1);
    this->mouse(mouseMove, 380, t + 20);
    this->mouse(mouseDown, 380, t + 20);
    this->mouse(mouseUp, 380, t + 20);
    EXPECT_EQ(this->host.events, std::vector<int>{evWrongMove});
    EXPECT_EQ(this->game.rows(), this->sameRows({3, 9}));
    EXPECT_TRUE(this->showsOnlyTheCoins());
    EXPECT_EQ(this->host.cursor, Qt::ArrowCursor);
}

TYPED_TEST(RowGame, DropsAlongTheRowRightOfTheOCoin)
{
    struct Case {
        int px, dy;   // the dragged coin's top-left corner at the release: x, and y off the row's top
        int to;       // the X coin's column afterwards; 9: a wrong move
    };
    // O at column 3, X at column 9: the track runs from x = 145 to 615.
    const Case cases[] = {
        {480, 0, 12},  {200, 0, 5},    // right and left of the X coin
        {160, 0, 4},   {146, 0, 4},    // next to the O coin: legal, its centre at offset 6 of column 4
        {145, 0, 9},   {120, 0, 9},    // at or over the O coin the coin is off its track
        {360, 0, 9},   {365, -5, 9},   // its own square
        {495, 0, 9},   {505, 0, 9},    // the band along a grid line: centre offsets 35 and 5
        {480, 14, 12}, {480, -14, 12}, // 14 pixels off the row still on the track
        {480, 15, 9},  {480, -15, 9},
        {614, 0, 15},  {615, 0, 9},    // the track ends at x = 615
    };
    const int row = this->rowCount;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.px << "," << c.dy);
        this->placeRows(this->sameRows({3, 9}));
        this->host.events.clear();
        this->grabX(row);
        this->dropAt(c.px, this->rowTop(row) + c.dy);
        EXPECT_EQ(this->game.rows()[row - 1], (Row{3, c.to}));
        EXPECT_EQ(this->host.events, std::vector<int>{c.to == 9 ? evWrongMove : evPlayerMoved});
        EXPECT_TRUE(this->showsOnlyTheCoins());
    }
}

TYPED_TEST(RowGame, OffTheTrackTheCoinStaysAtItsLastPlace)
{
    this->placeRows(this->sameRows({3, 9}));
    const int t = this->rowTop(1);
    struct Case {
        int lastOnX, lastOnY, offX, offY;
    };
    for (const Case& c : {Case{146, t, 145, t}, Case{614, t + 3, 615, t + 3}, Case{300, t - 14, 300, t - 15}}) {
        SCOPED_TRACE(testing::Message() << c.offX << "," << c.offY);
        this->host.events.clear();
        this->grabX(1);
        this->dragTo(c.lastOnX, c.lastOnY);
        EXPECT_TRUE(this->xShownAt(c.lastOnX, c.lastOnY));
        this->dragTo(c.offX, c.offY);
        EXPECT_FALSE(this->game.drag().trackHit());
        EXPECT_TRUE(this->xShownAt(c.lastOnX, c.lastOnY));   // the screen keeps the last frame
        this->mouse(mouseUp, c.offX + 20, c.offY + 20);
        EXPECT_EQ(this->host.events, std::vector<int>{evWrongMove});
        EXPECT_TRUE(this->showsOnlyTheCoins());
    }
}

TYPED_TEST(RowGame, TheDraggedCoinLeavesALiftMarkAndEachStepCopiesOnlyItsOldAndNewPlace)
{
    this->placeRows(this->sameRows({3, 9}));
    const int t = this->rowTop(1);
    this->grabX(1);
    const TXBitmap& mark = this->host.layers.sprites.liftMarkSprite;
    this->dragTo(300, t);
    EXPECT_TRUE(this->spriteShownAt(mark, 360, t));
    EXPECT_TRUE(this->xShownAt(300, t));
    this->areas.clear();
    this->dragTo(297, t + 1);
    EXPECT_EQ(this->areas, std::vector<int>{43 * 41});
}

TYPED_TEST(RowGame, ShuttingEveryOCoinInWinsAndEachRowIsDraggedOnItsOwn)
{
    this->placeRows(this->sameRows({0, 5}));
    for (int row = 1; row <= this->rowCount; ++row) {
        EXPECT_FALSE(this->game.isFinal());
        this->grabX(row);
        this->dropAt(40, this->rowTop(row));
        EXPECT_EQ(this->game.rows()[row - 1], (Row{0, 1}));
    }
    EXPECT_TRUE(this->game.isFinal());
    EXPECT_EQ(this->host.events, std::vector<int>(this->rowCount, evPlayerMoved));
    EXPECT_TRUE(this->showsOnlyTheCoins());
}

TYPED_TEST(RowGame, NewGameEndsAnUnfinishedDragOrSlide)
{
    this->placeRows(this->sameRows({3, 9}));
    this->grabX(1);
    this->dragTo(300, this->rowTop(1));
    this->host.scripted = ScriptedRandom({0, 0, 0, 0, 0, 0});
    this->game.newGame();
    EXPECT_EQ(this->game.drag().stage(), DragCycle::Stage::idle);
    EXPECT_TRUE(this->showsOnlyTheCoins());   // neither the lift mark nor the dragged coin is left behind
    this->mouse(mouseUp, 320, this->rowTop(1) + 20);   // a late release is ignored
    EXPECT_TRUE(this->host.events.empty());
    EXPECT_EQ(this->game.rows(), this->sameRows({0, 15}));

    this->placeRows(this->sameRows({3, 9}));
    this->game.computerMove();
    for (int i = 0; i < 5; ++i) this->game.timerTick();
    this->host.scripted = ScriptedRandom({0, 0, 0, 0, 0, 0});
    this->game.newGame();
    EXPECT_FALSE(this->host.timerOn);
    this->game.timerTick();   // a late tick changes nothing
    EXPECT_TRUE(this->host.events.empty());
    EXPECT_EQ(this->game.rows(), this->sameRows({0, 15}));
    EXPECT_TRUE(this->showsOnlyTheCoins());   // no frame of the slide left behind
}

// The moves listed for a position are the X coins' slides over empty squares, each once, with the square each coin
// stands on and the square it goes to, and "good" exactly when the game's analysis calls the position left good.
// Game 4's every board; a spread of game 6's (1 in 97 of its 1.7 million).
TYPED_TEST(RowGame, TheListedMovesAreTheLegalMovesOfEveryPosition)
{
    using Rows = typename TypeParam::Rows;
    const int n = this->rowCount;
    std::vector<rowcoins::Row> pairs;
    for (int o = 0; o < 16; ++o)
        for (int x = o + 1; x < 16; ++x) pairs.push_back({o, x});
    int boards = 1;
    for (int r = 0; r < n; ++r) boards *= int(pairs.size());
    const int stride = n == 2 ? 1 : 97;
    for (int i = 0; i < boards; i += stride) {
        Rows rows;
        for (int r = 0, rest = i; r < n; ++r, rest /= int(pairs.size())) rows[r] = pairs[rest % pairs.size()];
        this->game.setRows(rows);
        std::set<std::pair<int, int>> slides;   // (row, to)
        if (!rowcoins::isFinal(rows))
            for (int r = 1; r <= n; ++r)
                for (const int step : {-1, 1})
                    for (int c = rows[r - 1].x + step; c > rows[r - 1].o && c < 16; c += step) slides.insert({r, c});
        std::set<std::pair<int, int>> listed;
        for (const BoardMove& m : this->game.playerMoves()) {
            const int row = (m.piece.Top - this->rowTop(1)) / 40 + 1;
            ASSERT_TRUE(m.target.has_value());
            const int to = m.target->Left / 40;
            ASSERT_EQ(m.piece, this->cell(rows[row - 1].x, row)) << i;
            ASSERT_EQ(*m.target, this->cell(to, row)) << i;
            ASSERT_TRUE(listed.insert({row, to}).second) << i << ": listed twice";
            Rows after = rows;
            after[row - 1].x = to;
            ASSERT_EQ(m.leavesGood, isGoodFor<TypeParam>(after)) << i;
        }
        ASSERT_EQ(listed, slides) << i;
    }
}

// A move made through the seam, also after the coin was first taken up towards another square, leaves the board
// pixel for pixel and the reports as the same drag and drop does.
TYPED_TEST(RowGame, AMoveThroughTheSeamEndsAsTheSameDragDoes)
{
    const int last = this->rowCount;
    struct Case {
        int row, to;
        QString liftedFirst;
    };
    const Case cases[] = {
        {1, 12, {}}, {last, 4, {}}, {1, 15, "X coin of row 1 from square 10 to 5"},
        {last, 6, "X coin of row 1 from square 10 to 12"},
    };
    for (const Case& c : cases)
        expectAsByMouse<TypeParam>(
            *this, [&] { this->placeRows(this->sameRows({3, 9})); },
            [&] {
                this->grabX(c.row);
                this->dropAt(40 * c.to, this->rowTop(c.row));
            },
            QStringLiteral("X coin of row %1 from square 10 to %2").arg(c.row).arg(c.to + 1), c.liftedFirst);
}

TYPED_TEST(RowGame, ThePlayersMoveIsToldInTheWordsItWasListedWith)
{
    using Rows = typename TypeParam::Rows;
    Rows mixed = this->sameRows({14, 15});   // every row shut in but the first
    mixed[0] = {0, 4};
    for (const Rows& rows : {this->sameRows({3, 9}), mixed})
        expectEveryMoveToldAsListed<TypeParam>([&](TypeParam& g) { g.setRows(rows); });
}

// A spread of boards (game 4: 1 in 7, game 6: 1 in 1733): the hint agrees with the retrograde solver, the moves'
// verdicts found by making each of them.
TYPED_TEST(RowGame, HintsAgreeWithTheSolver)
{
    constexpr int n = int(std::tuple_size_v<typename TypeParam::Rows>);
    const RowCoinModel<n> solved;
    const std::vector<Outcome> outcome = solved.solve();
    const int stride = n == 2 ? 7 : 1733;
    for (int i = 0; i < solved.boardCount(); i += stride) {
        SCOPED_TRACE(i);
        const std::vector<bool> good = solverVerdicts(
            this->game, [&] { this->game.setRows(solved.board(i)); },
            [&] { return outcome[std::size_t(solved.node(solved.index(this->game.rows()), false))] == Outcome::Loss; });
        const bool won = outcome[std::size_t(solved.node(i, true))] == Outcome::Win;
        expectHintsAgree(this->game.playerMoves(), won, good);
    }
}

// Taken up, the X coin leaves the lift mark on its square and stands over the chosen square; another choice moves
// it there and leaves nothing at the first; put back, the board is as it was, pixel for pixel.
TYPED_TEST(RowGame, TakenUpTheCoinStandsOverItsTargetAndPutBackLeavesNoTrace)
{
    this->placeRows(this->sameRows({3, 9}));
    const int row = this->rowCount;
    const int t = this->rowTop(row);
    const QImage before = this->host.screen.image();
    const TXBitmap& mark = this->host.layers.sprites.liftMarkSprite;
    this->game.liftPiece(moveCalled(this->game, QStringLiteral("X coin of row %1 from square 10 to 13").arg(row)));
    EXPECT_TRUE(this->spriteShownAt(mark, 360, t));
    EXPECT_TRUE(this->xShownAt(480, t));
    this->areas.clear();
    this->game.liftPiece(moveCalled(this->game, QStringLiteral("X coin of row %1 from square 10 to 5").arg(row)));
    EXPECT_TRUE(this->xShownAt(160, t));
    EXPECT_EQ(this->screenPixel(500, t + 20), keyPixel);   // the first target is empty again
    EXPECT_TRUE(this->spriteShownAt(mark, 360, t));
    EXPECT_EQ(this->areas, (std::vector<int>{9 * 40 * 40}));   // only the squares from the old to the new target
    this->game.putBackPiece();
    EXPECT_TRUE(this->host.screen.image() == before);
    EXPECT_EQ(this->game.rows(), this->sameRows({3, 9}));
    EXPECT_TRUE(this->host.events.empty());
    EXPECT_FALSE(this->host.layers.boardPending() || this->host.layers.screenPending());
}

namespace {

using Game3Board = RowCoinBoard<Game3>;
using Game5Board = RowCoinBoard<Game5>;

} // namespace

TEST_F(Game3Board, ComputerSlidesTheOCoinTwentyTicksPerSquareLessSeven)
{
    checkRowSlide(*this, {{{3, 9}, {0, 4}}}, {}, Move{Coin::O, 1, 3, 5}, 33);     // gaps 6 and 4: row 1 evens up
    checkRowSlide(*this, {{{4, 12}, {4, 12}}}, {7}, Move{Coin::O, 2, 4, 0}, 73);  // equal: row 2, wrapping left
    checkRowSlide(*this, {{{0, 2}, {0, 2}}}, {0}, Move{Coin::O, 2, 0, 1}, 13);
    EXPECT_FALSE(game.isFinal());
    checkRowSlide(*this, {{{0, 1}, {6, 15}}}, {}, Move{Coin::O, 2, 6, 14}, 153);  // 0/1 and 14/15 mixed: not over
    EXPECT_FALSE(game.isFinal());
    checkRowSlide(*this, {{{14, 15}, {6, 15}}}, {}, Move{Coin::O, 2, 6, 14}, 153);  // the player is shut in
    EXPECT_TRUE(game.isFinal());
}

TEST_F(Game5Board, ComputerPlaysNimOnTheThreeRows)
{
    // Heaps 1, 4, 6: only row 3 can win, whatever row the search starts at; its heap goes from 6 to 5.
    for (int start : {0, 1, 2}) checkRowSlide(*this, {{{0, 2}, {0, 5}, {0, 7}}}, {start}, Move{Coin::O, 3, 0, 1}, 13);
    // Heaps 5, 3, 0: row 1's heap becomes 3.
    checkRowSlide(*this, {{{0, 6}, {0, 4}, {3, 4}}}, {1}, Move{Coin::O, 1, 0, 2}, 33);
    // Heaps 3, 5, 6 (good): the search starts at row 3, whose O steps 11 columns right, wrapping at X to column 4.
    checkRowSlide(*this, {{{0, 4}, {0, 6}, {8, 15}}}, {2, 10}, Move{Coin::O, 3, 8, 4}, 73);
    EXPECT_EQ(host.scripted.ranges, (std::vector<int>{3, 14}));
    EXPECT_FALSE(game.isFinal());
    checkRowSlide(*this, {{{14, 15}, {14, 15}, {12, 15}}}, {}, Move{Coin::O, 3, 12, 14}, 33);   // the player is shut in
    EXPECT_TRUE(game.isFinal());
}

// Squares are counted from 1 at the left, rows from 1 at the top, as the board shows them.
TEST_F(Game3Board, PositionMovesAndTheComputersMoveInWords)
{
    placeRows({{{3, 9}, {0, 4}}});
    EXPECT_EQ(game.positionInWords(), "row 1: O on 4, X on 10; row 2: O on 1, X on 5");
    const std::vector<BoardMove> moves = game.playerMoves();
    ASSERT_EQ(moves.size(), 11u + 14u);
    EXPECT_EQ(moves.front().pieceWords, "the X coin of row 1 on square 10");
    EXPECT_EQ(moves.front().words, "X coin of row 1 from square 10 to 5");
    EXPECT_EQ(moves.back().words, "X coin of row 2 from square 5 to 16");
    // Heaps 5 and 3: the good moves even them, at 3 in row 1 or at 5 in row 2.
    std::vector<QString> good;
    for (const BoardMove& m : moves)
        if (m.leavesGood) good.push_back(m.words);
    EXPECT_EQ(good,
              (std::vector<QString>{"X coin of row 1 from square 10 to 8", "X coin of row 2 from square 5 to 7"}));
    game.computerMove();
    host.runTimer(game);
    EXPECT_EQ(game.computerMoveInWords(), "the computer moves the O coin of row 1 from square 4 to 6");
}

TEST_F(Game5Board, PositionInWordsTellsEveryRow)
{
    placeRows({{{0, 2}, {0, 5}, {14, 15}}});
    EXPECT_EQ(game.positionInWords(), "row 1: O on 1, X on 3; row 2: O on 1, X on 6; row 3: O on 15, X on 16");
    placeRows(sameRows({14, 15}));
    EXPECT_TRUE(game.playerMoves().empty());   // the player is shut in
}
