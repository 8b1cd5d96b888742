// Games 4 and 6: rows of O and X coins; the player drags an X coin along its row, the computer slides an O coin.
#include "games/shared/rowcoingame.h"

#include "control/boardlayers.h"
#include "games/shared/grid.h"

using rowcoins::Coin;

namespace {

constexpr int trackRadius = 15;

} // namespace

template <std::size_t N>
RowCoinGame<N>::RowCoinGame(GameHost& host, const RowCoinRules<N>& rules, int top)
    : DragPieces(host), m_rules(rules), m_board(int(N), top), m_drag(host, *this), m_animation(host)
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
}

template <std::size_t N>
void RowCoinGame<N>::computerMove()
{
    m_target = m_rules.computerChoice(m_rows, m_host.random());
    BoardLayers& layers = m_host.board();
    const int from = m_rows[m_target.row - 1].o;
    const TRect start = m_board.rowCellRect(from, m_target.row);
    // The coin leaves boardLayer now but stays on the screen until the first tick moves it.
    m_board.rowClearCell(layers, from, m_target.row);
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
    return {grid::cell * m_rows[row - 1].o + 25, top, grid::cell * (grid::columns - 1) + 15, top};
}

template <std::size_t N>
std::optional<int> RowCoinGame<N>::pieceAt(int x, int y) const
{
    const std::optional<RowCell> hit = m_board.rowHitCell(x, y);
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
    m_rows[row - 1].x = drop->column;
    return true;
}

template class RowCoinGame<2>;
template class RowCoinGame<3>;
