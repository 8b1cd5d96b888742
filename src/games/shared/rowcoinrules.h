// Rows of O and X coins (games 4 and 6): a row's heap, the legal slides, start rows, the O moves and the end.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

class RandomSource;

namespace rowcoins {

inline constexpr int columns = 16;

// One row: the computer's O coin at column `o`, left of the player's X coin at column `x`.
struct Row {
    int o = 0;
    int x = 0;
    bool operator==(const Row&) const = default;
};

template <std::size_t N>
using Rows = std::array<Row, N>;

enum class Coin { O, X };

// The `coin` of row `row` (1 = top) goes from column `from` to column `to`.
struct Move {
    Coin coin = Coin::O;
    int row = 1;
    int from = 0;
    int to = 0;
    bool operator==(const Move&) const = default;
};

// The empty squares between the two coins: the row's Nim heap.
inline int heap(const Row& row)
{
    return row.x - row.o - 1;
}

// A coin may stop on any square between the board's edge and the other coin, except where it stands.
bool canMoveTo(const Row& row, Coin coin, int column);

// O in 0..oRange-1, then X two to fifteen columns right of it (never next to O).
Row startRow(int oRange, RandomSource& random);

// The O move in row `row` that leaves `heap` empty squares before the X coin.
Move shrinkHeap(int row, const Row& r, int heap);

// From a good position the computer wanders: a uniformly chosen column left of X, other than O's own.
Move randomOMove(int row, const Row& r, RandomSource& random);

// The game ends when a side is shut in: every X next to the left-most O, or every O next to the right-most X.
template <std::size_t N>
bool isFinal(const Rows<N>& rows)
{
    return std::all_of(rows.begin(), rows.end(), [](const Row& r) { return r.x == 1; })
        || std::all_of(rows.begin(), rows.end(), [](const Row& r) { return r.o == columns - 2; });
}

// What a board refuses: a row that does not exist, a coin that is not on `from`, or a target it cannot reach.
template <std::size_t N>
bool isLegal(const Rows<N>& rows, const Move& move)
{
    if (move.row < 1 || move.row > static_cast<int>(N)) return false;
    const Row& r = rows[move.row - 1];
    return move.from == (move.coin == Coin::O ? r.o : r.x) && canMoveTo(r, move.coin, move.to);
}

// The side's moves: row 1 first, each row's targets left to right. None once the game has ended, whoever is shut in.
template <std::size_t N>
std::vector<Move> legalMoves(const Rows<N>& rows, Coin coin)
{
    std::vector<Move> moves;
    if (isFinal(rows)) return moves;
    for (int row = 1; row <= static_cast<int>(N); ++row) {
        const Row& r = rows[row - 1];
        for (int to = 0; to < columns; ++to)
            if (canMoveTo(r, coin, to)) moves.push_back({coin, row, coin == Coin::O ? r.o : r.x, to});
    }
    return moves;
}

template <std::size_t N>
Rows<N> apply(Rows<N> rows, const Move& move)
{
    Row& r = rows[move.row - 1];
    (move.coin == Coin::O ? r.o : r.x) = move.to;
    return rows;
}

} // namespace rowcoins
