/*
 * Checks the loop's timing rules on a virtual clock that moves when the test runs the loop.
 * Scheduled tasks, posted tasks and frame listeners share that one timeline, so exact times and
 * frame numbers can be compared. Some callbacks change the loop while it is calling them, by
 * scheduling again or by adding and removing listeners.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fakes/TestClock.h"
#include "platform/loop/Loop.h"

using namespace platform;

namespace {
struct LoopFixture : ::testing::Test {
    Loop loop{fakes::testClock()};
};
}  // namespace

TEST_F(LoopFixture, VirtualTimeMovesOnlyWhenRun) {
    EXPECT_EQ(loop.now(), 0);
    EXPECT_EQ(loop.wallClockMs(), fakes::kClockStartMs);
    loop.runFor(1000);
    EXPECT_EQ(loop.now(), 1000);
    EXPECT_EQ(loop.wallClockMs(), fakes::kClockStartMs + 1000);
    EXPECT_EQ(loop.frameCount(), Loop::kFramesPerSecond);
}

TEST_F(LoopFixture, TasksRunInDueOrderAndCancelWorks) {
    std::vector<int> order;
    loop.schedule(50, [&] { order.push_back(2); });
    loop.schedule(10, [&] { order.push_back(1); });
    auto id = loop.schedule(20, [&] { order.push_back(99); });
    loop.schedule(50, [&] { order.push_back(3); });
    loop.post([&] { order.push_back(0); });
    loop.cancel(id);
    // Ends 1 ms before the tasks due at 50. The two of those share a due time and then run in the
    // order they were scheduled.
    loop.runFor(49);
    EXPECT_EQ(order, (std::vector<int>{0, 1}));
    loop.runFor(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(LoopFixture, TaskSeesItsOwnDueTimeAndMayReschedule) {
    std::vector<int64_t> seen;
    // Refers to itself by reference, so tick has to outlive each run that may call it.
    std::function<void()> tick = [&] {
        seen.push_back(loop.now());
        if (seen.size() < 3) loop.schedule(100, tick);
    };
    loop.schedule(100, tick);
    loop.runFor(1000);
    // One long run, yet each task sees its own due time as now, not the end of the run, so
    // rescheduling by 100 does not drift.
    EXPECT_EQ(seen, (std::vector<int64_t>{100, 200, 300}));
}

TEST_F(LoopFixture, FrameListenerRemovedInsideFrameStops) {
    int calls = 0;
    Loop::TaskId id = 0;
    // The listener captures id by reference and reads it when called, by which time it has been
    // assigned.
    id = loop.addFrameListener([&] {
        ++calls;
        loop.removeFrameListener(id);
    });
    loop.runFor(500);
    EXPECT_EQ(calls, 1);
}

TEST_F(LoopFixture, FrameListenerAddedInsideFrameWaitsForTheNext) {
    std::vector<int64_t> late;
    bool added = false;
    loop.addFrameListener([&] {
        // Without this guard each frame would add one more listener.
        if (added) return;
        added = true;
        loop.addFrameListener([&] { late.push_back(loop.frameCount()); });
    });
    loop.runFor(100);
    // Added during frame 1, so it first hears frame 2; three frames fit into 100 ms.
    EXPECT_EQ(late, (std::vector<int64_t>{2, 3}));
}

TEST_F(LoopFixture, SubscriptionsEndWithTheirHandleAndSurviveTheLoop) {
    int frames = 0, tasks = 0;
    {
        auto f = LoopSubscription::frameListener(loop, [&] { ++frames; });
        auto t = LoopSubscription::task(loop, 50, [&] { ++tasks; });
        auto moved = std::move(t);
        EXPECT_FALSE(t.active());
        EXPECT_TRUE(moved.active());
        // Long enough for one frame, too short for the task at 50; both handles end with the
        // block.
        loop.runFor(40);
    }
    loop.runFor(100);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(tasks, 0);

    LoopSubscription outlives;
    {
        Loop other{std::make_unique<VirtualClock>(0)};
        outlives = LoopSubscription::frameListener(other, [] {});
        EXPECT_EQ(outlives.loop(), &other);
    }
    EXPECT_FALSE(outlives.active());
    EXPECT_EQ(outlives.loop(), nullptr);
    outlives.reset();  // nothing to touch
}
