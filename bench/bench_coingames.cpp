// The coin games 2, 3, 4, 6, 7 and 8: one tick of the computer's slide, one pointer step of a drag and one keyboard
// selection step, against a whole-board copy.
#include "control/keyboardplay.h"
#include "games/game1.h"
#include "games/game2.h"
#include "games/game3.h"
#include "games/game5.h"
#include "games/game6.h"
#include "games/game7.h"
#include "games/shared/squareboard.h"
#include "support/benchhost.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Game1SlideTick(benchmark::State& state)
{
    computerMoveTicks<Game1>(state, [](Game1& game) { game.setCoinPos({15, 0}); });   // fifteen squares left
}

void BM_Game2SlideTick(benchmark::State& state)
{
    computerMoveTicks<Game2>(state, [](Game2& game) { game.setCoinPos({11, 11}); });   // eleven squares down the diagonal
}

void BM_Game3SlideTick(benchmark::State& state)
{
    // Gaps 15 and 2: thirteen squares right.
    computerMoveTicks<Game3>(state, [](Game3& game) { game.setRows({{{0, 15}, {0, 2}}}); });
}

void BM_Game5SlideTick(benchmark::State& state)
{
    // Heaps 14, 1, 0: row 1's heap goes to 1, thirteen squares right.
    computerMoveTicks<Game5>(state, [](Game5& game) { game.setRows({{{0, 15}, {0, 2}, {0, 1}}}); });
}

// Games 7 and 8: the coin furthest right slides or is dragged across the row.
template <typename Game, typename Position>
auto placeRow(const Position& position)
{
    return [position](Game& game) {
        game.setPosition(position);
        return CoinSlideGame::squareRect(15);
    };
}

game7rules::Position goldenRow()
{
    game7rules::Position p;
    p.square = {1, 15};
    p.count = 2;
    p.golden = 2;
    return p;
}

void BM_Game6SlideTick(benchmark::State& state)
{
    computerMoveTicks<Game6>(state, placeRow<Game6>(game6rules::fromCoins({0, 15})));   // fourteen squares left
}

void BM_Game7SlideTick(benchmark::State& state)
{
    computerMoveTicks<Game7>(state, placeRow<Game7>(goldenRow()));   // the golden coin goes next to the other one
}

// The piece that `place` puts on the board and answers the square of, grabbed and dragged (dx, dy) per step.
template <typename Game, typename Place>
void straightDragSteps(benchmark::State& state, Place place, int dx, int dy)
{
    dragSteps<Game>(state, place, 100, [dx, dy](int x, int y, int step) { return std::pair{x + dx * step, y + dy * step}; });
}

template <typename Game>
TRect placeCoin(Game& game, Square at)
{
    game.setCoinPos(at);
    return squareboard::cellRect(at);
}

void BM_Game1DragStep(benchmark::State& state)
{
    straightDragSteps<Game1>(state, [](Game1& game) { return placeCoin(game, {12, 8}); }, -3, 0);
}

void BM_Game2DragStep(benchmark::State& state)
{
    straightDragSteps<Game2>(state, [](Game2& game) { return placeCoin(game, {12, 10}); }, -3, 3);
}

void BM_Game3DragStep(benchmark::State& state)
{
    // The X coin of the last row, from column 15 leftwards.
    const auto place = [](Game3& game) {
        game.setRows({{{0, 15}, {0, 15}}});
        return game.board().rowCellRect(15, 2);
    };
    straightDragSteps<Game3>(state, place, -3, 0);
}

void BM_Game5DragStep(benchmark::State& state)
{
    const auto place = [](Game5& game) {
        game.setRows({{{0, 15}, {0, 15}, {0, 15}}});
        return game.board().rowCellRect(15, 3);
    };
    straightDragSteps<Game5>(state, place, -3, 0);
}

void BM_Game6DragStep(benchmark::State& state)
{
    straightDragSteps<Game6>(state, placeRow<Game6>(game6rules::fromCoins({0, 15})), -3, 0);
}

void BM_Game7DragStep(benchmark::State& state)
{
    straightDragSteps<Game7>(state, placeRow<Game7>(goldenRow()), -3, 0);
}

// A keyboard selection under way: the position `place` sets, the keys `lift` that take a piece up, then every
// iteration one arrow moves its target a square, `span` squares left and as many back.
template <typename Game, typename Place>
void keyTargetSteps(benchmark::State& state, Place place, std::vector<KeyboardPlay::Key> lift, int span)
{
    BenchHost host;
    Game game(host);
    game.paintGame();
    place(game);
    BoardMarks marks(host.layers);
    KeyboardPlay keys(marks);
    for (const KeyboardPlay::Key key : lift) keys.key(game, key);
    if (keys.step() != KeyboardPlay::Step::target)
        state.SkipWithError("no piece taken up");
    int step = 0;
    for (auto _ : state) {
        keys.key(game, step < span ? KeyboardPlay::Key::left : KeyboardPlay::Key::right);
        step = (step + 1) % (2 * span);
    }
}

using Key = KeyboardPlay::Key;

void BM_Game3KeyStep(benchmark::State& state)
{
    // Row 2's X coin taken up towards column 14, its target then between columns 14 and 4.
    const auto place = [](Game3& game) { game.setRows({{{0, 15}, {0, 15}}}); };
    keyTargetSteps<Game3>(state, place, {Key::left, Key::down, Key::take}, 10);
}

void BM_Game5KeyStep(benchmark::State& state)
{
    const auto place = [](Game5& game) { game.setRows({{{0, 15}, {0, 15}, {0, 15}}}); };
    keyTargetSteps<Game5>(state, place, {Key::left, Key::down, Key::down, Key::take}, 10);
}

void BM_Game6KeyStep(benchmark::State& state)
{
    // The coin on square 15 taken up towards 14, beside a coin on 2.
    keyTargetSteps<Game6>(state, placeRow<Game6>(game6rules::fromCoins({2, 15})), {Key::left, Key::right, Key::take},
                          10);
}

void BM_Game7KeyStep(benchmark::State& state)
{
    keyTargetSteps<Game7>(state, placeRow<Game7>(goldenRow()), {Key::left, Key::right, Key::take}, 10);
}

} // namespace

BENCHMARK(wholeSceneToScreen<Game1>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game1SlideTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game2SlideTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game3SlideTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game5SlideTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game6SlideTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game7SlideTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game1DragStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game2DragStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game3DragStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game5DragStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game6DragStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game7DragStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game3KeyStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game5KeyStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game6KeyStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game7KeyStep)->Unit(benchmark::kMicrosecond);
