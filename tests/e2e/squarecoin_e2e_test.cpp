// Games 2 and 3 through the real program: coin drags along the tracks, the computer's slide, a refused drop, a lost game;
// both played from the keyboard alone, game 3 to a win.
#include "e2e.h"
#include "keyboard.h"

#include "control/boardlayers.h"
#include "games/coinsolver.h"

#include <algorithm>
#include <optional>
#include <sstream>

namespace {

using namespace e2e;

// Squares are 40 pixels: column 0..15 from the left, row 0..11 from the bottom.
QPoint topLeftOf(Square s)
{
    return QPoint(40 * s.column, 440 - 40 * s.row);
}

// The coin is always taken at its centre, so the dragged coin's top-left is the pointer less this.
constexpr QPoint grabOffset(20, 20);

QPoint centreOf(Square s)
{
    return topLeftOf(s) + grabOffset;
}

// The square on which a coin with this top-left corner stands exactly.
std::optional<Square> squareAt(QPoint topLeft)
{
    if (topLeft.x() < 0 || topLeft.y() < 0 || topLeft.x() % 40 != 0 || topLeft.y() % 40 != 0)
        return std::nullopt;
    const Square s{topLeft.x() / 40, (440 - topLeft.y()) / 40};
    if (s.column >= boardColumns || s.row < 0)
        return std::nullopt;
    return s;
}

std::string describe(const std::vector<QPoint>& places)
{
    std::ostringstream out;
    out << places.size() << " coin(s)";
    for (const QPoint& p : places) out << " (" << p.x() << ", " << p.y() << ")";
    return out.str();
}

std::vector<QPoint> coinsShown(Session& s)
{
    return findSprite(s.grab(box1), sprites().coinSprite);
}

// The board shows `sprite` whole with its top-left at board pixel `topLeft`.
bool showsAt(Session& s, const TXBitmap& sprite, QPoint topLeft)
{
    return showsSprite(s.grab(QRect(onBoard(topLeft), QSize(40, 40))), sprite, QPoint(0, 0));
}

// Waits until the board holds one coin, standing on a square; answers that square.
::testing::AssertionResult waitForCoinSquare(Session& s, Square& square)
{
    return s.waitFor("one coin standing on a square", [&] {
        const std::vector<QPoint> coins = coinsShown(s);
        const std::optional<Square> on = coins.size() == 1 ? squareAt(coins[0]) : std::nullopt;
        if (on)
            square = *on;
        return on.has_value();
    });
}

// Presses on the coin standing on `from` and carries it with the button held towards the pointer position `to` (board
// pixels) in `steps` moves, as a hand does. The first movement only lifts the coin; each later one is waited for
// until the coin is drawn under the pointer, so the path must keep to a track. The button stays held.
::testing::AssertionResult carry(Session& s, Square from, QPoint to, int steps)
{
    const QPoint start = centreOf(from);
    s.press(onBoard(start));
    for (int i = 1; i <= steps; ++i) {
        const QPoint at = start + (to - start) * i / steps;
        s.moveTo(onBoard(at));
        if (i == 1)
            continue;
        const std::string what = "the dragged coin at (" + std::to_string(at.x() - grabOffset.x()) + ", " +
                                 std::to_string(at.y() - grabOffset.y()) + ")";
        if (auto drawn = s.waitFor(what,
                                   [&] {
                                       if (showsAt(s, sprites().coinSprite, at - grabOffset))
                                           return true;
                                       // Motions queued together reach the program as one, and the one that lifts
                                       // the coin draws nothing: move on the spot until a later one arrives.
                                       s.moveTo(onBoard(at + QPoint(1, 0)));
                                       s.moveTo(onBoard(at));
                                       return false;
                                   });
            !drawn)
            return drawn;
    }
    return ::testing::AssertionSuccess();
}

// Watches the computer's coin leave `from` until `message` shows. On every frame the board holds one coin, on the
// straight way from `from` to where it stops, and it stops on a square: answered in `stop`.
::testing::AssertionResult watchAnswer(Session& s, Square from, const QString& message, const QColor& colour,
                                       Square& stop)
{
    std::vector<std::vector<QPoint>> frames;
    if (auto answered = s.waitFor("the computer's answer",
                                  [&] {
                                      frames.push_back(coinsShown(s));
                                      return s.showsMessage(message, colour);
                                  });
        !answered)
        return answered;
    frames.push_back(coinsShown(s));   // taken after the message: the coin has snapped onto its square
    const std::vector<QPoint>& last = frames.back();
    const std::optional<Square> on = last.size() == 1 ? squareAt(last[0]) : std::nullopt;
    if (!on)
        return ::testing::AssertionFailure() << "the computer's coin did not stop on a square: " << describe(last);
    stop = *on;
    const QPoint a = topLeftOf(from), way = topLeftOf(stop) - a;
    for (const std::vector<QPoint>& frame : frames) {
        if (frame.size() != 1)
            return ::testing::AssertionFailure() << "during the computer's move a frame shows " << describe(frame);
        const QPoint p = frame[0] - a;
        const int along = QPoint::dotProduct(p, way);
        if (p.x() * way.y() != p.y() * way.x() || along < 0 || along > QPoint::dotProduct(way, way))
            return ::testing::AssertionFailure() << "during the computer's move from (" << from.column << ", "
                                                 << from.row << ") to (" << stop.column << ", " << stop.row
                                                 << ") a frame shows " << describe(frame);
    }
    return ::testing::AssertionSuccess();
}

// The inside of a square shows nothing but the board's background: no coin, no lift mark.
bool emptySquare(Session& s, Square square)
{
    const QImage inside = s.grab(QRect(onBoard(topLeftOf(square) + QPoint(1, 1)), QSize(39, 39)));
    for (int y = 0; y < inside.height(); ++y)
        for (int x = 0; x < inside.width(); ++x)
            if (inside.pixelColor(x, y) != QColor(255, 255, 243))
                return false;
    return true;
}

// From the keyboard alone: the first key takes the coin up over its nearest target, the arrows steer the target to
// `to`, Return puts the coin down. While it is up, the lift mark stands on `from`.
::testing::AssertionResult moveByKeys(Session& s, Square from, Square to, const char* firstKey)
{
    s.key(firstKey);
    if (auto steered = steerSelection(s, centreOf(to)); !steered)
        return steered;
    if (!showsAt(s, sprites().liftMarkSprite, topLeftOf(from)))
        return ::testing::AssertionFailure() << "no lift mark where the coin was taken up";
    s.key("Return");
    return ::testing::AssertionSuccess();
}

// After the player's move to `moved`: the player's turn again, the computer's coin gone from there to `answer`.
// With `ended`, the computer's winning move ends the wait as well.
::testing::AssertionResult waitForAnswer(Session& s, Square moved, Square& answer, bool* ended = nullptr)
{
    return s.waitFor("the computer's answer", [&] {
        if (ended && s.showsMessage("computer wins", magenta))
            return *ended = true;
        if (!s.showsMessage("please move ... ", blue))
            return false;
        const std::vector<QPoint> coins = coinsShown(s);
        const std::optional<Square> on = coins.size() == 1 ? squareAt(coins[0]) : std::nullopt;
        if (!on || *on == moved)
            return false;
        answer = *on;
        return true;
    });
}

} // namespace

TEST(SquareCoinE2E, Game2PlayedFromTheKeyboardAloneUntilTheComputerWins)
{
    Session s;
    ASSERT_TRUE(s.startGame(1));
    Square at;
    ASSERT_TRUE(waitForCoinSquare(s, at));

    // Taken up, moved on by an arrow and put back with Escape: the coin on its square, no mark left.
    s.key("Down");
    ASSERT_TRUE(steerSelection(s, centreOf({at.column - 1, at.row})));
    s.key("Left");
    ASSERT_TRUE(steerSelection(s, centreOf({at.column - 2, at.row})));
    s.key("Escape");
    ASSERT_TRUE(s.waitFor("the coin put back, no selection", [&] {
        return coinsShown(s) == std::vector<QPoint>{topLeftOf(at)} && !selectionShown(s);
    }));

    // Always the nearest move, put straight down: the computer wins.
    for (int round = 0; round < 40; ++round) {
        const Square next = at.column > 0 ? Square{at.column - 1, at.row} : Square{at.column, at.row - 1};
        ASSERT_TRUE(moveByKeys(s, at, next, round % 2 == 0 ? "Return" : "space")) << "round " << round;
        bool lost = false;
        ASSERT_TRUE(waitForAnswer(s, next, at, &lost)) << "round " << round;
        EXPECT_FALSE(selectionShown(s)) << "round " << round;
        if (lost) {
            EXPECT_EQ(coinsShown(s), std::vector<QPoint>{topLeftOf({0, 0})});
            EXPECT_EQ(s.levelShown(1), 0);
            return;
        }
    }
    FAIL() << "no end within 40 moves";
}

TEST(SquareCoinE2E, Game3WonFromTheKeyboardAloneByMovingOntoGoodSquares)
{
    const CoinSolver solver{{-1, 0}, {0, -1}, {-1, -1}};
    Session s;
    ASSERT_TRUE(s.startGame(2));
    Square at;
    ASSERT_TRUE(waitForCoinSquare(s, at));
    if (solver.losing(at)) {
        // A start the player to move would lose: the computer moves first.
        const Square start = at;
        computerFirstWithKeys(s);
        ASSERT_TRUE(waitForAnswer(s, start, at));
    }
    for (int round = 0; round < 20; ++round) {
        // A move onto a square the computer loses from; the green square when it is in reach.
        const std::vector<Square> moves = solver.moves(at);
        const auto good = contains(moves, Square{0, 0})
                              ? std::find(moves.begin(), moves.end(), Square{0, 0})
                              : std::find_if(moves.begin(), moves.end(), [&](Square q) { return solver.losing(q); });
        ASSERT_NE(good, moves.end());
        const Square next = *good;
        ASSERT_TRUE(moveByKeys(s, at, next, round % 2 == 0 ? "space" : "Left")) << "round " << round;
        if (next == Square{0, 0}) {
            ASSERT_TRUE(s.waitForMessage("you have won this game !", green));
            EXPECT_EQ(coinsShown(s), std::vector<QPoint>{topLeftOf(next)});
            EXPECT_FALSE(selectionShown(s));
            EXPECT_TRUE(s.waitFor("one star for game 3", [&] { return s.levelShown(2) == 1; }));
            return;
        }
        ASSERT_TRUE(waitForAnswer(s, next, at)) << "round " << round;
        EXPECT_TRUE(solver.losing(next) && !solver.losing(at));
        EXPECT_FALSE(selectionShown(s)) << "round " << round;
    }
    FAIL() << "no win within 20 moves";
}

TEST(SquareCoinE2E, Game2RefusesADiagonalDropThenAnswersAMoveAlongTheRowOnTheDiagonal)
{
    Session s;
    ASSERT_TRUE(s.startGame(1));
    Square start;
    ASSERT_TRUE(waitForCoinSquare(s, start));
    ASSERT_GE(start.column, 8);
    ASSERT_GE(start.row, 6);

    // A little along the row, the coin following, then off every track to the square two left and two down.
    ASSERT_TRUE(carry(s, start, centreOf(start) - QPoint(30, 0), 3));
    const Square diagonal{start.column - 2, start.row - 2};
    s.moveTo(onBoard(centreOf(diagonal) + QPoint(10, -10)));
    s.release(onBoard(centreOf(diagonal)));
    EXPECT_TRUE(s.waitForMessage("wrong move ... try again", red));
    EXPECT_TRUE(s.waitFor("the coin back on its square",
                          [&] { return coinsShown(s) == std::vector<QPoint>{topLeftOf(start)}; }));

    // Left along the row to column 2: the computer must go down to (2, 2).
    const Square drop{2, start.row};
    ASSERT_TRUE(carry(s, start, centreOf(drop), 8));
    EXPECT_TRUE(showsAt(s, sprites().liftMarkSprite, topLeftOf(start)));
    s.release(onBoard(centreOf(drop)));
    Square answer;
    ASSERT_TRUE(watchAnswer(s, drop, "please move ... ", blue, answer));
    EXPECT_EQ(answer, (Square{2, 2}));
    EXPECT_TRUE(emptySquare(s, start));
    EXPECT_TRUE(emptySquare(s, drop));
}

TEST(SquareCoinE2E, Game3AnswersADiagonalDragOnATableSquareAndTheComputerWinsFromThere)
{
    StoredPlayer player{"Tester", "", {}};
    player.levels[2] = 2;
    Session s({.players = {player}});
    s.chooseListedName(0, 1);
    ASSERT_TRUE(s.waitFor("game 3's stored level", [&] { return s.levelShown(2) == 2; }));
    ASSERT_TRUE(s.startGame(2));
    Square start;
    ASSERT_TRUE(waitForCoinSquare(s, start));
    ASSERT_GE(std::min(start.column, start.row), 4);
    ASSERT_NE(start.column, start.row);

    // Diagonally by up to three squares, to a square the computer can win from without reaching the green one.
    const CoinSolver solver{{-1, 0}, {0, -1}, {-1, -1}};
    int steps = 3;
    while (steps >= 1 && solver.losing({start.column - steps, start.row - steps})) --steps;
    ASSERT_GE(steps, 1);
    const Square drop{start.column - steps, start.row - steps};
    ASSERT_TRUE(carry(s, start, centreOf(drop), 6));
    EXPECT_TRUE(showsAt(s, sprites().liftMarkSprite, topLeftOf(start)));
    s.release(onBoard(centreOf(drop)));
    Square answer;
    ASSERT_TRUE(watchAnswer(s, drop, "please move ... ", blue, answer));
    EXPECT_TRUE(contains(solver.moves(drop), answer)) << testing::PrintToString(answer);
    EXPECT_TRUE(solver.losing(answer)) << testing::PrintToString(answer);
    EXPECT_TRUE(emptySquare(s, start));
    ASSERT_GE(answer.column, 1);

    // Every move loses from a table square; to column 0 lets the computer finish at once.
    const Square last{0, answer.row};
    ASSERT_TRUE(carry(s, answer, centreOf(last), 6));
    s.release(onBoard(centreOf(last)));
    Square end;
    ASSERT_TRUE(watchAnswer(s, last, "computer wins", magenta, end));
    EXPECT_EQ(end, (Square{0, 0}));
    EXPECT_TRUE(s.waitFor("game 3's level lowered to 1", [&] { return s.levelShown(2) == 1; }));
}
