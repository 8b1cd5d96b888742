// Game 9 played with the mouse through the real program: a can clicked away, then the ball dragged along its track
// and thrown at a can, each answered on the screen.
#include "e2e.h"

#include <bit>
#include <cstdint>

namespace {

using namespace e2e;

const QColor rowColour(255, 255, 243);

// A can's middle, on the board; the outline of a selection lies beside it, the ball on its track far below.
QPoint canMiddle(int place)
{
    return QPoint(40 * place + 20, 210);
}

// The cans as the board shows them, bit i for place i.
std::uint16_t cansShown(Session& s)
{
    const QImage board = s.grab(box1);
    std::uint16_t cans = 0;
    for (int i = 0; i < 16; ++i)
        if (board.pixelColor(canMiddle(i)) != rowColour)
            cans |= std::uint16_t(1u << i);
    return cans;
}

// One move takes them all: a single can or two neighbours.
bool oneMoveLeft(std::uint16_t cans)
{
    return std::popcount(cans) == 1 || (std::popcount(cans) == 2 && (cans & (cans >> 1)) != 0);
}

} // namespace

TEST(Game8E2E, ACanClickedAwayAndACanHitByTheBallAreEachAnswered)
{
    Session s;
    ASSERT_TRUE(s.startGame(8));
    const std::uint16_t start = cansShown(s);
    ASSERT_GE(std::popcount(start), 3);   // every start row of level 0 has three cans or more

    // A click on a can that does not leave the computer a last move.
    int clicked = -1;
    for (int i = 0; i < 16 && clicked < 0; ++i)
        if ((start >> i & 1) && !oneMoveLeft(std::uint16_t(start & ~(1u << i)))) clicked = i;
    ASSERT_GE(clicked, 0);
    s.moveTo(onBoard(canMiddle(clicked)));
    s.click(onBoard(canMiddle(clicked)));
    ASSERT_TRUE(s.waitForMessage("please move ... ", blue));
    const std::uint16_t afterAnswer = cansShown(s);
    EXPECT_EQ(afterAnswer & (1u << clicked), 0u);
    const int taken = std::popcount(start) - std::popcount(afterAnswer);
    EXPECT_TRUE(taken == 2 || taken == 3) << taken;   // the player's can and the computer's one or two
    ASSERT_NE(afterAnswer, 0);

    // The ball, still at the left end of its track, taken in its middle and let go under a can.
    const int target = std::countr_zero(afterAnswer);
    const QPoint ball = onBoard(QPoint(20, 370));
    s.moveTo(ball);
    s.drag(ball, onBoard(QPoint(40 * target + 20, 370)));
    EXPECT_TRUE(s.waitFor("the ball's can knocked away",
                          [&] { return s.pixel(onBoard(canMiddle(target))) == rowColour; }));
    if (afterAnswer == (1u << target)) {
        EXPECT_TRUE(s.waitForMessage("you have won this game !", green));
    } else {
        // The old "please move ... " stays up while the ball flies: the answer is the computer's cans gone too.
        EXPECT_TRUE(s.waitFor("the computer's answer to the throw", [&] {
            return std::popcount(cansShown(s)) < std::popcount(afterAnswer) - 1 &&
                   (s.showsMessage("please move ... ", blue) || s.showsMessage("computer wins", magenta));
        }));
    }
    // The ball is back on its track, under the place it was thrown at.
    EXPECT_NE(s.pixel(onBoard(QPoint(40 * target + 20, 370))), QColor(255, 255, 211));
}
