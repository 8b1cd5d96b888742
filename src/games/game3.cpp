// Game 4, two rows of O and X coins, on the shared row-coin board: its rules, with the rows from y = 200.
#include "games/game3.h"

#include "games/game3rules.h"

namespace {

const RowCoinRules<2> rules{game3rules::startBoard, game3rules::isGood, game3rules::computerChoice};

} // namespace

Game3::Game3(GameHost& host) : RowCoinGame(host, rules, 200) {}
