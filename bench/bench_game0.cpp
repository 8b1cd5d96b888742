// One timer tick of game 1's animation, on the real board layers and an image screen.
#include "control/boardlayers.h"
#include "control/gamecontrol.h"
#include "control/random.h"
#include "games/game0.h"

#include <benchmark/benchmark.h>

namespace {

class BenchHost : public GameHost {
public:
    BenchHost() { layers.setScreen(&screen); }
    void setTimer1Enabled(bool on) override { timerOn = on; }
    void setBoardCursor(Qt::CursorShape) override {}
    void controllerEvent(int) override {}
    int gameLevel(int) const override { return 0; }
    int playState() const override { return stComputerMove; }
    BoardLayers& board() override { return layers; }
    RandomSource& random() override { return rng; }

    BoardLayers layers;
    ImageScreen screen;
    ClockSeededRandom rng{42};
    bool timerOn = false;
};

// Average over whole animations: most ticks only count, one in ten crosses or clears a block.
void BM_Game0TimerTick(benchmark::State& state)
{
    BenchHost host;
    Game0 game(host);
    std::int64_t ticks = 0;
    for (auto _ : state) {
        if (!host.timerOn) {
            state.PauseTiming();
            game.columnHeight = {12, 1};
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
        game.columnHeight = {12, 1};
        game.computerMove();
        game.animTick = 19;
        state.ResumeTiming();
        game.timerTick();  // tick 20: cross
        state.PauseTiming();
        game.animTick = 29;
        state.ResumeTiming();
        game.timerTick();  // tick 30: clear
    }
    state.SetItemsProcessed(state.iterations() * 2);
}

} // namespace

BENCHMARK(BM_Game0TimerTick);
BENCHMARK(BM_Game0DrawingTick)->Unit(benchmark::kMicrosecond);
