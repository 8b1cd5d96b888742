// The square board of games 2 and 3 and the row boards of games 4, 6, 7 and 8: geometry, hit tests, drawing.
#include "games/shared/coinboard.h"
#include "games/shared/rowboard.h"
#include "games/shared/squareboard.h"

#include <gtest/gtest.h>

using namespace squareboard;

namespace {

// Each fixture test gets a fresh FakeHost, whose layers are painted and whose screen is then read
// back through pixel.
class BoardsTest : public ::testing::Test {
protected:
    FakeHost host;
    QRgb pixel(int x, int y) const { return host.screenPixel(x, y); }
};

} // namespace

TEST(SquareBoard, CellRectsCountRowsFromTheBottom)
{
    // Rows count up from the bottom: row r has Top 440 - 40r, so {3, 5} has Top 440 - 200 = 240.
    EXPECT_EQ(cellRect({0, 0}), (TRect{0, 440, 40, 480}));
    EXPECT_EQ(cellRect({15, 11}), (TRect{600, 0, 640, 40}));
    EXPECT_EQ(cellRect({3, 5}), (TRect{120, 240, 160, 280}));
}

TEST(SquareBoard, HitCellOnlyInTheInnerZone)
{
    struct Case {
        int x, y;
        std::optional<Square> hit;
    };
    // Only offsets 6 to 34 inside a cell hit, along both axes. Points up to one band past the
    // right edge (x 654) or the bottom edge (y 486) still fall to the last column or row 0.
    const Case cases[] = {
        {6, 446, Square{0, 0}},   {34, 474, Square{0, 0}}, {5, 446, std::nullopt}, {35, 460, std::nullopt},
        {20, 445, std::nullopt},  {46, 6, Square{1, 11}},  {126, 246, Square{3, 5}},
        {-1, 20, std::nullopt},   {20, -1, std::nullopt},  {-34, 20, std::nullopt},
        {640, 20, std::nullopt},  // the last pixel column counts as column 15 but lies in its band
        {654, 20, Square{15, 11}},  // beyond it the offsets still count: column 16 is taken as 15
        {694, 20, std::nullopt},  {20, 480, std::nullopt}, {20, 486, Square{0, 0}}, {20, 526, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hitCell(c.x, c.y), c.hit) << c.x << "," << c.y;
    }
}

TEST_F(BoardsTest, EmptySquareBoardMatchesItsDescriptionPixelForPixel)
{
    // The fill spans 641 x 481, so it also covers the grid lines at x 640 and y 480 that
    // expectedSquareBoardPixel draws.
    FillRect(host.layers.sceneLayer, TRect{0, 0, 641, 481}, 0);
    paintSquareBoard(host.layers);
    EXPECT_EQ(differingPixels(host.screen.image(), expectedSquareBoardPixel), 0);
    // Painting the board leaves nothing pending, so it reaches the screen without a showChanges
    // call.
    EXPECT_FALSE(host.layers.boardPending() || host.layers.screenPending());
}

TEST_F(BoardsTest, ClearingTheGreenSquareLeavesALighterStripRightAndBelow)
{
    paintSquareBoard(host.layers);
    clearCell(host.layers, {0, 0});
    EXPECT_EQ(host.layers.boardRegion(), cellRect({0, 0}));
    host.layers.showChanges();
    // After clearing, the green square's inside becomes 0x00F300, but column 39 and row 479 keep
    // 0x00FF03.
    EXPECT_EQ(pixel(1, 441), 0x00F300u);
    EXPECT_EQ(pixel(38, 478), 0x00F300u);
    EXPECT_EQ(pixel(39, 460), 0x00FF03u);
    EXPECT_EQ(pixel(20, 479), 0x00FF03u);
    EXPECT_EQ(pixel(20, 480), 0x800001u);   // the grid line stays
    EXPECT_EQ(pixel(40, 460), 0x800001u);
}

TEST_F(BoardsTest, ACoinDrawnAndClearedMarksItsSquare)
{
    paintSquareBoard(host.layers);
    const TXBitmap& coin = host.layers.sprites.coinSprite;
    drawCoinAt(host.layers, coin, {3, 5});
    EXPECT_EQ(host.layers.boardRegion(), cellRect({3, 5}));
    host.layers.showChanges();
    // The screen pixel carries no alpha byte, so the sprite's pixel is masked to its colour bits
    // before comparing.
    EXPECT_EQ(pixel(140, 260), coin.image().pixel(20, 20) & 0xFFFFFFu);
    clearCell(host.layers, {3, 5});
    host.layers.showChanges();
    EXPECT_EQ(pixel(140, 260), 0xFFFFF3u);
    EXPECT_EQ(pixel(120, 260), 0x800001u);
}

TEST(RowBoard, GeometryOfTheRows)
{
    // The first argument is the row count and the second the top edge. Rows count from 1 downward,
    // so row 2 of `two` starts at 200 + 40 = 240.
    const RowBoard two(2, 200), one(1, 220);
    EXPECT_EQ(two.rowCellRect(0, 1), (TRect{0, 200, 40, 240}));
    EXPECT_EQ(two.rowCellRect(15, 2), (TRect{600, 240, 640, 280}));
    EXPECT_EQ(one.rowCellRect(3, 1), (TRect{120, 220, 160, 260}));
    struct Case {
        int x, y;
        std::optional<RowCell> hit;
    };
    // The inner zone is the same 6 to 34 offset band as on the square board, and x 654 still falls
    // to column 15.
    const Case cases[] = {
        {6, 206, RowCell{0, 1}},  {6, 246, RowCell{0, 2}}, {6, 286, std::nullopt},   // no third row
        {6, 199, std::nullopt},   {6, 205, std::nullopt},  {654, 206, RowCell{15, 1}},
        {-1, 220, std::nullopt},  {35, 220, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(two.rowHitCell(c.x, c.y), c.hit) << c.x << "," << c.y;
    }
    EXPECT_EQ(one.rowHitCell(126, 226), (RowCell{3, 1}));
    EXPECT_EQ(one.rowHitCell(126, 266), std::nullopt);
}

TEST_F(BoardsTest, RowBoardPaintsItsBandAndGridOnly)
{
    const RowBoard three(3, 180);
    three.paintRowBoard(host.layers);
    EXPECT_EQ(differingPixels(host.screen.image(), [](int x, int y) { return expectedRowBoardPixel(180, 3, x, y); }), 0);

    three.rowDrawSprite(host.layers, 2, 3, host.layers.sprites.coinXSprite);
    // Column 2, row 3 of a board whose top is 180 gives Left 80 and Top 180 + 2 * 40 = 260.
    EXPECT_EQ(host.layers.boardRegion(), (TRect{80, 260, 120, 300}));
    three.rowClearCell(host.layers, 2, 3);
    host.layers.showChanges();
    EXPECT_EQ(pixel(100, 280), 0xFFFFF3u);
    // Row boards draw their grid at priority 0 (0x800000), while the square board uses 0x800001.
    EXPECT_EQ(pixel(80, 280), 0x800000u);
}
