// Games 2 and 3: one tick of the computer's slide and one pointer step of a drag, against a whole-board copy.
#include "games/game1.h"
#include "games/game2.h"
#include "games/squareboard.h"
#include "support/benchhost.h"

#include <benchmark/benchmark.h>

namespace {

// The reference: what a redraw of the whole board on every step would cost at the least.
void BM_WholeSceneToScreen(benchmark::State& state)
{
    BenchHost host;
    squareboard::paintSquareBoard(host.layers);
    for (auto _ : state) host.layers.showWholeScene();
}

template <typename Game>
void slideTicks(benchmark::State& state, Square from)
{
    BenchHost host;
    Game game(host);
    game.paintGame();
    for (auto _ : state) {
        if (!host.timerOn) {
            state.PauseTiming();
            game.setCoinPos(from);
            game.computerMove();
            state.ResumeTiming();
        }
        game.timerTick();
    }
}

void BM_Game1SlideTick(benchmark::State& state)
{
    slideTicks<Game1>(state, {15, 0});   // fifteen squares left
}

void BM_Game2SlideTick(benchmark::State& state)
{
    slideTicks<Game2>(state, {11, 11});   // eleven squares down the diagonal
}

template <typename Game>
void dragSteps(benchmark::State& state, Square at, int dx, int dy)
{
    BenchHost host;
    Game game(host);
    game.paintGame();
    game.setCoinPos(at);
    const TRect r = squareboard::cellRect(at);
    const int x = r.Left + 20;
    const int y = r.Top + 20;
    game.mouseEvent({mouseMove, x, y});
    game.mouseEvent({mouseDown, x, y});
    game.mouseEvent({mouseMove, x, y + 1});
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 100;
        game.mouseEvent({mouseMove, x + dx * step, y + dy * step});
    }
}

void BM_Game1DragStep(benchmark::State& state)
{
    dragSteps<Game1>(state, {12, 8}, -3, 0);
}

void BM_Game2DragStep(benchmark::State& state)
{
    dragSteps<Game2>(state, {12, 10}, -3, 3);
}

} // namespace

BENCHMARK(BM_WholeSceneToScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game1SlideTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game2SlideTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game1DragStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game2DragStep)->Unit(benchmark::kMicrosecond);
