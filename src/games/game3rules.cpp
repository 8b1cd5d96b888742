// Rules of game 4, two rows of O and X coins; game 6 plays the same rows three deep.
#include "games/game3rules.h"

#include "control/random.h"

namespace game3rules {

bool canMoveTo(const Row& row, Coin coin, int column)
{
    if (coin == Coin::O) return column >= 0 && column < row.x && column != row.o;
    return column > row.o && column < columns && column != row.x;
}

Row startRow(int oRange, RandomSource& random)
{
    Row row;
    row.o = random.uniform(oRange);
    row.x = columns - 1 - random.uniform(columns - 2 - row.o);
    return row;
}

Move shrinkHeap(int row, const Row& r, int heap)
{
    return {Coin::O, row, r.o, r.x - heap - 1};
}

Move randomOMove(int row, const Row& r, RandomSource& random)
{
    // Stepping right from O and wrapping from X's square to column 0 reaches every other free column once.
    const int steps = 1 + random.uniform(r.x - 1);
    return {Coin::O, row, r.o, (r.o + steps) % r.x};
}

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
