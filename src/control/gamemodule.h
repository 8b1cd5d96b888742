// What the controller and the main window ask of a game, and what a game may ask of its host.
#pragma once

#include "graphics/xbitmap.h"

#include <QString>
#include <Qt>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BoardLayers;
class RandomSource;

// The controller's play states; stStartup only until the menu first shows.
enum PlayState : int { stStartup = 0, stMenu = 1, stPlayerMove = 2, stComputerMove = 3, stGameOver = 4 };

// What the window's controls and the games report to the controller.
enum ControllerEvent : int {
    evMenuShow = 0,
    evAction = 1,
    evGameSelected = 2,
    evNameEntered = 3,
    evPlayerMoved = 4,
    evWrongMove = 5,
    evComputerMoved = 6,
    evComputerFirst = 7,
    evMenu = 8,
};

enum MouseKind : int { mouseDown = 0, mouseMove = 1, mouseUp = 2 };

// Where the main window delivers a mouse event on the board.
struct MouseRecord {
    MouseKind mouseKind = mouseDown;
    int mouseX = 0;
    int mouseY = 0;
};

// An animation under way, as the host sees it while Timer1 runs for it.
class RunningAnimation {
public:
    // Ends it without landing or reporting it; Timer1 stops.
    virtual void cancel() = 0;

protected:
    ~RunningAnimation() = default;
};

// What a game asks of its host: the board and its cursor, Timer1, reports, its level and the random source.
class GameHost {
public:
    virtual ~GameHost() = default;
    // Timer1 ticks the current game from now until stopTimer1; meanwhile "menu" may cancel `animation`. Only the
    // animation piece calls these.
    virtual void startTimer1(RunningAnimation& animation) = 0;
    virtual void stopTimer1() = 0;
    virtual void setBoardCursor(Qt::CursorShape shape) = 0;
    // Reports a finished move; the controller may call straight back into the game, so report last.
    virtual void controllerEvent(ControllerEvent code) = 0;
    // The player's level (0..5) in the game being played.
    virtual int currentLevel() const = 0;
    virtual BoardLayers& board() = 0;
    virtual RandomSource& random() = 0;
};

// One legal move of the player's in the current position, in board terms: what keyboard play, hints and the
// review of a game work with, whichever game is played.
struct BoardMove {
    TRect piece;                  // the piece the player takes up, or everything a removing move takes
    std::optional<TRect> target;  // the square the piece goes to; none for a move that removes
    bool leavesGood = false;      // the position after it is lost for the side to move next
    QString pieceWords;           // "the X coin of row 2 on square 9", "the 4th block of the left column"
    QString words;                // "X coin of row 2 from square 9 to 6", "take 3 blocks from the right column"
    // Where a removing move takes from, as a hint names it before it gives the move away: the column of game 1,
    // one can of game 9. Left empty by the moves that carry a piece: the piece says where.
    TRect place{};
    QString placeWords;           // "take blocks from the left column", "remove can 4, alone or with a neighbour"
};

// The board of a coin moved over squares (games 2 and 3) as a map: which squares are good (a coin there leaves
// the side to move lost) and where the coin stands.
struct SquareMap {
    int columns = 0;
    int rows = 0;
    std::vector<bool> good;       // column + row * columns, row 0 at the bottom, column 0 at the left
    int coinColumn = 0;
    int coinRow = 0;

    bool isGood(int column, int row) const { return good.at(std::size_t(column + row * columns)); }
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

    // The player's legal moves of the current position, in a stable order.
    virtual std::vector<BoardMove> playerMoves() const = 0;
    // Makes playerMoves()[index] exactly as a finished drag or click makes it: the board shows the result at once
    // and the move is reported to the controller (last).
    virtual void makePlayerMove(int index) = 0;
    // Shows the piece of playerMoves()[index] taken up, as a drag shows it, standing over that move's target;
    // called again as the target changes. putBackPiece returns it to its square. Removing moves lift nothing.
    virtual void liftPiece(int index) = 0;
    virtual void putBackPiece() = 0;
    // The position in words: "left column 7 blocks, right column 4 blocks".
    virtual QString positionInWords() const = 0;
    // The computer's last move in words, told once it has landed: "the computer takes 2 blocks from the left column".
    virtual QString computerMoveInWords() const = 0;
    // The player's last move, in the words of its BoardMove, so that it can be found among the moves of the
    // position before it; the same whether the mouse or the keys made it.
    virtual QString playerMoveInWords() const = 0;
    // The board as a map of good squares, for the games played with one coin on squares; none for the others.
    virtual std::optional<SquareMap> squareMap() const { return std::nullopt; }
};

// The index'th of a game's legal moves in the order playerMoves() lists them; none outside the list.
template <typename Move>
std::optional<Move> listedMove(const std::vector<Move>& moves, int index)
{
    if (index < 0 || index >= int(moves.size()))
        return std::nullopt;
    return moves[std::size_t(index)];
}

inline constexpr int gameCount = 9;
using GameSet = std::array<std::unique_ptr<GameModule>, gameCount>;
using GameFactory = std::function<GameSet(GameHost&)>;
