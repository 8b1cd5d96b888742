// Game 9 through the real program: a can clicked away, then the ball dragged along its track and thrown at a can,
// each answered on the screen; and a whole game won from the keys alone.
#include "e2e.h"

#include "games/game8rules.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

using namespace e2e;

const QColor rowColour(255, 255, 243);

// A can's middle, on the board; the outline of a selection lies beside it, the ball on its track far below.
QPoint canMiddle(int place)
{
    return QPoint(40 * place + 20, 210);
}

// The cans a picture of the board shows, bit i for place i.
std::uint16_t cansIn(const QImage& board)
{
    std::uint16_t cans = 0;
    for (int i = 0; i < 16; ++i)
        if (board.pixelColor(canMiddle(i)) != rowColour)
            cans |= std::uint16_t(1u << i);
    return cans;
}

std::uint16_t cansShown(Session& s)
{
    return cansIn(s.grab(box1));
}

const QColor outlineColour(255, 128, 0);

// The places an orange outline crosses at the row's middle: a can's outline has both sides in its place, a pair's
// one side in each of its two.
std::uint16_t outlinedIn(const QImage& board)
{
    std::uint16_t places = 0;
    for (int x = 0; x < 640; ++x)
        if (board.pixelColor(x, 210) == outlineColour)
            places |= std::uint16_t(1u << (x / 40));
    return places;
}

// Where a selection of cans stands along the row: its middle, in pixels.
int middleOf(std::uint16_t cans)
{
    return 40 * std::countr_zero(cans) + 20 * std::popcount(cans);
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

// After "start", keys alone: the first arrow shows the selection on the leftmost can, the arrows walk it along the row
// over every can and pair there is to take, Enter takes it, and the computer answers; always taking what leaves the
// computer a good row, the player wins. Once the move is made, nothing stays outlined but the cans the computer
// takes next.
TEST(Game8E2E, WonFromTheKeysAloneByChoosingTheGoodMoves)
{
    Session s;
    std::uint16_t cans = 0;
    // A start row that is good for the player to move cannot be won against perfect play: draw another.
    for (int tries = 0;; ++tries) {
        ASSERT_LT(tries, 30) << "no start row that can be won";
        ASSERT_TRUE(s.startGame(8));
        cans = cansShown(s);
        if (!game8rules::isGood(cans))
            break;
        s.click(stopBtn);
        ASSERT_TRUE(s.waitForMessage("Welcome at Nim-games 1..9, select game, name...", blue));
    }

    for (int turn = 0; cans != 0; ++turn) {
        SCOPED_TRACE(testing::Message() << "turn " << turn << ", cans 0x" << std::hex << cans);
        ASSERT_LT(turn, 16);
        const std::vector<std::uint16_t> moves = game8rules::legalMoves(cans);
        const auto good = std::find_if(moves.begin(), moves.end(), [&](std::uint16_t m) {
            return game8rules::isGood(game8rules::apply(cans, m));
        });
        ASSERT_NE(good, moves.end());

        // The first key shows the first move's can; each arrow then goes to the nearest can or pair that way.
        s.key("Right");
        std::uint16_t selected = moves.front();
        for (;;) {
            ASSERT_TRUE(s.waitFor("the selection on the board", [&] { return outlinedIn(s.grab(box1)) == selected; }));
            if (selected == *good)
                break;
            const bool right = middleOf(*good) > middleOf(selected);
            std::optional<std::uint16_t> next;
            for (const std::uint16_t m : moves) {
                const bool thatWay = right ? middleOf(m) > middleOf(selected) : middleOf(m) < middleOf(selected);
                if (thatWay && (!next || std::abs(middleOf(m) - middleOf(selected)) <
                                             std::abs(middleOf(*next) - middleOf(selected))))
                    next = m;
            }
            ASSERT_TRUE(next);
            s.key(right ? "Right" : "Left");
            selected = *next;
        }
        s.key("Return");

        const std::uint16_t after = game8rules::apply(cans, *good);
        QImage moved;
        ASSERT_TRUE(s.waitFor("the chosen cans taken", [&] {
            moved = s.grab(box1);
            return (cansIn(moved) & *good) == 0;
        }));
        if (after == 0) {
            EXPECT_TRUE(s.waitForMessage("you have won this game !", green));
            EXPECT_EQ(outlinedIn(s.grab(box1)), 0);
            break;
        }
        QImage answer;
        ASSERT_TRUE(s.waitFor("the computer's answer", [&] {
            answer = s.grab(box1);
            const std::uint16_t shown = cansIn(answer);
            return std::popcount(shown) < std::popcount(after) && (shown & ~after) == 0 && outlinedIn(answer) == 0 &&
                   s.showsMessage("please move ... ", blue);
        }));
        const std::uint16_t answered = cansIn(answer);
        const std::uint16_t computers = std::uint16_t(after & ~answered);
        EXPECT_TRUE(game8rules::isLegal(after, computers)) << std::hex << computers;
        // Seen right after the move: at most the computer's cans, outlined before they go; no selection left.
        EXPECT_EQ(outlinedIn(moved) & ~computers, 0) << std::hex << outlinedIn(moved);
        cans = answered;
    }
    EXPECT_EQ(cansShown(s), 0);
}
