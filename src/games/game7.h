// Game 8, the golden coin: coins slide left off the row into the pit, and whoever drops the golden one in wins.
#pragma once

#include "games/shared/coinslidegame.h"
#include "games/game7rules.h"

class Game7 : public CoinSlideGame {
public:
    // Below square 0: the coins that fall off the row are shown here, on sceneLayer only.
    static constexpr TRect pitRect{0, 300, 40, 400};

    explicit Game7(GameHost& host) : CoinSlideGame(host) {}

    bool isFinal() const override;
    void newGame() override;
    void paintGame() override;

    const game7rules::Position& position() const { return m_position; }
    // Starts from the given position: ends any drag or slide, empties the pit and redraws the row.
    void setPosition(const game7rules::Position& position);
    // Coins shown in the pit in this game.
    int fallenCount() const { return m_fallenCount; }

private:
    int firstSlot() const override { return 1; }
    int lastSlot() const override { return m_position.count; }
    int squareOf(int slot) const override { return m_position.square[slot - 1]; }
    int leftOf(int slot) const override { return slot == 1 ? -1 : m_position.square[slot - 2]; }
    const TXBitmap& spriteOf(int slot) const override;
    Move chooseMove() override;
    bool arrived(const TRect& sprite, int target) const override;
    bool makeMove(const Move& move) override;
    std::vector<Move> legalMoves() const override { return game7rules::legalMoves(m_position); }
    bool leavesGood(const Move& move) const override { return game7rules::isGood(game7rules::apply(m_position, move)); }
    bool isGolden(int slot) const override { return slot == m_position.golden; }
    // Square 0 has no floor: the coin falls through into the pit.
    bool fallsOut(int square) const override { return square == 0; }

    void dropIntoPit(const TXBitmap& sprite);
    void clearPit();

    game7rules::Position m_position{};
    int m_fallenCount = 0;
};
