// The sprites' art: the key colour repaired after shrinking, every sprite's size, colours and shape, and the icon.
#include "control/sprites.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

TEST(SnapToKey, ChannelsOneStepOffTheKeyAreRepairedOthersStay)
{
    struct Case {
        std::uint32_t in, out;
    };
    const std::vector<Case> cases = {
        {pixelWord(254, 255, 243), keyColourPixel},
        {pixelWord(255, 255, 242), keyColourPixel},
        {pixelWord(255, 254, 244), keyColourPixel},
        {pixelWord(254, 254, 242), keyColourPixel},
        {pixelWord(253, 255, 243), pixelWord(253, 255, 243)},
        {pixelWord(255, 255, 241), pixelWord(255, 255, 241)},
        {pixelWord(192, 192, 192), pixelWord(192, 192, 192)},
        // Each channel on its own: a red one step below the key's becomes 255 whatever the others are.
        {pixelWord(254, 10, 20), pixelWord(255, 10, 20)},
    };
    TXBitmap b;
    b.SetWidth(int(cases.size()));
    b.SetHeight(1);
    for (int i = 0; i < int(cases.size()); ++i) b.SetPixel(i, 0, cases[i].in);
    snapToKey(b);
    for (int i = 0; i < int(cases.size()); ++i)
        EXPECT_EQ(b.GetPixel(i, 0), cases[i].out) << "case " << i;
}

class SpritesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        sprites = std::make_unique<Sprites>();
        makeSprites(*sprites);
    }
    static void TearDownTestSuite() { sprites.reset(); }
    static std::unique_ptr<Sprites> sprites;
};
std::unique_ptr<Sprites> SpritesTest::sprites;

TEST_F(SpritesTest, EverySpriteHasItsSizeKeyCornersAndAVisibleCentre)
{
    struct Case {
        const char* name;
        const TXBitmap& sprite;
        int height;
        bool solidCentre;
    };
    const Sprites& s = *sprites;
    const Case cases[] = {
        {"coin", s.coinSprite, 40, true},          {"coinO", s.coinOSprite, 40, true},
        {"coinX", s.coinXSprite, 40, true},        {"gold", s.goldCoinSprite, 40, true},
        {"can", s.canSprite, 60, true},            {"ball", s.ballSprite, 40, true},
        {"lift mark", s.liftMarkSprite, 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TXBitmap& b = c.sprite;
        ASSERT_EQ(b.Width(), 40);
        ASSERT_EQ(b.Height(), c.height);
        for (const auto& [x, y] : {std::pair{0, 0}, {39, 0}, {0, c.height - 1}, {39, c.height - 1}})
            EXPECT_EQ(b.GetPixel(x, y), keyColourPixel) << x << "," << y;
        if (c.solidCentre) {
            EXPECT_NE(b.GetPixel(20, c.height / 2), keyColourPixel);
        }
    }
}

TEST_F(SpritesTest, TheLiftMarkIsADashedCircleOnTheCoinsRimWithNothingInside)
{
    const TXBitmap& mark = sprites->liftMarkSprite;
    int visible = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            if (mark.GetPixel(x, y) == keyColourPixel)
                continue;
            ++visible;
            const double r = std::hypot(x + 0.5 - 20, y + 0.5 - 20);
            EXPECT_GE(r, 12.5) << x << "," << y;
            EXPECT_LE(r, 17.5) << x << "," << y;
        }
    // Dashed: far less than the 2-pixel-wide full circle (about 190 pixels), but plainly there.
    EXPECT_GT(visible, 20);
    EXPECT_LT(visible, 150);
}

TEST_F(SpritesTest, CoinsHaveTheirFillAndRimColours)
{
    // (5, 20) lies wholly on the 2-pixel rim, (20, 20) and (8, 20) wholly inside the disc.
    EXPECT_EQ(sprites->coinSprite.GetPixel(20, 20), pixelWord(192, 192, 192));
    EXPECT_EQ(sprites->coinSprite.GetPixel(5, 20), pixelWord(224, 128, 0));
    EXPECT_EQ(sprites->goldCoinSprite.GetPixel(8, 20), pixelWord(255, 176, 0));
    EXPECT_EQ(sprites->goldCoinSprite.GetPixel(5, 20), pixelWord(128, 128, 128));
    // The euro sign: brown-orange strokes with a black shadow, in the middle of the gold disc.
    int brown = 0, black = 0;
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x) {
            const std::uint32_t p = sprites->goldCoinSprite.GetPixel(x, y);
            const int r = p >> 16 & 0xFF, g = p >> 8 & 0xFF;
            brown += r > 150 && r < 215 && g > 70 && g < 120;
            black += r < 60 && g < 60;
        }
    EXPECT_GT(brown, 10);
    EXPECT_GT(black, 3);
}

TEST_F(SpritesTest, LetteredCoinsShowALightLetterOnABlackShadowToItsRight)
{
    for (const TXBitmap* coin : {&sprites->coinOSprite, &sprites->coinXSprite}) {
        double lightX = 0, blackX = 0;
        int light = 0, black = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                const std::uint32_t p = coin->GetPixel(x, y);
                if (p == pixelWord(240, 240, 240)) { lightX += x; ++light; }
                if (p == pixelWord(0, 0, 0)) { blackX += x; ++black; }
            }
        ASSERT_GT(light, 20);
        ASSERT_GT(black, 10);
        EXPECT_GT(blackX / black, lightX / light);
        // The plain coin's rim stays where it was.
        EXPECT_EQ(coin->GetPixel(20, 35), sprites->coinSprite.GetPixel(20, 35));
    }
    EXPECT_NE(sprites->coinOSprite.image(), sprites->coinXSprite.image());
}

TEST_F(SpritesTest, BallIsLitFromTheUpperLeftAndTheCanLeftOfItsCentre)
{
    const auto grey = [](std::uint32_t p) { return int(p >> 8 & 0xFF); };
    const TXBitmap& ball = sprites->ballSprite;
    EXPECT_GT(grey(ball.GetPixel(14, 14)), grey(ball.GetPixel(20, 20)));
    EXPECT_GT(grey(ball.GetPixel(20, 20)), grey(ball.GetPixel(27, 27)));
    const TXBitmap& can = sprites->canSprite;
    EXPECT_GT(grey(can.GetPixel(15, 30)), grey(can.GetPixel(8, 30)));
    EXPECT_GT(grey(can.GetPixel(15, 30)), grey(can.GetPixel(28, 30)));
    EXPECT_GT(grey(can.GetPixel(8, 30)), grey(can.GetPixel(32, 30)));
}

TEST(GameIcon, EverySizeIsSquareWithClearCornersAndTwoSolidCoins)
{
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage icon = gameIcon(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        ASSERT_TRUE(icon.hasAlphaChannel());
        // The coins lie along the falling diagonal: the other two corners are empty.
        EXPECT_EQ(qAlpha(icon.pixel(size - 1, 0)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(0, size - 1)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        // Centres of the back (O) and front (X) coin.
        EXPECT_EQ(qAlpha(icon.pixel(size * 29 / 100, size * 29 / 100)), 255);
        EXPECT_EQ(qAlpha(icon.pixel(size * 71 / 100, size * 71 / 100)), 255);
    }
}

TEST(GameIcon, LooksLikeTheSpriteCoinsAndItsEdgesCarryNoKeyColour)
{
    for (const int size : {64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage icon = gameIcon(size);
        // Left of the O on the back coin's face, and the top of its rim (a fifteenth of the coin wide).
        const int coin = size * 14 / 25;
        EXPECT_EQ(icon.pixel(coin / 8 + 1, coin / 2 + 1), qRgb(192, 192, 192));
        EXPECT_EQ(icon.pixel(coin / 2 + 1, coin / 30), qRgb(224, 128, 0));
        // The letters: light strokes and their black shadows on both coins.
        int light = 0, black = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb p = icon.pixel(x, y);
                light += p == qRgb(240, 240, 240);
                black += p == qRgb(0, 0, 0);
            }
        EXPECT_GT(light, size * size / 100);
        EXPECT_GT(black, size * size / 100);
        // Every partly covered pixel lies on a coin's outer edge, which is all rim: its colour is the rim's
        // exactly, where a shrink that counted the key colour would pale it towards yellow.
        int edge = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb p = icon.pixel(x, y);
                if (qAlpha(p) == 0 || qAlpha(p) == 255)
                    continue;
                ++edge;
                EXPECT_EQ(qRgb(qRed(p), qGreen(p), qBlue(p)), qRgb(224, 128, 0)) << x << "," << y;
            }
        EXPECT_GT(edge, size);
    }
}

} // namespace
