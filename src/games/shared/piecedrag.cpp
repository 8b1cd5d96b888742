// Dragging a piece with the mouse: the track test and the press / lift / drag / drop cycle that the coin games share.
#include "games/shared/piecedrag.h"

#include "control/boardlayers.h"

#include <cmath>

// t is where the point projects along the segment, from 0 at (x1, y1) to 1 at (x2, y2). A
// zero-length segment gets t = 1000, which fails the range test. For example, with segment
// (0,0)-(100,0) and radius 15, the point (50,10) gives t 0.5 and distance 10, so it is near. The
// point (100,5) gives t 1, which is not strictly inside, so it is not near.
bool nearSegment(int px, int py, const Segment& s, int radius)
{
    const float dx = float(s.x2 - s.x1);
    const float dy = float(s.y2 - s.y1);
    const float len2 = dx * dx + dy * dy;
    const float t = len2 != 0.0f ? ((float(px - s.x1)) * dx + float(py - s.y1) * dy) / len2 : 1000.0f;
    if (!(t > 0.0f && t < 1.0f))
        return false;
    const float fx = float(s.x1) + t * dx - float(px);
    const float fy = float(s.y1) + t * dy - float(py);
    return float(radius) > std::sqrt(fx * fx + fy * fy);
}

bool nearAnySegment(int px, int py, std::span<const Segment> segments, int radius)
{
    for (const Segment& s : segments)
        if (nearSegment(px, py, s, radius))
            return true;
    return false;
}

void DragPieces::liftFromSquare(int piece)
{
    // The square is cleared before the mark is drawn, so on boardLayer the lift mark replaces the
    // piece rather than overlapping it.
    clearSquareOf(piece);
    const TRect r = pieceRect(piece);
    m_host.board().drawBoardSprite(m_host.board().sprites.liftMarkSprite, r.Left, r.Top);
}

void DragCycle::reset()
{
    // Otherwise the hand would stay over empty squares until the pointer next leaves a piece.
    if (m_trackHit || m_stage != Stage::idle)
        m_host.setBoardCursor(Qt::ArrowCursor);
    m_stage = Stage::idle;
    m_trackHit = false;
    // A piece the keys had taken up belongs to the game that ended.
    m_keyLifted.reset();
    m_keyShown = TRect{};
}

// The cursor is set only when the hover state changes, not on every movement. m_piece keeps the
// last piece hovered, and a press takes that piece only while m_trackHit is set.
void DragCycle::hover(int x, int y)
{
    const std::optional<int> piece = m_pieces.pieceAt(x, y);
    if (piece && !m_trackHit)
        m_host.setBoardCursor(Qt::PointingHandCursor);
    else if (!piece && m_trackHit)
        m_host.setBoardCursor(Qt::ArrowCursor);
    m_trackHit = piece.has_value();
    if (piece)
        m_piece = *piece;
}

// The piece's centre follows the pointer less the grab offset. For example, a 40-pixel piece
// grabbed at offset (10,30) and let go at (210,250) has its top-left corner at (200,220) and its
// centre at (220,240). When the last movement was off the tracks, no centre is passed and the
// piece goes home.
void DragCycle::release(int x, int y)
{
    const TRect home = m_pieces.pieceRect(m_piece);
    const QPoint centre(x - m_grabX + (home.Right - home.Left) / 2, y - m_grabY + (home.Bottom - home.Top) / 2);
    land(m_piece, m_trackHit ? std::optional<QPoint>(centre) : std::nullopt);
}

void DragCycle::land(int piece, std::optional<QPoint> centre)
{
    BoardLayers& layers = m_host.board();
    // Clearing first lets either outcome draw over a clean square: the piece on its new square, or
    // the piece home again over its lift mark.
    m_pieces.clearSquareOf(piece);
    // dropPiece is asked only when a centre exists.
    const bool moved = centre && m_pieces.dropPiece(piece, centre->x(), centre->y());
    if (!moved) {
        const TRect home = m_pieces.pieceRect(piece);
        layers.drawBoardSprite(m_pieces.pieceSprite(piece), home.Left, home.Top);
    }
    layers.showChanges();
    // A hand left from the drag, or from the pointer resting on the piece, would stay over the square it has left.
    if (m_trackHit || m_stage != Stage::idle)
        m_host.setBoardCursor(Qt::ArrowCursor);
    m_stage = Stage::idle;
    m_trackHit = false;
    // The move is reported only after the cycle is idle again and the changes are shown.
    m_host.controllerEvent(moved ? evPlayerMoved : evWrongMove);
}

void DragCycle::mouseEvent(const MouseRecord& mouse)
{
    const int x = mouse.mouseX;
    const int y = mouse.mouseY;
    switch (mouse.mouseKind) {
    case mouseDown:
        // A press is taken only from idle and only on a hovered piece. The lift waits for the
        // first movement, so a click without movement lifts nothing.
        if (m_stage != Stage::idle || !m_trackHit)
            return;
        {
            const TRect r = m_pieces.pieceRect(m_piece);
            m_grabX = x - r.Left;
            m_grabY = y - r.Top;
        }
        m_stage = Stage::pressed;
        break;
    case mouseMove:
        switch (m_stage) {
        case Stage::idle:
            hover(x, y);
            break;
        case Stage::pressed:
            // The first movement lifts the piece and tests the track, but draws no sprite yet. The
            // sprite appears from the next movement on.
            m_pieces.liftFromSquare(m_piece);
            m_trackHit = m_firstTestAtPointer ? m_pieces.onTrack(m_piece, x, y)
                                              : m_pieces.onTrack(m_piece, x - m_grabX, y - m_grabY);
            m_stage = Stage::dragging;
            break;
        case Stage::dragging: {
            BoardLayers& layers = m_host.board();
            // The board is refreshed every movement, and the sprite is drawn and flushed only
            // while it lies on a track.
            layers.refreshScene();
            const int px = x - m_grabX;
            const int py = y - m_grabY;
            m_trackHit = m_pieces.onTrack(m_piece, px, py);
            if (m_trackHit) {
                layers.drawSprite(m_pieces.pieceSprite(m_piece), px, py);
                layers.flushToScreen();
            }
            break;
        }
        }
        break;
    case mouseUp:
        // A press released without any movement still has the hover's hit set. Because x - m_grabX
        // equals the piece's left edge, it lands at the piece's own centre.
        if (m_stage != Stage::idle)
            release(x, y);
        break;
    }
}

void DragCycle::wipeKeyShown()
{
    // An empty rectangle, as TRect{} is, has nothing to put back.
    if (m_keyShown.Right > m_keyShown.Left)
        m_host.board().addBoardRect(m_keyShown);
    m_keyShown = TRect{};
}

void DragCycle::liftTo(int piece, const TRect& target)
{
    BoardLayers& layers = m_host.board();
    // Repeated calls for the same piece only move the shown image. Taking up a different piece
    // first returns the one already up.
    if (m_keyLifted != piece) {
        putBack();
        m_pieces.liftFromSquare(piece);
        m_keyLifted = piece;
    }
    // As a drag shows it: the board (with the lift mark) refreshed, the piece drawn on top where it stands.
    wipeKeyShown();
    layers.refreshScene();
    layers.drawSprite(m_pieces.pieceSprite(piece), target.Left, target.Top);
    layers.flushToScreen();
    m_keyShown = target;
}

void DragCycle::putBack()
{
    if (!m_keyLifted)
        return;
    BoardLayers& layers = m_host.board();
    const int piece = *m_keyLifted;
    // The piece is forgotten before it is redrawn, so a second putBack does nothing.
    m_keyLifted.reset();
    m_pieces.clearSquareOf(piece);
    const TRect home = m_pieces.pieceRect(piece);
    layers.drawBoardSprite(m_pieces.pieceSprite(piece), home.Left, home.Top);
    wipeKeyShown();
    layers.showChanges();
}

void DragCycle::dropAt(int piece, const TRect& target)
{
    // Another piece taken up goes back first; this one's square is cleared as it lands.
    if (m_keyLifted != piece)
        putBack();
    // This is reset so that a later putBack cannot act on the piece that has just landed.
    m_keyLifted.reset();
    wipeKeyShown();
    // The target's centre is used as the drop point. For example, {80, 140, 120, 180} gives (100,
    // 160).
    land(piece, QPoint((target.Left + target.Right) / 2, (target.Top + target.Bottom) / 2));
}

void DragMoveGame::makePlayerMove(int index)
{
    // An index outside the listed moves yields no move, and nothing happens.
    if (const std::optional<DraggedMove> m = draggedMove(index))
        m_drag.dropAt(m->piece, m->target);
}

void DragMoveGame::liftPiece(int index)
{
    if (const std::optional<DraggedMove> m = draggedMove(index))
        m_drag.liftTo(m->piece, m->target);
}

void DragMoveGame::putBackPiece()
{
    m_drag.putBack();
}
