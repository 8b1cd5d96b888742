// The hall-of-fame window on the offscreen platform: row bands, row texts, scrolling, closing and layout.
#include "halloffame/playerstore.h"
#include "halloffame/scoreform.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <optional>
#include <string>

namespace {

// Band colour of odd rows (1, 3, 5, ...); evenBand below is for even rows, and isEmptyBand picks
// between them by row parity.
const QRgb oddBand = qRgb(224, 255, 224);
const QRgb evenBand = qRgb(255, 223, 224);

// Text is black on a light band; anti-aliased edges count only when clearly dark.
bool isDark(QRgb pixel)
{
    // qGray runs from 0 to 255, so only pixels darker than half grey count as ink and pale
    // anti-aliased fringes on the bands are ignored.
    return qGray(pixel) < 128;
}

// The dark pixels of one row within the columns [left, right).
struct Ink {
    // All four stay -1 until the first dark pixel sets them together, so any() needs to test only
    // left.
    int left = -1, right = -1, top = -1, bottom = -1;
    bool any() const { return left >= 0; }
};

// Rows are numbered from 1: row r covers y from rowHeight*(r-1) up to rowHeight*r, so with
// 25-pixel rows row 2 covers y 25 to 49.
Ink inkOfRow(const QImage& rows, int row, int left, int right)
{
    Ink ink;
    const int top = Tscoreform::rowHeight * (row - 1);
    for (int y = top; y < top + Tscoreform::rowHeight; ++y)
        for (int x = left; x < right; ++x)
            if (isDark(rows.pixel(x, y))) {
                // left and right collect the smallest and largest dark x over all lines of the
                // row; top is set once because y only grows, and bottom keeps the last dark line.
                if (!ink.any() || x < ink.left) ink.left = x;
                if (x > ink.right) ink.right = x;
                if (ink.top < 0) ink.top = y;
                ink.bottom = y;
            }
    return ink;
}

// Every pixel of the row has the row's band colour.
bool isEmptyBand(const QImage& rows, int row)
{
    // Picks the colour this row must have; the check covers the full image width and stops at the
    // first pixel that differs.
    const QRgb colour = row % 2 == 1 ? oddBand : evenBand;
    const int top = Tscoreform::rowHeight * (row - 1);
    for (int y = top; y < top + Tscoreform::rowHeight; ++y)
        for (int x = 0; x < rows.width(); ++x)
            if (rows.pixel(x, y) != colour)
                return false;
    return true;
}

class ScoreformTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for every test, so each test starts with its own store on this
    // path.
    PlayerStore store{QStringLiteral("/nonexistent/NimScores")};
    // Kept empty until open() so that a test can fill the store before the form is built from it.
    std::optional<Tscoreform> form;

    // Adds players p1 to pN, all with the same result and time arguments; a count of 0 adds none.
    void addPlayers(int count)
    {
        for (int i = 1; i <= count; ++i)
            store.storePlayer("p" + std::to_string(i), "", 1u, 45658.75);
    }
    void open()
    {
        form.emplace(store);
        form->show();
    }
    // Calls the timer handler directly rather than waiting on the 40 ms timer, so the tests step
    // the drawing one row per call without depending on real time.
    void tick(int times)
    {
        for (int i = 0; i < times; ++i)
            form->Timer1Timer();
    }
};

// Each tick draws one row, so 24 ticks leave row 25 undrawn and the 25th tick both draws it and
// stops the timer.
TEST_F(ScoreformTest, EmptyTableShowsTwentyFiveAlternatingBandsAndTheTimerStopsAfterRow25)
{
    open();
    EXPECT_TRUE(form->Timer1.isActive());
    EXPECT_EQ(form->Timer1.interval(), 40);
    tick(24);
    EXPECT_TRUE(form->Timer1.isActive()) << "row 25 is still to draw";
    tick(1);
    EXPECT_FALSE(form->Timer1.isActive());
    for (int row = 1; row <= Tscoreform::rowsShown; ++row)
        EXPECT_TRUE(isEmptyBand(form->rows(), row)) << "row " << row;
}

TEST_F(ScoreformTest, RowsAppearOneByOneWithoutClearingTheBox)
{
    open();
    // Point (10, 30) lies in row 2 and (10, 10) in row 1, so only the first of the two may change
    // after one tick.
    const QRgb untouched = form->rows().pixel(10, 30);
    tick(1);
    EXPECT_EQ(form->rows().pixel(10, 10), oddBand);
    EXPECT_EQ(form->rows().pixel(10, 30), untouched) << "row 2 is drawn by the next tick";
    EXPECT_EQ(form->drawRow(), 2);
}

TEST_F(ScoreformTest, RowTextsSitAtTheirColumns)
{
    store.storePlayer("Abc", "", (5u << 24) | 3u, 45658.75);  // total 5*9 + 3*1 = 48
    open();
    tick(25);
    const QImage& rows = form->rows();

    // Column windows: rank in x 0 to 59, name in 60 to 239, date in 240 to 339, score in 340 to
    // 449; rank and score are right-aligned, name and date left-aligned.
    const Ink rank = inkOfRow(rows, 1, 0, 60);
    ASSERT_TRUE(rank.any());
    EXPECT_GE(rank.right, 26);
    EXPECT_LT(rank.right, 30) << "rank ends just left of x 30";

    const Ink name = inkOfRow(rows, 1, 60, 240);
    ASSERT_TRUE(name.any());
    EXPECT_GE(name.left, 100);
    EXPECT_LE(name.left, 102);

    const Ink date = inkOfRow(rows, 1, 240, 340);
    ASSERT_TRUE(date.any());
    EXPECT_GE(date.left, 250);
    EXPECT_LE(date.left, 252);
    EXPECT_GT(date.right, 310) << "ten characters of \"dd-mm-yyyy\"";

    const Ink score = inkOfRow(rows, 1, 340, 450);
    ASSERT_TRUE(score.any());
    EXPECT_GE(score.right, 416);
    EXPECT_LT(score.right, 420) << "score ends just left of x 420";
    EXPECT_GT(score.left, 395) << "two digits, not three";

    // The text top is 5 pixels below the band top; digits start a little lower and end inside the band.
    EXPECT_GE(rank.top, 5);
    EXPECT_LE(rank.top, 10);
    EXPECT_LT(rank.bottom, Tscoreform::rowHeight);
    EXPECT_TRUE(isEmptyBand(rows, 2));
}

TEST_F(ScoreformTest, RankNumbersEndAtThirtyWhateverTheirWidth)
{
    // Twelve players give a one-digit rank in row 1 and a two-digit one in row 12, so equal right
    // edges with different left edges show right alignment.
    addPlayers(12);
    open();
    tick(25);
    const Ink one = inkOfRow(form->rows(), 1, 0, 60);
    const Ink twelve = inkOfRow(form->rows(), 12, 0, 60);
    ASSERT_TRUE(one.any() && twelve.any());
    EXPECT_LT(twelve.left, one.left - 4) << "two digits reach further left";
    EXPECT_NEAR(twelve.right, one.right, 2);
    EXPECT_LT(twelve.right, 30);
    EXPECT_TRUE(isEmptyBand(form->rows(), 13)) << "rows below the last player are empty bands";
}

TEST_F(ScoreformTest, ScrollRangeReachesTheHundredthPlayer)
{
    open();
    // The maximum is 75 because 25 rows are shown: at value 75 row 1 holds rank 76 and row 25
    // holds rank 100.
    EXPECT_EQ(form->ScrollBar1->minimum(), 0);
    EXPECT_EQ(form->ScrollBar1->maximum(), 75);
    EXPECT_EQ(form->ScrollBar1->focusPolicy(), Qt::NoFocus);

    // At the end of the range row 25 shows rank 100: empty with 99 players, written with 100.
    for (const int players : {99, 100}) {
        SCOPED_TRACE(players);
        // The store is replaced while the form stays open; the test relies on the form reading the
        // new players when it next draws.
        store = PlayerStore(QStringLiteral("/nonexistent/NimScores"));
        addPlayers(players);
        // Resetting to 0 first makes the jump to the maximum a real change in both rounds, since
        // the first round leaves the bar at 75.
        form->ScrollBar1->setValue(0);
        form->ScrollBar1->triggerAction(QAbstractSlider::SliderToMaximum);
        EXPECT_EQ(form->ScrollBar1->value(), 75);
        tick(25);
        EXPECT_EQ(isEmptyBand(form->rows(), 25), players == 99);
        const Ink rank99 = inkOfRow(form->rows(), 24, 0, 60);
        ASSERT_TRUE(rank99.any());
        if (players == 100) {
            const Ink rank100 = inkOfRow(form->rows(), 25, 0, 60);
            ASSERT_TRUE(rank100.any());
            EXPECT_LT(rank100.left, rank99.left - 4) << "three digits reach further left than two";
            EXPECT_TRUE(inkOfRow(form->rows(), 25, 60, 240).any()) << "the hundredth player's name";
        }
    }
}

TEST_F(ScoreformTest, ScrollingWhileDrawingRestartsAtRowOneAtTheNewPosition)
{
    addPlayers(3);
    open();
    tick(25);
    ASSERT_TRUE(inkOfRow(form->rows(), 3, 0, 450).any());
    // Keeps the rank cell of row 2 (x 0 to 59, y 25 to 49) while it shows rank 2, for the
    // comparison after scrolling.
    const QImage rankTwoAtRowTwo = form->rows().copy(0, 25, 60, 25);

    // Restarts drawing and stops it part way, at row 11, so that the scroll below happens while
    // rows are still being drawn.
    form->restartRows();
    tick(10);
    form->ScrollBar1->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // the down arrow
    EXPECT_EQ(form->ScrollBar1->value(), 1);
    EXPECT_EQ(form->drawRow(), 1);
    EXPECT_TRUE(form->Timer1.isActive());

    tick(3);
    // Row 1 now shows rank 2 (the same digit, on the other band colour) and row 3 is past the last player.
    const QImage rankAtRowOne = form->rows().copy(0, 0, 60, 25);
    // Only darkness is compared, because row 1 and row 2 have different band colours while the
    // digit should have the same shape.
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(isDark(rankAtRowOne.pixel(x, y)), isDark(rankTwoAtRowTwo.pixel(x, y))) << x << "," << y;
    EXPECT_TRUE(isEmptyBand(form->rows(), 3));
    EXPECT_TRUE(form->Timer1.isActive());
}

TEST_F(ScoreformTest, ClickingTheTroughMovesOneRow)
{
    open();
    // x 9 is inside the 19-pixel-wide bar and y 400 is in the trough below the handle at value 0.
    QTest::mouseClick(form->ScrollBar1, Qt::LeftButton, {}, QPoint(9, 400));
    EXPECT_EQ(form->ScrollBar1->value(), 1);
    EXPECT_EQ(form->drawRow(), 1);
}

TEST_F(ScoreformTest, EscClosesWithResultOneAndStopsTheTimer)
{
    open();
    form->hide();
    int result = -1;
    bool stillOpenAfterOtherKeys = false;
    // showHallOfFame does not return until the window closes, so the keys are sent from a
    // zero-delay timer that fires inside its event loop.
    QTimer::singleShot(0, &*form, [&] {
        QTest::keyClick(&*form, Qt::Key_Return);
        QTest::keyClick(&*form, Qt::Key_Space);
        QTest::keyClick(&*form, Qt::Key_A);
        // Return, Space and A must not close the window; only Escape does, with result 1.
        stillOpenAfterOtherKeys = form->isVisible();
        QTest::keyClick(&*form, Qt::Key_Escape);
    });
    result = form->showHallOfFame();
    EXPECT_TRUE(stillOpenAfterOtherKeys);
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(form->Timer1.isActive());
}

TEST_F(ScoreformTest, CloseBoxClosesAndStopsTheTimer)
{
    open();
    form->hide();
    QTimer::singleShot(0, &*form, [&] {
        EXPECT_TRUE(form->Timer1.isActive());
        form->close();
    });
    form->showHallOfFame();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->Timer1.isActive());
}

TEST_F(ScoreformTest, CaptionSizeAndControls)
{
    open();
    EXPECT_EQ(form->windowTitle(), "Nim : Ere - Galerij");
    EXPECT_EQ(form->size(), QSize(538, 683));
    EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "a dialog border cannot be resized";
    EXPECT_EQ(form->scorebox->geometry(), QRect(24, 40, 450, 625));
    EXPECT_EQ(form->ScrollBar1->geometry(), QRect(496, 40, 19, 625));
    EXPECT_EQ(form->ScrollBar1->orientation(), Qt::Vertical);
    EXPECT_EQ(form->scorebox->font().pixelSize(), 15);
    EXPECT_EQ(form->font().pixelSize(), 11);

    // Each heading label with its expected text and left edge; all of them sit at y 8.
    const struct {
        QLabel* label;
        const char* text;
        int left;
    } labels[] = {{form->Label1, "rank", 40}, {form->Label2, "name", 128}, {form->Label3, "date", 296},
                  {form->Label4, "score", 424}};
    for (const auto& l : labels) {
        EXPECT_EQ(l.label->text(), l.text);
        EXPECT_EQ(l.label->pos(), QPoint(l.left, 8)) << l.text;
    }
}

TEST_F(ScoreformTest, OpensOnTheScreenCentreNotOverItsMainWindow)
{
    QWidget mainWindow;
    // The main window sits in the top-left corner, so a dialog centred over it would not share the
    // screen's centre.
    mainWindow.setGeometry(0, 0, 300, 200);
    mainWindow.show();
    Tscoreform dialog(store, &mainWindow);
    dialog.show();
    EXPECT_EQ(dialog.frameGeometry().center(), dialog.screen()->availableGeometry().center());
}

TEST_F(ScoreformTest, BevelledFrameAroundTheScoreBox)
{
    open();
    const QImage window = form->grab().toImage();
    // Frame rectangle (9, 25, 488, 679): the outer ring yellow above and orange below, the inner ring the reverse.
    EXPECT_EQ(window.pixel(200, 25), qRgb(255, 255, 0));
    EXPECT_EQ(window.pixel(9, 300), qRgb(255, 255, 0));
    EXPECT_EQ(window.pixel(200, 678), qRgb(255, 128, 0));
    EXPECT_EQ(window.pixel(487, 300), qRgb(255, 128, 0));
    // y 39 and x 23 lie one pixel above and left of the score box at (24, 40), on the inner ring
    // of the frame.
    EXPECT_EQ(window.pixel(200, 39), qRgb(255, 128, 0));
    EXPECT_EQ(window.pixel(23, 300), qRgb(255, 128, 0));
    EXPECT_NE(window.pixel(8, 300), qRgb(255, 255, 0)) << "nothing outside the frame";
}

} // namespace
