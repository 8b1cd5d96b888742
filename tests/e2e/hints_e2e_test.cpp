// Hints and the review through the real program: H shows the good move in blue on the board, the marked blocks
// taken with the mouse win the game, and R afterwards opens the review with one square per move in its strip.
#include "blocks.h"

#include <QStringList>

#include <cmath>
#include <optional>

namespace {

using namespace e2e;

// The blue of the hint's marks.
const QColor hintBlue(0, 0, 240);

// Where the hint's marks stand on the board: the smallest board rectangle holding every blue pixel, null if none.
QRect hintMarksShown(Session& s)
{
    const QImage board = s.grab(box1);
    QRect marks;
    for (int y = 0; y < board.height(); ++y)
        for (int x = 0; x < board.width(); ++x)
            if (board.pixelColor(x, y) == hintBlue)
                marks |= QRect(x, y, 1, 1);
    return marks;
}

QString blocksText(int count)
{
    return count == 1 ? QStringLiteral("1 block") : QStringLiteral("%1 blocks").arg(count);
}

// The strip's place in the review window; its rows' tops are 14 (the player's) and 40 (the computer's).
const QRect stripPlace(92, 30, 584, 60);

// The squares of the review's strip, counted along the top line of its two rows: the window as a person sees it.
int squaresInStrip(Session& s, const QRect& review)
{
    const QImage shown = s.grab(stripPlace.translated(review.topLeft()));
    const QColor good(0, 192, 0), wrong(255, 0, 0);
    int squares = 0;
    for (const int top : {14, 40}) {
        bool inSquare = false;
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, top + 1);
            const bool coloured = c == good || c == wrong;
            squares += coloured && !inSquare;
            inSquare = coloured;
        }
    }
    return squares;
}

// The strip's column that the orange outline of the chosen move stands round, none while there is no outline.
std::optional<int> chosenColumn(Session& s, const QRect& review)
{
    const QImage shown = s.grab(stripPlace.translated(review.topLeft()));
    long long sumX = 0, count = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            if (c.red() > 240 && c.green() > 100 && c.green() < 150 && c.blue() < 30) {
                sumX += x;
                ++count;
            }
        }
    if (count == 0)
        return std::nullopt;
    // Squares stand 16 pixels apart after a 12-pixel arrow zone; a square's middle is 20 pixels into its column.
    return int(std::lround((double(sumX) / double(count) - 20.0) / 16.0));
}

} // namespace

TEST(HintsE2E, TheMarkedMoveMadeWithTheMouseWinsAndTheReviewShowsEveryMove)
{
    Session s;
    ASSERT_TRUE(s.startGame(0));
    int moves = 0;
    auto heights = heightsShown(s);
    const bool computerOpened = heights[0] == heights[1];
    if (computerOpened) {
        // A "good" start: the hint would find nothing, so the computer opens.
        s.key("h");
        ASSERT_TRUE(s.waitFor("the hint that every move loses", [&] {
            return s.showsMessage("hint: this state is \"good\" ... every move leads to a \"wrong\" state and loses "
                                  "against perfect play",
                                  blue);
        }));
        s.click(compstartBtn);
        ASSERT_TRUE(s.waitFor("the computer's opening", [&] {
            heights = heightsShown(s);
            return heights[0] != heights[1];
        }));
        ++moves;
    }
    for (int round = 0; round < 15; ++round) {
        ASSERT_TRUE(waitForAWinningTurn(s, heights));
        const int taller = heights[0] > heights[1] ? 1 : 2;
        const QString side = taller == 1 ? QStringLiteral("left") : QStringLiteral("right");
        const int take = std::abs(heights[0] - heights[1]);
        s.key("h");
        // The mouse's way to the next step, once: a click on the message line.
        if (round == 0)
            s.click(smallmsgbox);
        else
            s.key("h");
        s.key("h");
        ASSERT_TRUE(s.waitForMessage(
            QStringLiteral("hint: take %1 from the %2 column").arg(blocksText(take), side), blue));
        QRect marks;
        ASSERT_TRUE(s.waitFor("the hint's marks", [&] {
            marks = hintMarksShown(s);
            return !marks.isNull();
        }));
        // The marks go round exactly the blocks the move takes: the lowest of them is the one to press.
        const int column = marks.center().x() < 320 ? 1 : 2;
        const int lowest = 12 - marks.bottom() / 40;
        EXPECT_EQ(column, taller);
        EXPECT_EQ(lowest, std::min(heights[0], heights[1]) + 1);
        EXPECT_EQ(12 - marks.top() / 40, std::max(heights[0], heights[1]));
        takeBlocks(s, column, lowest);
        ++moves;
        ASSERT_TRUE(s.waitFor("the marks gone", [&] { return hintMarksShown(s).isNull(); }));
        if (std::min(heights[0], heights[1]) == 0)
            break;
        ASSERT_TRUE(s.waitFor("the computer's answer", [&] {
            heights = heightsShown(s);
            return heights[0] != heights[1];
        }));
        ++moves;
    }
    ASSERT_TRUE(s.waitForMessage("you have won this game !  (won with a hint: the level stays)", green));
    EXPECT_EQ(s.levelShown(0), 0);

    ASSERT_TRUE(s.otherWindow().isNull());
    s.key("r");
    QRect review;
    ASSERT_TRUE(s.waitFor("the review window", [&] {
        review = s.otherWindow();
        return !review.isNull();
    }));
    // The window may be mapped a moment before it is painted.
    int squares = 0;
    EXPECT_TRUE(
        s.waitFor("one square a move in the strip", [&] { return (squares = squaresInStrip(s, review)) == moves; }))
        << squares << " squares for " << moves << " moves";
    // The list has the keys and opens on the last move; Up chooses the one before. A click on the first move's
    // square chooses that one.
    ASSERT_TRUE(s.waitFor("the last move chosen", [&] { return chosenColumn(s, review) == moves - 1; }));
    if (moves >= 2) {
        s.key("Up");
        ASSERT_TRUE(s.waitFor("the move before chosen", [&] { return chosenColumn(s, review) == moves - 2; }));
    }
    s.click(review.topLeft() + stripPlace.topLeft() + QPoint(20, (computerOpened ? 40 : 14) + 7));
    ASSERT_TRUE(s.waitFor("the first move chosen", [&] { return chosenColumn(s, review) == 0; }));
    s.key("Escape");
    ASSERT_TRUE(s.waitFor("the review closed", [&] { return s.otherWindow().isNull(); }));

    // The mouse's way to the review: a click on the message line.
    s.click(smallmsgbox);
    ASSERT_TRUE(s.waitFor("the review again", [&] { return !s.otherWindow().isNull(); }));
    s.key("Escape");
    ASSERT_TRUE(s.waitFor("the review closed again", [&] { return s.otherWindow().isNull(); }));
}
