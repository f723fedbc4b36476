/*
 * Checks what a Listeners list does when it changes, or its owner dies, while a notice is queued
 * or being delivered.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/device/Listeners.h"

using namespace platform;

TEST(Listeners, AddAndRemoveDuringDeliveryTakeEffectAsDocumented) {
    Loop loop(std::make_unique<VirtualClock>(0));
    Loop::setCurrent(&loop);
    Listeners<int> list;
    std::vector<std::string> calls;
    // Captured by reference, because the first listener is added before the second one's id
    // exists.
    Listeners<int>::Id second = 0;
    list.add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        list.remove(second);  // removed before its turn: skipped
        list.add([&](int w) { calls.push_back("late " + std::to_string(w)); });  // waits for the next
    });
    second = list.add([&](int) { calls.push_back("second"); });
    list.emitLater(1);
    EXPECT_TRUE(calls.empty());
    loop.drain();
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
    // The second id is already gone, so removing it again does nothing. This round adds another
    // late listener too, but only the one from round one is called.
    list.emit(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "first 2", "late 2"}));
    Loop::setCurrent(nullptr);
}

TEST(Listeners, NoticeOfAnOwnerThatIsGoneIsDroppedAndAnOwnerMayDieInItsOwnNotice) {
    Loop loop(std::make_unique<VirtualClock>(0));
    Loop::setCurrent(&loop);
    int calls = 0;
    {
        // The list dies at the end of this block with both notices still queued; running 200 ms
        // then passes the one due at 100.
        Listeners<std::string> list;
        list.add([&](const std::string&) { ++calls; });
        list.emitLater("posted");
        list.emitAfter(100, "scheduled");
    }
    loop.runFor(200);
    EXPECT_EQ(calls, 0);

    // The optional lets a listener destroy the list that is calling it.
    auto owner = std::make_optional<Listeners<>>();
    owner->add([&] {
        ++calls;
        owner.reset();
    });
    owner->add([&] { ++calls; });  // its owner is gone by now: the snapshot must not touch freed state
    owner->emit();
    EXPECT_EQ(calls, 1);
    Loop::setCurrent(nullptr);
}
