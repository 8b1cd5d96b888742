// Rules of game 6, three rows of O and X coins: game 4's rows, played as Nim on three heaps.
#include "games/game5rules.h"

#include "control/random.h"

namespace game5rules {

Board startBoard(RandomSource& random)
{
    Board board;
    for (Row& row : board) row = rowcoins::startRow(13, random);
    return board;
}

int nimSum(const Board& board)
{
    return heap(board[0]) ^ heap(board[1]) ^ heap(board[2]);
}

bool isGood(const Board& board)
{
    return nimSum(board) == 0;
}

Move computerChoice(const Board& board, RandomSource& random)
{
    const int s = nimSum(board);
    const int start = random.uniform(3);
    for (int i = 0; i < 3; ++i) {
        const int row = 1 + (start + i) % 3;
        const Row& r = board[row - 1];
        if (s != 0 && (heap(r) ^ s) < heap(r)) return rowcoins::shrinkHeap(row, r, heap(r) ^ s);
        if (s == 0 && r.x > 1) return rowcoins::randomOMove(row, r, random);
    }
    // Only a final board, where the computer is never asked to move, gets here.
    return {Coin::O, 1, board[0].o, board[0].o};
}

} // namespace game5rules
