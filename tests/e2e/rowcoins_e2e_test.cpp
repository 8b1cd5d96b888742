// Games 4 and 6 through the real program: an X coin dragged along its row with the button held, the O coin's answer.
#include "coins.h"
#include "e2e.h"

#include "games/game3rules.h"
#include "games/game5rules.h"

#include <optional>

namespace {

using namespace e2e;
using rowcoins::Row;

// The X coin is drawn with its top-left corner at `at` (board pixels).
bool xShownAt(Session& s, QPoint at)
{
    const QImage board = s.grab(box1);
    const long isX = distance(board, at, &sprites().coinXSprite);
    return isX < distance(board, at, nullptr) && isX < distance(board, at, &sprites().coinOSprite);
}

// With the button held, moves the pointer to `at` (board pixels, the middle of the dragged coin) until the coin is
// seen there. The first movement after the press only lifts the coin, and the program merges movements that queue
// up, so the pointer keeps twitching by a pixel, as a hand does, until the coin shows.
::testing::AssertionResult dragXTo(Session& s, QPoint at)
{
    int twitch = 0;
    return s.waitFor("the X coin under the pointer", [&] {
        twitch ^= 1;
        s.moveTo(onBoard(at + QPoint(0, twitch)));
        return xShownAt(s, at - QPoint(20, 20));
    });
}

struct XMove {
    int row = 1;   // 1 at the top
    int to = 0;
};

// The player's move: one that leaves the computer a good position when there is one, else row 1's X one square left
// (every start leaves a square between the coins).
template <std::size_t N>
XMove playerMove(const rowcoins::Rows<N>& rows, bool (*isGood)(const rowcoins::Rows<N>&))
{
    for (int r = 1; r <= int(N); ++r)
        for (int c = 0; c < 16; ++c) {
            const rowcoins::Move move{rowcoins::Coin::X, r, rows[r - 1].x, c};
            if (rowcoins::isLegal(rows, move) && isGood(rowcoins::apply(rows, move)))
                return {r, c};
        }
    return {1, rows[0].x - 1};
}

// Starts the game, drags an X coin along its row as a person does, and sees the computer answer on the screen:
// one O coin moved in its row, to a good position when the player left a wrong one, and the player to move again.
template <std::size_t N>
void dragAndSeeTheAnswer(int gameIndex, int top, bool (*isGood)(const rowcoins::Rows<N>&))
{
    Session s;
    ASSERT_TRUE(s.startGame(gameIndex));
    std::optional<rowcoins::Rows<N>> shown;
    ASSERT_TRUE(s.waitFor("the start position", [&] { return (shown = rowsShown<N>(s, top)).has_value(); }));
    const rowcoins::Rows<N> start = *shown;
    const XMove move = playerMove(start, isGood);
    rowcoins::Rows<N> played = start;
    played[move.row - 1].x = move.to;

    // Grabbed in the middle of its square, followed by the eye until it is seen under the pointer at each step.
    const int y = top + 40 * (move.row - 1) + 20;
    const QPoint from(40 * start[move.row - 1].x + 20, y);
    const QPoint to(40 * move.to + 20, y);
    s.moveTo(onBoard(from));
    s.press(onBoard(from));
    for (const QPoint at : {(from + to) / 2, to}) ASSERT_TRUE(dragXTo(s, at));
    s.release(onBoard(to));

    ASSERT_TRUE(s.waitFor("the computer's answer", [&] {
        shown = rowsShown<N>(s, top);
        return shown && *shown != played && s.showsMessage("please move ... ", blue);
    })) << s.saveScreen("rowcoins-" + std::to_string(gameIndex));
    const rowcoins::Rows<N>& answered = *shown;
    int moved = 0;
    for (std::size_t r = 0; r < N; ++r) {
        EXPECT_EQ(answered[r].x, played[r].x) << "row " << r + 1;
        moved += answered[r].o != played[r].o;
    }
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(isGood(answered), !isGood(played));
}

} // namespace

TEST(RowCoinsE2E, GameFourAnswersAnXCoinDraggedAlongItsRow)
{
    dragAndSeeTheAnswer<2>(3, 200, game3rules::isGood);
}

TEST(RowCoinsE2E, GameSixAnswersAnXCoinDraggedAlongItsRow)
{
    dragAndSeeTheAnswer<3>(5, 180, game5rules::isGood);
}
