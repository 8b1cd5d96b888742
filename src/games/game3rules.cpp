// Rules of game 4, two rows of O and X coins: start position, good positions and the computer's choice.
#include "games/game3rules.h"

#include "control/random.h"

namespace game3rules {

using rowcoins::randomOMove;
using rowcoins::shrinkHeap;
using rowcoins::startRow;

Board startBoard(RandomSource& random)
{
    Board board;
    for (Row& row : board) row = startRow(11, random);
    return board;
}

bool isGood(const Board& board)
{
    return heap(board[0]) == heap(board[1]);
}

Move computerChoice(const Board& board, RandomSource& random)
{
    const int h1 = heap(board[0]);
    const int h2 = heap(board[1]);
    if (h2 < h1) return shrinkHeap(1, board[0], h2);
    if (h1 < h2) return shrinkHeap(2, board[1], h1);
    const int row = board[1].x < board[0].x ? 1 : 2;
    return randomOMove(row, board[row - 1], random);
}

} // namespace game3rules
