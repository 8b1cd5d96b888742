// Game 7, coins sliding left: two to five coins on one row, packed at the left edge when no move is left.
#pragma once

#include "games/shared/coinslidegame.h"
#include "games/game6rules.h"

class Game6 : public CoinSlideGame {
public:
    explicit Game6(GameHost& host) : CoinSlideGame(host) {}

    bool isFinal() const override;
    void newGame() override;
    void paintGame() override;

    const game6rules::Squares& squares() const { return m_squares; }
    // Starts from the given position: ends any drag or slide and redraws the row.
    void setPosition(const game6rules::Squares& squares);

private:
    int firstSlot() const override { return 2; }
    int lastSlot() const override { return game6rules::slotCount; }
    int squareOf(int slot) const override { return m_squares[slot - 1]; }
    int leftOf(int slot) const override { return m_squares[slot - 2]; }
    const TXBitmap& spriteOf(int slot) const override;
    Move chooseMove() override;
    bool arrived(const TRect& sprite, int target) const override;
    bool makeMove(const Move& move) override;
    std::vector<Move> legalMoves() const override { return game6rules::legalMoves(m_squares); }
    bool leavesGood(const Move& move) const override { return game6rules::isGood(game6rules::apply(m_squares, move)); }

    // No coin on the row before the first game.
    game6rules::Squares m_squares{-6, -5, -4, -3, -2, -1};
};
