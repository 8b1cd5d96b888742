// Game 1, two columns of blocks: the board, the player's press-and-release input and the computer's animation.
#include "games/game0.h"

#include "control/boardlayers.h"
#include "control/gamecontrol.h"

namespace {

constexpr std::uint32_t background = pixelWord(255, 255, 211);

} // namespace

TXBitmap& Game0::boardLayer()
{
    return m_host.board().boardLayer;
}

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
    const TRect first = b.ChangedRect;
    b.Line(r.Left + 3, r.Bottom - 3, r.Right - 3, r.Top + 3);
    m_host.board().addBoardRect(RectUnion(first, b.ChangedRect));
}

bool Game0::isFinal() const
{
    return game0rules::isFinal(columnHeight);
}

void Game0::newGame()
{
    columnHeight = game0rules::startHeights(m_host.random());
    for (int column = 1; column <= 2; ++column) {
        for (int level = 1; level <= game0rules::maxHeight; ++level) {
            if (level <= columnHeight[column - 1])
                drawBlock(column, level);
            else
                clearBlock(column, level);
        }
    }
    m_host.board().refreshScene();
    m_host.board().flushToScreen();
    selecting = false;
    overBlock = false;
}

void Game0::computerMove()
{
    const game0rules::Move move = game0rules::computerChoice(columnHeight, m_host.random());
    moveColumn = move.column;
    blocksToRemove = move.count;
    animTick = 0;
    m_host.setTimer1Enabled(true);
}

void Game0::timerTick()
{
    if (blocksToRemove == 0) {
        m_host.setTimer1Enabled(false);
        m_host.controllerEvent(evComputerMoved);
        return;
    }
    ++animTick;
    int& height = columnHeight[moveColumn - 1];
    if (animTick == 20) {
        crossBlock(moveColumn, height);
        m_host.board().addBoardRect(blockRect(moveColumn, height));
    } else if (animTick == 30) {
        clearBlock(moveColumn, height);
        animTick = 10;
        --blocksToRemove;
        --height;
    } else {
        return;
    }
    m_host.board().refreshScene();
    m_host.board().flushToScreen();
}

bool Game0::hitBlock(int x, int y)
{
    if (x < 0 || y < 0 || x >= BoardLayers::width || y >= BoardLayers::height)
        return false;
    int column = 0;
    if (x >= 256 && x <= 299)
        column = 1;
    else if (x >= 336 && x <= 379)
        column = 2;
    if (column == 0 || y % 40 < 6)
        return false;
    const int level = game0rules::maxHeight - y / 40;
    if (level < 1 || level > columnHeight[column - 1])
        return false;
    hitColumn = column;
    hitLevel = level;
    return true;
}

void Game0::mouseEvent(const MouseRecord& mouse)
{
    switch (mouse.mouseKind) {
    case mouseMove: {
        if (selecting)
            return;
        const bool found = hitBlock(mouse.mouseX, mouse.mouseY);
        if (overBlock && !found)
            m_host.setBoardCursor(Qt::ArrowCursor);
        else if (!overBlock && found)
            m_host.setBoardCursor(Qt::PointingHandCursor);
        overBlock = found;
        break;
    }
    case mouseDown: {
        const int height = columnHeight[hitColumn - 1];
        if (!overBlock || hitLevel > height)
            return;
        selecting = true;
        for (int level = hitLevel; level <= height; ++level) crossBlock(hitColumn, level);
        m_host.board().refreshScene();
        m_host.board().flushToScreen();
        break;
    }
    case mouseUp: {
        m_host.setBoardCursor(Qt::ArrowCursor);
        if (selecting) {
            int& height = columnHeight[hitColumn - 1];
            for (int level = height; level >= hitLevel; --level) clearBlock(hitColumn, level);
            height = hitLevel - 1;
            m_host.board().refreshScene();
            m_host.board().flushToScreen();
            m_host.controllerEvent(evPlayerMoved);
        }
        selecting = false;
        break;
    }
    default:
        break;
    }
}

void Game0::paintGame()
{
    TXBitmap& b = boardLayer();
    FillRect(b, TRect{0, 0, b.Width(), b.Height()}, background);
    for (int column = 1; column <= 2; ++column)
        for (int level = 1; level <= 11; ++level) drawBlock(column, level);
    m_host.board().showWholeBoard();
}
