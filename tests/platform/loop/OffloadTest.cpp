// Work handed to the loop's workers: its completions come back on the loop, in the order the work
// was handed over whatever order it finished in, each on a later turn, one batch a turn (so a
// chain of offloaded work gives the loop back between its pieces); in virtual time a turn waits
// for that work. And the real-time loop's sleep: up to a frame while something animates, until
// the next task (at most a second) when nothing does.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "fakes/TestClock.h"
#include "platform/loop/Loop.h"
#include "platform/loop/OffloadQueue.h"

using namespace platform;

namespace {

void sleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// A real-time loop whose clock the test moves.
class ManualClock : public Clock {
  public:
    int64_t monotonicMs() const override { return now; }
    int64_t wallMs() const override { return now; }
    int64_t now = 0;
};

}  // namespace

TEST(Offload, CompletionsComeInTheOrderHandedOverOnLaterTurns) {
    Loop loop{fakes::testClock()};
    std::vector<int> order;
    std::atomic<int> finished{0};
    // The first piece takes longest: the others finish before it and still wait for it.
    for (int i = 0; i < 4; ++i) {
        loop.offload(
            [i, &finished] {
                sleepMs(i == 0 ? 60 : 1);
                ++finished;
            },
            [i, &order] { order.push_back(i); });
    }
    EXPECT_TRUE(order.empty()) << "never inside the call";
    loop.drain();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(finished.load(), 4);
    EXPECT_EQ(loop.offloadPending(), 0u);
}

TEST(Offload, AChainGivesTheLoopBackBetweenItsPieces) {
    Loop loop{fakes::testClock()};
    int completed = 0;
    std::function<void(int)> next = [&](int n) {
        loop.offload([] {},
                     [&, n] {
                         ++completed;
                         if (n < 3) next(n + 1);
                     });
    };
    next(0);
    // A piece handed over by a completion comes back a turn later, not in the same turn.
    for (int turn = 1; turn <= 4; ++turn) {
        loop.drain();
        EXPECT_EQ(completed, turn);
    }
    loop.drain();
    EXPECT_EQ(completed, 4);
}

TEST(Offload, RealTimeTurnsTakeOnlyWhatHasFinishedAndWakeTheHost) {
    ManualClock* clock = new ManualClock;
    Loop loop{std::unique_ptr<Clock>(clock)};
    std::atomic<int> wakes{0};
    loop.setWakeup([&] { ++wakes; });
    std::atomic<bool> release{false};
    bool done = false;
    loop.offload(
        [&] {
            while (!release) sleepMs(1);
        },
        [&] { done = true; });
    loop.runOnce();
    EXPECT_FALSE(done) << "a real-time turn does not wait for work under way";
    release = true;
    for (int i = 0; i < 2000 && wakes == 0; ++i) sleepMs(1);
    EXPECT_EQ(wakes.load(), 1);
    loop.runOnce();
    EXPECT_TRUE(done);
    loop.setWakeup(nullptr);
}

TEST(Offload, WorkNotStartedIsDroppedWithTheQueue) {
    std::atomic<int> ran{0};
    {
        OffloadQueue queue(1);
        queue.submit([] { sleepMs(30); }, nullptr);
        for (int i = 0; i < 5; ++i) queue.submit([&] { ++ran; }, nullptr);
    }
    EXPECT_LT(ran.load(), 5);
}

TEST(RealTimeLoop, SleepsUntilTheNextTaskWhenNothingAnimates) {
    ManualClock* clock = new ManualClock;
    Loop loop{std::unique_ptr<Clock>(clock)};
    const int frameMs = 1000 / Loop::kFramesPerSecond;
    loop.runOnce();
    EXPECT_EQ(loop.runOnce(), Loop::kIdleSleepMs) << "nothing to do: the longest sleep";
    loop.schedule(400, [] {});
    EXPECT_EQ(loop.runOnce(), 400);

    // A frame listener (a clip playing, a tween): frames are run at their rate.
    int frames = 0;
    Loop::TaskId id = loop.addFrameListener([&] { ++frames; });
    EXPECT_LE(loop.runOnce(), frameMs);
    clock->now += 2 * frameMs;
    loop.runOnce();
    EXPECT_EQ(frames, 1);
    loop.removeFrameListener(id);
    loop.runOnce();

    // Idle frames are counted, not run: a second of nothing is a second of frames.
    const int64_t before = loop.frameCount();
    clock->now += 1000;
    loop.runOnce();
    EXPECT_NEAR(double(loop.frameCount() - before), Loop::kFramesPerSecond, 1);
    EXPECT_EQ(frames, 1);
}
