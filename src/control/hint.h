// A hint in three steps, on the moves a game states as data: first whether the position is won for the player,
// then which piece (or column, or can) a good move takes, then the good move itself.
#pragma once

#include "control/gamemodule.h"

#include <QString>

#include <vector>

struct Hint {
    QString message;              // for the message line: "hint: ..."
    std::vector<TRect> marks;     // what to mark on the board; none when there is no good move
};

inline constexpr int hintSteps = 3;

// Step 1..3 of the hint for a position with these moves.
Hint hintAt(const std::vector<BoardMove>& moves, int step);
