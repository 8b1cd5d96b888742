// The arrow keys move a selection to the nearest rectangle in their direction, keeping to a row or column.
#include "control/arrownavigation.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TRect square(int column, int row)
{
    return TRect{column * 40, row * 40, column * 40 + 40, row * 40 + 40};
}

} // namespace

TEST(ArrowNavigation, NearestInTheArrowsDirectionKeepingToTheRow)
{
    // A board of squares with holes: (0,0) (1,0) (3,0) / (0,1) (2,1) / (3,2)
    const std::vector<TRect> squares = {square(0, 0), square(1, 0), square(3, 0), square(0, 1), square(2, 1),
                                        square(3, 2)};
    struct Case {
        int from;
        ArrowKey arrow;
        std::optional<int> to;
    };
    const Case cases[] = {
        {0, ArrowKey::right, 1},         // the neighbour in the row
        {1, ArrowKey::right, 2},         // two squares on in the row beat one on in the next row
        {2, ArrowKey::right, std::nullopt},
        {0, ArrowKey::left, std::nullopt},
        {0, ArrowKey::down, 3},          // straight below
        {3, ArrowKey::up, 0},
        {4, ArrowKey::up, 1},            // two equally near in the row above: the earlier
        {4, ArrowKey::down, 5},
        {5, ArrowKey::up, 2},            // two up in the column beat one up and one across
        {5, ArrowKey::left, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " arrow " << int(c.arrow));
        EXPECT_EQ(nearestInDirection(squares[c.from], squares, c.arrow), c.to);
    }
}

TEST(ArrowNavigation, NothingToChooseFromIsNoMove)
{
    EXPECT_EQ(nearestInDirection(square(0, 0), {}, ArrowKey::right), std::nullopt);
    // The rectangle itself (or one with the same centre) never counts as a step.
    const std::vector<TRect> same = {square(2, 2), TRect{85, 85, 115, 115}};
    EXPECT_EQ(nearestInDirection(square(2, 2), same, ArrowKey::up), std::nullopt);
}
