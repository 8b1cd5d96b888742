// Game 5 played through the real program, with the mouse and from the keyboard alone: X coins carried round the ring
// to a win, each O coin's answer read off the screen.
#include "e2e.h"
#include "keyboard.h"

#include "games/game4.h"
#include "games/game4rules.h"
#include "games/shared/ringboard.h"

#include <optional>

namespace {

using namespace e2e;
using namespace game4rules;

QPoint centreOf(int compartment)
{
    const TRect r = ringboard::compartmentRect(compartment);
    return {r.Left + 20, r.Top + 20};
}

// The ring as the board shows it, or nothing while it shows no clean X, X, O, O round the ring (an O coin on its way).
// A compartment holds a coin when its orange rim shows left of the centre; the X's strokes cross in the middle, where
// the O shows the coin's grey face.
std::optional<Ring> ringShown(Session& s)
{
    const QImage board = s.grab(box1);
    std::vector<std::pair<int, char>> coins;   // compartment and letter, clockwise from 0
    for (int i = 0; i < compartments; ++i) {
        const QPoint c = centreOf(i);
        const QColor rim = board.pixelColor(c + QPoint(-15, 0));
        if (!(rim.red() > 200 && rim.green() > 90 && rim.green() < 170 && rim.blue() < 80))
            continue;
        int white = 0;
        for (int dy = -3; dy < 3; ++dy)
            for (int dx = -3; dx < 3; ++dx) white += qGray(board.pixel(c + QPoint(dx, dy))) > 225;
        coins.emplace_back(i, white >= 8 ? 'X' : 'O');
    }
    if (coins.size() != 4)
        return std::nullopt;
    for (std::size_t first = 0; first < 4; ++first) {
        const auto at = [&](std::size_t k) { return coins[(first + k) % 4]; };
        if (at(0).second == 'X' && at(1).second == 'X' && at(2).second == 'O' && at(3).second == 'O')
            return Ring{at(0).first, at(1).first, at(2).first, at(3).first};
    }
    return std::nullopt;
}

bool playersTurn(Session& s)
{
    return s.showsMessage("please move ... ", blue) || s.showsMessage("move or let computer do 1st move", blue) ||
           s.showsMessage("wrong move ... try again", red);
}

// Takes an X coin at its centre and carries it round the ring, compartment by compartment, clockwise (+1) or
// counter-clockwise (-1), with the button held; lets go on `to`.
void carry(Session& s, int from, int to, int direction)
{
    s.press(onBoard(centreOf(from)));
    for (int at = from; at != to;) {
        at = (at + direction + compartments) % compartments;
        s.moveTo(onBoard(centreOf(at)));
    }
    s.release(onBoard(centreOf(to)));
    // Off the coin again, as a hand does: the next press on it must come after a movement onto it, and the program
    // drops a movement that merely returns to where the pointer was last seen.
    s.moveTo(onBoard({320, 240}));
}

// Waits for the player's turn with the X coins where `before` has them and an O coin moved away from there.
::testing::AssertionResult waitForAnswer(Session& s, const Ring& before, Ring& ring)
{
    return s.waitFor("the computer's answer", [&] {
        const std::optional<Ring> shown = ringShown(s);
        if (!shown || (*shown)[X1] != before[X1] || (*shown)[X2] != before[X2] || *shown == before || !playersTurn(s))
            return false;
        ring = *shown;
        return true;
    });
}

// The winning move from a ring that is not good: the X coin that evens the two X-to-O runs.
Ring winningMove(const Ring& ring)
{
    const Gaps g = gaps(ring);
    Ring after = ring;
    if (g.d1 > g.d2)
        after[X2] = (ring[O1] - g.d2 - 1 + compartments) % compartments;
    else
        after[X1] = (ring[O2] + g.d1 + 1) % compartments;
    return after;
}

// From the keyboard alone: the first key shows the selection on a coin, the arrows bring it to the X coin on `from`,
// Return takes that up over its nearest target, the arrows steer the target to `to`, Return puts the coin down.
::testing::AssertionResult moveByKeys(Session& s, int from, int to, const char* firstKey)
{
    s.key(firstKey);
    if (auto chosen = steerSelection(s, centreOf(from)); !chosen)
        return chosen << " (choosing the coin)";
    s.key("Return");
    if (auto up = s.waitFor("the coin taken up",
                            [&] {
                                const std::optional<QPoint> at = selectionShown(s);
                                return at && (*at - centreOf(from)).manhattanLength() > 8;
                            });
        !up)
        return up;
    if (auto steered = steerSelection(s, centreOf(to)); !steered)
        return steered << " (choosing the target)";
    s.key("Return");
    return ::testing::AssertionSuccess();
}

// Waits for the ring of the game just started to show.
::testing::AssertionResult waitForStart(Session& s, Ring& ring)
{
    return s.waitFor("the start position", [&] {
        const std::optional<Ring> shown = ringShown(s);
        if (shown)
            ring = *shown;
        return shown.has_value();
    });
}

} // namespace

TEST(Game4E2E, WonFromTheKeyboardAloneByEveningTheRuns)
{
    Session s;
    ASSERT_TRUE(s.startGame(4));
    Ring ring{};
    ASSERT_TRUE(waitForStart(s, ring));
    if (isGood(ring)) {
        // A start the player to move would lose: the computer moves first.
        const Ring start = ring;
        computerFirstWithKeys(s);
        ASSERT_TRUE(waitForAnswer(s, start, ring));
    }

    // X2 taken up and put back with Escape, then the selection dropped with Escape: no mark, nothing moved.
    s.key("Right");
    ASSERT_TRUE(steerSelection(s, centreOf(ring[X2])));
    s.key("space");
    ASSERT_TRUE(s.waitFor("X2 taken up", [&] {
        const std::optional<QPoint> at = selectionShown(s);
        return at && (*at - centreOf(ring[X2])).manhattanLength() > 8;
    }));
    s.key("Escape");
    ASSERT_TRUE(s.waitFor("X2 selected again", [&] {
        const std::optional<QPoint> at = selectionShown(s);
        return at && (*at - centreOf(ring[X2])).manhattanLength() <= 8;
    }));
    s.key("Escape");
    ASSERT_TRUE(s.waitFor("no selection, the ring as it was",
                          [&] { return !selectionShown(s) && ringShown(s) == ring; }));

    for (int round = 0; round < 30; ++round) {
        ASSERT_FALSE(isGood(ring));
        const Ring after = winningMove(ring);
        const Coin coin = after[X1] != ring[X1] ? X1 : X2;
        ASSERT_TRUE(moveByKeys(s, ring[coin], after[coin], round % 2 == 0 ? "Down" : "Return")) << "round " << round;
        if (isFinal(after)) {
            ASSERT_TRUE(s.waitForMessage("you have won this game !", green));
            EXPECT_EQ(ringShown(s), after);
            EXPECT_FALSE(selectionShown(s));
            EXPECT_TRUE(s.waitFor("one star for game 5", [&] { return s.levelShown(4) == 1; }));
            return;
        }
        ASSERT_TRUE(waitForAnswer(s, after, ring)) << "round " << round;
        EXPECT_FALSE(selectionShown(s)) << "round " << round;
    }
    FAIL() << "no win within 30 moves";
}

TEST(Game4E2E, PlayerCarriesXCoinsRoundTheRingToAWin)
{
    Session s;
    ASSERT_TRUE(s.startGame(4));
    Ring ring{};
    ASSERT_TRUE(waitForStart(s, ring));
    EXPECT_EQ(ring[X1], 0);
    if (isGood(ring)) {
        const Ring before = ring;
        s.click(compstartBtn);
        ASSERT_TRUE(waitForAnswer(s, before, ring));
    }

    // X2 carried onto O1 is refused and put back.
    carry(s, ring[X2], ring[O1], +1);
    ASSERT_TRUE(s.waitForMessage("wrong move ... try again", red));
    EXPECT_EQ(ringShown(s), ring);

    for (int round = 0; round < 30; ++round) {
        ASSERT_FALSE(isGood(ring));
        const Gaps g = gaps(ring);
        Ring after = ring;
        if (g.d1 > g.d2) {
            after[X2] = (ring[O1] - g.d2 - 1 + compartments) % compartments;
            carry(s, ring[X2], after[X2], +1);
        } else {
            after[X1] = (ring[O2] + g.d1 + 1) % compartments;
            carry(s, ring[X1], after[X1], -1);
        }
        if (isFinal(after)) {
            ASSERT_TRUE(s.waitForMessage("you have won this game !", green));
            EXPECT_EQ(ringShown(s), after);
            // A random start one move from the end is won at once, with no answer to wait for; every other move
            // was answered above.
            EXPECT_TRUE(s.waitFor("one star for game 5", [&] { return s.levelShown(4) == 1; }));
            return;
        }
        ASSERT_TRUE(waitForAnswer(s, after, ring)) << "round " << round;
    }
    FAIL() << "no win within 30 moves";
}
