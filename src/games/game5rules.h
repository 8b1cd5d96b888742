// Rules of game 6, three rows of O and X coins: game 4's rows, played as Nim on three heaps.
#pragma once

#include "games/game3rules.h"

namespace game5rules {

using game3rules::canMoveTo;
using game3rules::Coin;
using game3rules::heap;
using game3rules::Move;
using game3rules::Row;
using game3rules::apply;
using game3rules::isFinal;
using game3rules::isLegal;

using Board = game3rules::Rows<3>;

// Rows 1, 2, 3 in turn, O before X in each; O starts in 0..12.
Board startBoard(RandomSource& random);
int nimSum(const Board& board);
// The player to move loses against perfect play exactly when the nim-sum is 0.
bool isGood(const Board& board);
// Both cases search the rows cyclically from a random row: for the first that can zero the nim-sum,
// or else for the first whose X is not at column 1, where O wanders at random.
Move computerChoice(const Board& board, RandomSource& random);

} // namespace game5rules
