// A retrograde solver for the ring of game 5, written apart from the game's rules: it knows only how coins slide.
#pragma once

#include "games/game4rules.h"
#include "support/retrograde.h"

#include <vector>

namespace ringsolver {

using game4rules::Coin;
using game4rules::Ring;
using enum game4rules::Coin;

inline int next(int c, int step)
{
    return (c + step + 24) % 24;
}

// The ring as the tests see it: every way to place X1, X2, O1, O2 clockwise in that order, each coin free
// to slide either way over empty compartments; play stops as soon as either side is shut in.
class RingGame {
public:
    RingGame() : m_index(24 * 24 * 24 * 24, -1)
    {
        for (int key = 0; key < 24 * 24 * 24 * 24; ++key) {
            const Ring r{key / 13824, key / 576 % 24, key / 24 % 24, key % 24};
            if (clockwiseInOrder(r)) {
                m_index[key] = static_cast<int>(m_rings.size());
                m_rings.push_back(r);
            }
        }
        for (const Ring& r : m_rings) m_over.push_back(!canMove(r, false) || !canMove(r, true));
    }

    int ringCount() const { return static_cast<int>(m_rings.size()); }
    const Ring& ring(int i) const { return m_rings[i]; }
    int index(const Ring& r) const { return m_index[((r[X1] * 24 + r[X2]) * 24 + r[O1]) * 24 + r[O2]]; }
    bool over(int i) const { return m_over[i]; }
    static int node(int ring, bool xToMove) { return 2 * ring + (xToMove ? 1 : 0); }

    static bool occupied(const Ring& r, int c) { return r[X1] == c || r[X2] == c || r[O1] == c || r[O2] == c; }

    // visit(coin, to, direction) for every slide of the side's coins.
    template <class Visit>
    static void forEachSlide(const Ring& r, bool xSide, Visit visit)
    {
        const Coin first = xSide ? X1 : O1;
        for (Coin coin : {first, static_cast<Coin>(first + 1)}) {
            for (int step : {+1, -1}) {
                for (int c = next(r[coin], step); !occupied(r, c); c = next(c, step)) visit(coin, c, step);
            }
        }
    }

    // Empty compartments clockwise from O1 to O2: only the computer's moves change them.
    static int oRun(const Ring& r)
    {
        int n = 0;
        for (int c = next(r[O1], 1); c != r[O2]; c = next(c, 1)) ++n;
        return n;
    }

    std::vector<Outcome> solve() const
    {
        const auto slides = [this](int n, bool xSide, bool nextX, auto visit) {
            Ring r = m_rings[n / 2];
            forEachSlide(m_rings[n / 2], xSide, [&](Coin coin, int to, int) {
                const int from = r[coin];
                r[coin] = to;
                visit(node(index(r), nextX));
                r[coin] = from;
            });
        };
        return solveRetrograde(
            2 * ringCount(),
            [&](int n, auto visit) {
                if (!over(n / 2)) slides(n, n % 2 == 1, n % 2 == 0, visit);
            },
            // A slide can be slid back, so the positions before `n` are the other side's slides from here.
            [&](int n, auto visit) { slides(n, n % 2 == 0, n % 2 == 0, visit); });
    }

private:
    static bool clockwiseInOrder(const Ring& r)
    {
        std::vector<int> met;
        for (int c = r[X1], i = 0; i < 24; c = next(c, 1), ++i) {
            const auto here = met.size();
            for (Coin coin : {X1, X2, O1, O2}) {
                if (r[coin] == c) met.push_back(coin);
            }
            if (met.size() > here + 1) return false;  // two coins never share a compartment
        }
        return met == std::vector<int>{X1, X2, O1, O2};
    }
    static bool canMove(const Ring& r, bool xSide)
    {
        bool any = false;
        forEachSlide(r, xSide, [&](Coin, int, int) { any = true; });
        return any;
    }

    std::vector<int> m_index;
    std::vector<Ring> m_rings;
    std::vector<bool> m_over;
};

} // namespace ringsolver
