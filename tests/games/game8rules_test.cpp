// Game 9's rules: start rows, positions of note, the Kayles table and perfect play proven by brute force.
#include "games/game8rules.h"
#include "games/kaylessolver.h"
#include "support/exhaustive.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace game8rules;

TEST(Game8Rules, KaylesTableMatchesGrundyValuesOfRuns)
{
    for (int length = 0; length <= placeCount; ++length)
        EXPECT_EQ(kaylesValue[length], grundy()[(1u << length) - 1]) << "run of " << length;
}

TEST(Game8Rules, StartRowByLevel)
{
    struct Case {
        int level;
        int draw;
        Cans cans;
    };
    const Case cases[] = {
        {0, 0, 0x02A0}, {0, 11, 0x0EE0}, {1, 11, 0xFFFF}, {2, 9, 0xAFBF},
        {3, 5, 0xFF7B}, {4, 0, 0xBFFF}, {5, 0, 0xBFFF}, {5, 11, 0xDFF7},
    };
    for (const Case& c : cases) {
        ScriptedRandom random({c.draw});
        EXPECT_EQ(startCans(c.level, random), c.cans) << "level " << c.level;
        EXPECT_EQ(random.ranges, std::vector<int>{startChoices});
    }
    for (const auto& row : startMasks)
        for (Cans cans : row) EXPECT_FALSE(isFinal(cans)) << cans;
}

TEST(Game8Rules, PositionsOfNote)
{
    struct Case {
        Cans cans;
        int value;
        std::vector<int> script;
        Cans removed;
        std::vector<int> ranges;
    };
    const Case cases[] = {
        {0x0007, 3, {0}, 0x0002, {1}},       // a run of three: only the middle can wins
        {0xFFFF, 1, {2}, 0x0180, {5}},       // pairs leaving runs 1+13, 5+9, 7+7, 9+5, 13+1
        {0x0005, 0, {1}, 0x0004, {2}},       // two lone cans: good, either can goes
        {0x0100, 1, {0}, 0x0100, {1}},       // the last can
        {0x0C03, 0, {3}, 0x0800, {6}},       // two pairs: any of six moves, in candidate order
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cans);
        EXPECT_EQ(value(c.cans), c.value);
        ScriptedRandom random(c.script);
        EXPECT_EQ(computerChoice(c.cans, random), c.removed);
        EXPECT_EQ(random.ranges, c.ranges);
    }
    EXPECT_EQ(legalMoves(0x0C03), (std::vector<Cans>{0x0001, 0x0002, 0x0400, 0x0800, 0x0003, 0x0C00}));   // candidate order
    EXPECT_TRUE(isFinal(apply(0x0100, 0x0100)));
    ScriptedRandom random;
    EXPECT_EQ(computerChoice(0, random), 0);
    EXPECT_TRUE(random.ranges.empty());

    // Only one can or two adjacent ones, all standing.
    struct Shape {
        Cans cans, removed;
        bool legal;
    };
    const Shape shapes[] = {
        {0xFFFF, 0x0001, true}, {0xFFFF, 0xC000, true}, {0xFFFF, 0x0000, false}, {0xFFFF, 0x0007, false},
        {0xFFFF, 0x0005, false}, {0xFFFF, 0x8001, false}, {0x0002, 0x0003, false}, {0x0002, 0x0002, true},
    };
    for (const Shape& s : shapes) EXPECT_EQ(isLegal(s.cans, s.removed), s.legal) << s.cans << " " << s.removed;
}

TEST(Game8Rules, PlaysPerfectlyOnEveryRow)
{
    for (unsigned mask = 0; mask < 1u << placeCount; ++mask) {
        const Cans cans = static_cast<Cans>(mask);
        const int g = grundy()[mask];
        const std::set<unsigned> moves = movesOf(mask);
        ASSERT_EQ(value(cans), g) << mask;
        ASSERT_EQ(isGood(cans), g == 0) << mask;
        ASSERT_EQ(isFinal(cans), moves.empty()) << mask;
        const std::vector<Cans> listed = legalMoves(cans);
        ASSERT_EQ(listed.size(), moves.size()) << mask;
        ASSERT_EQ(std::set<unsigned>(listed.begin(), listed.end()), moves) << mask;
        for (int j = 0; j < moveCount; ++j)
            ASSERT_EQ(isLegal(cans, candidateMove(j)), moves.contains(candidateMove(j))) << mask << " move " << j;
        if (moves.empty()) continue;

        // From a wrong row the computer may pick any winning move, from a good one any move at all.
        std::set<unsigned> expected;
        for (unsigned move : moves)
            if (g == 0 || grundy()[mask & ~move] == 0) expected.insert(move);
        std::set<unsigned> chosen;
        forEveryDraw([&](ScriptedRandom& random) {
            const Cans removed = computerChoice(cans, random);
            ASSERT_EQ(random.ranges, std::vector<int>{static_cast<int>(expected.size())}) << mask;
            ASSERT_EQ(apply(cans, removed), mask & ~removed) << mask;
            chosen.insert(removed);
        });
        ASSERT_EQ(chosen, expected) << mask;
    }
}
