// Game 7, coins sliding left: two to five coins on one row, packed at the left edge when no move is left.
#include "games/game6.h"

#include "control/boardlayers.h"

bool Game6::isFinal() const
{
    return game6rules::isFinal(m_squares);
}

void Game6::newGame()
{
    setPosition(game6rules::startSquares(host().currentLevel(), host().random()));
}

void Game6::setPosition(const game6rules::Squares& squares)
{
    m_squares = squares;
    showNewPosition();
}

void Game6::paintGame()
{
    row.paintRowBoard(layers());
}

const TXBitmap& Game6::spriteOf(int) const
{
    return sprites().coinSprite;
}

CoinSlideGame::Move Game6::chooseMove()
{
    return game6rules::computerChoice(m_squares, host().random());
}

bool Game6::arrived(const TRect& sprite, int target) const
{
    // The sprite's centre has entered the target's inner zone: 14 pixels before it stands on it.
    return squareAt(centreX(sprite), centreY(sprite)) == target;
}

bool Game6::makeMove(const Move& move)
{
    if (!game6rules::isLegal(m_squares, move))
        return false;
    m_squares = game6rules::apply(m_squares, move);
    placeCoin(move.to, spriteOf(move.slot));
    return true;
}
