// Game 3's rules (Wythoff's game) against a brute-force solver over the whole board, and the computer's exact draws.
#include "games/game2rules.h"
#include "games/coinsolver.h"
#include "support/scriptedrandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// Built from the three step directions the rules are checked against: one column left, one row
// down, and both at once.
const CoinSolver solver{{-1, 0}, {0, -1}, {-1, -1}};

// Tallies the squares computerTarget can reach from one start, keyed by (column, row); in the
// examples below every reachable target has a count of 1.
std::map<std::pair<int, int>, int> computerTargets(Square from)
{
    return everyTarget(from, game2rules::computerTarget);
}

} // namespace

TEST(Game2Rules, TheTableHoldsExactlyTheSolversLosses)
{
    int losses = 0;
    // isGood must agree with the solver's losing verdict on every square, so the rules' table is
    // exactly the set of positions lost for the side to move.
    CoinSolver::forEverySquare([&](Square s) {
        EXPECT_EQ(game2rules::isGood(s), solver.losing(s)) << s.column << "," << s.row;
        losses += solver.losing(s);
    });
    EXPECT_EQ(losses, 11);
}

TEST(Game2Rules, LegalMovesAreLeftDownOrDiagonal)
{
    EXPECT_EQ(solver.moveRuleDifferences(game2rules::isMove), (std::vector<std::pair<Square, Square>>{}));
    // The list: every move once, left, then down, then diagonally, nearest first.
    CoinSolver::forEverySquare([](Square s) { EXPECT_EQ(game2rules::legalMoves(s), solver.moves(s)); });
}

TEST(Game2Rules, WrongSquaresReachOneToThreeGoodOnesInTheStatedNumbers)
{
    // Only squares the solver calls winning are counted; each must name between one and three good
    // squares reachable in one legal move, sorted by table index.
    std::map<int, int> squaresWith;   // candidate count -> squares
    CoinSolver::forEverySquare([&](Square s) {
        if (solver.losing(s))
            return;
        const std::vector<int> found = game2rules::candidates(s);
        EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
        for (int entry : found) EXPECT_TRUE(contains(solver.moves(s), game2rules::goodSquares[entry]));
        ++squaresWith[int(found.size())];
    });
    // These counts add up to the 181 winning squares on the board.
    EXPECT_EQ(squaresWith, (std::map<int, int>{{1, 144}, {2, 27}, {3, 10}}));
}

TEST(Game2Rules, ComputerWinsFromEveryWrongSquareAndStepsDiagonallyFromGoodOnes)
{
    checkEveryComputerMove(solver, game2rules::computerTarget, [](Square from, Square to) {
        // The step is capped at one less than the smaller coordinate, but never below 1: from
        // (4,7) it may be 1 to 3; from (1,2) only 1, giving (0,1).
        const int step = from.column - to.column;
        EXPECT_EQ(from.row - to.row, step);
        EXPECT_GE(step, 1);
        EXPECT_LE(step, std::max(1, std::min(from.column, from.row) - 1));
    });
}

TEST(Game2Rules, ComputerMovesOfTheExamples)
{
    struct Case {
        Square from;
        std::map<std::pair<int, int>, int> targets;
    };
    const Case cases[] = {
        {{9, 4}, {{{7, 4}, 1}}},
        {{8, 5}, {{{3, 5}, 1}, {{7, 4}, 1}}},
        {{15, 11}, {{{10, 6}, 1}, {{15, 9}, 1}}},
        {{5, 5}, {{{0, 0}, 1}}},
        {{2, 1}, {{{1, 0}, 1}}},
        {{1, 2}, {{{0, 1}, 1}}},
        {{13, 8},
         {{{12, 7}, 1}, {{11, 6}, 1}, {{10, 5}, 1}, {{9, 4}, 1}, {{8, 3}, 1}, {{7, 2}, 1}, {{6, 1}, 1}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(computerTargets(c.from), c.targets) << c.from.column << "," << c.from.row;
    }
}

TEST(Game2Rules, AnImmediateWinIsTakenWithoutADraw)
{
    ScriptedRandom random;
    // (5,5) reaches (0,0) in one diagonal move, so no random range is asked for.
    EXPECT_EQ(game2rules::computerTarget({5, 5}, random), (Square{0, 0}));
    EXPECT_TRUE(random.ranges.empty());
    ScriptedRandom choice({1});
    EXPECT_EQ(game2rules::computerTarget({8, 5}, choice), (Square{7, 4}));   // candidate 2 of (3,5), (7,4)
    EXPECT_EQ(choice.ranges, std::vector<int>{2});
}

TEST(Game2Rules, StartsOffTheDiagonalRedrawingBothCoordinates)
{
    // Columns are 15-a, from 4 to 15, and rows are 11-b, from 4 to 11; a square on the diagonal
    // makes both coordinates be drawn again, and the second pair {0,0} gives (15,11).
    for (int a = 0; a < 12; ++a) {
        for (int b = 0; b < 8; ++b) {
            ScriptedRandom random({a, b, 0, 0});
            const Square s = game2rules::startSquare(random);
            if (15 - a == 11 - b) {
                EXPECT_EQ(s, (Square{15, 11}));
                EXPECT_EQ(random.ranges, (std::vector<int>{12, 8, 12, 8}));
            } else {
                EXPECT_EQ(s, (Square{15 - a, 11 - b}));
                EXPECT_EQ(random.ranges, (std::vector<int>{12, 8}));
            }
            EXPECT_TRUE(s.column >= 4 && s.row >= 4 && s.column != s.row);
        }
    }
}
