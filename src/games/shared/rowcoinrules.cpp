// Rows of O and X coins (games 4 and 6): a row's heap, the legal slides, start rows, the O moves and the end.
#include "games/shared/rowcoinrules.h"

#include "control/random.h"

namespace rowcoins {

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

} // namespace rowcoins
