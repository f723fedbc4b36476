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
    Signal<int>::Id second = 0;
    owner->add([&](int) { owner->remove(second); });
    second = owner->add([&](int) { ++later; });
    owner->dispatch(1);
    EXPECT_EQ(later, 0);

    owner->removeAll();
    owner->add([&](int) { owner.reset(); });
    owner->add([&](int) { ++later; });
    owner->dispatch(2);
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(later, 0) << "the dispatch ends with its signal";

    Signal<> empty;
    EXPECT_EQ(empty.add(nullptr), 0u);
    empty.dispatch();
}

}  // namespace
