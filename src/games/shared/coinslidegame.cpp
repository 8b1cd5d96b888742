// Games 7 and 8: coins on one row of 16 squares, dragged left by the player along their track and slid left by the computer.
#include "games/shared/coinslidegame.h"

#include "control/boardlayers.h"

#include <QStringList>

CoinSlideGame::CoinSlideGame(GameHost& host) : DragPieces(host), DragMoveGame(host, *this), m_animation(host) {}

TRect CoinSlideGame::squareRect(int square)
{
    return row.rowCellRect(square, 1);
}

std::optional<int> CoinSlideGame::squareAt(int x, int y)
{
    const std::optional<RowCell> cell = row.rowHitCell(x, y);
    if (!cell)
        return std::nullopt;
    return cell->column;
}

const Sprites& CoinSlideGame::sprites() const
{
    return m_host.board().sprites;
}

void CoinSlideGame::eraseSquare(int square)
{
    row.rowClearCell(layers(), square, 1);
}

void CoinSlideGame::placeCoin(int square, const TXBitmap& sprite)
{
    row.rowDrawSprite(layers(), square, 1, sprite);
}

void CoinSlideGame::showNewPosition()
{
    m_drag.reset();
    m_playerWords.clear();
    m_animation.cancel();
    for (int square = 0; square < grid::columns; ++square) eraseSquare(square);
    for (int slot = firstSlot(); slot <= lastSlot(); ++slot)
        if (squareOf(slot) >= 0)
            placeCoin(squareOf(slot), spriteOf(slot));
    layers().showChanges();
}

void CoinSlideGame::computerMove()
{
    const Move move = chooseMove();
    if (move.slot == 0)
        return;   // a final position: the controller never asks, and there is nothing to slide
    m_move = move;
    m_moveGolden = isGolden(move.slot);
    const TXBitmap& sprite = spriteOf(move.slot);
    // The coin leaves boardLayer now but stays on the screen until the first tick moves it.
    eraseSquare(move.from);
    m_slide.start(
        m_animation, layers(), squareRect(move.from), -1, 0, sprite,
        [this](const TRect& r) { return arrived(r, m_move.to); }, [this] { makeMove(m_move); });
}

void CoinSlideGame::timerTick()
{
    m_animation.tick();
}

void CoinSlideGame::mouseEvent(const MouseRecord& mouse)
{
    m_drag.mouseEvent(mouse);
}

Segment CoinSlideGame::track(int slot) const
{
    const int left = leftOf(slot);
    const TRect r = squareRect(squareOf(slot));
    return {r.Left + 15, r.Top, left >= 0 ? squareRect(left).Left + 25 : -15, r.Top};
}

std::optional<int> CoinSlideGame::pieceAt(int x, int y) const
{
    const std::optional<int> square = squareAt(x, y);
    if (!square)
        return std::nullopt;
    for (int slot = firstSlot(); slot <= lastSlot(); ++slot)
        if (squareOf(slot) == *square)
            return slot;
    return std::nullopt;
}

TRect CoinSlideGame::pieceRect(int slot) const
{
    return squareRect(squareOf(slot));
}

const TXBitmap& CoinSlideGame::pieceSprite(int slot) const
{
    return spriteOf(slot);
}

bool CoinSlideGame::onTrack(int slot, int x, int y) const
{
    return nearSegment(x, y, track(slot), trackRadius);
}

void CoinSlideGame::clearSquareOf(int slot)
{
    eraseSquare(squareOf(slot));
}

void CoinSlideGame::liftFromSquare(int slot)
{
    // The lift mark shows at once, even while the pointer is still off the track.
    DragPieces::liftFromSquare(slot);
    layers().showChanges();
}

bool CoinSlideGame::dropPiece(int slot, int cx, int cy)
{
    const std::optional<int> square = squareAt(cx, cy);
    const int from = squareOf(slot);
    const Move move{slot, from, square.value_or(from)};
    // Worded before the move: a coin that falls out shifts the slots, and with them the golden one.
    const QString words = slideInWords(move, isGolden(slot), false);
    if (move.to == from || !makeMove(move))
        return false;
    m_playerWords = words;
    layers().addDirtyRect(squareRect(*square));
    return true;
}

// The keyboard takes up, moves and puts down a coin through the drag's own steps: a move ends as a drop does.
std::optional<DragMoveGame::DraggedMove> CoinSlideGame::draggedMove(int index) const
{
    if (const std::optional<Move> m = listedMove(legalMoves(), index))
        return DraggedMove{m->slot, squareRect(m->to)};
    return std::nullopt;
}


QString CoinSlideGame::slideInWords(const Move& move, bool golden, bool byComputer) const
{
    const QString coin = golden ? QStringLiteral("golden coin") : QStringLiteral("coin");
    if (!fallsOut(move.to))
        return QStringLiteral("%1 the %2 from square %3 to %4")
            .arg(byComputer ? QStringLiteral("the computer moves") : QStringLiteral("move"), coin)
            .arg(squareNumber(move.from))
            .arg(squareNumber(move.to));
    const QString push = byComputer ? QStringLiteral("the computer pushes") : QStringLiteral("push");
    if (golden)
        return QStringLiteral("%1 the golden coin out").arg(push);
    return QStringLiteral("%1 the coin on square %2 out").arg(push).arg(squareNumber(move.from));
}

std::vector<BoardMove> CoinSlideGame::playerMoves() const
{
    std::vector<BoardMove> moves;
    for (const Move& m : legalMoves()) {
        BoardMove move;
        move.piece = squareRect(m.from);
        // A coin pushed out is let go over square 0, as the mouse lets it go.
        move.target = squareRect(m.to);
        move.leavesGood = leavesGood(m);
        move.pieceWords = QStringLiteral("the %1 on square %2")
                              .arg(isGolden(m.slot) ? QStringLiteral("golden coin") : QStringLiteral("coin"))
                              .arg(squareNumber(m.from));
        move.words = slideInWords(m, isGolden(m.slot), false);
        moves.push_back(move);
    }
    return moves;
}

QString CoinSlideGame::positionInWords() const
{
    QStringList squares;
    QString golden;
    for (int slot = firstSlot(); slot <= lastSlot(); ++slot) {
        if (squareOf(slot) < 0)
            continue;
        squares << QString::number(squareNumber(squareOf(slot)));
        if (isGolden(slot))
            golden = QStringLiteral("; the golden coin on square %1").arg(squareNumber(squareOf(slot)));
    }
    if (squares.isEmpty())
        return QStringLiteral("no coins on the row");
    const QString coins =
        squares.size() == 1 ? QStringLiteral("coin on square %1") : QStringLiteral("coins on squares %1");
    return coins.arg(squares.join(QStringLiteral(", "))) + golden;
}

QString CoinSlideGame::computerMoveInWords() const
{
    return slideInWords(m_move, m_moveGolden, true);
}

QString CoinSlideGame::playerMoveInWords() const
{
    return m_playerWords;
}
