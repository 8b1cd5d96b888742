// Game 1 played with the mouse through the real program: a win, a loss, the level on the score panel and in the file.
#include "e2e.h"

#include "graphics/fonts.h"
#include "halloffame/playerstore.h"

namespace {

using namespace e2e;

// A block's cell on the board: columns 1 and 2, levels 1 (bottom) to 12.
QRect cell(int column, int level)
{
    return QRect(column == 1 ? 250 : 330, (12 - level) * 40, 60, 40);
}

// The heights of the two columns as the board shows them: a block is there while its fill is orange (sampled away
// from the cross that marks a block about to go).
std::array<int, 2> heightsShown(Session& s)
{
    const QImage board = s.grab(box1);
    std::array<int, 2> heights{};
    for (int column = 1; column <= 2; ++column)
        for (int level = 1; level <= 12; ++level) {
            const QPoint sample = cell(column, level).topLeft() + QPoint(30, 8);
            if (board.pixelColor(sample) == QColor(255, 128, 0))
                heights[column - 1] = level;
        }
    return heights;
}

// Takes the blocks of `column` from level `from` up: a press on that block, released where the pointer ends.
void take(Session& s, int column, int from, QPoint releaseAt = {})
{
    const QPoint on = onBoard(cell(column, from).center() + QPoint(0, 5));
    s.moveTo(on);
    if (releaseAt.isNull())
        s.click(on);
    else
        s.drag(on, releaseAt);
}

// Plays game 1 to a win: evens the columns whenever they differ, lets the computer open an even start.
::testing::AssertionResult playToAWin(Session& s)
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
        if (auto answered = s.waitFor("the player's turn", [&] {
                heights = heightsShown(s);
                return heights[0] != heights[1] && (s.showsMessage("please move ... ", blue) ||
                                                    s.showsMessage("move or let computer do 1st move", blue));
            });
            !answered)
            return answered;
        const int low = std::min(heights[0], heights[1]);
        take(s, heights[0] > heights[1] ? 1 : 2, low + 1);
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

} // namespace

TEST(Game0E2E, WinRaisesTheLevelWhichComesBackAfterARestart)
{
    Session s;
    s.click(namebox);
    s.type("Tester");
    s.key("Return");
    ASSERT_TRUE(s.waitForMessage(" ", blue));
    ASSERT_TRUE(s.startGame(0));
    ASSERT_TRUE(playToAWin(s));
    EXPECT_EQ(heightsShown(s), (std::array<int, 2>{0, 0}));
    EXPECT_TRUE(s.waitFor("one star for game 1", [&] { return s.levelShown(0) == 1; }));
    EXPECT_TRUE(s.waitForText(totalscore.adjusted(2, 2, -2, -2), "1", fontByHeight(19, true)));

    ASSERT_TRUE(s.close());
    PlayerStore saved(QString::fromStdString(s.scoresFile().string()));
    ASSERT_TRUE(saved.loadHallOfFame().ok);
    ASSERT_EQ(saved.playerCount(), 1);
    EXPECT_EQ(saved.slot(0).nameText(), "Tester");
    EXPECT_EQ(saved.slot(0).packedLevels, 1u);

    s.start();
    EXPECT_EQ(s.levelShown(0), 0);
    s.chooseListedName(0, 1);
    EXPECT_TRUE(s.waitFor("game 1's level read back", [&] { return s.levelShown(0) == 1; }));
    EXPECT_TRUE(s.waitForMessage(" ", blue));
}

TEST(Game0E2E, PressOnABlockThenReleaseOffTheBoardStillMovesAndTheComputerWins)
{
    Session s;
    ASSERT_TRUE(s.startGame(0));
    const auto start = heightsShown(s);
    ASSERT_GE(std::min(start[0], start[1]), 4);
    // The whole left column, the button let go far outside the board: the press already chose the move.
    take(s, 1, 1, QPoint(box1.right() + 60, box1.top() - 40));
    EXPECT_TRUE(s.waitForMessage("computer wins", magenta));
    EXPECT_EQ(heightsShown(s), (std::array<int, 2>{0, 0}));
    EXPECT_EQ(s.levelShown(0), 0);
}
