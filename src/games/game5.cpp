// Game 6, three rows of O and X coins, on the shared row-coin board: its Nim rules, with the rows from y = 180.
#include "games/game5.h"

#include "games/game5rules.h"

namespace {

const RowCoinRules<3> rules{game5rules::startBoard, game5rules::isGood, game5rules::computerChoice};

} // namespace

Game5::Game5(GameHost& host) : RowCoinGame(host, rules, 180) {}
