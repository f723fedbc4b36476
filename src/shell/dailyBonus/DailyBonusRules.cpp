/*
 * Decides whether a day of the streak counts, whether the popup may open and what a day pays, all
 * on shared GameObj state. A reply body passes through readDateReply into countDay, which moves
 * the streak; bonusCondition then tests the result, and creditToday pays and marks the day. Days 1
 * to 5 are used directly as indexes, which is why the received flags need six slots.
 */
#include "shell/dailyBonus/DailyBonusRules.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/net/JsonReply.h"
#include "platform/net/Query.h"
#include "shell/DocumentClass.h"
#include "state/GameObj.h"

namespace dailybonus {

std::string dateCheckUrl(int64_t nowMs) {
    return platform::QueryBuilder(GameObj::BASE_URL + "/contest/validate_date")
        .param("game_id", GameObj::_gameId)
        .param("user_date", std::to_string(nowMs / 1000))
        .str();
}

DateReply readDateReply(const std::string& body) {
    auto parsed = platform::parseJson(body, "date check");
    if (!parsed) return DateReply::Unreadable;
    const nlohmann::json& j = *parsed;
    if (!j.is_object()) return DateReply::Unreadable;
    auto it = j.find("result");
    // The type is tested first because get<std::string> throws on a value that is not text.
    if (it == j.end() || !it->is_string()) return DateReply::Unreadable;
    return it->get<std::string>() == "OK" ? DateReply::Accepted : DateReply::Rejected;
}

namespace {
void ensureShapes() {
    // Only grows the list, so flags already set are kept.
    if (GameObj::bonusReceived.size() < 6) GameObj::bonusReceived.resize(6, false);
}
}  // namespace

bool countDay(DateReply reply, int64_t now) {
    if (reply == DateReply::Unreadable) return false;
    ensureShapes();
    const int64_t D = kDayMs;
    const int64_t dt = now - GameObj::lastTime;
    const bool fresh = GameObj::lastTime == 0;
    // With daysCount 2, a gap of 30 hours is the next day and 50 hours a restart. A gap of 20
    // hours, exactly 24 hours or a negative one after the clock was set back counts nothing. After
    // day 5, any gap over 24 hours restarts.
    const bool nextDay = dt > D && dt < 2 * D && GameObj::daysCount < 5;
    const bool restart = fresh || dt >= 2 * D || (GameObj::daysCount >= 5 && dt > D);
    if (!nextDay && !restart) return false;
    if (reply == DateReply::Accepted) {
        if (restart) {
            GameObj::lastTime = now;
            GameObj::daysCount = 1;
            GameObj::bonusReceived.assign(6, false);
        } else {
            // Moves by one day rather than to now, so the windows stay fixed to the streak's
            // start. A day counted at hour 30 sets the start to hour 24, and the next window opens
            // after hour 48, not 54.
            GameObj::lastTime += D;
            GameObj::daysCount += 1;
        }
        DocumentClass::flushSharedObjectData();
    } else {
        // A rejected date leaves the streak as it was, and this flag makes bonusCondition false
        // from then on.
        GameObj::notError = true;
    }
    return true;
}

bool bonusCondition() {
    const int day = GameObj::daysCount;
    if (day < 1 || day > 5 || !DocumentClass::netConnectionAvailable || GameObj::notError) return false;
    // A flag beyond the end of the list counts as not received, since the list is not resized
    // here.
    return size_t(day) >= GameObj::bonusReceived.size() || !GameObj::bonusReceived[size_t(day)];
}

namespace {
double entry(int day, int index) {
    if (day < 0 || size_t(day) >= GameObj::bonusArray.size()) return 0;
    const auto& e = GameObj::bonusArray[size_t(day)];
    return size_t(index) < e.size() && std::isfinite(e[size_t(index)]) ? e[size_t(index)] : 0;
}
int32_t whole(double v) {
    // The upper bound keeps the cast within int32_t. 2.9 becomes 2, and a negative, NaN or too
    // large value becomes 0.
    return v > 0 && v < 2e9 ? int32_t(std::floor(v)) : 0;
}
}  // namespace

TileAmount tileAmount(int day) {
    return entry(day, 0) > 0 ? TileAmount{true, entry(day, 0)} : TileAmount{false, entry(day, 1)};
}

double coinsOf(int day) {
    return entry(day, 1);
}

Credit todaysCredit() {
    const int day = GameObj::daysCount;
    ensureShapes();
    if (day < 1 || day > 5 || GameObj::bonusReceived[size_t(day)]) return {};
    // Day 5 pays coins even when it has gems configured. With gems 2 and coins 100, day 3 credits
    // 2 gems and day 5 credits 100 coins.
    if (day < 5 && entry(day, 0) > 0) return {whole(entry(day, 0)), 0};
    return {0, whole(entry(day, 1))};
}

bool creditToday() {
    const int day = GameObj::daysCount;
    ensureShapes();
    if (day < 1 || day > 5 || GameObj::bonusReceived[size_t(day)]) return false;
    // Must be read before the flag is set below, because todaysCredit returns nothing for a day
    // already marked. The day is marked even when both amounts are 0.
    const Credit c = todaysCredit();
    GameObj::totalGems += c.gems;
    GameObj::totalCoins += c.coins;
    GameObj::bonusReceived[size_t(day)] = true;
    return true;
}

}  // namespace dailybonus
