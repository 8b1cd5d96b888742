// A square of the 16 x 12 board of games 2 and 3: column from the left, row from the bottom; (0,0) is the green square.
#pragma once

struct Square {
    int column = 0;
    int row = 0;
    friend bool operator==(const Square&, const Square&) = default;
};

inline constexpr int boardColumns = 16;
inline constexpr int boardRows = 12;
