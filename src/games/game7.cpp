// Game 8, the golden coin: coins slide left off the row into the pit, and whoever drops the golden one in wins.
#include "games/game7.h"

#include "control/boardlayers.h"

bool Game7::isFinal() const
{
    return game7rules::isFinal(m_position);
}

void Game7::newGame()
{
    setPosition(game7rules::startPosition(host().currentLevel(), host().random()));
}

void Game7::setPosition(const game7rules::Position& position)
{
    m_position = position;
    showNewPosition();
    clearPit();
}

void Game7::paintGame()
{
    TXBitmap& b = layers().boardLayer;
    const TRect squareZero = squareRect(0);
    FillRect(b, TRect{0, 0, b.Width(), b.Height()}, pixelWord(255, 255, 211));
    FillRect(b, TRect{0, squareZero.Top, b.Width(), squareZero.Bottom}, pixelWord(255, 255, 255));
    b.SetPenWidth(1);
    b.SetPenPriority(0);
    b.SetPenColor(rgbColor(128, 0, 0));
    b.SetLineStyle(0);
    const int right = squareRect(15).Right;
    b.Line(0, squareZero.Top, right, squareZero.Top);
    b.Line(squareZero.Right, squareZero.Bottom, right, squareZero.Bottom);
    // The walls of square 0 go on down to the pit; its floor is dashed, for the coins fall through it.
    for (int x = 0; x <= right; x += grid::cell)
        b.Line(x, squareZero.Top, x, x <= squareZero.Right ? pitRect.Top : squareZero.Bottom);
    b.SetLineStyle(2);
    b.Line(0, squareZero.Bottom, squareZero.Right, squareZero.Bottom);
    layers().showWholeBoard();
}

const TXBitmap& Game7::spriteOf(int slot) const
{
    return isGolden(slot) ? sprites().goldCoinSprite : sprites().coinSprite;
}

CoinSlideGame::Move Game7::chooseMove()
{
    return game7rules::computerChoice(m_position, host().random());
}

bool Game7::arrived(const TRect& sprite, int target) const
{
    // 8 pixels short of the target's left edge: the coin is then put on its square (or into the pit).
    const int left = squareRect(target).Left;
    return sprite.Left > left && sprite.Left < left + 10;
}

bool Game7::makeMove(const Move& move)
{
    if (!game7rules::isLegal(m_position, move))
        return false;
    const TXBitmap& sprite = spriteOf(move.slot);
    // A coin on square 0 leaves the row: the slots right of it shift down, and with the golden coin the game ends.
    m_position = game7rules::apply(m_position, move);
    if (move.to == 0)
        dropIntoPit(sprite);
    else
        placeCoin(move.to, sprite);
    return true;
}

void Game7::dropIntoPit(const TXBitmap& sprite)
{
    // Each fallen coin lands 10 pixels above the one before, overlapping it. The pit is never part of the board's
    // pending region, so nothing but clearPit wipes them.
    BoardLayers& l = layers();
    DrawTransparent(l.sceneLayer, pitRect.Left, pitRect.Top + 50 - 10 * m_fallenCount, sprite, keyColourPixel);
    l.addScreenRect(pitRect);
    l.flushToScreen();
    ++m_fallenCount;
}

void Game7::clearPit()
{
    layers().copyToScreen(pitRect);
    m_fallenCount = 0;
}
