// A rig for one game's board: a fake host, the painted menu picture, mouse events, copied areas and pixel probes.
#pragma once

#include "control/boardlayers.h"
#include "support/fakehost.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

template <typename Game>
class BoardRig : public ::testing::Test {
public:   // open to the shared checks of the games' tests
    FakeHost host;
    Game game{host};
    std::vector<int> areas;   // pixels copied to the screen by each copy

    void SetUp() override
    {
        game.paintGame();
        host.screen.onShown = [this](const QRect& r) { areas.push_back(r.width() * r.height()); };
    }

    void mouse(MouseKind kind, int x, int y) { game.mouseEvent(MouseRecord{kind, x, y}); }

    QRgb screenPixel(int x, int y) const { return host.screenPixel(x, y); }
    static QRgb spritePixel(const TXBitmap& sprite, int x, int y) { return sprite.image().pixel(x, y) & 0xFFFFFFu; }

    // Pixels of the rectangle where the screen differs from the layer.
    int screenOff(const TXBitmap& layer, const TRect& r) const
    {
        int wrong = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                wrong += screenPixel(x, y) != (layer.image().pixel(x, y) & 0xFFFFFFu);
        return wrong;
    }
    // Pixels where the screen differs from boardLayer: none once nothing moves.
    int screenOffBoard(const TRect& r = wholeBoard) const { return screenOff(host.layers.boardLayer, r); }
    // Pixels where the screen differs from sceneLayer: none once a step is over.
    int screenOffScene() const { return screenOff(host.layers.sceneLayer, wholeBoard); }

    // Runs Timer1 until the game stops it, calling `check` after every tick with the areas that tick copied.
    // Answers how many ticks that took.
    int tickByTick(const std::function<void(int tick)>& check, int limit = 1000)
    {
        int tick = 0;
        while (host.timerOn && tick < limit) {
            ++tick;
            areas.clear();
            game.timerTick();
            SCOPED_TRACE(tick);
            check(tick);
            if (::testing::Test::HasFatalFailure())
                break;
        }
        return tick;
    }

    static constexpr TRect wholeBoard{0, 0, BoardLayers::width, BoardLayers::height};
};
