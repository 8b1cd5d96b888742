// Game 2's board: the first start, the computer's slide tick by tick, and the drag cycle the coin games share.
#include "games/shared/coinboard.h"
#include "games/game1.h"

#include <gtest/gtest.h>

using namespace squareboard;

namespace {

using Game1Board = CoinBoard<Game1>;

constexpr QRgb keyPixel = 0xFFFFF3;

} // namespace

TEST_F(Game1Board, MenuPictureIsTheEmptyBoard)
{
    EXPECT_EQ(differingPixels(host.screen.image(), expectedSquareBoardPixel), 0);
}

TEST_F(Game1Board, FirstNewGameRepaintsTheGreenSquareAndDrawsTheCoin)
{
    host.scripted.push(0);
    host.scripted.push(0);
    game.newGame();
    EXPECT_EQ(game.coinPos(), (Square{15, 11}));
    EXPECT_EQ(screenPixel(20, 460), 0x00F300u);
    EXPECT_EQ(screenPixel(39, 460), 0x00FF03u);
    EXPECT_EQ(screenPixel(20, 479), 0x00FF03u);
    EXPECT_TRUE(coinShownAt(600, 0));
    EXPECT_EQ(screenOffBoard(), 0);
    EXPECT_FALSE(host.layers.boardPending() || host.layers.screenPending());
    EXPECT_FALSE(game.isFinal());
}

TEST_F(Game1Board, NextNewGameClearsThePreviousCoin)
{
    host.scripted = ScriptedRandom({0, 0, 7, 5});
    game.newGame();
    game.newGame();
    EXPECT_EQ(game.coinPos(), (Square{8, 6}));
    EXPECT_EQ(screenPixel(620, 20), keyPixel);
    EXPECT_TRUE(coinShownAt(320, 200));
}

TEST_F(Game1Board, ComputerSlideTakesTwentyTicksPerSquareLessSeven)
{
    checkSlide(*this, {1, 1}, {0}, {0, 1}, 13);
    checkSlide(*this, {15, 0}, {}, {0, 0}, 293);
    checkSlide(*this, {12, 7}, {}, {7, 7}, 93);
    checkSlide(*this, {5, 9}, {}, {5, 5}, 73);
    EXPECT_TRUE(game.isFinal() == false);
}

TEST_F(Game1Board, ComputerReportsOnlyWhenItsMoveIsComplete)
{
    placeCoin({3, 0});
    bool settled = false;
    host.onEvent = [&](ControllerEvent e) {
        settled = e == evComputerMoved && !host.timerOn && game.coinPos() == Square{0, 0} && game.isFinal();
    };
    game.computerMove();
    host.runTimer(game);
    EXPECT_TRUE(settled);
}

TEST_F(Game1Board, HandCursorOnlyOverTheCoinsInnerZone)
{
    placeCoin({8, 6});   // pixels 320..359 x 200..239
    mouse(mouseMove, 100, 100);
    EXPECT_EQ(host.cursorChanges, 0);
    mouse(mouseMove, 330, 210);
    EXPECT_EQ(host.cursor, Qt::PointingHandCursor);
    mouse(mouseMove, 340, 220);
    mouse(mouseMove, 340, 204);   // the band along the grid line
    EXPECT_EQ(host.cursor, Qt::ArrowCursor);
    EXPECT_EQ(host.cursorChanges, 2);
    mouse(mouseDown, 340, 204);   // not over the coin: nothing happens
    mouse(mouseUp, 340, 204);
    EXPECT_TRUE(host.events.empty());
}

TEST_F(Game1Board, AClickOnTheCoinWithoutMovingIsAWrongMove)
{
    placeCoin({8, 6});
    mouse(mouseMove, 340, 220);
    mouse(mouseDown, 340, 220);
    mouse(mouseUp, 340, 220);
    EXPECT_EQ(host.events, std::vector<int>{evWrongMove});
    EXPECT_EQ(game.coinPos(), (Square{8, 6}));
    EXPECT_TRUE(coinShownAt(320, 200));
    EXPECT_EQ(host.cursor, Qt::ArrowCursor);
    EXPECT_EQ(game.drag().stage(), DragCycle::Stage::idle);
}

TEST_F(Game1Board, DraggingLeavesALiftMarkAndDropsTheCoinUnderItsCentre)
{
    placeCoin({8, 6});
    bool settled = false;
    host.onEvent = [&](ControllerEvent) {
        settled = game.drag().stage() == DragCycle::Stage::idle && game.coinPos() == Square{5, 6};
    };
    grabCoin();
    dragTo(200, 203);
    EXPECT_TRUE(coinShownAt(200, 203));
    // The lift mark marks the square the coin came from.
    const TXBitmap& mark = host.layers.sprites.liftMarkSprite;
    int markPixels = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if ((mark.image().pixel(x, y) & 0xFFFFFFu) != keyPixel) {
                ++markPixels;
                EXPECT_EQ(screenPixel(320 + x, 200 + y), mark.image().pixel(x, y) & 0xFFFFFFu);
            }
    EXPECT_GT(markPixels, 100);
    mouse(mouseUp, 220, 223);
    EXPECT_EQ(host.events, std::vector<int>{evPlayerMoved});
    EXPECT_TRUE(settled);
    EXPECT_TRUE(coinShownAt(200, 200));
    EXPECT_EQ(screenOffBoard(), 0);   // lift mark gone, no dragged frame left
    EXPECT_EQ(host.cursor, Qt::ArrowCursor);
}

TEST_F(Game1Board, DropsAlongBothTracks)
{
    struct Case {
        int px, py;          // the dragged coin's top-left corner at the release
        Square from, to;     // to == from: a wrong move
    };
    const Case cases[] = {
        {0, 200, {8, 6}, {0, 6}},    {280, 214, {8, 6}, {7, 6}},   // 14 below the row still on track 1
        {320, 440, {8, 6}, {8, 0}},  {306, 310, {8, 6}, {8, 3}},   // 14 left of the column on track 2
        {174, 200, {8, 6}, {4, 6}},  // the centre at offset 34 of column 4: still its inner zone
        {175, 200, {8, 6}, {8, 6}},  // offset 35: the band along the grid line
        {185, 200, {8, 6}, {8, 6}},  // offset 5 of column 5: the band
        {186, 200, {8, 6}, {5, 6}},
        {320, 455, {8, 6}, {8, 6}},  // the band along the board's bottom edge
        {325, 200, {8, 6}, {8, 6}},  // its own square
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.px << "," << c.py);
        placeCoin(c.from);
        host.events.clear();
        grabCoin();
        dropAt(c.px, c.py);
        EXPECT_EQ(game.coinPos(), c.to);
        EXPECT_EQ(host.events, std::vector<int>{c.to == c.from ? evWrongMove : evPlayerMoved});
        EXPECT_EQ(screenOffBoard(), 0);
    }
}

TEST_F(Game1Board, OffTheTracksTheCoinStaysAtItsLastPlaceAndCannotBeDropped)
{
    // Track 1 ends 10 pixels right of the square, but track 2 holds the coin up to 14 pixels right of its column;
    // track 2 starts 15 pixels above the square.
    placeCoin({8, 6});
    struct Case {
        int lastOnX, lastOnY, offX, offY;
    };
    for (const Case& c : {Case{334, 200, 335, 200}, Case{320, 186, 320, 185}, Case{200, 214, 200, 215}}) {
        SCOPED_TRACE(testing::Message() << c.offX << "," << c.offY);
        host.events.clear();
        grabCoin();
        dragTo(c.lastOnX, c.lastOnY);
        EXPECT_TRUE(coinShownAt(c.lastOnX, c.lastOnY));
        dragTo(c.offX, c.offY);
        EXPECT_TRUE(coinShownAt(c.lastOnX, c.lastOnY));   // the screen keeps the last frame
        EXPECT_FALSE(game.drag().trackHit());
        mouse(mouseUp, c.offX + 20, c.offY + 20);
        EXPECT_EQ(host.events, std::vector<int>{evWrongMove});
        EXPECT_EQ(game.coinPos(), (Square{8, 6}));
        EXPECT_EQ(screenOffBoard(), 0);
    }
}

TEST_F(Game1Board, EachDragStepCopiesOnlyTheOldAndNewPlace)
{
    placeCoin({8, 6});
    grabCoin();
    dragTo(300, 200);
    areas.clear();
    dragTo(297, 201);
    EXPECT_EQ(areas, std::vector<int>{43 * 41});
}

TEST_F(Game1Board, NewGameEndsAnUnfinishedDragOrSlide)
{
    placeCoin({8, 6});
    grabCoin();
    dragTo(300, 200);
    host.scripted = ScriptedRandom({0, 0});
    game.newGame();
    EXPECT_EQ(game.drag().stage(), DragCycle::Stage::idle);
    EXPECT_FALSE(game.drag().trackHit());
    mouse(mouseUp, 320, 220);   // a late release is ignored
    EXPECT_TRUE(host.events.empty());

    game.computerMove();
    for (int i = 0; i < 5; ++i) game.timerTick();
    host.scripted = ScriptedRandom({0, 0});
    game.newGame();
    EXPECT_FALSE(host.timerOn);
    const Square start = game.coinPos();
    game.timerTick();   // a late tick changes nothing
    EXPECT_TRUE(host.events.empty());
    EXPECT_EQ(game.coinPos(), start);
    EXPECT_EQ(screenOffBoard(), 0);   // no frame of the slide left behind
}
