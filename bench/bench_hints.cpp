// What hints and the game's record cost: a hint's step in each of the nine games (the moves listed, the good one
// found) and a position kept for the review (the board halved and packed), beside the whole scene copied to the
// screen in the same run.
#include "control/gamerecord.h"
#include "control/hint.h"
#include "games/allgames.h"
#include "games/game0.h"
#include "support/benchhost.h"

#include <benchmark/benchmark.h>

namespace {

// One of the nine games at its start position, on a host of its own.
struct StartedGame {
    BenchHost host;
    GameSet games = makeAllGames(host);
    GameModule& game;

    explicit StartedGame(int index) : game(*games[std::size_t(index)])
    {
        game.paintGame();
        game.newGame();
    }
};

// The third step, the good move itself, on the game's start position.
void BM_hintStep(benchmark::State& state)
{
    StartedGame started(int(state.range(0)));
    for (auto _ : state) {
        const Hint hint = hintAt(started.game.playerMoves(), hintSteps);
        benchmark::DoNotOptimize(hint.marks.data());
    }
}
BENCHMARK(BM_hintStep)->ArgName("game")->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

// One position of the record: the board as it stands after a move, halved with StretchCopy and packed as PNG.
void BM_recordPosition(benchmark::State& state)
{
    StartedGame started(int(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const QByteArray packed = packBoardPicture(started.host.layers.boardLayer);
        bytes = std::size_t(packed.size());
        benchmark::DoNotOptimize(packed.constData());
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_recordPosition)->ArgName("game")->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

BENCHMARK(wholeSceneToScreen<Game0>)->Unit(benchmark::kMicrosecond);

} // namespace
