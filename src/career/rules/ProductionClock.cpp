/*
 * Does the time arithmetic of production: reads stored stamps, works out ready times and seconds
 * left, and derives the countdown text, bar frame, gem price and notification id from them. Stamps
 * are in milliseconds and durations in seconds. Unreadable stamps count as 0 instead of raising an
 * error.
 */
#include "career/rules/ProductionClock.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/loop/Loop.h"

namespace career {

namespace {

// Floor division for a positive divisor (C++ division truncates toward zero).
int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    // -1500 / 1000 truncates to -1 with a remainder, so it is lowered to -2.
    if ((a % b != 0) && (a < 0)) --q;
    return q;
}

}  // namespace

WallClock loopWallClock() {
    return [] {
        // The loop is looked up on each call, so the clock may be made before a loop exists.
        if (platform::Loop* loop = platform::Loop::currentOrNull()) return loop->wallClockMs();
        return static_cast<int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                        .count());
    };
}

int64_t stampMs(std::string_view text) {
    if (text.empty()) return 0;
    const char* b = text.data();
    const char* e = b + text.size();
    int64_t v = 0;
    auto res = std::from_chars(b, e, v);
    if (res.ec == std::errc() && res.ptr == e) return v;
    // A time stored by an older build as a real ("1.7e12") still reads as its whole milliseconds.
    double d = 0;
    auto real = std::from_chars(b, e, d);
    // The bound keeps the value below 2^53, where a double still holds whole numbers exactly and
    // the cast cannot overflow.
    if (real.ec == std::errc() && real.ptr == e && std::isfinite(d) && std::fabs(d) < 9.0e15)
        return static_cast<int64_t>(d);
    return 0;
}

int64_t stampMs(const std::optional<std::string>& text) {
    return text ? stampMs(std::string_view(*text)) : 0;
}

int64_t readyTimeMs(int64_t nowMs, int64_t itemTimeSeconds) {
    // With now at 123456 and 90 seconds, this gives 123000 + 90000 = 213000; secondsLeft at that
    // same now is already 89.
    return floorDiv(nowMs, 1000) * 1000 + itemTimeSeconds * 1000;
}

int64_t secondsLeft(int64_t readyMs, int64_t nowMs) {
    return floorDiv(readyMs - nowMs, 1000);
}

std::string countdownText(int64_t s) {
    int64_t h = 0, m = 0, sec = 0;
    if (s >= 0) {
        sec = s % 60;
        m = (s / 60) % 60;
        // Hours wrap at a day: 90000 seconds shows "01:00:00".
        h = (s / 3600) % 24;
    }
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", int(h), int(m), int(sec));
    return buf;
}

std::optional<int> barFrame(int64_t s, int64_t itemTimeSeconds) {
    const double left = static_cast<double>(s > 0 ? s : 0);
    const double share = left / static_cast<double>(itemTimeSeconds) * 100.0;
    // Only 0 / 0 gets here; time left over a zero duration is infinite and ends as frame 100.
    if (std::isnan(share)) return std::nullopt;
    const double percent = std::floor(share);
    if (percent < 1) return 1;
    if (percent > 100) return 100;
    return static_cast<int>(percent);
}

int64_t instantFinishPrice(int64_t s, int64_t gemsPerMinute) {
    if (s <= 0) return 0;
    // Begun minutes count in full: 61 seconds gives (61 + 59) / 60 = 2 minutes.
    return gemsPerMinute * ((s + 59) / 60);
}

int32_t notificationId(std::string_view timeStamp) {
    const uint32_t low = static_cast<uint32_t>(static_cast<uint64_t>(stampMs(timeStamp)));
    const int32_t id = static_cast<int32_t>(low);
    // The smallest int32 has no positive counterpart, so negating it would overflow.
    if (id == std::numeric_limits<int32_t>::min()) return id;
    return id < 0 ? -id : id;
}

int32_t notificationId(const std::optional<std::string>& timeStamp) {
    return timeStamp ? notificationId(std::string_view(*timeStamp)) : 0;
}

}  // namespace career
