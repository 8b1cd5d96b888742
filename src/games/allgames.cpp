// The nine games, in the order of their buttons.
#include "games/allgames.h"

#include "games/game0.h"
#include "games/game1.h"
#include "games/game2.h"
#include "games/game3.h"
#include "games/game4.h"
#include "games/game5.h"
#include "games/game6.h"
#include "games/game7.h"
#include "games/game8.h"

// Builds the nine modules on the same host, one per index: index i holds Game<i>, which the games'
// own words call game i + 1, so index 0 is game 1.
GameSet makeAllGames(GameHost& host)
{
    GameSet games;
    games[0] = std::make_unique<Game0>(host);
    games[1] = std::make_unique<Game1>(host);
    games[2] = std::make_unique<Game2>(host);
    games[3] = std::make_unique<Game3>(host);
    games[4] = std::make_unique<Game4>(host);
    games[5] = std::make_unique<Game5>(host);
    games[6] = std::make_unique<Game6>(host);
    games[7] = std::make_unique<Game7>(host);
    games[8] = std::make_unique<Game8>(host);
    return games;
}
