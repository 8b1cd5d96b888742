// A window stand-in for driving one game headless: board layers on an image screen, scripted random, a hand-cranked timer.
#pragma once

#include "control/boardlayers.h"
#include "control/gamecontrol.h"
#include "control/gamemodule.h"
#include "support/scriptedrandom.h"

#include <vector>

class FakeHost : public GameHost {
public:
    FakeHost() { layers.setScreen(&screen); }

    void setTimer1Enabled(bool enabled) override { timerOn = enabled; }
    void setBoardCursor(Qt::CursorShape shape) override { cursor = shape; ++cursorChanges; }
    void controllerEvent(int code) override { events.push_back(code); }
    int gameLevel(int) const override { return level; }
    int playState() const override { return state; }
    BoardLayers& board() override { return layers; }
    RandomSource& random() override { return scripted; }

    // Ticks until the game switches the timer off; answers how many ticks that took.
    int runTimer(GameModule& game, int limit = 100000)
    {
        int ticks = 0;
        while (timerOn && ticks < limit) {
            game.timerTick();
            ++ticks;
        }
        return ticks;
    }
    QRgb screenPixel(int x, int y) const { return screen.image().pixel(x, y) & 0xFFFFFFu; }

    BoardLayers layers;
    ImageScreen screen;
    ScriptedRandom scripted;
    bool timerOn = false;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    int cursorChanges = 0;
    std::vector<int> events;
    int level = 0;
    int state = stPlayerMove;
};
