// Game 2, a coin moving left or down, on the shared coin board: its rules and its two tracks.
#include "games/game1.h"

#include "games/game1rules.h"

namespace {

const CoinRules rules{game1rules::startSquare, game1rules::isMove, game1rules::legalMoves, game1rules::isGood,
                      game1rules::computerTarget, straightTracks};

} // namespace

Game1::Game1(GameHost& host) : SquareCoinGame(host, rules) {}
