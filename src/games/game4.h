// Game 5, two O and two X coins in a ring of 24 compartments: the drag of an X coin round the ring board and the
// O coin's run, one degree per tick.
#pragma once

#include "control/gamemodule.h"
#include "games/game4rules.h"
#include "games/shared/animation.h"
#include "games/shared/piecedrag.h"
#include "games/shared/ringboard.h"
#include "graphics/xbitmap.h"

#include <optional>

class Game4 : private DragPieces, public DragMoveGame {
public:
    explicit Game4(GameHost& host);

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

    // The angles a dragged coin's centre may take: from 9 degrees past the coin behind to 10 degrees short of the coin
    // ahead.
    static ringboard::AngleRange dragRange(const game4rules::Ring& ring, game4rules::Coin coin);

    const game4rules::Ring& ring() const { return m_ring; }
    // Puts a position on the model alone, for tests and benchmarks; the board is not redrawn.
    void setRing(const game4rules::Ring& ring) { m_ring = ring; }
    // The computer's move under way (or last made).
    const game4rules::Move& move() const { return m_move; }
    bool animating() const { return m_animation.running(); }
    int currentAngle() const { return m_currentAngle; }
    int targetAngle() const { return m_targetAngle; }
    const TRect& animRect() const { return m_animRect; }

private:
    std::optional<int> pieceAt(int x, int y) const override;
    TRect pieceRect(int piece) const override;
    const TXBitmap& pieceSprite(int piece) const override;
    bool onTrack(int piece, int x, int y) const override;
    void clearSquareOf(int piece) override;
    bool dropPiece(int piece, int cx, int cy) override;

    // The player's move `index`, if there is such a move.
    std::optional<DraggedMove> draggedMove(int index) const override;
    // One degree of the O coin's run; true once it stands at its target's angle.
    bool runStep();

    game4rules::Ring m_ring{};   // every coin on compartment 0 before the first game
    game4rules::Move m_move{};
    std::optional<game4rules::Move> m_playerMove;   // none before the player's first move of a game
    int m_currentAngle = 0;
    int m_targetAngle = 0;
    TRect m_animRect{};
    Animation m_animation;
};
