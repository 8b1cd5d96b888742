// A window stand-in for timing one game headless: real board layers on an image screen, a seeded random source.
#pragma once

#include "control/boardlayers.h"
#include "control/gamemodule.h"
#include "control/random.h"

class BenchHost : public GameHost {
public:
    BenchHost() { makeSprites(layers.sprites); layers.setScreen(&screen); }
    void setTimer1Enabled(bool on) override { timerOn = on; }
    void setBoardCursor(Qt::CursorShape) override {}
    void controllerEvent(ControllerEvent) override {}
    int currentLevel() const override { return 0; }
    PlayState playState() const override { return stComputerMove; }
    BoardLayers& board() override { return layers; }
    RandomSource& random() override { return rng; }

    BoardLayers layers;
    ImageScreen screen;
    ClockSeededRandom rng{42};
    bool timerOn = false;
};
