// Playing a game from the keyboard through the real program: the orange outline of the selection read from the
// screen, steered with the arrow keys, and a move made with keys alone.
#pragma once

#include "e2e.h"

#include "control/sprites.h"
#include "graphics/xbitmap.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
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

// Brings the outline onto cells[want] with the arrow keys, one key at a time, each seen to move it or not. The arrow
// towards the cell goes first, along the column, then along the row; where one leads nowhere new (nothing that way,
// or back where the outline was) the others are tried in turn.
inline ::testing::AssertionResult steerTo(Session& s, const std::vector<QRect>& cells, int want)
{
    std::map<int, std::set<std::string>> tried;   // by cell, the arrows pressed there
    std::optional<int> at;
    if (auto shown = s.waitFor("the outline", [&] { return (at = outlinedCell(s.grab(box1), cells)).has_value(); });
        !shown)
        return shown;
    for (int keys = 0; keys <= 64; ++keys) {
        if (*at == want)
            return ::testing::AssertionSuccess();
        const QPoint from = cells[std::size_t(*at)].center();
        const QPoint to = cells[std::size_t(want)].center();
        std::vector<std::string> arrows;
        if (to.y() != from.y()) arrows.push_back(to.y() < from.y() ? "Up" : "Down");
        if (to.x() != from.x()) arrows.push_back(to.x() < from.x() ? "Left" : "Right");
        for (const char* other : {"Up", "Down", "Left", "Right"}) arrows.push_back(other);
        std::set<std::string>& here = tried[*at];
        const auto next =
            std::find_if(arrows.begin(), arrows.end(), [&](const std::string& a) { return !here.count(a); });
        if (next == arrows.end())
            break;
        here.insert(*next);
        s.key(next->c_str());
        const int was = *at;
        // An arrow that finds nothing that way leaves the outline where it is: not a failure, so no waitFor.
        for (const auto end = std::chrono::steady_clock::now() + 1500ms; std::chrono::steady_clock::now() < end;) {
            if (const std::optional<int> now = outlinedCell(s.grab(box1), cells); now && *now != was) {
                at = now;
                break;
            }
            std::this_thread::sleep_for(20ms);
        }
    }
    return ::testing::AssertionFailure() << "the outline never reached the cell";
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
