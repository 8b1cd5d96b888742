// One timer tick of game 1's animation, on the real board layers and an image screen.
#include "games/game0.h"
#include "support/benchhost.h"

#include <benchmark/benchmark.h>

namespace {

// Average over whole animations: most ticks only count, one in ten crosses or clears a block.
void BM_Game0TimerTick(benchmark::State& state)
{
    BenchHost host;
    Game0 game(host);
    std::int64_t ticks = 0;
    for (auto _ : state) {
        if (!host.timerOn) {
            state.PauseTiming();
            game.setHeights({12, 1});
            game.computerMove();
            state.ResumeTiming();
        }
        game.timerTick();
        ++ticks;
    }
    state.SetItemsProcessed(ticks);
}

// The ticks that draw: a cross, or the clearing of a block, then the copies to the screen.
void BM_Game0DrawingTick(benchmark::State& state)
{
    BenchHost host;
    Game0 game(host);
    for (auto _ : state) {
        state.PauseTiming();
        game.setHeights({12, 1});
        game.computerMove();
        for (int tick = 1; tick < 20; ++tick) game.timerTick();
        state.ResumeTiming();
        game.timerTick();  // tick 20: cross
        state.PauseTiming();
        for (int tick = 21; tick < 30; ++tick) game.timerTick();
        state.ResumeTiming();
        game.timerTick();  // tick 30: clear
    }
    state.SetItemsProcessed(state.iterations() * 2);
}

} // namespace

BENCHMARK(BM_Game0TimerTick);
BENCHMARK(BM_Game0DrawingTick)->Unit(benchmark::kMicrosecond);
