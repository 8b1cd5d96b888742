// Game 2's rules against a brute-force solver over the whole board, and the computer's exact draws.
#include "games/game1rules.h"
#include "games/coinsolver.h"
#include "support/scriptedrandom.h"

#include <gtest/gtest.h>

#include <map>

namespace {

const CoinSolver solver{{-1, 0}, {0, -1}};

std::map<std::pair<int, int>, int> computerTargets(Square from)
{
    return everyTarget(from, game1rules::computerTarget);
}

} // namespace

TEST(Game1Rules, GoodSquaresAreExactlyTheSolversLosses)
{
    CoinSolver::forEverySquare([](Square s) {
        EXPECT_EQ(game1rules::isGood(s), solver.losing(s)) << s.column << "," << s.row;
        EXPECT_EQ(game1rules::isFinal(s), (s == Square{0, 0}));
    });
}

TEST(Game1Rules, LegalMovesAreExactlyLeftOrDown)
{
    EXPECT_EQ(solver.moveRuleDifferences(game1rules::isMove), (std::vector<std::pair<Square, Square>>{}));
    // The list: every move once, left along the row and then down the column, nearest first.
    CoinSolver::forEverySquare([](Square s) { EXPECT_EQ(game1rules::legalMoves(s), solver.moves(s)); });
}

TEST(Game1Rules, ComputerWinsFromEveryWrongSquareAndPlaysOnLegallyFromGoodOnes)
{
    checkEveryComputerMove(solver, game1rules::computerTarget, [](Square from, Square to) {
        // Far from the corner the losing side keeps the game going: never into column or row 0 or 1.
        if (from.column >= 4) {
            EXPECT_GE(to.column, 2);
            EXPECT_GE(to.row, 2);
        }
    });
}

TEST(Game1Rules, ComputerMovesOfTheExamples)
{
    struct Case {
        Square from;
        std::map<std::pair<int, int>, int> targets;   // each with the number of draws that give it
    };
    const Case cases[] = {
        {{5, 9}, {{{5, 5}, 1}}},
        {{12, 7}, {{{7, 7}, 1}}},
        {{3, 3}, {{{2, 3}, 1}, {{3, 2}, 1}}},
        {{1, 1}, {{{0, 1}, 1}, {{1, 0}, 1}}},
        {{6, 6},
         {{{5, 6}, 1}, {{4, 6}, 1}, {{3, 6}, 1}, {{2, 6}, 1}, {{6, 5}, 1}, {{6, 4}, 1}, {{6, 3}, 1}, {{6, 2}, 1}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(computerTargets(c.from), c.targets) << c.from.column << "," << c.from.row;
    }
}

TEST(Game1Rules, DiagonalDrawPicksDirectionThenDistance)
{
    // From (6,6): k in 0..7, even k moves left, odd k down, by k / 2 + 1 squares.
    struct Case {
        int k;
        Square to;
    };
    for (const Case& c : {Case{0, {5, 6}}, Case{1, {6, 5}}, Case{6, {2, 6}}, Case{7, {6, 2}}}) {
        ScriptedRandom random({c.k});
        EXPECT_EQ(game1rules::computerTarget({6, 6}, random), c.to) << c.k;
        EXPECT_EQ(random.ranges, std::vector<int>{8});
    }
}

TEST(Game1Rules, StartsInTheUpperRightCornerColumnFirst)
{
    struct Case {
        int columnDraw, rowDraw;
        Square start;
    };
    for (const Case& c : {Case{0, 0, {15, 11}}, Case{7, 5, {8, 6}}, Case{6, 2, {9, 9}}}) {
        ScriptedRandom random({c.columnDraw, c.rowDraw});
        EXPECT_EQ(game1rules::startSquare(random), c.start);
        EXPECT_EQ(random.ranges, (std::vector<int>{8, 6}));
    }
    int good = 0, all = 0;
    forEveryDraw([&](RandomSource& random) {
        const Square s = game1rules::startSquare(random);
        EXPECT_TRUE(s.column >= 8 && s.column <= 15 && s.row >= 6 && s.row <= 11);
        EXPECT_FALSE(game1rules::isFinal(s));
        good += game1rules::isGood(s);
        ++all;
    });
    EXPECT_EQ(all, 48);
    EXPECT_EQ(good, 4);   // (8,8), (9,9), (10,10), (11,11)
}
