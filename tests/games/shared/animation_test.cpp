// The animation piece: Timer1 on for its steps, the landing before the report, and a cancel that leaves nothing behind.
#include "games/shared/animation.h"
#include "support/fakehost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// An animation of a given number of ticks that writes down what it does and whether Timer1 ran meanwhile.
struct Recorded {
    FakeHost host;
    Animation animation{host};
    std::vector<std::string> log;

    Recorded()
    {
        host.onEvent = [this](ControllerEvent e) {
            log.push_back("report " + std::to_string(e) + (host.timerOn || animation.running() ? " while running" : ""));
        };
    }
    void start(int steps, ControllerEvent report)
    {
        auto left = std::make_shared<int>(steps);
        animation.start(
            [this, left] {
                log.push_back(host.timerOn ? "step" : "step without the timer");
                return --*left == 0;
            },
            [this] { log.push_back(host.timerOn ? "land while running" : "land"); }, report,
            [this] { log.push_back("cancelled"); });
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i) animation.tick();
    }
};

} // namespace

TEST(Animation, StepsEachTickThenStopsTheTimerLandsAndReportsLast)
{
    Recorded r;
    r.ticks(2);   // a stray tick before any animation
    EXPECT_TRUE(r.log.empty());
    r.start(3, evWrongMove);
    EXPECT_TRUE(r.host.timerOn);
    EXPECT_NE(r.host.animation, nullptr);
    r.ticks(2);
    EXPECT_TRUE(r.host.events.empty());
    r.ticks(1);
    EXPECT_EQ(r.log, (std::vector<std::string>{"step", "step", "step", "land", "report 5"}));
    EXPECT_FALSE(r.host.timerOn);
    EXPECT_EQ(r.host.animation, nullptr);
    r.ticks(5);   // ticks already on their way change nothing
    EXPECT_EQ(r.log.size(), 5u);
}

// The game cancels at a new game; the host cancels for "menu". Either way the animation neither lands nor reports.
TEST(Animation, CancelledByTheGameOrTheHostItNeitherLandsNorReports)
{
    for (const bool byHost : {false, true}) {
        SCOPED_TRACE(byHost ? "by the host" : "by the game");
        Recorded r;
        r.start(10, evComputerMoved);
        r.ticks(4);
        if (byHost)
            r.host.animation->cancel();
        else
            r.animation.cancel();
        EXPECT_FALSE(r.host.timerOn);
        EXPECT_FALSE(r.animation.running());
        r.ticks(20);
        r.animation.cancel();   // nothing left to cancel
        EXPECT_EQ(r.log, (std::vector<std::string>{"step", "step", "step", "step", "cancelled"}));
        EXPECT_TRUE(r.host.events.empty());
    }
}

TEST(Animation, TheReportMayStartTheNextAnimation)
{
    Recorded r;
    r.host.onEvent = [&r](ControllerEvent e) {
        r.log.push_back("report " + std::to_string(e));
        if (e == evPlayerMoved)
            r.start(1, evComputerMoved);   // the controller asks the game for its answer at once
    };
    r.start(1, evPlayerMoved);
    r.ticks(1);
    EXPECT_TRUE(r.host.timerOn);
    EXPECT_TRUE(r.animation.running());
    r.ticks(1);
    EXPECT_EQ(r.log, (std::vector<std::string>{"step", "land", "report 4", "step", "land", "report 6"}));
    EXPECT_FALSE(r.host.timerOn);
}
