// Game 1, two columns of blocks: the board, the player's press-and-release input and the computer's animation.
#include "games/game0.h"

#include "control/boardlayers.h"

namespace {

// Colour of empty board; clearBlock paints it over one cell and paintGame over the whole layer to
// erase them.
constexpr std::uint32_t background = pixelWord(255, 255, 211);

QString columnName(int column)
{
    return column == 1 ? QStringLiteral("left column") : QStringLiteral("right column");
}

QString blocks(int count)
{
    // Only exactly one is singular: 0 gives "0 blocks".
    return count == 1 ? QStringLiteral("1 block") : QStringLiteral("%1 blocks").arg(count);
}

// "take 3 blocks from the right column"
QString takeInWords(const game0rules::Move& move)
{
    return QStringLiteral("take %1 from the %2").arg(blocks(move.count), columnName(move.column));
}

} // namespace

TXBitmap& Game0::boardLayer()
{
    return m_host.board().boardLayer;
}

// Cells are 60 x 40 with level 1 at the bottom. Column 1, level 1 gives left 250 and top (12 - 1)
// * 40 = 440, so {250, 440, 310, 480}; level 12 sits at top 0.
TRect Game0::blockRect(int column, int level)
{
    const int left = column == 1 ? 250 : 330;
    const int top = (game0rules::maxHeight - level) * 40;
    return {left, top, left + 60, top + 40};
}

void Game0::drawBlock(int column, int level)
{
    const TRect r = blockRect(column, level);
    TXBitmap& b = boardLayer();
    b.SetPenColor(rgbColor(192, 0, 0));
    b.SetFillColor(rgbColor(255, 128, 0));
    b.SetPenPriority(0);
    b.SetFillPriority(0);
    b.SetLineStyle(0);
    b.Filled = true;
    b.SetPenWidth(2);
    b.RoundRect(r.Left + 1, r.Top + 1, r.Right - 2, r.Bottom - 2, 0);
    m_host.board().addBoardRect(r);
}

void Game0::clearBlock(int column, int level)
{
    const TRect r = blockRect(column, level);
    FillRect(boardLayer(), r, background);
    m_host.board().addBoardRect(r);
}

void Game0::crossBlock(int column, int level)
{
    const TRect r = blockRect(column, level);
    TXBitmap& b = boardLayer();
    b.SetPenWidth(3);
    b.SetPenColor(rgbColor(255, 0, 0));
    b.Line(r.Left + 3, r.Top + 3, r.Right - 3, r.Bottom - 3);
    // Line replaces ChangedRect, so the first stroke's area is kept here and joined with the
    // second stroke's.
    const TRect first = b.ChangedRect;
    b.Line(r.Left + 3, r.Bottom - 3, r.Right - 3, r.Top + 3);
    m_host.board().addBoardRect(RectUnion(first, b.ChangedRect));
}

bool Game0::isFinal() const
{
    return game0rules::isFinal(m_height);
}

void Game0::newGame()
{
    // Stops any computer removal still running, so its ticks cannot act on the new heights.
    m_animation.cancel();
    m_height = game0rules::startHeights(m_host.random());
    for (int column = 1; column <= 2; ++column) {
        for (int level = 1; level <= game0rules::maxHeight; ++level) {
            if (level <= m_height[column - 1])
                drawBlock(column, level);
            else
                clearBlock(column, level);
        }
    }
    m_host.board().showChanges();
    m_selecting = false;
    m_playerMove.reset();
    // Otherwise the hand would stay over empty board until the pointer next leaves a block.
    if (m_over)
        m_host.setBoardCursor(Qt::ArrowCursor);
    m_over.reset();
}

void Game0::computerMove()
{
    const game0rules::Move move = game0rules::computerChoice(m_height, m_host.random());
    m_computerMove = move;
    m_blocksToRemove = move.count;
    m_animTick = 0;
    // removalStep runs on each tick until it returns true; no closing callback is passed, and
    // evComputerMoved is handed over for the animation's end.
    m_animation.start([this] { return removalStep(); }, {}, evComputerMoved);
}

void Game0::timerTick()
{
    m_animation.tick();
}

bool Game0::removalStep()
{
    if (m_blocksToRemove == 0)
        return true;
    ++m_animTick;
    const int column = m_computerMove.column;
    int& height = m_height[column - 1];
    // For a count of 2: cross at tick 20, clear at 30 with the counter set back to 10, cross again
    // at 20, clear at 30. The call after that finds nothing left and returns true.
    if (m_animTick == 20) {
        crossBlock(column, height);
        // Marks the whole cell as changed, not only the two strokes that crossBlock marked.
        m_host.board().addBoardRect(blockRect(column, height));
    } else if (m_animTick == 30) {
        clearBlock(column, height);
        m_animTick = 10;
        --m_blocksToRemove;
        --height;
    } else {
        // Ticks without a step change nothing, so the board is not shown again.
        return false;
    }
    m_host.board().showChanges();
    return false;
}

std::optional<Game0::Block> Game0::hitBlock(int x, int y) const
{
    if (x < 0 || y < 0 || x >= BoardLayers::width || y >= BoardLayers::height)
        return std::nullopt;
    // Columns respond only inside 256..299 and 336..379, which lie within the 60-pixel cells at
    // 250 and 330.
    int column = 0;
    if (x >= 256 && x <= 299)
        column = 1;
    else if (x >= 336 && x <= 379)
        column = 2;
    if (column == 0 || y % 40 < 6)
        return std::nullopt;
    // y = 446 gives 12 - 11, so level 1; y = 445 was already refused by y % 40 < 6. Levels above
    // the column's height are empty cells and are refused.
    const int level = game0rules::maxHeight - y / 40;
    if (level < 1 || level > m_height[column - 1])
        return std::nullopt;
    return Block{column, level};
}

void Game0::mouseEvent(const MouseRecord& mouse)
{
    switch (mouse.mouseKind) {
    case mouseMove: {
        // During a press the hovered block stays fixed, since mouseUp takes blocks from m_over.
        if (m_selecting)
            return;
        const std::optional<Block> found = hitBlock(mouse.mouseX, mouse.mouseY);
        // The cursor changes only when the pointer enters or leaves a block.
        if (m_over && !found)
            m_host.setBoardCursor(Qt::ArrowCursor);
        else if (!m_over && found)
            m_host.setBoardCursor(Qt::PointingHandCursor);
        m_over = found;
        break;
    }
    case mouseDown: {
        if (!m_over)
            return;
        const int height = m_height[m_over->column - 1];
        if (m_over->level > height)
            return;
        m_selecting = true;
        // Crosses from the pressed block to the top: with height 7, a press on level 5 crosses
        // levels 5, 6 and 7.
        for (int level = m_over->level; level <= height; ++level) crossBlock(m_over->column, level);
        m_host.board().showChanges();
        break;
    }
    case mouseUp: {
        // Every release restores the arrow; only a release after a press on a block takes blocks.
        m_host.setBoardCursor(Qt::ArrowCursor);
        if (!m_selecting)
            break;
        m_selecting = false;
        takeBlocks(m_over->column, m_over->level);
        break;
    }
    }
}

void Game0::takeBlocks(int column, int level)
{
    int& height = m_height[column - 1];
    // The count runs from the pressed level to the top: height 7 and level 5 take 3 blocks,
    // leaving height 4.
    m_playerMove = game0rules::Move{column, height - level + 1};
    for (int l = height; l >= level; --l) clearBlock(column, l);
    height = level - 1;
    m_host.board().showChanges();
    // The controller hears of the move only after the board shows it.
    m_host.controllerEvent(evPlayerMoved);
}

std::vector<BoardMove> Game0::playerMoves() const
{
    std::vector<BoardMove> moves;
    for (const game0rules::Move& m : game0rules::legalMoves(m_height)) {
        const int height = m_height[m.column - 1];
        // Height 5 and count 2 give lowest 4, so the piece covers levels 4 and 5.
        const int lowest = height - m.count + 1;
        BoardMove move;
        move.piece = RectUnion(blockRect(m.column, lowest), blockRect(m.column, height));
        move.leavesGood = game0rules::isGood(game0rules::apply(m_height, m));
        move.pieceWords = QStringLiteral("block %1 of the %2").arg(lowest).arg(columnName(m.column));
        move.words = takeInWords(m);
        // A hint names the column before the number of blocks.
        move.place = RectUnion(blockRect(m.column, 1), blockRect(m.column, height));
        move.placeWords = QStringLiteral("take blocks from the ") + columnName(m.column);
        moves.push_back(move);
    }
    return moves;
}

void Game0::makePlayerMove(int index)
{
    // Goes the same way as a release, with the pressed level being the lowest taken block, height
    // - count + 1.
    if (const std::optional<game0rules::Move> m = listedMove(game0rules::legalMoves(m_height), index))
        takeBlocks(m->column, m_height[m->column - 1] - m->count + 1);
}

QString Game0::positionInWords() const
{
    return QStringLiteral("left column %1, right column %2").arg(blocks(m_height[0]), blocks(m_height[1]));
}

QString Game0::computerMoveInWords() const
{
    return QStringLiteral("the computer takes %1 from the %2")
        .arg(blocks(m_computerMove.count), columnName(m_computerMove.column));
}

QString Game0::playerMoveInWords() const
{
    // Empty before the player's first move of a game, since newGame clears it.
    return m_playerMove ? takeInWords(*m_playerMove) : QString();
}

void Game0::paintGame()
{
    TXBitmap& b = boardLayer();
    // Clears the whole layer before drawing, then shows all of the board rather than the collected
    // rectangles.
    FillRect(b, TRect{0, 0, b.Width(), b.Height()}, background);
    for (int column = 1; column <= 2; ++column)
        for (int level = 1; level <= 11; ++level) drawBlock(column, level);
    m_host.board().showWholeBoard();
}
