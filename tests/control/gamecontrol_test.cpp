// The controller's state table, name acceptance, levels and recording, against a recording view and a fake game.
#include "control/boardlayers.h"
#include "control/gamecontrol.h"
#include "control/gamemodule.h"
#include "halloffame/playerstore.h"
#include "halloffame/security.h"
#include "support/scriptedrandom.h"

#include <gtest/gtest.h>

namespace {

// The main window as the controller and the games' host see it.
struct RecordingView : ControllerView, BoardWindow {
    // Each setter stores what it was given and each request is counted or logged, so a test reads
    // back exactly what the controller asked of the window.
    bool menuControlsEnabled = false;
    bool computerFirstEnabled = false;
    // The caption starts as "play", a word the controller does not use in these tests, so a test
    // can see that the controller itself set "start".
    QString actionCaption = "play";
    QColor messageColour;
    QString message;
    QString name, password;
    bool fromList = false;
    // Counters, not flags: a test can tell how many times the password field or the action button
    // was given the focus and how many welcomes were painted.
    int passwordFocus = 0, actionFocus = 0, scoreRepaints = 0, welcomes = 0;
    std::vector<QString> shown;  // directions/text/pending requests in order

    void setMenuControlsEnabled(bool e) override { menuControlsEnabled = e; }
    void setComputerFirstEnabled(bool e) override { computerFirstEnabled = e; }
    void setActionCaption(const QString& c) override { actionCaption = c; }
    void setMessage(const QColor& c, const QString& t) override { messageColour = c; message = t; }
    QString nameText() const override { return name; }
    QString passwordText() const override { return password; }
    bool nameChosenFromList() const override { return fromList; }
    // Clearing also drops the list flag, so the next name counts as typed unless a test sets it
    // again.
    void clearNameAndPassword() override { name.clear(); password.clear(); fromList = false; }
    void focusPassword() override { ++passwordFocus; }
    void focusAction() override { ++actionFocus; }
    void paintWelcome() override { ++welcomes; }
    // Directions, forgetPending and game text go into one list so that their order can be checked:
    // selecting game g logs "directions g", "forget", "text g".
    void showDirections(int g) override { shown.push_back(QString("directions %1").arg(g)); }
    void forgetPending() override { shown.push_back("forget"); }
    void showGameText(int g) override { shown.push_back(QString("text %1").arg(g)); }
    void repaintScores() override { ++scoreRepaints; }
    // The board handed to the games; the host's board() returns this same object.
    BoardLayers layers;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    bool timerRunning = false;
    BoardLayers& board() override { return layers; }
    void setBoardCursor(Qt::CursorShape shape) override { cursor = shape; }
    // The timer flag is both set by the controller and read back by it, so a test can pretend an
    // animation is still in flight by setting it to true.
    void setTimer1Running(bool running) override { timerRunning = running; }
    bool timer1Running() const override { return timerRunning; }
    int inputResets = 0, boardFocus = 0, boardChanges = 0;
    void resetPlayerInput() override { ++inputResets; }
    void focusBoard() override { ++boardFocus; }
    void boardChanged() override { ++boardChanges; }
    // Called on each result the controller records, letting a test look into the store at the
    // moment the save is asked for.
    std::function<void()> onResultRecorded;
    int resultsRecorded = 0;
    void resultRecorded() override
    {
        ++resultsRecorded;
        if (onResultRecorded) onResultRecorded();
    }
    std::vector<TRect> hintMarks;
    // Only the latest marks are kept; an empty vector means the marks were taken away.
    void showHintMarks(const std::vector<TRect>& marks) override { hintMarks = marks; }
};

// Counts the calls that start, reset, paint and move the game; isFinal returns whatever a test set
// just before reporting a move, and the mouse, timer and piece calls do nothing.
struct FakeGame : GameModule {
    bool final = false;
    int newGames = 0, computerMoves = 0, paints = 0, resets = 0;
    bool isFinal() const override { return final; }
    void newGame() override { ++newGames; }
    void computerMove() override { ++computerMoves; }
    void paintGame() override { ++paints; }
    void mouseEvent(const MouseRecord&) override {}
    void timerTick() override {}
    void wrongMoveReset() override { ++resets; }
    // The moves of the current position, which hints and the game's record read.
    std::vector<BoardMove> moves;
    std::vector<BoardMove> playerMoves() const override { return moves; }
    void makePlayerMove(int) override {}
    void liftPiece(int) override {}
    void putBackPiece() override {}
    QString positionInWords() const override { return QStringLiteral("a position"); }
    // The record shows this text without its leading "the computer ": this default becomes "makes
    // a move".
    QString computerWords = QStringLiteral("the computer makes a move");
    QString computerMoveInWords() const override { return computerWords; }
    // Empty unless a test sets it, usually to the words of one of `moves`, so that the recorded
    // player's move reads as that move.
    QString playerMove;
    QString playerMoveInWords() const override { return playerMove; }
};

// A move of the fake game: a coin from one square to another.
BoardMove coinMove(int from, int to, bool leavesGood)
{
    // Each square is a 40-pixel cell on row 0 at the given column: coinMove(5, 2, true) has its
    // piece at {200, 0, 240, 40} and its target at {80, 0, 120, 40}.
    BoardMove move;
    move.piece = TRect{40 * from, 0, 40 * from + 40, 40};
    move.target = TRect{40 * to, 0, 40 * to + 40, 40};
    // The controller's hints and the record's verdicts read this flag: true marks a move that
    // leaves a "good" state.
    move.leavesGood = leavesGood;
    move.pieceWords = QStringLiteral("the coin on %1").arg(from);
    move.words = QStringLiteral("coin from %1 to %2").arg(from).arg(to);
    return move;
}

// The message colours the tests expect: blue for ordinary messages, red for errors, grey for the
// password request, green for a win and magenta for the computer's win.
const QColor blue(0, 0, 240), red(255, 0, 0), grey(96, 96, 96), green(0, 192, 0), magenta(255, 0, 255);

// A started controller with a recording view, an empty store and nine fake games.
struct Rig {
    RecordingView view;
    // The store is given an empty path, so every test starts with no players.
    PlayerStore store{QString()};
    ScriptedRandom random;
    // The view serves twice, as the controller's view and as the board window the games' host
    // lends.
    GameControl control{view, store, view, random};
    std::array<FakeGame, gameCount> games;

    Rig()
    {
        std::array<GameModule*, gameCount> modules{};
        // Each game index gets its own fake, so a test can check that only the selected game is
        // ever called.
        for (int g = 0; g < gameCount; ++g) modules[g] = &games[g];
        control.setGames(modules);
        // A fixed clock makes the date stored with a result known: 46000, as a new player's first
        // result shows.
        control.clock = [] { return 46000.0; };
        control.controllerStart();
    }
};

class Controller : public ::testing::Test, protected Rig {
protected:
    // The accepted flag is cleared first so that the name is judged again by evNameEntered.
    void choose(const QString& name, bool fromList, const QString& password = "")
    {
        view.name = name;
        view.fromList = fromList;
        view.password = password;
        control.clearNameAccepted();
        control.controllerEvent(evNameEntered);
    }
    void select(int game)
    {
        // The index is set before the event, since the event carries no game number.
        control.setGameIndex(game);
        control.controllerEvent(evGameSelected);
    }
    // A stored player "Bob" (no password) at level `level` in game 1, chosen from the list, game 1 selected.
    void bobAtLevel(int level)
    {
        // The level is stored as packed levels; a value under 8 sits in the lowest three bits,
        // which belong to game 1.
        store.storePlayer("Bob", "", std::uint32_t(level), 1.0);
        choose("Bob", true);
        select(0);
    }
    // Every state is reached from Bob at level 2 with game 1: one evAction gives the player's
    // turn, evComputerFirst after it the computer's, and a final player's move a won game, which
    // raises the level to 3.
    void reach(int state)
    {
        bobAtLevel(2);
        if (state == stMenu) return;
        control.controllerEvent(evAction);
        if (state == stPlayerMove) return;
        if (state == stComputerMove) { control.controllerEvent(evComputerFirst); return; }
        games[0].final = true;
        control.controllerEvent(evPlayerMoved);
        // The flag is reset so that later reports in the test are not taken as final.
        games[0].final = false;
    }
    // The lowest three bits of Bob's stored levels are game 1's level.
    int storedLevel() const { return int(store.findPlayerLevels("Bob") & 7u); }
};

} // namespace

TEST_F(Controller, StartsInMenuWithWelcome)
{
    // controllerStart leaves the controller in the menu with no game selected (index -1) and one
    // welcome painted.
    EXPECT_EQ(control.playState(), stMenu);
    EXPECT_EQ(control.gameIndex(), -1);
    EXPECT_EQ(view.welcomes, 1);
    EXPECT_EQ(view.message, "Welcome at Nim-games 1..9, select game, name...");
    EXPECT_EQ(view.messageColour, blue);
    EXPECT_EQ(view.actionCaption, "start");
    EXPECT_TRUE(view.menuControlsEnabled);
    EXPECT_FALSE(view.computerFirstEnabled);
}

TEST_F(Controller, StateTable)
{
    struct Row {
        int state;
        int event;
        bool final;
        int newState;
        const char* message;  // nullptr: unchanged
        QColor colour;
        int level;            // level of game 1 afterwards (2 before; 3 after the win that ends a game)
        bool recorded;
    };
    const QString keep = "unchanged";
    // The level column follows the results: a win raises 2 to 3 and is stored; a loss, by the
    // computer's win or by evMenu while the player is to move, lowers it to 1 and is stored;
    // evMenu after a finished game stores nothing again.
    const Row rows[] = {
        {stMenu, evAction, false, stPlayerMove, "move or let computer do 1st move", blue, 2, false},
        {stMenu, evComputerFirst, false, stMenu, nullptr, {}, 2, false},
        {stMenu, evMenu, false, stMenu, nullptr, {}, 2, false},
        {stPlayerMove, evAction, false, stPlayerMove, nullptr, {}, 2, false},
        {stPlayerMove, evPlayerMoved, true, stGameOver, "you have won this game !", green, 3, true},
        {stPlayerMove, evPlayerMoved, false, stComputerMove, "computer moving ...", blue, 2, false},
        {stPlayerMove, evWrongMove, false, stPlayerMove, "wrong move ... try again", red, 2, false},
        {stPlayerMove, evComputerFirst, false, stComputerMove, "computer moving ...", blue, 2, false},
        {stPlayerMove, evMenu, false, stMenu, "Welcome at Nim-games 1..9, select game, name...", blue, 1, true},
        {stComputerMove, evComputerMoved, true, stGameOver, "computer wins", magenta, 1, true},
        {stComputerMove, evComputerMoved, false, stPlayerMove, "please move ... ", blue, 2, false},
        {stComputerMove, evMenu, false, stComputerMove, nullptr, {}, 2, false},
        {stComputerMove, evAction, false, stComputerMove, nullptr, {}, 2, false},
        {stComputerMove, evComputerFirst, false, stComputerMove, nullptr, {}, 2, false},
        {stGameOver, evAction, false, stPlayerMove, "move or let computer do 1st move", blue, 3, false},
        {stGameOver, evMenu, false, stMenu, "Welcome at Nim-games 1..9, select game, name...", blue, 3, false},
        {stGameOver, evComputerFirst, false, stGameOver, nullptr, {}, 3, false},
        {stMenu, 9, false, stMenu, nullptr, {}, 2, false},
        {stPlayerMove, 200, false, stPlayerMove, nullptr, {}, 2, false},
    };
    // Each row builds a fresh Rig, so no row inherits a level, state or stored date from another.
    for (const Row& row : rows) {
        Rig rig;
        RecordingView& freshView = rig.view;
        PlayerStore& freshStore = rig.store;
        GameControl& c = rig.control;
        std::array<FakeGame, gameCount>& fakes = rig.games;
        freshStore.storePlayer("Bob", "", 2, 1.0);
        freshView.name = "Bob";
        freshView.fromList = true;
        c.controllerEvent(evNameEntered);
        c.setGameIndex(0);
        c.controllerEvent(evGameSelected);
        if (row.state != stMenu) c.controllerEvent(evAction);
        if (row.state == stComputerMove) c.controllerEvent(evComputerFirst);
        if (row.state == stGameOver) {
            fakes[0].final = true;
            c.controllerEvent(evPlayerMoved);
            fakes[0].final = false;
        }
        ASSERT_EQ(c.playState(), row.state);
        // A result counts as recorded when slot 0's date changes: the clock is switched from 46000
        // to 47000 just before the event, so a write leaves a different stamp.
        const double stampBefore = freshStore.slot(0).dateTime;
        c.setGameIndex(0);
        c.clock = [] { return 47000.0; };
        freshView.message = keep;
        // The row's final flag decides whether the move about to be reported ends the game.
        fakes[0].final = row.final;
        c.controllerEvent(ControllerEvent(row.event));  // codes beyond evMenu included

        SCOPED_TRACE(testing::Message() << "state " << row.state << " event " << row.event);
        EXPECT_EQ(c.playState(), row.newState);
        // Rows with no message require the sentinel text to be left untouched.
        if (row.message) {
            EXPECT_EQ(freshView.message, row.message);
            EXPECT_EQ(freshView.messageColour, row.colour);
        } else {
            EXPECT_EQ(freshView.message, keep);
        }
        EXPECT_EQ(c.gameLevel(0), row.level);
        const bool recorded = freshStore.slot(0).dateTime != stampBefore;
        EXPECT_EQ(recorded, row.recorded);
        if (row.recorded) {
            // The stored packed value carries the new level in game 1's three bits.
            EXPECT_EQ(int(freshStore.slot(0).packedLevels & 7u), row.level);
        }
        if (row.newState == stGameOver) {
            EXPECT_EQ(freshView.actionCaption, "next game");
        }
        // Leaving a game for the menu puts the caption back to "start".
        if (row.newState == stMenu && row.state != stMenu) {
            EXPECT_EQ(freshView.actionCaption, "start");
        }
    }
}

TEST_F(Controller, GameStartAndComputerMovesCallTheGame)
{
    reach(stMenu);
    // Selecting game 1 paints it once and logs directions, forget and text in that order.
    EXPECT_EQ(games[0].paints, 1);
    EXPECT_EQ(view.shown, (std::vector<QString>{"directions 0", "forget", "text 0"}));
    // Starting resets the module before newGame and disables the menu controls for the game's
    // length.
    control.controllerEvent(evAction);
    EXPECT_EQ(games[0].resets, 1);
    EXPECT_EQ(games[0].newGames, 1);
    EXPECT_FALSE(view.menuControlsEnabled);
    // A non-final player's move passes the turn, so the module is asked for one computer move; the
    // end of the computer's move and a wrong move each reset the module once more.
    control.controllerEvent(evPlayerMoved);
    EXPECT_EQ(games[0].computerMoves, 1);
    control.controllerEvent(evComputerMoved);
    EXPECT_EQ(games[0].resets, 2);
    control.controllerEvent(evWrongMove);
    EXPECT_EQ(games[0].resets, 3);
    // Other games are never touched.
    EXPECT_EQ(games[1].newGames + games[1].paints + games[1].computerMoves, 0);
}

TEST_F(Controller, ComputerFirstButtonLastsUntilTheComputersFirstMoveEnds)
{
    // The computer-first button stays enabled through the player's whole first turn and the
    // computer's answer to it, and is disabled once that answer ends.
    reach(stPlayerMove);
    EXPECT_TRUE(view.computerFirstEnabled);
    control.controllerEvent(evPlayerMoved);   // the player opened; the computer answers
    EXPECT_TRUE(view.computerFirstEnabled);
    control.controllerEvent(evComputerFirst);  // a click during the answer is ignored
    EXPECT_EQ(games[0].computerMoves, 1);
    control.controllerEvent(evComputerMoved);
    EXPECT_FALSE(view.computerFirstEnabled);
}

TEST_F(Controller, APlayersMoveStillAnimatedKeepsTheTurnAndMenuStopsIt)
{
    reach(stPlayerMove);
    // A running timer holds the turn: evComputerFirst neither changes the state nor asks for a
    // computer move.
    view.timerRunning = true;                  // e.g. the player's ball still in flight
    control.controllerEvent(evComputerFirst);
    EXPECT_EQ(control.playState(), stPlayerMove);
    EXPECT_EQ(games[0].computerMoves, 0);
    // evMenu stops the timer even mid-animation.
    control.controllerEvent(evMenu);
    EXPECT_EQ(control.playState(), stMenu);
    EXPECT_FALSE(view.timerRunning);
    // The second start resets and starts the module again, making two of each.
    control.controllerEvent(evAction);         // the next game starts from a clean module
    EXPECT_EQ(games[0].resets, 2);
    EXPECT_EQ(games[0].newGames, 2);
}

// The games' host: the controller answers reports, levels and draws; the window lends the board and its cursor.
TEST_F(Controller, TheGamesHostAnswersForTheControllerAndLendsTheWindowsBoard)
{
    // The host's level follows the selected game: Bob's 2 in game 1, 0 in game 4, which he has
    // never played.
    bobAtLevel(2);   // game 1 selected
    GameHost& host = control.host();
    EXPECT_EQ(host.currentLevel(), 2);
    select(3);
    EXPECT_EQ(host.currentLevel(), 0);
    EXPECT_EQ(&host.board(), &view.layers);
    EXPECT_EQ(&host.random(), &random);
    host.setBoardCursor(Qt::PointingHandCursor);
    EXPECT_EQ(view.cursor, Qt::PointingHandCursor);
    // A report through the host acts as one made to the controller: game 4 starts.
    host.controllerEvent(evAction);   // a report reaches the controller itself
    EXPECT_EQ(control.playState(), stPlayerMove);
    EXPECT_EQ(games[3].newGames, 1);
}

namespace {

// Stands for the animation piece: counts its cancels and, like it, stops Timer1 as it goes.
struct CountedAnimation : RunningAnimation {
    // The host is kept so that cancel can stop Timer1 through it.
    explicit CountedAnimation(GameHost& h) : host(h) {}
    void cancel() override
    {
        ++cancels;
        host.stopTimer1();
    }
    GameHost& host;
    int cancels = 0;
};

} // namespace

TEST_F(Controller, MenuCancelsTheAnimationThatHoldsTimer1)
{
    reach(stPlayerMove);
    // startTimer1 keeps the animation it is given and starts the timer, which the view records.
    CountedAnimation flight(control.host());
    control.host().startTimer1(flight);
    EXPECT_TRUE(view.timerRunning);
    control.controllerEvent(evComputerFirst);   // the turn has not passed while it runs
    EXPECT_EQ(games[0].computerMoves, 0);
    control.controllerEvent(evMenu);
    EXPECT_EQ(flight.cancels, 1);
    EXPECT_FALSE(view.timerRunning);
    // A new game followed by evMenu finds no animation left, so the count stays at one.
    control.controllerEvent(evAction);
    control.controllerEvent(evMenu);
    EXPECT_EQ(flight.cancels, 1);   // the host let go of it once it ended
}

TEST_F(Controller, AnonymousStartWithoutGameAsksForOneThenStarts)
{
    // With no name typed, evAction accepts an anonymous player; with no game selected it asks for
    // one in red and stays in the menu.
    control.controllerEvent(evAction);
    EXPECT_TRUE(control.nameAccepted());
    EXPECT_TRUE(control.anonymousPlayer());
    EXPECT_EQ(view.message, "select a game...");
    EXPECT_EQ(view.messageColour, red);
    EXPECT_EQ(control.playState(), stMenu);
    // Selecting a game clears the message to a single space, and the next evAction starts that
    // game.
    select(3);
    EXPECT_EQ(view.message, " ");
    control.controllerEvent(evAction);
    EXPECT_EQ(control.playState(), stPlayerMove);
    EXPECT_EQ(games[3].newGames, 1);
}

TEST_F(Controller, GameWithoutModuleCannotStart)
{
    // Only game 1 has a module: game 5 still shows its directions and text, but evAction cannot
    // start it and asks for a game as if none were selected.
    std::array<GameModule*, gameCount> modules{};
    modules[0] = &games[0];
    control.setGames(modules);
    select(4);
    EXPECT_EQ(view.shown, (std::vector<QString>{"directions 4", "forget", "text 4"}));
    control.controllerEvent(evAction);
    EXPECT_EQ(control.playState(), stMenu);
    EXPECT_EQ(view.message, "select a game...");
}

TEST_F(Controller, ListedNamesAndPasswords)
{
    // "Open" has no password and level 5 in game 9 only (bits 24 to 26); "Locked" has the password
    // "Se7" and level 3 in game 1.
    store.storePlayer("Open", "", 5u << 24, 1.0);
    store.storePlayer("Locked", "Se7", 3u, 1.0);

    choose("Open", true);
    EXPECT_TRUE(control.nameAccepted());
    EXPECT_EQ(control.gameLevel(8), 5);
    EXPECT_EQ(view.message, " ");

    choose("Locked", true);
    // A listed name with a password is not accepted until the password matches; the attempt itself
    // has already set every level to 0.
    EXPECT_FALSE(control.nameAccepted());
    EXPECT_EQ(view.message, "type password...");
    EXPECT_EQ(view.messageColour, grey);
    EXPECT_EQ(view.passwordFocus, 1);
    EXPECT_EQ(control.gameLevel(8), 0);  // levels were reset by the attempt

    choose("Locked", true, "se7");  // letter case counts
    EXPECT_EQ(view.message, "password incorrect");
    EXPECT_EQ(view.messageColour, red);
    EXPECT_EQ(view.passwordFocus, 2);

    choose("Locked", true, "Se7");
    EXPECT_TRUE(control.nameAccepted());
    EXPECT_EQ(control.gameLevel(0), 3);
}

TEST_F(Controller, TypedNameMustNotMatchAListedOneInAnyCase)
{
    // A typed name is refused when it matches a listed one in any letter case; "Annabel" is a
    // different name and starts the game.
    store.storePlayer("Anna", "", 1, 1.0);
    select(0);
    for (const char* typed : {"Anna", "ANNA", "anna"}) {
        view.name = typed;
        view.fromList = false;
        // The accepted flag is cleared for each spelling so that each one is judged afresh.
        control.clearNameAccepted();
        control.controllerEvent(evAction);
        EXPECT_EQ(view.message, "name allready in use, use other name...") << typed;
        EXPECT_EQ(control.playState(), stMenu);
    }
    view.name = "Annabel";
    control.controllerEvent(evAction);
    EXPECT_EQ(control.playState(), stPlayerMove);
}

TEST_F(Controller, WinsReachAndKeepTheMaximum)
{
    // From level 4 a win gives 5, the maximum; a second win keeps 5, and both say so and store 5.
    bobAtLevel(4);
    for (int round = 0; round < 2; ++round) {
        control.controllerEvent(evAction);
        games[0].final = true;
        control.controllerEvent(evPlayerMoved);
        games[0].final = false;
        EXPECT_EQ(control.gameLevel(0), 5);
        EXPECT_EQ(view.message, "you have won this game !  (maximum score reached)");
        EXPECT_EQ(view.messageColour, green);
        EXPECT_EQ(storedLevel(), 5);
    }
}

TEST_F(Controller, LossAtLevelZeroStaysZero)
{
    // A loss at level 0 leaves the level at 0.
    bobAtLevel(0);
    control.controllerEvent(evAction);
    control.controllerEvent(evComputerFirst);
    games[0].final = true;
    control.controllerEvent(evComputerMoved);
    EXPECT_EQ(view.message, "computer wins");
    EXPECT_EQ(control.gameLevel(0), 0);
}

// An anonymous win raises game 1's level in the controller only: the store still holds one player,
// Bob, with his levels unchanged.
TEST_F(Controller, AnonymousResultsAreNotStoredAndNextNameBringsItsOwnLevels)
{
    store.storePlayer("Bob", "", 4u, 1.0);
    select(0);
    control.controllerEvent(evAction);  // anonymous
    games[0].final = true;
    control.controllerEvent(evPlayerMoved);
    EXPECT_EQ(control.gameLevel(0), 1);
    EXPECT_EQ(store.playerCount(), 1);
    EXPECT_EQ(store.findPlayerLevels("Bob"), 4u);
    control.controllerEvent(evMenu);
    // Choosing Bob afterwards replaces the anonymous levels with his stored 4.
    choose("Bob", true);
    EXPECT_EQ(control.gameLevel(0), 4);
}

// Every recorded result is handed on to be saved at once, after the store holds it; an anonymous game has none.
TEST_F(Controller, EachRecordedResultIsHandedOnToBeSavedAtOnce)
{
    struct Case {
        const char* what;
        std::function<void()> end;
        int level;
    };
    // Each way of ending a game records once: a win stores 3, a loss or evMenu on the player's
    // turn stores 1.
    const Case cases[] = {
        {"won", [this] { games[0].final = true; control.controllerEvent(evPlayerMoved); }, 3},
        {"lost", [this] {
             control.controllerEvent(evComputerFirst);
             games[0].final = true;
             control.controllerEvent(evComputerMoved);
         }, 1},
        {"menu while the player is to move", [this] { control.controllerEvent(evMenu); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case stores Bob at level 2 again, so every case starts from the same level.
        bobAtLevel(2);
        control.controllerEvent(evAction);
        view.resultsRecorded = 0;
        int levelWhenSaved = -1;
        // The save call reads the store at the moment it is made, proving the new level is already
        // stored by then.
        view.onResultRecorded = [&] { levelWhenSaved = storedLevel(); };
        c.end();
        games[0].final = false;
        EXPECT_EQ(view.resultsRecorded, 1);
        EXPECT_EQ(levelWhenSaved, c.level);
        control.controllerEvent(evMenu);
        EXPECT_EQ(view.resultsRecorded, 1) << "menu after the game is over records nothing";
    }

    // The anonymous case clears the name and the accepted flag, then starts and wins game 1 from
    // the menu.
    view.resultsRecorded = 0;
    view.name.clear();
    control.clearNameAccepted();
    control.controllerEvent(evAction);
    games[0].final = true;
    control.controllerEvent(evPlayerMoved);
    EXPECT_EQ(control.playState(), stGameOver);
    EXPECT_EQ(view.resultsRecorded, 0) << "an anonymous result is not stored";
}

TEST_F(Controller, NewNameIsRecordedWhenItsFirstGameEnds)
{
    // A typed new name with a password is not stored when its game starts, only when that game
    // ends.
    view.name = "Newbie";
    view.password = "pw1";
    select(8);
    control.controllerEvent(evAction);
    EXPECT_EQ(store.playerCount(), 0);
    games[8].final = true;
    control.controllerEvent(evPlayerMoved);
    ASSERT_EQ(store.playerCount(), 1);
    EXPECT_EQ(store.slot(0).nameText(), "Newbie");
    // The stored password is encoded; decoding gives back the typed text.
    EXPECT_EQ(security::decodePassword(store.slot(0).passwordText()), "pw1");
    // A first win in game 9 gives level 1 in that game's bits, 1u << 24, stamped with the clock's
    // 46000.
    EXPECT_EQ(store.slot(0).packedLevels, 1u << 24);
    EXPECT_EQ(store.slot(0).dateTime, 46000.0);
}

// The three steps of a hint, its marks while they last, and a won game after it that keeps its level.
TEST_F(Controller, HintStepsMarkTheGoodMoveAndAWinWithAHintKeepsTheLevel)
{
    FakeGame& game = games[0];
    // Only 5 to 2 leaves a good state, so the position is "wrong" and 5 to 2 is the move the hint
    // leads to.
    game.moves = {coinMove(5, 4, false), coinMove(5, 2, true), coinMove(5, 1, false)};
    reach(stPlayerMove);
    // The first step judges the position in words and marks nothing; the second names and marks
    // the piece; the third names the whole move and marks both squares.
    control.hint();
    EXPECT_TRUE(view.message.startsWith("hint: this state is \"wrong\" ...")) << view.message.toStdString();
    EXPECT_EQ(view.messageColour, blue);
    EXPECT_TRUE(view.hintMarks.empty());
    control.hint();
    EXPECT_EQ(view.message, "hint: move the coin on 5 ...");
    EXPECT_EQ(view.hintMarks, std::vector<TRect>{game.moves[1].piece});
    control.hint();
    control.hint();  // a fourth press shows the move again and counts no further step
    EXPECT_EQ(view.message, "hint: coin from 5 to 2");
    EXPECT_EQ(view.hintMarks, (std::vector<TRect>{game.moves[1].piece, *game.moves[1].target}));
    EXPECT_EQ(control.hintStep(), 3);

    game.playerMove = game.moves[1].words;
    game.final = true;
    // A win after a hint clears the marks and the hint step, keeps level 2 in the controller and
    // the store, and records three hint steps on the move.
    control.controllerEvent(evPlayerMoved);
    EXPECT_TRUE(view.hintMarks.empty());
    EXPECT_EQ(control.hintStep(), 0);
    EXPECT_EQ(view.message, "you have won this game !  (won with a hint: the level stays)");
    EXPECT_EQ(control.gameLevel(0), 2);
    EXPECT_EQ(storedLevel(), 2);
    ASSERT_EQ(control.lastGame().moves().size(), 1u);
    EXPECT_EQ(control.lastGame().moves()[0].hintSteps, 3);

    // The next game starts unaided: a win raises the level again; a hint in a lost game changes nothing of the loss.
    game.final = false;
    control.controllerEvent(evAction);
    game.final = true;
    control.controllerEvent(evPlayerMoved);
    EXPECT_EQ(control.gameLevel(0), 3);
    game.final = false;
    control.controllerEvent(evAction);
    control.hint();
    // Passing the turn takes the hint's marks away; the loss then lowers the level from 3 to 2 as
    // any loss does.
    control.controllerEvent(evComputerFirst);
    EXPECT_TRUE(view.hintMarks.empty());
    game.final = true;
    control.controllerEvent(evComputerMoved);
    EXPECT_EQ(control.gameLevel(0), 2);
    EXPECT_EQ(view.message, "computer wins");
}

TEST_F(Controller, AHintWithoutAGoodMoveSaysSoAndMarksNothing)
{
    // With no move leaving a good state, the first step calls the position "good", and the later
    // steps say no move helps and mark nothing.
    games[0].moves = {coinMove(5, 4, false), coinMove(5, 3, false)};
    reach(stPlayerMove);
    const int saves = view.resultsRecorded;
    control.hint();
    EXPECT_TRUE(view.message.startsWith("hint: this state is \"good\" ...")) << view.message.toStdString();
    for (int step = 2; step <= 3; ++step) {
        control.hint();
        EXPECT_TRUE(view.message.startsWith("hint: no move here makes a \"good\" state")) << view.message.toStdString();
        EXPECT_TRUE(view.hintMarks.empty());
    }
    // No hint outside the player's turn.
    control.controllerEvent(evComputerFirst);
    // Outside the player's turn a hint leaves the message alone and counts no step.
    const QString moving = view.message;
    control.hint();
    EXPECT_EQ(view.message, moving);
    EXPECT_EQ(control.hintStep(), 0);
    EXPECT_EQ(view.resultsRecorded, saves) << "a hint is never a result to save";
}

// The record of a game: each move with who made it and what it left, the good moves the player had, and the
// first move of the player's that gave the game away.
TEST_F(Controller, TheGameIsRecordedMoveByMoveAndKeptUntilTheNextGame)
{
    FakeGame& game = games[0];
    // The player at 9 has 9 to 8, which leaves a wrong state, and 9 to 6, which leaves a good one.
    game.moves = {coinMove(9, 8, false), coinMove(9, 6, true)};
    reach(stPlayerMove);
    EXPECT_FALSE(control.reviewAvailable());

    game.playerMove = game.moves[0].words;  // a mistake: a good move existed
    game.moves = {coinMove(8, 7, false)};   // the computer's good answer leaves the player this and nothing good
    control.controllerEvent(evPlayerMoved);
    control.controllerEvent(evComputerMoved);
    game.playerMove = game.moves[0].words;  // no good move existed
    game.moves = {coinMove(6, 5, true)};
    control.controllerEvent(evPlayerMoved);
    game.final = true;
    game.moves = {};
    game.computerWords = QStringLiteral("the computer moves the coin to 0");
    control.controllerEvent(evComputerMoved);
    ASSERT_EQ(control.playState(), stGameOver);
    ASSERT_TRUE(control.reviewAvailable());

    const GameRecord& record = control.lastGame();
    EXPECT_EQ(record.end(), GameEnd::lost);
    ASSERT_EQ(record.moves().size(), 4u);
    // One position more than moves: the start, then one after each of the four moves.
    ASSERT_EQ(record.positions().size(), 5u);
    const struct {
        Mover mover;
        QString words;
        Verdict verdict;
    } expected[] = {
        {Mover::player, "coin from 9 to 8", Verdict::mistake},
        {Mover::computer, "makes a move", Verdict::good},
        {Mover::player, "coin from 8 to 7", Verdict::noGoodMove},
        {Mover::computer, "moves the coin to 0", Verdict::good},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(record.moves()[i].mover, expected[i].mover);
        EXPECT_EQ(record.moves()[i].words, expected[i].words);
        EXPECT_EQ(record.moves()[i].verdict(), expected[i].verdict);
    }
    // The good moves are the words of each offered move that leaves a good state.
    EXPECT_EQ(record.moves()[0].goodMoves, QStringList{"coin from 9 to 6"});
    // The mistake at move 0 is the first wrong move; move 2 is not counted as one, since no good
    // move existed there.
    EXPECT_EQ(record.firstWrongMove(), 0);
    EXPECT_EQ(record.moveLine(0), "1. you: coin from 9 to 8 - mistake: a good move existed, this one leaves a "
                                  "\"wrong\" state; good was: coin from 9 to 6 <- here the won game was lost");
    EXPECT_EQ(record.moveLine(2).left(27), "3. you: coin from 8 to 7 - ");
    EXPECT_TRUE(record.moveLine(2).contains("no good move existed"));
    EXPECT_EQ(record.summary(), "Nim game 1: the computer has won; 4 moves; no hints");
    // Each of the five positions has its own 320-by-240 picture.
    for (int p = 0; p < 5; ++p) EXPECT_EQ(record.picture(p).size(), QSize(320, 240)) << p;

    // It stays in the menu and goes when the next game starts.
    control.controllerEvent(evMenu);
    EXPECT_TRUE(control.reviewAvailable());
    control.controllerEvent(evAction);
    EXPECT_FALSE(control.reviewAvailable());
    EXPECT_TRUE(control.lastGame().moves().empty());
}

TEST_F(Controller, LeavingWithMenuEndsTheRecordAsALossWithItsHints)
{
    // With one good move on offer, two hint steps followed by evMenu end the record as a game
    // left, which counts as lost, with both steps noted.
    games[0].moves = {coinMove(3, 1, true)};
    reach(stPlayerMove);
    control.hint();
    control.hint();
    control.controllerEvent(evMenu);
    ASSERT_TRUE(control.reviewAvailable());
    EXPECT_EQ(control.lastGame().end(), GameEnd::left);
    EXPECT_EQ(control.lastGame().summary(),
              "Nim game 1: left with \"menu\", a lost game; 0 moves; hints: 2 steps, in the last position");
    EXPECT_TRUE(view.hintMarks.empty());
}

TEST(Levels, PackAndScore)
{
    std::array<std::uint8_t, gameCount> levels{};
    levels[8] = 5;
    levels[0] = 2;
    // Each game's level takes three bits, game g at bits 3g to 3g + 2: game 9's 5 lands at bit 24
    // and game 1's 2 at bit 0.
    const std::uint32_t packed = packLevels(levels);
    EXPECT_EQ(packed, (5u << 24) | 2u);
    EXPECT_EQ(totalScore(packed), 47);
    EXPECT_EQ(unpackLevels(packed), levels);
    // Out-of-range groups are taken as they are.
    EXPECT_EQ(unpackLevels(7u << 3)[1], 7);
    EXPECT_EQ(unpackLevels(0xFFFFFFFFu)[8], 7);
}
