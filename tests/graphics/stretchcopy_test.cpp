// Tests of StretchCopy: the box filter's averages, its single scale, white beyond the source, raw writes.
#include "graphics/xbitmap.h"
#include "pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>

namespace {

// Channels are read from a 0xRRGGBB word: bits 16 to 23 are red, 8 to 15 green and 0 to 7 blue.
// The same layout that boxFilterPixel packs at its end.
int red(std::uint32_t p) { return int(p >> 16 & 0xFF); }
int green(std::uint32_t p) { return int(p >> 8 & 0xFF); }
int blue(std::uint32_t p) { return int(p & 0xFF); }

// A source whose pixels all differ: channels from the coordinates.
std::uint32_t sourcePixel(int x, int y)
{
    // Each channel is masked to 0..255 so that it wraps instead of overflowing. For example, (1,
    // 2) gives red 7 + 6 = 13, green 13 + 58 = 71 and blue 2 + 11 = 13.
    return pixelWord((x * 7 + y * 3) & 0xFF, (x * 13 + y * 29) & 0xFF, (x * y + 11) & 0xFF);
}

} // namespace

// A 120 x 120 source into 40 x 40 is a scale of 1/3. Destination pixel (q, r) therefore covers
// source columns 3q..3q+2 and rows 3r..3r+2, which is the block the inner loops sum.
TEST(XBitmapStretchCopy, ShrinkToAThirdAveragesEachThreeByThreeBlock)
{
    TXBitmap src;
    sizeSurface(src, 120, 120);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x)
            src.SetPixel(x, y, sourcePixel(x, y));
    TXBitmap dst;
    sizeSurface(dst, 40, 40);
    dst.StretchCopy({0, 0, 40, 40}, src, {0, 0, 120, 120});
    for (int r = 0; r < 40; ++r) {
        for (int q = 0; q < 40; ++q) {
            int sum[3] = {0, 0, 0};
            for (int v = 0; v < 3; ++v)
                for (int u = 0; u < 3; ++u) {
                    const std::uint32_t p = src.GetPixel(3 * q + u, 3 * r + v);
                    sum[0] += red(p);
                    sum[1] += green(p);
                    sum[2] += blue(p);
                }
            const std::uint32_t got = dst.GetPixel(q, r);
            // The truncated single-precision sum may fall one below the exact mean.
            const int channels[3] = {red(got), green(got), blue(got)};
            for (int c = 0; c < 3; ++c) {
                // The integer mean truncates, and both it and one below are accepted. For example,
                // a sum of 100 gives mean 11, so 11 or 10 passes.
                const int mean = sum[c] / 9;
                EXPECT_TRUE(channels[c] == mean || channels[c] == mean - 1)
                    << q << "," << r << " channel " << c << ": " << channels[c] << " vs " << sum[c] / 9.0;
            }
        }
    }
}

// A 6 x 3 source into 2 x 1 is again a scale of 1/3, so each output pixel is the average of one 3
// x 3 block.
TEST(XBitmapStretchCopy, KnownBlocksKeepTheirAverage)
{
    TXBitmap src;
    sizeSurface(src, 6, 3);
    src.SetPixel(1, 1, 0); // one black pixel in the first white block
    for (int y = 0; y < 3; ++y)
        for (int x = 3; x < 6; ++x)
            src.SetPixel(x, y, pixelWord(30, 60, 90));
    TXBitmap dst;
    sizeSurface(dst, 2, 1);
    dst.StretchCopy({0, 0, 2, 1}, src, {0, 0, 6, 3});
    EXPECT_EQ(dst.GetPixel(0, 0), pixelWord(226, 226, 226)); // 255 * 8 / 9 = 226.7
    const std::uint32_t uniform = dst.GetPixel(1, 0);
    // The uniform block may drift by at most 3 summed over its channels. Red may only fall below
    // 30, never rise above it.
    EXPECT_LE(std::abs(red(uniform) - 30) + std::abs(green(uniform) - 60) + std::abs(blue(uniform) - 90), 3);
    EXPECT_LE(red(uniform), 30);
}

// The source is sized but never drawn, so the filter averages untouched pixels. Truncation may
// cost each channel one step, hence 254.
TEST(XBitmapStretchCopy, UniformWhiteStaysWhiteWithinOneStep)
{
    TXBitmap src;
    sizeSurface(src, 120, 180);
    TXBitmap dst;
    sizeSurface(dst, 40, 60);
    dst.StretchCopy({0, 0, 40, 60}, src, {0, 0, 120, 180});
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 40; ++x) {
            const std::uint32_t p = dst.GetPixel(x, y);
            EXPECT_GE(red(p), 254);
            EXPECT_GE(green(p), 254);
            EXPECT_GE(blue(p), 254);
        }
}

// A 2 x 2 source into 1 x 1 is a scale of 1/2. The left column is black and the right stays white,
// so each channel is (0 + 0 + 255 + 255) / 4 = 127.5, truncated to 127.
TEST(XBitmapStretchCopy, HalfCoveredEdgePixelComesOutMidGrey)
{
    TXBitmap src;
    sizeSurface(src, 2, 2);
    src.SetPixel(0, 0, 0);
    src.SetPixel(0, 1, 0);
    TXBitmap dst;
    sizeSurface(dst, 1, 1);
    dst.StretchCopy({0, 0, 1, 1}, src, {0, 0, 2, 2});
    EXPECT_EQ(dst.GetPixel(0, 0), pixelWord(127, 127, 127));
}

// The scale is min(40 / 120, 40 / 60) = 1/3 on both axes. The copy is therefore 40 x 20, and rows
// 20..39 keep the green fill.
TEST(XBitmapStretchCopy, OneScaleForBothAxesLeavesTheRestOfTheDestination)
{
    TXBitmap src;
    sizeSurface(src, 120, 60);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 120; ++x)
            src.SetPixel(x, y, 0);
    TXBitmap dst;
    sizeSurface(dst, 40, 40);
    FillRect(dst, {0, 0, 40, 40}, pixelWord(0, 255, 0));
    dst.StretchCopy({0, 0, 40, 40}, src, {0, 0, 120, 60});
    EXPECT_EQ(dst.GetPixel(0, 0), 0u);
    EXPECT_EQ(dst.GetPixel(39, 19), 0u);
    EXPECT_EQ(dst.GetPixel(39, 20), pixelWord(0, 255, 0));
    EXPECT_EQ(dst.GetPixel(0, 39), pixelWord(0, 255, 0));
}

TEST(XBitmapStretchCopy, SourceBeyondTheBitmapReadsWhite)
{
    TXBitmap src;
    sizeSurface(src, 2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            src.SetPixel(x, y, 0);
    TXBitmap dst;
    sizeSurface(dst, 2, 2);
    // The scale is min(2 / 4, 2 / 4) = 1/2. Pixel (0, 0) reads source 0..1, which is all black,
    // while pixel (1, 0) reads columns 2..3, which lie past the 2-pixel-wide bitmap.
    dst.StretchCopy({0, 0, 2, 2}, src, {0, 0, 4, 4}); // each destination pixel covers 2 x 2
    EXPECT_EQ(dst.GetPixel(0, 0), 0u);
    EXPECT_EQ(dst.GetPixel(1, 0), 0xFFFFFFu);
    EXPECT_EQ(dst.GetPixel(1, 1), 0xFFFFFFu);

    TXBitmap one;
    sizeSurface(one, 1, 1);
    // The 2 x 2 rectangle starting at x = -1 shrinks to one pixel. Two of its four source pixels
    // lie outside and read white, and two are black, so the result is 255 / 2 truncated to 127.
    one.StretchCopy({0, 0, 1, 1}, src, {-1, 0, 1, 2}); // half outside on the left
    EXPECT_EQ(one.GetPixel(0, 0), pixelWord(127, 127, 127));
}

TEST(XBitmapStretchCopy, WritesRawWordsAtTheDestinationCorner)
{
    TXBitmap src;
    sizeSurface(src, 3, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            src.SetPixel(x, y, pixelWord(9, 9, 8)); // priority 0
    TXBitmap dst;
    dst.SetPixel(5, 4, pixelWord(1, 1, 0)); // priority 0 would refuse a priority-test write
    // A 3 x 3 source into a 1 x 1 rectangle at (5, 4) is a scale of 1/3. The uniform average may
    // land exactly on the source word or one step lower in every channel.
    dst.StretchCopy({5, 4, 6, 5}, src, {0, 0, 3, 3});
    const std::uint32_t p = dst.GetPixel(5, 4);
    EXPECT_TRUE(p == pixelWord(9, 9, 8) || p == pixelWord(8, 8, 7)) << std::hex << p;
    // Only the written pixel may be inked, and ChangedRect must keep its -1 corners after the
    // copy.
    EXPECT_EQ(inked(dst), (PixelSet{{5, 4}}));
    EXPECT_EQ(dst.ChangedRect, (TRect{-1, -1, -1, -1}));
}

namespace {

// The box filter as written, one destination pixel at a time through GetPixel: single-precision variables,
// expressions in double, every sum rounded to single precision after each term.
std::uint32_t boxFilterPixel(const TXBitmap& src, const TRect& srcRect, float s, int q, int r)
{
    // f is the side of one destination pixel measured in source pixels. A = s * s turns a weight
    // of up to 1 per source pixel into a fraction of the f * f box, so a fully covered box sums to
    // weight 1.
    const float f = float(1.0 / double(s));
    const float A = float(double(s) * double(s));
    // up is a ceiling that treats anything within 0.001 above an integer as that integer. For
    // example, up(3.0005) = 3 and up(3.2) = 4, so float noise cannot add an empty extra row or
    // column.
    const auto up = [](float z) {
        const long long t = (long long)z;
        return double(z) - double(t) <= 0.001 ? t : t + 1;
    };
    const float y0 = float(double(f) * r), y1 = float(double(y0) + double(f));
    const float x0 = float(double(f) * q), x1 = float(double(x0) + double(f));
    float sumR = 0, sumG = 0, sumB = 0;
    // Rows run from the truncated start y0 through the last row that y1 reaches. Truncation
    // matches floor here because the tests use only non-negative q and r.
    for (long long v = (long long)y0; v <= up(y1) - 1; ++v) {
        // wy is the part of row v inside [y0, y1): the row's full height of 1, minus the slice
        // before y0 and the slice after y1. With s = 1/2 and r = 0, y0 = 0 and y1 = 2, so both
        // rows get weight 1.
        const float wy = float(1.0 - (double(y0) > double(v) ? double(y0) - double(v) : 0.0)
                               - (double(v + 1) > double(y1) ? double(v + 1) - double(y1) : 0.0));
        for (long long u = (long long)x0; u <= up(x1) - 1; ++u) {
            const float wx = float(1.0 - (double(x0) > double(u) ? double(x0) - double(u) : 0.0)
                                   - (double(u + 1) > double(x1) ? double(u + 1) - double(x1) : 0.0));
            const std::uint32_t p = src.GetPixel(int(srcRect.Left + u), int(srcRect.Top + v));
            // The weight is rounded to single precision before use, and each channel sum is
            // rounded again after every term. This is what makes the reference match term by term
            // rather than only approximately.
            const double weight = double(float(double(A) * double(wy) * double(wx)));
            sumR = float(double(sumR) + double(p >> 16 & 0xFF) * weight);
            sumG = float(double(sumG) + double(p >> 8 & 0xFF) * weight);
            sumB = float(double(sumB) + double(p & 0xFF) * weight);
        }
    }
    // Sums truncate toward zero and are clamped to 0..255 before being packed as blue low, green,
    // red high.
    const auto ch = [](float v) { return std::uint32_t(std::clamp((long long)v, 0LL, 255LL)); };
    return ch(sumB) | ch(sumG) << 8 | ch(sumR) << 16;
}

} // namespace

// The pictures the equality check runs on.
enum class Picture {
    Noise,      // every channel random: sums of all kinds
    Blocks,     // 3 x 3 blocks of one colour each, whose channels run through every value 0..255
    Multiples,  // channels from a few multiples of 9: every block sum is one, uniform or not
};

// The random generator is shared by every case, so each picture depends on the cases drawn before
// it. Every pixel consumes one value even when the kind then replaces it.
TXBitmap picture(Picture kind, int w, int h, std::mt19937& rng)
{
    TXBitmap src;
    src.SetWidth(w);
    src.SetHeight(h);
    // Every entry is a multiple of 9, so any sum of nine such values divides exactly by 9.
    const int multiples[] = {0, 9, 27, 117, 243, 252};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = rng() & 0xFFFFFF;
            if (kind == Picture::Blocks) {
                // (w + 2) / 3 is the number of blocks per row, rounded up. With w = 768 that is
                // 256, so the pixel at (4, 7) lies in block 2 * 256 + 1 = 513, and its red is 513
                // & 0xFF = 1.
                const int block = (y / 3) * ((w + 2) / 3) + x / 3;
                p = pixelWord(block & 0xFF, (255 - block) & 0xFF, (block * 7) & 0xFF);
            } else if (kind == Picture::Multiples) {
                p = pixelWord(multiples[rng() % 6], multiples[rng() % 6], multiples[rng() % 6]);
            }
            src.SetPixel(x, y, p);
        }
    return src;
}

TEST(XBitmapStretchCopy, MatchesTheBoxFilterTermByTermOnAnyPictureAndScale)
{
    // A fixed seed keeps every run's pictures identical.
    std::mt19937 rng(5);
    struct Case {
        Picture kind;
        int sw, sh;     // source bitmap
        TRect from;     // source rectangle
        int dw, dh;     // destination bitmap
        TRect to;       // destination rectangle
    };
    const Case cases[] = {
        {Picture::Noise, 120, 120, {0, 0, 120, 120}, 40, 40, {0, 0, 40, 40}},
        {Picture::Noise, 120, 180, {0, 0, 120, 180}, 40, 60, {0, 0, 40, 60}},
        {Picture::Noise, 97, 61, {0, 0, 97, 61}, 40, 40, {0, 0, 40, 40}},
        {Picture::Noise, 50, 50, {0, 0, 50, 50}, 21, 21, {0, 0, 21, 21}},
        {Picture::Noise, 33, 47, {0, 0, 33, 47}, 77, 90, {0, 0, 77, 90}},
        {Picture::Noise, 64, 16, {0, 0, 64, 16}, 9, 9, {0, 0, 9, 9}},
        // The shrink to a third with blocks of one colour, with sums that are all multiples of 9, with an odd
        // width, from inside the source and onto an inner part of the destination.
        {Picture::Blocks, 768, 48, {0, 0, 768, 48}, 256, 16, {0, 0, 256, 16}},
        {Picture::Multiples, 120, 120, {0, 0, 120, 120}, 40, 40, {0, 0, 40, 40}},
        {Picture::Multiples, 121, 122, {0, 0, 121, 122}, 41, 41, {0, 0, 40, 40}},
        {Picture::Noise, 100, 100, {5, 7, 98, 100}, 50, 50, {3, 4, 34, 35}},
        {Picture::Multiples, 60, 60, {2, 1, 47, 46}, 20, 20, {-3, 5, 12, 20}},
        // A third that reaches past the destination's edges.
        {Picture::Noise, 60, 60, {0, 0, 60, 60}, 15, 15, {-5, -5, 15, 15}},
    };
    for (const Case& c : cases) {
        const TXBitmap src = picture(c.kind, c.sw, c.sh, rng);
        TXBitmap dst;
        dst.SetWidth(c.dw);
        dst.SetHeight(c.dh);
        // The odd fill colour marks pixels the copy must not touch. The copy taken next is the
        // reference for them.
        FillRect(dst, {0, 0, c.dw, c.dh}, pixelWord(1, 2, 3));
        TXBitmap untouched = dst;
        dst.StretchCopy(c.to, src, c.from);
        const int sw = c.from.Right - c.from.Left, sh = c.from.Bottom - c.from.Top;
        // The scale is the smaller of the two axis ratios, computed in single precision as the
        // filter does. For 120 x 180 into 40 x 60, both ratios are 1/3, and W = int(120 *
        // 0.33333334) = 40 and H = 60.
        const float s = std::min(float(double(c.to.Right - c.to.Left) / sw), float(double(c.to.Bottom - c.to.Top) / sh));
        const int W = int(double(sw) * double(s)), H = int(double(sh) * double(s));
        int differing = 0;
        for (int y = 0; y < c.dh; ++y)
            for (int x = 0; x < c.dw; ++x) {
                const int q = x - c.to.Left, r = y - c.to.Top;
                // Only the W x H block at the destination rectangle's corner is expected to
                // change. Pixels beyond it, including the rest of the rectangle and anything
                // clipped by the bitmap's edges, must equal the untouched copy.
                const bool copied = q >= 0 && q < W && r >= 0 && r < H;
                const std::uint32_t want =
                    copied ? boxFilterPixel(src, c.from, s, q, r) : untouched.GetPixel(x, y);
                if (dst.GetPixel(x, y) != want)
                    ++differing;
            }
        // Counting mismatches keeps a failing case to one message instead of one per pixel.
        EXPECT_EQ(differing, 0) << c.sw << "x" << c.sh << " [" << c.from.Left << "," << c.from.Top << ","
                                << c.from.Right << "," << c.from.Bottom << "] -> " << c.dw << "x" << c.dh;
    }
}
