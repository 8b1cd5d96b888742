// Game 3, a coin moving left, down or diagonally, on the shared coin board: its rules and its three tracks.
#include "games/game2.h"

#include "games/game2rules.h"
#include "games/shared/squareboard.h"

namespace {

const CoinRules rules{game2rules::startSquare, game2rules::isMove, game2rules::legalMoves, game2rules::isGood,
                      game2rules::computerTarget, Game2::tracks};

} // namespace

Game2::Game2(GameHost& host) : SquareCoinGame(host, rules) {}

CoinTracks Game2::tracks(Square from)
{
    CoinTracks t = straightTracks(from);
    const TRect r = squareboard::cellRect(from);
    const int sum = r.Left + r.Top;
    t.segment[2] = sum <= 440 ? Segment{r.Left + 10, r.Top - 10, -10, sum + 10}
                              : Segment{r.Left + 10, r.Top - 10, sum - 450, 450};
    t.count = 3;
    return t;
}
