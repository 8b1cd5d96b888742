// A brute-force solver for a coin on the 16 x 12 board, written apart from the games' rules: it knows only the directions.
#pragma once

#include "games/shared/square.h"
#include "support/exhaustive.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <map>
#include <ostream>
#include <utility>
#include <vector>

struct Direction {
    int dc;   // columns per step (negative: left)
    int dr;   // rows per step (negative: down)
};

class CoinSolver {
public:
    explicit CoinSolver(std::initializer_list<Direction> directions) : m_directions(directions)
    {
        // Every move lowers column + row, so solving by increasing sum sees each target solved first.
        for (int sum = 0; sum <= boardColumns - 1 + boardRows - 1; ++sum) {
            for (int c = 0; c < boardColumns; ++c) {
                const int r = sum - c;
                if (r < 0 || r >= boardRows)
                    continue;
                bool reachesLoss = false;
                for (Square to : moves({c, r}))
                    reachesLoss = reachesLoss || losing(to);
                m_losing[c][r] = !reachesLoss;
            }
        }
    }

    std::vector<Square> moves(Square from) const
    {
        std::vector<Square> found;
        for (const Direction& d : m_directions) {
            for (Square s{from.column + d.dc, from.row + d.dr}; s.column >= 0 && s.row >= 0;
                 s = {s.column + d.dc, s.row + d.dr})
                found.push_back(s);
        }
        return found;
    }
    // The (from, to) pairs on which a move rule disagrees with the solver's own moves.
    template <typename IsMove>
    std::vector<std::pair<Square, Square>> moveRuleDifferences(IsMove isMove) const
    {
        std::vector<std::pair<Square, Square>> differ;
        forEverySquare([&](Square from) {
            const std::vector<Square> reachable = moves(from);
            forEverySquare([&](Square to) {
                bool listed = false;
                for (const Square& q : reachable) listed = listed || q == to;
                if (isMove(from, to) != listed)
                    differ.emplace_back(from, to);
            });
        });
        return differ;
    }
    // The player to move loses against perfect play.
    bool losing(Square s) const { return m_losing[s.column][s.row]; }

    template <typename Visit>
    static void forEverySquare(Visit visit)
    {
        for (int c = 0; c < boardColumns; ++c)
            for (int r = 0; r < boardRows; ++r) visit(Square{c, r});
    }

private:
    std::vector<Direction> m_directions;
    std::array<std::array<bool, boardRows>, boardColumns> m_losing{};
};

inline bool contains(const std::vector<Square>& squares, Square s)
{
    for (const Square& q : squares)
        if (q == s)
            return true;
    return false;
}

inline void PrintTo(const Square& s, std::ostream* out)
{
    *out << "(" << s.column << "," << s.row << ")";
}

// Every square a computer's choice can give from `from`, with how many draw sequences lead to it.
template <typename Choose>
std::map<std::pair<int, int>, int> everyTarget(Square from, Choose choose)
{
    std::map<std::pair<int, int>, int> targets;
    forEveryDraw([&](RandomSource& random) {
        const Square to = choose(from, random);
        ++targets[{to.column, to.row}];
    });
    return targets;
}

// For every square but the green one and every target the computer's choice can give from it: checks that the target
// is a move and, from a winning square, a loss for the opponent; then hands losing squares' moves to `checkLosingSide`.
template <typename Choose, typename CheckLosingSide>
void checkEveryComputerMove(const CoinSolver& solver, Choose choose, CheckLosingSide checkLosingSide)
{
    CoinSolver::forEverySquare([&](Square from) {
        if (from == Square{0, 0})
            return;
        for (const auto& [target, count] : everyTarget(from, choose)) {
            const Square to{target.first, target.second};
            SCOPED_TRACE(testing::Message() << from.column << "," << from.row << " -> " << to.column << "," << to.row);
            ASSERT_TRUE(contains(solver.moves(from), to));
            if (solver.losing(from))
                checkLosingSide(from, to);
            else
                EXPECT_TRUE(solver.losing(to));
        }
    });
}
