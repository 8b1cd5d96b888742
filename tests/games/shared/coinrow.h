// A rig for games 7 and 8, the coins on one row: grabbing a coin on its square and the computer's slide tick by tick.
#pragma once

#include "games/shared/coinboard.h"
#include "games/shared/coinslidegame.h"
#include "support/boardrig.h"

#include <gtest/gtest.h>

#include <vector>

template <typename Game>
class CoinRow : public BoardRig<Game> {
public:
    // A new game at `level` with the given draws for its start position; answers whether they were all used.
    bool startLevel(int level, std::vector<int> draws)
    {
        this->host.level = level;
        this->host.scripted = ScriptedRandom(draws);
        this->game.newGame();
        return this->host.scripted.exhausted();
    }
    // Press on the coin of `square` at offset (20, 20) and lift it with a one-pixel movement.
    void grabSquare(int square) { this->grabAt(40 * square + 20, 240); }

    // The computer's slide from the position set up, run tick by tick: the sprite moves 2 pixels left per tick, each
    // tick copies only the 42 x 40 rectangle spanning its last two places, and the move is reported on the last tick.
    // Answers the number of ticks.
    int runComputerSlide(const coinslide::Move& expected, const TXBitmap& sprite)
    {
        FakeHost& host = this->host;
        this->game.computerMove();
        EXPECT_EQ(this->game.computerTarget(), expected);
        EXPECT_TRUE(host.timerOn);
        const int ticks = this->runSlide(sprite, CoinSlideGame::squareRect(expected.from), -2, 0);
        EXPECT_EQ(host.events, std::vector<int>{evComputerMoved});
        host.events.clear();
        this->game.timerTick();   // a stray tick after the end changes nothing
        EXPECT_TRUE(host.events.empty());
        return ticks;
    }
};
