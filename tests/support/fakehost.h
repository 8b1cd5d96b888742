// A window stand-in for driving one game headless: board layers on an image screen, scripted random, a hand-cranked timer.
#pragma once

#include "control/boardlayers.h"
#include "control/gamemodule.h"
#include "support/scriptedrandom.h"

#include <functional>
#include <vector>

class FakeHost : public GameHost {
public:
    FakeHost() { makeSprites(layers.sprites); layers.setScreen(&screen); }

    void startTimer1(RunningAnimation& a) override
    {
        timerOn = true;
        animation = &a;
    }
    void stopTimer1() override
    {
        timerOn = false;
        animation = nullptr;
    }
    void setBoardCursor(Qt::CursorShape shape) override { cursor = shape; ++cursorChanges; }
    void controllerEvent(ControllerEvent code) override
    {
        events.push_back(code);
        if (onEvent) onEvent(code);
    }
    int currentLevel() const override { return level; }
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
    RunningAnimation* animation = nullptr;   // what Timer1 runs for, which "menu" would cancel
    Qt::CursorShape cursor = Qt::ArrowCursor;
    int cursorChanges = 0;
    std::vector<int> events;
    std::function<void(ControllerEvent)> onEvent;   // the controller calling back into the game
    int level = 0;
};
