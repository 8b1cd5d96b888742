// Game 3, a coin moving left, down or diagonally, on the shared coin board.
#pragma once

#include "games/shared/squarecoingame.h"

class Game2 : public SquareCoinGame {
public:
    explicit Game2(GameHost& host);
    // The two straight tracks and the diagonal one, which ends where it first meets x = -10 or y = 450.
    static CoinTracks tracks(Square from);
};
