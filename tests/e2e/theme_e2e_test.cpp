// End-to-end: on a GNOME desktop in dark mode the main window looks as in light mode.
#include "e2e.h"

#include <QFileInfo>
#include <QLibraryInfo>

#include <sstream>

namespace {

using namespace e2e;

const QRect wholeWindow(0, 0, 860, 689);

// The program under Qt's GTK 3 theme with GTK's Adwaita in the given variant, the way GNOME starts a Qt program.
Session::Options gnome(const std::string& gtkTheme)
{
    Session::Options options;
    options.env = {"QT_QPA_PLATFORMTHEME=gtk3", "GTK_THEME=" + gtkTheme};
    return options;
}

// Waits until both main windows show the same picture on two polls in a row, unlike `before` (each program may
// still be painting its last change); gives the picture, or says how many pixels differ and where.
::testing::AssertionResult showTheSame(Session& light, Session& dark, QImage& picture, const QImage& before = {})
{
    QImage last;
    const auto same = [&] {
        QImage now = light.grab(wholeWindow);
        const bool settled = now == dark.grab(wholeWindow) && now == last && now != before;
        last = std::move(now);
        return settled;
    };
    if (light.waitFor("the same picture under the light and the dark theme", same)) {
        picture = last;
        return ::testing::AssertionSuccess();
    }
    const QImage a = light.grab(wholeWindow), b = dark.grab(wholeWindow);
    int differ = 0;
    std::ostringstream where;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && differ++ < 5)
                where << " (" << x << ", " << y << ")";
    return ::testing::AssertionFailure() << differ << " pixels differ, at" << where.str();
}

// In the menu, then with game 5 chosen (its text, its board, its arrows, its button down).
TEST(ThemeE2E, DarkDesktopThemeLeavesTheMainWindowAsTheLightOne)
{
    const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platformthemes/libqgtk3.so";
    if (!QFileInfo::exists(plugin))
        GTEST_SKIP() << "Qt's GTK 3 platform theme is not installed (qt6-gtk-platformtheme)";
    Session light(gnome("Adwaita")), dark(gnome("Adwaita:dark"));
    for (Session* s : {&light, &dark})
        ASSERT_TRUE(s->programUses("libqgtk3")) << "the program runs without the GTK 3 theme";
    QImage menu, game;
    ASSERT_TRUE(showTheSame(light, dark, menu)) << "in the menu";
    for (Session* s : {&light, &dark})
        s->click(gameButton(4));
    EXPECT_TRUE(showTheSame(light, dark, game, menu)) << "with game 5 chosen";
}

} // namespace
