// Game 2, a coin moving left or down, on the shared coin board.
#pragma once

#include "games/shared/squarecoingame.h"

class Game1 : public SquareCoinGame {
public:
    explicit Game1(GameHost& host);
};
