// Games 7 and 8 played with the mouse through the real program: coins dragged left on the row, the computer's answers
// read from the screen, each game to a win (in game 8 with the golden coin dropped into the pit).
#include "coins.h"
#include "e2e.h"

#include "control/boardlayers.h"

#include <optional>

namespace {

using namespace e2e;

// The middle of square n of the row, where a coin is grabbed and let go.
QPoint square(int n)
{
    return onBoard(QPoint(40 * n + 20, 240));
}

// A pixel of the lift mark on the square a dragged coin came from: where it is in the sprite, and its colour.
struct LiftMarkProbe {
    QPoint at;
    QColor colour;
};

const LiftMarkProbe& liftMarkProbe()
{
    static const LiftMarkProbe probe = [] {
        Sprites sprites;
        makeSprites(sprites);
        const QImage& mark = sprites.liftMarkSprite.image();
        for (int x = 0; x < mark.width(); ++x)
            if ((mark.pixel(x, 20) & 0xFFFFFFu) != keyColourPixel)
                return LiftMarkProbe{QPoint(x, 20), mark.pixelColor(x, 20)};
        return LiftMarkProbe{};
    }();
    return probe;
}

bool ringShown(Session& s, int n)
{
    return s.pixel(onBoard(QPoint(40 * n, 220) + liftMarkProbe().at)) == liftMarkProbe().colour;
}

// Drags the coin of square `from` to square `to` as a person does: moves onto it, presses, nudges it until it lifts,
// moves it with the button held until it is seen over its new square, and lets go there. Returns once the release
// has been handled, when the lift mark is gone: the message line is then up to date as well.
// The coin is taken 3 pixels right of its middle and let go 3 pixels left of the new square's middle (its centre lands
// at offset 14 there), so the next grab of that coin starts with a real movement: the board takes a coin only after the
// pointer has been seen over it, and a press where the pointer already rests would find nothing under it.
// (A release straight after the first movement would be a wrong move: that movement only lifts the coin.)
::testing::AssertionResult slideCoin(Session& s, int from, int to)
{
    const QPoint grab = square(from) + QPoint(3, 0);
    const QPoint drop = square(to) - QPoint(3, 0);
    s.moveTo(grab);
    s.press(grab);
    s.moveTo(grab - QPoint(2, 0));
    if (auto lifted = s.waitFor("the coin lifted", [&] { return ringShown(s, from); }); !lifted)
        return lifted;
    for (int i = 1; i <= 4; ++i) s.moveTo(grab + (drop - grab) * i / 4);
    const auto over = [&] { return s.pixel(onBoard(QPoint(40 * to + 8, 240))) != QColor(255, 255, 243); };
    if (auto shown = s.waitFor("the coin over its new square", over); !shown)
        return shown;
    s.release(drop);
    return s.waitFor("the coin let go", [&] { return !ringShown(s, from); });
}

// Waits until the computer has answered and the row shows what `answered` looks for. Only the message after a
// computer move counts: the one shown before it may still be on screen while the computer's coin slides.
::testing::AssertionResult awaitAnswer(Session& s, const std::function<bool(const std::array<Coin, 16>&)>& answered)
{
    return s.waitFor("the computer's answer",
                     [&] { return s.showsMessage("please move ... ", blue) && answered(rowShown(s)); });
}

} // namespace

TEST(Game6E2E, PlayerWinsByClosingTheGapAfterEveryComputerMove)
{
    Session s;
    ASSERT_TRUE(s.startGame(6));
    std::vector<int> coins = squaresOf(rowShown(s), Coin::plain);
    ASSERT_EQ(coins.size(), 2u);   // level 0
    ASSERT_GE(coins[0], 3);
    if (coins[1] == coins[0] + 1) {
        // A good start for the computer to open: it can only move the left coin.
        const int left = coins[0];
        s.click(compstartBtn);
        ASSERT_TRUE(awaitAnswer(s, [&](const auto& row) {
            const auto now = squaresOf(row, Coin::plain);
            return now.size() == 2 && now[0] < left;
        }));
        coins = squaresOf(rowShown(s), Coin::plain);
    }
    for (int round = 0; round < 20; ++round) {
        const int left = coins[0];
        ASSERT_TRUE(slideCoin(s, coins[1], left + 1));
        if (left == 0)
            break;
        ASSERT_TRUE(awaitAnswer(s, [&](const auto& row) {
            const auto now = squaresOf(row, Coin::plain);
            return now.size() == 2 && now[0] < left && now[1] == left + 1;
        }));
        coins = squaresOf(rowShown(s), Coin::plain);
    }
    EXPECT_TRUE(s.waitForMessage("you have won this game !", green));
    EXPECT_EQ(squaresOf(rowShown(s), Coin::plain), (std::vector<int>{0, 1}));
    EXPECT_EQ(s.levelShown(6), 1);
}

TEST(Game7E2E, PlayerKeepsTheGoldenCoinBesideTheOtherAndDropsItIntoThePit)
{
    Session s;
    ASSERT_TRUE(s.startGame(7));
    auto row = rowShown(s);
    ASSERT_EQ(squaresOf(row, Coin::plain).size(), 1u);   // level 0: one plain coin, the golden one right of it
    ASSERT_EQ(squaresOf(row, Coin::golden).size(), 1u);
    // The plain coin's square, or nothing once it has fallen into the pit; the golden coin's square.
    const auto plain = [](const std::array<Coin, 16>& r) -> std::optional<int> {
        const auto p = squaresOf(r, Coin::plain);
        return p.empty() ? std::nullopt : std::optional<int>(p[0]);
    };
    const auto golden = [](const std::array<Coin, 16>& r) { return squaresOf(r, Coin::golden).at(0); };
    if (golden(row) == *plain(row) + 1) {
        // Good for the computer to open: only the plain coin can move.
        const int left = *plain(row);
        s.click(compstartBtn);
        ASSERT_TRUE(awaitAnswer(s, [&](const auto& r) { return plain(r).value_or(-1) < left; }));
        row = rowShown(s);
    }
    for (int round = 0; round < 20 && plain(row); ++round) {
        const int left = *plain(row);
        ASSERT_TRUE(slideCoin(s, golden(row), left + 1));
        ASSERT_TRUE(awaitAnswer(s, [&](const auto& r) {
            return plain(r).value_or(-1) < left && squaresOf(r, Coin::golden) == std::vector<int>{left + 1};
        }));
        row = rowShown(s);
    }
    ASSERT_FALSE(plain(row));   // the computer has dropped the plain coin into the pit
    ASSERT_TRUE(slideCoin(s, golden(row), 0));
    EXPECT_TRUE(s.waitForMessage("you have won this game !", green));
    EXPECT_TRUE(squaresOf(rowShown(s), Coin::golden).empty());
    // Both coins lie in the pit below square 0, the golden one on top.
    const QImage pit = s.grab(QRect(onBoard(QPoint(0, 300)), QSize(40, 100)));
    EXPECT_EQ(pit.pixelColor(8, 60), QColor(255, 176, 0));     // the golden coin's face; it fell second, at y 340
    EXPECT_EQ(pit.pixelColor(20, 82), QColor(192, 192, 192));  // the plain coin's lowest part below it, at 350
    EXPECT_EQ(s.levelShown(7), 1);
}
