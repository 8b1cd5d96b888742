// The name and password boxes under real key presses: the key filter, Enter, and names chosen from the list.
#include "e2e.h"

#include <QPainter>

namespace {

using namespace e2e;

// The text area of the name box, left of its arrow button, inside its frame.
const QRect nameText(namebox.left() + 3, namebox.top() + 3, namebox.width() - 30, namebox.height() - 6);

} // namespace

TEST(NameBoxE2E, TypedNameKeepsLettersAndDigitsAndNeverStartsWithADigit)
{
    Session s;
    s.click(namebox);
    s.type("1Te st-er9");
    EXPECT_TRUE(s.waitForText(nameText, "Tester9", boxFont()));
}

TEST(NameBoxE2E, EnterOnAListedNameInAnotherCaseIsRefused)
{
    Session s({.players = {{"alice", "", {1}}}});
    s.click(namebox);
    s.type("ALICE");
    s.key("Return");
    EXPECT_TRUE(s.waitForMessage("name allready in use, use other name...", red));
}

TEST(NameBoxE2E, ListedNameWithAPasswordAsksForItAndChecksTheTypedOne)
{
    Session s({.players = {{"bob", "pw1", {2}}}});
    s.chooseListedName(0, 1);
    ASSERT_TRUE(s.waitForMessage("type password...", grey));
    // The focus went to the password box: keys go there without a click.
    s.type("pw2");
    s.key("Return");
    ASSERT_TRUE(s.waitForMessage("password incorrect", red));
    EXPECT_EQ(s.levelShown(0), 0);

    for (int i = 0; i < 3; ++i) s.key("BackSpace");
    s.type("p w-1");   // the blank and the hyphen never reach the box
    s.key("Return");
    EXPECT_TRUE(s.waitForMessage(" ", blue));
    EXPECT_TRUE(s.waitFor("bob's level of game 1", [&] { return s.levelShown(0) == 2; }));
}

// The text check every end-to-end test leans on tells close texts apart, whatever the colours.
TEST(TextOnScreen, ShapeOfTheInkTellsTextsApart)
{
    const auto shown = [](const QString& text, const QFont& font, QColor ink, QColor background) {
        QImage image(QFontMetrics(font).horizontalAdvance(text) + 14, 24, QImage::Format_RGB32);
        image.fill(background);
        QPainter p(&image);
        p.setFont(font);
        p.setPen(ink);
        p.drawText(7, 17, text);
        return image;
    };
    const QImage name = shown("Tester9", boxFont(), Qt::black, Qt::white);
    EXPECT_TRUE(showsText(name, "Tester9", boxFont()));
    for (const char* other : {"1Tester9", "Tester8", "Testor9", "tester9", "Tester", ""})
        EXPECT_FALSE(showsText(name, other, boxFont())) << other;

    const QString message = "you have won this game !  (maximum score reached)";
    const QImage line = shown(message, messageFont(), QColor(0, 192, 0), QColor(239, 239, 239));
    EXPECT_TRUE(showsText(line, message, messageFont()));
    EXPECT_FALSE(showsText(line, "you have won this game !  (maximum score reachad)", messageFont()));
}
