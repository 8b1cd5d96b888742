// A rig for games 4 and 6: the coin-board rig with rows of O and X coins placed, grabbed and checked on the screen.
#pragma once

#include "games/shared/coinboard.h"
#include "games/shared/rowcoingame.h"

#include <cstdlib>

template <typename Game>
class RowCoinBoard : public CoinBoard<Game> {
public:
    using Rows = typename Game::Rows;
    static constexpr int rowCount = int(std::tuple_size_v<Rows>);

    static Rows sameRows(rowcoins::Row row)
    {
        Rows rows;
        rows.fill(row);
        return rows;
    }

    TRect cell(int column, int row) const { return this->game.board().rowCellRect(column, row); }
    int rowTop(int row) const { return cell(0, row).Top; }

    // Puts the coins on the model and the board, as finished moves would leave them.
    void placeRows(const Rows& rows)
    {
        BoardLayers& layers = this->host.layers;
        const RowBoard& board = this->game.board();
        for (int r = 1; r <= rowCount; ++r) {
            board.rowClearCell(layers, this->game.rows()[r - 1].o, r);
            board.rowClearCell(layers, this->game.rows()[r - 1].x, r);
        }
        this->game.setRows(rows);
        for (int r = 1; r <= rowCount; ++r) {
            board.rowDrawSprite(layers, rows[r - 1].o, r, layers.sprites.coinOSprite);
            board.rowDrawSprite(layers, rows[r - 1].x, r, layers.sprites.coinXSprite);
        }
        layers.showChanges();
    }

    // Press on the row's X coin at offset (20, 20) inside its square, and lift it with a one-pixel movement.
    void grabX(int row)
    {
        const TRect r = cell(this->game.rows()[row - 1].x, row);
        this->grabAt(r.Left + 20, r.Top + 20);
    }

    bool oShownAt(int x, int y) const { return this->spriteShownAt(this->host.layers.sprites.coinOSprite, x, y); }
    bool xShownAt(int x, int y) const { return this->spriteShownAt(this->host.layers.sprites.coinXSprite, x, y); }

    // The screen shows the model: each coin on its square, every other square of the rows empty, nothing else.
    bool showsOnlyTheCoins() const
    {
        for (int r = 1; r <= rowCount; ++r)
            for (int c = 0; c < 16; ++c) {
                const TRect s = cell(c, r);
                const rowcoins::Row& row = this->game.rows()[r - 1];
                const bool shown = c == row.o   ? oShownAt(s.Left, s.Top)
                                   : c == row.x ? xShownAt(s.Left, s.Top)
                                                : this->screenPixel(s.Left + 20, s.Top + 20) == 0xFFFFF3u;
                if (!shown)
                    return false;
            }
        return this->screenOffBoard() == 0;
    }
};

// The computer's move from `rows` with the scripted `draws`, run tick by tick: the O coin advances 2 pixels per tick,
// only the rectangle it spans is copied to the screen, and the move is reported, settled, on its last tick.
template <typename Game>
inline void checkRowSlide(RowCoinBoard<Game>& rig, const typename Game::Rows& rows, std::vector<int> draws,
                          const rowcoins::Move& move, int ticks)
{
    SCOPED_TRACE(testing::Message() << "row " << move.row << ": " << move.from << " to " << move.to);
    FakeHost& host = rig.host;
    rig.placeRows(rows);
    host.scripted = ScriptedRandom(draws);
    host.events.clear();
    bool settled = false;
    host.onEvent = [&](ControllerEvent) {
        settled = !host.timerOn && rig.game.rows()[move.row - 1].o == move.to && rig.showsOnlyTheCoins();
    };
    rig.game.computerMove();
    ASSERT_EQ(rig.game.target(), move);
    ASSERT_TRUE(host.timerOn);
    const TRect start = rig.cell(move.from, move.row);
    EXPECT_EQ(rig.runSlide(host.layers.sprites.coinOSprite, start, move.to > move.from ? 2 : -2, 0), ticks);
    EXPECT_EQ(ticks, 20 * std::abs(move.to - move.from) - 7);
    EXPECT_EQ(host.events, std::vector<int>{evComputerMoved});
    EXPECT_TRUE(settled);   // snapped onto its square, no stray frame, before the report
    host.onEvent = nullptr;
    host.events.clear();
    rig.game.timerTick();   // a stray tick after the end changes nothing
    EXPECT_TRUE(host.events.empty());
}
