// Tests of the platform-side copies: rectangle copies between surfaces, transparent draws, fills.
#include "graphics/xbitmap.h"
#include "pixels.h"

#include <gtest/gtest.h>

namespace {

// Sprites are filled with this word so transparent draws skip it; 0xFEFFF3 below differs from it
// in one channel and must still be drawn.
constexpr std::uint32_t kKey = 0xFFFFF3; // (255, 255, 243)

// Gives each pixel a word built from its own coordinates, so any pixel that lands in the wrong
// place after a copy reads as a mismatch.
void paintGradient(TXBitmap& b)
{
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            b.SetPixel(x, y, pixelWord(x, y, x + y));
}

} // namespace

// The rectangle is right- and bottom-exclusive: {10, 5, 20, 9} copies x 10..19 and y 5..8, and
// every other pixel keeps the white 0xFFFFFF of a freshly sized surface.
TEST(XBitmapCopy, CopiesExactlyTheRectangleToTheSamePlace)
{
    TXBitmap board;
    sizeSurface(board, 64, 48);
    paintGradient(board);
    TXBitmap scene;
    sizeSurface(scene, 64, 48);
    CopyRect(scene, board, {10, 5, 20, 9});
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool inside = x >= 10 && x < 20 && y >= 5 && y < 9;
            EXPECT_EQ(scene.GetPixel(x, y), inside ? board.GetPixel(x, y) : 0xFFFFFFu) << x << "," << y;
        }
}

TEST(XBitmapCopy, RectanglesReachingOutsideEitherImageAreClipped)
{
    TXBitmap src;
    sizeSurface(src, 8, 8);
    paintGradient(src);
    TXBitmap dst;
    sizeSurface(dst, 8, 8);
    // The rectangle's corner (-3, 1) lands on (-2, 5): source (sx, sy) goes to (sx + 1, sy + 4).
    CopyRect(dst, -2, 5, src, {-3, 1, 6, 6});
    // Source x -3..5 lands on x -2..6, and only x 0..5 exist in src, so columns 1..6 are written;
    // source rows 1..5 land on rows 5..9, of which only 5..7 exist in dst.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool copied = x >= 1 && x <= 6 && y >= 5;
            EXPECT_EQ(dst.GetPixel(x, y), copied ? src.GetPixel(x - 1, y - 4) : 0xFFFFFFu) << x << "," << y;
        }
}

TEST(XBitmapCopy, OverlappingCopyWithinOneSurfaceMovesTheOriginalPicture)
{
    TXBitmap b;
    sizeSurface(b, 8, 8);
    paintGradient(b);
    // QImage::copy takes a deep copy, so this keeps the first picture while b is copied onto
    // itself.
    const QImage before = b.image().copy();
    CopyRect(b, 1, 1, b, {0, 0, 7, 7}); // down and right by one
    for (int y = 1; y < 8; ++y)
        for (int x = 1; x < 8; ++x)
            EXPECT_EQ(b.image().pixel(x, y), before.pixel(x - 1, y - 1)) << x << "," << y;
    // The copy back writes only x and y 0..6; row and column 7 still hold the moved picture, so
    // they are not compared.
    CopyRect(b, 0, 0, b, {1, 1, 8, 8}); // and back up
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(b.image().pixel(x, y), before.pixel(x, y)) << x << "," << y;
}

TEST(XBitmapCopy, TransparentDrawSkipsTheKeyColourOnly)
{
    TXBitmap sprite;
    sizeSurface(sprite, 4, 4);
    FillRect(sprite, {0, 0, 4, 4}, kKey);
    sprite.SetPixel(1, 1, 0x102030);
    sprite.SetPixel(2, 2, 0xFEFFF3); // one step off the key: visible
    TXBitmap scene;
    sizeSurface(scene, 10, 10);
    FillRect(scene, {0, 0, 10, 10}, pixelWord(0, 0, 128));
    // Sprite pixel (1, 1) lands on (6, 7) and (2, 2) lands on (7, 8); every key pixel leaves the
    // background as it was.
    DrawTransparent(scene, 5, 6, sprite, kKey);
    DrawTransparent(scene, -1, -1, sprite, kKey); // partly off the scene
    // At (-1, -1) the sprite's first row and column fall off the scene and its two visible pixels
    // land on (0, 0) and (1, 1), which makes four changed pixels in all.
    PixelSet changed = inked(scene, pixelWord(0, 0, 128));
    EXPECT_EQ(changed, (PixelSet{{6, 7}, {7, 8}, {0, 0}, {1, 1}}));
    EXPECT_EQ(scene.GetPixel(6, 7), 0x102030u);
    EXPECT_EQ(scene.GetPixel(1, 1), 0xFEFFF3u);
}

TEST(XBitmapCopy, TransparentImageAndDrawsOntoOtherFormats)
{
    TXBitmap sprite;
    sizeSurface(sprite, 2, 1);
    FillRect(sprite, {0, 0, 2, 1}, kKey);
    sprite.SetPixel(1, 0, 0x00FF00);
    const QImage t = TransparentImage(sprite, kKey);
    EXPECT_EQ(qAlpha(t.pixel(0, 0)), 0);
    EXPECT_EQ(t.pixel(1, 0), 0xFF00FF00u);

    QImage rgb16(4, 4, QImage::Format_RGB16);
    rgb16.fill(Qt::black);
    DrawTransparent(rgb16, 0, 0, sprite.image(), kKey);
    EXPECT_EQ(rgb16.pixel(0, 0), 0xFF000000u);
    EXPECT_EQ(rgb16.pixel(1, 0), 0xFF00FF00u);
}

TEST(XBitmapCopy, FillRectWritesTheWordWithoutPriorityAndClips)
{
    TXBitmap b;
    // Black has priority bits 0, and FillRect replaces it anyway; the rectangle {-5, -5, 2, 1} is
    // clipped to x 0..1 on row 0.
    b.SetPixel(0, 0, 0x000000); // priority 0
    FillRect(b, {-5, -5, 2, 1}, kKey);
    EXPECT_EQ(b.GetPixel(0, 0), kKey);
    EXPECT_EQ(b.GetPixel(1, 0), kKey);
    EXPECT_EQ(b.GetPixel(2, 0), 0xFFFFFFu);
    EXPECT_EQ(b.GetPixel(0, 1), 0xFFFFFFu);
}

TEST(XBitmapCopy, TransparentShrinkAveragesOnlyVisiblePixelsAndTurnsTheirShareIntoAlpha)
{
    // Four 3 x 3 blocks: all key; three red pixels; one red and one blue pixel; none of the key.
    TXBitmap b;
    sizeSurface(b, 12, 4);   // the fourth row and nothing of it survive: 4 / 3 rows is one
    FillRect(b, {0, 0, 12, 4}, kKey);
    for (int y = 0; y < 3; ++y)
        b.SetPixel(3, y, 0xFF0000);
    b.SetPixel(6, 0, 0xFF0000);
    b.SetPixel(8, 2, 0x0000FF);
    FillRect(b, {9, 0, 12, 3}, pixelWord(10, 20, 30));
    b.SetPixel(10, 1, pixelWord(19, 29, 39));

    // Factor 3 turns 12 x 4 into 4 x 1; each output pixel averages the colours of its block's
    // non-key pixels and takes its alpha from their share of the block's 9 pixels.
    const QImage out = TransparentShrink(b, kKey, 3);
    ASSERT_EQ(out.size(), QSize(4, 1));
    EXPECT_EQ(out.format(), QImage::Format_ARGB32);
    EXPECT_EQ(out.pixel(0, 0), 0u);
    EXPECT_EQ(out.pixel(1, 0), qRgba(255, 0, 0, 85));      // the key does not pale the red
    EXPECT_EQ(out.pixel(2, 0), qRgba(128, 0, 128, 57));    // (255 + 0) / 2 rounds up; 2 of 9 is alpha 56.7
    EXPECT_EQ(out.pixel(3, 0), qRgba(11, 21, 31, 255));    // 10 + 9 / 9 per channel, rounded
}

TEST(XBitmapCopy, TransparentShrinkByOneOnlyClearsTheKeyAndRefusesNoFactor)
{
    TXBitmap b;
    sizeSurface(b, 2, 1);
    FillRect(b, {0, 0, 2, 1}, kKey);
    b.SetPixel(1, 0, 0x123456);
    // With factor 1 each pixel is its own block: the key becomes the all-zero word and every other
    // pixel turns opaque.
    const QImage out = TransparentShrink(b, kKey, 1);
    EXPECT_EQ(out.pixel(0, 0), 0u);
    EXPECT_EQ(out.pixel(1, 0), 0xFF123456u);
    // A factor of 0 gives a null image.
    EXPECT_TRUE(TransparentShrink(b, kKey, 0).isNull());
}
