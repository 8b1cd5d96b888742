// Game 1, two columns of blocks: the board, the player's press-and-release input and the computer's animation.
#pragma once

#include "control/gamemodule.h"
#include "games/game0rules.h"
#include "games/shared/animation.h"
#include "graphics/xbitmap.h"

#include <optional>

class Game0 : public GameModule {
public:
    explicit Game0(GameHost& host) : m_host(host), m_animation(host) {}

    bool isFinal() const override;
    void newGame() override;
    void computerMove() override;
    void paintGame() override;
    void mouseEvent(const MouseRecord& mouse) override;
    void timerTick() override;
    std::vector<BoardMove> playerMoves() const override;
    void makePlayerMove(int index) override;
    void liftPiece(int) override {}       // blocks are taken, not moved
    void putBackPiece() override {}
    QString positionInWords() const override;
    QString computerMoveInWords() const override;
    QString playerMoveInWords() const override;

    static TRect blockRect(int column, int level);
    struct Block {
        int column = 1;   // 1 left, 2 right
        int level = 1;    // 1 at the bottom
    };
    // The block under (x, y), if any: only the inner band of a column and the lower 34 pixels of a cell respond.
    std::optional<Block> hitBlock(int x, int y) const;

    const game0rules::Heights& heights() const { return m_height; }
    // Puts a position on the model alone, for tests and benchmarks; the board is not redrawn.
    void setHeights(const game0rules::Heights& heights) { m_height = heights; }
    bool selecting() const { return m_selecting; }

private:
    // Clears the blocks of `column` from `level` up and reports the player's move: a press and release's end.
    void takeBlocks(int column, int level);
    void drawBlock(int column, int level);
    void clearBlock(int column, int level);
    void crossBlock(int column, int level);
    // One tick of the computer's move: a cross on the top block, then its clearing; true once nothing is left to take.
    bool removalStep();
    TXBitmap& boardLayer();

    GameHost& m_host;
    game0rules::Heights m_height{};
    std::optional<Block> m_over;     // the block under the pointer at the last hover test
    bool m_selecting = false;        // pressed on m_over's block; the crosses are shown
    int m_blocksToRemove = 0;
    int m_animTick = 0;
    game0rules::Move m_computerMove;
    std::optional<game0rules::Move> m_playerMove;   // none before the player's first move of a game
    Animation m_animation;
};
