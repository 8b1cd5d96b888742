// The nine games, in the order of their buttons.
#include "games/allgames.h"

#include "games/game0.h"

GameSet makeAllGames(GameHost& host)
{
    GameSet games;
    games[0] = std::make_unique<Game0>(host);
    return games;
}
