// Moving a keyboard selection over the board: from one rectangle to the nearest other in an arrow's direction.
#include "control/arrownavigation.h"

#include <cstdlib>

std::optional<int> nearestInDirection(const TRect& from, std::span<const TRect> candidates, ArrowKey arrow)
{
    // Doubled centres keep the arithmetic in whole numbers.
    const int fx = from.Left + from.Right, fy = from.Top + from.Bottom;
    std::optional<int> best;
    long long bestScore = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const TRect& c = candidates[i];
        const int dx = c.Left + c.Right - fx, dy = c.Top + c.Bottom - fy;
        int along = 0, across = 0;
        switch (arrow) {
        case ArrowKey::left: along = -dx; across = dy; break;
        case ArrowKey::right: along = dx; across = dy; break;
        case ArrowKey::up: along = -dy; across = dx; break;
        case ArrowKey::down: along = dy; across = dx; break;
        }
        if (along <= 0)
            continue;
        const long long score = (long long)along + 2LL * std::llabs(across);
        if (!best || score < bestScore) {
            best = int(i);
            bestScore = score;
        }
    }
    return best;
}
