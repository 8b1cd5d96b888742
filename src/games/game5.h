// Game 6, three rows of O and X coins, on the shared row-coin board.
#pragma once

#include "games/shared/rowcoingame.h"

class Game5 : public RowCoinGame<3> {
public:
    explicit Game5(GameHost& host);
};
