// The coin games' rows through the real program, read from the screen: games 4 and 6's O and X coins, and the coins
// (the golden one among them) of games 7 and 8's row.
#pragma once

#include "e2e.h"

#include "control/sprites.h"
#include "games/shared/rowcoinrules.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

namespace e2e {

// How far a 40 x 40 square of the board picture is from a sprite (or from an empty square): the summed channel
// differences over its inside, so that small differences in the letters' smoothing do not matter.
inline long distance(const QImage& board, QPoint at, const TXBitmap* sprite)
{
    long sum = 0;
    for (int y = 2; y < 38; ++y)
        for (int x = 2; x < 38; ++x) {
            const QRgb shown = board.pixel(at + QPoint(x, y));
            const QRgb wanted = sprite ? sprite->image().pixel(x, y) : QRgb(keyColourPixel);
            sum += std::abs(qRed(shown) - qRed(wanted)) + std::abs(qGreen(shown) - qGreen(wanted)) +
                   std::abs(qBlue(shown) - qBlue(wanted));
        }
    return sum;
}

// The O and X columns of every row as the screen shows them, each square taken for the nearest of an empty square,
// the O coin and the X coin; nothing while a row does not show one O left of one X (a coin on its way).
template <std::size_t N>
std::optional<rowcoins::Rows<N>> rowsShown(Session& s, int top)
{
    const QImage board = s.grab(box1);
    rowcoins::Rows<N> rows;
    for (int r = 0; r < int(N); ++r) {
        int o = -1, x = -1, coins = 0;
        for (int c = 0; c < 16; ++c) {
            const QPoint at(40 * c, top + 40 * r);
            const long empty = distance(board, at, nullptr);
            const long isO = distance(board, at, &sprites().coinOSprite);
            const long isX = distance(board, at, &sprites().coinXSprite);
            if (isO < empty && isO < isX) {
                o = c;
                ++coins;
            } else if (isX < empty && isX < isO) {
                x = c;
                ++coins;
            }
        }
        if (coins != 2 || o < 0 || x < 0 || o >= x)
            return std::nullopt;
        rows[r] = rowcoins::Row{o, x};
    }
    return rows;
}

enum class Coin { none, plain, golden };

// What the row shows, square by square, judged by the coin's face left of its middle (clear of the euro sign).
inline std::array<Coin, 16> rowShown(Session& s)
{
    const QImage board = s.grab(box1);
    std::array<Coin, 16> row{};
    for (int n = 0; n < 16; ++n) {
        const QColor c = board.pixelColor(40 * n + 8, 240);
        if (std::abs(c.red() - 192) <= 8 && std::abs(c.green() - 192) <= 8 && std::abs(c.blue() - 192) <= 8)
            row[n] = Coin::plain;
        else if (c.red() >= 240 && std::abs(c.green() - 176) <= 12 && c.blue() <= 20)
            row[n] = Coin::golden;
    }
    return row;
}

inline std::vector<int> squaresOf(const std::array<Coin, 16>& row, Coin kind)
{
    std::vector<int> squares;
    for (int n = 0; n < 16; ++n)
        if (row[n] == kind)
            squares.push_back(n);
    return squares;
}

} // namespace e2e
