// Rules of game 9, Kayles on a row of cans: start position, position values and the computer's choice.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

class RandomSource;

namespace game8rules {

inline constexpr int placeCount = 16;
// Bit i set: a can stands at place i (0 = leftmost).
using Cans = std::uint16_t;

// Kayles values of a run of adjacent cans by its length 0..16.
inline constexpr std::array<int, placeCount + 1> kaylesValue{0, 1, 2, 3, 1, 4, 3, 2, 1, 4, 2, 6, 4, 1, 2, 7, 1};

// Twelve start rows by level 0..4 (level 5 plays the row of level 4).
inline constexpr int startChoices = 12;
inline constexpr std::array<std::array<Cans, startChoices>, 5> startMasks{{
    {0x02A0, 0x0560, 0x0EA0, 0x0DB0, 0x1D70, 0x37BC, 0x36D8, 0x75D4, 0x7D7C, 0xFDBF, 0x1EF0, 0x0EE0},
    {0x03E0, 0x07E0, 0x07F0, 0x0FF0, 0x0FF8, 0x1FF8, 0x1FFC, 0x3FFC, 0x3FFE, 0x7FFE, 0x7FFF, 0xFFFF},
    {0x0160, 0x0370, 0x0F7C, 0x0740, 0x0378, 0x0F7E, 0x175E, 0x377B, 0x376E, 0xAFBF, 0x6F6F, 0x7EFF},
    {0x0570, 0x0BD0, 0x1F6C, 0x37EE, 0x3EE8, 0xFF7B, 0x3F74, 0x3B7F, 0xBFDF, 0xFAFE, 0x35F0, 0x7B7F},
    {0xBFFF, 0xFFBE, 0x0DFC, 0x3FF6, 0xDFFF, 0xFDEE, 0xFFEF, 0x77BE, 0x3FDC, 0x3FDF, 0x3DFC, 0xDFF7},
}};

// The candidate moves 0..30: single cans 0..15, then the pairs starting at places 0..14.
inline constexpr int moveCount = 31;
Cans candidateMove(int j);

Cans startCans(int level, RandomSource& random);
bool isFinal(Cans cans);
// Xor of the Kayles values of the maximal runs of adjacent cans.
int value(Cans cans);
// The player to move loses against perfect play exactly when the value is 0.
bool isGood(Cans cans);
// One can or two adjacent cans, all present.
bool isLegal(Cans cans, Cans removed);
// Every legal move in candidate order: the single cans left to right, then the pairs left to right.
std::vector<Cans> legalMoves(Cans cans);
// The cans the computer removes: from a wrong position a random one of the moves to a good position,
// from a good one any random legal move; both in candidate order. Nothing (0) when no can is left.
Cans computerChoice(Cans cans, RandomSource& random);
Cans apply(Cans cans, Cans removed);

} // namespace game8rules
