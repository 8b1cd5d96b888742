// Game 8's board: the menu picture with the pit, start positions, slides that end 8 pixels short, and coins falling into the pit.
#include "games/shared/coinrow.h"
#include "games/game7.h"

#include <gtest/gtest.h>

namespace {

using Game7Board = CoinRow<Game7>;

game7rules::Position position(std::vector<int> coins, int golden)
{
    game7rules::Position p;
    p.count = int(coins.size());
    for (int i = 0; i < p.count; ++i) p.square[i] = coins[i];
    p.golden = golden;
    return p;
}

// The empty row worked out from its description: white squares, square 0's walls going down to the pit and its
// floor dashed two pixels on, two off.
QRgb expectedPitRowPixel(int x, int y)
{
    const bool wall = (x == 0 || x == 40) && y >= 220 && y <= 300;
    const bool grid = x % 40 == 0 && y >= 220 && y <= 260;
    const bool floor = y == 260 && (x >= 40 || x % 4 < 2);
    if (wall || grid || floor || y == 220)
        return 0x800000;
    if (y >= 220 && y < 260)
        return 0xFFFFFF;
    return 0xFFFFD3;
}

} // namespace

class Game7Pit : public Game7Board {
public:
    const TXBitmap& coin() const { return host.layers.sprites.coinSprite; }
    const TXBitmap& gold() const { return host.layers.sprites.goldCoinSprite; }
    // Screen pixels that differ from boardLayer outside the pit: none once nothing moves.
    int offBoardOutsideThePit() const
    {
        int wrong = 0;
        for (int y = 0; y < BoardLayers::height; ++y)
            for (int x = 0; x < BoardLayers::width; ++x) {
                const bool pit = x < Game7::pitRect.Right && y >= Game7::pitRect.Top && y < Game7::pitRect.Bottom;
                wrong += !pit && screenPixel(x, y) != (host.layers.boardLayer.image().pixel(x, y) & 0xFFFFFFu);
            }
        return wrong;
    }
    // The n-th coin fallen (0 first) shows in the pit: whole if it is the last, else its lowest rows left uncovered.
    bool fallenShown(const TXBitmap& sprite, int n) const
    {
        const int top = 350 - 10 * n;
        if (n + 1 == game.fallenCount())
            return spriteShownAt(sprite, 0, top);
        return screenPixel(20, top + 31) == spritePixel(sprite, 20, 31);
    }
    bool pitEmpty() const
    {
        for (int y = Game7::pitRect.Top; y < Game7::pitRect.Bottom; ++y)
            for (int x = 0; x < Game7::pitRect.Right; ++x)
                if (screenPixel(x, y) != (host.layers.boardLayer.image().pixel(x, y) & 0xFFFFFFu))
                    return false;
        return true;
    }
    void dragOut(int square)
    {
        grabSquare(square);
        dropAt(-14, 220);   // the centre at offset 6 of square 0
    }
};

TEST_F(Game7Pit, MenuPictureIsTheEmptyRowAboveThePit)
{
    EXPECT_EQ(differingPixels(host.screen.image(), expectedPitRowPixel), 0);
}

TEST_F(Game7Pit, NewGameDrawsTheLevelsCoinsWithTheGoldenOne)
{
    struct Case {
        int level;
        std::vector<int> draws;
        std::vector<int> coins;
        int golden;
    };
    const Case cases[] = {
        {0, {2, 3}, {5, 9}, 2},
        {2, {0, 1, 2, 1}, {1, 3, 6}, 3},
        {5, {4, 0, 1, 0, 0, 3}, {6, 7, 9, 10, 11}, 5},
        {3, {0, 0, 0, 0, 0}, {2, 3, 4, 5}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_TRUE(startLevel(c.level, c.draws));
        EXPECT_EQ(game.position(), position(c.coins, c.golden));
        for (int slot = 1; slot <= int(c.coins.size()); ++slot)
            EXPECT_TRUE(spriteShownAt(slot == c.golden ? gold() : coin(), 40 * c.coins[slot - 1], 220)) << slot;
        EXPECT_EQ(screenPixel(20, 240), 0xFFFFF3u);   // the erased squares take the key colour
        EXPECT_EQ(screenPixel(39, 240), 0xFFFFFFu);   // with the white row left in a strip right and below
        EXPECT_EQ(screenOffBoard(), 0);
        EXPECT_FALSE(game.isFinal());
    }
}

TEST_F(Game7Pit, ComputerSlidesStopEightPixelsShortOfTheTarget)
{
    struct Case {
        std::vector<int> coins;
        int golden;
        std::vector<int> draws;
        game7rules::Move move;
        bool golden_moves;
        int ticks;
        game7rules::Position after;
    };
    const Case cases[] = {
        {{3, 9}, 2, {}, {2, 9, 4}, true, 96, position({3, 4}, 2)},          // the golden coin beside the other
        {{1, 2}, 2, {0}, {1, 1, 0}, false, 16, position({2}, 1)},           // good: the guard falls
        {{4, 9}, 1, {}, {1, 4, 0}, true, 76, position({9}, 0)},             // the golden coin falls: game over
        {{2, 6, 9, 14}, 3, {}, {1, 2, 1}, false, 16, position({1, 6, 9, 14}, 3)},   // coins tried from the left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.coins.size() << " coins, golden " << c.golden);
        game.setPosition(position(c.coins, c.golden));
        host.scripted = ScriptedRandom(c.draws);
        host.events.clear();
        const TXBitmap& sprite = c.golden_moves ? gold() : coin();
        EXPECT_EQ(runComputerSlide(c.move, sprite), c.ticks);
        EXPECT_EQ(game.position(), c.after);
        EXPECT_EQ(game.isFinal(), c.after.golden == 0);
        if (c.move.to == 0) {
            EXPECT_EQ(game.fallenCount(), 1);
            EXPECT_TRUE(fallenShown(sprite, 0));
        } else {
            EXPECT_EQ(game.fallenCount(), 0);
            EXPECT_TRUE(spriteShownAt(sprite, 40 * c.move.to, 220));
        }
        EXPECT_EQ(screenPixel(40 * c.move.from + 20, 240), 0xFFFFF3u);
        EXPECT_EQ(offBoardOutsideThePit(), 0);
    }
}

TEST_F(Game7Pit, ComputerReportsAfterTheFallenCoinHasLeftTheRow)
{
    game.setPosition(position({4, 9}, 1));
    bool settled = false;
    host.onEvent = [&](ControllerEvent) {
        settled = !host.timerOn && game.isFinal() && game.position().count == 1 && game.fallenCount() == 1;
    };
    game.computerMove();
    host.runTimer(game);
    EXPECT_TRUE(settled);
}

TEST_F(Game7Pit, FallenCoinsStackUpwardAndTheNextGameEmptiesThePit)
{
    game.setPosition(position({1, 3, 6}, 3));
    dragOut(1);
    dragOut(3);
    EXPECT_EQ(game.position(), position({6}, 1));
    EXPECT_FALSE(game.isFinal());
    EXPECT_EQ(host.events, (std::vector<int>{evPlayerMoved, evPlayerMoved}));
    dragOut(6);
    EXPECT_TRUE(game.isFinal());
    EXPECT_EQ(game.fallenCount(), 3);
    EXPECT_TRUE(fallenShown(coin(), 0));   // at 350
    EXPECT_TRUE(fallenShown(coin(), 1));   // at 340
    EXPECT_TRUE(fallenShown(gold(), 2));   // at 330
    EXPECT_EQ(offBoardOutsideThePit(), 0);

    host.scripted = ScriptedRandom({2, 3});
    game.newGame();
    EXPECT_EQ(game.fallenCount(), 0);
    EXPECT_TRUE(pitEmpty());
    EXPECT_EQ(screenOffBoard(), 0);
}

TEST_F(Game7Pit, TheGoldenCoinFallingEndsTheGameWithCoinsLeft)
{
    game.setPosition(position({2, 5, 9}, 1));
    bool settled = false;
    host.onEvent = [&](ControllerEvent) { settled = game.isFinal() && game.drag().stage() == DragCycle::Stage::idle; };
    dragOut(2);
    EXPECT_EQ(host.events, std::vector<int>{evPlayerMoved});
    EXPECT_TRUE(settled);
    EXPECT_EQ(game.position(), position({5, 9}, 0));
    EXPECT_TRUE(fallenShown(gold(), 0));
    EXPECT_TRUE(coinShownAt(200, 220));
    EXPECT_TRUE(coinShownAt(360, 220));
}

TEST_F(Game7Pit, DropsOfTheLeftmostCoinReachThePit)
{
    struct Case {
        int px;   // the dragged coin's left edge at the release, on the row
        int to;   // 3: a wrong move
    };
    const Case cases[] = {
        {-14, 0}, {-15, 3},   // the strip's left end, 15 pixels past the edge
        {14, 0}, {15, 3},     // the centre at offset 34 of square 0, then in the band
        {26, 1}, {25, 3},     // offset 6 of square 1, then 5
        {90, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.px);
        game.setPosition(position({3, 9}, 2));
        host.events.clear();
        grabSquare(3);
        dropAt(c.px, 220);
        EXPECT_EQ(host.events, std::vector<int>{c.to == 3 ? evWrongMove : evPlayerMoved});
        if (c.to == 0) {
            EXPECT_EQ(game.position(), position({9}, 1));
            EXPECT_TRUE(fallenShown(coin(), 0));
        } else {
            EXPECT_EQ(game.position(), position({c.to, 9}, 2));
            EXPECT_TRUE(pitEmpty());
        }
        EXPECT_EQ(offBoardOutsideThePit(), 0);
    }
}

TEST_F(Game7Pit, TheGoldenCoinStaysGoldenWhileDraggedAndWhenPutBack)
{
    game.setPosition(position({3, 9}, 2));
    mouse(mouseMove, 380, 240);
    EXPECT_EQ(host.cursor, Qt::PointingHandCursor);
    mouse(mouseMove, 140, 240);   // the leftmost coin can be taken too
    EXPECT_EQ(host.cursor, Qt::PointingHandCursor);
    grabSquare(9);
    EXPECT_TRUE(spriteShownAt(host.layers.sprites.liftMarkSprite, 360, 220));
    dragTo(250, 225);
    EXPECT_TRUE(spriteShownAt(gold(), 250, 225));
    areas.clear();
    dragTo(247, 226);
    EXPECT_EQ(areas, std::vector<int>{43 * 41});   // only the old and the new place
    dropAt(125, 220);                               // the strip ends inside the neighbour's square
    EXPECT_EQ(host.events, std::vector<int>{evWrongMove});
    EXPECT_TRUE(spriteShownAt(gold(), 360, 220));
    EXPECT_EQ(screenOffBoard(), 0);

    host.events.clear();
    grabSquare(9);
    dropAt(200, 220);
    EXPECT_EQ(host.events, std::vector<int>{evPlayerMoved});
    EXPECT_TRUE(spriteShownAt(gold(), 200, 220));
    EXPECT_EQ(game.position(), position({3, 5}, 2));
}
