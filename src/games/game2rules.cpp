// Rules of game 3, Wythoff's game on the 16 x 12 board: start square, the table of good squares, the computer's choice.
#include "games/game2rules.h"

#include "control/random.h"

#include <algorithm>

namespace game2rules {

Square startSquare(RandomSource& random)
{
    Square s;
    do {
        s.column = 15 - random.uniform(12);
        s.row = 11 - random.uniform(8);
    } while (s.column == s.row);
    return s;
}

bool isFinal(Square s)
{
    return s == Square{0, 0};
}

bool isGood(Square s)
{
    return std::find(goodSquares.begin(), goodSquares.end(), s) != goodSquares.end();
}

bool isMove(Square from, Square to)
{
    if (to.column < 0 || to.row < 0)
        return false;
    const int dc = from.column - to.column;
    const int dr = from.row - to.row;
    return (dc == 0 && dr > 0) || (dr == 0 && dc > 0) || (dc == dr && dc > 0);
}

std::vector<Square> legalMoves(Square from)
{
    std::vector<Square> moves;
    appendSquaresAlong(moves, from, -1, 0);
    appendSquaresAlong(moves, from, 0, -1);
    appendSquaresAlong(moves, from, -1, -1);
    return moves;
}

std::vector<int> candidates(Square from)
{
    std::vector<int> found;
    for (int i = 0; i < int(goodSquares.size()); ++i)
        if (isMove(from, goodSquares[i]))
            found.push_back(i);
    return found;
}

Square computerTarget(Square from, RandomSource& random)
{
    if (isGood(from)) {
        // Every move loses: a diagonal step that stays off column and row 0 where it can.
        const int m = std::min(from.column, from.row);
        const int s = 1 + random.uniform(m - 1);
        return {from.column - s, from.row - s};
    }
    const std::vector<int> found = candidates(from);
    if (found.front() == 0)
        return goodSquares[0];
    return goodSquares[found[random.uniform(int(found.size()))]];
}

} // namespace game2rules
