// Game 5: one tick of the O coin's run round the ring and one pointer step of an X coin's drag, against a whole-scene
// copy of the ring measured in the same run.
#include "games/game4.h"
#include "games/shared/ringboard.h"
#include "support/benchhost.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

using namespace game4rules;

void BM_Game4RingTick(benchmark::State& state)
{
    // d1 0 < d2 3: O2 runs 45 degrees clockwise
    computerMoveTicks<Game4>(state, [](Game4& game) { game.setRing({0, 1, 2, 20}); });
}

void BM_Game4DragStep(benchmark::State& state)
{
    const auto place = [](Game4& game) {
        game.setRing({0, 2, 20, 22});   // X2 free from 1 to 19
        return ringboard::compartmentRect(2);
    };
    // Round the ring from 30 to 270 degrees, two degrees a step.
    dragSteps<Game4>(state, place, 120, [](int, int, int step) {
        const double a = (30 + 2 * step) * std::numbers::pi / 180;
        return std::pair{int(std::lround(320 + 205 * std::cos(a))), int(std::lround(240 + 205 * std::sin(a)))};
    });
}

} // namespace

BENCHMARK(wholeSceneToScreen<Game4>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game4RingTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game4DragStep)->Unit(benchmark::kMicrosecond);
