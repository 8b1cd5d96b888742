// Game 4's rules: the cases worth knowing by heart, the legal moves, and perfect play proven by a retrograde solver.
#include "games/game3rules.h"
#include "support/retrograde.h"
#include "support/scriptedrandom.h"

#include <gtest/gtest.h>

#include <set>

using namespace game3rules;

namespace {

std::string show(const Board& b)
{
    return "O" + std::to_string(b[0].o) + " X" + std::to_string(b[0].x) + " / O" + std::to_string(b[1].o) + " X"
        + std::to_string(b[1].x);
}

int oSum(const Board& b)
{
    return b[0].o + b[1].o;
}

} // namespace

TEST(Game3Rules, CasesWithTheirRandomDraws)
{
    struct Case {
        Board board;
        std::vector<int> script;
        Move move;
        std::vector<int> ranges;
    };
    const Case cases[] = {
        {{{{3, 9}, {0, 4}}}, {}, {Coin::O, 1, 3, 5}, {}},        // gaps 6 and 4: row 1 evens up
        {{{{0, 4}, {3, 9}}}, {}, {Coin::O, 2, 3, 5}, {}},
        {{{{0, 1}, {6, 15}}}, {}, {Coin::O, 2, 6, 14}, {}},      // shuts the player in
        {{{{4, 12}, {4, 12}}}, {0}, {Coin::O, 2, 4, 5}, {11}},   // equal X columns: row 2, 11 free columns
        {{{{4, 12}, {4, 12}}}, {7}, {Coin::O, 2, 4, 0}, {11}},   // stepping past X wraps to column 0
        {{{{4, 12}, {4, 12}}}, {10}, {Coin::O, 2, 4, 3}, {11}},
        {{{{2, 9}, {0, 7}}}, {6}, {Coin::O, 1, 2, 0}, {8}},      // row 1's X stands further right
        {{{{0, 2}, {0, 2}}}, {0}, {Coin::O, 2, 0, 1}, {1}},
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
        {{{{0, 1}, {0, 1}}}, true},       // the computer is shut in
        {{{{14, 15}, {14, 15}}}, true},   // the player is shut in
        {{{{0, 1}, {14, 15}}}, false},
        {{{{14, 15}, {0, 1}}}, false},
        {{{{0, 2}, {0, 1}}}, false},
        {{{{13, 15}, {14, 15}}}, false},
    };
    for (const FinalCase& c : finals) EXPECT_EQ(isFinal(c.board), c.final) << show(c.board);
}

TEST(Game3Rules, StartsDrawORowByRowAndNeverGiveAFinalBoard)
{
    ScriptedRandom random({0, 0, 10, 3});
    EXPECT_EQ(startBoard(random), (Board{{{0, 15}, {10, 12}}}));
    EXPECT_EQ(random.ranges, (std::vector<int>{11, 14, 11, 4}));

    // Every script the draws allow: O in 0..10, X two to fifteen columns right of it, never final.
    std::set<std::pair<int, int>> seen;
    for (int o = 0; o < 11; ++o) {
        for (int v = 0; v < 14 - o; ++v) {
            ScriptedRandom r({o, v, o, v});
            const Board b = startBoard(r);
            ASSERT_EQ(b[0], b[1]);
            EXPECT_GE(b[0].x, b[0].o + 2);
            EXPECT_LE(b[0].x, 15);
            EXPECT_FALSE(isFinal(b)) << show(b);
            seen.insert({b[0].o, b[0].x});
        }
    }
    EXPECT_EQ(seen.size(), 99u);  // each draw gives its own row
}

TEST(Game3Rules, LegalMovesAreTheSlidesOverEmptySquares)
{
    const RowCoinModel<2> game;
    for (int i = 0; i < game.boardCount(); ++i) {
        const Board b = game.board(i);
        for (bool xSide : {false, true}) {
            const Coin coin = xSide ? Coin::X : Coin::O;
            std::set<std::pair<int, int>> slides;
            game.forEachSlide(i, xSide, [&](int row, int from, int to, int next) {
                slides.insert({row, to});
                ASSERT_EQ(game.index(apply(b, {coin, row, from, to})), next);
            });
            std::set<std::pair<int, int>> legal;
            for (int row = 0; row <= 3; ++row) {
                for (int to = -1; to <= 16; ++to) {
                    const int from = row >= 1 && row <= 2 ? (xSide ? b[row - 1].x : b[row - 1].o) : 0;
                    if (isLegal(b, {coin, row, from, to})) legal.insert({row, to});
                    // A move naming the other coin's square as its start is refused.
                    if (row >= 1 && row <= 2) {
                        const int otherSquare = xSide ? b[row - 1].o : b[row - 1].x;
                        ASSERT_FALSE(isLegal(b, {coin, row, otherSquare, to})) << show(b);
                    }
                }
            }
            ASSERT_EQ(legal, slides) << show(b) << (xSide ? " X" : " O");
            // The list: each of them once, row 1 first and left to right; none once a side is shut in.
            std::vector<std::pair<int, int>> listed;
            for (const Move& m : legalMoves(b, coin)) {
                ASSERT_TRUE(isLegal(b, m)) << show(b);
                ASSERT_EQ(m.coin, coin);
                listed.push_back({m.row, m.to});
            }
            std::vector<std::pair<int, int>> inOrder(legal.begin(), legal.end());
            if (game.over(i)) inOrder.clear();
            ASSERT_EQ(listed, inOrder) << show(b);
        }
    }
}

TEST(Game3Rules, PlaysPerfectlyOnEveryBoard)
{
    const RowCoinModel<2> game;
    const std::vector<Outcome> outcome = game.solve();
    ASSERT_TRUE(matchesSolver(
        outcome, [&](int i) { return Verdict{game.over(i), isFinal(game.board(i)), isGood(game.board(i))}; },
        [&](int i) { return show(game.board(i)); }));
    for (int i = 0; i < game.boardCount(); ++i) {
        const Board b = game.board(i);
        if (isFinal(b)) continue;

        if (!isGood(b)) {
            // A winning move, and one that moves O right: the computer cannot keep a won game going forever.
            ScriptedRandom random;
            const Move m = computerChoice(b, random);
            ASSERT_TRUE(isLegal(b, m)) << show(b);
            const Board next = apply(b, m);
            ASSERT_EQ(outcome[RowCoinModel<2>::node(game.index(next), true)], Outcome::Loss) << show(b);
            ASSERT_GT(oSum(next), oSum(b)) << show(b);
            ASSERT_TRUE(random.ranges.empty());
            continue;
        }
        // From a good board every free column of the chosen row is drawn by exactly one value.
        ScriptedRandom first({0});
        const Move m0 = computerChoice(b, first);
        const Row& row = b[m0.row - 1];
        ASSERT_EQ(first.ranges, (std::vector<int>{row.x - 1})) << show(b);
        std::set<int> targets;
        for (int v = 0; v < row.x - 1; ++v) {
            ScriptedRandom random({v});
            const Move m = computerChoice(b, random);
            ASSERT_EQ(m.row, m0.row);
            ASSERT_TRUE(isLegal(b, m)) << show(b);
            targets.insert(m.to);
        }
        ASSERT_EQ(targets.size(), static_cast<std::size_t>(row.x - 1)) << show(b);
    }
}
