// The review window on the offscreen platform: the strip's squares, the list and its keys, the board copy, the map.
#include "review/reviewform.h"

#include "control/paintarea.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace {

// Each pixel check compares exact colour values, so the form must paint these exact colours. Green
// and red fill the strip's good and not-good squares, orange is the outline of the chosen move,
// and the two map colours fill good and plain squares.
const QRgb green = qRgb(0, 192, 0);
const QRgb red = qRgb(255, 0, 0);
const QRgb orange = qRgb(255, 128, 0);
const QRgb goodSquare = qRgb(0, 112, 0);
const QRgb plainSquare = qRgb(248, 248, 240);

// The symbols are white; the pens of the drawing surface keep only the top six bits of blue.
bool isWhite(QRgb pixel)
{
    // Red and green must be exactly 255; only blue gets the tolerance.
    return qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) >= 252;
}

// Any strongly blue pixel with little red and green counts, so the coin's path and the start dot
// can be drawn in any shade of blue.
bool isBlue(QRgb pixel)
{
    return qBlue(pixel) > 200 && qRed(pixel) < 60 && qGreen(pixel) < 60;
}

// A board of its own for every position: a colour and a block whose place moves with the position.
RecordedPosition position(int n, std::optional<QPoint> coin = std::nullopt)
{
    // The picture is 40 by 30 pixels. expectBoardShows compares only this rectangle of the grabbed
    // board widget.
    TXBitmap board;
    board.SetWidth(40);
    board.SetHeight(30);
    // The fill colour changes with n, so neighbouring positions never share a picture. For
    // example, n = 1 gives (43, 198, 60) and n = 8 gives (64, 184, 224). The block's left edge is
    // (4 * n) % 32, so it is back at 0 for n = 8, but by then the colour differs.
    FillRect(board, {0, 0, 40, 30}, pixelWord(40 + 3 * n, 200 - 2 * n, (60 * n) % 256));
    FillRect(board, {(4 * n) % 32, 10, (4 * n) % 32 + 8, 20}, pixelWord(255, 255, 255));
    // The words "position n" come back in the board caption, for example "start: position 0".
    return {packBoardPicture(board), QStringLiteral("position %1").arg(n), coin};
}

// The verdict becomes two flags. Good gives leavesGood and goodMoveExisted. Mistake gives only
// goodMoveExisted. No good move gives neither.
RecordedMove madeMove(Mover mover, Verdict verdict)
{
    RecordedMove m;
    m.mover = mover;
    m.words = QStringLiteral("a move");
    m.leavesGood = verdict == Verdict::good;
    m.goodMoveExisted = verdict != Verdict::noGoodMove;
    // Only a player's mistake gets a list of good moves, since that is the move the review points
    // at.
    if (mover == Mover::player && verdict == Verdict::mistake)
        m.goodMoves = QStringList{QStringLiteral("the good one")};
    return m;
}

struct Step {
    Mover mover;
    Verdict verdict;
    // If above zero, this count goes to noteHintStep before the move is added. The strip shows it
    // as a yellow top-right pixel, and the description says "after a hint".
    int hintBefore = 0;
};

GameRecord recordOf(const std::vector<Step>& steps, GameEnd end, std::optional<SquareMap> map = std::nullopt,
                    const std::vector<QPoint>& coins = {})
{
    // Positions past the end of coins have no coin, so an empty vector leaves every position
    // without one.
    const auto coinAt = [&](std::size_t i) { return i < coins.size() ? std::optional(coins[i]) : std::nullopt; };
    GameRecord record;
    // With a map the record is made as game index 1, otherwise 0. Position 0 is the start, so move
    // i is followed by position i + 1.
    record.start(map ? 1 : 0, position(0, coinAt(0)), map);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].hintBefore > 0)
            record.noteHintStep(steps[i].hintBefore);
        record.add(madeMove(steps[i].mover, steps[i].verdict), position(int(i) + 1, coinAt(i + 1)));
    }
    record.finish(end);
    return record;
}

// A lost game with every kind of square: the player wins a good start away with a mistake after a hint and is left
// without a good move.
const std::vector<Step> lostGame = {
    {Mover::player, Verdict::good},    {Mover::computer, Verdict::noGoodMove},
    {Mover::player, Verdict::mistake, 2}, {Mover::computer, Verdict::good},
    {Mover::player, Verdict::noGoodMove}, {Mover::computer, Verdict::good},
};

// A won game of `moves` moves: the player's moves good, the computer's without a good choice.
std::vector<Step> wonGame(int moves)
{
    // Even indexes are the player's good moves and odd ones the computer's. For 5 moves that is
    // player, computer, player, computer, player, so the player moves last.
    std::vector<Step> steps;
    for (int i = 0; i < moves; ++i)
        steps.push_back(i % 2 == 0 ? Step{Mover::player, Verdict::good} : Step{Mover::computer, Verdict::noGoodMove});
    return steps;
}

// The white pixels of a square, relative to its corner: the verdict's symbol.
std::set<std::pair<int, int>> symbolOf(const QImage& strip, const QRect& square)
{
    // Coordinates are relative to the square's corner, so symbols in different columns or rows
    // compare equal.
    std::set<std::pair<int, int>> symbol;
    for (int y = square.top(); y <= square.bottom(); ++y)
        for (int x = square.left(); x <= square.right(); ++x)
            if (isWhite(strip.pixel(x, y)))
                symbol.insert({x - square.left(), y - square.top()});
    return symbol;
}

// The loops include bottom() and right(), which QRect counts as inside the rectangle.
int countPixels(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& test)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    return count;
}

bool outlinedLeftOf(const QImage& strip, const QRect& square)
{
    // The chosen move's orange outline is sampled 3 pixels left of its square, at its vertical
    // middle.
    return strip.pixel(square.left() - 3, square.center().y()) == orange;
}

class ReviewForm : public ::testing::Test {
protected:
    // Kept optional so each test builds the window when it needs it. EscClosesWithResultOne builds
    // it without open, because showReview shows it itself.
    std::optional<Treviewform> form;

    // The waits for exposure and activation let later key clicks reach the focused widget. A
    // failing ASSERT here only leaves this helper.
    void open(const GameRecord& record)
    {
        form.emplace();
        form->setRecord(record);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&*form));
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&*form));
    }
    QWidget* focused()
    {
        // On no focus the test still fails, but the form is returned so keyClick never gets a null
        // widget.
        QWidget* w = QApplication::focusWidget();
        EXPECT_NE(w, nullptr) << "no widget has the keyboard focus";
        return w ? w : &*form;
    }
    // What the board copy shows is the position's picture, pixel for pixel.
    void expectBoardShows(const GameRecord& record, int position)
    {
        // Both images go to RGB32 so pixels of equal colour compare equal whatever their stored
        // format.
        const QImage expected = record.picture(position).convertToFormat(QImage::Format_RGB32);
        const QImage shown = form->board->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(shown.copy(expected.rect()), expected) << "position " << position;
    }
};

TEST_F(ReviewForm, StripHasOneSquarePerMoveInItsRowColourAndSymbol)
{
    const GameRecord record = recordOf(lostGame, GameEnd::lost);
    open(record);
    const QImage strip = form->stripPicture();

    std::vector<QRect> squares;
    for (std::size_t i = 0; i < lostGame.size(); ++i) {
        SCOPED_TRACE(i);
        // This is the rectangle of move i in the strip picture's coordinates.
        const QRect square = form->stripSquare(int(i));
        ASSERT_EQ(square.size(), QSize(Treviewform::squareSize, Treviewform::squareSize));
        const bool good = lostGame[i].verdict == Verdict::good;
        // The colour is read at the bottom-left corner, away from the top-right corner where the
        // hint mark can be yellow.
        EXPECT_EQ(strip.pixel(square.bottomLeft()), good ? green : red);
        if (!squares.empty()) {
            // Successive moves step one pitch to the right, whichever row they sit in.
            EXPECT_EQ(square.left(), squares.back().left() + Treviewform::squarePitch) << "one column per move";
        }
        squares.push_back(square);
    }
    // The player's squares share the upper row, the computer's the lower one.
    EXPECT_LT(squares[0].bottom(), squares[1].top());
    // In lostGame the player moves at even indexes, so i % 2 picks square 0 (the player's row) or
    // square 1 (the computer's row) as the expected top.
    for (std::size_t i = 2; i < squares.size(); ++i)
        EXPECT_EQ(squares[i].top(), squares[i % 2].top()) << i;

    // No green or red anywhere but in these squares.
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x) {
            const QRgb pixel = strip.pixel(x, y);
            if (pixel != green && pixel != red)
                continue;
            const bool inSquare = std::any_of(squares.begin(), squares.end(),
                                              [&](const QRect& s) { return s.contains(x, y); });
            ASSERT_TRUE(inSquare) << x << "," << y;
        }

    // The symbols: alike for one verdict in either row, different between verdicts.
    const auto good = symbolOf(strip, squares[0]);
    // The symbols are compared across rows. Square 2 is the player's mistake, squares 1 and 4 are
    // no-good moves of the computer and the player, and squares 0 and 3 are good moves of either
    // side.
    const auto mistake = symbolOf(strip, squares[2]);
    const auto noGood = symbolOf(strip, squares[1]);
    EXPECT_FALSE(good.empty() || mistake.empty() || noGood.empty());
    EXPECT_EQ(symbolOf(strip, squares[3]), good);
    EXPECT_EQ(symbolOf(strip, squares[4]), noGood);
    EXPECT_NE(good, mistake);
    EXPECT_NE(good, noGood);
    EXPECT_NE(mistake, noGood);

    // The first wrong move (the mistake, move 3) has the black mark above it, carries the hint's mark, and is the
    // one outlined: the window opens on it.
    for (std::size_t i = 0; i < squares.size(); ++i) {
        SCOPED_TRACE(i);
        // This region is the square's column from the strip's top down to 5 pixels above the upper
        // row.
        const QRect above(squares[i].left(), 0, squares[i].width(), squares[0].top() - 5);
        EXPECT_EQ(countPixels(strip, above, [](QRgb p) { return p == qRgb(0, 0, 0); }) > 0, i == 2);
        EXPECT_EQ(strip.pixel(squares[i].topRight()) == qRgb(255, 255, 0), i == 2);
        EXPECT_EQ(outlinedLeftOf(strip, squares[i]), i == 2);
    }
    EXPECT_EQ(form->chosenLine(), 3);

    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(form->strip);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->text(QAccessible::Name), "course of the game");
    // Moves are numbered from 1 and grouped by mover. The chosen move is named last.
    EXPECT_EQ(reader->text(QAccessible::Description).toStdString(),
              "you: 1 good, 3 mistake after a hint where the game was lost, 5 no good move; "
              "computer: 2 no good move, 4 good, 6 good; chosen: move 3");
}

TEST_F(ReviewForm, KeysOnTheListChooseThePositionTheBoardAndStripShow)
{
    const GameRecord record = recordOf(lostGame, GameEnd::lost);
    open(record);
    EXPECT_EQ(form->windowTitle(), "Nim : review");
    EXPECT_EQ(form->summaryLabel->text(), record.summary());
    ASSERT_EQ(QApplication::focusWidget(), form->list);
    // The list has seven lines: the start and six moves.
    ASSERT_EQ(form->list->count(), 7);
    EXPECT_FALSE(form->map->isVisible()) << "a game without squares has no map";

    const struct {
        Qt::Key key;
        int line;
        const char* caption;
    } cases[] = {
        {Qt::Key_Home, 0, "start: position 0"},
        {Qt::Key_Down, 1, "after move 1: position 1"},
        {Qt::Key_Down, 2, "after move 2: position 2"},
        {Qt::Key_End, 6, "after move 6: position 6"},
        {Qt::Key_Up, 5, "after move 5: position 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        QTest::keyClick(focused(), c.key);
        EXPECT_EQ(form->chosenLine(), c.line);
        EXPECT_EQ(form->boardCaption->text(), c.caption);
        expectBoardShows(record, c.line);
        for (int i = 0; i < int(lostGame.size()); ++i)
            EXPECT_EQ(outlinedLeftOf(form->stripPicture(), form->stripSquare(i)), i == c.line - 1) << i;
    }
}

// "menu" before the first move: the review has the start alone.
TEST_F(ReviewForm, AGameLeftBeforeAnyMoveShowsItsStart)
{
    // With no steps the record holds only the start position.
    const GameRecord record = recordOf({}, GameEnd::left);
    open(record);
    EXPECT_EQ(form->list->count(), 1);
    EXPECT_EQ(form->chosenLine(), 0);
    EXPECT_EQ(form->boardCaption->text(), "start: position 0");
    expectBoardShows(record, 0);
    EXPECT_EQ(form->strip->accessibleDescription(), "you: no moves; computer: no moves; chosen: the start");
    // This click lands just past the left arrow zone, where a first square would be. With no moves
    // the choice stays on the start.
    QTest::mouseClick(form->strip, Qt::LeftButton, Qt::NoModifier, QPoint(Treviewform::arrowZone + 5, 20));
    EXPECT_EQ(form->chosenLine(), 0);
}

TEST_F(ReviewForm, AClickOnAStripSquareChoosesItsListLine)
{
    const GameRecord record = recordOf(lostGame, GameEnd::lost);
    open(record);
    for (const int move : {5, 0, 3}) {
        SCOPED_TRACE(move);
        // The square's centre goes from strip to form coordinates. childAt then confirms no other
        // widget covers it before the click is sent in the strip's coordinates.
        const QPoint at = form->strip->mapTo(&*form, form->stripSquare(move).center());
        QWidget* target = form->childAt(at);
        ASSERT_EQ(target, form->strip);
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(&*form, at));
        EXPECT_EQ(form->chosenLine(), move + 1);
        EXPECT_EQ(form->list->currentItem()->text(), record.moveLine(move));
        EXPECT_TRUE(form->list->currentItem()->isSelected());
        expectBoardShows(record, move + 1);
        EXPECT_EQ(QApplication::focusWidget(), form->list) << "the keys stay with the list";
    }
}

TEST_F(ReviewForm, ALongGameScrollsTheStripToTheChosenMoveAndShowsWhatLiesBeyond)
{
    const int moves = 50;
    const GameRecord record = recordOf(wonGame(moves), GameEnd::won);
    open(record);
    const auto arrowInk = [&](bool left) {
        // This counts black ink in an arrowZone-wide band at the strip's left or right edge. Ink
        // on a side marks moves hidden on that side.
        const int x = left ? 0 : form->stripPicture().width() - Treviewform::arrowZone;
        return countPixels(form->stripPicture(), {x, 0, Treviewform::arrowZone, form->stripPicture().height()},
                           [](QRgb p) { return p == qRgb(0, 0, 0); }) > 0;
    };

    // A won game opens on its last move, scrolled to the end.
    EXPECT_EQ(form->chosenLine(), moves);
    EXPECT_FALSE(form->stripSquare(moves - 1).isEmpty());
    // The square of move 49 is drawn and the one stripColumns before it is empty, so at most
    // stripColumns columns show at once.
    EXPECT_TRUE(form->stripSquare(moves - 1 - Treviewform::stripColumns).isEmpty());
    EXPECT_TRUE(arrowInk(true));
    EXPECT_FALSE(arrowInk(false));

    // The left arrow steps to the move just out of sight.
    QTest::mouseClick(form->strip, Qt::LeftButton, Qt::NoModifier, QPoint(4, 34));
    EXPECT_EQ(form->chosenLine(), moves - Treviewform::stripColumns);
    EXPECT_FALSE(form->stripSquare(moves - Treviewform::stripColumns - 1).isEmpty());

    QTest::keyClick(focused(), Qt::Key_Home);
    QTest::keyClick(focused(), Qt::Key_Down);
    // Home and Down choose move 1. The strip scrolls back so its square starts one pixel right of
    // the arrow zone.
    EXPECT_EQ(form->stripSquare(0).left(), Treviewform::arrowZone + 1);
    EXPECT_TRUE(outlinedLeftOf(form->stripPicture(), form->stripSquare(0)));
    EXPECT_FALSE(arrowInk(true));
    EXPECT_TRUE(arrowInk(false));
}

TEST_F(ReviewForm, TheMapMarksExactlyTheGoodSquaresAndDrawsTheCoinsPath)
{
    SquareMap squares;
    // The good flags are stored row by row, starting at row 0: entry row * 16 + column.
    squares.columns = 16;
    squares.rows = 12;
    // Game 2's diagonal, and one square off it so that a map drawn transposed or mirrored shows.
    const auto isGood = [](int column, int row) { return column == row || (column == 12 && row == 3); };
    for (int row = 0; row < 12; ++row)
        for (int column = 0; column < 16; ++column)
            squares.good.push_back(isGood(column, row));
    // Left and down, as in game 2: from (9, 5) onto the diagonal and along it to the green square.
    const std::vector<QPoint> coins = {{9, 5}, {5, 5}, {5, 2}, {2, 2}, {2, 0}, {0, 0}};
    // Five moves give six positions, one for each coin square.
    const GameRecord record = recordOf(wonGame(5), GameEnd::won, squares, coins);
    open(record);
    ASSERT_TRUE(form->map->isVisible());
    EXPECT_TRUE(form->mapLegend->isVisible());
    EXPECT_TRUE(form->mapLegend->text().startsWith("good squares: the side to move loses from there"));
    // Heard as the games name the squares: counted from 1, the green square by its name.
    const QString heard = QAccessible::queryAccessibleInterface(form->map)->text(QAccessible::Description);
    // The descriptions count from 1. Square (0, 0) is named the green square, (1, 1) is column 2
    // row 2, (12, 3) is column 13 row 4, and the start (9, 5) is column 10 row 6.
    EXPECT_TRUE(heard.startsWith("16 columns, 12 rows; good squares: the green square, column 2 row 2, "))
        << heard.toStdString();
    EXPECT_TRUE(heard.contains("column 13 row 4")) << heard.toStdString();
    EXPECT_TRUE(heard.endsWith("the coin's path: column 10 row 6, column 6 row 6, column 6 row 3, column 3 row 3, "
                               "column 3 row 1, the green square"))
        << heard.toStdString();

    // The squares the path crosses: every one between two successive squares of the coin.
    std::set<std::pair<int, int>> onPath;
    // Each step covers the whole straight run between two coin squares. For example, (9, 5) to (5,
    // 5) adds columns 5 to 9 of row 5.
    for (std::size_t i = 1; i < coins.size(); ++i)
        for (int c = std::min(coins[i - 1].x(), coins[i].x()); c <= std::max(coins[i - 1].x(), coins[i].x()); ++c)
            for (int r = std::min(coins[i - 1].y(), coins[i].y()); r <= std::max(coins[i - 1].y(), coins[i].y()); ++r)
                onPath.insert({c, r});

    const QImage map = form->mapPicture();
    for (int row = 0; row < 12; ++row)
        for (int column = 0; column < 16; ++column) {
            SCOPED_TRACE(QStringLiteral("%1,%2").arg(column).arg(row).toStdString());
            // The 1-pixel inset keeps the square's border out of the count.
            const QRect inside = form->mapSquare(column, row).adjusted(1, 1, -1, -1);
            const int dark = countPixels(map, inside, [](QRgb p) { return p == goodSquare; });
            const int light = countPixels(map, inside, [](QRgb p) { return p == plainSquare; });
            const bool good = isGood(column, row);
            // More than half the inner pixels must have the square's own fill, and none the other
            // kind's.
            EXPECT_GT(good ? dark : light, inside.width() * inside.height() / 2);
            EXPECT_EQ(good ? light : dark, 0);
            const bool onLine = onPath.count({column, row}) > 0;
            // The white-shape check is made only on good squares that the path does not cross.
            if (good && !onLine) {
                EXPECT_GT(countPixels(map, inside, isWhite), 0) << "a shape, not colour alone";
            }
            // Blue must appear inside exactly the squares the path crosses and nowhere else.
            EXPECT_EQ(countPixels(map, inside, isBlue) > 0, onLine);
        }
    // The green square is at the left bottom.
    EXPECT_EQ(form->mapSquare(0, 0).left(), form->mapSquare(0, 11).left());
    // Row 0 is drawn lowest, at the same x as row 11.
    EXPECT_GT(form->mapSquare(0, 0).top(), form->mapSquare(0, 11).top());

    // The start has a dot on its line; the chosen position (the last) is outlined, and follows the choice.
    const QPoint start = form->mapSquare(9, 5).center() + QPoint(1, 1);
    EXPECT_TRUE(isBlue(map.pixel(start + QPoint(0, -3))));
    EXPECT_FALSE(isBlue(map.pixel(form->mapSquare(7, 5).center() + QPoint(1, -2)))) << "no dot on the way";
    const auto outlined = [&](QPoint square) {
        const QRect r = form->mapSquare(square.x(), square.y());
        // The outline is sampled 2 pixels left of the map square, at its vertical middle.
        return form->mapPicture().pixel(r.left() - 2, r.center().y()) == orange;
    };
    // A won game opens on its last position, where the coin is at (0, 0). Home then moves the
    // outline to the start at (9, 5).
    EXPECT_TRUE(outlined({0, 0}));
    QTest::keyClick(focused(), Qt::Key_Home);
    EXPECT_TRUE(outlined({9, 5}));
    EXPECT_FALSE(outlined({0, 0}));
}

TEST_F(ReviewForm, EscClosesWithResultOne)
{
    const GameRecord record = recordOf(lostGame, GameEnd::lost);
    form.emplace();
    bool stillOpenAfterOtherKeys = false;
    // The single shot runs once showReview's event loop is running, so the keys reach the open
    // window.
    QTimer::singleShot(0, &*form, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&*form));
        QTest::keyClick(focused(), Qt::Key_Return);
        QTest::keyClick(focused(), Qt::Key_Space);
        QTest::keyClick(focused(), Qt::Key_A);
        stillOpenAfterOtherKeys = form->isVisible();
        QTest::keyClick(focused(), Qt::Key_Escape);
    });
    // Return, Space and A must leave the window open; only Escape closes it, and showReview then
    // returns 1.
    EXPECT_EQ(form->showReview(record), 1);
    EXPECT_TRUE(stillOpenAfterOtherKeys);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(ReviewForm, EveryListLineIsReadByAScreenReader)
{
    const GameRecord record = recordOf(lostGame, GameEnd::lost);
    open(record);
    QStringList expected{QStringLiteral("start: position 0")};
    for (int i = 0; i < int(lostGame.size()); ++i)
        expected << record.moveLine(i);

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(form->list);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(QAccessible::Name), "moves");
    QStringList read;
    // Only children in the list-item role count as read lines.
    for (int i = 0; i < list->childCount(); ++i)
        if (QAccessibleInterface* item = list->child(i); item && item->role() == QAccessible::ListItem)
            read << item->text(QAccessible::Name);
    EXPECT_EQ(read, expected);
    EXPECT_TRUE(read[3].contains("here the won game was lost"));
}

} // namespace
