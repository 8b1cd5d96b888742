// Game 1 played with the mouse through the real program: a win, a loss, the level on the score panel and in the file.
#include "blocks.h"
#include "e2e.h"

#include "graphics/fonts.h"
#include "halloffame/playerstore.h"

using namespace e2e;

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
    takeBlocks(s, 1, 1, QPoint(box1.right() + 60, box1.top() - 40));
    EXPECT_TRUE(s.waitForMessage("computer wins", magenta));
    EXPECT_EQ(heightsShown(s), (std::array<int, 2>{0, 0}));
    EXPECT_EQ(s.levelShown(0), 0);
}

namespace {

// The keyboard's selection as the board shows it: its dark blue inner line gives the column and how many blocks it
// takes; none when no selection is shown.
std::optional<std::pair<int, int>> selectionShown(Session& s)
{
    const QImage board = s.grab(box1);
    int top = board.height(), bottom = -1, left = board.width();
    for (int y = 0; y < board.height(); ++y)
        for (int x = 240; x < 400; ++x)
            if (board.pixelColor(x, y) == QColor(0, 0, 128)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
            }
    if (bottom < 0)
        return std::nullopt;
    // The line stands 5 pixels inside the taken blocks' rectangle at the top and 6 at the bottom.
    return std::pair{left < 320 ? 1 : 2, (bottom + 6 + 1 - (top - 5)) / 40};
}

// Selects `count` blocks of `column` with the arrows and takes them with Enter.
::testing::AssertionResult takeWithKeys(Session& s, int column, int count)
{
    s.key("Down");   // the first key shows the selection: the left column's top block
    std::optional<std::pair<int, int>> shown;
    if (auto seen = s.waitFor("the selection", [&] { return (shown = selectionShown(s)).has_value(); }); !seen)
        return seen;
    if (column == 2) {
        s.key("Right");
        if (auto moved = s.waitFor("the selection in the right column", [&] {
                shown = selectionShown(s);
                return shown && shown->first == 2;
            });
            !moved)
            return moved;
    }
    for (int n = shown->second; n < count; ++n) s.key("Down");
    for (int n = shown->second; n > count; --n) s.key("Up");
    if (auto right = s.waitFor("the selection on the blocks to take",
                               [&] { return selectionShown(s) == std::pair{column, count}; });
        !right)
        return right;
    s.key("Return");
    return s.waitFor("the selection gone with the move", [&] { return !selectionShown(s); });
}

} // namespace

// Game 1 from the keyboard alone once it is chosen: Enter takes the name and starts, Tab reaches "computer move1"
// when the start is even, and the arrows and Enter take the blocks that even the columns, until the player wins.
TEST(Game0E2E, WonWithTheKeyboardAloneNoSelectionLeftBehind)
{
    Session s;
    s.click(namebox);
    s.type("Keys");
    s.click(gameButton(0));
    s.key("Return");   // the name box still has the keys: the name is taken, "start" gets them
    s.key("Return");
    ASSERT_TRUE(s.waitForMessage("move or let computer do 1st move", blue));
    auto heights = heightsShown(s);
    if (heights[0] == heights[1]) {
        for (int tab = 0; tab < 3; ++tab) s.key("Tab");   // "help", "hall of fame", "computer move1"
        s.key("space");
        ASSERT_TRUE(s.waitForMessage("please move ... ", blue));
    }
    for (int round = 0; round < 30; ++round) {
        ASSERT_TRUE(waitForAWinningTurn(s, heights));
        const int taller = heights[0] > heights[1] ? 1 : 2;
        ASSERT_TRUE(takeWithKeys(s, taller, std::abs(heights[0] - heights[1])));
        if (std::min(heights[0], heights[1]) == 0) {
            ASSERT_TRUE(s.waitForMessage("you have won this game !", green));
            EXPECT_EQ(heightsShown(s), (std::array<int, 2>{0, 0}));
            EXPECT_FALSE(selectionShown(s));
            return;
        }
    }
    FAIL() << "no win within 30 moves";
}
