// Playing a game from the keyboard through the real program: the orange outline of the selection read from the
// screen, steered with the arrow keys, and a move made with keys alone.
#pragma once

#include "e2e.h"
#include "keyboard.h"

#include "control/sprites.h"
#include "graphics/xbitmap.h"

#include <optional>
#include <vector>

namespace e2e {

// The outline's colour; a board shows it nowhere else.
inline const QColor outlineOrange{255, 128, 0};

// Which of `cells` (board rectangles) the selection's outline stands on: its top edge, 2 pixels inside, is orange.
inline std::optional<int> outlinedCell(const QImage& board, const std::vector<QRect>& cells)
{
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (board.pixelColor(cells[i].center().x(), cells[i].top() + 2) == outlineOrange)
            return int(i);
    return std::nullopt;
}

// Orange pixels anywhere on the board: a selection left behind.
inline int outlinePixels(const QImage& board)
{
    int count = 0;
    for (int y = 0; y < board.height(); ++y)
        for (int x = 0; x < board.width(); ++x) count += board.pixelColor(x, y) == outlineOrange;
    return count;
}

// Brings the outline onto cells[want] with the arrow keys, the outline found by the cell it stands on (boards whose
// own art has orange in it too).
inline ::testing::AssertionResult steerTo(Session& s, const std::vector<QRect>& cells, int want)
{
    const auto where = [&]() -> std::optional<QPoint> {
        const std::optional<int> cell = outlinedCell(s.grab(box1), cells);
        return cell ? std::optional<QPoint>(cells[std::size_t(*cell)].center()) : std::nullopt;
    };
    return steerSelection(s, where, cells[std::size_t(want)].center());
}

// Moves the piece on cells[piece] to cells[target] from the keyboard, as a person does: a first key shows the
// selection (a game in which one piece alone can move starts with it taken up), the arrows bring the outline onto the
// piece, Enter takes it up, the arrows bring it onto the target, Enter puts it down. Returns once the board shows
// neither the outline nor the lift mark.
inline ::testing::AssertionResult keyMove(Session& s, const std::vector<QRect>& cells, int piece, int target)
{
    const TXBitmap& mark = sprites().liftMarkSprite;
    const QPoint home = cells[std::size_t(piece)].topLeft();
    s.key("Right");
    if (auto shown = s.waitFor("the selection", [&] { return outlinedCell(s.grab(box1), cells).has_value(); }); !shown)
        return shown;
    if (!showsSprite(s.grab(box1), mark, home)) {
        if (auto onPiece = steerTo(s, cells, piece); !onPiece)
            return onPiece;
        s.key("Return");
        if (auto lifted = s.waitFor("the piece taken up", [&] { return showsSprite(s.grab(box1), mark, home); });
            !lifted)
            return lifted;
    }
    if (auto onTarget = steerTo(s, cells, target); !onTarget)
        return onTarget;
    s.key("Return");
    return s.waitFor("the piece put down", [&] {
        const QImage board = s.grab(box1);
        return !showsSprite(board, mark, home) && !outlinedCell(board, cells);
    });
}

} // namespace e2e
