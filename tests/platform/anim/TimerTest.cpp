/*
 * Runs Timer on a Loop with a VirtualClock, so runFor() moves time by exact milliseconds and the
 * tests can compare tick times and counts for equality. The fixture makes the loop current first,
 * because a Timer ticks only if start() finds a current loop. The cases go from counted and
 * endless runs to listeners that stop, reset or destroy their own timer, and end with unusual
 * delays and counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/anim/Timer.h"
#include "platform/loop/Loop.h"

using namespace platform;

namespace {

struct TimerFixture : ::testing::Test {
    Loop loop{std::make_unique<VirtualClock>(0)};
    void SetUp() override { Loop::setCurrent(&loop); }
    // The pointer is cleared before the loop member is destroyed, so no later test can find a dead
    // loop as the current one.
    void TearDown() override { Loop::setCurrent(nullptr); }
};

TEST_F(TimerFixture, RepeatCountTicksThenCompletes) {
    Timer timer(100, 6);  // the teaser's timer
    std::vector<int64_t> ticks;
    std::vector<int> counts;
    int64_t completedAt = -1;
    timer.addEventListener(TimerEvent::TIMER, [&](Event&) {
        ticks.push_back(loop.now());
        counts.push_back(timer.currentCount());
    });
    timer.addEventListener(TimerEvent::TIMER_COMPLETE, [&](Event&) {
        completedAt = loop.now();
        // The timer has already stopped itself when TIMER_COMPLETE arrives, and the event comes
        // with the sixth tick at 600 ms, not one interval later.
        EXPECT_FALSE(timer.running());
    });
    timer.start();
    EXPECT_TRUE(timer.running());
    loop.runFor(2000);
    EXPECT_EQ(ticks, (std::vector<int64_t>{100, 200, 300, 400, 500, 600}));
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(completedAt, 600);
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.currentCount(), 6);
}

TEST_F(TimerFixture, ZeroRepeatsRunsUntilStoppedAndStopKeepsTheCount) {
    Timer timer(1000);
    int ticks = 0;
    timer.addEventListener(TimerEvent::TIMER, [&](Event&) { ++ticks; });
    timer.start();
    timer.start();  // a second start while running changes nothing
    // Ten whole intervals of 1000 ms fit into 10,500 ms. A second schedule from the repeated
    // start() would give 20 ticks.
    loop.runFor(10'500);
    EXPECT_EQ(ticks, 10);
    timer.stop();
    loop.runFor(5000);
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(timer.currentCount(), 10);
    timer.start();  // the next interval starts now
    // The half interval that had passed before the stop is dropped: the next tick needs the full
    // 1000 ms, here 999 + 1, not the remaining 500.
    loop.runFor(999);
    EXPECT_EQ(ticks, 10);
    loop.runFor(1);
    EXPECT_EQ(ticks, 11);
    timer.reset();
    EXPECT_EQ(timer.currentCount(), 0);
    EXPECT_FALSE(timer.running());
}

TEST_F(TimerFixture, StopOrResetInsideItsOwnTickIsSafe) {
    // The container's teaser pattern: at the sixth tick stop, reset, move on.
    Timer timer(100, 0);
    int ticks = 0, completes = 0;
    timer.addEventListener(TimerEvent::TIMER, [&](Event&) {
        ++ticks;
        // The count already includes the tick being delivered, so 6 means the tick at 600 ms. With
        // a repeat count of 0 nothing else ends this timer.
        if (timer.currentCount() == 6) {
            timer.stop();
            timer.reset();
        }
    });
    timer.start();
    loop.runFor(2000);
    EXPECT_EQ(ticks, 6);
    EXPECT_EQ(timer.currentCount(), 0);

    // Reset and restart inside the last tick of a counted timer: no complete, counting again.
    Timer counted(50, 2);
    bool restarted = false;
    counted.addEventListener(TimerEvent::TIMER, [&](Event&) {
        // The second run reaches a count of 2 as well; without the flag it would restart each time
        // and never complete.
        if (counted.currentCount() == 2 && !restarted) {
            restarted = true;
            counted.reset();
            counted.start();
        }
    });
    counted.addEventListener(TimerEvent::TIMER_COMPLETE, [&](Event&) { ++completes; });
    counted.start();
    // The tick at 100 ms restarts the timer, so the second run ticks at 150 and 200 ms and
    // completes there.
    loop.runFor(100);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(counted.running());
    loop.runFor(100);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(counted.currentCount(), 2);
}

TEST_F(TimerFixture, DestroyedTimerNeverFiresIntoItsOwner) {
    struct Screen {
        explicit Screen(int& ticks) : ticks(ticks) {
            // The listener holds a bare pointer to the screen. That works because countdown is a
            // member, so its pending tick goes when the screen goes.
            countdown.addEventListener(TimerEvent::TIMER, [this](Event&) { ++this->ticks; });
            countdown.start();
        }
        int& ticks;
        Timer countdown{1000};
    };
    int ticks = 0;
    auto screen = std::make_unique<Screen>(ticks);
    loop.runFor(2500);
    EXPECT_EQ(ticks, 2);
    screen.reset();
    loop.runFor(5000);
    EXPECT_EQ(ticks, 2);

    // Destroyed from inside its own tick (a listener drops the screen), owned and not owned.
    auto owned = std::make_shared<Timer>(10, 3);
    int ownedTicks = 0, completes = 0;
    owned->addEventListener(TimerEvent::TIMER, [&](Event&) {
        ++ownedTicks;
        // The lambda captures the pointer by reference, so this drops the test's own reference in
        // mid-dispatch; the two remaining repeats must not come.
        owned.reset();
    });
    owned->addEventListener(TimerEvent::TIMER_COMPLETE, [&](Event&) { ++completes; });
    owned->start();
    auto byValue = std::make_unique<Timer>(10, 1);
    // This single tick is also the last one, so TIMER_COMPLETE would follow directly if the timer
    // were still there.
    byValue->addEventListener(TimerEvent::TIMER, [&](Event&) { byValue.reset(); });
    byValue->addEventListener(TimerEvent::TIMER_COMPLETE, [&](Event&) { ++completes; });
    byValue->start();
    loop.runFor(100);
    EXPECT_EQ(ownedTicks, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(byValue, nullptr);

    // A timer that outlives its loop just goes quiet.
    auto late = std::make_unique<Timer>(10);
    {
        Loop other{std::make_unique<VirtualClock>(0)};
        Loop::setCurrent(&other);
        late->start();
    }
    Loop::setCurrent(&loop);
    late->stop();
    late.reset();
}

TEST_F(TimerFixture, OddDelaysAndCounts) {
    Timer zero(0, 3);  // taken as 1 ms instead of stalling the loop
    int ticks = 0;
    zero.addEventListener(TimerEvent::TIMER, [&](Event&) { ++ticks; });
    zero.start();
    loop.runFor(10);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(zero.delay(), 1);

    Timer shrunk(10, 5);
    shrunk.start();
    loop.runFor(30);
    // Ticks at 10, 20 and 30 ms have brought the count to 3, above the new limit of 2.
    shrunk.setRepeatCount(2);  // already past it: stops
    EXPECT_FALSE(shrunk.running());

    Loop::setCurrent(nullptr);
    Timer orphan(10);
    orphan.start();
    EXPECT_FALSE(orphan.running()) << "no loop, no ticking (and no crash)";
}

}  // namespace
