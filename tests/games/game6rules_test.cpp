// Game 7's rules: start draws, positions of note, and perfect play proven against a brute-force solver.
#include "games/game6rules.h"
#include "games/slidesolver.h"
#include "support/exhaustive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <set>
#include <utility>

using namespace game6rules;
using namespace slidesolver;

TEST(Game6Rules, StartDrawsByLevel)
{
    struct Case {
        int level;
        std::vector<int> script;
        std::vector<int> coins;
        std::vector<int> ranges;
    };
    const Case cases[] = {
        {0, {0, 0}, {3, 4}, {9, 12}},
        {0, {8, 3}, {11, 15}, {9, 4}},
        {1, {0, 0, 0}, {1, 2, 3}, {9, 12, 13}},
        {2, {8, 3, 1}, {9, 13, 15}, {9, 4, 2}},
        {3, {0, 0, 0, 0}, {2, 3, 4, 5}, {6, 10, 11, 11}},
        {3, {5, 4, 1, 0}, {7, 12, 14, 15}, {6, 5, 2, 1}},
        {4, {0, 0, 0, 0, 0}, {2, 3, 4, 5, 6}, {5, 8, 9, 10, 10}},
        {5, {4, 3, 1, 1, 0}, {6, 10, 12, 14, 15}, {5, 4, 2, 2, 1}},
    };
    for (const Case& c : cases) {
        ScriptedRandom random(c.script);
        EXPECT_EQ(startSquares(c.level, random), fromCoins(c.coins)) << "level " << c.level;
        EXPECT_EQ(random.ranges, c.ranges) << "level " << c.level;
    }
    // Whatever is drawn, the level's coins stand apart on the row and leave a move.
    for (int level = 0; level <= 5; ++level) {
        int starts = 0;
        forEveryDraw([&](RandomSource& random) {
            const Squares s = startSquares(level, random);
            ++starts;
            EXPECT_EQ(std::popcount(maskOf(s)), coinCount(level));
            for (int slot = 1; slot < slotCount; ++slot) EXPECT_LT(s[slot - 1], s[slot]);
            EXPECT_LE(s.back(), squareCount - 1);
            EXPECT_FALSE(isFinal(s));
        });
        EXPECT_GT(starts, 1);
    }
}

TEST(Game6Rules, PositionsOfNote)
{
    struct Case {
        std::vector<int> coins;
        bool good;
        bool final;
        std::vector<int> script;
        Move move;
        std::vector<int> ranges;
    };
    const Case cases[] = {
        {{3, 5}, false, false, {}, {6, 5, 4}, {}},             // gap 1: close it
        {{0, 2, 3}, true, false, {0, 0}, {5, 2, 1}, {1, 1}},   // the wall's pair and the right pair both closed
        {{2, 3}, true, false, {0, 1}, {5, 2, 1}, {1, 2}},      // only the left coin can move, anywhere in its run
        {{1, 2, 5, 6}, true, false, {1, 1}, {5, 5, 4}, {2, 2}},  // candidates slots 3 and 5, runs 1 and 2
        {{4, 5, 7, 9}, false, false, {}, {3, 4, 3}, {}},        // the left pair widens before the right one shrinks
        {{2, 3, 5, 9}, false, false, {}, {6, 9, 6}, {}},        // too little room to widen: the right pair shrinks
        {{0, 1}, true, true, {}, {}, {}},
        {{0, 1, 2, 3, 4}, true, true, {}, {}, {}},
    };
    for (const Case& c : cases) {
        const Squares s = fromCoins(c.coins);
        SCOPED_TRACE(testing::PrintToString(c.coins));
        EXPECT_EQ(isGood(s), c.good);
        EXPECT_EQ(isFinal(s), c.final);
        ScriptedRandom random(c.script);
        const Move m = computerChoice(s, random);
        EXPECT_EQ(m, c.move);
        EXPECT_EQ(random.ranges, c.ranges);
        EXPECT_EQ(isLegal(s, m), !c.final);
    }
    // A coin right beside its left neighbour can go nowhere.
    const Squares packed = fromCoins({6, 7, 12});
    for (int to = -1; to < squareCount; ++to) EXPECT_FALSE(isLegal(packed, {5, 7, to})) << to;
}

TEST(Game6Rules, PlaysPerfectlyOnEveryPlacement)
{
    auto solver = makeSolver();
    int positions = 0;
    for (unsigned mask = 0; mask < 1u << squareCount; ++mask) {
        const int coins = std::popcount(mask);
        if (coins < 2 || coins > 5) continue;
        ++positions;
        const Squares s = fromCoins(coinsOf(mask));
        const auto moves = slides(mask);
        const bool loses = solver.moverLoses(mask);
        ASSERT_EQ(isGood(s), loses) << mask;
        ASSERT_EQ(isFinal(s), moves.empty()) << mask;
        for (int slot = 1; slot <= slotCount; ++slot)
            for (int to = -1; to < squareCount; ++to)
                ASSERT_EQ(isLegal(s, {slot, s[slot - 1], to}), s[slot - 1] >= 0 && moves.contains({s[slot - 1], to}))
                    << mask << " slot " << slot << " to " << to;
        // The list: every slide once, coins left to right and each one's targets left to right.
        std::vector<std::pair<int, int>> listed;
        for (const Move& m : legalMoves(s)) {
            ASSERT_TRUE(isLegal(s, m)) << mask;
            listed.push_back({m.from, m.to});
        }
        ASSERT_TRUE(std::equal(listed.begin(), listed.end(), moves.begin(), moves.end())) << mask;
        if (moves.empty()) continue;

        std::set<std::pair<int, int>> chosen;
        forEveryDraw([&](ScriptedRandom& random) {
            const Move m = computerChoice(s, random);
            ASSERT_TRUE(moves.contains({m.from, m.to})) << mask;
            ASSERT_EQ(maskOf(apply(s, m)), slide(mask, m.from, m.to)) << mask;
            if (!loses) {
                EXPECT_TRUE(random.ranges.empty()) << mask;
                ASSERT_TRUE(solver.moverLoses(maskOf(apply(s, m)))) << mask;
            }
            chosen.insert({m.from, m.to});
        });
        // A lost position may be left by any slide at all.
        if (loses) {
            ASSERT_EQ(chosen, moves) << mask;
        }
        if (HasFailure()) return;
    }
    EXPECT_EQ(positions, 120 + 560 + 1820 + 4368);
}
