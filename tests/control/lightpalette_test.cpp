// The program's windows under a dark desktop palette: with the light palette applied they look as on a desktop
// without a theme, pixel for pixel.
#include "control/lightpalette.h"
#include "control/unit1.h"
#include "games/allgames.h"
#include "graphics/vekarraybtn.h"
#include "halloffame/scoreform.h"
#include "help/help_unit.h"
#include "support/scriptedrandom.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QMessageBox>
#include <QMetaEnum>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What Qt's GTK 3 theme offers under Adwaita:dark.
QPalette darkDesktopPalette()
{
    const QColor light(240, 240, 240), face(50, 50, 50);
    QPalette dark(light, face, QColor(75, 75, 75), QColor(33, 33, 33), QColor(38, 38, 38), light, QColor(75, 75, 75),
                  QColor(36, 36, 36), face);
    dark.setColor(QPalette::Midlight, QColor(42, 42, 42));
    dark.setColor(QPalette::Shadow, QColor(25, 25, 25));
    dark.setColor(QPalette::AlternateBase, QColor(43, 43, 43));
    dark.setColor(QPalette::Link, QColor(48, 140, 198));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(130, 130, 130));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(130, 130, 130));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(130, 130, 130));
    return dark;
}

// The pixels where two pictures differ, the first few named.
struct Difference {
    int count = 0;
    std::string where;
};

Difference compare(const QImage& a, const QImage& b)
{
    Difference d;
    if (a.size() != b.size()) {
        d.count = -1;
        d.where = "the sizes differ";
        return d;
    }
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    std::ostringstream where;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col)
            if (x.pixel(col, row) != y.pixel(col, row) && d.count++ < 5)
                where << " (" << col << ", " << row << ")";
    d.where = where.str();
    return d;
}

// Each test starts on a desktop without a theme and leaves it so.
class DarkDesktop : public ::testing::Test {
protected:
    void SetUp() override
    {
        QApplication::setPalette(QPalette());
        // A text cursor stays put, so that two pictures of a focused box agree.
        flashTime = QGuiApplication::styleHints()->cursorFlashTime();
        QGuiApplication::styleHints()->setCursorFlashTime(0);
    }
    void TearDown() override
    {
        QApplication::setPalette(QPalette());
        QGuiApplication::styleHints()->setCursorFlashTime(flashTime);
    }

    // The pictures `show` takes on a desktop without a theme, on a dark desktop, and on a dark desktop with the
    // light palette applied before the windows are made.
    struct Pictures {
        std::vector<QImage> plain, dark, kept;
    };
    static Pictures takeThrice(const std::function<std::vector<QImage>()>& show)
    {
        Pictures p;
        p.plain = show();
        QApplication::setPalette(darkDesktopPalette());
        p.dark = show();
        useLightPalette();
        p.kept = show();
        QApplication::setPalette(QPalette());
        return p;
    }
    static void expectKept(const Pictures& p)
    {
        ASSERT_EQ(p.plain.size(), p.kept.size());
        for (std::size_t i = 0; i < p.plain.size(); ++i) {
            // The dark palette does reach the window: without the light palette it shows.
            EXPECT_GT(compare(p.plain[i], p.dark[i]).count, 0) << "picture " << i;
            const Difference d = compare(p.plain[i], p.kept[i]);
            EXPECT_EQ(d.count, 0) << "picture " << i << " differs at" << d.where;
        }
    }

    // A main window holding two players.
    std::unique_ptr<TForm1> openMainWindow()
    {
        MainWindowSetup setup;
        QFile::remove(dir.filePath("NimScores"));
        setup.hallOfFameFile = dir.filePath("NimScores");
        setup.makeGames = makeAllGames;
        setup.random = std::make_unique<ScriptedRandom>();
        setup.reportError = [](const QString& error) { ADD_FAILURE() << error.toStdString(); };
        auto form = std::make_unique<TForm1>(std::move(setup));
        form->store().storePlayer("alice", "", 1, 1.0);
        form->store().storePlayer("bob", "", 1, 1.0);
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return form;
    }

    QTemporaryDir dir;
    int flashTime = 0;
};

TEST_F(DarkDesktop, LightPaletteIsTheOneOfADesktopWithoutATheme)
{
    const QPalette plain = QApplication::palette();
    const QPalette light = lightPalette();
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole)
                continue;
            const auto r = QPalette::ColorRole(role);
            EXPECT_EQ(light.color(group, r), plain.color(group, r)) << roles.valueToKey(role) << " in group " << group;
            EXPECT_TRUE(light.isBrushSet(group, r)) << roles.valueToKey(role) << " is left to the desktop";
        }
}

// In the menu, then with each game chosen (the game's text, its board, its arrows, the chosen button).
TEST_F(DarkDesktop, MainWindowKeepsItsLook)
{
    expectKept(takeThrice([this] {
        const auto form = openMainWindow();
        std::vector<QImage> pictures{form->grab().toImage()};
        for (int game = 0; game < 9; ++game) {
            const QPoint at = form->gameselbtn->BtnRect(std::uint8_t(game)).center();
            QMouseEvent move(QEvent::MouseMove, at, form->gameselbtn->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(form->gameselbtn, &move);
            QTest::mouseClick(form->gameselbtn, Qt::LeftButton, Qt::NoModifier, at);
            pictures.push_back(form->grab().toImage());
        }
        return pictures;
    }));
}

// The focused name box with its list open, the hall of fame with every row drawn, the help window, and the
// message box an unwritable file brings up.
TEST_F(DarkDesktop, OtherWindowsKeepTheirLook)
{
    expectKept(takeThrice([this] {
        const auto form = openMainWindow();
        std::vector<QImage> pictures;
        form->namebox->setFocus();
        form->namebox->showPopup();
        QWidget* list = form->namebox->view()->window();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(list));
        pictures.push_back(form->grab().toImage());
        pictures.push_back(list->grab().toImage());
        form->namebox->hidePopup();

        Tscoreform scores(form->store(), form.get());
        scores.show();
        while (scores.Timer1.isActive()) scores.Timer1Timer();
        pictures.push_back(scores.grab().toImage());
        scores.hide();

        Thelpform help(form.get());
        help.show();
        pictures.push_back(help.grab().toImage());
        help.hide();

        QMessageBox box(QMessageBox::Critical, form->windowTitle(), QStringLiteral("cannot write NimScores"),
                        QMessageBox::Ok, form.get());
        box.show();
        pictures.push_back(box.grab().toImage());
        return pictures;
    }));
}

} // namespace
