// Rules of game 4, two rows of O and X coins: start position, good positions and the computer's choice.
#pragma once

#include "games/shared/rowcoinrules.h"

namespace game3rules {

using rowcoins::apply;
using rowcoins::canMoveTo;
using rowcoins::Coin;
using rowcoins::columns;
using rowcoins::heap;
using rowcoins::isFinal;
using rowcoins::isLegal;
using rowcoins::legalMoves;
using rowcoins::Move;
using rowcoins::Row;
using rowcoins::Rows;

using Board = Rows<2>;

// Row 1 then row 2, O before X in each; O starts in 0..10.
Board startBoard(RandomSource& random);
// The player to move loses against perfect play exactly when the two heaps are equal.
bool isGood(const Board& board);
// Evens the heaps when it can; otherwise moves O at random in the row whose X stands further right.
Move computerChoice(const Board& board, RandomSource& random);

} // namespace game3rules
