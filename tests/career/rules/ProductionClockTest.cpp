// The production clock as tables: seconds left, countdown text, ready test, bar frame, instant-finish
// price and notification id.
#include <gtest/gtest.h>

#include <limits>

#include "career/rules/ProductionClock.h"

using namespace career;

TEST(ProductionClock, SecondsLeftFloorsTowardThePast) {
    struct Case {
        int64_t readyMinusNow;
        int64_t s;
    };
    for (const Case& c : {Case{2000, 2},
                          {1999, 1},
                          {1000, 1},
                          {999, 0},
                          {0, 0},
                          {-1, -1},
                          {-1000, -1},
                          {-1001, -2},
                          {60500, 60}}) {
        EXPECT_EQ(secondsLeft(1'700'000'000'000 + c.readyMinusNow, 1'700'000'000'000), c.s)
            << c.readyMinusNow;
    }
    // The ready time starts from now cut to the whole second.
    EXPECT_EQ(readyTimeMs(1'700'000'000'999, 8), 1'700'000'008'000);
    EXPECT_EQ(readyTimeMs(1'700'000'000'000, 0), 1'700'000'000'000);
}

TEST(ProductionClock, CountdownTextAndReadyTest) {
    struct Case {
        int64_t s;
        const char* text;
        bool due;
    };
    for (const Case& c : {
             Case{5400, "01:30:00", false},   // 1 h 30 min
             Case{90000, "01:00:00", false},  // 25 h: days are not shown
             Case{247, "00:04:07", false},
             Case{2, "00:00:02", false},  // stays in production
             Case{1, "00:00:01", true},   // ready one second before 00:00:00
             Case{0, "00:00:00", true},
             Case{-75, "00:00:00", true},  // past: every part 0
             Case{86399, "23:59:59", false},
         }) {
        EXPECT_EQ(countdownText(c.s), c.text) << c.s;
        EXPECT_EQ(isDue(c.s), c.due) << c.s;
    }
}

TEST(ProductionClock, BarFrame) {
    struct Case {
        int64_t s, itemTime;
        std::optional<int> frame;
    };
    for (const Case& c : {
             Case{5400, 7200, 75},                     // floor(5400 / 7200 x 100)
             Case{5400, 5400, 100}, Case{1, 1000, 1},  // 0.1 %: state 1 below 1
             Case{200, 100, 100},                      // above 100: state 100
             Case{-5, 100, 1},                         // past: max(s, 0) = 0
             Case{0, 0, std::nullopt},                 // 0 of 0: not a number, bar unchanged
             Case{-3, 0, std::nullopt},                // also 0 of 0
             Case{10, 0, 100},                         // a positive share of nothing is beyond 100
         }) {
        EXPECT_EQ(barFrame(c.s, c.itemTime), c.frame) << c.s << " of " << c.itemTime;
    }
}

TEST(ProductionClock, InstantFinishPriceCountsEveryStartedMinute) {
    struct Case {
        int64_t s, g, price;
    };
    for (const Case& c : {Case{59, 1, 1},
                          {60, 1, 1},
                          {61, 1, 2},
                          {3630, 1, 61},
                          {5400, 1, 90},
                          {5400, 3, 270},
                          {1, 2, 2},
                          {0, 5, 0},
                          {-40, 5, 0}}) {
        EXPECT_EQ(instantFinishPrice(c.s, c.g), c.price) << c.s << " s at " << c.g;
    }
}

TEST(ProductionClock, NotificationIdFromTheLow32Bits) {
    struct Case {
        const char* stamp;
        int32_t id;
    };
    for (const Case& c : {
             Case{"", 0},
             Case{"0", 0},
             Case{"1767000000000", 1768441344},  // low 32 bits positive: kept
             Case{"1700000000000", 807049216},   // low 32 bits negative (-807049216): negated
             Case{"4294967295", 1},              // low 32 bits are -1
             Case{"2147483647", std::numeric_limits<int32_t>::max()},
             Case{"2147483648", std::numeric_limits<int32_t>::min()},  // no positive counterpart: kept
             Case{"1.767e12", 1768441344},                             // a stamp stored as a real
             Case{"soon", 0},
         }) {
        EXPECT_EQ(notificationId(std::string_view(c.stamp)), c.id) << c.stamp;
    }
    EXPECT_EQ(notificationId(std::optional<std::string>()), 0);
}
