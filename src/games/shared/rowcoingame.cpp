// Games 4 and 6: rows of O and X coins; the player drags an X coin along its row, the computer slides an O coin.
#include "games/shared/rowcoingame.h"

#include "control/boardlayers.h"
#include "games/shared/grid.h"

#include <QStringList>

using rowcoins::Coin;

namespace {

// The dragged coin's top-left corner must stay strictly less than 15 pixels from its row's track.
constexpr int trackRadius = 15;

// "X coin of row 2 from square 9 to 6"
QString xMoveInWords(const rowcoins::Move& m)
{
    return QStringLiteral("X coin of row %1 from square %2 to %3").arg(m.row).arg(squareNumber(m.from)).arg(squareNumber(m.to));
}

} // namespace

template <std::size_t N>
RowCoinGame<N>::RowCoinGame(GameHost& host, const RowCoinRules<N>& rules, int top)
    : DragPieces(host), DragMoveGame(host, *this), m_rules(rules), m_board(int(N), top), m_animation(host)
{
}

template <std::size_t N>
bool RowCoinGame<N>::isFinal() const
{
    return rowcoins::isFinal(m_rows);
}

template <std::size_t N>
void RowCoinGame<N>::newGame()
{
    m_animation.cancel();
    BoardLayers& layers = m_host.board();
    // The old coins are wiped while m_rows still holds their columns, O coins before X coins, and
    // only then is the new board drawn.
    for (int r = 1; r <= int(N); ++r) m_board.rowClearCell(layers, m_rows[r - 1].o, r);
    for (int r = 1; r <= int(N); ++r) m_board.rowClearCell(layers, m_rows[r - 1].x, r);
    m_rows = m_rules.startBoard(m_host.random());
    for (int r = 1; r <= int(N); ++r) {
        m_board.rowDrawSprite(layers, m_rows[r - 1].o, r, layers.sprites.coinOSprite);
        m_board.rowDrawSprite(layers, m_rows[r - 1].x, r, layers.sprites.coinXSprite);
    }
    layers.showChanges();
    // A drag the controller cut short must not carry its row and grab into the new game.
    m_drag.reset();
    // With no player move, playerMoveInWords answers an empty string until the player moves.
    m_playerMove.reset();
}

template <std::size_t N>
void RowCoinGame<N>::computerMove()
{
    m_target = m_rules.computerChoice(m_rows, m_host.random());
    BoardLayers& layers = m_host.board();
    // The start column is read from m_rows, not from m_target.from.
    const int from = m_rows[m_target.row - 1].o;
    const TRect start = m_board.rowCellRect(from, m_target.row);
    // The coin leaves boardLayer now but stays on the screen until the first tick moves it.
    m_board.rowClearCell(layers, from, m_target.row);
    // The fourth argument is 1 when the target lies right of the coin and -1 otherwise. The first
    // callback stops the slide once the moving square's centre hits the target column. The second
    // puts the coin into the model and onto boardLayer.
    m_slide.start(
        m_animation, layers, start, from < m_target.to ? 1 : -1, 0, layers.sprites.coinOSprite,
        [this](const TRect& r) {
            const std::optional<RowCell> hit = m_board.rowHitCell(centreX(r), centreY(r));
            return hit && hit->column == m_target.to;
        },
        [this] {
            BoardLayers& layers = m_host.board();
            m_rows[m_target.row - 1].o = m_target.to;
            m_board.rowDrawSprite(layers, m_target.to, m_target.row, layers.sprites.coinOSprite);
        });
}

template <std::size_t N>
void RowCoinGame<N>::timerTick()
{
    m_animation.tick();
}

template <std::size_t N>
void RowCoinGame<N>::paintGame()
{
    m_board.paintRowBoard(m_host.board());
}

template <std::size_t N>
void RowCoinGame<N>::mouseEvent(const MouseRecord& mouse)
{
    m_drag.mouseEvent(mouse);
}

template <std::size_t N>
Segment RowCoinGame<N>::track(int row) const
{
    const int top = m_board.rowCellRect(0, row).Top;
    // The track runs from 25 pixels into the O coin's square to x = 615, along the row's top edge.
    // For example, with O in column 3 and the row top at 200, the track is (145,200)-(615,200).
    // The coin's corner must then lie strictly between x = 145 and 615 and within 14 pixels of y =
    // 200.
    return {grid::cell * m_rows[row - 1].o + 25, top, grid::cell * (grid::columns - 1) + 15, top};
}

template <std::size_t N>
std::optional<int> RowCoinGame<N>::pieceAt(int x, int y) const
{
    const std::optional<RowCell> hit = m_board.rowHitCell(x, y);
    // Only the square of that row's X coin counts, and the piece answered is the row number.
    if (hit && hit->column == m_rows[hit->row - 1].x)
        return hit->row;
    return std::nullopt;
}

template <std::size_t N>
TRect RowCoinGame<N>::pieceRect(int row) const
{
    return m_board.rowCellRect(m_rows[row - 1].x, row);
}

template <std::size_t N>
const TXBitmap& RowCoinGame<N>::pieceSprite(int) const
{
    return m_host.board().sprites.coinXSprite;
}

template <std::size_t N>
bool RowCoinGame<N>::onTrack(int row, int x, int y) const
{
    return nearSegment(x, y, track(row), trackRadius);
}

template <std::size_t N>
void RowCoinGame<N>::clearSquareOf(int row)
{
    m_board.rowClearCell(m_host.board(), m_rows[row - 1].x, row);
}

template <std::size_t N>
bool RowCoinGame<N>::dropPiece(int row, int cx, int cy)
{
    const std::optional<RowCell> drop = m_board.rowHitCell(cx, cy);
    // The track keeps the coin in its row right of O; the move rule has the last word all the same.
    if (!drop || drop->row != row || !rowcoins::canMoveTo(m_rows[row - 1], Coin::X, drop->column))
        return false;
    BoardLayers& layers = m_host.board();
    m_board.rowDrawSprite(layers, drop->column, row, layers.sprites.coinXSprite);
    layers.addDirtyRect(m_board.rowCellRect(drop->column, row));
    // The move is recorded before the model changes, because `from` is the X coin's old column.
    m_playerMove = rowcoins::Move{Coin::X, row, m_rows[row - 1].x, drop->column};
    m_rows[row - 1].x = drop->column;
    return true;
}

template <std::size_t N>
std::vector<BoardMove> RowCoinGame<N>::playerMoves() const
{
    std::vector<BoardMove> moves;
    // Each legal X move is judged by the rules on the position it leaves.
    for (const rowcoins::Move& m : rowcoins::legalMoves(m_rows, Coin::X)) {
        BoardMove move;
        move.piece = m_board.rowCellRect(m.from, m.row);
        move.target = m_board.rowCellRect(m.to, m.row);
        move.leavesGood = m_rules.isGood(rowcoins::apply(m_rows, m));
        move.pieceWords = QStringLiteral("the X coin of row %1 on square %2").arg(m.row).arg(squareNumber(m.from));
        move.words = xMoveInWords(m);
        moves.push_back(move);
    }
    return moves;
}

template <std::size_t N>
std::optional<DragMoveGame::DraggedMove> RowCoinGame<N>::draggedMove(int index) const
{
    // This uses the same legalMoves list as playerMoves, so an index means the same move in both.
    if (const std::optional<rowcoins::Move> m = listedMove(rowcoins::legalMoves(m_rows, Coin::X), index))
        return DragMoveGame::DraggedMove{m->row, m_board.rowCellRect(m->to, m->row)};
    return std::nullopt;
}

template <std::size_t N>
QString RowCoinGame<N>::positionInWords() const
{
    QStringList rows;
    // For example, one row reads "row 1: O on 4, X on 11". Rows are joined with "; ".
    for (int r = 1; r <= int(N); ++r)
        rows << QStringLiteral("row %1: O on %2, X on %3")
                    .arg(r)
                    .arg(squareNumber(m_rows[r - 1].o))
                    .arg(squareNumber(m_rows[r - 1].x));
    return rows.join(QStringLiteral("; "));
}

template <std::size_t N>
QString RowCoinGame<N>::computerMoveInWords() const
{
    // This reads m_target, which computerMove sets.
    return QStringLiteral("the computer moves the O coin of row %1 from square %2 to %3")
        .arg(m_target.row)
        .arg(squareNumber(m_target.from))
        .arg(squareNumber(m_target.to));
}

template <std::size_t N>
QString RowCoinGame<N>::playerMoveInWords() const
{
    return m_playerMove ? xMoveInWords(*m_playerMove) : QString();
}

// The member definitions exist only in this file, so the two-row and three-row games are the sizes
// other files can use through the header's extern declarations.
template class RowCoinGame<2>;
template class RowCoinGame<3>;
