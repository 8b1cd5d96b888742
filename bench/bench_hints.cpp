// What hints and the game's record cost: a hint's step in each of the nine games (the moves listed, the good one
// found) and a position kept for the review (the board halved and packed), beside the whole scene copied to the
// screen in the same run.
#include "control/gamerecord.h"
#include "control/hint.h"
#include "games/allgames.h"
#include "support/benchhost.h"

#include <benchmark/benchmark.h>

namespace {

// The third step, the good move itself, on the game's start position.
void BM_hintStep(benchmark::State& state)
{
    BenchHost host;
    GameSet games = makeAllGames(host);
    GameModule& game = *games[std::size_t(state.range(0))];
    game.paintGame();
    game.newGame();
    for (auto _ : state) {
        const Hint hint = hintAt(game.playerMoves(), hintSteps);
        benchmark::DoNotOptimize(hint.marks.data());
    }
}
BENCHMARK(BM_hintStep)->ArgName("game")->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

// One position of the record: the board as it stands after a move, halved with StretchCopy and packed as PNG.
void BM_recordPosition(benchmark::State& state)
{
    BenchHost host;
    GameSet games = makeAllGames(host);
    GameModule& game = *games[std::size_t(state.range(0))];
    game.paintGame();
    game.newGame();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const QByteArray packed = packBoardPicture(host.layers.boardLayer);
        bytes = std::size_t(packed.size());
        benchmark::DoNotOptimize(packed.constData());
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_recordPosition)->ArgName("game")->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

// The reference: the whole scene copied to the screen, as a full redraw would.
void BM_wholeSceneToScreen(benchmark::State& state)
{
    BenchHost host;
    for (auto _ : state) host.layers.showWholeScene();
    benchmark::DoNotOptimize(host.screen.image().constBits());
}
BENCHMARK(BM_wholeSceneToScreen)->Unit(benchmark::kMicrosecond);

} // namespace
