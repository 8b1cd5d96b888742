// Tests of the button-array control: geometry, hit test, radio presses, hover painting, disabled state.
#include "graphics/vekarraybtn.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// These are the colours read back from grabbed images. Alpha is 0xFF because shot converts to
// RGB32.
constexpr QRgb kFace = 0xFFC0C0C0;
constexpr QRgb kDownFace = 0xFFF0F0F0;
constexpr QRgb kShadow = 0xFF808080;
constexpr QRgb kLight = 0xFFFFFFFF;
constexpr QRgb kDark = 0xFF202020;

// The game-choice column as the main window sets it up.
void configureGameColumn(TVekArrayBtn& btn)
{
    // This gives one column of 9 buttons, each 40 x 25 with 5 spacing inside a 5 border. The size
    // is 10 + 40 = 50 wide and 10 + 9 * 25 + 8 * 5 = 275 tall.
    btn.setBorder(5);
    btn.setBtnHeight(25);
    btn.setBtnWidth(40);
    btn.setBtnEdge(2);
    btn.setColumns(1);
    btn.setRows(9);
    btn.setBtnSpacing(5);
}

// A mouse move without buttons, delivered straight to the control.
void hover(QWidget& widget, QPoint pos)
{
    // sendEvent delivers the move synchronously, so the control reacts even when it was never
    // shown.
    QMouseEvent move(QEvent::MouseMove, pos, widget.mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}

QImage shot(QWidget& widget)
{
    // grab runs the control's own paint path, and with it the onBtnPaint handler. The conversion
    // makes pixel() comparable with the opaque constants above.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

struct PaintCall {
    int btnNr;
    TBtnStatus status;
    bool enabled;
};

struct ChangeCall {
    int btnNr;
    TBtnStatus status;
    Qt::MouseButton button;
};

// A control with recording handlers that has had its first full paint.
struct Recorded {
    TVekArrayBtn btn;
    std::vector<PaintCall> paints;
    std::vector<ChangeCall> changes;

    // The handlers capture this, so records go to this object's vectors. Each paint also stores
    // whether the control was enabled at that moment.
    Recorded()
    {
        btn.onBtnPaint = [this](TVekArrayBtn& sender, QPainter&, std::uint8_t nr, TBtnStatus status) {
            paints.push_back({nr, status, sender.isEnabled()});
        };
        btn.onBtnChange = [this](TVekArrayBtn&, std::uint8_t nr, TBtnStatus status, Qt::MouseButton button) {
            changes.push_back({nr, status, button});
        };
    }
    // This forces a full paint, then drops its records, so later checks see only the paints caused
    // by what follows.
    void settle()
    {
        shot(btn);
        paints.clear();
    }
    QPoint centre(int nr) const { return btn.BtnRect(nr).center(); }
    // The hover comes first because a press counts only on a button that a previous move has
    // highlighted, as the leave and disabled tests show.
    void press(int nr, Qt::MouseButton button = Qt::LeftButton)
    {
        hover(btn, centre(nr));
        QTest::mousePress(&btn, button, Qt::NoModifier, centre(nr));
        QTest::mouseRelease(&btn, button, Qt::NoModifier, centre(nr));
    }
};

// Corner and edge pixels of a 3D button: top-left edge colour, bottom-right edge colour, face.
void expectBevel(const QImage& image, const QRect& r, int edge, QRgb topLeft, QRgb bottomRight, QRgb face)
{
    // right and bottom are one past the last pixel. For each ring i below edge, the loop checks
    // all four corners plus a point 10 pixels along the left and bottom sides. The two final
    // checks require face colour just inside the rings.
    const int right = r.left() + r.width();
    const int bottom = r.top() + r.height();
    for (int i = 0; i < edge; ++i) {
        EXPECT_EQ(image.pixel(r.left() + i, r.top() + i), topLeft) << "ring " << i;
        EXPECT_EQ(image.pixel(right - 1 - i, r.top() + i), topLeft) << "top-right corner, ring " << i;
        EXPECT_EQ(image.pixel(r.left() + i, bottom - 1 - i), bottomRight) << "bottom-left corner, ring " << i;
        EXPECT_EQ(image.pixel(right - 1 - i, bottom - 1 - i), bottomRight) << "ring " << i;
        EXPECT_EQ(image.pixel(r.left() + 10, bottom - 1 - i), bottomRight) << "bottom edge, ring " << i;
        EXPECT_EQ(image.pixel(r.left() + i, r.top() + 10), topLeft) << "left edge, ring " << i;
    }
    EXPECT_EQ(image.pixel(r.left() + edge, r.top() + edge), face);
    EXPECT_EQ(image.pixel(right - 1 - edge, bottom - 1 - edge), face);
}

} // namespace

TEST(VekArrayBtn, ConstructorDefaultsAndSizeFormula)
{
    TVekArrayBtn btn;
    EXPECT_EQ(btn.Border(), 10);
    EXPECT_EQ(btn.BtnHeight(), 30);
    EXPECT_EQ(btn.BtnSpacing(), 5);
    EXPECT_EQ(btn.BtnShape(), bs3D);
    EXPECT_EQ(btn.BtnWidth(), 40);
    EXPECT_EQ(btn.BtnEdge(), 1);
    EXPECT_EQ(btn.Rows(), 2);
    EXPECT_EQ(btn.Columns(), 2);
    // With the defaults, the width is 2 * 10 + 2 * 40 + 5 = 105 and the height is 2 * 10 + 2 * 30
    // + 5 = 85.
    EXPECT_EQ(btn.size(), QSize(105, 85));
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(btn.BtnStatus(n), stFlat) << n;
    // Only the first rows * columns = 4 buttons are shown. Every later number up to 48 reads as
    // hidden.
    EXPECT_EQ(btn.BtnStatus(4), stHidden);
    EXPECT_EQ(btn.BtnStatus(48), stHidden);

    configureGameColumn(btn);
    EXPECT_EQ(btn.size(), QSize(50, 275));
    EXPECT_EQ(btn.BtnRect(0), QRect(5, 5, 40, 25));
    // Button 8 starts at 5 + 8 * (25 + 5) = 245.
    EXPECT_EQ(btn.BtnRect(8), QRect(5, 245, 40, 25));

    btn.setColumns(3);
    btn.setRows(4);
    btn.setBtnSpacing(0);
    btn.setBorder(0);
    // Button 5 is row 1, column 2.
    EXPECT_EQ(btn.BtnRect(5), QRect(80, 25, 40, 25));
    EXPECT_EQ(btn.size(), QSize(120, 100));
}

TEST(VekArrayBtn, SettersClampTheirValues)
{
    TVekArrayBtn btn;
    // Heights and widths below 10 become 10, and the edge is kept within 1..2.
    btn.setBtnHeight(3);
    btn.setBtnWidth(0);
    EXPECT_EQ(btn.BtnHeight(), 10);
    EXPECT_EQ(btn.BtnWidth(), 10);
    btn.setBtnWidth(10);
    EXPECT_EQ(btn.BtnWidth(), 10);

    btn.setBtnEdge(0);
    EXPECT_EQ(btn.BtnEdge(), 1);
    btn.setBtnEdge(5);
    EXPECT_EQ(btn.BtnEdge(), 2);

    btn.setColumns(0);
    EXPECT_EQ(btn.Columns(), 1);
    // Rows are capped at 48.
    btn.setRows(60);
    EXPECT_EQ(btn.Rows(), 48);
    EXPECT_EQ(btn.Columns(), 1);
    // 48 rows times 2 columns exceeds the 48 buttons: the rows give way.
    btn.setColumns(2);
    EXPECT_EQ(btn.Columns(), 2);
    // The rows fall all the way to 1, not to 24, which leaves exactly buttons 0 and 1 visible.
    EXPECT_EQ(btn.Rows(), 1);
    EXPECT_EQ(btn.BtnStatus(1), stFlat);
    EXPECT_EQ(btn.BtnStatus(2), stHidden);
}

TEST(VekArrayBtn, ChangingRowsReleasesEveryButtonAndMayDropColumns)
{
    Recorded r;
    r.btn.setColumns(6);
    r.btn.setRows(8);
    r.settle();
    r.press(10);
    ASSERT_EQ(r.btn.BtnStatus(10), stDown);

    // Since 9 x 6 = 54 exceeds 48, the columns drop to 1 rather than to 5, and the press on button
    // 10 is lost along with its visibility.
    r.btn.setRows(9); // 9 x 6 > 48
    EXPECT_EQ(r.btn.Columns(), 1);
    EXPECT_EQ(r.btn.Rows(), 9);
    for (int n = 0; n < 9; ++n)
        EXPECT_EQ(r.btn.BtnStatus(n), stFlat) << n;
    EXPECT_EQ(r.btn.BtnStatus(10), stHidden);
    r.settle();
    // The released button is drawn flat after the repaint.
    expectBevel(shot(r.btn), r.btn.BtnRect(1), 1, kShadow, kShadow, kFace);
}

struct HitCase {
    const char* what;
    int columns, rows, spacing, border;
    QPoint pos;
    int expected; // button number, or -1 for no button
};

// In the game column, a button's offset from its cell origin hits only when it lies strictly
// between BtnEdge and the button size minus BtnEdge. For example, x = 7 gives offset 2, a miss; x
// = 8 gives 3, a hit; x = 42 gives 37 < 38, a hit; x = 43 gives 38, a miss.
TEST(VekArrayBtn, HitTestUsesSignedRemaindersAndSkipsEdgesAndSpacing)
{
    const HitCase cases[] = {
        {"inside button 0", 1, 9, 5, 5, {10, 10}, 0},
        {"on the left edge band", 1, 9, 5, 5, {7, 10}, -1},
        {"first pixel past the edge band", 1, 9, 5, 5, {8, 8}, 0},
        {"in the spacing below button 0", 1, 9, 5, 5, {10, 33}, -1},
        {"first pixel of button 1 (edge)", 1, 9, 5, 5, {10, 35}, -1},
        {"past the edge of button 1", 1, 9, 5, 5, {10, 38}, 1},
        {"last pixel before the right edge band", 1, 9, 5, 5, {42, 10}, 0},
        {"right edge band", 1, 9, 5, 5, {43, 10}, -1},
        {"middle of button 8", 1, 9, 5, 5, {25, 260}, 8},
        {"bottom edge band of button 8", 1, 9, 5, 5, {25, 268}, -1},
        {"left of the grid, negative remainder", 1, 9, 5, 5, {2, 10}, -1},
        {"above the grid, negative remainder", 1, 9, 5, 5, {10, 1}, -1},
        {"deep in a wide border", 2, 2, 5, 60, {20, 70}, -1},
        {"right of the last column, no wrap to the next row", 2, 2, 0, 20, {105, 25}, -1},
        {"below the last row", 2, 2, 0, 20, {25, 75}, -1},
        {"second column of a 2 x 2 grid", 2, 2, 0, 20, {65, 25}, 1},
        {"last button of a 2 x 2 grid", 2, 2, 0, 20, {65, 50}, 3},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.what);
        Recorded r;
        configureGameColumn(r.btn);
        r.btn.setColumns(c.columns);
        r.btn.setRows(c.rows);
        r.btn.setBtnSpacing(c.spacing);
        r.btn.setBorder(c.border);
        r.settle();
        hover(r.btn, c.pos);
        // The cursor shape follows the hit test, a pointing hand only over a hit.
        EXPECT_EQ(r.btn.cursor().shape(), c.expected < 0 ? Qt::ArrowCursor : Qt::PointingHandCursor);
        QTest::mousePress(&r.btn, Qt::LeftButton, Qt::NoModifier, c.pos);
        if (c.expected < 0) {
            EXPECT_TRUE(r.changes.empty());
        } else {
            ASSERT_EQ(r.changes.size(), 1u);
            EXPECT_EQ(r.changes[0].btnNr, c.expected);
        }
    }
}

TEST(VekArrayBtn, PressingAnotherButtonReleasesTheDownOneWithOneEvent)
{
    Recorded r;
    configureGameColumn(r.btn);
    r.settle();
    r.press(2);
    ASSERT_EQ(r.changes.size(), 1u);
    r.changes.clear();
    r.paints.clear();

    hover(r.btn, r.centre(4));
    // A right press counts like a left one, and the handler receives the mouse button that caused
    // it.
    QTest::mousePress(&r.btn, Qt::RightButton, Qt::NoModifier, r.centre(4));
    ASSERT_EQ(r.changes.size(), 1u);
    EXPECT_EQ(r.changes[0].btnNr, 4);
    EXPECT_EQ(r.changes[0].status, stDown);
    EXPECT_EQ(r.changes[0].button, Qt::RightButton);
    EXPECT_EQ(r.btn.BtnStatus(4), stDown);
    EXPECT_EQ(r.btn.BtnStatus(2), stFlat);
    // Leaving the down button 2 paints nothing; button 4 goes from raised to down, then 2 is released.
    const std::vector<std::pair<int, TBtnStatus>> expectedPaints = {{4, stHI}, {4, stDown}, {2, stFlat}};
    std::vector<std::pair<int, TBtnStatus>> seen;
    for (const PaintCall& p : r.paints)
        seen.emplace_back(p.btnNr, p.status);
    EXPECT_EQ(seen, expectedPaints);

    // Release, a second press on the down button and moving within it change nothing.
    QTest::mouseRelease(&r.btn, Qt::RightButton, Qt::NoModifier, r.centre(4));
    QTest::mousePress(&r.btn, Qt::LeftButton, Qt::NoModifier, r.centre(4));
    hover(r.btn, r.centre(4) + QPoint(3, 1));
    EXPECT_EQ(r.changes.size(), 1u);
    EXPECT_EQ(r.btn.BtnStatus(4), stDown);

    const QImage image = shot(r.btn);
    // A down button shows dark above and left, light below and right, over the paler down face. A
    // flat one shows shadow on every side.
    expectBevel(image, r.btn.BtnRect(4), 2, kDark, kLight, kDownFace);
    expectBevel(image, r.btn.BtnRect(2), 2, kShadow, kShadow, kFace);
}

TEST(VekArrayBtn, HoverPaintsRaisedButtonsButNeverTheDownOne)
{
    Recorded r;
    configureGameColumn(r.btn);
    r.settle();

    QImage image = shot(r.btn);
    // Outer frame of bs3D: light top and left, shadow bottom and right.
    EXPECT_EQ(image.pixel(49, 0), kLight);
    EXPECT_EQ(image.pixel(0, 274 - 1), kLight);
    EXPECT_EQ(image.pixel(0, 274), kShadow);
    EXPECT_EQ(image.pixel(49, 1), kShadow);
    // (2, 2) lies inside the frame, where the control's own background colour shows.
    EXPECT_EQ(image.pixel(2, 2), r.btn.Color().rgb());
    expectBevel(image, r.btn.BtnRect(3), 2, kShadow, kShadow, kFace);

    hover(r.btn, r.centre(3));
    hover(r.btn, r.centre(3) + QPoint(4, 2)); // still the same button: nothing to paint
    ASSERT_EQ(r.paints.size(), 1u);
    EXPECT_EQ(r.paints[0].btnNr, 3);
    EXPECT_EQ(r.paints[0].status, stHI);
    expectBevel(shot(r.btn), r.btn.BtnRect(3), 2, kLight, kDark, kFace);

    // (25, 33) is in the 5-pixel spacing between buttons 0 and 1, which is no button, so button 3
    // loses its highlight.
    hover(r.btn, {25, 33}); // spacing between buttons 0 and 1
    ASSERT_EQ(r.paints.size(), 2u);
    EXPECT_EQ(r.paints[1].status, stFlat);
    expectBevel(shot(r.btn), r.btn.BtnRect(3), 2, kShadow, kShadow, kFace);

    QTest::mousePress(&r.btn, Qt::LeftButton, Qt::NoModifier, {25, 33});
    EXPECT_TRUE(r.changes.empty());

    r.press(5);
    r.paints.clear();
    hover(r.btn, {25, 33});
    hover(r.btn, r.centre(5));
    // A down button never gets a hover paint, neither on leaving it nor on entering it again.
    EXPECT_TRUE(r.paints.empty());
    expectBevel(shot(r.btn), r.btn.BtnRect(5), 2, kDark, kLight, kDownFace);
}

TEST(VekArrayBtn, LeavingRepaintsTheHoveredButtonFlatAndNotifies)
{
    Recorded r;
    configureGameColumn(r.btn);
    int enters = 0, leaves = 0;
    r.btn.OnEnter = [&](TVekArrayBtn&) { ++enters; };
    r.btn.OnLeave = [&](TVekArrayBtn&) { ++leaves; };
    r.settle();

    // OnEnter fires on the enter event itself, before any move.
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), r.btn.mapToGlobal(QPointF(10, 10)));
    QApplication::sendEvent(&r.btn, &enter);
    EXPECT_EQ(enters, 1);
    hover(r.btn, r.centre(6));
    EXPECT_EQ(r.btn.cursor().shape(), Qt::PointingHandCursor);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&r.btn, &leave);
    EXPECT_EQ(leaves, 1);
    // The first record is button 6 raised by the move. The leave event adds the second, which
    // repaints it flat.
    ASSERT_EQ(r.paints.size(), 2u);
    EXPECT_EQ(r.paints[1].btnNr, 6);
    EXPECT_EQ(r.paints[1].status, stFlat);
    expectBevel(shot(r.btn), r.btn.BtnRect(6), 2, kShadow, kShadow, kFace);
    EXPECT_EQ(r.btn.cursor().shape(), Qt::ArrowCursor);
    // The hover is gone: a press needs a new move first.
    QTest::mousePress(&r.btn, Qt::LeftButton, Qt::NoModifier, r.centre(6));
    EXPECT_TRUE(r.changes.empty());
}

TEST(VekArrayBtn, DisabledControlIgnoresTheMouseAndIsRepainted)
{
    Recorded r;
    configureGameColumn(r.btn);
    r.settle();
    r.press(1);
    hover(r.btn, r.centre(7));
    r.changes.clear();

    r.btn.setEnabled(false);
    r.settle();
    // The replacement records exactly as the constructor's handler does. Re-enabling, disabling
    // again and grabbing produce a full repaint whose calls are all recorded.
    r.btn.onBtnPaint = [&](TVekArrayBtn& sender, QPainter&, std::uint8_t nr, TBtnStatus status) {
        r.paints.push_back({nr, status, sender.isEnabled()});
    };
    r.btn.setEnabled(true);
    r.btn.setEnabled(false);
    shot(r.btn);
    // The full repaint hands every visible face to the owner with the disabled state visible.
    ASSERT_EQ(r.paints.size(), 9u);
    for (const PaintCall& p : r.paints)
        EXPECT_FALSE(p.enabled);
    EXPECT_EQ(r.paints[1].status, stDown);
    EXPECT_EQ(r.paints[7].status, stFlat) << "the full repaint forgets the hovered button";
    r.paints.clear();

    // While disabled, neither the move nor the press paints anything or changes a state.
    hover(r.btn, r.centre(3));
    QTest::mousePress(&r.btn, Qt::LeftButton, Qt::NoModifier, r.centre(3));
    EXPECT_TRUE(r.paints.empty());
    EXPECT_TRUE(r.changes.empty());
    EXPECT_EQ(r.btn.BtnStatus(1), stDown);
    EXPECT_EQ(r.btn.BtnStatus(3), stFlat);

    r.btn.setEnabled(true);
    r.settle();
    hover(r.btn, r.centre(3));
    // Changing the colour forces a full repaint. That repaint clears the highlight on button 3, so
    // the next press is ignored and the cursor is back to an arrow.
    r.btn.setColor(Qt::cyan);
    r.settle();
    // A full repaint forgets the hovered button, so only a press after a move counts.
    QTest::mousePress(&r.btn, Qt::LeftButton, Qt::NoModifier, r.centre(3));
    EXPECT_TRUE(r.changes.empty());
    EXPECT_EQ(r.btn.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(shot(r.btn).pixel(2, 2), QColor(Qt::cyan).rgb());
    // press moves first, which restores the highlight, so this press counts.
    r.press(3);
    ASSERT_EQ(r.changes.size(), 1u);
    EXPECT_EQ(r.changes[0].btnNr, 3);
}

TEST(VekArrayBtn, FlatShapeDrawsRoundedFacesInsideTheButton)
{
    TVekArrayBtn btn;
    configureGameColumn(btn);
    btn.setBtnShape(bsFlat);
    const QImage image = shot(btn);
    const QRect r = btn.BtnRect(0);
    const QRgb background = btn.Color().rgb();
    // In the flat shape the face fills the middle. The corner pixels stay background, which is
    // what rounds the face.
    EXPECT_EQ(image.pixel(r.center()), kFace);
    // The corners stay background; the outline passes through the middle of each side.
    EXPECT_EQ(image.pixel(r.left() + 1, r.top() + 1), background);
    EXPECT_EQ(image.pixel(r.right(), r.bottom()), background);
    EXPECT_EQ(image.pixel(r.center().x(), r.top() + 1), kShadow);
    EXPECT_EQ(image.pixel(r.left() + 1, r.center().y()), kShadow);
    // A flat frame has the shadow colour all round.
    EXPECT_EQ(image.pixel(10, 0), kShadow);
    EXPECT_EQ(image.pixel(0, 10), kShadow);
}

TEST(VekArrayBtn, GameColumnWithCaptionsRendersAsTheMainWindowShowsIt)
{
    // The caption drawing the main window does in its paint handler.
    TVekArrayBtn btn;
    configureGameColumn(btn);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(20);
    btn.setFont(font);
    btn.onBtnPaint = [](TVekArrayBtn& sender, QPainter& canvas, std::uint8_t nr, TBtnStatus status) {
        const QString text = QString::number(nr + 1);
        const QRect r = sender.BtnRect(nr);
        QFont f = canvas.font();
        const QFontMetrics metrics(f);
        // The caption is centred using metrics of the regular font taken before bolding. For
        // example, in a 40-pixel-wide button, text 11 pixels wide starts 14 pixels in, and bold
        // text may reach slightly further right.
        const int left = r.left() + (r.width() - metrics.horizontalAdvance(text)) / 2;
        const int top = r.top() + (r.height() - metrics.height()) / 2;
        f.setBold(status == stDown || status == stHI);
        canvas.setFont(f);
        canvas.setPen(sender.isEnabled() ? QColor(192, 0, 0) : QColor(128, 128, 128));
        canvas.drawText(QPoint(left, top + metrics.ascent()), text);
    };
    // The first grab gives the control its full paint, so the following move and press act on a
    // painted control.
    btn.grab();
    hover(btn, btn.BtnRect(2).center());
    QTest::mousePress(&btn, Qt::LeftButton, Qt::NoModifier, btn.BtnRect(2).center());
    hover(btn, btn.BtnRect(5).center());
    const QImage enabled = shot(btn);
    btn.setEnabled(false);
    const QImage disabled = shot(btn);

    QImage both(enabled.width() * 2 + 10, enabled.height(), QImage::Format_RGB32);
    both.fill(Qt::white);
    QPainter(&both).drawImage(0, 0, enabled);
    QPainter(&both).drawImage(enabled.width() + 10, 0, disabled);
    // This saves a tripled side-by-side image of both states for viewing. The test does not read
    // it back.
    both.scaled(both.size() * 3).save(QStringLiteral("/tmp/vekarraybtn_column.png"));

    // Every face carries a caption: reddish ink while enabled, grey ink (and no red) while disabled.
    // Text is antialiased, so the ink is judged by hue rather than by exact colour.
    const auto reddish = [](QRgb p) { return qRed(p) - qGreen(p) > 60; };
    // The threshold 0xB0 keeps the 0xC0 face grey from counting as grey ink.
    const auto greyInk = [](QRgb p) { return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) < 0xB0; };
    for (int n = 0; n < 9; ++n) {
        const QRect r = btn.BtnRect(n);
        int red = 0, grey = 0, redWhileDisabled = 0;
        // The scan starts 2 pixels inside each button, past the 2-ring bevel, whose shadow grey
        // would otherwise pass as grey ink.
        for (int y = r.top() + 2; y < r.top() + r.height() - 2; ++y) {
            for (int x = r.left() + 2; x < r.left() + r.width() - 2; ++x) {
                red += reddish(enabled.pixel(x, y));
                grey += greyInk(disabled.pixel(x, y));
                redWhileDisabled += reddish(disabled.pixel(x, y));
            }
        }
        // A little more than 10 inked pixels per button is taken as a caption being present.
        EXPECT_GT(red, 10) << "button " << n;
        EXPECT_GT(grey, 10) << "button " << n;
        EXPECT_EQ(redWhileDisabled, 0) << "button " << n;
    }
}

// From the keyboard: focus shows a raised highlight on the down button (or the first), the arrows move it within
// the grid, Space or Enter presses it as a click does; the highlight goes with the focus.
TEST(VekArrayBtn, KeysMoveAHighlightAndPressTheHighlightedButton)
{
    Recorded r;
    configureGameColumn(r.btn);
    r.btn.setColumns(2);   // 9 rows of 2
    r.btn.show();
    r.btn.activateWindow();
    // Keyboard events reach the control only once its window is active, which requires showing it
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&r.btn));
    r.btn.clearFocus();   // a window that comes up may give itself the focus
    r.settle();
    EXPECT_EQ(r.btn.focusPolicy(), Qt::TabFocus);

    // Nothing is down yet, so the highlight goes to button 0.
    r.btn.setFocus(Qt::TabFocusReason);
    ASSERT_FALSE(r.paints.empty());
    EXPECT_EQ(r.paints.back().btnNr, 0);
    EXPECT_EQ(r.paints.back().status, stHI);
    expectBevel(shot(r.btn), r.btn.BtnRect(0), 2, kLight, kDark, kFace);

    struct Step {
        Qt::Key key;
        int highlighted;
    };
    // Left and Up at the top-left corner stay on 0. Right moves to 1 and then stops at the last
    // column without wrapping. Down adds a row of 2 to reach 3, and Left returns to 2.
    for (const Step& s : {Step{Qt::Key_Left, 0}, Step{Qt::Key_Up, 0}, Step{Qt::Key_Right, 1}, Step{Qt::Key_Right, 1},
                          Step{Qt::Key_Down, 3}, Step{Qt::Key_Left, 2}}) {
        QTest::keyClick(&r.btn, s.key);
        EXPECT_EQ(r.paints.back().btnNr, s.highlighted);
        EXPECT_EQ(r.paints.back().status, stHI);
    }
    // Once the highlight has moved on, button 0 is back to flat.
    expectBevel(shot(r.btn), r.btn.BtnRect(0), 2, kShadow, kShadow, kFace);
    QTest::keyClick(&r.btn, Qt::Key_Space);
    ASSERT_EQ(r.changes.size(), 1u);
    EXPECT_EQ(r.changes[0].btnNr, 2);
    EXPECT_EQ(r.changes[0].status, stDown);
    expectBevel(shot(r.btn), r.btn.BtnRect(2), 2, kDark, kLight, kDownFace);
    QTest::keyClick(&r.btn, Qt::Key_Return);   // already down: nothing more
    EXPECT_EQ(r.changes.size(), 1u);

    // Up moves the highlight from 2 to 0. Clearing the focus then removes it, leaving button 0
    // flat.
    QTest::keyClick(&r.btn, Qt::Key_Up);
    r.btn.clearFocus();
    expectBevel(shot(r.btn), r.btn.BtnRect(0), 2, kShadow, kShadow, kFace);
}
