// Tests of the help page markup renderer, its bevel and the link highlight.
#include "help/helppage.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

namespace {

// The plain page colour; every pixel inside the bevel that differs from it counts as ink.
const QRgb kSurface = HelpPage::surfaceColor.rgb();

// Bounding box of every pixel inside the bevel and in area that is not the page colour.
QRect inkBox(const QImage& image, const QRect& rect)
{
    // Intersecting with innerRect keeps bevel pixels out of the ink box; the result is an empty
    // QRect when no ink is found.
    const QRect area = rect & HelpPage::innerRect();
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != kSurface)
                box |= QRect(x, y, 1, 1);
    return box;
}

// A new page for each call, so two results differ only by the one line drawn; lines are numbered
// from 1 by default.
QImage drawn(const QString& line, int k = 1)
{
    HelpPage page;
    page.drawLine(k, line);
    return page.image();
}

} // namespace

TEST(HelpPageSurface, BevelIsDarkTopLeftAndLightBottomRight)
{
    const HelpPage page;
    const QImage& image = page.image();
    const QRgb dark = HelpPage::bevelDark.rgb();
    const QRgb light = HelpPage::bevelLight.rgb();
    EXPECT_EQ(image.pixel(0, 0), dark);
    EXPECT_EQ(image.pixel(2, 300), dark);
    EXPECT_EQ(image.pixel(400, 2), dark);
    // The dark top edge runs the full width, so the light right edge starts one row lower; both
    // bevels are three pixels wide, since x 2 is dark and x 3 is surface colour, and x 797 is
    // light and x 796 is surface colour.
    EXPECT_EQ(image.pixel(799, 0), dark); // the light edge starts below the top row
    EXPECT_EQ(image.pixel(799, 1), light);
    EXPECT_EQ(image.pixel(0, 599), light);
    EXPECT_EQ(image.pixel(797, 300), light);
    EXPECT_EQ(image.pixel(400, 597), light);
    EXPECT_EQ(image.pixel(3, 3), kSurface);
    EXPECT_EQ(image.pixel(796, 596), kSurface);
}

TEST(HelpPageSurface, ClearPageErasesLinesButKeepsTheBevel)
{
    HelpPage page;
    const QImage fresh = page.image();
    // Marked, large and framed text plus a line near the bottom, so clearPage must wipe every kind
    // of drawing.
    page.drawLine(1, QStringLiteral(R"(\[\m\lwide text \[)"));
    page.drawLine(24, QStringLiteral("bottom line"));
    ASSERT_NE(page.image(), fresh);
    page.clearPage();
    EXPECT_EQ(page.image(), fresh);
}

// Codes that change nothing visible, and ways of writing the same thing.
TEST(HelpPageMarkup, EquivalentLinesDrawTheSamePixels)
{
    // Each line must draw exactly the same pixels as the line beside it.
    const struct {
        const char* line;
        const char* same;
    } cases[] = {
        {R"(ab\q)", "ab"},                          // unknown code
        {R"(ab\)", "ab"},                           // backslash at the end
        {R"(\fduring\a\n x)", R"(\fduring\n x)"}, // the "\a" of the help text
        {R"(a\ b)", "ab"},                          // backslash-space is a code too
        {R"(\Fx\N y)", R"(\fx\n y)"},              // letter case of codes is ignored
        {R"(a\\fb)", R"(a\fb)"},                    // a second backslash keeps the escape
        {R"(\i11)", "11"},                          // link digits are drawn as text
        {R"(x\i)", "x"},
        {R"(\l\sab)", "ab"},
        {R"(\b\sab)", "ab"},
        {R"(\p\nab)", "ab"},
        {R"(\fab\n)", R"(\fab)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(drawn(QString::fromUtf8(c.line)), drawn(QString::fromUtf8(c.same))) << c.line;
}

TEST(HelpPageMarkup, LoweredRaisedAndLargeText)
{
    const QRect band(0, 0, HelpPage::kWidth, 60);
    const QRect plain = inkBox(drawn("H"), band);
    ASSERT_FALSE(plain.isEmpty());
    EXPECT_EQ(inkBox(drawn(R"(\bH)"), band), plain.translated(0, 7));
    EXPECT_EQ(inkBox(drawn(R"(\pH)"), band), plain.translated(0, -5));
    EXPECT_GT(inkBox(drawn(R"(\lH)"), band).height(), plain.height());
    EXPECT_GT(inkBox(drawn(R"(\fmmmm)"), band).width(), inkBox(drawn("mmmm"), band).width());
}

TEST(HelpPageMarkup, MarkedTextHasGreyBackground)
{
    const auto greyPixels = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 100; ++x)
                count += image.pixel(x, y) == HelpPage::markBackground.rgb();
        return count;
    };
    EXPECT_EQ(greyPixels(drawn("ab")), 0);
    EXPECT_GT(greyPixels(drawn(R"(\mab)")), 100);
}

TEST(HelpPageMarkup, TabsJumpToTheNextMultipleOfHundred)
{
    // Tab stops are at x 100, 200, 300, ...; a tab goes to the next stop past the text so far, so
    // the long contents name ends between 200 and 300 and its tab reaches 300.
    const struct {
        const char* line;
        int inkLeft; // where the "H" after the tabs begins
    } cases[] = {
        {R"(a\tH)", 100},
        {R"(a\t\tH)", 200},
        {R"(\t\tH)", 200},
        {R"(name, password, hall-of-fame\tH)", 300},
    };
    for (const auto& c : cases) {
        HelpPage page;
        page.drawLine(1, QString::fromUtf8(c.line));
        const QRect box = inkBox(page.image(), QRect(c.inkLeft - 20, 20, 60, 20));
        EXPECT_GE(box.left(), c.inkLeft) << c.line;
        EXPECT_LT(box.left(), c.inkLeft + 4) << c.line;
    }
}

TEST(HelpPageMarkup, ContentsLineLinksAndShowsNumberAtThirdTabStop)
{
    HelpPage page;
    page.setLastPage(15);
    page.drawLine(10, QStringLiteral(R"(game 7\t\t\t\i11)"));
    EXPECT_EQ(page.pageLink(10), 11);
    EXPECT_EQ(page.pageLink(9), 0);
    const QImage& image = page.image();
    const QRect text = inkBox(image, QRect(0, 200, 100, 20));
    EXPECT_GE(text.left(), HelpPage::kLeft);
    EXPECT_TRUE(inkBox(image, QRect(100, 200, 200, 20)).isEmpty()); // nothing between the stops
    const QRect number = inkBox(image, QRect(300, 200, 500, 20));
    EXPECT_GE(number.left(), 300);
    EXPECT_LT(number.left(), 304);
    const QRect alone = inkBox(drawn("11", 10), QRect(0, 200, 100, 20));
    // The number drawn at the third stop must match "11" drawn alone, moved from kLeft to x 300
    // with identical pixels.
    EXPECT_EQ(number, alone.translated(300 - HelpPage::kLeft, 0));
    EXPECT_EQ(image.copy(number), drawn("11", 10).copy(alone));
}

TEST(HelpPageMarkup, LinkTargets)
{
    const struct {
        const char* line;
        int link;
    } cases[] = {
        {R"(x\i11)", 11},
        {R"(x\I3)", 3},
        {R"(x\i15)", 15},
        {R"(x\i)", 0},
        {R"(x\i0)", 0},
        {R"(x\i16)", 0},  // beyond the last page
        {R"(x\i999999999999999999)", 0},
        {R"(x\i5 y\i)", 0}, // the last link code counts
        {R"(x\i4 y\i6)", 6},
        {R"(x\\i7)", 7},
    };
    for (const auto& c : cases) {
        HelpPage page;
        page.setLastPage(15);
        page.drawLine(3, QString::fromUtf8(c.line));
        EXPECT_EQ(page.pageLink(3), c.link) << c.line;
    }
}

TEST(HelpPageMarkup, FrameAroundButtonName)
{
    // Line 9 of the buttons page: a box around "menu", then plain text.
    const int y = 9 * HelpPage::kLineHeight;
    HelpPage page;
    page.drawLine(9, QStringLiteral(R"(\[menu \[\n to select a new name or game.)"));
    const QImage& image = page.image();
    const QRgb frame = HelpPage::framePen.rgb();

    // The frame runs from 5 pixels above the line's top to 25 below it; the right edge is found by
    // following the frame colour along the top edge.
    const int top = y - 5;
    const int bottom = y + 25;
    int right = HelpPage::kLeft;
    while (image.pixel(right + 1, top) == frame)
        ++right;
    ASSERT_GT(right, HelpPage::kLeft + 30); // the top edge runs over the whole word

    for (int row = top; row < bottom; ++row) {
        EXPECT_EQ(image.pixel(HelpPage::kLeft, row), frame) << row;
        EXPECT_EQ(image.pixel(right, row), frame) << row;
    }
    for (int x = HelpPage::kLeft; x <= right; ++x) {
        EXPECT_EQ(image.pixel(x, top), frame) << x;
        EXPECT_EQ(image.pixel(x, bottom), frame) << x;
    }
    // "menu" lies inside the box, the rest of the line outside it, unframed.
    const QRect word = inkBox(image, QRect(QPoint(HelpPage::kLeft + 1, top + 1), QPoint(right - 2, bottom - 2)));
    EXPECT_GT(word.width(), 30);
    EXPECT_GE(word.left(), HelpPage::kLeft + 4);
    EXPECT_FALSE(inkBox(image, QRect(right + 2, y, 300, 20)).isEmpty());
    // The rows of the box's top and bottom edges stay free of ink past the box, so the frame
    // covers only "menu".
    EXPECT_TRUE(inkBox(image, QRect(right + 2, top - 1, 600, 2)).isEmpty());
    EXPECT_TRUE(inkBox(image, QRect(right + 2, bottom - 1, 600, 2)).isEmpty());
}

TEST(HelpPageHighlight, RasterOperationIsPenOrNotOld)
{
    // Each channel becomes pen OR NOT old; with pen (0, 0, 160) and old (255, 255, 224), NOT old
    // is (0, 0, 31) and the result is (0, 0, 191).
    const struct {
        QRgb old;
        QRgb result;
    } cases[] = {
        {qRgb(255, 255, 224), qRgb(0, 0, 191)},
        {qRgb(0, 0, 0), qRgb(255, 255, 255)},
        {qRgb(255, 255, 255), qRgb(0, 0, 160)},
        {qRgb(216, 216, 216), qRgb(39, 39, 167)},
        {qRgb(96, 96, 96), qRgb(159, 159, 191)},
    };
    for (const auto& c : cases) {
        QImage image(3, 1, QImage::Format_RGB32);
        image.fill(c.old);
        // The rect reaches past the 3 by 1 image, so only pixels 1 and 2 change and pixel 0 keeps
        // its old colour.
        mergePenNot(image, QRect(1, 0, 5, 5), HelpPage::highlightPen);
        EXPECT_EQ(image.pixel(0, 0), c.old);
        EXPECT_EQ(image.pixel(1, 0), c.result) << std::hex << c.old;
        EXPECT_EQ(image.pixel(2, 0), c.result);
    }
}

TEST(HelpPageHighlight, HighlightTwiceRestoresThePageExactly)
{
    HelpPage page;
    page.drawLine(10, QStringLiteral(R"(game 7\t\t\t\i11)"));
    page.drawLine(11, QStringLiteral(R"(\m\fgrey\n \[framed\[\n)"));
    for (int k : {10, 11}) {
        const QImage before = page.image();
        page.highlightLine(k);
        EXPECT_EQ(page.highlightedLine(), k);
        const QImage& lit = page.image();
        const QRect band = HelpPage::highlightRect(k);
        // The highlight band is 780 pixels wide from x 10 and 20 pixels tall starting at y = 20k,
        // the full line.
        EXPECT_EQ(band, QRect(10, 20 * k, 780, 20));
        for (int y = 0; y < HelpPage::kHeight; ++y) {
            for (int x = 0; x < HelpPage::kWidth; ++x) {
                const QRgb old = before.pixel(x, y);
                // NOT old also clears the alpha byte, so the expected value is made opaque again
                // before the comparison.
                const QRgb expected = band.contains(x, y) ? qRgb(0, 0, 160) | ~old : old;
                ASSERT_EQ(lit.pixel(x, y), expected | 0xff000000u) << x << "," << y;
            }
        }
        page.removeHighlight();
        EXPECT_EQ(page.highlightedLine(), 0);
        // Removing the highlight must give back the image taken before it bit for bit, even for
        // marked and framed text.
        EXPECT_EQ(page.image(), before);
    }
}

TEST(HelpPageHighlight, NewHighlightRemovesThePreviousOne)
{
    HelpPage page;
    page.drawLine(2, QStringLiteral("two"));
    page.drawLine(3, QStringLiteral("three"));
    const QImage before = page.image();
    page.highlightLine(2);
    page.highlightLine(3);
    page.highlightLine(0); // not a line: only removes
    EXPECT_EQ(page.highlightedLine(), 0);
    EXPECT_EQ(page.image(), before);
}

// Random lines, full of codes, digits and odd characters, must stay inside the page.
TEST(HelpPageMarkup, RandomLinesStayInsideThePage)
{
    // Doubled backslashes make codes frequent; a paired and a lone surrogate and a NUL test
    // character handling, and the fixed seed makes every run draw the same lines.
    const QString alphabet = QStringLiteral("\\\\\\\\bfilmnpst[[aqBFILMNPST 0123456789xyz\t\"\u00e9\u4e2d")
                             + QChar(0xd83d) + QChar(0xde00) + QChar(0xd800) + QChar(0);
    QRandomGenerator random(20260101);
    const QImage fresh = HelpPage().image();
    const QRect inner = HelpPage::innerRect();
    for (int round = 0; round < 300; ++round) {
        HelpPage page;
        page.setLastPage(15);
        for (int k = 0; k <= 26; ++k) {
            const int length = int(random.bounded(k == 5 ? 800 : 60));
            QString line;
            for (int i = 0; i < length; ++i)
                line += alphabet[random.bounded(int(alphabet.size()))];
            page.drawLine(k, line);
            const int link = page.pageLink(k);
            ASSERT_TRUE(link >= 0 && link <= 15) << link;
        }
        page.highlightLine(int(random.bounded(26)));
        const QImage& image = page.image();
        for (int y = 0; y < HelpPage::kHeight; ++y) {
            for (int x = 0; x < HelpPage::kWidth; ++x) {
                // Only pixels outside the inner area are checked: the bevel must look exactly as
                // on a fresh page whatever the lines drew.
                if (!inner.contains(x, y)) {
                    ASSERT_EQ(image.pixel(x, y), fresh.pixel(x, y)) << x << "," << y << " round " << round;
                }
            }
        }
    }
}
