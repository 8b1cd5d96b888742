// The game controller: play states, the player's name and levels, and the message line.
#pragma once

#include "control/gamemodule.h"
#include "control/gamerecord.h"

#include <QColor>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class GameControl;
class PlayerStore;

// What the controller does to the main window's controls.
class ControllerView {
public:
    virtual ~ControllerView() = default;
    virtual void setMenuControlsEnabled(bool enabled) = 0;     // game buttons, name box, password box
    virtual void setComputerFirstEnabled(bool enabled) = 0;    // "computer move1"
    virtual void setActionCaption(const QString& caption) = 0;
    virtual void setMessage(const QColor& colour, const QString& text) = 0;
    virtual QString nameText() const = 0;
    virtual QString passwordText() const = 0;
    virtual bool nameChosenFromList() const = 0;               // the name box's list has a selected item
    virtual void clearNameAndPassword() = 0;
    virtual void focusPassword() = 0;
    virtual void focusAction() = 0;
    virtual void paintWelcome() = 0;
    virtual void showDirections(int gameIndex) = 0;
    virtual void forgetPending() = 0;
    virtual void showGameText(int gameIndex) = 0;
    virtual void repaintScores() = 0;                          // score panel and total score
    // Drops a keyboard selection on the board (a new game, the menu, the computer's turn).
    virtual void resetPlayerInput() = 0;
    // Gives the board the keyboard, so that a game can be played without the mouse.
    virtual void focusBoard() = 0;
    // The position or whose turn it is changed: the board is described anew (for screen readers).
    virtual void boardChanged() = 0;
    // A result was just stored in the player table: the window saves the hall of fame, so that a session that
    // ends without a close loses at most the game in progress.
    virtual void resultRecorded() = 0;
    // The marks of the hint shown now (none: the marks go).
    virtual void showHintMarks(const std::vector<TRect>& marks) = 0;
};

// What the main window lends the games: the board, its cursor, and Timer1, whose ticks it routes to the current game.
class BoardWindow {
public:
    virtual ~BoardWindow() = default;
    virtual BoardLayers& board() = 0;
    virtual void setBoardCursor(Qt::CursorShape shape) = 0;
    virtual void setTimer1Running(bool running) = 0;
    virtual bool timer1Running() const = 0;
};

// The games' host, on the controller's side: it takes a game's reports, answers its level and its random draws, and
// passes the board, its cursor and Timer1 through to the window.
class ControllerHost : public GameHost {
public:
    ControllerHost(GameControl& control, BoardWindow& window, RandomSource& random)
        : m_control(control), m_window(window), m_random(random)
    {
    }

    void startTimer1(RunningAnimation& animation) override;
    void stopTimer1() override;
    void setBoardCursor(Qt::CursorShape shape) override { m_window.setBoardCursor(shape); }
    void controllerEvent(ControllerEvent code) override;
    int currentLevel() const override;
    BoardLayers& board() override { return m_window.board(); }
    RandomSource& random() override { return m_random; }

    // An animation holds Timer1.
    bool animating() const { return m_window.timer1Running(); }
    // Ends the animation under way ("menu"), as a new game would; Timer1 stops in any case.
    void cancelAnimation();

private:
    GameControl& m_control;
    BoardWindow& m_window;
    RandomSource& m_random;
    RunningAnimation* m_running = nullptr;
};

inline constexpr int maxLevel = 5;

// The nine levels in 27 bits, game g in bits 3g..3g+2.
std::uint32_t packLevels(const std::array<std::uint8_t, gameCount>& levels);
std::array<std::uint8_t, gameCount> unpackLevels(std::uint32_t packed);

class GameControl {
public:
    static const std::array<QColor, 5> messageColors;

    GameControl(ControllerView& view, PlayerStore& store, BoardWindow& window, RandomSource& random);

    // What the games are given as their host.
    GameHost& host() { return m_host; }

    // The games, indexed by gameIndex; a missing game is never called.
    void setGames(const std::array<GameModule*, gameCount>& games) { m_games = games; }
    // Supplies the moment a result is recorded (an OLE automation date); tests set their own.
    std::function<double()> clock;

    void controllerStart();
    void controllerEvent(ControllerEvent code);
    void showMessage(int colourIndex, const QString& text);

    PlayState playState() const { return m_playState; }
    int gameIndex() const { return m_gameIndex; }
    void setGameIndex(int index) { m_gameIndex = index; }
    int gameLevel(int game) const { return m_gameLevel.at(game); }
    const std::array<std::uint8_t, gameCount>& gameLevels() const { return m_gameLevel; }
    int totalScore() const;
    bool nameAccepted() const { return m_nameAccepted; }
    void clearNameAccepted() { m_nameAccepted = false; }
    bool anonymousPlayer() const { return m_anonymousPlayer; }
    GameModule* currentGame() const;

    // The next step of the hint while the player is to move (the key H, a click on the message line).
    void hint();
    // The step the hint of the current state has reached, 0 without a hint.
    int hintStep() const { return m_hintStep; }
    // The hint's words while it is shown, for the board's description.
    QString hintText() const;
    // The game being played or last played, move by move; it stays until the next game starts.
    const GameRecord& lastGame() const { return m_record; }
    // A finished game can be reviewed (won, lost or left with "menu").
    bool reviewAvailable() const { return m_record.started() && m_record.end() != GameEnd::playing; }

private:
    void enterMenu();
    void startGame();
    void acceptName();
    void showGame();
    void levelUp();
    void levelDown();
    void endGame(bool playerWon);
    void record();
    // The hint and its marks go: the player moved, the turn passed, the game ended.
    void dropHint();
    RecordedPosition currentPosition();
    void recordPlayerMove(GameModule& game);
    void recordComputerMove(GameModule& game);

    ControllerView& m_view;
    PlayerStore& m_store;
    ControllerHost m_host;
    std::array<GameModule*, gameCount> m_games{};
    PlayState m_playState = stStartup;
    int m_gameIndex = -1;
    std::array<std::uint8_t, gameCount> m_gameLevel{};
    bool m_nameAccepted = false;
    bool m_anonymousPlayer = false;
    GameRecord m_record;
    std::vector<BoardMove> m_turnMoves;   // the player's moves in the state before the next move (hints use them)
    int m_hintStep = 0;
};
