// A window stand-in for timing one game headless: real board layers on an image screen, a seeded random source.
#pragma once

#include "control/boardlayers.h"
#include "control/gamemodule.h"
#include "control/random.h"

#include <benchmark/benchmark.h>

class BenchHost : public GameHost {
public:
    BenchHost() { makeSprites(layers.sprites); layers.setScreen(&screen); }
    void startTimer1(RunningAnimation&) override { timerOn = true; }
    void stopTimer1() override { timerOn = false; }
    void setBoardCursor(Qt::CursorShape) override {}
    void controllerEvent(ControllerEvent) override {}
    int currentLevel() const override { return 0; }
    BoardLayers& board() override { return layers; }
    RandomSource& random() override { return rng; }

    BoardLayers layers;
    ImageScreen screen;
    ClockSeededRandom rng{42};
    bool timerOn = false;
};

// Hover and press on a piece at (x, y), and lift it with a one-pixel movement: a drag under way.
inline void pressAndLift(GameModule& game, int x, int y)
{
    game.mouseEvent({mouseMove, x, y});
    game.mouseEvent({mouseDown, x, y});
    game.mouseEvent({mouseMove, x, y + 1});
}

// The reference each game's figures are read against: the whole scene copied to the screen, as a full redraw would.
template <typename Game>
void wholeSceneToScreen(benchmark::State& state)
{
    BenchHost host;
    Game game(host);
    game.paintGame();
    for (auto _ : state) host.layers.showWholeScene();
}

// Every tick of the computer's move in turn, the move started again from the position `place` sets when it ends.
template <typename Game, typename Place>
void computerMoveTicks(benchmark::State& state, Place place)
{
    BenchHost host;
    Game game(host);
    game.paintGame();
    for (auto _ : state) {
        if (!host.timerOn) {
            state.PauseTiming();
            place(game);
            game.computerMove();
            state.ResumeTiming();
        }
        game.timerTick();
    }
}

// A drag under way: the piece `place` puts on the board (answering its square) is grabbed in its middle, then every
// iteration moves the pointer to `pointerAt(x, y, step)`, with x, y the grab point and step running through 1..period-1, 0.
template <typename Game, typename Place, typename PointerAt>
void dragSteps(benchmark::State& state, Place place, int period, PointerAt pointerAt)
{
    BenchHost host;
    Game game(host);
    game.paintGame();
    const TRect r = place(game);
    const int x = r.Left + 20;
    const int y = r.Top + 20;
    pressAndLift(game, x, y);
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % period;
        const auto [px, py] = pointerAt(x, y, step);
        game.mouseEvent({mouseMove, px, py});
    }
}
