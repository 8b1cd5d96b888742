// A square of the 16 x 12 board of games 2 and 3: column from the left, row from the bottom; (0,0) is the green square.
#pragma once

#include <vector>

struct Square {
    int column = 0;
    int row = 0;
    friend bool operator==(const Square&, const Square&) = default;
};

inline constexpr int boardColumns = 16;
inline constexpr int boardRows = 12;

// Appends the squares `from` reaches by 1, 2, ... steps of (dc, dr) without leaving the board, nearest first.
inline void appendSquaresAlong(std::vector<Square>& out, Square from, int dc, int dr)
{
    for (Square s{from.column + dc, from.row + dr};
         s.column >= 0 && s.row >= 0 && s.column < boardColumns && s.row < boardRows; s = {s.column + dc, s.row + dr})
        out.push_back(s);
}
