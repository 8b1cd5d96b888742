// The real main window, driven with keys and mouse clicks: the key filter, whole games, leaving them, the file on close.
#include "control/paintarea.h"
#include "control/unit1.h"
#include "games/allgames.h"
#include "games/game0.h"
#include "games/game3.h"
#include "games/game3rules.h"
#include "games/game4.h"
#include "games/game5.h"
#include "games/game6.h"
#include "games/game7.h"
#include "games/game8.h"
#include "games/shared/ringboard.h"
#include "games/shared/squareboard.h"
#include "games/shared/squarecoingame.h"
#include "graphics/vekarraybtn.h"
#include "halloffame/security.h"
#include "support/fulldisk.h"
#include "support/scriptedrandom.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include "graphics/frame.h"

#include <QAccessible>

#include <set>
#include <QTest>

namespace {

// A mouse event on the board with the buttons a person would be holding.
void sendToBoard(TForm1& form, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, form.box1->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(form.box1, &event);
}

class MainWindow : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedRandom* random = nullptr;
    std::vector<QString> errors;
    std::unique_ptr<TForm1> form;
    int hallOfFameOpened = 0, helpOpened = 0;

    void SetUp() override { open(); }

    void open()
    {
        MainWindowSetup setup;
        setup.hallOfFameFile = dir.filePath("NimScores");
        setup.makeGames = makeAllGames;
        auto scripted = std::make_unique<ScriptedRandom>();
        random = scripted.get();
        setup.random = std::move(scripted);
        setup.reportError = [this](const QString& e) { errors.push_back(e); };
        form = std::make_unique<TForm1>(std::move(setup));
        form->showHallOfFame = [this] { ++hallOfFameOpened; };
        form->showHelp = [this] { ++helpOpened; };
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Input goes where a person's goes: a click to the widget under the point, keys to the widget with the focus.
    void clickOn(QWidget* control)
    {
        const QPoint at = control->mapTo(form.get(), control->rect().center());
        QWidget* target = form->childAt(at);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(form.get(), at));
    }
    QWidget* focused()
    {
        QWidget* w = QApplication::focusWidget();
        EXPECT_NE(w, nullptr) << "no widget has the keyboard focus";
        return w ? w : form.get();
    }
    // Where a key goes when it may be that no widget has the focus: the window itself.
    QWidget* keysGoTo() { return QApplication::focusWidget() ? QApplication::focusWidget() : form.get(); }
    void typeKeys(const QString& keys) { QTest::keyClicks(focused(), keys); }
    void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(focused(), Qt::Key(key), modifiers);
    }
    void typeName(const QString& keys)
    {
        clickOn(form->namebox);
        typeKeys(keys);
    }
    void typePassword(const QString& keys)
    {
        clickOn(form->passwordEdit);
        typeKeys(keys);
    }
    void chooseGame(int index)
    {
        const QRect r = form->gameselbtn->BtnRect(std::uint8_t(index));
        QTest::mouseMove(form->gameselbtn, r.center());
        QMouseEvent move(QEvent::MouseMove, r.center(), form->gameselbtn->mapToGlobal(r.center()), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(form->gameselbtn, &move);
        QTest::mouseClick(form->gameselbtn, Qt::LeftButton, Qt::NoModifier, r.center());
    }
    // Takes column's blocks down to `keep` with a press on the block above and a release.
    void take(int column, int keep)
    {
        const TRect r = Game0::blockRect(column, keep + 1);
        const QPoint at((r.Left + r.Right) / 2, r.Bottom - 10);
        sendToBoard(*form, QEvent::MouseMove, at, Qt::NoButton);
        sendToBoard(*form, QEvent::MouseButtonPress, at, Qt::LeftButton);
        sendToBoard(*form, QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
    void runAnimation()
    {
        for (int i = 0; i < 10000 && form->Timer1.isActive(); ++i) form->Timer1Timer();
    }
    Game0& game0() { return *static_cast<Game0*>(form->controller().currentGame()); }
    // Chooses the game of `index` and starts it with the given draws for its start position.
    void startGame(int index, std::initializer_list<int> draws)
    {
        chooseGame(index);
        for (int d : draws) random->push(d);
        QTest::mouseClick(form->actionBtn, Qt::LeftButton);
    }
    // A new player's first win of the game of `index`: its level 1, its points the whole score.
    void expectFirstWin(int index)
    {
        EXPECT_EQ(form->controller().playState(), stGameOver);
        EXPECT_EQ(message(), "you have won this game !");
        EXPECT_EQ(form->controller().gameLevel(index), 1);
        EXPECT_EQ(form->totalscore->text(), QString::number(index + 1));
    }
    QString message() const { return form->smallmsgbox->text(); }
};

} // namespace

TEST_F(MainWindow, OpensInTheMenu)
{
    EXPECT_EQ(form->windowTitle(), "Nim games V1.1");
    EXPECT_EQ(form->size(), QSize(860, 689));
    EXPECT_EQ(form->box1->geometry(), QRect(16, 144, 641, 481));
    EXPECT_EQ(form->gameselbtn->geometry(), QRect(680, 150, 50, 275));
    EXPECT_EQ(form->actionBtn->text(), "start");
    EXPECT_EQ(message(), "Welcome at Nim-games 1..9, select game, name...");
    EXPECT_FALSE(form->compstartBtn->isEnabled());
    EXPECT_TRUE(form->namebox->isEnabled());
    EXPECT_EQ(form->passwordEdit->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(errors.empty());
}

TEST_F(MainWindow, ClickingABoxGivesItTheKeys)
{
    clickOn(form->namebox);
    EXPECT_EQ(QApplication::focusWidget(), form->namebox);
    clickOn(form->passwordEdit);
    EXPECT_EQ(QApplication::focusWidget(), form->passwordEdit);
}

TEST_F(MainWindow, KeyFilterKeepsNamesToLettersAndDigits)
{
    typeName("7 -a1-b 2_c");
    EXPECT_EQ(form->namebox->currentText(), "a1b2c");
    form->namebox->setEditText(QString());
    typeName("abcdefghijkl");
    EXPECT_EQ(form->namebox->currentText(), "abcdefghij");
    typePassword("9 x-Y!");
    EXPECT_EQ(form->passwordEdit->text(), "9xY");
}

// Every control can be reached with Tab, in the window's order, types nothing into the boxes, and Shift+Tab goes
// back the same way; "computer move1" is skipped while it is disabled.
TEST_F(MainWindow, TabReachesEveryControlInOrder)
{
    typeName("ab");
    const std::vector<QWidget*> chain = {form->passwordEdit, form->galleryBtn, form->actionBtn, form->stopBtn,
                                         form->box1, form->BitBtn1, form->gameselbtn, form->namebox};
    for (QWidget* next : chain) {
        pressKey(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->accessibleName().toStdString();
    }
    EXPECT_EQ(form->namebox->currentText(), "ab");
    form->stopBtn->setFocus(Qt::TabFocusReason);
    for (QWidget* back : {static_cast<QWidget*>(form->actionBtn), static_cast<QWidget*>(form->galleryBtn),
                          static_cast<QWidget*>(form->passwordEdit)}) {
        pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), back) << back->accessibleName().toStdString();
    }
    EXPECT_EQ(form->passwordEdit->text(), "");
}

TEST_F(MainWindow, NameNeverStartsWithADigitWhateverTheEdit)
{
    typeName("a1");
    pressKey(Qt::Key_Home);
    typeKeys("2");                       // a digit before the first letter
    EXPECT_EQ(form->namebox->currentText(), "a1");
    pressKey(Qt::Key_Delete);            // taking the letter away would leave the digit first
    EXPECT_EQ(form->namebox->currentText(), "a1");

    // Pasted text obeys the same rule as typed text.
    form->namebox->setEditText(QString());
    for (const QString& pasted : {QStringLiteral("1abc"), QStringLiteral("ab-c"), QStringLiteral("ab c")}) {
        QGuiApplication::clipboard()->setText(pasted);
        pressKey(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(form->namebox->currentText(), "") << pasted.toStdString();
    }
    QGuiApplication::clipboard()->setText("Zed42");
    pressKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->namebox->currentText(), "Zed42");
}

TEST_F(MainWindow, EnterInEitherBoxSubmitsTheNameAndEnterAgainStarts)
{
    chooseGame(0);
    typeName("Zed");
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(form->controller().nameAccepted());
    EXPECT_EQ(message(), " ");
    EXPECT_EQ(form->namebox->currentText(), "Zed");  // Enter is swallowed, not added to the list
    EXPECT_EQ(form->namebox->count(), 0);
    EXPECT_EQ(QApplication::focusWidget(), form->actionBtn);

    typeName("x");
    EXPECT_FALSE(form->controller().nameAccepted());
    typePassword("");
    pressKey(Qt::Key_Enter);
    EXPECT_TRUE(form->controller().nameAccepted());

    random->push(0);
    random->push(0);
    pressKey(Qt::Key_Return);                       // "start" has the focus and takes Enter
    EXPECT_EQ(form->controller().playState(), stPlayerMove);
}

TEST_F(MainWindow, EnterOnAListedNameInAnotherCaseIsRefused)
{
    form->store().storePlayer("alice", "", 1, 1.0);
    typeName("ALICE");
    pressKey(Qt::Key_Return);
    EXPECT_FALSE(form->controller().nameAccepted());
    EXPECT_EQ(message(), "name allready in use, use other name...");
}

TEST_F(MainWindow, ChoosingAListedNameEmptiesThePasswordAndChecksAtOnce)
{
    form->store().storePlayer("Locked", "pw", 1, 1.0);
    typePassword("junk");
    clickOn(form->namebox);
    pressKey(Qt::Key_Down);                         // the list's first name, chosen with the keyboard
    EXPECT_EQ(form->namebox->currentText(), "Locked");
    EXPECT_EQ(form->passwordEdit->text(), "");
    EXPECT_EQ(message(), "type password...");
    EXPECT_EQ(form->smallmsgbox->palette().color(QPalette::WindowText), QColor(96, 96, 96));
    EXPECT_EQ(QApplication::focusWidget(), form->passwordEdit);
    typeKeys("pw");
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(form->controller().nameAccepted());
    EXPECT_EQ(form->totalscore->text(), "1");
}

TEST_F(MainWindow, PlayerWinsGameOneWithTheMouseAndTheResultIsSavedOnClose)
{
    typeName("Tester");
    chooseGame(0);
    EXPECT_EQ(form->controller().gameIndex(), 0);
    random->push(8);  // column 1: 4 blocks
    random->push(5);  // column 2: 7 blocks
    QTest::mouseClick(form->actionBtn, Qt::LeftButton);
    ASSERT_EQ(form->controller().playState(), stPlayerMove);
    EXPECT_EQ(message(), "move or let computer do 1st move");
    EXPECT_FALSE(form->gameselbtn->isEnabled());

    for (int round = 0; round < 10 && form->controller().playState() == stPlayerMove; ++round) {
        const auto h = game0().heights();
        if (h[0] != h[1])
            take(h[0] > h[1] ? 1 : 2, std::min(h[0], h[1]));
        if (form->controller().playState() != stComputerMove)
            break;
        EXPECT_EQ(message(), "computer moving ...");
        random->push(0);  // the computer plays from an even position: column 1 ...
        random->push(0);  // ... one block
        runAnimation();
    }
    EXPECT_EQ(form->controller().playState(), stGameOver);
    EXPECT_EQ(message(), "you have won this game !");
    EXPECT_EQ(form->smallmsgbox->palette().color(QPalette::WindowText), QColor(0, 192, 0));
    EXPECT_EQ(form->actionBtn->text(), "next game");
    EXPECT_EQ(form->totalscore->text(), "1");

    form->close();
    PlayerStore saved(dir.filePath("NimScores"));
    ASSERT_TRUE(saved.loadHallOfFame().ok);
    ASSERT_EQ(saved.playerCount(), 1);
    EXPECT_EQ(saved.slot(0).nameText(), "Tester");
    EXPECT_EQ(saved.slot(0).packedLevels, 1u);

    // The name is found again after a restart, its level restored.
    open();
    clickOn(form->namebox);
    pressKey(Qt::Key_Down);
    EXPECT_TRUE(form->controller().nameAccepted());
    EXPECT_EQ(form->controller().gameLevel(0), 1);
}

TEST_F(MainWindow, ComputerWinsWhenThePlayerMisplays)
{
    chooseGame(0);
    random->push(4);  // 8 blocks
    random->push(4);  // 8 blocks
    QTest::mouseClick(form->actionBtn, Qt::LeftButton);
    take(1, 0);       // emptying one column hands the computer the win
    ASSERT_EQ(form->controller().playState(), stComputerMove);
    runAnimation();
    EXPECT_EQ(form->controller().playState(), stGameOver);
    EXPECT_EQ(message(), "computer wins");
    EXPECT_EQ(form->smallmsgbox->palette().color(QPalette::WindowText), QColor(255, 0, 255));
    EXPECT_FALSE(form->compstartBtn->isEnabled());
}

// "computer move1" is disabled once the computer has moved; the keys a person then presses must not land on "menu",
// which would count as a lost game. "menu" reached on purpose with Tab still ends the game as a loss.
TEST_F(MainWindow, KeysAfterTheComputersFirstMoveNeverPressMenuByAccident)
{
    for (const bool startedWithKeys : {true, false}) {
        SCOPED_TRACE(startedWithKeys ? "started with Enter" : "started with the mouse, no widget focused");
        open();
        chooseGame(0);
        typeName("Kim");
        pressKey(Qt::Key_Return);
        random->push(4);
        random->push(2);
        if (startedWithKeys) {
            pressKey(Qt::Key_Return);
        } else {
            QTest::mouseClick(form->actionBtn, Qt::LeftButton);
            if (QWidget* w = QApplication::focusWidget()) w->clearFocus();
        }
        ASSERT_EQ(form->controller().playState(), stPlayerMove);
        clickOn(form->compstartBtn);
        runAnimation();
        ASSERT_EQ(message(), "please move ... ");
        ASSERT_FALSE(form->compstartBtn->isEnabled());
        EXPECT_NE(QApplication::focusWidget(), form->stopBtn);
        // Where the keys go (the board, which "start" gave them, or no widget), Space and Enter play or do
        // nothing; they never end the game.
        for (const int key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(keysGoTo(), Qt::Key(key));
        EXPECT_NE(form->controller().playState(), stMenu);
        EXPECT_NE(message(), "computer wins");
        runAnimation();
    }
    for (int tabs = 0; tabs < 10 && QApplication::focusWidget() != form->stopBtn; ++tabs)
        QTest::keyClick(keysGoTo(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->stopBtn);
    pressKey(Qt::Key_Space);
    EXPECT_EQ(form->controller().playState(), stMenu);
    EXPECT_EQ(message(), "Welcome at Nim-games 1..9, select game, name...");
}

// Game 1 from the keyboard alone: "start" gives the board the keys; the arrows choose what to take, Enter takes it,
// the computer answers, and a screen reader hears the position, the selection and the computer's move.
TEST_F(MainWindow, GameOnePlayedFromTheKeyboardIsDescribedForScreenReaders)
{
    chooseGame(0);
    typeName("Kay");
    pressKey(Qt::Key_Return);
    random->push(4);   // 8 blocks
    random->push(6);   // 6 blocks
    pressKey(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), form->box1);
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(form->box1);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->text(QAccessible::Name), "board");
    EXPECT_EQ(board->text(QAccessible::Description),
              "Nim game 1; left column 8 blocks, right column 6 blocks; your move");
    const QImage before = form->box1->grab().toImage();

    pressKey(Qt::Key_Right);   // the first key shows the selection: one block of the left column
    EXPECT_TRUE(board->text(QAccessible::Description).endsWith("selected: take 1 block from the left column"));
    pressKey(Qt::Key_Down);    // down takes more: two blocks
    EXPECT_TRUE(board->text(QAccessible::Description).endsWith("selected: take 2 blocks from the left column"));
    EXPECT_NE(form->box1->grab().toImage(), before);
    pressKey(Qt::Key_Escape);  // the selection goes, and every mark with it
    EXPECT_EQ(form->box1->grab().toImage(), before);

    random->push(1);           // the computer, on a good position, takes from the right column ...
    random->push(0);           // ... one block
    pressKey(Qt::Key_Space);
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Return);  // 8 and 6 -> 6 and 6
    EXPECT_EQ(game0().heights(), (game0rules::Heights{6, 6}));
    ASSERT_EQ(form->controller().playState(), stComputerMove);
    runAnimation();
    EXPECT_EQ(board->text(QAccessible::Description).toStdString(),
              "Nim game 1; the computer takes 1 block from the right column; left column 6 blocks, right column 5 "
              "blocks; your move");

    // A mouse press in the middle of a selection wins: the selection goes and the press works as ever.
    pressKey(Qt::Key_Right);
    ASSERT_TRUE(board->text(QAccessible::Description).contains("selected"));
    take(2, 4);
    EXPECT_EQ(game0().heights(), (game0rules::Heights{6, 4}));
    EXPECT_FALSE(board->text(QAccessible::Description).contains("selected"));
    runAnimation();

    // "menu" in the middle of a selection leaves no mark behind for the next game.
    pressKey(Qt::Key_Up);
    QTest::mouseClick(form->stopBtn, Qt::LeftButton);
    EXPECT_EQ(form->controller().playState(), stMenu);
    EXPECT_EQ(board->text(QAccessible::Description), "Nim game 1");
}

// The pixels of the hint's blue marks on the screen.
int hintMarkPixels(const QImage& screen, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) count += screen.pixel(x, y) == qRgb(0, 0, 240);
    return count;
}

// A hint asked with the key H and with a click on the message line, its marks on the screen until the move, and the
// review of the game opened with R once it is over; the won game keeps its level.
TEST_F(MainWindow, AHintMarksTheGoodMoveUntilTheMoveAndTheReviewOpensAfterTheGame)
{
    int reviews = 0;
    std::size_t reviewedMoves = 0;
    form->showReview = [&](const GameRecord& record) {
        ++reviews;
        reviewedMoves = record.moves().size();
    };
    chooseGame(0);
    random->push(4);   // 8 blocks
    random->push(6);   // 6 blocks
    QTest::mouseClick(form->actionBtn, Qt::LeftButton);
    pressKey(Qt::Key_R);
    EXPECT_EQ(reviews, 0) << "no review while the game is played";
    EXPECT_EQ(form->smallmsgbox->cursor().shape(), Qt::PointingHandCursor);
    const QRect board = form->box1->rect();
    const QRect leftColumn(250, 0, 60, 481), leftTopTwo(250, 4 * 40, 60, 80), leftSixth(250, 6 * 40, 60, 40);

    pressKey(Qt::Key_H);
    EXPECT_TRUE(message().startsWith("hint: this state is \"wrong\""));
    EXPECT_EQ(hintMarkPixels(form->box1->grab().toImage(), board), 0);
    clickOn(form->smallmsgbox);   // the mouse's way to the next step
    EXPECT_EQ(message(), "hint: take blocks from the left column ...");
    QImage shown = form->box1->grab().toImage();
    EXPECT_GT(hintMarkPixels(shown, leftColumn), 0);
    EXPECT_EQ(hintMarkPixels(shown, board), hintMarkPixels(shown, leftColumn));
    pressKey(Qt::Key_H);
    EXPECT_EQ(message(), "hint: take 2 blocks from the left column");
    shown = form->box1->grab().toImage();
    EXPECT_GT(hintMarkPixels(shown, leftTopTwo), 0);
    EXPECT_EQ(hintMarkPixels(shown, leftSixth), 0);
    EXPECT_EQ(hintMarkPixels(shown, board), hintMarkPixels(shown, leftTopTwo));
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(form->box1)
                    ->text(QAccessible::Description)
                    .endsWith("your move; hint: take 2 blocks from the left column"));
    // A keyboard selection and its going leave the hint's marks where they are.
    pressKey(Qt::Key_Left);
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(form->box1->grab().toImage(), shown);

    random->push(1);   // the computer, on a good position, takes from the right column ...
    random->push(0);   // ... one block
    take(1, 6);        // the hinted move, made with the mouse
    EXPECT_EQ(hintMarkPixels(form->box1->grab().toImage(), board), 0);
    runAnimation();
    for (int round = 0; round < 10 && form->controller().playState() == stPlayerMove; ++round) {
        const auto h = game0().heights();
        take(h[0] > h[1] ? 1 : 2, std::min(h[0], h[1]));
        random->push(0);
        random->push(0);
        runAnimation();
    }
    ASSERT_EQ(form->controller().playState(), stGameOver);
    EXPECT_EQ(message(), "you have won this game !  (won with a hint: the level stays)");
    EXPECT_EQ(form->controller().gameLevel(0), 0);

    EXPECT_EQ(form->smallmsgbox->cursor().shape(), Qt::PointingHandCursor);
    pressKey(Qt::Key_R);
    EXPECT_EQ(reviews, 1);
    EXPECT_EQ(reviewedMoves, form->controller().lastGame().moves().size());
    EXPECT_GE(reviewedMoves, 3u);
    clickOn(form->smallmsgbox);   // the mouse's way to the review
    EXPECT_EQ(reviews, 2);
    // Letters typed into the name box stay text.
    QTest::mouseClick(form->stopBtn, Qt::LeftButton);
    EXPECT_EQ(form->smallmsgbox->cursor().shape(), Qt::PointingHandCursor) << "the review stays in the menu";
    QTest::mouseClick(form->actionBtn, Qt::LeftButton);
    QTest::mouseClick(form->stopBtn, Qt::LeftButton);   // a game left before any move: a loss, reviewed too
    EXPECT_EQ(form->controller().lastGame().moves().size(), 0u);
    typeName("rh");
    EXPECT_EQ(form->namebox->currentText(), "rh");
    EXPECT_EQ(reviews, 2);
}

// Labels with names of their own are heard by their names alone: what the message line, the game text and the
// total score show reaches a screen reader as their descriptions.
TEST_F(MainWindow, TheMessageLineTheGameTextAndTheTotalAreHeard)
{
    const auto description = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description).toStdString();
    };
    EXPECT_EQ(description(form->smallmsgbox), "Welcome at Nim-games 1..9, select game, name...");
    chooseGame(0);
    EXPECT_EQ(description(form->largemsgbox).rfind("Move by removing an arbitrary number of blocks from one column.", 0),
              0u)
        << description(form->largemsgbox);
    EXPECT_EQ(description(form->totalscore), "0");
    QTest::mouseClick(form->actionBtn, Qt::LeftButton);
    EXPECT_EQ(description(form->smallmsgbox), "move or let computer do 1st move");
}

// A screen reader finds a name on every control of the window, the nine game choices included, and a game chosen
// from the keyboard is checked among them.
TEST_F(MainWindow, EveryControlHasANameAndTheGameChoicesAreNineRadioButtons)
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    ASSERT_NE(window, nullptr);
    std::set<QString> names;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        if (!child->object() || !static_cast<QWidget*>(child->object())->isVisible())
            continue;
        EXPECT_FALSE(child->text(QAccessible::Name).trimmed().isEmpty()) << child->object()->metaObject()->className();
        names.insert(child->text(QAccessible::Name));
    }
    for (const char* expected : {"board", "game text", "directions", "levels", "help", "name", "password (option)",
                                 "hall of fame", "computer move1", "menu", "Nim games"})
        EXPECT_TRUE(names.count(QString::fromLatin1(expected))) << expected;

    QAccessibleInterface* games = QAccessible::queryAccessibleInterface(form->gameselbtn);
    ASSERT_EQ(games->childCount(), 9);
    for (int g = 0; g < 9; ++g) {
        EXPECT_EQ(games->child(g)->role(), QAccessible::RadioButton);
        EXPECT_EQ(games->child(g)->text(QAccessible::Name), QStringLiteral("Nim game %1").arg(g + 1));
        EXPECT_EQ(games->child(g)->rect(), QRect(form->gameselbtn->mapToGlobal(form->gameselbtn->BtnRect(g).topLeft()),
                                                 form->gameselbtn->BtnRect(g).size()));
    }
    form->gameselbtn->setFocus(Qt::TabFocusReason);
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Space);
    EXPECT_EQ(form->controller().gameIndex(), 2);
    EXPECT_TRUE(games->child(2)->state().checked);
    EXPECT_TRUE(games->child(2)->state().focused);
    EXPECT_FALSE(games->child(0)->state().checked);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->box1)->text(QAccessible::Description), "Nim game 3");
}

// The board shows that it has the keys when a key brought them (Tab), not when a click or "start" did.
TEST_F(MainWindow, TheBoardsFocusIsVisibleWhenAKeyBroughtIt)
{
    const auto dotted = [&] {
        const QImage window = form->grab().toImage();
        const TRect frame = frameRect(*form->box1, 10);
        int ink = 0;
        for (int x = frame.Left; x < frame.Right; ++x)
            ink += window.pixelColor(x, frame.Top - 3) != form->palette().color(QPalette::Window);
        return ink;
    };
    EXPECT_EQ(dotted(), 0);
    chooseGame(0);
    random->push(0);
    random->push(0);
    QTest::mouseClick(form->actionBtn, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), form->box1);
    EXPECT_EQ(dotted(), 0) << "started with the mouse: nothing new to see";
    form->stopBtn->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(dotted(), 0);
    pressKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->box1);
    EXPECT_GT(dotted(), 100);
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(dotted(), 0);
}

TEST_F(MainWindow, BoardIgnoresTheMouseOutsideThePlayersTurn)
{
    chooseGame(0);
    const auto before = game0().heights();
    take(1, 0);
    EXPECT_EQ(game0().heights(), before);
    EXPECT_FALSE(game0().selecting());
}

TEST_F(MainWindow, HallOfFameAndHelpOpenOnlyWhenAllowed)
{
    QTest::mouseClick(form->galleryBtn, Qt::LeftButton);
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(hallOfFameOpened, 1);
    EXPECT_EQ(helpOpened, 1);

    chooseGame(0);
    random->push(0);
    random->push(0);
    QTest::mouseClick(form->actionBtn, Qt::LeftButton);
    QTest::mouseClick(form->galleryBtn, Qt::LeftButton);  // during a game: nothing
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);     // the player's turn: help opens
    EXPECT_EQ(hallOfFameOpened, 1);
    EXPECT_EQ(helpOpened, 2);
    random->push(0);
    random->push(0);
    QTest::mouseClick(form->compstartBtn, Qt::LeftButton);
    ASSERT_EQ(form->controller().playState(), stComputerMove);
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);     // the computer's move: nothing
    EXPECT_EQ(helpOpened, 2);
}

TEST_F(MainWindow, UnreadableHallOfFameIsReportedAndKept)
{
    form.reset();
    QFile file(dir.filePath("NimScores"));
    ASSERT_TRUE(QDir().mkdir(dir.filePath("NimScores")));  // a folder where the file should be
    open();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].contains("NimScores"));
    form->close();
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_TRUE(QFileInfo(dir.filePath("NimScores")).isDir());
}

// Each result is saved at once; a save that keeps failing the same way is reported once, and again at close.
TEST_F(MainWindow, ASaveThatKeepsFailingIsReportedOnceAndAgainAtClose)
{
    form.reset();
    ASSERT_TRUE(QDir().mkdir(dir.filePath("NimScores")));  // a folder where the file should be
    open();
    ASSERT_EQ(errors.size(), 1u);
    chooseGame(0);
    typeName("Zed");
    pressKey(Qt::Key_Return);
    for (int game = 0; game < 2; ++game) {
        random->push(4);
        random->push(4);
        QTest::mouseClick(form->actionBtn, Qt::LeftButton);
        ASSERT_EQ(form->controller().playState(), stPlayerMove);
        QTest::mouseClick(form->stopBtn, Qt::LeftButton);   // "menu": a lost game, recorded
        EXPECT_EQ(errors.size(), 2u);
    }
    EXPECT_TRUE(errors[1].contains("NimScores"));
    form->close();
    EXPECT_EQ(errors.size(), 3u);
}

namespace {

// Drags a piece from `start` to `end` with the button held, in a few steps, as a person does.
void dragPiece(TForm1& form, QPoint start, QPoint end)
{
    const auto send = [&form](QEvent::Type type, QPoint at, Qt::MouseButtons held) { sendToBoard(form, type, at, held); };
    send(QEvent::MouseMove, start, Qt::NoButton);
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    for (int i = 1; i <= 4; ++i) send(QEvent::MouseMove, start + (end - start) * i / 4 + QPoint(0, i == 1), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, end, Qt::NoButton);
}

// Drags the coin of game 2 or 3, grabbed in the middle of its square, to `end`.
void dragCoin(TForm1& form, Square from, QPoint end)
{
    const TRect a = squareboard::cellRect(from);
    dragPiece(form, QPoint(a.Left + 20, a.Top + 20), end);
}

void dragCoin(TForm1& form, Square from, Square to)
{
    const TRect b = squareboard::cellRect(to);
    dragCoin(form, from, QPoint(b.Left + 20, b.Top + 20));
}

QRgb scenePixel(TForm1& form, int x, int y)
{
    return form.board().sceneLayer.image().pixel(x, y) & 0xFFFFFFu;
}

} // namespace

TEST_F(MainWindow, PlayerWinsGameTwoByDraggingTheCoinBackToTheDiagonal)
{
    chooseGame(1);
    random->push(0);  // column 15
    random->push(0);  // row 11
    QTest::mouseClick(form->actionBtn, Qt::LeftButton);
    auto& game = *static_cast<SquareCoinGame*>(form->controller().currentGame());
    ASSERT_EQ(game.coinPos(), (Square{15, 11}));
    for (int round = 0; round < 20 && form->controller().playState() == stPlayerMove; ++round) {
        const Square at = game.coinPos();
        const int d = std::min(at.column, at.row);
        random->push(0);  // the computer's answer, drawn at the release: on the diagonal, one square left
        dragCoin(*form, at, at.column == at.row ? Square{at.column, 0} : Square{d, d});
        if (form->controller().playState() != stComputerMove)
            break;
        runAnimation();
        EXPECT_EQ(game.coinPos().column + 1, game.coinPos().row);
        EXPECT_EQ(message(), "please move ... ");
    }
    expectFirstWin(1);
}

TEST_F(MainWindow, GameThreeAnswersADiagonalDragOnTheBoard)
{
    chooseGame(2);
    random->push(0);
    random->push(0);  // (15,11)
    QTest::mouseClick(form->actionBtn, Qt::LeftButton);
    random->push(1);  // the computer's answer, drawn at the release: of (6,10) and (10,6), the second
    dragCoin(*form, Square{15, 11}, Square{14, 10});
    ASSERT_EQ(form->controller().playState(), stComputerMove);
    runAnimation();
    auto& game = *static_cast<SquareCoinGame*>(form->controller().currentGame());
    EXPECT_EQ(game.coinPos(), (Square{10, 6}));
    const TXBitmap& coin = form->board().sprites.coinSprite;
    EXPECT_EQ(scenePixel(*form, 420, 220), coin.image().pixel(20, 20) & 0xFFFFFFu);
    EXPECT_EQ(scenePixel(*form, 580, 60), 0xFFFFF3u);   // (14,10) is empty again
    EXPECT_EQ(message(), "please move ... ");
    // A drop beside the diagonal, with the coin's centre in a corner of (8,5), is refused.
    dragCoin(*form, Square{10, 6}, QPoint(354, 270));
    EXPECT_EQ(message(), "wrong move ... try again");
    EXPECT_EQ(game.coinPos(), (Square{10, 6}));
}

namespace {

// The middle of square n of the row of games 7 and 8.
QPoint rowSquare(int n)
{
    const TRect r = CoinSlideGame::squareRect(n);
    return QPoint(r.Left + 20, r.Top + 20);
}

// Takes game 9's ball in its middle, drags it along the track to pointer x and lets go.
void throwBall(TForm1& form, const Game8& game, int x)
{
    const QPoint grab(game.ballRect().Left + 20, 370);
    sendToBoard(form, QEvent::MouseMove, grab, Qt::NoButton);
    sendToBoard(form, QEvent::MouseButtonPress, grab, Qt::LeftButton);
    for (int i = 1; i <= 4; ++i)
        sendToBoard(form, QEvent::MouseMove, QPoint(grab.x() + (x - grab.x()) * i / 4, 370), Qt::LeftButton);
    sendToBoard(form, QEvent::MouseButtonRelease, QPoint(x, 370), Qt::NoButton);
}

// Drags the X coin of a row of game 4 or 6, grabbed in the middle of its square, to the middle of square `to`.
void dragX(TForm1& form, const RowBoard& board, int row, int from, int to)
{
    const TRect a = board.rowCellRect(from, row);
    const TRect b = board.rowCellRect(to, row);
    dragPiece(form, QPoint(a.Left + 20, a.Top + 20), QPoint(b.Left + 20, b.Top + 20));
}

QPoint compartmentCentre(int i)
{
    const TRect r = ringboard::compartmentRect(i);
    return {r.Left + 20, r.Top + 20};
}

// Drags an X coin of game 5 from its compartment round the ring to `to`, one compartment at a time, clockwise
// (+1) or counter-clockwise (-1), with the button held.
void dragRingCoin(TForm1& form, int from, int to, int direction)
{
    const QPoint start = compartmentCentre(from);
    sendToBoard(form, QEvent::MouseMove, start, Qt::NoButton);
    sendToBoard(form, QEvent::MouseButtonPress, start, Qt::LeftButton);
    sendToBoard(form, QEvent::MouseMove, start + QPoint(0, 1), Qt::LeftButton);
    for (int at = from; at != to;) {
        at = (at + direction + 24) % 24;
        sendToBoard(form, QEvent::MouseMove, compartmentCentre(at), Qt::LeftButton);
    }
    sendToBoard(form, QEvent::MouseButtonRelease, compartmentCentre(to), Qt::NoButton);
}

} // namespace

TEST_F(MainWindow, PlayerWinsGameSevenByClosingTheGapAfterEveryComputerMove)
{
    startGame(6, {0, 5});   // the coins on squares 3 and 9
    auto& game = *static_cast<Game6*>(form->controller().currentGame());
    ASSERT_EQ(game.squares(), game6rules::fromCoins({3, 9}));
    for (int round = 0; round < 10 && form->controller().playState() == stPlayerMove; ++round) {
        const game6rules::Squares s = game.squares();
        // The computer then has only the left coin to move, and without draws it takes it to square 0.
        dragPiece(*form, rowSquare(s[5]), rowSquare(s[4] + 1));
        if (form->controller().playState() != stComputerMove)
            break;
        runAnimation();
        EXPECT_EQ(message(), "please move ... ");
        EXPECT_EQ(scenePixel(*form, 20, 240), form->board().sprites.coinSprite.image().pixel(20, 20) & 0xFFFFFFu);
    }
    EXPECT_EQ(game.squares(), game6rules::fromCoins({0, 1}));
    expectFirstWin(6);
}

TEST_F(MainWindow, PlayerWinsGameEightByKeepingTheGoldenCoinBesideTheOtherThenDroppingItIn)
{
    startGame(7, {0, 5});   // the plain coin on square 3, the golden one on 9
    auto& game = *static_cast<Game7*>(form->controller().currentGame());
    ASSERT_EQ(game.position().golden, 2);
    for (int round = 0; round < 10 && form->controller().playState() == stPlayerMove; ++round) {
        const game7rules::Position p = game.position();
        // Without draws the computer steps the plain coin one square left, at last into the pit.
        const int to = p.count == 2 ? p.square[0] + 1 : 0;
        dragPiece(*form, rowSquare(p.square[p.golden - 1]), to == 0 ? QPoint(8, 240) : rowSquare(to));
        if (form->controller().playState() != stComputerMove)
            break;
        runAnimation();
        EXPECT_EQ(message(), "please move ... ");
    }
    EXPECT_TRUE(game.isFinal());
    EXPECT_EQ(game.fallenCount(), 2);
    const TXBitmap& gold = form->board().sprites.goldCoinSprite;
    EXPECT_EQ(scenePixel(*form, 20, 360), gold.image().pixel(20, 20) & 0xFFFFFFu);   // on top of the plain coin
    expectFirstWin(7);
}

TEST_F(MainWindow, PlayerWinsGameNineWithAClickAndABallThrow)
{
    chooseGame(8);
    random->push(0);   // level 0, first row: cans at places 5, 7 and 9
    QTest::mouseClick(form->actionBtn, Qt::LeftButton);
    auto& game = *static_cast<Game8*>(form->controller().currentGame());
    ASSERT_EQ(game.cans(), 0x02A0);

    random->push(0);   // the computer's answer from a good position: the first legal move, can 7
    sendToBoard(*form, QEvent::MouseMove, QPoint(220, 200), Qt::NoButton);
    EXPECT_EQ(form->box1->cursor().shape(), Qt::PointingHandCursor);
    sendToBoard(*form, QEvent::MouseButtonPress, QPoint(220, 200), Qt::LeftButton);
    sendToBoard(*form, QEvent::MouseButtonRelease, QPoint(220, 200), Qt::NoButton);
    ASSERT_EQ(form->controller().playState(), stComputerMove);
    EXPECT_EQ(message(), "computer moving ...");
    runAnimation();
    EXPECT_EQ(game.cans(), 0x0200);
    EXPECT_EQ(message(), "please move ... ");
    EXPECT_EQ(scenePixel(*form, 300, 210), 0xFFFFF3u);   // can 7 gone

    throwBall(*form, game, 380);   // the ball under place 9
    EXPECT_EQ(game.ballRect().Left, 360);
    EXPECT_EQ(form->controller().playState(), stPlayerMove);   // the ball still has to fly
    EXPECT_TRUE(form->Timer1.isActive());
    runAnimation();
    EXPECT_EQ(form->controller().playState(), stGameOver);
    EXPECT_EQ(message(), "you have won this game !");
    EXPECT_EQ(form->totalscore->text(), "9");
}

TEST_F(MainWindow, NoTimerRunsInTheMenuAfterLeavingAGameAtAnyMoment)
{
    // Every draw is 0 from here on: each game starts, and the computer moves, the same way every time.
    struct Case {
        int game;
        bool ballThrow;   // game 9's own animation during the player's move; otherwise the computer's first move
    };
    const Case cases[] = {{0, false}, {1, false}, {2, false}, {3, false}, {4, false},
                          {5, false}, {6, false}, {7, false}, {8, false}, {8, true}};
    for (const Case c : cases) {
        chooseGame(c.game);
        for (int moment = 0;; ++moment) {
            SCOPED_TRACE(testing::Message() << "game " << c.game + 1 << (c.ballThrow ? " ball" : "") << " tick "
                                            << moment);
            QTest::mouseClick(form->actionBtn, Qt::LeftButton);
            ASSERT_EQ(form->controller().playState(), stPlayerMove);
            if (c.ballThrow)
                throwBall(*form, *static_cast<Game8*>(form->controller().currentGame()), 100);
            else
                QTest::mouseClick(form->compstartBtn, Qt::LeftButton);
            ASSERT_TRUE(form->Timer1.isActive());
            for (int t = 0; t < moment && form->Timer1.isActive(); ++t) form->Timer1Timer();
            const bool finished = !form->Timer1.isActive();
            QTest::mouseClick(form->stopBtn, Qt::LeftButton);
            if (form->controller().playState() == stComputerMove) {
                // "menu" is refused while the computer moves: its move ends first, then the game can be left.
                EXPECT_TRUE(form->Timer1.isActive());
                runAnimation();
                QTest::mouseClick(form->stopBtn, Qt::LeftButton);
            }
            ASSERT_EQ(form->controller().playState(), stMenu);
            ASSERT_FALSE(form->Timer1.isActive());
            if (finished)
                break;
        }
    }
    // Game 9 left with its ball in the air starts clean: the ball is back on its track and waits for the player.
    chooseGame(8);
    QTest::mouseClick(form->actionBtn, Qt::LeftButton);
    auto& game = *static_cast<Game8*>(form->controller().currentGame());
    throwBall(*form, game, 100);
    QTest::mouseClick(form->compstartBtn, Qt::LeftButton);   // the turn has not passed while the ball flies
    EXPECT_EQ(form->controller().playState(), stPlayerMove);
    for (int t = 0; t < 100; ++t) form->Timer1Timer();
    QTest::mouseClick(form->stopBtn, Qt::LeftButton);
    QTest::mouseClick(form->actionBtn, Qt::LeftButton);
    EXPECT_EQ(game.input(), Game8::Input::idle);
    EXPECT_EQ(game.ballRect().Top, 350);
    EXPECT_FALSE(form->Timer1.isActive());
    EXPECT_EQ(message(), "move or let computer do 1st move");
    EXPECT_TRUE(form->compstartBtn->isEnabled());
}

TEST_F(MainWindow, PlayerWinsGameFourByEveningTheGaps)
{
    startGame(3, {0, 11, 0, 12});   // rows (0,4) and (0,3)
    auto& game = *static_cast<Game3*>(form->controller().currentGame());
    ASSERT_EQ(game.rows(), (game3rules::Board{{{0, 4}, {0, 3}}}));
    for (int round = 0; round < 20 && form->controller().playState() == stPlayerMove; ++round) {
        const game3rules::Board rows = game.rows();
        const int row = game3rules::heap(rows[0]) > game3rules::heap(rows[1]) ? 1 : 2;
        const game3rules::Row& other = rows[2 - row];
        random->push(0);  // the computer's answer to even gaps: one column right of its O coin, wrapping at X
        dragX(*form, game.board(), row, rows[row - 1].x, rows[row - 1].o + other.x - other.o);
        if (form->controller().playState() != stComputerMove)
            break;
        runAnimation();
        EXPECT_NE(game3rules::heap(game.rows()[0]), game3rules::heap(game.rows()[1]));
        EXPECT_EQ(message(), "please move ... ");
    }
    EXPECT_EQ(game.rows(), (game3rules::Board{{{0, 1}, {0, 1}}}));
    expectFirstWin(3);
}

TEST_F(MainWindow, GameSixAnswersADragWithNimAndRefusesTheOCoinsSquare)
{
    startGame(5, {0, 11, 0, 10, 0, 9});   // rows (0,4), (0,5), (0,6): heaps 3, 4, 5
    auto& game = *static_cast<Game5*>(form->controller().currentGame());
    ASSERT_EQ(game.rows(), (Game5::Rows{{{0, 4}, {0, 5}, {0, 6}}}));
    random->push(1);  // heaps 1, 4, 5 leave the computer nothing good: its search starts at row 2
    random->push(3);  // and row 2's O goes 4 columns right, next to its X
    dragX(*form, game.board(), 1, 4, 2);
    ASSERT_EQ(form->controller().playState(), stComputerMove);
    runAnimation();
    EXPECT_EQ(game.rows(), (Game5::Rows{{{0, 2}, {4, 5}, {0, 6}}}));
    const TXBitmap& coinO = form->board().sprites.coinOSprite;
    const TRect landed = game.board().rowCellRect(4, 2);
    EXPECT_EQ(scenePixel(*form, landed.Left + 20, landed.Top + 20), coinO.image().pixel(20, 20) & 0xFFFFFFu);
    EXPECT_EQ(scenePixel(*form, 20, 240), 0xFFFFF3u);   // row 2's O has left column 0
    EXPECT_EQ(message(), "please move ... ");
    // Dragged onto its O coin's square, row 3's X coin is off its track: a wrong move, put back.
    dragX(*form, game.board(), 3, 6, 0);
    EXPECT_EQ(message(), "wrong move ... try again");
    EXPECT_EQ(game.rows()[2], (game3rules::Row{0, 6}));
    EXPECT_EQ(form->controller().playState(), stPlayerMove);
}

TEST_F(MainWindow, PlayerWinsGameFiveByEvenningTheRunsOnTheRing)
{
    using namespace game4rules;
    startGame(4, {4, 4, 4});   // X1 0, X2 5, O1 10, O2 15
    auto& game = *static_cast<Game4*>(form->controller().currentGame());
    ASSERT_EQ(game.ring(), (Ring{0, 5, 10, 15}));

    dragRingCoin(*form, 5, 10, +1);   // X2 onto O1: refused
    EXPECT_EQ(message(), "wrong move ... try again");
    EXPECT_EQ(game.ring(), (Ring{0, 5, 10, 15}));
    EXPECT_EQ(form->controller().playState(), stPlayerMove);

    const TXBitmap& oCoin = form->board().sprites.coinOSprite;
    int answers = 0;
    for (int round = 0; round < 40 && form->controller().playState() == stPlayerMove; ++round) {
        const Ring ring = game.ring();
        const Gaps g = gaps(ring);
        ASSERT_NE(g.d1, g.d2);
        Ring after = ring;
        if (g.d1 > g.d2)
            after[X2] = (ring[O1] - g.d2 - 1 + 24) % 24;
        else
            after[X1] = (ring[O2] + g.d1 + 1) % 24;
        // The computer's answer, drawn at the release: from the even position, O1 one compartment on (O2 when O1
        // has no room).
        random->push(room(after, O1) > 0 ? 0 : 1);
        random->push(0);
        if (g.d1 > g.d2)
            dragRingCoin(*form, ring[X2], after[X2], +1);
        else
            dragRingCoin(*form, ring[X1], after[X1], -1);
        ASSERT_EQ(game.ring(), after);
        if (form->controller().playState() != stComputerMove)
            break;
        runAnimation();
        ++answers;
        EXPECT_EQ(message(), "please move ... ");
        for (int coin : {O1, O2}) {
            const QPoint c = compartmentCentre(game.ring()[coin]);
            EXPECT_EQ(scenePixel(*form, c.x() - 12, c.y()), oCoin.image().pixel(8, 20) & 0xFFFFFFu);
        }
    }
    EXPECT_EQ(form->controller().playState(), stGameOver);
    EXPECT_EQ(message(), "you have won this game !");
    EXPECT_GE(answers, 5);   // the computer answered over a good part of the ring before it was shut in
    EXPECT_EQ(form->controller().gameLevel(4), 1);
    EXPECT_EQ(form->totalscore->text(), "5");
}

// Closing on a full disk: the window closes, the old file stays byte for byte, and the person sees an
// error box that names the file and the reason.
TEST(MainWindowOnFullDisk, ClosingKeepsTheOldFileAndShowsTheError)
{
    FullDisk disk;
    REQUIRE_FULL_DISK(disk);
    const QString path = disk.filePath("NimScores");
    {
        PlayerStore earlierRun(path);
        earlierRun.storePlayer("Keeper", "", 5, 46000.0);
        ASSERT_TRUE(earlierRun.saveHallOfFame().ok);
    }
    const auto contents = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("unreadable");
    };
    const QByteArray old = contents();

    MainWindowSetup setup;
    setup.hallOfFameFile = path;
    setup.makeGames = makeAllGames;
    TForm1 form(std::move(setup));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.store().storePlayer("Newcomer", "", 9, 46001.0);
    ASSERT_TRUE(disk.fill());

    QString shown;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            icon = box->icon();
            box->button(QMessageBox::Ok)->click();
        }
    });
    answer.start(10);
    form.close();
    answer.stop();

    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_TRUE(shown.contains(path)) << shown.toStdString();
    EXPECT_TRUE(shown.contains("No space left on device")) << shown.toStdString();
    EXPECT_EQ(contents(), old);
}
