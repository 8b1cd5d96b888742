// Game 9: one tick of the ball's flight and of the computer's move, one ball drag step, one hover step that
// outlines other cans and one keyboard selection step, against a whole-board copy.
#include "control/keyboardplay.h"
#include "games/game8.h"
#include "support/benchhost.h"

#include <benchmark/benchmark.h>

namespace {

constexpr Game8::Cans fullRow = 0xFFFF;

// Every tick of a whole flight in turn: the rise, the hit, the wait, the vanishing, the return.
void BM_Game8FlightTick(benchmark::State& state)
{
    BenchHost host;
    Game8 game(host);
    game.paintGame();
    for (auto _ : state) {
        if (!host.timerOn) {
            state.PauseTiming();
            game.wrongMoveReset();
            game.placeCans(fullRow);
            game.mouseEvent({mouseMove, 20, 370});
            game.mouseEvent({mouseDown, 20, 370});
            game.mouseEvent({mouseUp, 20, 370});
            state.ResumeTiming();
        }
        game.timerTick();
    }
}

// Every tick of the computer's move in turn, the outlining and the removal among them.
void BM_Game8ComputerTick(benchmark::State& state)
{
    computerMoveTicks<Game8>(state, [](Game8& game) { game.placeCans(fullRow); });
}

// The pointer moves to another can: the old can's outline is wiped and the new one drawn, each copied on its own.
void BM_Game8HoverStep(benchmark::State& state)
{
    BenchHost host;
    Game8 game(host);
    game.paintGame();
    game.placeCans(fullRow);
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 16;
        game.mouseEvent({mouseMove, 40 * step + 20, 200});
    }
}

// An arrow moves the keyboard's selection to the next can or pair along the full row, right to its end and back:
// the old outline wiped and the new one drawn, each copied to the screen.
void BM_Game8KeyboardStep(benchmark::State& state)
{
    BenchHost host;
    Game8 game(host);
    game.paintGame();
    game.placeCans(fullRow);
    BoardMarks marks(host.layers);
    KeyboardPlay keys(marks);
    keys.key(game, KeyboardPlay::Key::right);   // shows the selection on the first can
    const int pieces = int(game.playerMoves().size());
    int step = 0;
    for (auto _ : state) {
        keys.key(game, step < pieces - 1 ? KeyboardPlay::Key::right : KeyboardPlay::Key::left);
        step = (step + 1) % (2 * (pieces - 1));
    }
}

void BM_Game8DragStep(benchmark::State& state)
{
    BenchHost host;
    Game8 game(host);
    game.paintGame();
    game.mouseEvent({mouseMove, 20, 370});
    game.mouseEvent({mouseDown, 20, 370});
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 30;
        game.mouseEvent({mouseMove, 20 + 20 * step, 370});   // a new place every step
    }
}

} // namespace

BENCHMARK(wholeSceneToScreen<Game8>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game8FlightTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game8ComputerTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game8HoverStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game8DragStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game8KeyboardStep)->Unit(benchmark::kMicrosecond);
