// Games 2 and 3: one coin on the square board, dragged by the player along its tracks and slid by the computer.
#include "games/shared/squarecoingame.h"

#include "control/boardlayers.h"
#include "games/shared/squareboard.h"

using namespace squareboard;

namespace {

// Distance in pixels from a track segment within which a dragged point still counts as on the
// track.
constexpr int trackRadius = 15;

// Counted as a person counts on the board: columns from the left, rows from the bottom, both from 1.
QString squareInWords(Square s)
{
    if (s == Square{0, 0})
        return QStringLiteral("the green square");
    // Zero-based squares become counted from 1: Square{8,2} reads "column 9, row 3".
    return QStringLiteral("column %1, row %2").arg(s.column + 1).arg(s.row + 1);
}

QString squares(int count)
{
    // Singular for exactly one square, so the words never read "1 squares".
    return count == 1 ? QStringLiteral("1 square") : QStringLiteral("%1 squares").arg(count);
}

// "4 squares down to column 9, row 3", "3 squares left and 3 down to the green square".
QString moveInWords(Square from, Square to)
{
    // Both differences are taken from the start: from (5,4) to (2,1) gives left 3 and down 3,
    // which reads "3 squares left and 3 down to column 3, row 2".
    const int left = from.column - to.column;
    const int down = from.row - to.row;
    const QString way = left == 0   ? squares(down) + QStringLiteral(" down")
                        : down == 0 ? squares(left) + QStringLiteral(" left")
                                    : squares(left) + QStringLiteral(" left and %1 down").arg(down);
    return way + QStringLiteral(" to ") + squareInWords(to);
}

QString playerMoveWords(Square from, Square to)
{
    return QStringLiteral("move the coin ") + moveInWords(from, to);
}

} // namespace

SquareCoinGame::SquareCoinGame(GameHost& host, const CoinRules& rules)
    : DragPieces(host), DragMoveGame(host, *this), m_rules(rules), m_animation(host)
{
}

bool SquareCoinGame::isFinal() const
{
    // The game ends once the coin stands on the green square.
    return m_coinPos == Square{0, 0};
}

void SquareCoinGame::newGame()
{
    // Any slide still running is cancelled first, so that its landing cannot overwrite the new
    // start square.
    m_animation.cancel();
    BoardLayers& layers = m_host.board();
    // The old coin is erased and shown before the new one is drawn.
    clearCell(layers, m_coinPos);
    layers.showChanges();
    m_coinPos = m_rules.startSquare(m_host.random());
    drawCoinAt(layers, layers.sprites.coinSprite, m_coinPos);
    layers.setBoardRegion(cellRect(m_coinPos));
    layers.showChanges();
    // Dropping the recorded move makes playerMoveInWords return an empty string until the player
    // moves again.
    m_drag.reset();
    m_playerMove.reset();
}

void SquareCoinGame::computerMove()
{
    m_computerFrom = m_coinPos;
    m_targetPos = m_rules.computerTarget(m_coinPos, m_host.random());
    // Columns only ever change leftwards here. A lower row lies further down the screen, so dy is
    // +1. When both change, the slide runs diagonally.
    const int dx = m_targetPos.column != m_coinPos.column ? -1 : 0;
    const int dy = m_targetPos.row != m_coinPos.row ? 1 : 0;
    BoardLayers& layers = m_host.board();
    const TRect from = cellRect(m_coinPos);
    // The coin leaves boardLayer now but stays on the screen until the first tick moves it.
    clearCell(layers, m_coinPos);
    m_slide.start(
        m_animation, layers, from, dx, dy, layers.sprites.coinSprite,
        [this](const TRect& r) { return hitCell(centreX(r), centreY(r)) == m_targetPos; },
        [this] {
            // The model changes only on landing. Until then m_coinPos still holds the start
            // square.
            m_coinPos = m_targetPos;
            drawCoinAt(m_host.board(), m_host.board().sprites.coinSprite, m_coinPos);
        });
}

void SquareCoinGame::timerTick()
{
    m_animation.tick();
}

void SquareCoinGame::paintGame()
{
    paintSquareBoard(m_host.board());
}

void SquareCoinGame::mouseEvent(const MouseRecord& mouse)
{
    m_drag.mouseEvent(mouse);
}

CoinTracks straightTracks(Square from)
{
    const TRect r = cellRect(from);
    CoinTracks t;
    t.segment[0] = {-15, r.Top, r.Left + 10, r.Top};
    t.segment[1] = {r.Left, r.Top - 15, r.Left, 460};
    t.count = 2;
    return t;
}

std::optional<int> SquareCoinGame::pieceAt(int x, int y) const
{
    // The board has a single piece, with index 0.
    if (hitCell(x, y) == m_coinPos)
        return 0;
    return std::nullopt;
}

TRect SquareCoinGame::pieceRect(int) const
{
    return cellRect(m_coinPos);
}

const TXBitmap& SquareCoinGame::pieceSprite(int) const
{
    return m_host.board().sprites.coinSprite;
}

bool SquareCoinGame::onTrack(int, int x, int y) const
{
    const CoinTracks t = m_rules.tracks(m_coinPos);
    // Only the first `count` segments are tested, so unused array slots never count as track.
    return nearAnySegment(x, y, std::span(t.segment.data(), std::size_t(t.count)), trackRadius);
}

void SquareCoinGame::clearSquareOf(int)
{
    clearCell(m_host.board(), m_coinPos);
}

bool SquareCoinGame::dropPiece(int, int cx, int cy)
{
    const std::optional<Square> drop = hitCell(cx, cy);
    // The tracks' band also reaches squares beside the diagonal: only the move rule decides.
    if (!drop || *drop == m_coinPos || !m_rules.isMove(m_coinPos, *drop))
        return false;
    BoardLayers& layers = m_host.board();
    drawCoinAt(layers, layers.sprites.coinSprite, *drop);
    layers.addDirtyRect(cellRect(*drop));
    // The start square is recorded before m_coinPos is overwritten.
    m_playerMove = std::pair(m_coinPos, *drop);
    m_coinPos = *drop;
    return true;
}

std::vector<BoardMove> SquareCoinGame::playerMoves() const
{
    std::vector<BoardMove> moves;
    const TRect coin = cellRect(m_coinPos);
    const QString pieceWords = QStringLiteral("the coin on ") + squareInWords(m_coinPos);
    for (const Square to : m_rules.legalMoves(m_coinPos)) {
        BoardMove move;
        move.piece = coin;
        move.target = cellRect(to);
        // Each listed move is marked by whether the rules call its destination square good.
        move.leavesGood = m_rules.isGood(to);
        move.pieceWords = pieceWords;
        move.words = playerMoveWords(m_coinPos, to);
        moves.push_back(move);
    }
    return moves;
}

std::optional<DragMoveGame::DraggedMove> SquareCoinGame::draggedMove(int index) const
{
    // The list is rebuilt from the same rules call that playerMoves uses, so an index names the
    // same move in both.
    if (const std::optional<Square> to = listedMove(m_rules.legalMoves(m_coinPos), index))
        return DraggedMove{0, cellRect(*to)};
    return std::nullopt;
}

QString SquareCoinGame::positionInWords() const
{
    if (m_coinPos == Square{0, 0})
        return QStringLiteral("coin on the green square");
    return QStringLiteral("coin on column %1 from the left, row %2 from the bottom")
        .arg(m_coinPos.column + 1)
        .arg(m_coinPos.row + 1);
}

QString SquareCoinGame::computerMoveInWords() const
{
    // m_coinPos serves as the destination, so these words hold only after the slide has landed.
    return QStringLiteral("the computer moves the coin ") + moveInWords(m_computerFrom, m_coinPos);
}

QString SquareCoinGame::playerMoveInWords() const
{
    // Empty before the player's first move of a game.
    return m_playerMove ? playerMoveWords(m_playerMove->first, m_playerMove->second) : QString();
}

std::optional<SquareMap> SquareCoinGame::squareMap() const
{
    // Cells are stored row by row from the bottom row, at column + row × 16: Square{3,2} sits at
    // index 35.
    SquareMap map{boardColumns, boardRows, std::vector<bool>(std::size_t(boardColumns * boardRows)), m_coinPos.column,
                  m_coinPos.row};
    for (int row = 0; row < boardRows; ++row)
        for (int column = 0; column < boardColumns; ++column)
            map.good[std::size_t(column + row * boardColumns)] = m_rules.isGood(Square{column, row});
    return map;
}
