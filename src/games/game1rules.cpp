// Rules of game 2, a coin moving left or down: start square, good squares, legal moves and the computer's choice.
#include "games/game1rules.h"

#include "control/random.h"

namespace game1rules {

Square startSquare(RandomSource& random)
{
    Square s;
    s.column = 15 - random.uniform(8);
    s.row = 11 - random.uniform(6);
    return s;
}

bool isFinal(Square s)
{
    return s == Square{0, 0};
}

bool isGood(Square s)
{
    return s.column == s.row;
}

bool isMove(Square from, Square to)
{
    return (to.row == from.row && to.column >= 0 && to.column < from.column) ||
           (to.column == from.column && to.row >= 0 && to.row < from.row);
}

std::vector<Square> legalMoves(Square from)
{
    std::vector<Square> moves;
    appendSquaresAlong(moves, from, -1, 0);
    appendSquaresAlong(moves, from, 0, -1);
    return moves;
}

Square computerTarget(Square from, RandomSource& random)
{
    const int col = from.column;
    const int row = from.row;
    if (row < col)
        return {row, row};
    if (row > col)
        return {col, col};
    // On the diagonal every move loses; near the corner step by one, further out never into column or row 0 or 1.
    if (col < 4)
        return random.uniform(2) == 0 ? Square{col - 1, row} : Square{col, row - 1};
    const int k = random.uniform(2 * (col - 2));
    const int d = k / 2;
    return k % 2 == 0 ? Square{col - d - 1, row} : Square{col, row - d - 1};
}

} // namespace game1rules
