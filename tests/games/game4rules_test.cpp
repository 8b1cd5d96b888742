// Game 5's rules: the cases worth knowing by heart, the legal moves, and perfect play proven by a retrograde solver.
#include "games/game4rules.h"
#include "games/ringsolver.h"
#include "support/retrograde.h"
#include "support/scriptedrandom.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

using namespace game4rules;
using namespace ringsolver;

namespace {

std::string show(const Ring& r)
{
    return "X1 " + std::to_string(r[X1]) + " X2 " + std::to_string(r[X2]) + " O1 " + std::to_string(r[O1]) + " O2 "
        + std::to_string(r[O2]);
}

// The move's path, walked one compartment at a time in its direction, crosses no coin.
bool pathIsClear(const Ring& r, const Move& m)
{
    for (int c = next(m.from, m.direction); c != m.to; c = next(c, m.direction)) {
        if (RingGame::occupied(r, c)) return false;
    }
    return !RingGame::occupied(r, m.to);
}

} // namespace

TEST(Game4Rules, CasesWithTheirRandomDraws)
{
    struct Case {
        Ring ring;
        std::vector<int> script;
        Move move;
        int compartmentsTravelled;  // a fifteen-tick step each
        std::vector<int> ranges;
    };
    const Case cases[] = {
        {{0, 5, 10, 15}, {}, {O2, 15, 19, +1}, 4, {}},    // d1 4, d2 8: 60 ticks
        {{0, 3, 12, 20}, {}, {O1, 12, 7, -1}, 5, {}},     // d1 8, d2 3: 75 ticks
        {{5, 8, 12, 20}, {}, {O2, 20, 1, +1}, 5, {}},     // clockwise across compartment 0
        {{14, 19, 4, 10}, {}, {O1, 4, 23, -1}, 5, {}},    // counter-clockwise across compartment 0
        {{0, 1, 3, 23}, {}, {O1, 3, 2, -1}, 1, {}},       // shuts the player in
        // d1 = d2 = 3, s = 13: each O coin has room 16, ahead of it first, then behind it.
        {{0, 2, 6, 20}, {0, 0}, {O1, 6, 7, +1}, 1, {2, 16}},
        {{0, 2, 6, 20}, {0, 12}, {O1, 6, 19, +1}, 13, {2, 16}},
        {{0, 2, 6, 20}, {0, 13}, {O1, 6, 3, -1}, 3, {2, 16}},
        {{0, 2, 6, 20}, {0, 15}, {O1, 6, 5, -1}, 1, {2, 16}},
        {{0, 2, 6, 20}, {1, 2}, {O2, 20, 23, +1}, 3, {2, 16}},
        {{0, 2, 6, 20}, {1, 3}, {O2, 20, 7, -1}, 13, {2, 16}},
        {{0, 2, 6, 20}, {1, 15}, {O2, 20, 19, -1}, 1, {2, 16}},
        // d1 = d2 = 0: O1 has only the run between the O coins.
        {{0, 9, 10, 23}, {0, 11}, {O1, 10, 22, +1}, 12, {2, 12}},
        // Shut in (final, never asked): no endless redraw of a coin without room, and nothing moves.
        {{0, 21, 22, 23}, {}, {O1, 22, 22, +1}, 0, {}},
    };
    for (const Case& c : cases) {
        ScriptedRandom random(c.script);
        const Move m = computerChoice(c.ring, random);
        EXPECT_EQ(m, c.move) << show(c.ring);
        EXPECT_EQ(next(0, (m.to - m.from) * m.direction), c.compartmentsTravelled) << show(c.ring);
        EXPECT_EQ(random.ranges, c.ranges) << show(c.ring);
        EXPECT_TRUE(random.exhausted()) << show(c.ring);
    }

    struct FinalCase {
        Ring ring;
        bool final;
    };
    const FinalCase finals[] = {
        {{0, 1, 2, 23}, true},     // O2, X1, X2, O1 in a row: the player is shut in
        {{0, 21, 22, 23}, true},   // X2, O1, O2, X1 in a row: the computer is shut in
        {{22, 23, 0, 21}, true},
        {{5, 6, 7, 4}, true},
        {{0, 1, 2, 22}, false},    // X1 can still step back
        {{0, 20, 22, 23}, false},  // X2 and O1 one apart
        {{0, 1, 3, 23}, false},
    };
    for (const FinalCase& c : finals) EXPECT_EQ(isFinal(c.ring), c.final) << show(c.ring);
}

TEST(Game4Rules, StartsPutX1AtZeroAndNeverGiveAFinalRing)
{
    ScriptedRandom random({13, 5, 1});
    EXPECT_EQ(startRing(random), (Ring{0, 14, 20, 22}));
    EXPECT_EQ(random.ranges, (std::vector<int>{14, 6, 2}));

    std::set<Ring> seen;
    int scripts = 0;
    for (int a = 0; a < 14; ++a) {
        for (int b = 0; b < 19 - a; ++b) {
            for (int c = 0; c < 20 - a - b; ++c) {
                ScriptedRandom r({a, b, c});
                const Ring ring = startRing(r);
                ASSERT_EQ(r.ranges, (std::vector<int>{14, 19 - a, 20 - a - b}));
                EXPECT_EQ(ring[X1], 0);
                EXPECT_GE(ring[X2], 1);
                EXPECT_LE(ring[X2], 14);
                EXPECT_LT(ring[X2], ring[O1]);
                EXPECT_LT(ring[O1], ring[O2]);
                EXPECT_LE(ring[O2], 22);
                EXPECT_FALSE(isFinal(ring)) << show(ring);
                seen.insert(ring);
                ++scripts;
            }
        }
    }
    EXPECT_EQ(static_cast<int>(seen.size()), scripts);
}

TEST(Game4Rules, LegalMovesAreTheSlidesOverEmptyCompartments)
{
    const RingGame game;
    for (int i = 0; i < game.ringCount(); ++i) {
        const Ring& r = game.ring(i);
        std::set<std::pair<int, int>> slides;
        for (bool xSide : {false, true}) {
            RingGame::forEachSlide(r, xSide, [&](Coin coin, int to, int) { slides.insert({coin, to}); });
        }
        std::set<std::pair<int, int>> legal;
        for (Coin coin : {X1, X2, O1, O2}) {
            // The neighbours fence the coin in: the first coins met walking back and walking on.
            int back = next(r[coin], -1), on = next(r[coin], 1);
            while (!RingGame::occupied(r, back)) back = next(back, -1);
            while (!RingGame::occupied(r, on)) on = next(on, 1);
            ASSERT_EQ(r[behind(coin)], back) << show(r);
            ASSERT_EQ(r[ahead(coin)], on) << show(r);
            for (int to = -1; to <= 24; ++to) {
                if (isLegal(r, {coin, r[coin], to})) {
                    legal.insert({coin, to});
                    Ring moved = r;
                    moved[coin] = to;
                    ASSERT_EQ(apply(r, {coin, r[coin], to}), moved);
                }
                ASSERT_EQ(canMoveTo(r, coin, to), isLegal(r, {coin, r[coin], to}));
                ASSERT_FALSE(isLegal(r, {coin, r[ahead(coin)], to})) << show(r);
            }
            ASSERT_EQ(room(r, coin), static_cast<int>(std::count_if(legal.begin(), legal.end(), [&](auto& m) {
                          return m.first == coin;
                      }))) << show(r);
        }
        ASSERT_EQ(legal, slides) << show(r);

        // The player's list: each slide of an X coin once, with its direction; X1's first, each coin's targets
        // clockwise from the coin behind it.
        std::set<std::tuple<int, int, int>> xSlides;
        RingGame::forEachSlide(r, true, [&](Coin coin, int to, int step) { xSlides.insert({coin, to, step}); });
        const std::vector<Move> listed = legalMoves(r);
        std::set<std::tuple<int, int, int>> listedSet;
        std::pair<int, int> last{-1, -1};
        for (const Move& m : listed) {
            ASSERT_EQ(m.from, r[m.coin]) << show(r);
            listedSet.insert({m.coin, m.to, m.direction});
            const std::pair<int, int> place{m.coin, next(m.to, -r[behind(m.coin)])};
            ASSERT_LT(last, place) << show(r);
            last = place;
        }
        ASSERT_EQ(listed.size(), xSlides.size()) << show(r);
        ASSERT_EQ(listedSet, xSlides) << show(r);
    }
}

TEST(Game4Rules, PlaysPerfectlyOnEveryRing)
{
    const RingGame game;
    ASSERT_EQ(game.ringCount(), 24 * (23 * 22 * 21 / 6));  // X1 anywhere, the other three in order after it
    const std::vector<Outcome> outcome = game.solve();
    ASSERT_TRUE(matchesSolver(
        outcome, [&](int i) { return Verdict{game.over(i), isFinal(game.ring(i)), isGood(game.ring(i))}; },
        [&](int i) { return show(game.ring(i)); }));
    for (int i = 0; i < game.ringCount(); ++i) {
        const Ring& r = game.ring(i);
        if (isFinal(r)) continue;

        if (!isGood(r)) {
            // A winning move, and one that widens the run between the O coins, which the player cannot
            // touch: the computer cannot keep a won game going forever.
            ScriptedRandom random;
            const Move m = computerChoice(r, random);
            ASSERT_TRUE(isLegal(r, m)) << show(r);
            ASSERT_TRUE(pathIsClear(r, m)) << show(r);
            const Ring next = apply(r, m);
            ASSERT_EQ(outcome[RingGame::node(game.index(next), true)], Outcome::Loss) << show(r);
            ASSERT_GT(RingGame::oRun(next), RingGame::oRun(r)) << show(r);
            ASSERT_TRUE(random.ranges.empty());
            continue;
        }
        // From a good ring, each O coin that can move reaches every free compartment by exactly one draw.
        for (Coin coin : {O1, O2}) {
            const int reach = room(r, coin);
            if (reach == 0) continue;
            std::set<int> targets;
            for (int v = 0; v < reach; ++v) {
                ScriptedRandom random({coin - O1, v});
                const Move m = computerChoice(r, random);
                ASSERT_EQ(m.coin, coin);
                ASSERT_TRUE(isLegal(r, m)) << show(r);
                ASSERT_TRUE(pathIsClear(r, m)) << show(r);
                ASSERT_EQ(random.ranges, (std::vector<int>{2, reach})) << show(r);
                targets.insert(m.to);
            }
            ASSERT_EQ(static_cast<int>(targets.size()), reach) << show(r);
        }
    }
}
