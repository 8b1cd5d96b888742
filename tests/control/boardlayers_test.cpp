// How changes travel from boardLayer to sceneLayer to the screen.
#include "control/boardlayers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The mask drops the alpha byte so that a pixel read from the screen's QImage compares with the
// colour words made by pixelWord.
std::uint32_t imagePixel(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFFu;
}

// Board and scene in two plain colours, a screen that records what it was asked to show.
class LayersTest : public ::testing::Test {
protected:
    // The three colours differ, so a pixel's colour tells which layer it came from; the screen
    // image is white until something is flushed to it.
    static constexpr std::uint32_t boardColour = pixelWord(0, 128, 0);
    static constexpr std::uint32_t sceneColour = pixelWord(0, 0, 200);
    static constexpr std::uint32_t screenColour = pixelWord(255, 255, 255);

    void SetUp() override
    {
        // Both layers are filled over their whole size before the screen is attached, so that
        // every later difference comes from what a test adds.
        FillRect(layers.boardLayer, {0, 0, BoardLayers::width, BoardLayers::height}, boardColour);
        FillRect(layers.sceneLayer, {0, 0, BoardLayers::width, BoardLayers::height}, sceneColour);
        // Every rectangle the screen is asked to show is kept in order, so a test can count the
        // copies and compare their bounds.
        screen.onShown = [this](const QRect& r) { shown.push_back(r); };
        layers.setScreen(&screen);
    }

    BoardLayers layers;
    ImageScreen screen;
    std::vector<QRect> shown;
};

TEST_F(LayersTest, NothingPendingCopiesNothing)
{
    // With nothing added, neither step copies: the scene keeps its own colour and the screen stays
    // white.
    layers.refreshScene();
    layers.flushToScreen();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(layers.sceneLayer.GetPixel(100, 100), sceneColour);
    EXPECT_EQ(imagePixel(screen.image(), 100, 100), screenColour);
}

TEST_F(LayersTest, TwoStepsAtOppositeCornersCopyTheRectangleSpanningBoth)
{
    TXBitmap& board = layers.boardLayer;
    // A 3-pixel pen is plotted near opposite corners, and each plot's ChangedRect is added; the
    // two pending rectangles are merged into one that spans both rather than kept apart.
    board.SetPenWidth(3);
    board.Plot(2, 2);
    layers.addBoardRect(board.ChangedRect);
    board.Plot(638, 478);
    layers.addBoardRect(board.ChangedRect);
    layers.refreshScene();
    EXPECT_FALSE(layers.boardPending());
    EXPECT_EQ(layers.screenRegion(), (TRect{0, 0, 641, 481}));
    // After refreshScene the board's colour has reached the scene, but the screen still shows
    // white until flushToScreen.
    EXPECT_EQ(layers.sceneLayer.GetPixel(320, 240), boardColour);
    EXPECT_EQ(imagePixel(screen.image(), 320, 240), screenColour);

    // One flush makes one copy of the merged rectangle and leaves nothing pending for the screen.
    layers.flushToScreen();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], QRect(0, 0, 641, 481));
    EXPECT_EQ(imagePixel(screen.image(), 320, 240), boardColour);
    // The plotted points reach the screen as 0, the pen's colour here, next to the board's green.
    EXPECT_EQ(imagePixel(screen.image(), 2, 2), 0u);
    EXPECT_FALSE(layers.screenPending());
}

TEST_F(LayersTest, OnlyThePendingRectangleTravels)
{
    // TRect's right and bottom edges are exclusive: {100, 100, 110, 110} is shown as QRect(100,
    // 100, 10, 10), and column 110 keeps the scene's and the screen's old colours.
    layers.addBoardRect({100, 100, 110, 110});
    layers.refreshScene();
    layers.flushToScreen();
    EXPECT_EQ(imagePixel(screen.image(), 105, 105), boardColour);
    EXPECT_EQ(imagePixel(screen.image(), 110, 105), screenColour);
    EXPECT_EQ(layers.sceneLayer.GetPixel(110, 105), sceneColour);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], QRect(100, 100, 10, 10));
}

TEST_F(LayersTest, ForgetPendingDropsWhatWasAdded)
{
    // forgetPending drops rectangles from both addDirtyRect and addBoardRect, so nothing is copied
    // afterwards.
    layers.addDirtyRect({0, 0, 50, 50});
    layers.addBoardRect({60, 60, 70, 70});
    layers.forgetPending();
    layers.refreshScene();
    layers.flushToScreen();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(layers.sceneLayer.GetPixel(10, 10), sceneColour);
    EXPECT_EQ(imagePixel(screen.image(), 10, 10), screenColour);
}

TEST_F(LayersTest, RefreshSceneWipesAPieceDrawnOnTheScene)
{
    Sprites sprites;
    makeSprites(sprites);
    // drawSprite paints straight onto the scene and records the sprite's square, so the next
    // refreshScene knows what to restore.
    layers.drawSprite(sprites.coinSprite, 100, 100);
    // Transparent corners let the scene through; the disc lands.
    EXPECT_EQ(layers.sceneLayer.GetPixel(100, 100), sceneColour);
    EXPECT_EQ(layers.sceneLayer.GetPixel(120, 120), pixelWord(192, 192, 192));
    layers.flushToScreen();
    EXPECT_EQ(imagePixel(screen.image(), 120, 120), pixelWord(192, 192, 192));

    // The next step: the piece's old square comes back from the board, and the screen follows.
    layers.refreshScene();
    // The restore covers exactly the sprite's 40-pixel square from (100, 100): the disc and its
    // transparent corner turn green, while (99, 99) just outside keeps the scene's blue.
    EXPECT_EQ(layers.sceneLayer.GetPixel(120, 120), boardColour);
    EXPECT_EQ(layers.sceneLayer.GetPixel(100, 100), boardColour);
    EXPECT_EQ(layers.sceneLayer.GetPixel(99, 99), sceneColour);
    layers.flushToScreen();
    EXPECT_EQ(imagePixel(screen.image(), 120, 120), boardColour);
    EXPECT_EQ(shown.back(), QRect(100, 100, 40, 40));
}

TEST_F(LayersTest, RegionsReachingPastTheBoardAreClipped)
{
    // Rectangles reaching past the edges are cut to the board before merging; these two corners
    // then span the whole board, 641 by 481, with (640, 480) inside it.
    layers.addDirtyRect({-20, -20, 10, 10});
    layers.addDirtyRect({630, 470, 700, 500});
    layers.refreshScene();
    layers.flushToScreen();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], QRect(0, 0, 641, 481));
    EXPECT_EQ(imagePixel(screen.image(), 640, 480), boardColour);
    EXPECT_EQ(imagePixel(screen.image(), 0, 0), boardColour);
}

TEST_F(LayersTest, ShowWholeBoardCopiesEverythingAndLeavesNothingPending)
{
    layers.addDirtyRect({0, 0, 5, 5});
    // showWholeBoard copies board to scene to screen in one go and clears both pending flags,
    // including the rectangle added just before.
    layers.showWholeBoard();
    EXPECT_FALSE(layers.boardPending());
    EXPECT_FALSE(layers.screenPending());
    EXPECT_EQ(layers.sceneLayer.GetPixel(400, 300), boardColour);
    EXPECT_EQ(imagePixel(screen.image(), 400, 300), boardColour);
}

} // namespace
