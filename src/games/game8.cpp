// Game 9, a row of cans: cans clicked away or knocked off by a thrown ball, the computer's cans outlined and removed.
#include "games/game8.h"

#include "control/boardlayers.h"
#include "control/boardmarks.h"
#include "games/shared/grid.h"

#include <QStringList>

#include <algorithm>
#include <bit>

using game8rules::placeCount;

namespace {

constexpr int place = grid::cell;
constexpr int boardRight = place * placeCount;   // 640, the board's last pixel column
constexpr int lastBallLeft = boardRight - Game8::ballSize;
constexpr TRect wholeBoard{0, 0, BoardLayers::width, BoardLayers::height};
constexpr Game8::Cans allPlaces = 0xFFFF;

bool hasCan(Game8::Cans cans, int i)
{
    return (cans >> i & 1u) != 0;
}

Game8::Cans canBit(int i)
{
    return i >= 0 && i < placeCount ? Game8::Cans(1u << i) : Game8::Cans(0);
}

// Cans are counted from 1 at the left, as a person counts the places: "can 5", "cans 5 and 6".
QString cansInWords(Game8::Cans cans)
{
    const int first = std::countr_zero(cans) + 1;
    return std::popcount(cans) == 1 ? QStringLiteral("can %1").arg(first)
                                    : QStringLiteral("cans %1 and %2").arg(first).arg(first + 1);
}

QString removeInWords(Game8::Cans cans)
{
    return QStringLiteral("remove ") + cansInWords(cans);
}

} // namespace

TRect Game8::canRect(int i)
{
    return {place * i, rowTop, place * i + place, rowBottom};
}

TRect Game8::cansRect(Cans cans)
{
    return RectUnion(canRect(std::countr_zero(cans)), canRect(int(std::bit_width(cans)) - 1));
}

Game8::Cans Game8::hoverCans(Cans cans, Cans previous, int x, int y)
{
    // The pointer may leave the board while the button is held: outside the row it is over no can.
    if (!(y > rowTop + 5 && y < rowBottom - 5) || x < 0 || x >= boardRight)
        return 0;
    const int o = x % place;
    const int k = x / place;
    Cans selected = previous;
    if (o >= 6 && o <= 34)
        selected = canBit(k);
    else if (o > 35 && k < placeCount - 1)
        selected = Cans(canBit(k) | canBit(k + 1));
    else if (o < 5 && k > 0)
        selected = Cans(canBit(k - 1) | canBit(k));
    return (cans & selected) == selected ? selected : Cans(0);
}

Game8::Cans Game8::ballTarget(Cans cans, int left)
{
    // Floor division, so that a ball partly left of the board is between "place -1" and place 0.
    const int k = left >= 0 ? left / place : -((place - 1 - left) / place);
    Cans hit = canBit(k);
    if (left - k * place != 0)
        hit = Cans(hit | canBit(k + 1));
    return Cans(hit & cans);
}

bool Game8::isFinal() const
{
    return game8rules::isFinal(m_canMask);
}

void Game8::eraseCan(int i)
{
    grid::clearInterior(m_host.board(), canRect(i), keyColourPixel);
}

void Game8::drawCan(int i)
{
    eraseCan(i);
    BoardLayers& layers = m_host.board();
    layers.drawBoardSprite(layers.sprites.canSprite, place * i, rowTop);
}

void Game8::removePending()
{
    // A ball thrown beside every can removes nothing: a wrong move, not a move.
    if (m_pendingMask != 0)
        m_playerMask = m_pendingMask;
    m_canMask ^= m_pendingMask;
    for (int i = 0; i < placeCount; ++i)
        if (hasCan(m_pendingMask, i)) eraseCan(i);
    m_host.board().showChanges();
}

void Game8::outlineCans(Cans selected, Cans changed)
{
    BoardLayers& layers = m_host.board();
    for (int i = 0; i < placeCount; ++i) {
        if (!hasCan(changed, i))
            continue;
        const TRect r = canRect(i);
        if (hasCan(selected, i))
            paintOutline(layers.sceneLayer, r);   // the keyboard's selection looks the same
        else
            CopyRect(layers.sceneLayer, layers.boardLayer, r);   // wipes an old outline
        layers.addDirtyRect(r);
        if (!hasCan(changed, i + 1))
            layers.flushToScreen();
    }
}

void Game8::moveBall(int x, int y)
{
    // The ball lives on sceneLayer alone, outside the pending regions, so the steps of the cans never wipe it.
    BoardLayers& layers = m_host.board();
    CopyRect(layers.sceneLayer, layers.boardLayer, m_ballRect);
    const TRect next{x, y, x + ballSize, y + ballSize};
    DrawTransparent(layers.sceneLayer, x, y, layers.sprites.ballSprite, keyColourPixel);
    layers.showSceneRect(RectUnion(m_ballRect, next));
    m_ballRect = next;
}

void Game8::resetInput()
{
    m_animation.cancel();
    wrongMoveReset();
    m_hoverMask = 0;
}

void Game8::newGame()
{
    // Whatever the last game left half done (a ball in the air, a selection) ends here.
    resetInput();
    m_playerMask = 0;
    placeCans(game8rules::startCans(m_host.currentLevel(), m_host.random()));
    if (m_ballRect.Top != trackTop)
        moveBall(m_ballRect.Left, trackTop);
}

void Game8::placeCans(Cans cans)
{
    m_canMask = cans;
    for (int i = 0; i < placeCount; ++i) {
        if (hasCan(m_canMask, i))
            drawCan(i);
        else
            eraseCan(i);
    }
    m_host.board().showChanges();
}

void Game8::paintGame()
{
    resetInput();
    BoardLayers& layers = m_host.board();
    TXBitmap& b = layers.boardLayer;
    FillRect(b, wholeBoard, pixelWord(255, 255, 211));
    FillRect(b, TRect{0, rowTop, b.Width(), rowBottom}, keyColourPixel);
    b.SetPenWidth(1);
    b.SetPenPriority(0);
    b.SetPenColor(rgbColor(128, 0, 0));
    b.SetLineStyle(2);
    b.Line(0, rowTop, boardRight, rowTop);
    b.Line(0, rowBottom, boardRight, rowBottom);
    for (int i = 0; i <= placeCount; ++i) b.Line(place * i, rowTop, place * i, rowBottom);
    b.SetLineStyle(0);
    b.SetPenWidth(3);
    b.Line(0, trackTop + ballSize, b.Width(), trackTop + ballSize);
    CopyRect(layers.sceneLayer, b, wholeBoard);
    moveBall(0, trackTop);
    layers.showWholeScene();
}

void Game8::computerMove()
{
    m_computerMask = game8rules::computerChoice(m_canMask, m_host.random());
    m_animTick = 0;
    // The model moves at once; the cans stay on the board until the animation takes them away.
    m_canMask = game8rules::apply(m_canMask, m_computerMask);
    m_animation.start([this] { return computerStep(); },
                      [this] {
                          for (int i = 0; i < placeCount; ++i)
                              if (hasCan(m_computerMask, i)) eraseCan(i);
                          m_host.board().showChanges();
                          m_input = Input::idle;
                          m_animTick = 0;
                      },
                      evComputerMoved);
}

void Game8::timerTick()
{
    m_animation.tick();
}

bool Game8::computerStep()
{
    ++m_animTick;
    // The whole row: an outline the pointer left when the turn passed to the computer goes too.
    if (m_animTick == outlineTick)
        outlineCans(m_computerMask, allPlaces);
    return m_animTick == removeTick;
}

bool Game8::flightStep()
{
    if (m_animTick == 0)
        moveBall(m_ballRect.Left, m_ballRect.Top - 2);
    if (m_ballRect.Top >= rowTop)
        return false;
    if (m_animTick == 0) {
        removePending();
        moveBall(m_ballRect.Left, m_ballRect.Top);   // the cans' refresh wiped the ball's lower part
    } else if (m_animTick == vanishTick) {
        m_host.board().addBoardRect(m_ballRect);
        m_host.board().showChanges();
    } else if (m_animTick == returnTick) {
        return true;
    }
    ++m_animTick;
    return false;
}

void Game8::throwBall()
{
    m_pendingMask = ballTarget(m_canMask, m_ballRect.Left);
    m_animTick = 0;
    m_input = Input::thrown;
    // Whether the ball hits is known from where it was thrown.
    const ControllerEvent report = m_pendingMask != 0 ? evPlayerMoved : evWrongMove;
    m_animation.start([this] { return flightStep(); },
                      [this] {
                          moveBall(m_ballRect.Left, trackTop);
                          wrongMoveReset();   // the throw is over: nothing of it may act later
                      },
                      report);
}

void Game8::hover(int x, int y)
{
    m_hoverMask = hoverCans(m_canMask, m_hoverMask, x, y);
    if (m_hoverMask != m_pendingMask) {
        m_host.setBoardCursor(m_hoverMask != 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        outlineCans(m_hoverMask, Cans(m_hoverMask | m_pendingMask));   // the new selection and the old one
    }
    m_pendingMask = m_hoverMask;
    if (m_pendingMask != 0) {
        // Over the cans the pointer is off the ball, even when one movement took it straight from there.
        m_ballHover = false;
        m_input = Input::idle;
        return;
    }
    const TRect& b = m_ballRect;
    const bool inside = b.Left < x && x < b.Right && b.Top < y && y < b.Bottom;
    if (inside != m_ballHover)
        m_host.setBoardCursor(inside ? Qt::PointingHandCursor : Qt::ArrowCursor);
    m_ballHover = inside;
    m_input = inside ? Input::overBall : Input::idle;
}

void Game8::release()
{
    const Input was = m_input;
    if (was == Input::dragging)
        throwBall();
    m_host.setBoardCursor(Qt::ArrowCursor);
    if (was == Input::overBall || was == Input::offTrack)
        m_host.controllerEvent(evWrongMove);
}

void Game8::mouseEvent(const MouseRecord& mouse)
{
    const int x = mouse.mouseX;
    const int y = mouse.mouseY;
    switch (mouse.mouseKind) {
    case mouseMove:
        switch (m_input) {
        case Input::idle:
        case Input::overBall:
            hover(x, y);
            break;
        case Input::offTrack: {
            const TRect& b = m_ballRect;
            if (b.Left < x && x < b.Right && b.Top < y && y < b.Bottom)
                m_input = Input::dragging;
            break;
        }
        case Input::dragging:
            if (x > 0 && x < boardRight && y > trackTop && y < trackTop + ballSize) {
                const int bx = (x - m_grabX + ballSnap / 2) / ballSnap * ballSnap;
                // Kept under the row, so the ball can always be seen, taken and thrown at a place.
                const int left = std::clamp(bx, 0, lastBallLeft);
                if (left != m_ballRect.Left)
                    moveBall(left, trackTop);
            } else {
                m_input = Input::offTrack;
            }
            break;
        case Input::thrown:
            break;
        }
        break;
    case mouseDown:
        if (m_input == Input::idle && m_pendingMask != 0) {
            takeCans(m_pendingMask);
        } else if (m_input == Input::overBall) {
            m_input = Input::dragging;
            m_grabX = x - m_ballRect.Left;
            m_grabY = y - m_ballRect.Top;
        }
        break;
    case mouseUp:
        release();
        break;
    }
}

void Game8::takeCans(Cans cans)
{
    // The keys may take other cans than the pointer is over: its outline goes with the move, as a click's does.
    if (const Cans hovered = Cans(m_pendingMask & ~cans))
        outlineCans(0, hovered);
    m_pendingMask = cans;
    removePending();
    m_host.setBoardCursor(Qt::ArrowCursor);
    m_pendingMask = 0;
    // Pointed at afresh, the ball shows the hand again.
    m_input = Input::idle;
    m_ballHover = false;
    m_host.controllerEvent(evPlayerMoved);
}

std::vector<Game8::Cans> Game8::openMoves() const
{
    // A held or thrown ball is a move under way.
    if (m_input == Input::dragging || m_input == Input::offTrack || m_input == Input::thrown)
        return {};
    return game8rules::legalMoves(m_canMask);
}

std::vector<BoardMove> Game8::playerMoves() const
{
    std::vector<BoardMove> moves;
    for (const Cans cans : openMoves()) {
        BoardMove move;
        move.piece = cansRect(cans);
        move.leavesGood = game8rules::isGood(game8rules::apply(m_canMask, cans));
        move.pieceWords = cansInWords(cans);
        move.words = removeInWords(cans);
        // A hint names the first can before it tells whether its neighbour goes too.
        const int first = std::countr_zero(cans);
        move.place = canRect(first);
        move.placeWords = removeInWords(canBit(first)) + QStringLiteral(", alone or with a neighbour");
        moves.push_back(move);
    }
    return moves;
}

void Game8::makePlayerMove(int index)
{
    if (const std::optional<Cans> cans = listedMove(openMoves(), index))
        takeCans(*cans);
}

QString Game8::positionInWords() const
{
    // Runs of three or more read as a range: "cans 1, 2, 4 to 7, 10".
    QStringList parts;
    for (int i = 0; i < placeCount;) {
        if (!hasCan(m_canMask, i)) {
            ++i;
            continue;
        }
        int end = i;
        while (hasCan(m_canMask, end + 1)) ++end;
        if (end - i >= 2)
            parts << QStringLiteral("%1 to %2").arg(i + 1).arg(end + 1);
        else
            for (int k = i; k <= end; ++k) parts << QString::number(k + 1);
        i = end + 1;
    }
    if (parts.isEmpty())
        return QStringLiteral("no cans");
    const QString noun = std::popcount(m_canMask) == 1 ? QStringLiteral("can") : QStringLiteral("cans");
    return noun + QLatin1Char(' ') + parts.join(QStringLiteral(", "));
}

QString Game8::computerMoveInWords() const
{
    return m_computerMask ? QStringLiteral("the computer removes %1").arg(cansInWords(m_computerMask)) : QString();
}

QString Game8::playerMoveInWords() const
{
    return m_playerMask ? removeInWords(m_playerMask) : QString();
}

void Game8::wrongMoveReset()
{
    m_input = Input::idle;
    m_pendingMask = 0;
    m_animTick = 0;
    m_ballHover = false;
}
