// Playing a game from the keyboard, built once on the moves every game states as data: the arrows move a
// selection over the pieces, Enter or Space takes one up, the arrows then choose among its legal targets, Enter or
// Space puts it down (the move), Escape puts it back.
#pragma once

#include "control/arrownavigation.h"
#include "control/boardmarks.h"
#include "control/gamemodule.h"

#include <QString>

#include <optional>
#include <vector>

class KeyboardPlay {
public:
    enum class Step { none, piece, target };
    enum class Key { left, right, up, down, take, back };

    // The selection is drawn as the marks' selection kind.
    explicit KeyboardPlay(BoardMarks& marks) : m_marks(marks) {}

    // A key on the board while the player is to move; false when it means nothing here (the key goes on).
    // A move made ends the selection; the game has reported it by then.
    bool key(GameModule& game, Key key);
    // Drops the selection and every mark it drew, the piece put back (a mouse press, a new game, "menu").
    void clear(GameModule* game);

    Step step() const { return m_step; }
    // The selection in words, for screen readers: "the X coin of row 2 on square 9", "to square 6: X coin ...".
    QString selectionInWords() const;
    // Where the marks stand now (the selected piece or the chosen target), empty without a selection.
    std::optional<TRect> markedRect() const;

private:
    void begin(GameModule& game);
    void selectPiece(int piece);
    void selectTarget(GameModule& game, int move);
    void makeMove(GameModule& game);
    void showMark(const std::optional<TRect>& rect);
    std::vector<int> movesOfPiece(int piece) const;
    // The move of `piece` whose target lies nearest to it.
    int nearestTarget(int piece) const;

    BoardMarks& m_marks;
    Step m_step = Step::none;
    std::vector<BoardMove> m_moves;
    std::vector<TRect> m_pieces;     // the distinct pieces of m_moves, in their order
    std::vector<int> m_pieceOf;      // each move's piece
    int m_piece = 0;
    int m_move = 0;
};
