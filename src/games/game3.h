// Game 4, two rows of O and X coins, on the shared row-coin board.
#pragma once

#include "games/shared/rowcoingame.h"

class Game3 : public RowCoinGame<2> {
public:
    explicit Game3(GameHost& host);
};
