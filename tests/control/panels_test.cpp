// Arrows, the direction box, the game texts, the welcome picture and the level and score panel, read as pixels.
#include "control/boardlayers.h"
#include "control/panels.h"
#include "graphics/fonts.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Masks off the alpha byte, so a QImage pixel compares directly with the 24-bit words the checks
// expect.
std::uint32_t imagePixel(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFFu;
}

// Counts as ink only when every channel is below 100, so the red border (192, 0, 0), the blue fill
// and the pale background never count, and black text does.
bool isDark(QRgb p)
{
    return qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100;
}

TEST(Arrow, LeftArrowHasTheSevenPointsOfTheWorkedExample)
{
    // Tip at (5, 15), head corners 9 above and below at x 22, and the shaft 6 wide (y 12 to 18)
    // running on to x 55.
    const std::vector<QPoint> expected = {{5, 15}, {22, 24}, {22, 18}, {55, 18}, {55, 12}, {22, 12}, {22, 6}};
    EXPECT_EQ(arrowPoints(arrows::directionStyle, arrows::left), expected);
}

TEST(Arrow, TwoHeadsGiveTenPointsWithTheStartBetweenTheHeads)
{
    // len 70: h = 3.5, so n = (0, 4) with halves to even; k = 23.3.
    const std::vector<QPoint> expected = {{75, 40}, {52, 28}, {52, 36}, {28, 36}, {28, 28},
                                          {5, 40},  {28, 52}, {28, 44}, {52, 44}, {52, 52}};
    // Tips at x 75 and x 5 on y 40, head bases at x 52 and 28, and the shaft between y 36 and 44.
    EXPECT_EQ(arrowPoints(arrows::twoWayStyle, arrows::leftRight), expected);
}

TEST(Arrow, ZeroLengthDrawsNothing)
{
    // A start equal to its end gives no points, so drawArrow must leave the key-coloured fill
    // untouched.
    EXPECT_TRUE(arrowPoints(arrows::directionStyle, Arrow{30, 30, 30, 30}).empty());
    TXBitmap b;
    b.SetWidth(60);
    b.SetHeight(60);
    fillKeyColour(b);
    drawArrow(b, arrows::directionStyle, Arrow{30, 30, 30, 30});
    // ASSERT stops at the first wrong pixel instead of reporting up to 3600 failures.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(b.GetPixel(x, y), keyColourPixel) << x << "," << y;
}

TEST(Arrow, DirectionArrowIsYellowInsideARedOutline)
{
    TXBitmap b;
    b.SetWidth(75);
    b.SetHeight(75);
    // Game index 6 shows only the left arrow, per the table in EachGameShowsItsArrows.
    paintDirections(b, 6);
    // Fill priority 1 shows in the two low bits of blue.
    EXPECT_EQ(b.GetPixel(40, 15), pixelWord(255, 255, 1));
    // The tip (5, 15) and the shaft's lower edge (40, 18) carry the red outline.
    EXPECT_EQ(b.GetPixel(5, 15), pixelWord(255, 0, 0));
    EXPECT_EQ(b.GetPixel(40, 18), pixelWord(255, 0, 0));
    // At x 40 only the shaft (y 12 to 18) is drawn, so y 22 lies outside the arrow.
    EXPECT_EQ(b.GetPixel(40, 22), keyColourPixel);
}

TEST(DirectionBox, EachGameShowsItsArrows)
{
    // One point on each arrow that no other arrow covers.
    const QPoint onLeft(40, 15), onDown(60, 60), onDiagonal(20, 55), onLeftRight(70, 40);
    struct Case {
        int gameIndex;
        bool left, down, diagonal, leftRight;
    };
    // Indices -1 and 0 show no arrows, 1 and 2 share left and down, 2 adds the diagonal, and 6 and
    // 7 show only the left arrow.
    const Case cases[] = {
        {-1, false, false, false, false}, {0, false, false, false, false}, {1, true, true, false, false},
        {2, true, true, true, false},     {3, false, false, false, true},  {4, false, false, false, true},
        {5, false, false, false, true},   {6, true, false, false, false},  {7, true, false, false, false},
        {8, false, false, false, true},
    };
    TXBitmap layer;
    layer.SetWidth(75);
    layer.SetHeight(75);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameIndex);
        // A colour no arrow or key uses is painted first, so leftovers from the previous case
        // would show.
        FillRect(layer, {0, 0, 75, 75}, pixelWord(1, 2, 3));
        paintDirections(layer, c.gameIndex);
        // Any colour other than the key counts as drawn, whether outline or fill.
        const auto drawn = [&](const QPoint& p) { return layer.GetPixel(p.x(), p.y()) != keyColourPixel; };
        EXPECT_EQ(drawn(onLeft), c.left);
        EXPECT_EQ(drawn(onDown), c.down);
        EXPECT_EQ(drawn(onDiagonal), c.diagonal);
        EXPECT_EQ(drawn(onLeftRight), c.leftRight);
        // The old picture is gone: every pixel is either the key or an arrow colour.
        EXPECT_NE(layer.GetPixel(0, 74), pixelWord(1, 2, 3));
    }
}

TEST(GameText, GroupsAreFoundByTheirExactNumber)
{
    struct Case {
        int number;
        qsizetype lines;
        const char* first;
    };
    // Numbers 6 and 7 open with the same sentence; 9 and -1 have no group and give an empty list.
    const Case cases[] = {
        {0, 3, "Move by removing an arbitrary number of blocks from one column."},
        {1, 3, "Move by shifting the coin an arbitrary number of squares left or down."},
        {6, 5, "Shift a coin an arbitrary number of squares to the left."},
        {7, 5, "Shift a coin an arbitrary number of squares to the left."},
        {8, 3, "Hit one can or two adjacent cans, removing them from the game."},
        {10, 6, "9 Nim games, easy(1) to difficult(9) , but the math behind is the same."},
        {9, 0, nullptr},
        {-1, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const QStringList lines = gameTextLines(c.number);
        // ASSERT keeps lines.first() from running on a list of the wrong size, including an empty
        // one.
        ASSERT_EQ(lines.size(), c.lines);
        if (c.first) {
            EXPECT_EQ(lines.first(), QString::fromUtf8(c.first));
        }
    }
    EXPECT_EQ(gameTextLines(7).last(), "Score: 8 points per game.");
}

TEST(GameText, GeneralGroupKeepsItsDoubleQuotesAndStopsAtTheClosingLine)
{
    const QStringList lines = gameTextLines(10);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[3], "A board state is either \"good\" of \"wrong\". A state is \"wrong\" if the next move may "
                        "make a \"good\" state.");
    EXPECT_EQ(lines[4], "A state is is \"good\" if it is the final state or if all possible moves produce \"wrong\" "
                        "states.");
    EXPECT_EQ(lines[5], "The player may win each game by having the computer do the first move in case of a "
                        "\"good\" state at start.");
    // The info box list ends with an empty line, and "[]" is its third line from the end.
    EXPECT_EQ(infoboxLines().last(), "");
    EXPECT_EQ(infoboxLines()[infoboxLines().size() - 3], "[]");
}

TEST(GameText, PaintedBoxHasItsBackgroundBorderAndOneRowPerLine)
{
    const QSize size(641, 121);
    const auto inkRows = [&](int number) {
        // A blue fill first, so any pixel paintGameText leaves unpainted would be neither
        // background nor ink.
        QImage box(size, QImage::Format_RGB32);
        box.fill(Qt::blue);
        QPainter p(&box);
        LetteringFaces faces;
        paintGameText(p, size, number, faces);
        p.end();
        // The red border reaches both far corners, (0, 0) and (640, 120), so it covers the whole
        // 641 by 121 box.
        EXPECT_EQ(imagePixel(box, 0, 0), pixelWord(192, 0, 0));
        EXPECT_EQ(imagePixel(box, 640, 120), pixelWord(192, 0, 0));
        EXPECT_EQ(imagePixel(box, 630, 110), pixelWord(255, 255, 240));
        int lastInkRow = -1, firstInkColumn = size.width();
        // The one-pixel border is skipped, so only text ink is searched.
        for (int y = 1; y < size.height() - 1; ++y)
            for (int x = 1; x < size.width() - 1; ++x)
                if (isDark(box.pixel(x, y))) {
                    lastInkRow = y;
                    firstInkColumn = std::min(firstInkColumn, x);
                }
        // The text's left margin is 20 to 22 pixels, whatever the number of lines.
        EXPECT_GE(firstInkColumn, 20);
        EXPECT_LE(firstInkColumn, 22);
        return lastInkRow;
    };
    // Line k starts at 5 + 16 k: three lines end above row 53, six lines reach into the sixth row.
    const int three = inkRows(0);
    // Three lines: the last ink row lies between 37 and 53.
    EXPECT_GT(three, 5 + 16 * 2);
    EXPECT_LT(three, 5 + 16 * 3);
    const int six = inkRows(10);
    EXPECT_GT(six, 5 + 16 * 5);
    EXPECT_LT(six, 5 + 16 * 6);
}

TEST(Welcome, SpritesTextAndArrowsLandOnThePaleBackground)
{
    BoardLayers board;
    makeSprites(board.sprites);
    // The board layer gets its own colour, so a stray draw on it would show in the last check.
    FillRect(board.boardLayer, {0, 0, 641, 481}, pixelWord(0, 100, 0));
    paintWelcome(board);
    const TXBitmap& scene = board.sceneLayer;
    const std::uint32_t background = pixelWord(255, 255, 240);
    EXPECT_EQ(scene.GetPixel(0, 0), background);
    EXPECT_EQ(scene.GetPixel(640, 480), background);
    for (int i = 0; i <= 10; ++i) {
        SCOPED_TRACE(i);
        // Eleven columns at x 50, 100, ... 550; the sixth (x 300) has the gold coin in its bottom
        // row.
        const int x = 50 * (i + 1);
        EXPECT_EQ(scene.GetPixel(x + 20, 130), board.sprites.canSprite.GetPixel(20, 30));
        EXPECT_EQ(scene.GetPixel(x + 20, 210), board.sprites.ballSprite.GetPixel(20, 20));
        EXPECT_EQ(scene.GetPixel(x + 8, 270), board.sprites.coinOSprite.GetPixel(8, 20));
        const TXBitmap& bottom = i == 5 ? board.sprites.goldCoinSprite : board.sprites.coinXSprite;
        EXPECT_EQ(scene.GetPixel(x + 8, 320), bottom.GetPixel(8, 20));
        // Transparent corners show the background.
        EXPECT_EQ(scene.GetPixel(x, 300), background);
    }
    // The arrows' tips carry their grey outline; "select game" leaves grey ink left of its arrow.
    EXPECT_EQ(scene.GetPixel(625, 50), pixelWord(192, 192, 192));
    EXPECT_EQ(scene.GetPixel(625, 380), pixelWord(192, 192, 192));
    int textInk = 0;
    // The area to the right of the arrows' left ends must hold a fair amount of text ink.
    for (int y = 25; y < 75; ++y)
        for (int x = 250; x < 520; ++x)
            textInk += scene.GetPixel(x, y) != background;
    EXPECT_GT(textInk, 300);
    // The board layer is left alone.
    EXPECT_EQ(board.boardLayer.GetPixel(320, 240), pixelWord(0, 100, 0));
}

TEST(ScorePanel, StarsAndScoresPerRowAndTheTotal)
{
    const QColor background(200, 210, 220);
    const std::uint32_t backgroundWord = pixelWord(200, 210, 220);
    QImage panel(105, 280, QImage::Format_RGB32);
    panel.fill(Qt::magenta);
    QPainter p(&panel);
    const std::array<std::uint8_t, 9> levels{1, 2, 3, 4, 5, 0, 2, 1, 5};
    // Each row scores game number times level: game 7 at level 2 gives 14 and game 9 at level 5
    // gives 45, so the sum is 142.
    EXPECT_EQ(paintScorePanel(p, 105, levels, background), 1 + 4 + 9 + 16 + 25 + 0 + 14 + 8 + 45);
    p.end();

    const QImage& star = starPicture();
    // The star's corner colour is its transparent key, so pixels of that colour are not compared.
    const std::uint32_t starKey = imagePixel(star, 0, 0);
    // Row k starts at y 30k + 5, so game 9's row starts at 245.
    const int y9 = 30 * 8 + 5;
    // Game 9 at level 5: stars at x 0, 15, 30, 45 and 60, each one over the last column of its left neighbour.
    for (int j = 0; j < 5; ++j) {
        SCOPED_TRACE(j);
        // The first four stars lose their last column to the next star; only the fifth shows all
        // 16.
        const int width = j < 4 ? 15 : 16;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint32_t s = imagePixel(star, x, y);
                if (s != starKey) {
                    ASSERT_EQ(imagePixel(panel, 15 * j + x, y9 + y), s) << x << "," << y;
                }
            }
    }
    // Nothing between the stars and the number; the number "45" starts at x 80.
    int firstInk = 105;
    for (int y = y9; y < y9 + 30; ++y) {
        // Stars end at x 76 (60 + 16), so columns 76 to 79 must stay background.
        for (int x = 76; x < 80; ++x) EXPECT_EQ(imagePixel(panel, x, y), backgroundWord);
        for (int x = 76; x < 105; ++x)
            if (isDark(panel.pixel(x, y))) firstInk = std::min(firstInk, x);
    }
    // The number's first dark pixel lies within two pixels of x 80.
    EXPECT_GE(firstInk, 80);
    EXPECT_LE(firstInk, 82);
    // The row of game 6, at level 0, is wiped to the background and shows nothing.
    for (int y = 30 * 5 + 5; y < 30 * 6 + 5; ++y)
        for (int x = 0; x < 105; ++x) ASSERT_EQ(imagePixel(panel, x, y), backgroundWord) << x << "," << y;
}

TEST(ScorePanel, StarIsAnEvenOrangeStarOnItsTransparentColour)
{
    const QImage& star = starPicture();
    ASSERT_EQ(star.size(), QSize(16, 16));
    const QRgb key = star.pixel(0, 0);
    // (8, 9) is taken as inside the star, where the orange fill is.
    const QRgb centre = star.pixel(8, 9);
    EXPECT_NE(centre, key);
    EXPECT_GT(qRed(centre), qGreen(centre));
    EXPECT_GT(qGreen(centre), qBlue(centre));
    // It reaches both sides (so neighbours in a row overlap by one pixel) and both halves mirror each other.
    bool left = false, right = false;
    for (int y = 0; y < 16; ++y) {
        left |= star.pixel(0, y) != key;
        right |= star.pixel(15, y) != key;
        // Mirroring about the vertical axis: column x must equal column 15 - x on every row.
        for (int x = 0; x < 8; ++x) EXPECT_EQ(star.pixel(x, y), star.pixel(15 - x, y)) << x << "," << y;
    }
    EXPECT_TRUE(left);
    EXPECT_TRUE(right);
}

} // namespace
