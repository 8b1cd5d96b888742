// Game 8's rules: start draws, positions of note, and perfect play proven against a brute-force solver.
#include "games/game7rules.h"
#include "games/goldsolver.h"
#include "support/exhaustive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <set>
#include <utility>

using namespace game7rules;
using namespace goldsolver;

namespace {

Position positionOf(const std::vector<int>& coins, int golden)
{
    Position p;
    p.count = static_cast<int>(coins.size());
    for (int i = 0; i < p.count; ++i) p.square[i] = coins[i];
    p.golden = golden;
    return p;
}

// The good positions as a table by golden slot and coin count, over the gaps d[0] (squares left of the
// first coin) and d[k] (between coins k and k + 1); checked beside the rules' single rule so that the
// table itself is shown exact.
bool tableSaysGood(const Position& p)
{
    int d[maxCoins]{};
    d[0] = p.square[0];
    for (int k = 1; k < p.count; ++k) d[k] = p.square[k] - p.square[k - 1] - 1;
    switch (p.golden * 10 + p.count) {
    case 22: return d[1] == 0;
    case 23: return d[0] - 1 == d[2];
    case 24:
    case 34:
    case 44: return d[1] == d[3];
    case 25: return ((d[0] - 1) ^ d[2] ^ d[4]) == 0;
    case 33: return d[0] == d[2];
    case 35:
    case 45:
    case 55: return (d[0] ^ d[2] ^ d[4]) == 0;
    default: return p.golden == 0 || (p.golden == 1 && d[0] == 0);
    }
}

} // namespace

TEST(Game7Rules, StartDrawsByLevel)
{
    struct Case {
        int level;
        std::vector<int> script;
        std::vector<int> coins;
        int golden;
        std::vector<int> ranges;
    };
    const Case cases[] = {
        {0, {0, 0}, {3, 4}, 2, {9, 12}},  // two coins: the golden slot is not drawn
        {0, {8, 3}, {11, 15}, 2, {9, 4}},
        {1, {0, 0, 0, 0}, {1, 2, 3}, 2, {9, 12, 13, 2}},
        {2, {8, 3, 1, 1}, {9, 13, 15}, 3, {9, 4, 2, 2}},
        {3, {5, 4, 1, 0, 2}, {7, 12, 14, 15}, 4, {6, 5, 2, 1, 3}},
        {4, {0, 0, 0, 0, 0, 0}, {2, 3, 4, 5, 6}, 2, {5, 8, 9, 10, 10, 4}},
        {5, {4, 3, 1, 1, 0, 3}, {6, 10, 12, 14, 15}, 5, {5, 4, 2, 2, 1, 4}},
    };
    for (const Case& c : cases) {
        ScriptedRandom random(c.script);
        EXPECT_EQ(startPosition(c.level, random), positionOf(c.coins, c.golden)) << "level " << c.level;
        EXPECT_EQ(random.ranges, c.ranges) << "level " << c.level;
    }
    // Whatever is drawn, the coins stand apart on squares 1..15 and the golden one is never the leftmost.
    const int counts[] = {2, 3, 3, 4, 5, 5};
    for (int level = 0; level <= 5; ++level) {
        forEveryDraw([&](RandomSource& random) {
            const Position p = startPosition(level, random);
            EXPECT_EQ(p.count, counts[level]);
            EXPECT_EQ(std::popcount(stateOf(p).mask & 0xFFFEu), p.count);
            EXPECT_GE(p.golden, 2);
            EXPECT_LE(p.golden, p.count);
            EXPECT_FALSE(isFinal(p));
        });
    }
}

TEST(Game7Rules, PositionsOfNote)
{
    struct Case {
        std::vector<int> coins;
        int golden;
        bool good;
        std::vector<int> script;
        Move move;
        std::vector<int> ranges;
    };
    const Case cases[] = {
        {{1, 2}, 2, true, {0}, {1, 1, 0}, {1}},           // only the leftmost coin can move: into the pit
        {{3, 5, 7}, 2, false, {}, {1, 3, 2}, {}},         // d[0] - 1 = 2 differs from d[2] = 1
        {{3, 5}, 2, false, {}, {2, 5, 4}, {}},            // no step of the leftmost coin helps
        {{1, 2, 3}, 3, false, {}, {1, 1, 0}, {}},         // winning by dropping the leftmost coin
        {{2, 3, 5}, 3, false, {}, {1, 2, 1}, {}},         // longer steps first: 2 to 0 is tried before 2 to 1
        {{2, 4, 7}, 3, true, {1, 1}, {3, 7, 5}, {2, 2}},  // candidates slots 2 and 3, never slot 1
        {{4, 9}, 1, false, {}, {1, 4, 0}, {}},            // the golden coin leftmost leaves at once
    };
    for (const Case& c : cases) {
        const Position p = positionOf(c.coins, c.golden);
        SCOPED_TRACE(testing::PrintToString(c.coins) + " golden " + std::to_string(c.golden));
        EXPECT_EQ(isGood(p), c.good);
        ScriptedRandom random(c.script);
        const Move m = computerChoice(p, random);
        EXPECT_EQ(m, c.move);
        EXPECT_EQ(random.ranges, c.ranges);
        EXPECT_TRUE(isLegal(p, m));
    }
    // The computer drops the guard; the golden coin is then leftmost and the player takes it out.
    const Position guarded = apply(positionOf({1, 2}, 2), {1, 1, 0});
    EXPECT_EQ(guarded, positionOf({2}, 1));
    const Position won = apply(guarded, {1, 2, 0});
    EXPECT_TRUE(isFinal(won));
    // The game ends with the golden coin even with coins left on the row.
    const Position out = apply(positionOf({4, 6, 9}, 1), {1, 4, 0});
    EXPECT_EQ(out, positionOf({6, 9}, 0));
    EXPECT_TRUE(isFinal(out));
    EXPECT_TRUE(isGood(out));
    EXPECT_FALSE(isLegal(out, {1, 6, 5}));
    EXPECT_TRUE(legalMoves(out).empty());
    ScriptedRandom random;
    EXPECT_EQ(computerChoice(out, random), Move{});
    EXPECT_TRUE(random.ranges.empty());
}

TEST(Game7Rules, PlaysPerfectlyWithEveryGoldenSlot)
{
    auto solver = makeSolver();
    int positions = 0;
    for (unsigned mask = 0; mask < 1u << squareCount; mask += 2) {
        const int coins = std::popcount(mask);
        if (coins < 1 || coins > maxCoins) continue;
        std::vector<int> squares;
        for (int square = 1; square < squareCount; ++square)
            if (mask >> square & 1u) squares.push_back(square);
        for (int golden = 1; golden <= coins; ++golden) {
            ++positions;
            const Position p = positionOf(squares, golden);
            const State state = stateOf(p);
            const auto moves = slides(state);
            const bool loses = solver.moverLoses(state);
            ASSERT_EQ(isGood(p), loses) << mask << " golden " << golden;
            ASSERT_EQ(tableSaysGood(p), loses) << mask << " golden " << golden;
            ASSERT_FALSE(isFinal(p));
            for (int slot = 1; slot <= coins; ++slot)
                for (int to = -1; to < squareCount; ++to)
                    ASSERT_EQ(isLegal(p, {slot, squares[slot - 1], to}), moves.contains({squares[slot - 1], to}))
                        << mask << " slot " << slot << " to " << to;
            // The list: every slide once, coins left to right and each one's targets left to right, the pit first.
            std::vector<std::pair<int, int>> listed;
            for (const Move& m : legalMoves(p)) {
                ASSERT_TRUE(isLegal(p, m)) << mask;
                listed.push_back({m.from, m.to});
            }
            ASSERT_TRUE(std::equal(listed.begin(), listed.end(), moves.begin(), moves.end())) << mask;

            std::set<std::pair<int, int>> chosen;
            forEveryDraw([&](ScriptedRandom& random) {
                const Move m = computerChoice(p, random);
                ASSERT_TRUE(moves.contains({m.from, m.to})) << mask;
                const Position next = apply(p, m);
                ASSERT_EQ(stateOf(next), slide(state, m.from, m.to)) << mask;
                for (int i = next.count; i < maxCoins; ++i) ASSERT_EQ(next.square[i], 0);
                if (!loses) {
                    EXPECT_TRUE(random.ranges.empty()) << mask;
                    ASSERT_TRUE(solver.moverLoses(stateOf(next))) << mask << " golden " << golden;
                }
                chosen.insert({m.from, m.to});
            });
            // A lost position is left by a random slide of any coin but the leftmost, or of the leftmost
            // when no other can move.
            if (loses) {
                std::set<std::pair<int, int>> others, leftmost;
                for (const auto& move : moves) (move.first == squares[0] ? leftmost : others).insert(move);
                ASSERT_EQ(chosen, others.empty() ? leftmost : others) << mask << " golden " << golden;
            }
            if (HasFailure()) return;
        }
    }
    EXPECT_EQ(positions, 1 * 15 + 2 * 105 + 3 * 455 + 4 * 1365 + 5 * 3003);
}
