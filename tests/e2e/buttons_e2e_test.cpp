// The command buttons as a person meets them: the flat buttons' edge under the pointer, "computer move1" looking
// different when it works, Enter on the focused "start".
#include "e2e.h"

namespace {

using namespace e2e;

// How many pixels of an image lie apart from `colour`.
int pixelsApartFrom(const QImage& image, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) != colour;
    return n;
}

} // namespace

TEST(ButtonsE2E, FlatButtonShowsARaisedEdgeOnlyUnderThePointer)
{
    Session s;
    const QColor background = s.pixel(QPoint(855, 5));
    const QPoint topEdge(galleryBtn.center().x(), galleryBtn.top());
    const QPoint bottomEdge(galleryBtn.center().x(), galleryBtn.bottom());
    ASSERT_EQ(s.pixel(topEdge), background);

    s.moveTo(galleryBtn.center());
    ASSERT_TRUE(s.waitFor("a raised edge on \"hall of fame\"", [&] {
        const QColor top = s.pixel(topEdge), bottom = s.pixel(bottomEdge);
        return top.lightness() > background.lightness() && bottom.lightness() < background.lightness();
    }));
    s.moveTo(QPoint(855, 5));
    EXPECT_TRUE(s.waitFor("the edge gone with the pointer", [&] { return s.pixel(topEdge) == background; }));
}

TEST(ButtonsE2E, ComputerMoveOneLooksDifferentWhenItWorks)
{
    Session s;
    const QColor background = s.pixel(QPoint(855, 5));
    const QRect caption = compstartBtn.adjusted(2, 2, -2, -2);
    const QImage disabled = s.grab(caption);

    s.click(gameButton(0));
    s.click(actionBtn);
    ASSERT_TRUE(s.waitForMessage("move or let computer do 1st move", blue));
    ASSERT_TRUE(s.waitFor("\"computer move1\" enabled", [&] { return s.grab(caption) != disabled; }));
    const QImage enabled = s.grab(caption);

    EXPECT_EQ(inkColour(enabled), QColor(128, 128, 128));
    // Disabled, the caption is lighter and etched: a light copy stands beside the text.
    EXPECT_GT(inkColour(disabled).lightness(), 128);
    int etched = 0;
    for (int y = 0; y < disabled.height(); ++y)
        for (int x = 0; x < disabled.width(); ++x) etched += disabled.pixelColor(x, y).lightness() > background.lightness();
    EXPECT_GT(etched, 20);
    EXPECT_GT(pixelsApartFrom(enabled, background), 100);
}

TEST(ButtonsE2E, EnterAfterTheNameStartsTheGame)
{
    Session s;
    s.click(gameButton(0));
    s.click(namebox);
    s.type("Tester");
    s.key("Return");
    ASSERT_TRUE(s.waitForMessage(" ", blue));
    s.key("Return");
    EXPECT_TRUE(s.waitForMessage("move or let computer do 1st move", blue));
}

TEST(ButtonsE2E, TabLeavesTheNameBoxAndReachesHelp)
{
    Session s;
    s.click(namebox);
    s.type("ab");
    ASSERT_TRUE(s.otherWindow().isNull());
    // The password box, "hall of fame", "start", "menu", the board, "help" ("computer move1" is disabled).
    for (int tab = 0; tab < 6; ++tab) s.key("Tab");
    s.key("Return");
    EXPECT_TRUE(s.waitFor("the help window", [&] { return !s.otherWindow().isNull(); }));
}

// The game buttons from the keyboard, through the X server: Tab reaches them, the arrows move the highlight, Space
// chooses; the chosen game then starts with Enter on "start", reached with Tab as well.
TEST(ButtonsE2E, AGameChosenAndStartedFromTheKeyboard)
{
    Session s;
    s.click(namebox);
    const QColor before = s.pixel(gameButton(2).topLeft() + QPoint(4, 4));
    // The password box, "hall of fame", "start", "menu", the board, "help", the game buttons.
    for (int tab = 0; tab < 7; ++tab) s.key("Tab");
    s.key("Down");
    s.key("Down");
    s.key("space");
    ASSERT_TRUE(s.waitFor("game 3's button down", [&] {
        return s.pixel(gameButton(2).topLeft() + QPoint(4, 4)) != before &&
               s.pixel(gameButton(2).topLeft() + QPoint(4, 4)) != s.pixel(gameButton(0).topLeft() + QPoint(4, 4));
    }));
    // On through the name box, the password box and "hall of fame" to "start".
    for (int tab = 0; tab < 4; ++tab) s.key("Tab");
    s.key("Return");
    EXPECT_TRUE(s.waitForMessage("move or let computer do 1st move", blue));
}
