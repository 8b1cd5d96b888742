// The name and password boxes under real key presses: the key filter, Enter, and names chosen from the list.
#include "e2e.h"

#include <QPainter>

namespace {

using namespace e2e;

// The text area of the name box, left of its arrow button, inside its frame.
const QRect nameText(namebox.left() + 3, namebox.top() + 3, namebox.width() - 30, namebox.height() - 6);
// The arrow that opens the list.
const QPoint nameArrow(namebox.right() - 8, namebox.center().y());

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

// The text check every end-to-end test leans on tells close texts apart.
TEST(TextOnScreen, ShapeOfTheInkTellsTextsApart)
{
    const QFont font = boxFont();
    QImage shown(160, 24, QImage::Format_RGB32);
    shown.fill(Qt::white);
    {
        QPainter p(&shown);
        p.setFont(font);
        p.drawText(7, 17, "Tester9");
    }
    EXPECT_TRUE(showsText(shown, "Tester9", font));
    for (const char* other : {"1Tester9", "Tester8", "Testor9", "tester9", "Tester", ""})
        EXPECT_FALSE(showsText(shown, other, font)) << other;
}
