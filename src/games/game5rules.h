// Rules of game 6, three rows of O and X coins: game 4's rows, played as Nim on three heaps.
#pragma once

#include "games/shared/rowcoinrules.h"

namespace game5rules {

using rowcoins::canMoveTo;
using rowcoins::Coin;
using rowcoins::heap;
using rowcoins::Move;
using rowcoins::Row;
using rowcoins::apply;
using rowcoins::isFinal;
using rowcoins::isLegal;
using rowcoins::legalMoves;

using Board = rowcoins::Rows<3>;

// Rows 1, 2, 3 in turn, O before X in each; O starts in 0..12.
Board startBoard(RandomSource& random);
int nimSum(const Board& board);
// The player to move loses against perfect play exactly when the nim-sum is 0.
bool isGood(const Board& board);
// Both cases search the rows cyclically from a random row: for the first that can zero the nim-sum,
// or else for the first whose X is not at column 1, where O wanders at random.
Move computerChoice(const Board& board, RandomSource& random);

} // namespace game5rules
