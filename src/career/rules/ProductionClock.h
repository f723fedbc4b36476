#pragma once
// ProductionClock: the clock arithmetic of a garment in production, shared by the customer list, the
// order board, the production screen and the collect-rewards panel so that they agree to the second:
// the ready time written when production starts, the seconds left, the countdown text, the ready test,
// the order board's bar frame, the instant-finish price and the order-ready notification id. Plain
// functions over numbers and stored texts; the screens supply "now" from their WallClock.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace career {

// Wall milliseconds since 1970. Screens pass loopWallClock(); tests pass a fixed or stepping value.
using WallClock = std::function<int64_t()>;
// The wall clock of the current loop (virtual in headless runs); the system clock when there is none.
WallClock loopWallClock();

// A stored ready time ("timeStamp" of an order row or a contest garment): decimal milliseconds. An
// empty, "0", absent or unreadable text reads as 0, a time long past.
int64_t stampMs(std::string_view text);
int64_t stampMs(const std::optional<std::string>& text);
inline int64_t stampMs(const std::string& text) {
    return stampMs(std::string_view(text));
}

// The ready time of a garment entering production now: now cut to the whole second plus the garment
// type's production time.
int64_t readyTimeMs(int64_t nowMs, int64_t itemTimeSeconds);

// Whole seconds left, floor((ready - now) / 1000); negative once the time has passed.
int64_t secondsLeft(int64_t readyMs, int64_t nowMs);

// "HH:MM:SS" with hours taken modulo 24 (days are not shown); every part 0 once s is negative.
std::string countdownText(int64_t s);

// A garment is ready one second before its countdown would read 00:00:00.
constexpr bool isDue(int64_t s) {
    return s <= 1;
}

// The frame (1 to 100) of the order board's progress bar for s seconds left of itemTime; nothing when
// the share is not a number (0 of 0 seconds), which leaves the bar as it is.
std::optional<int> barFrame(int64_t s, int64_t itemTimeSeconds);

// Gems to finish now: every started minute costs gemsPerMinute; nothing once the time is up.
int64_t instantFinishPrice(int64_t s, int64_t gemsPerMinute);

// The id of a garment's ready notification: the stored ready time's low 32 bits as a signed number,
// made non-negative. The one value without a positive counterpart (the lowest 32-bit number) is kept
// as it is rather than overflowing. An empty or "0" time gives 0.
int32_t notificationId(std::string_view timeStamp);
int32_t notificationId(const std::optional<std::string>& timeStamp);
inline int32_t notificationId(const std::string& timeStamp) {
    return notificationId(std::string_view(timeStamp));
}

}  // namespace career
