// Rules of game 5, two O and two X coins on a ring of 24 compartments: start, good positions, the computer's choice.
#include "games/game4rules.h"

#include "control/random.h"

namespace game4rules {

namespace {

int wrap(int compartment)
{
    return ((compartment % compartments) + compartments) % compartments;
}

// Empty compartments met going clockwise from `from` to `to`.
int between(int from, int to)
{
    return wrap(to - from - 1);
}

} // namespace

Gaps gaps(const Ring& ring)
{
    return {between(ring[X2], ring[O1]), between(ring[O1], ring[O2]), between(ring[O2], ring[X1])};
}

Coin behind(Coin coin)
{
    return static_cast<Coin>((coin + 3) % 4);
}

Coin ahead(Coin coin)
{
    return static_cast<Coin>((coin + 1) % 4);
}

int room(const Ring& ring, Coin coin)
{
    return between(ring[behind(coin)], ring[ahead(coin)]) - 1;
}

bool canMoveTo(const Ring& ring, Coin coin, int compartment)
{
    if (compartment < 0 || compartment >= compartments || compartment == ring[coin]) return false;
    const int back = ring[behind(coin)];
    return wrap(compartment - back) >= 1 && wrap(compartment - back) <= between(back, ring[ahead(coin)]);
}

bool isLegal(const Ring& ring, const Move& move)
{
    return move.coin >= X1 && move.coin <= O2 && move.from == ring[move.coin]
        && canMoveTo(ring, move.coin, move.to);
}

Ring apply(Ring ring, const Move& move)
{
    ring[move.coin] = move.to;
    return ring;
}

std::vector<Move> legalMoves(const Ring& ring)
{
    std::vector<Move> moves;
    for (const Coin coin : {X1, X2}) {
        int direction = -1;
        for (int to = wrap(ring[behind(coin)] + 1); to != ring[ahead(coin)]; to = wrap(to + 1)) {
            if (to == ring[coin])
                direction = +1;
            else
                moves.push_back({coin, ring[coin], to, direction});
        }
    }
    return moves;
}

Ring startRing(RandomSource& random)
{
    Ring ring;
    ring[X1] = 0;
    ring[X2] = 1 + random.uniform(14);
    ring[O1] = ring[X2] + 1 + random.uniform(20 - ring[X2]);
    ring[O2] = ring[O1] + 1 + random.uniform(22 - ring[O1]);
    return ring;
}

bool isFinal(const Ring& ring)
{
    const Gaps g = gaps(ring);
    const int xs = between(ring[X1], ring[X2]);
    return (g.d2 == 0 && xs == 0 && g.d1 == 0) || (g.d1 == 0 && g.s == 0 && g.d2 == 0);
}

bool isGood(const Ring& ring)
{
    const Gaps g = gaps(ring);
    return g.d1 == g.d2;
}

Move computerChoice(const Ring& ring, RandomSource& random)
{
    const Gaps g = gaps(ring);
    if (g.d2 < g.d1) return {O1, ring[O1], wrap(ring[X2] + g.d2 + 1), -1};
    if (g.d1 < g.d2) return {O2, ring[O2], wrap(ring[X1] - g.d1 - 1), +1};

    // A coin without room is drawn again; when both are shut in (a final ring) there is nothing to move.
    if (room(ring, O1) == 0 && room(ring, O2) == 0) return {O1, ring[O1], ring[O1], +1};
    Coin coin;
    do {
        coin = static_cast<Coin>(O1 + random.uniform(2));
    } while (room(ring, coin) == 0);
    const int steps = 1 + random.uniform(room(ring, coin));
    // Clockwise up to the coin ahead, then on from just past the coin behind: each free compartment once.
    int at = ring[coin];
    int direction = +1;
    for (int i = 0; i < steps; ++i) {
        at = wrap(at + 1);
        if (at == ring[ahead(coin)]) {
            at = wrap(ring[behind(coin)] + 1);
            direction = -1;
        }
    }
    return {coin, ring[coin], at, direction};
}

} // namespace game4rules
