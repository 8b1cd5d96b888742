// A hint in three steps, on the moves a game states as data: first whether the position is won for the player,
// then which piece (or column, or can) a good move takes, then the good move itself.
#include "control/hint.h"

#include <algorithm>

namespace {

bool isEmpty(const TRect& r)
{
    return r.Right <= r.Left || r.Bottom <= r.Top;
}

// The good move a hint shows: the first good one among `moves`, -1 when every move leaves a wrong position.
int hintedMove(const std::vector<BoardMove>& moves)
{
    const auto good = std::find_if(moves.begin(), moves.end(), [](const BoardMove& m) { return m.leavesGood; });
    return good == moves.end() ? -1 : int(good - moves.begin());
}

} // namespace

Hint hintAt(const std::vector<BoardMove>& moves, int step)
{
    const int index = hintedMove(moves);
    if (index < 0) {
        // Good for the side to move: nothing to find, and nothing is marked at any step.
        if (step <= 1)
            return {QStringLiteral("hint: this state is \"good\" ... every move leads to a \"wrong\" state and loses "
                                   "against perfect play"),
                    {}};
        return {QStringLiteral("hint: no move here makes a \"good\" state ... every move loses against perfect play"), {}};
    }
    const BoardMove& move = moves[std::size_t(index)];
    if (step <= 1)
        return {QStringLiteral("hint: this state is \"wrong\" ... a move to a \"good\" state exists: ask again to "
                               "see where"),
                {}};
    if (step == 2) {
        if (!move.target && !isEmpty(move.place))
            return {QStringLiteral("hint: ") + move.placeWords + QStringLiteral(" ..."), {move.place}};
        return {QStringLiteral("hint: move ") + move.pieceWords + QStringLiteral(" ..."), {move.piece}};
    }
    Hint hint{QStringLiteral("hint: ") + move.words, {move.piece}};
    if (move.target)
        hint.marks.push_back(*move.target);
    return hint;
}
