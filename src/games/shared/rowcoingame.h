// Games 4 and 6: rows of O and X coins; the player drags an X coin along its row, the computer slides an O coin.
#pragma once

#include "control/gamemodule.h"
#include "games/shared/rowcoinrules.h"
#include "games/shared/animation.h"
#include "games/shared/piecedrag.h"
#include "games/shared/rowboard.h"
#include "games/shared/slide.h"

#include <cstddef>
#include <optional>
#include <vector>

class RandomSource;

// What games 4 and 6 differ in, besides the number of rows and where they start.
template <std::size_t N>
struct RowCoinRules {
    rowcoins::Rows<N> (*startBoard)(RandomSource& random);
    // The side to move loses against perfect play.
    bool (*isGood)(const rowcoins::Rows<N>& rows);
    rowcoins::Move (*computerChoice)(const rowcoins::Rows<N>& rows, RandomSource& random);
};

template <std::size_t N>
class RowCoinGame : private DragPieces, public DragMoveGame {
public:
    using Rows = rowcoins::Rows<N>;

    // `top` is the pixel row of the first row's top edge.
    RowCoinGame(GameHost& host, const RowCoinRules<N>& rules, int top);

    bool isFinal() const override;
    void newGame() override;
    void computerMove() override;
    void paintGame() override;
    void mouseEvent(const MouseRecord& mouse) override;
    void timerTick() override;
    // The player's moves are the X coins' slides, row 1 first and each row's targets left to right.
    std::vector<BoardMove> playerMoves() const override;
    QString positionInWords() const override;
    QString computerMoveInWords() const override;
    QString playerMoveInWords() const override;

    const RowBoard& board() const { return m_board; }
    const Rows& rows() const { return m_rows; }
    const rowcoins::Move& target() const { return m_target; }
    // Puts a position on the model alone, for tests and benchmarks; the board is not redrawn.
    void setRows(const Rows& rows) { m_rows = rows; }

    // The X coin of a row runs on one track, from just right of the row's O coin to the board's last column.
    Segment track(int row) const;

private:
    // The player's move `index` of the current position, if there is one.
    std::optional<DragMoveGame::DraggedMove> draggedMove(int index) const override;

    // A piece is a row, 1 at the top: each row has one X coin.
    std::optional<int> pieceAt(int x, int y) const override;
    TRect pieceRect(int row) const override;
    const TXBitmap& pieceSprite(int row) const override;
    bool onTrack(int row, int x, int y) const override;
    void clearSquareOf(int row) override;
    bool dropPiece(int row, int cx, int cy) override;

    const RowCoinRules<N>& m_rules;
    const RowBoard m_board;
    Rows m_rows{};   // all coins in column 0 before the first game: the first clear wipes empty squares
    rowcoins::Move m_target{};
    std::optional<rowcoins::Move> m_playerMove;   // none before the player's first move of a game
    Animation m_animation;
    Slide m_slide;
};

extern template class RowCoinGame<2>;
extern template class RowCoinGame<3>;
