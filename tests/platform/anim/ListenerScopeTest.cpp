#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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

// Signal listeners go with the scope too: at clear(), inside a delivery the clear interrupts,
// and whichever of signal and scope ends first.
TEST_F(ScopeFixture, SignalListenersEndWithTheScope) {
    Signal<int> activated;
    std::vector<std::string> heard;
    ListenerScope scope;
    scope.connect(activated, [&](int n) {
        heard.push_back("first " + std::to_string(n));
        scope.clear();  // the screen leaves while the notice is being delivered
    });
    scope.connect(activated, [&](int n) { heard.push_back("second " + std::to_string(n)); });
    EXPECT_EQ(activated.size(), 2u);
    activated.emit(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1"}));
    EXPECT_EQ(activated.size(), 0u);
    activated.emitLater(2);
    loop.drain();
    EXPECT_EQ(heard.size(), 1u);

    auto shortLived = std::make_unique<Signal<>>();
    scope.connect(*shortLived, [&] { heard.push_back("gone"); });
    shortLived.reset();
    EXPECT_EQ(scope.size(), 1u);
    scope.clear();  // nothing left to disconnect from, nothing touched
    EXPECT_EQ(scope.size(), 0u);
}

}  // namespace
