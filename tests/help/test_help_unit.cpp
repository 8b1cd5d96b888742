// Tests of the help window: page turning, keys, the page-number box and the contents links.
#include "help/help_unit.h"
#include "help/helptext.h"

#include <gtest/gtest.h>

#include <QAccessible>

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// A shown help window, as the main window opens it.
class HelpWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Waiting until the window is exposed makes sure painting and the mouse events in the
        // tests reach a window that is really on screen.
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    // These helpers find child widgets by object name, so the names set in the form must stay the
    // same for the tests to find them.
    QString title() const { return form.findChild<QLabel*>("subtitle")->text(); }
    QLabel* pageNumber() const { return form.findChild<QLabel*>("pageNrdisplay"); }
    QWidget* helpbox() const { return form.findChild<QWidget*>("helpbox"); }
    QTimer* timer() const { return form.findChild<QTimer*>("Timer1"); }
    // Only ever turns forward, so callers that may already be past the target page call firstPage
    // before it.
    void goTo(int page)
    {
        while (form.currentPage() < page)
            form.turnPage(Thelpform::kNext);
    }

    Thelpform form;
};

} // namespace

TEST_F(HelpWindow, OpensOnContentsWithSeventeenPages)
{
    EXPECT_EQ(form.windowTitle(), "Velto help");
    EXPECT_EQ(form.size(), QSize(833, 693));
    EXPECT_EQ(form.pageCount(), 17);
    EXPECT_EQ(form.currentPage(), 1);
    EXPECT_EQ(title(), "contents");
    EXPECT_EQ(pageNumber()->text(), "1");
    EXPECT_EQ(pageNumber()->palette().color(QPalette::Window), QColor(240, 240, 192));
    EXPECT_EQ(helpbox()->geometry(), QRect(16, 64, 800, 600));
    EXPECT_EQ(form.findChild<QLabel*>("subtitle")->geometry(), QRect(16, 16, 553, 30));
    EXPECT_EQ(form.findChild<QToolButton*>("page1Btn")->geometry(), QRect(720, 16, 33, 30));
    EXPECT_EQ(pageNumber()->geometry(), QRect(760, 16, 49, 30));
    EXPECT_EQ(form.findChild<QLabel*>("Label3")->text(), "ESC: close page");
}

TEST(HelpWindowPlace, OpensOnTheScreenCentreWithTheTitleAtTheTop)
{
    QWidget mainWindow;
    mainWindow.setGeometry(0, 0, 300, 200);
    mainWindow.show();
    Thelpform form(&mainWindow);
    form.show();
    EXPECT_EQ(form.frameGeometry().center(), form.screen()->availableGeometry().center());
    EXPECT_EQ(form.findChild<QLabel*>("subtitle")->alignment(), Qt::AlignLeft | Qt::AlignTop);
}

// Every contents line leads to the page it names (the introduction page carries its Dutch title).
TEST_F(HelpWindow, ContentsLinksLeadToTheirPages)
{
    const QStringList& lines = helpLines();
    for (int k = 1; k <= 16; ++k) {
        const int target = form.page().pageLink(k);
        ASSERT_EQ(target, k + 1) << lines[k].toStdString();
        // The link name is the text before the first backslash, where the markup codes begin.
        const QString name = lines[k].section(u'\\', 0, 0);
        const QString pageTitle = lines[(target - 1) * 25];
        EXPECT_EQ(pageTitle, name == "introduction" ? QString("introductie") : name);
    }
    EXPECT_EQ(form.page().pageLink(17), 0);
}

// The page is a picture; a screen reader is told its lines, without the markup.
TEST_F(HelpWindow, APageIsToldToScreenReadersAsItsLines)
{
    // Asks again on every call, because the description must follow the page after goTo.
    const auto heard = [&] {
        return QAccessible::queryAccessibleInterface(helpbox())->text(QAccessible::Description).toStdString();
    };
    EXPECT_EQ(QAccessible::queryAccessibleInterface(helpbox())->text(QAccessible::Name), "help page");
    EXPECT_EQ(heard().rfind("introduction 2\nname, password, hall-of-fame 3\n", 0), 0u) << heard();
    EXPECT_NE(heard().find("\nhints and the review 17"), std::string::npos) << heard();
    goTo(17);
    EXPECT_EQ(heard().rfind("H, or a click on the message line under the board while it is your move, gives\n", 0), 0u)
        << heard();
    EXPECT_NE(heard().find("\nA mistake is a move from"), std::string::npos) << heard();
}

TEST_F(HelpWindow, KeysTurnPagesAndStopAtTheEnds)
{
    // Each case gives a start page, a key and the page expected after it: PageUp and PageDown stop
    // at pages 1 and 17, Home goes to page 1, and End and letter keys change nothing.
    const struct {
        int startPage;
        Qt::Key key;
        int page;
    } cases[] = {
        {1, Qt::Key_PageDown, 2},  {2, Qt::Key_PageUp, 1},   {1, Qt::Key_PageUp, 1},
        {17, Qt::Key_PageDown, 17}, {16, Qt::Key_PageDown, 17}, {9, Qt::Key_Home, 1},
        {5, Qt::Key_End, 5},        {5, Qt::Key_A, 5},
    };
    for (const auto& c : cases) {
        form.firstPage();
        goTo(c.startPage);
        QTest::keyClick(&form, c.key);
        EXPECT_EQ(form.currentPage(), c.page) << c.startPage << " key " << c.key;
        EXPECT_EQ(pageNumber()->text(), QString::number(c.page));
    }
    EXPECT_TRUE(form.isVisible());
}

TEST_F(HelpWindow, TurningPastTheEndsRedrawsNothing)
{
    // A redraw would wipe the highlight, so a highlighted line shows that none happened.
    QTest::mouseMove(helpbox(), QPoint(400, 3 * 20 + 5));
    ASSERT_EQ(form.hoverLine(), 3);
    const QImage first = form.page().image();
    form.turnPage(Thelpform::kPrevious);
    EXPECT_EQ(form.currentPage(), 1);
    EXPECT_EQ(form.pageDirection(), Thelpform::kPrevious);
    EXPECT_EQ(form.hoverLine(), 3);
    EXPECT_EQ(form.page().image(), first);

    goTo(17);
    EXPECT_EQ(title(), "hints and the review");
    const QImage last = form.page().image();
    form.turnPage(Thelpform::kNext);
    // kRepeat turns the same way as the last turn: after a Next at page 17 it stays on 17, and
    // after a Previous it goes from 16 to 15.
    form.turnPage(Thelpform::kRepeat);
    EXPECT_EQ(form.currentPage(), 17);
    EXPECT_EQ(form.page().image(), last);
    form.turnPage(Thelpform::kPrevious);
    form.turnPage(Thelpform::kRepeat);
    EXPECT_EQ(form.currentPage(), 15);
}

TEST_F(HelpWindow, EscapeClosesWithResultOne)
{
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), Thelpform::kEscResult);
}

TEST_F(HelpWindow, ShowHelpIsModalAndStartsOnPageOne)
{
    form.hide();
    goTo(7);
    // The zero-delay timer runs inside showHelp's modal loop; it checks that showHelp went back to
    // page 1 even though goTo(7) was called before it.
    QTimer::singleShot(0, &form, [this] {
        EXPECT_TRUE(form.isModal());
        EXPECT_EQ(form.currentPage(), 1);
        EXPECT_EQ(title(), "contents");
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    EXPECT_EQ(form.showHelp(), Thelpform::kEscResult);
}

TEST_F(HelpWindow, PageOneButtonGoesHome)
{
    goTo(6);
    QTest::mouseClick(form.findChild<QToolButton*>("page1Btn"), Qt::LeftButton);
    EXPECT_EQ(form.currentPage(), 1);
    EXPECT_EQ(title(), "contents");
    EXPECT_EQ(pageNumber()->text(), "1");
}

TEST_F(HelpWindow, HoldingThePageNumberRepeatsEvery400ms)
{
    // A press turns one page at once (1 to 2) and starts the 400 ms timer; QTRY then waits up to
    // 2000 ms for one repeat.
    QTest::mousePress(pageNumber(), Qt::LeftButton);
    EXPECT_EQ(form.currentPage(), 2);
    EXPECT_TRUE(timer()->isActive());
    EXPECT_EQ(timer()->interval(), 400);
    QTRY_COMPARE_WITH_TIMEOUT(form.currentPage(), 3, 2000);
    QTest::mouseRelease(pageNumber(), Qt::LeftButton);
    EXPECT_FALSE(timer()->isActive());
    const int page = form.currentPage();
    QTest::qWait(500);
    EXPECT_EQ(form.currentPage(), page);

    // The right button turns backwards; the 3000 ms allowance covers repeats at 400 ms each down
    // to page 1, and the following wait shows that turning stops there.
    QTest::mousePress(pageNumber(), Qt::RightButton);
    EXPECT_EQ(form.currentPage(), page - 1);
    QTRY_COMPARE_WITH_TIMEOUT(form.currentPage(), 1, 3000); // repeats backwards, stops at page 1
    QTest::qWait(500);
    EXPECT_EQ(form.currentPage(), 1);
    QTest::mouseRelease(pageNumber(), Qt::RightButton);
    EXPECT_FALSE(timer()->isActive());
}

TEST_F(HelpWindow, HoverHighlightsLinkLinesAndClickOpensThePage)
{
    const QImage plain = form.page().image();
    QTest::mouseMove(helpbox(), QPoint(400, 10 * 20 + 5));
    EXPECT_EQ(form.hoverLine(), 10);
    EXPECT_EQ(form.page().image().pixel(400, 205), qRgb(0, 0, 191)); // pen OR NOT page colour

    QTest::mouseMove(helpbox(), QPoint(400, 20 * 20 + 5)); // an empty line: no link
    EXPECT_EQ(form.hoverLine(), 0);
    EXPECT_EQ(form.page().image(), plain);

    QTest::mouseMove(helpbox(), QPoint(400, 10 * 20 + 15));
    QTest::mouseClick(helpbox(), Qt::LeftButton, {}, QPoint(400, 10 * 20 + 15));
    EXPECT_EQ(form.currentPage(), 11);
    EXPECT_EQ(title(), "game 7");
    EXPECT_EQ(pageNumber()->text(), "11");
    EXPECT_EQ(form.hoverLine(), 0);

    // Pages other than the contents have no links, so clicking does nothing.
    QTest::mouseMove(helpbox(), QPoint(400, 2 * 20 + 5));
    QTest::mouseClick(helpbox(), Qt::LeftButton, {}, QPoint(400, 2 * 20 + 5));
    EXPECT_EQ(form.currentPage(), 11);
}

// A stray link beyond the last page is no link at all.
TEST(HelpWindowText, LinkBeyondTheLastPageDoesNothing)
{
    QStringList lines{"first", R"(to nowhere\t\i9)", R"(to page two\t\i2)"};
    while (lines.size() < 25)
        lines << "";
    lines << "second";
    Thelpform form(lines);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.pageCount(), 2);
    QWidget* box = form.findChild<QWidget*>("helpbox");
    QTest::mouseMove(box, QPoint(100, 25));
    EXPECT_EQ(form.hoverLine(), 0);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(100, 25));
    EXPECT_EQ(form.currentPage(), 1);
    QTest::mouseMove(box, QPoint(100, 45));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(100, 45));
    EXPECT_EQ(form.currentPage(), 2);
    EXPECT_EQ(form.findChild<QLabel*>("subtitle")->text(), "second");
}
