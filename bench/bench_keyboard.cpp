// One keyboard selection step in games 2, 3 and 5: an arrow moves the taken-up piece's target (the piece redrawn over
// it, the outline moved) and the changed rectangles are copied to the screen; against a whole-scene copy.
#include "control/keyboardplay.h"
#include "games/game1.h"
#include "games/game2.h"
#include "games/game4.h"
#include "games/shared/ringboard.h"
#include "games/shared/squareboard.h"
#include "support/benchhost.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using Key = KeyboardPlay::Key;

// The position `place` sets, the keys `lead` pressed once, then every iteration one arrow, `forth` and `back` in
// turn: each must move the selection.
template <typename Game, typename Place>
void selectionSteps(benchmark::State& state, Place place, const std::vector<Key>& lead, Key forth, Key back)
{
    BenchHost host;
    Game game(host);
    game.paintGame();
    place(game, host.layers);
    host.layers.showChanges();
    KeyboardPlay keys(host.layers);
    for (const Key k : lead) keys.key(game, k);
    const auto before = keys.markedRect();
    keys.key(game, forth);
    const auto after = keys.markedRect();
    keys.key(game, back);
    if (keys.step() != KeyboardPlay::Step::target || !before || !after || *before == *after ||
        keys.markedRect() != before) {
        state.SkipWithError("the arrows do not move the target back and forth");
        return;
    }
    bool there = true;
    for (auto _ : state) {
        keys.key(game, there ? forth : back);
        there = !there;
    }
}

template <typename Game>
void placeCoin(Game& game, BoardLayers& layers, Square at)
{
    game.setCoinPos(at);
    squareboard::drawCoinAt(layers, layers.sprites.coinSprite, at);
}

void BM_Game1KeySelectionStep(benchmark::State& state)
{
    // The coin taken up over (11, 8), its target moved between there and (10, 8).
    selectionSteps<Game1>(state, [](Game1& game, BoardLayers& layers) { placeCoin(game, layers, {12, 8}); },
                          {Key::take}, Key::left, Key::right);
}

void BM_Game2KeySelectionStep(benchmark::State& state)
{
    // The coin taken up over (11, 10), its target moved between there and (11, 9) on the diagonal.
    selectionSteps<Game2>(state, [](Game2& game, BoardLayers& layers) { placeCoin(game, layers, {12, 10}); },
                          {Key::take}, Key::down, Key::up);
}

void BM_Game4KeySelectionStep(benchmark::State& state)
{
    // X1 taken up, its target moved between compartments 1 and 2.
    const auto place = [](Game4& game, BoardLayers& layers) {
        const game4rules::Ring ring{0, 12, 14, 16};
        game.setRing(ring);
        for (int coin = 0; coin < 4; ++coin)
            ringboard::drawAtCompartment(layers, ring[coin],
                                         coin < 2 ? layers.sprites.coinXSprite : layers.sprites.coinOSprite);
    };
    selectionSteps<Game4>(state, place, {Key::take, Key::take, Key::down}, Key::down, Key::up);
}

} // namespace

BENCHMARK(wholeSceneToScreen<Game1>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game1KeySelectionStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game2KeySelectionStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game4KeySelectionStep)->Unit(benchmark::kMicrosecond);
