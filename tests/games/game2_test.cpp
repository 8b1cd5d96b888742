// Game 3's board: the diagonal track, refused drops beside the diagonal, and diagonal slides.
#include "games/shared/coinboard.h"
#include "games/game2.h"

#include <gtest/gtest.h>

using namespace squareboard;

namespace {

using Game2Board = CoinBoard<Game2>;

} // namespace

TEST_F(Game2Board, MenuPictureIsTheEmptyBoard)
{
    EXPECT_EQ(differingPixels(host.screen.image(), expectedSquareBoardPixel), 0);
}

TEST(Game2Tracks, TheDiagonalEndsWhereItFirstMeetsTheLeftOrBottomLimit)
{
    const CoinTracks low = Game2::tracks({3, 2});     // L + T = 480
    EXPECT_EQ(low.count, 3);
    EXPECT_EQ(low.segment[2].x1, 130);
    EXPECT_EQ(low.segment[2].y1, 350);
    EXPECT_EQ(low.segment[2].x2, 30);
    EXPECT_EQ(low.segment[2].y2, 450);
    const CoinTracks high = Game2::tracks({5, 10});   // L + T = 240
    EXPECT_EQ(high.segment[2].x2, -10);
    EXPECT_EQ(high.segment[2].y2, 250);
    EXPECT_EQ(high.segment[0].x1, -15);
    EXPECT_EQ(high.segment[1].y2, 460);
}

TEST_F(Game2Board, SlidesDiagonallyInBothAxesAtOnce)
{
    checkSlide(*this, {4, 7}, {2}, {1, 4}, 53);   // a good square: a random diagonal step of 3
    checkSlide(*this, {5, 5}, {}, {0, 0}, 93);
    checkSlide(*this, {9, 4}, {}, {7, 4}, 33);
    EXPECT_TRUE(game.isFinal() == false);
}

TEST_F(Game2Board, DropsAlongTheDiagonalFollowTheMoveRule)
{
    struct Case {
        int px, py;   // the dragged coin's top-left corner at the release
        Square to;    // (10,6): a wrong move
    };
    const Case cases[] = {
        {320, 280, {8, 4}},    // two squares down the diagonal
        {200, 400, {5, 1}},
        {334, 250, {10, 6}},   // centre in a corner of (8,5), beside the diagonal: not a move, refused
        {306, 310, {10, 6}},   // likewise in a corner of (8,3)
        {335, 245, {10, 6}},   // offsets 35 and 25 in (8,5): the grid band
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.px << "," << c.py);
        placeCoin({10, 6});   // pixels 400..439 x 200..239
        host.events.clear();
        grabCoin();
        dragTo(c.px, c.py);
        EXPECT_TRUE(game.drag().trackHit());
        mouse(mouseUp, c.px + 20, c.py + 20);
        EXPECT_EQ(game.coinPos(), c.to);
        EXPECT_EQ(host.events, std::vector<int>{(c.to == Square{10, 6}) ? evWrongMove : evPlayerMoved});
        EXPECT_EQ(screenOffBoard(), 0);
    }
}

TEST_F(Game2Board, BeyondTheDiagonalsEndTheCoinIsNotDrawnAndCannotBeDropped)
{
    placeCoin({3, 2});   // the diagonal runs from (130, 350) to (30, 450)
    grabCoin();
    dragTo(31, 449);
    EXPECT_TRUE(coinShownAt(31, 449));
    dragTo(29, 451);
    EXPECT_FALSE(game.drag().trackHit());
    EXPECT_TRUE(coinShownAt(31, 449));
    mouse(mouseUp, 49, 471);
    EXPECT_EQ(host.events, std::vector<int>{evWrongMove});
    EXPECT_EQ(game.coinPos(), (Square{3, 2}));
}

TEST_F(Game2Board, StartsFromTheScriptedDraws)
{
    host.scripted = ScriptedRandom({4, 0, 0, 1});   // (11,11) is on the diagonal: drawn again
    game.newGame();
    EXPECT_EQ(game.coinPos(), (Square{15, 10}));
    EXPECT_TRUE(coinShownAt(600, 40));
    EXPECT_EQ(screenPixel(20, 460), 0x00F300u);
}
