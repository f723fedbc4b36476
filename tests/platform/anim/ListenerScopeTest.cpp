#include <gtest/gtest.h>

#include <memory>

#include "platform/anim/ListenerScope.h"
#include "platform/display/Container.h"
#include "platform/display/Stage.h"

using namespace platform;

namespace {

struct ScopeFixture : ::testing::Test {
    Loop loop{std::make_unique<VirtualClock>(0)};
    void SetUp() override { Loop::setCurrent(&loop); }
    void TearDown() override { Loop::setCurrent(nullptr); }
};

// Everything a screen records stops at one clear(): listeners, timers, tweens, frame listeners,
// delayed calls, guarded completions and custom undos.
TEST_F(ScopeFixture, ClearUndoesEveryKindOfSubscription) {
    auto node = std::make_shared<Sprite>();
    int clicks = 0, ticks = 0, frames = 0, delayed = 0, completions = 0, undos = 0;
    bool tweenDone = false;
    ListenerScope scope;
    scope.listen(*node, "ping", [&](Event&) { ++clicks; });
    auto timer = scope.timer(100);
    scope.listen(*timer, TimerEvent::TIMER, [&](Event&) { ++ticks; });
    timer->start();
    scope.tween(node, 1000, {TweenValue(TweenProperty::X, 500)},
                TweenOptions{Ease::linear, [&] { tweenDone = true; }});
    scope.onFrame([&] { ++frames; });
    scope.after(500, [&] { ++delayed; });
    auto reply = scope.guard([&](int n) { completions += n; });
    scope.onClear([&] { ++undos; });

    loop.runFor(250);
    Event ping("ping");
    node->dispatchEvent(ping);
    reply(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ticks, 2);
    EXPECT_GT(frames, 0);
    EXPECT_EQ(completions, 1);

    scope.clear();
    EXPECT_EQ(undos, 1);
    EXPECT_EQ(scope.size(), 0u);
    int framesAtClear = frames;
    double xAtClear = node->x();
    loop.runFor(2000);
    node->dispatchEvent(ping);
    reply(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(timer->running());
    EXPECT_EQ(frames, framesAtClear);
    EXPECT_EQ(delayed, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tweenDone);
    EXPECT_EQ(node->x(), xAtClear);
    EXPECT_FALSE(node->hasEventListener("ping"));
}

// A listener that clears its own scope mid-dispatch stops the scope's other listeners of the
// same dispatch, which were already snapshotted by it.
TEST_F(ScopeFixture, ClearFromInsideOwnListener) {
    auto stage = std::make_shared<Stage>();
    ListenerScope scope;
    int second = 0;
    scope.listen(*stage, "go", [&](Event&) { scope.clear(); });
    scope.listen(*stage, "go", [&](Event&) { ++second; });
    Event go("go");
    stage->dispatchEvent(go);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(stage->hasEventListener("go"));
    // The scope can be used again after a clear.
    scope.listen(*stage, "go", [&](Event&) { ++second; });
    Event again("go");
    stage->dispatchEvent(again);
    EXPECT_EQ(second, 1);
}

// Targets are weak: a node gone before the clear, or a scope destroyed with its listeners in
// place, is harmless either way.
TEST_F(ScopeFixture, TargetsAndScopeMayDieInEitherOrder) {
    int heard = 0;
    {
        auto node = std::make_shared<Sprite>();
        ListenerScope scope;
        scope.listen(*node, "x", [&](Event&) { ++heard; });
        node.reset();
        scope.clear();
    }
    auto node = std::make_shared<Sprite>();
    {
        ListenerScope scope;
        scope.listen(*node, "x", [&](Event&) { ++heard; });
    }
    Event x("x");
    node->dispatchEvent(x);
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(node->hasEventListener("x"));
}

}  // namespace
