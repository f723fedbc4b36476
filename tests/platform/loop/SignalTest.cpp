/*
 * Checks who hears a signal when the set of listeners changes while it is being reported.
 * Listeners add and remove others, dispatch again from inside a call, or destroy the signal
 * itself. Connections tie a listener to a handle's lifetime, and delayed notices pass through the
 * installed loop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/loop/Signal.h"

using namespace platform;

namespace {

TEST(SignalTest, OnceListenersHearOneReportAndAddedOnesWaitForTheNext) {
    Signal<bool, std::string> loaded;
    std::vector<std::string> heard;
    loaded.add([&](bool ok, std::string path) { heard.push_back("always:" + path + (ok ? "+" : "-")); });
    loaded.addOnce([&](bool, std::string path) {
        heard.push_back("once:" + path);
        // The outer dispatch skips this new listener, but the nested one starts after it was
        // added, so it hears "nested" and is then used up.
        loaded.addOnce([&](bool, std::string p) { heard.push_back("next:" + p); });
        loaded.dispatch(false, "nested");  // the once listener is already gone
    });
    loaded.dispatch(true, "a.png");
    EXPECT_EQ(heard,
              (std::vector<std::string>{"always:a.png+", "once:a.png", "always:nested-", "next:nested"}));
    heard.clear();
    loaded.dispatch(true, "b.png");
    EXPECT_EQ(heard, (std::vector<std::string>{"always:b.png+"}));
    EXPECT_EQ(loaded.numListeners(), 1u);
}

TEST(SignalTest, RemovalDuringDispatchAndDestructionOfTheOwner) {
    auto owner = std::make_unique<Signal<int>>();
    int later = 0;
    // Captured by reference through the test's scope, so the first listener sees the id assigned
    // after it was added.
    Signal<int>::Id second = 0;
    owner->add([&](int) { owner->remove(second); });
    second = owner->add([&](int) { ++later; });
    owner->dispatch(1);
    EXPECT_EQ(later, 0);

    owner->removeAll();
    // Destroys the signal whose dispatch is running, so the dispatch must not touch its members or
    // call the next listener afterwards.
    owner->add([&](int) { owner.reset(); });
    owner->add([&](int) { ++later; });
    owner->dispatch(2);
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(later, 0) << "the dispatch ends with its signal";

    Signal<> empty;
    // An empty function is not added, and the id 0 reports that.
    EXPECT_EQ(empty.add(nullptr), 0u);
    empty.dispatch();
}

}  // namespace

namespace {

TEST(SignalTest, ConnectionRemovesItsListenerWhenItEndsAndOutlivesItsSignalSafely) {
    Signal<int> changed;
    std::vector<int> heard;
    {
        Connection c = changed.connect([&](int v) { heard.push_back(v); });
        EXPECT_TRUE(c.connected());
        changed.emit(1);
        // The listener moves to the new handle without a gap: 2 is heard, and 3 is not once that
        // handle has ended.
        Connection moved = std::move(c);
        EXPECT_FALSE(c.connected());
        EXPECT_TRUE(moved.connected());
        changed.emit(2);
    }
    changed.emit(3);
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    EXPECT_EQ(changed.size(), 0u);

    Connection once = changed.connectOnce([&](int v) { heard.push_back(v); });
    changed.emit(4);
    EXPECT_FALSE(once.connected()) << "a once listener that was called is gone";

    auto owner = std::make_unique<Signal<>>();
    Connection late = owner->connect([] {});
    owner.reset();
    EXPECT_FALSE(late.connected());
    late.disconnect();  // nothing to do, nothing touched
}

TEST(SignalTest, NoticesOnTheLoopArriveInOrderAndHonourOnceAndDisconnect) {
    Loop loop(std::make_unique<VirtualClock>(0));
    // The delayed notices below name no loop, so one has to be installed for them to wait on.
    Loop::Scope installed(loop);
    Signal<std::string> notice;
    std::vector<std::string> heard;
    notice.addOnce([&](const std::string& s) { heard.push_back("once " + s); });
    Connection c = notice.connect([&](const std::string& s) { heard.push_back("all " + s); });
    notice.emitAfter(50, "late");
    notice.emitLater("soon");
    EXPECT_TRUE(heard.empty());
    // Delivers "soon" and leaves "late" waiting, as draining does not move the clock on to 50. The
    // once listener is used up here, so disconnecting c leaves "late" with nobody to hear it.
    loop.drain();
    EXPECT_EQ(heard, (std::vector<std::string>{"once soon", "all soon"}));
    c.disconnect();
    loop.runFor(100);
    EXPECT_EQ(heard.size(), 2u) << "disconnected before the delayed notice arrived";
}

}  // namespace
