// End-to-end: what the program tells the window manager about itself.
#include "e2e.h"

#include <algorithm>

namespace {

// The icon is drawn after the window's first frame; it still reaches the window manager, at the small sizes a
// title bar and a task switcher use.
TEST(IdentityE2E, TheWindowGivesTheWindowManagerItsIcon)
{
    e2e::Session s;
    const auto has = [&](int size) {
        const std::vector<QSize> sizes = s.windowIconSizes();
        return std::find(sizes.begin(), sizes.end(), QSize(size, size)) != sizes.end();
    };
    ASSERT_TRUE(s.waitFor("the window icon", [&] { return has(16); }));
    for (const int size : {16, 32, 48, 64})
        EXPECT_TRUE(has(size)) << size;
}

} // namespace
