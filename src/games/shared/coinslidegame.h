// Games 7 and 8: coins on one row of 16 squares, dragged left by the player along their track and slid left by the computer.
#pragma once

#include "control/gamemodule.h"
#include "games/shared/coinsliderules.h"
#include "games/shared/animation.h"
#include "games/shared/piecedrag.h"
#include "games/shared/rowboard.h"
#include "games/shared/slide.h"

#include <optional>
#include <vector>

struct Sprites;

// The row, its drag and its slide; a game supplies its coins by slot, their sprites, its move rules and the slide's end.
class CoinSlideGame : private DragPieces, public DragMoveGame {
public:
    using Move = coinslide::Move;

    static constexpr RowBoard row{1, 220};
    static constexpr int trackRadius = 15;

    // Square n (0 = leftmost) of the row.
    static TRect squareRect(int square);
    // The square whose inner zone holds (x, y); the 11-pixel bands along the grid lines belong to none.
    static std::optional<int> squareAt(int x, int y);

    void computerMove() override;
    void mouseEvent(const MouseRecord& mouse) override;
    void timerTick() override;
    // The player's moves are the slides of every coin, left to right, and each coin's targets left to right.
    std::vector<BoardMove> playerMoves() const override;
    QString positionInWords() const override;
    QString computerMoveInWords() const override;
    QString playerMoveInWords() const override;

    // The strip a coin's top-left corner may follow: from 15 pixels right of its square to 25 pixels into its left
    // neighbour's square, or 15 pixels past the left edge when nothing stands left of it.
    Segment track(int slot) const;
    const Animation& animation() const { return m_animation; }
    // The computer's move being animated, or the last one.
    const Move& computerTarget() const { return m_move; }

protected:
    explicit CoinSlideGame(GameHost& host);

    GameHost& host() { return m_host; }
    BoardLayers& layers() { return m_host.board(); }
    const Sprites& sprites() const;
    void eraseSquare(int square);
    void placeCoin(int square, const TXBitmap& sprite);
    // Ends any drag and slide, wipes the row and draws the coins where the model has them.
    void showNewPosition();

private:
    // The slots a player may take, each holding a coin on the row (spare slots hold negative squares).
    virtual int firstSlot() const = 0;
    virtual int lastSlot() const = 0;
    virtual int squareOf(int slot) const = 0;
    // The square of the coin directly left of the slot's; negative when only the edge of the row is there.
    virtual int leftOf(int slot) const = 0;
    virtual const TXBitmap& spriteOf(int slot) const = 0;
    // The computer's choice; slot 0 when the position has no move.
    virtual Move chooseMove() = 0;
    // The sliding sprite, now at `sprite`, has come far enough to be put on its target.
    virtual bool arrived(const TRect& sprite, int target) const = 0;
    // A legal move is made on the model and its coin drawn where it ends; an illegal one changes nothing.
    virtual bool makeMove(const Move& move) = 0;
    // The player's slides of the current position, as the rules list them.
    virtual std::vector<Move> legalMoves() const = 0;
    // The position after `move` is lost for the side to move next.
    virtual bool leavesGood(const Move& move) const = 0;
    // The one coin told apart from the others, in words as on the board.
    virtual bool isGolden(int) const { return false; }
    // A coin that reaches `square` leaves the row.
    virtual bool fallsOut(int) const { return false; }

    std::optional<DraggedMove> draggedMove(int index) const override;
    // "move the coin from square 9 to 6", "push the golden coin out"; told as the computer's move with `byComputer`.
    QString slideInWords(const Move& move, bool golden, bool byComputer) const;

    std::optional<int> pieceAt(int x, int y) const override;
    TRect pieceRect(int slot) const override;
    const TXBitmap& pieceSprite(int slot) const override;
    bool onTrack(int slot, int x, int y) const override;
    void clearSquareOf(int slot) override;
    void liftFromSquare(int slot) override;
    bool dropPiece(int slot, int cx, int cy) override;

    Animation m_animation;
    Slide m_slide;
    Move m_move{};
    bool m_moveGolden = false;   // the computer's coin was the golden one
    QString m_playerWords;       // the player's last move; the golden coin's slot changes once a coin falls out
};
