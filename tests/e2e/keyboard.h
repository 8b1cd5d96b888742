// Playing from the keyboard through the real program: the selection as the board shows it (the orange outline round
// the selected piece or target), steered with the arrows, and "computer move1" pressed from the keys.
#pragma once

#include "e2e.h"

#include <algorithm>
#include <functional>
#include <thread>
#include <vector>
#include <utility>
#include <cstdlib>
#include <optional>
#include <string>

namespace e2e {

// The middle of the orange outline on the board, if one is drawn (boards whose own art has no such orange).
inline std::optional<QPoint> selectionShown(Session& s)
{
    const QImage board = s.grab(box1);
    const QRgb orange = qRgb(255, 128, 0);
    long long sumX = 0, sumY = 0, count = 0;
    for (int y = 0; y < board.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(board.constScanLine(y));
        for (int x = 0; x < board.width(); ++x)
            if ((line[x] | 0xFF000000u) == orange) {
                sumX += x;
                sumY += y;
                ++count;
            }
    }
    // An outline round a 40-pixel square has some four hundred pixels; a few stray ones are no selection.
    if (count < 100)
        return std::nullopt;
    return QPoint(int(sumX / count), int(sumY / count));
}

// The arrow key that leads from `from` towards `to` along the larger of the two distances.
inline const char* arrowTowards(QPoint from, QPoint to)
{
    const QPoint d = to - from;
    if (std::abs(d.x()) >= std::abs(d.y()))
        return d.x() < 0 ? "Left" : "Right";
    return d.y() < 0 ? "Up" : "Down";
}

// Moves the selection with the arrows until `where` (the selection as a reader of the screen finds it, none while no
// selection shows) stands at `want` (a board pixel: the middle of the piece or target to select), one key at a
// time, each step waited for on the screen.
inline ::testing::AssertionResult steerSelection(Session& s, const std::function<std::optional<QPoint>()>& where,
                                                 QPoint want)
{
    std::optional<QPoint> at;
    if (auto shown = s.waitFor("a selection on the board", [&] { return (at = where()).has_value(); }); !shown)
        return shown;
    // The arrow along the larger distance goes first, then the other way towards the goal, then the rest; an arrow
    // already tried where the selection stands is not tried there again (on a ring, "nearest that way" can lead back).
    std::vector<std::pair<QPoint, std::string>> tried;
    for (int keys = 0; (*at - want).manhattanLength() > 8; ++keys) {
        if (keys == 60)
            return ::testing::AssertionFailure() << "60 arrows did not bring the selection from (" << at->x() << ", "
                                                 << at->y() << ") to (" << want.x() << ", " << want.y() << ")";
        const QPoint before = *at;
        const QPoint d = want - before;
        std::vector<std::string> arrows = {arrowTowards(before, want)};
        if (d.y() != 0) arrows.push_back(d.y() < 0 ? "Up" : "Down");
        if (d.x() != 0) arrows.push_back(d.x() < 0 ? "Left" : "Right");
        for (const char* other : {"Up", "Down", "Left", "Right"}) arrows.push_back(other);
        const auto triedHere = [&](const std::string& arrow) {
            return std::any_of(tried.begin(), tried.end(), [&](const auto& t) {
                return (t.first - before).manhattanLength() <= 8 && t.second == arrow;
            });
        };
        const auto next = std::find_if(arrows.begin(), arrows.end(), [&](const std::string& a) { return !triedHere(a); });
        if (next == arrows.end())
            return ::testing::AssertionFailure() << "no arrow leads on from (" << before.x() << ", " << before.y() << ")";
        tried.emplace_back(before, *next);
        s.key(next->c_str());
        // An arrow that finds nothing that way leaves the selection where it is.
        for (const auto end = std::chrono::steady_clock::now() + 1500ms; std::chrono::steady_clock::now() < end;) {
            at = where();
            if (at && (*at - before).manhattanLength() > 8)
                break;
            std::this_thread::sleep_for(20ms);
        }
        if (!at)
            return ::testing::AssertionFailure() << "the selection went away";
    }
    return ::testing::AssertionSuccess();
}

// The same, the selection found as the middle of the orange outline anywhere on the board.
inline ::testing::AssertionResult steerSelection(Session& s, QPoint want)
{
    return steerSelection(s, [&] { return selectionShown(s); }, want);
}

// "computer move1" from the keys, the board having them: Tab passes "help" and "hall of fame" to it, Space presses it.
inline void computerFirstWithKeys(Session& s)
{
    for (int tab = 0; tab < 3; ++tab) s.key("Tab");
    s.key("space");
}

} // namespace e2e
