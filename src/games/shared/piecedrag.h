// Dragging a piece with the mouse: the track test and the press / lift / drag / drop cycle that the coin games share.
#pragma once

#include "control/gamemodule.h"
#include "graphics/xbitmap.h"

#include <QPoint>

#include <optional>
#include <span>

// A line the top-left corner of a dragged piece may follow, in board pixels.
struct Segment {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// True when (px, py) projects strictly inside the segment and lies strictly closer than `radius` to it.
// Worked in single precision; a segment of length 0 is never near anything.
bool nearSegment(int px, int py, const Segment& segment, int radius);
// nearSegment against each segment in turn.
bool nearAnySegment(int px, int py, std::span<const Segment> segments, int radius);

// What a game tells the drag cycle about its pieces. A piece is any number the game chooses (a row, a slot, ...).
class DragPieces {
public:
    virtual ~DragPieces() = default;
    // The piece the player may take at (x, y), if any.
    virtual std::optional<int> pieceAt(int x, int y) const = 0;
    // Where the piece stands on the board.
    virtual TRect pieceRect(int piece) const = 0;
    virtual const TXBitmap& pieceSprite(int piece) const = 0;
    // Whether the dragged sprite, with its top-left corner at (x, y), lies on one of the piece's tracks.
    virtual bool onTrack(int piece, int x, int y) const = 0;
    // Wipes the piece's square on boardLayer (the piece or the lift mark standing there).
    virtual void clearSquareOf(int piece) = 0;
    // The first movement lifts the piece: by default its square is cleared and the lift mark drawn there. (Not named
    // liftPiece: a game is a GameModule too, whose liftPiece takes a move, and one override would serve both.)
    virtual void liftFromSquare(int piece);
    // The piece's centre was let go at (cx, cy) on a track. When that square is a legal move, moves the piece there
    // (model and boardLayer) and answers true; otherwise changes nothing.
    virtual bool dropPiece(int piece, int cx, int cy) = 0;

protected:
    explicit DragPieces(GameHost& host) : m_host(host) {}
    GameHost& m_host;
};

// Idle, pressed on a piece, dragging it; the hand cursor over a takeable piece; the piece drawn only while on a track;
// on release a legal drop is reported as evPlayerMoved, anything else puts the piece back and reports evWrongMove.
class DragCycle {
public:
    enum class Stage { idle, pressed, dragging };

    // With `firstTestAtPointer` the first movement tests the pointer itself against the tracks, not the sprite's corner.
    DragCycle(GameHost& host, DragPieces& pieces, bool firstTestAtPointer = true)
        : m_host(host), m_pieces(pieces), m_firstTestAtPointer(firstTestAtPointer)
    {
    }

    void mouseEvent(const MouseRecord& mouse);
    // Back to idle with nothing under the pointer (a new game); a hand cursor left from hovering or dragging goes.
    void reset();

    // The keyboard's take up, move and put down, through the steps of a drag. liftTo takes `piece` up (its square
    // cleared, the lift mark there) the first time and shows it standing on `target`, a square's rectangle;
    // putBack returns it to its square; dropAt puts it down on `target` as a release there does (a legal move,
    // reported as evPlayerMoved), lifting it first when it is not up yet.
    void liftTo(int piece, const TRect& target);
    void putBack();
    void dropAt(int piece, const TRect& target);

    Stage stage() const { return m_stage; }
    // Idle: the pointer is over a takeable piece. Otherwise: the dragged piece lies on a track.
    bool trackHit() const { return m_trackHit; }

private:
    void hover(int x, int y);
    void release(int x, int y);
    // The end of every drop: the piece's square cleared, the piece moved to `centre` when that is a legal move or
    // back home otherwise (no centre: let go off its tracks), the changes shown, idle again, the move reported.
    void land(int piece, std::optional<QPoint> centre);
    // Where the keyboard showed the piece goes back to the board at the next refresh.
    void wipeKeyShown();

    GameHost& m_host;
    DragPieces& m_pieces;
    bool m_firstTestAtPointer;
    Stage m_stage = Stage::idle;
    bool m_trackHit = false;
    int m_piece = 0;
    int m_grabX = 0;   // pointer offset from the piece's top-left corner at the press
    int m_grabY = 0;
    std::optional<int> m_keyLifted;   // the piece the keyboard has taken up
    TRect m_keyShown{};               // where the keyboard shows it standing
};

// A game whose moves are drags of its pieces: it owns the drag cycle, and the keyboard's steps of the game contract
// go through it, from the piece and the target square of each listed move.
class DragMoveGame : public GameModule {
public:
    void makePlayerMove(int index) final;
    void liftPiece(int index) final;
    void putBackPiece() final;

    const DragCycle& drag() const { return m_drag; }

protected:
    DragMoveGame(GameHost& host, DragPieces& pieces, bool firstTestAtPointer = true)
        : m_drag(host, pieces, firstTestAtPointer)
    {
    }

    struct DraggedMove {
        int piece = 0;
        TRect target{};
    };
    // playerMoves()[index] as a drag: the piece and its target square; none outside the list.
    virtual std::optional<DraggedMove> draggedMove(int index) const = 0;

    DragCycle m_drag;
};
