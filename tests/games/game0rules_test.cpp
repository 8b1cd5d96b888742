// Game 1's rules: start range, the computer's choice, and perfect play proven against a brute-force solver.
#include "games/blocksolver.h"
#include "games/game0rules.h"
#include "support/scriptedrandom.h"

#include <gtest/gtest.h>

#include <map>

using namespace game0rules;

TEST(Game0Rules, StartHeightsSpanFourToTwelve)
{
    ScriptedRandom random({0, 8});
    EXPECT_EQ(startHeights(random), (Heights{12, 4}));
    // Each height comes from a draw over 9 values and equals 12 minus the draw, so draws 0 and 8
    // give 12 and 4.
    EXPECT_EQ(random.ranges, (std::vector<int>{9, 9}));
    ClockSeededRandom real(7);
    for (int i = 0; i < 500; ++i) {
        const Heights h = startHeights(real);
        for (int height : h) {
            EXPECT_GE(height, 4);
            EXPECT_LE(height, 12);
        }
        EXPECT_FALSE(isFinal(h));
    }
}

TEST(Game0Rules, ComputerChoices)
{
    struct Case {
        Heights h;
        std::vector<int> script;
        int column, count;
    };
    // Unequal heights are evened without any draw. Equal heights draw the column over 2 values,
    // then the count over h - 2 values, so heights of 2 or 1 take a single block after one draw.
    const Case cases[] = {
        {{9, 4}, {}, 1, 5},
        {{3, 10}, {}, 2, 7},
        {{0, 6}, {}, 2, 6},
        {{7, 7}, {1, 4}, 2, 5},   // column first, then 1 + r with r in 0..h-3
        {{7, 7}, {0, 0}, 1, 1},
        {{2, 2}, {1}, 2, 1},      // exactly one block
        {{1, 1}, {0}, 1, 1},
    };
    for (const Case& c : cases) {
        ScriptedRandom random(c.script);
        const Move m = computerChoice(c.h, random);
        EXPECT_EQ(m.column, c.column) << c.h[0] << "," << c.h[1];
        EXPECT_EQ(m.count, c.count) << c.h[0] << "," << c.h[1];
        // The script must be used up completely, so the cases also check that no extra draw is
        // made.
        EXPECT_TRUE(random.exhausted());
    }
    ScriptedRandom random({0, 0});
    computerChoice({7, 7}, random);
    // For 7 and 7 the count draw has range 5, giving counts from 1 to 5.
    EXPECT_EQ(random.ranges, (std::vector<int>{2, 5}));
}

TEST(Game0Rules, PlaysPerfectlyOnEveryBoard)
{
    std::map<std::pair<int, int>, bool> memo;
    ClockSeededRandom random(1);
    for (int a = 0; a <= maxHeight; ++a) {
        for (int b = 0; b <= maxHeight; ++b) {
            const Heights h{a, b};
            // Every position's verdict is compared with the solver before the computer's random
            // choices are tried from it.
            ASSERT_EQ(isGood(h), moverLoses(a, b, memo)) << a << "," << b;
            if (isFinal(h)) continue;
            for (int trial = 0; trial < 20; ++trial) {
                const Move m = computerChoice(h, random);
                ASSERT_GE(m.count, 1);
                ASSERT_LE(m.count, h[m.column - 1]);
                const Heights next = apply(h, m);
                if (!isGood(h)) {
                    ASSERT_TRUE(isGood(next)) << a << "," << b;
                } else if (h[m.column - 1] > 2) {
                    ASSERT_GE(next[m.column - 1], 2);
                }
            }
        }
    }
}
