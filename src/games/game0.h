// Game 1, two columns of blocks: the board, the player's press-and-release input and the computer's animation.
#pragma once

#include "control/gamemodule.h"
#include "games/game0rules.h"
#include "graphics/xbitmap.h"

class Game0 : public GameModule {
public:
    explicit Game0(GameHost& host) : m_host(host) {}

    bool isFinal() const override;
    void newGame() override;
    void computerMove() override;
    void paintGame() override;
    void mouseEvent(const MouseRecord& mouse) override;
    void timerTick() override;

    static TRect blockRect(int column, int level);
    // The block under (x, y), if any: only the inner band of a column and the lower 34 pixels of a cell respond.
    bool hitBlock(int x, int y);

    game0rules::Heights columnHeight{};
    bool overBlock = false;
    int hitColumn = 1;
    int hitLevel = 1;
    bool selecting = false;
    int moveColumn = 1;
    int blocksToRemove = 0;
    int animTick = 0;

private:
    void drawBlock(int column, int level);
    void clearBlock(int column, int level);
    void crossBlock(int column, int level);
    TXBitmap& boardLayer();

    GameHost& m_host;
};
