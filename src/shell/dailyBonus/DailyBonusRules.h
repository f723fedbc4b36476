#pragma once
// The daily bonus's rules over the game state (no display): the date check's address and reply,
// the day counting of a streak of five days, the condition for opening the bonus popup and what
// the popup credits. The hub (ChallengeScreen) counts the days; DailyBonusScreen credits them.
//
// A gap of exactly two days after the current day's window start restarts the run at day 1: the
// next day's window (more than one and less than two days after the start) is over by then.
#include <cstdint>
#include <string>

namespace dailybonus {

inline constexpr int64_t kDayMs = 86'400'000;

// BASE_URL + "/contest/validate_date" with game_id and user_date (whole seconds of nowMs).
std::string dateCheckUrl(int64_t nowMs);

enum class DateReply { Unreadable, Accepted, Rejected };
// A JSON object whose text `result` is "OK" (accepted) or anything else (rejected); an empty
// body, another kind of JSON or an object without a text `result` is unreadable.
DateReply readDateReply(const std::string& body);

// The day counting for one reply: moves GameObj's lastTime, daysCount and bonusReceived (and
// saves) for an accepted date, sets notError for a rejected one. True when the reply passed the
// time test, so the caller then tests whether the popup opens.
bool countDay(DateReply reply, int64_t nowMs);

// Online, today's bonus not yet received, no rejected date in this run, a day counted.
bool bonusCondition();

// What the popup credits for today: by daysCount, the gems (days 1 to 4 with gems above 0) or
// the coins, whole part; nothing once today's flag is set or with no day counted.
struct Credit {
    int32_t gems = 0;
    int32_t coins = 0;
    bool any() const { return gems > 0 || coins > 0; }
};
Credit todaysCredit();
// Credits today's bonus once: adds it to the wallet and sets today's flag. False when today's
// bonus was already received (nothing changes then).
bool creditToday();

// The amount a day tile shows: gems when above 0, else coins (as configured).
struct TileAmount {
    bool gems;
    double amount;
};
TileAmount tileAmount(int day);
// The configured coins of a day (the day-5 tile shows them).
double coinsOf(int day);

}  // namespace dailybonus
