// Game 5, two O and two X coins in a ring of 24 compartments: the drag of an X coin round the ring board and the
// O coin's run, one degree per tick.
#include "games/game4.h"

#include "control/boardlayers.h"

#include <algorithm>

using namespace game4rules;
using namespace ringboard;

static_assert(ringboard::compartments == game4rules::compartments);

namespace {

// Compartments are counted as a person counts them round the ring: from 1 at the right, clockwise.
int shownNumber(int compartment)
{
    return compartment + 1;
}

QString coinMoveInWords(const Move& move)
{
    return QStringLiteral("coin from compartment %1 to %2").arg(shownNumber(move.from)).arg(shownNumber(move.to));
}

QString playerMoveWords(const Move& move)
{
    return QStringLiteral("move the X ") + coinMoveInWords(move);
}

} // namespace

Game4::Game4(GameHost& host) : DragPieces(host), DragMoveGame(host, *this, false), m_animation(host) {}

AngleRange Game4::dragRange(const Ring& ring, Coin coin)
{
    // A neighbour on compartment 0 puts the upper bound at 350, not -10: a bound below 0 would read as a range
    // across 0 degrees and open the whole way round to the neighbour's own compartment.
    return {wrapDegrees(degreesPerCompartment * ring[behind(coin)] + 9),
            wrapDegrees(degreesPerCompartment * ring[ahead(coin)] - 10)};
}

bool Game4::isFinal() const
{
    return game4rules::isFinal(m_ring);
}

void Game4::newGame()
{
    m_animation.cancel();
    BoardLayers& layers = m_host.board();
    for (int compartment : m_ring) clearCompartment(layers, compartment);
    m_drag.reset();
    m_playerMove.reset();
    m_ring = startRing(m_host.random());
    drawAtCompartment(layers, m_ring[O1], layers.sprites.coinOSprite);
    drawAtCompartment(layers, m_ring[O2], layers.sprites.coinOSprite);
    drawAtCompartment(layers, m_ring[X1], layers.sprites.coinXSprite);
    drawAtCompartment(layers, m_ring[X2], layers.sprites.coinXSprite);
    layers.showChanges();
}

void Game4::computerMove()
{
    m_move = computerChoice(m_ring, m_host.random());
    m_animRect = compartmentRect(m_move.from);
    m_currentAngle = rectAngle(m_animRect);
    m_targetAngle = rectAngle(compartmentRect(m_move.to));
    // The coin leaves boardLayer now but stays on the screen until the first tick moves it.
    clearCompartment(m_host.board(), m_move.from);
    m_animation.start([this] { return runStep(); },
                      [this] {
                          BoardLayers& layers = m_host.board();
                          m_ring[m_move.coin] = m_move.to;
                          layers.refreshScene();
                          drawAtCompartment(layers, m_move.to, layers.sprites.coinOSprite);
                          layers.showChanges();
                      },
                      evComputerMoved);
}

void Game4::timerTick()
{
    m_animation.tick();
}

bool Game4::runStep()
{
    BoardLayers& layers = m_host.board();
    layers.refreshScene();
    // A shut-in computer has nothing to move: its coin lands where it stands on the first tick.
    if (m_currentAngle != m_targetAngle) {
        m_currentAngle = wrapDegrees(m_currentAngle + m_move.direction);
        m_animRect = movingRect(m_currentAngle);
        layers.drawSprite(layers.sprites.coinOSprite, m_animRect.Left, m_animRect.Top);
        layers.flushToScreen();
    }
    return m_currentAngle == m_targetAngle;
}

void Game4::paintGame()
{
    paintRingBoard(m_host.board());
}

void Game4::mouseEvent(const MouseRecord& mouse)
{
    m_drag.mouseEvent(mouse);
}

std::optional<int> Game4::pieceAt(int x, int y) const
{
    const std::optional<int> at = compartmentAt(x, y);
    if (at == m_ring[X1])
        return X1;
    if (at == m_ring[X2])
        return X2;
    return std::nullopt;
}

TRect Game4::pieceRect(int piece) const
{
    return compartmentRect(m_ring[piece]);
}

const TXBitmap& Game4::pieceSprite(int) const
{
    return m_host.board().sprites.coinXSprite;
}

bool Game4::onTrack(int piece, int x, int y) const
{
    // The drag cycle hands over the sprite's top-left corner; the ring test wants its centre.
    return onRing(x + pieceHalf, y + pieceHalf, dragBand, dragRange(m_ring, Coin(piece)));
}

void Game4::clearSquareOf(int piece)
{
    clearCompartment(m_host.board(), m_ring[piece]);
}

bool Game4::dropPiece(int piece, int cx, int cy)
{
    const std::optional<int> drop = compartmentAt(cx, cy);
    // The release may come at another place than the last movement tested: the move rule has the last word.
    if (!drop || !canMoveTo(m_ring, Coin(piece), *drop))
        return false;
    BoardLayers& layers = m_host.board();
    drawAtCompartment(layers, *drop, layers.sprites.coinXSprite);
    layers.addDirtyRect(compartmentRect(*drop));
    // The words name the compartments alone, not the way round the coin went.
    m_playerMove = Move{Coin(piece), m_ring[piece], *drop};
    m_ring[piece] = *drop;
    return true;
}

std::vector<BoardMove> Game4::playerMoves() const
{
    std::vector<BoardMove> moves;
    for (const Move& m : legalMoves(m_ring)) {
        BoardMove move;
        move.piece = compartmentRect(m.from);
        move.target = compartmentRect(m.to);
        move.leavesGood = isGood(apply(m_ring, m));
        move.pieceWords = QStringLiteral("the X coin on compartment %1").arg(shownNumber(m.from));
        move.words = playerMoveWords(m);
        moves.push_back(move);
    }
    return moves;
}

std::optional<DragMoveGame::DraggedMove> Game4::draggedMove(int index) const
{
    // A compartment's square is centred on its point of the ring: the drop under its centre hits that compartment.
    if (const std::optional<Move> m = listedMove(legalMoves(m_ring), index))
        return DraggedMove{m->coin, compartmentRect(m->to)};
    return std::nullopt;
}

QString Game4::positionInWords() const
{
    const auto pair = [this](Coin a, Coin b) {
        const int first = std::min(m_ring[a], m_ring[b]);
        const int second = std::max(m_ring[a], m_ring[b]);
        return QStringLiteral("%1 and %2").arg(shownNumber(first)).arg(shownNumber(second));
    };
    return QStringLiteral("compartments counted clockwise from the right: X coins on %1, O coins on %2")
        .arg(pair(X1, X2), pair(O1, O2));
}

QString Game4::computerMoveInWords() const
{
    return QStringLiteral("the computer moves the O ") + coinMoveInWords(m_move);
}

QString Game4::playerMoveInWords() const
{
    return m_playerMove ? playerMoveWords(*m_playerMove) : QString();
}
