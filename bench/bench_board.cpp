// Start-up and per-step costs of the board: painting the sprites, one animation step of a coin, the welcome picture.
#include "control/boardlayers.h"
#include "control/panels.h"

#include <benchmark/benchmark.h>

namespace {

void BM_makeSprites(benchmark::State& state)
{
    for (auto _ : state) {
        Sprites sprites;
        makeSprites(sprites);
        benchmark::DoNotOptimize(sprites.liftMarkSprite.image().constBits());
    }
}
BENCHMARK(BM_makeSprites)->Unit(benchmark::kMillisecond);

// What a game does on each 10 ms tick while a coin slides: restore where it was, draw it one pixel on, show both.
void BM_animationStep(benchmark::State& state)
{
    BoardLayers layers;
    makeSprites(layers.sprites);
    FillRect(layers.boardLayer, {0, 0, BoardLayers::width, BoardLayers::height}, pixelWord(0, 160, 0));
    ImageScreen screen;
    layers.setScreen(&screen);
    layers.showWholeBoard();
    int x = 0;
    for (auto _ : state) {
        layers.refreshScene();
        layers.drawSprite(layers.sprites.coinSprite, x, 220);
        layers.flushToScreen();
        x = x == 600 ? 0 : x + 1;
    }
    benchmark::DoNotOptimize(screen.image().constBits());
}
BENCHMARK(BM_animationStep)->Unit(benchmark::kMicrosecond);

void BM_paintWelcome(benchmark::State& state)
{
    BoardLayers layers;
    makeSprites(layers.sprites);
    for (auto _ : state) {
        paintWelcome(layers);
        benchmark::DoNotOptimize(layers.sceneLayer.image().constBits());
    }
}
BENCHMARK(BM_paintWelcome)->Unit(benchmark::kMicrosecond);

} // namespace
