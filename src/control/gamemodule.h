// What the controller and the main window ask of a game, and what a game may ask of its host window.
#pragma once

#include <Qt>

#include <array>
#include <functional>
#include <memory>

class BoardLayers;
class RandomSource;

// Where the main window delivers a mouse event on the board.
struct MouseRecord {
    int mouseKind = 0;   // 0 button down, 1 move, 2 button up
    int mouseX = 0;
    int mouseY = 0;
};

enum MouseKind { mouseDown = 0, mouseMove = 1, mouseUp = 2 };

// The main window as a game sees it.
class GameHost {
public:
    virtual ~GameHost() = default;
    virtual void setTimer1Enabled(bool enabled) = 0;
    virtual void setBoardCursor(Qt::CursorShape shape) = 0;
    virtual void controllerEvent(int code) = 0;
    virtual int gameLevel(int gameIndex) const = 0;
    virtual int playState() const = 0;
    virtual BoardLayers& board() = 0;
    virtual RandomSource& random() = 0;
};

// One of the nine games. The controller and the main window hold them in an array indexed by gameIndex.
class GameModule {
public:
    virtual ~GameModule() = default;
    virtual bool isFinal() const = 0;
    virtual void newGame() = 0;
    virtual void computerMove() = 0;
    virtual void paintGame() = 0;
    virtual void mouseEvent(const MouseRecord& mouse) = 0;
    virtual void timerTick() = 0;
    // Clears partial player input; only games with multi-step input need it.
    virtual void wrongMoveReset() {}
};

inline constexpr int gameCount = 9;
using GameSet = std::array<std::unique_ptr<GameModule>, gameCount>;
using GameFactory = std::function<GameSet(GameHost&)>;
