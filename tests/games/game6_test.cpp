// Game 7's board: the menu picture, start positions, the computer's slide, and dragging a coin left along its strip.
#include "games/shared/coinrow.h"
#include "games/game6.h"

#include <gtest/gtest.h>

using game6rules::fromCoins;

namespace {

using Game6Board = CoinRow<Game6>;

constexpr QRgb keyPixel = 0xFFFFF3;

} // namespace

TEST_F(Game6Board, MenuPictureIsTheEmptyRow)
{
    EXPECT_EQ(differingPixels(host.screen.image(), [](int x, int y) { return expectedRowBoardPixel(220, 1, x, y); }), 0);
}

TEST_F(Game6Board, NewGameDrawsTheLevelsCoinsOnAnEmptyRow)
{
    struct Case {
        int level;
        std::vector<int> draws;
        std::vector<int> coins;
    };
    const Case cases[] = {
        {0, {2, 3}, {5, 9}},
        {2, {0, 1, 2}, {1, 3, 6}},
        {5, {4, 0, 1, 0, 0}, {6, 7, 9, 10, 11}},
        {3, {0, 0, 0, 0}, {2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_TRUE(startLevel(c.level, c.draws));
        EXPECT_EQ(game.squares(), fromCoins(c.coins));
        for (int square = 0; square < 16; ++square) {
            const bool coin = std::find(c.coins.begin(), c.coins.end(), square) != c.coins.end();
            EXPECT_EQ(coinShownAt(40 * square, 220), coin) << square;
            if (!coin) {
                EXPECT_EQ(screenPixel(40 * square + 20, 240), keyPixel) << square;
            }
        }
        EXPECT_EQ(screenOffBoard(), 0);
        EXPECT_FALSE(host.layers.boardPending() || host.layers.screenPending());
        EXPECT_FALSE(game.isFinal());
    }
}

TEST(Game6, FinalOnlyWhenAllCoinsArePackedFromTheLeft)
{
    FakeHost host;
    Game6 game(host);
    const std::pair<std::vector<int>, bool> cases[] = {
        {{0, 1}, true}, {{0, 1, 2, 3, 4}, true}, {{1, 2}, false}, {{0, 2}, false}, {{0, 1, 2, 4}, false},
    };
    for (const auto& [coins, final] : cases) {
        game.setPosition(fromCoins(coins));
        EXPECT_EQ(game.isFinal(), final) << coins.size();
    }
}

TEST_F(Game6Board, ComputerSlidesTwentyTicksPerSquareLessSeven)
{
    struct Case {
        std::vector<int> coins;
        std::vector<int> draws;
        game6rules::Move move;
        int ticks;
    };
    const Case cases[] = {
        {{3, 5}, {}, {6, 5, 4}, 13},                   // nim-sum 1: the right coin closes the gap
        {{0, 2, 3}, {0, 0}, {5, 2, 1}, 13},            // good: the coin at 2 is the only one that can move
        {{0, 15}, {}, {6, 15, 1}, 273},                // across the whole row
        {{1, 4, 6, 11, 15}, {}, {3, 4, 3}, 13},        // a pair's left coin widens its gap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins.size());
        game.setPosition(fromCoins(c.coins));
        host.scripted = ScriptedRandom(c.draws);
        host.events.clear();
        EXPECT_EQ(runComputerSlide(c.move, host.layers.sprites.coinSprite), c.ticks);
        EXPECT_EQ(game.squares(), game6rules::apply(fromCoins(c.coins), c.move));
        EXPECT_TRUE(coinShownAt(40 * c.move.to, 220));   // snapped onto its square
        EXPECT_EQ(screenPixel(40 * c.move.from + 20, 240), keyPixel);
        EXPECT_EQ(screenOffBoard(), 0);                  // and no stray frame left anywhere
    }
}

TEST_F(Game6Board, ComputerReportsOnlyWhenItsMoveIsComplete)
{
    game.setPosition(fromCoins({0, 2}));
    bool settled = false;
    host.onEvent = [&](ControllerEvent e) { settled = e == evComputerMoved && !host.timerOn && game.isFinal(); };
    game.computerMove();
    host.runTimer(game);
    EXPECT_TRUE(settled);
}

TEST_F(Game6Board, NewGameEndsAnUnfinishedDragOrSlide)
{
    game.setPosition(fromCoins({3, 9}));
    grabSquare(9);
    dragTo(300, 222);
    EXPECT_EQ(host.cursor, Qt::PointingHandCursor);
    host.scripted = ScriptedRandom({2, 3});
    game.newGame();
    EXPECT_EQ(game.drag().stage(), DragCycle::Stage::idle);
    EXPECT_EQ(host.cursor, Qt::ArrowCursor);
    EXPECT_EQ(screenOffBoard(), 0);   // neither the dragged coin nor the lift mark is left
    mouse(mouseUp, 320, 242);         // a late release is ignored
    EXPECT_TRUE(host.events.empty());

    game.computerMove();
    for (int i = 0; i < 5; ++i) game.timerTick();
    game.newGame();
    EXPECT_FALSE(host.timerOn);
    EXPECT_FALSE(game.animation().running());
    const game6rules::Squares start = game.squares();
    game.timerTick();                 // a late tick changes nothing
    EXPECT_TRUE(host.events.empty());
    EXPECT_EQ(game.squares(), start);
    EXPECT_EQ(screenOffBoard(), 0);
}

TEST_F(Game6Board, HandCursorOnlyOverACoinsInnerZone)
{
    game.setPosition(fromCoins({3, 9}));
    const struct {
        int x, y;
        Qt::CursorShape cursor;
    } steps[] = {
        {140, 240, Qt::PointingHandCursor}, {100, 240, Qt::ArrowCursor},   // square 2 is empty
        {366, 240, Qt::PointingHandCursor}, {365, 240, Qt::ArrowCursor},   // offset 5: the band along the line
        {380, 226, Qt::PointingHandCursor}, {380, 225, Qt::ArrowCursor},   // likewise above
        {394, 254, Qt::PointingHandCursor}, {394, 255, Qt::ArrowCursor},
    };
    for (const auto& s : steps) {
        mouse(mouseMove, s.x, s.y);
        EXPECT_EQ(host.cursor, s.cursor) << s.x << "," << s.y;
    }
    EXPECT_EQ(host.cursorChanges, 8);
    mouse(mouseDown, 394, 255);   // not over a coin: nothing happens
    mouse(mouseUp, 394, 255);
    EXPECT_TRUE(host.events.empty());
}

TEST_F(Game6Board, AClickOnACoinWithoutMovingIsAWrongMove)
{
    game.setPosition(fromCoins({3, 9}));
    mouse(mouseMove, 380, 240);
    mouse(mouseDown, 380, 240);
    mouse(mouseUp, 380, 240);
    EXPECT_EQ(host.events, std::vector<int>{evWrongMove});
    EXPECT_EQ(game.squares(), fromCoins({3, 9}));
    EXPECT_TRUE(coinShownAt(360, 220));
    EXPECT_EQ(host.cursor, Qt::ArrowCursor);
    EXPECT_EQ(game.drag().stage(), DragCycle::Stage::idle);
}

TEST_F(Game6Board, TheLiftMarkShowsAsSoonAsTheCoinIsLifted)
{
    game.setPosition(fromCoins({3, 9}));
    mouse(mouseMove, 380, 240);
    mouse(mouseDown, 380, 240);
    mouse(mouseMove, 380, 300);   // the first movement, already far off the strip
    EXPECT_TRUE(spriteShownAt(host.layers.sprites.liftMarkSprite, 360, 220));
    EXPECT_FALSE(game.drag().trackHit());
}

TEST_F(Game6Board, DropsAlongTheStrip)
{
    struct Case {
        std::vector<int> coins;
        int from;     // the square of the coin dragged
        int px, py;   // its top-left corner at the release
        int to;       // its square afterwards; `from`: a wrong move
    };
    const Case cases[] = {
        {{3, 9}, 9, 160, 220, 4},
        {{3, 9}, 9, 146, 220, 4},   // the strip's left end: the centre at offset 6 of square 4
        {{3, 9}, 9, 145, 220, 9},   // on the end point: off the strip
        {{3, 9}, 9, 334, 220, 8},   // the centre 6 pixels into the next square
        {{3, 9}, 9, 335, 220, 9},   // 5 pixels: the band along the grid line
        {{3, 9}, 9, 374, 220, 9},   // its own square
        {{3, 9}, 9, 376, 220, 9},   // beyond the strip's right end
        {{3, 9}, 9, 290, 234, 7},   // 14 pixels below the row
        {{3, 9}, 9, 290, 235, 9},   // 15: off the strip
        {{3, 9}, 9, 290, 206, 7},   // 14 above
        {{3, 9}, 3, -14, 220, 0},   // the leftmost coin's strip runs past the left edge
        {{3, 9}, 3, -15, 220, 3},
        {{4, 5}, 5, 186, 220, 5},   // a coin beside its neighbour only reaches its own square
        {{4, 5}, 5, 184, 220, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.px << "," << c.py);
        const game6rules::Squares before = fromCoins(c.coins);
        const auto slot = std::find(before.begin(), before.end(), c.from) - before.begin();
        game.setPosition(before);
        host.events.clear();
        grabSquare(c.from);
        dropAt(c.px, c.py);
        EXPECT_EQ(game.squares()[slot], c.to);
        EXPECT_EQ(host.events, std::vector<int>{c.to != c.from ? evPlayerMoved : evWrongMove});
        EXPECT_TRUE(coinShownAt(40 * c.to, 220));
        EXPECT_EQ(screenOffBoard(), 0);   // lift mark and dragged frame gone
        EXPECT_EQ(host.cursor, Qt::ArrowCursor);
        EXPECT_EQ(game.drag().stage(), DragCycle::Stage::idle);
    }
}

TEST_F(Game6Board, ACoinBesideItsLeftNeighbourIsTakenButNeverMoves)
{
    game.setPosition(fromCoins({4, 5}));
    for (int px = 140; px <= 240; px += 2) {
        host.events.clear();
        grabSquare(5);
        EXPECT_EQ(game.drag().stage(), DragCycle::Stage::dragging);
        dropAt(px, 220);
        EXPECT_EQ(host.events, std::vector<int>{evWrongMove}) << px;
    }
    EXPECT_EQ(game.squares(), fromCoins({4, 5}));
}

TEST_F(Game6Board, OffTheStripTheCoinStaysWhereItWasLastDrawn)
{
    game.setPosition(fromCoins({3, 9}));
    grabSquare(9);
    dragTo(250, 230);
    EXPECT_TRUE(coinShownAt(250, 230));
    dragTo(240, 250);
    EXPECT_FALSE(game.drag().trackHit());
    EXPECT_TRUE(coinShownAt(250, 230));
    EXPECT_FALSE(coinShownAt(240, 250));
}

TEST_F(Game6Board, EachDragStepCopiesOnlyTheOldAndNewPlace)
{
    game.setPosition(fromCoins({3, 9}));
    grabSquare(9);
    dragTo(300, 220);
    areas.clear();
    dragTo(297, 221);
    EXPECT_EQ(areas, std::vector<int>{43 * 41});
}
