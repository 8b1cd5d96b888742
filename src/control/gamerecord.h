// The course of one game as the controller saw it: every move with the position after it, whether it left a good
// state, the good moves the player had, and the hints shown. The review of a game shows it.
#pragma once

#include "control/gamemodule.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

enum class Mover { player, computer };

// What a move did, in the words the welcome text teaches.
enum class Verdict {
    good,        // it left a "good" state: the side to move next loses against perfect play
    mistake,     // a good move existed, and this one left a "wrong" state
    noGoodMove,  // there was no good move: every move leaves a "wrong" state
};

struct RecordedMove {
    Mover mover = Mover::player;
    QString words;                 // the player's "take 2 blocks from the left column", the computer's "takes 1 block ..."
    bool goodMoveExisted = false;  // the state before it was "wrong" for the side that moved
    bool leavesGood = false;
    QStringList goodMoves;         // the player's good moves in the state before it (the player's moves only)
    int hintSteps = 0;             // hint steps shown in the state before it, 0..3

    Verdict verdict() const;
};

struct RecordedPosition {
    QByteArray picture;            // the board at half size as PNG: a long game (the ring can go on and on) stays small
    QString words;                 // the position in words
    std::optional<QPoint> coin;    // games 2 and 3: the coin's column and row (0, 0 the green square)
};

enum class GameEnd { playing, won, lost, left };  // left: "menu" while the player was to move, a loss

class GameRecord {
public:
    void start(int gameIndex, RecordedPosition start, std::optional<SquareMap> map);
    void add(RecordedMove move, RecordedPosition after);
    // The hint of the current state reached `step`; the next move carries it.
    void noteHintStep(int step);
    void finish(GameEnd end);

    bool started() const { return m_gameIndex >= 0; }
    int gameIndex() const { return m_gameIndex; }
    GameEnd end() const { return m_end; }
    const std::vector<RecordedMove>& moves() const { return m_moves; }
    // The start position, then the position after each move.
    const std::vector<RecordedPosition>& positions() const { return m_positions; }
    const std::optional<SquareMap>& map() const { return m_map; }

    // The player's first move that left a "wrong" state: where the game was lost, if it was; -1 when none did.
    int firstWrongMove() const;
    // All hint steps of the game.
    int hintSteps() const;
    // A position's picture (half the board's size), null when there is none.
    QImage picture(int position) const;

    // One line of the review's list: "3. you: take 2 blocks from the left column - a mistake: ...".
    QString moveLine(int move) const;
    // The words of a verdict, as the list says them.
    static QString verdictWords(Verdict verdict);
    // "Nim game 3: you have won; 9 moves; hints: 2 steps, before moves 3 and 5".
    QString summary() const;

private:
    int m_gameIndex = -1;
    GameEnd m_end = GameEnd::playing;
    std::vector<RecordedMove> m_moves;
    std::vector<RecordedPosition> m_positions;
    std::optional<SquareMap> m_map;
    int m_pendingHint = 0;
};

// The board scaled to half its size with StretchCopy and packed as PNG.
QByteArray packBoardPicture(const TXBitmap& board);
