// One step of a keyboard selection in each of the nine games (a key pressed, the marks moved, the changed
// rectangles copied to the screen), beside the whole scene copied to the screen in the same run.
#include "control/keyboardplay.h"
#include "games/allgames.h"
#include "games/game0.h"
#include "support/benchhost.h"

#include <benchmark/benchmark.h>

namespace {

using Key = KeyboardPlay::Key;

// The selection steps right and left in turn over the game's start position: over the pieces (`target` 0) or, with
// a piece taken up, over its targets (`target` 1). Games with one piece have only targets, games that remove only
// pieces.
void BM_keySelectionStep(benchmark::State& state)
{
    BenchHost host;
    GameSet games = makeAllGames(host);
    GameModule& game = *games[std::size_t(state.range(0))];
    game.paintGame();
    game.newGame();
    BoardMarks marks(host.layers);
    KeyboardPlay keys(marks);
    keys.key(game, Key::right);
    if (state.range(1) == 1 && keys.step() == KeyboardPlay::Step::piece)
        keys.key(game, Key::take);
    const KeyboardPlay::Step stepped = keys.step();
    if (stepped == KeyboardPlay::Step::none) {
        state.SkipWithError("no selection: the game lists no moves");
        return;
    }
    bool right = true;
    for (auto _ : state) {
        keys.key(game, right ? Key::right : Key::left);
        right = !right;
    }
    if (keys.step() != stepped)
        state.SkipWithError("the selection changed its step");
    benchmark::DoNotOptimize(host.screen.image().constBits());
}
// Games 1 and 9 remove what is selected (pieces only); games 2 and 3 move their one coin (targets only).
BENCHMARK(BM_keySelectionStep)
    ->ArgNames({"game", "target"})
    ->Args({0, 0})->Args({8, 0})
    ->Args({1, 1})->Args({2, 1})
    ->ArgsProduct({{3, 4, 5, 6, 7}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(wholeSceneToScreen<Game0>)->Unit(benchmark::kMicrosecond);

} // namespace
