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
