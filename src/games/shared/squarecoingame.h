// Games 2 and 3: one coin on the square board, dragged by the player along its tracks and slid by the computer.
#pragma once

#include "control/gamemodule.h"
#include "games/shared/animation.h"
#include "games/shared/piecedrag.h"
#include "games/shared/slide.h"
#include "games/shared/square.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

class RandomSource;

// The tracks of a coin, in the order they are tested.
struct CoinTracks {
    std::array<Segment, 3> segment{};
    int count = 0;
};

// What games 2 and 3 differ in.
struct CoinRules {
    Square (*startSquare)(RandomSource& random);
    bool (*isMove)(Square from, Square to);
    std::vector<Square> (*legalMoves)(Square from);
    bool (*isGood)(Square s);
    Square (*computerTarget)(Square from, RandomSource& random);
    CoinTracks (*tracks)(Square from);
};

// Track 1 leftwards along the row, track 2 downwards along the column.
CoinTracks straightTracks(Square from);

class SquareCoinGame : private DragPieces, public DragMoveGame {
public:
    SquareCoinGame(GameHost& host, const CoinRules& rules);

    bool isFinal() const override;
    void newGame() override;
    void computerMove() override;
    void paintGame() override;
    void mouseEvent(const MouseRecord& mouse) override;
    void timerTick() override;
    std::vector<BoardMove> playerMoves() const override;
    QString positionInWords() const override;
    QString computerMoveInWords() const override;
    QString playerMoveInWords() const override;
    // Every square of the board by the rules' good squares, and the coin's square.
    std::optional<SquareMap> squareMap() const override;

    Square coinPos() const { return m_coinPos; }
    Square targetPos() const { return m_targetPos; }
    // Puts the coin on a square in the model alone, for tests and benchmarks; the board is not redrawn.
    void setCoinPos(Square s) { m_coinPos = s; }

private:
    std::optional<int> pieceAt(int x, int y) const override;
    TRect pieceRect(int piece) const override;
    const TXBitmap& pieceSprite(int piece) const override;
    bool onTrack(int piece, int x, int y) const override;
    void clearSquareOf(int piece) override;
    bool dropPiece(int piece, int cx, int cy) override;

    // The square the player's move `index` goes to, if there is such a move.
    std::optional<DraggedMove> draggedMove(int index) const override;

    const CoinRules& m_rules;
    Square m_coinPos{};     // (0,0) before the first game, so the first new game repaints the green square
    Square m_targetPos{};
    Square m_computerFrom{};
    std::optional<std::pair<Square, Square>> m_playerMove;   // from, to; none before the player's first move
    Animation m_animation;
    Slide m_slide;
};
