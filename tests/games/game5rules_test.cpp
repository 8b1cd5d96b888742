// Game 6's rules: the cases worth knowing by heart, and perfect play on three rows proven by a retrograde solver.
#include "games/game5rules.h"
#include "support/retrograde.h"
#include "support/scriptedrandom.h"

#include <gtest/gtest.h>

#include <set>

using namespace game5rules;

namespace {

std::string show(const Board& b)
{
    std::string s;
    for (const Row& r : b) s += " O" + std::to_string(r.o) + " X" + std::to_string(r.x);
    return s;
}

// Answers `start` for the start row of the search and 0 for any later draw, without allocating: the
// exhaustive check asks it millions of times.
class StartRow : public RandomSource {
public:
    explicit StartRow(int start) : m_start(start) {}
    int uniform(int n) override
    {
        lastRange = n;
        return m_calls++ == 0 ? m_start : 0;
    }
    int lastRange = 0;

private:
    int m_start, m_calls = 0;
};

} // namespace

TEST(Game5Rules, CasesWithTheirRandomDraws)
{
    struct Case {
        Board board;
        std::vector<int> script;
        Move move;
        std::vector<int> ranges;
    };
    const Case cases[] = {
        // Heaps 1, 4, 6: only row 3 can win, whatever row the search starts at; 6 becomes 5.
        {{{{0, 2}, {3, 8}, {2, 9}}}, {0}, {Coin::O, 3, 2, 3}, {3}},
        {{{{0, 2}, {3, 8}, {2, 9}}}, {1}, {Coin::O, 3, 2, 3}, {3}},
        {{{{0, 2}, {3, 8}, {2, 9}}}, {2}, {Coin::O, 3, 2, 3}, {3}},
        // Heaps 5, 3, 0: row 1 goes to 3.
        {{{{4, 10}, {0, 4}, {7, 8}}}, {1}, {Coin::O, 1, 4, 6}, {3}},
        // Heaps 3, 5, 6 (good): a random column in the row the search starts at.
        {{{{0, 4}, {2, 8}, {5, 12}}}, {0, 0}, {Coin::O, 1, 0, 1}, {3, 3}},
        {{{{0, 4}, {2, 8}, {5, 12}}}, {1, 6}, {Coin::O, 2, 2, 1}, {3, 7}},
        {{{{0, 4}, {2, 8}, {5, 12}}}, {2, 10}, {Coin::O, 3, 5, 4}, {3, 11}},
        // Heaps 0, 3, 3 (good): row 1's X stands in column 1, so the search goes on to row 2.
        {{{{0, 1}, {2, 6}, {5, 9}}}, {0, 2}, {Coin::O, 2, 2, 5}, {3, 5}},
        {{{{0, 1}, {2, 6}, {5, 9}}}, {2, 7}, {Coin::O, 3, 5, 4}, {3, 8}},
        {{{{5, 9}, {2, 6}, {0, 1}}}, {2, 1}, {Coin::O, 1, 5, 7}, {3, 8}},  // after row 3 comes row 1
        // Shut in (final, never asked): no row to move in, and nothing moves.
        {{{{0, 1}, {0, 1}, {0, 1}}}, {1}, {Coin::O, 1, 0, 0}, {3}},
    };
    for (const Case& c : cases) {
        ScriptedRandom random(c.script);
        EXPECT_EQ(computerChoice(c.board, random), c.move) << show(c.board);
        EXPECT_EQ(random.ranges, c.ranges) << show(c.board);
        EXPECT_TRUE(random.exhausted()) << show(c.board);
    }

    struct FinalCase {
        Board board;
        bool final;
    };
    const FinalCase finals[] = {
        {{{{0, 1}, {0, 1}, {0, 1}}}, true},        // the computer is shut in
        {{{{14, 15}, {14, 15}, {14, 15}}}, true},  // the player is shut in
        {{{{0, 1}, {0, 1}, {14, 15}}}, false},
        {{{{14, 15}, {0, 1}, {14, 15}}}, false},
        {{{{0, 1}, {0, 2}, {0, 1}}}, false},
    };
    for (const FinalCase& c : finals) EXPECT_EQ(isFinal(c.board), c.final) << show(c.board);
}

TEST(Game5Rules, StartsDrawORowByRowAndNeverGiveAFinalBoard)
{
    ScriptedRandom random({12, 0, 0, 13, 5, 2});
    EXPECT_EQ(startBoard(random), (Board{{{12, 15}, {0, 2}, {5, 13}}}));
    EXPECT_EQ(random.ranges, (std::vector<int>{13, 2, 13, 14, 13, 9}));

    std::set<std::pair<int, int>> seen;
    for (int o = 0; o < 13; ++o) {
        for (int v = 0; v < 14 - o; ++v) {
            ScriptedRandom r({o, v, o, v, o, v});
            const Board b = startBoard(r);
            EXPECT_GE(b[2].x, b[2].o + 2);
            EXPECT_LE(b[2].x, 15);
            EXPECT_FALSE(isFinal(b)) << show(b);
            seen.insert({b[2].o, b[2].x});
        }
    }
    EXPECT_EQ(seen.size(), 104u);
}

TEST(Game5Rules, PlaysPerfectlyOnEveryBoard)
{
    const RowCoinModel<3> game;
    const std::vector<Outcome> outcome = game.solve();
    ASSERT_TRUE(matchesSolver(
        outcome, [&](int i) { return Verdict{game.over(i), isFinal(game.board(i)), isGood(game.board(i))}; },
        [&](int i) { return show(game.board(i)); }));
    for (int i = 0; i < game.boardCount(); ++i) {
        const Board b = game.board(i);
        if (isFinal(b)) continue;

        const int oSum = b[0].o + b[1].o + b[2].o;
        for (int start = 0; start < 3; ++start) {
            StartRow random(start);
            const Move m = computerChoice(b, random);
            ASSERT_TRUE(isLegal(b, m)) << show(b) << " start " << start;
            if (isGood(b)) {
                ASSERT_EQ(random.lastRange, b[m.row - 1].x - 1) << show(b);
                continue;
            }
            // A winning move, and one that moves O right: the computer cannot keep a won game going forever.
            const Board next = apply(b, m);
            ASSERT_EQ(outcome[RowCoinModel<3>::node(game.index(next), true)], Outcome::Loss) << show(b);
            ASSERT_GT(next[0].o + next[1].o + next[2].o, oSum) << show(b);
        }
    }
}
