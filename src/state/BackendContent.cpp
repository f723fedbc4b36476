#include "state/BackendContent.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "platform/core/Log.h"
#include "platform/storage/Store.h"
#include "state/CityTable.h"
#include "state/DocumentGlobals.h"
#include "state/GameAction.h"
#include "state/GameObj.h"
#include "state/SaveCodec.h"
#include "state/SavedGame.h"
#include "state/StateServices.h"

using nlohmann::json;

namespace {

using G = GameObj;
using D = DocumentGlobals;

const json* member(const json& object, const char* name) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

// A value of the reply refused: said once, and the value in force stays.
void refuse(std::string_view what, const json& value, std::string_view why) {
    platform::logWarn("remote configuration: ", what, " ", value.dump(), " refused (", why,
                      "); the value in force stays");
}

// A whole number within the signed 32-bit range, or nothing.
std::optional<int64_t> wholeValue(const json& v) {
    if (!v.is_number()) return std::nullopt;
    if (v.is_number_unsigned()) {
        auto u = v.get<uint64_t>();
        return u <= uint64_t(INT32_MAX) ? std::optional<int64_t>(int64_t(u)) : std::nullopt;
    }
    if (v.is_number_integer()) {
        auto i = v.get<int64_t>();
        return i >= INT32_MIN && i <= INT32_MAX ? std::optional<int64_t>(i) : std::nullopt;
    }
    double d = v.get<double>();
    if (!std::isfinite(d) || std::trunc(d) != d || d < INT32_MIN || d > INT32_MAX) return std::nullopt;
    return int64_t(d);
}

enum class Sign { any, notNegative };

// An integer member into its target. An absent member gives 0. A value that is there but is no whole
// number within 32 bits, or that is below 0 where only amounts make sense, is refused: the target keeps
// the value in force.
void takeWhole(const json& x, const char* name, Int32& target, Sign sign = Sign::notNegative) {
    const json* v = member(x, name);
    if (!v) {
        target = 0;
        return;
    }
    const std::optional<int64_t> whole = wholeValue(*v);
    if (!whole) return refuse(name, *v, "not a whole number");
    if (sign == Sign::notNegative && *whole < 0) return refuse(name, *v, "a negative amount");
    target = Int32(int32_t(*whole));
}

// A number of the reply that is usable as an amount: finite and not negative (and whole when asked).
bool usableAmount(const json* v, bool whole) {
    if (!v || !v->is_number()) return false;
    const double d = v->get<double>();
    return std::isfinite(d) && d >= 0 && (!whole || std::trunc(d) == d);
}

const json* numberMember(const json& object, const char* name) {
    const json* v = member(object, name);
    return v && v->is_number() ? v : nullptr;
}

// A city's requirement: hearts S and coins C, each a whole number not below 0.
bool usableCity(const json& city) {
    return usableAmount(numberMember(city, "S"), true) && usableAmount(numberMember(city, "C"), true);
}

// A garment's production time T: seconds, not below 0.
bool usableTime(const json& garment) {
    return usableAmount(numberMember(garment, "T"), false);
}

std::string textOf(const json* v) {
    return v && v->is_string() ? v->get<std::string>() : std::string();
}

std::string_view hostOf(std::string_view url, std::size_t schemeLength) {
    std::string_view rest = url.substr(schemeLength);
    std::size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    if (authority.find('@') != std::string_view::npos) return {};  // credentials in the address: refuse
    if (!authority.empty() && authority.front() == '[') {
        std::size_t close = authority.find(']');
        return close == std::string_view::npos ? std::string_view() : authority.substr(0, close + 1);
    }
    return authority.substr(0, authority.find(':'));
}

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// The language codes that the special theme's name comes in.
constexpr const char* kThemeLanguages[] = {"en", "fr", "es", "it", "de", "pl", "pt", "tr"};
// Production-time list i (0 to 11) belongs to city i + 1; list 12 to the contests.
std::string timeListMember(std::size_t list) {
    return list < std::size_t(CityTable::kCities) ? std::string(CityTable::idOf(int(list) + 1))
                                                  : "multiplayer";
}

void applyStartWallet(const json& x) {
    const platform::Store* coin = D::sharedObjectDataStartUp;
    const bool marked = coin && savecodec::readFlag(coin->get("previouslyViewed"));
    if (G::coinUpdated || marked) return;
    GameAction action("start wallet");
    takeWhole(x, "ingame_coin", G::totalCoins);
    takeWhole(x, "ingame_gem", G::totalGems);
    G::coinUpdated = true;
    SavedGame::flushSharedObjectData();
    SavedGame::flushCoinDB();
    action.commit();
}

// The longest lists a reply may make: the game reads no entry beyond these, and a hostile reply must
// not grow the saved game without bound.
constexpr std::size_t kMultiplierEntries = 6;                 // hearts 0 to 5
constexpr std::size_t kCityEntries = CityTable::kCities + 1;  // entry 0 before the first city
constexpr std::size_t kTimeEntries = 11;                      // the garment types of the studio

void applyMultipliers(const json& x) {
    const json* object = member(x, "coin_multiplier");
    // One multiplier for each of the hearts 1 to 5: a longer table would put its members on the wrong
    // hearts (by name as text "10" comes second), so it is refused whole.
    if (object && object->is_object() && object->size() > kMultiplierEntries - 1)
        return refuse("coin_multiplier", *object, "more members than the hearts 1 to 5");
    std::size_t k = 1;
    for (const auto& [name, value] : BackendContent::getSortedHeartPairs(object ? *object : json())) {
        if (k >= kMultiplierEntries) break;
        // A member that is no usable number keeps its place in the order but leaves the entry as it was.
        if (usableAmount(&value, false)) {
            if (G::coinMultiplier.size() <= k) G::coinMultiplier.resize(k + 1, 0);
            if (G::coinMultiplierListed.size() <= k) G::coinMultiplierListed.resize(k + 1, false);
            G::coinMultiplier[k] = value.get<double>();
            G::coinMultiplierListed[k] = true;
        } else {
            refuse("coin_multiplier " + name, value, "a multiplier is a number, not negative");
        }
        ++k;
    }
}

void applyCities(const json& x) {
    const json* object = member(x, "city_unlock");
    if (!object) return;
    if (object->is_object())
        for (auto it = object->begin(); it != object->end(); ++it)
            if (!usableCity(it.value()))
                refuse("city_unlock " + it.key(), it.value(), "requirements are whole numbers, not negative");
    // A city without usable numbers sorts by the hearts its own slot holds now, and keeps that slot.
    auto currentHearts = [](const std::string& name) -> std::optional<double> {
        const int slot = CityTable::numberOf(name);
        if (slot < 1 || std::size_t(slot) >= G::dynamicHeartArray.size() ||
            G::dynamicHeartArray[slot].empty())
            return std::nullopt;
        return G::dynamicHeartArray[slot][0];
    };
    std::size_t k = 1;
    for (const auto& [hearts, city] : BackendContent::getSortedCityPairs(*object, currentHearts)) {
        if (k >= kCityEntries) break;
        const json* c = numberMember(city, "C");
        if (usableCity(city)) {
            if (G::dynamicHeartArray.size() <= k) G::dynamicHeartArray.resize(k + 1);
            G::dynamicHeartArray[k] = {hearts, c->get<double>()};
        }
        ++k;
    }
    G::updateCityHeartsRequirement();
}

void applyTimes(const json& x) {
    const json* object = member(x, "canvas_time_seconds");
    if (!object) return;
    if (object->is_object())
        for (auto list = object->begin(); list != object->end(); ++list)
            if (list.value().is_object())
                for (auto t = list.value().begin(); t != list.value().end(); ++t)
                    if (!usableTime(t.value()))
                        refuse("canvas_time_seconds " + list.key() + " " + t.key(), t.value(),
                               "a time is a number of seconds, not negative");
    if (G::itemTimeArray.size() < 13) G::itemTimeArray.resize(13);
    for (std::size_t list = 0; list < 13; ++list) {
        const json* times = member(*object, timeListMember(list).c_str());
        if (!times) continue;
        auto& target = G::itemTimeArray[list];
        // A garment without a usable time sorts by the time it has now, and keeps it.
        auto currentTime = [&target](const std::string& type) -> std::optional<double> {
            for (const ItemTime& t : target)
                if (t.item == type) return t.time;
            return std::nullopt;
        };
        std::size_t k = 0;
        for (const auto& [seconds, type] : BackendContent::getSortedTimePairs(*times, currentTime)) {
            if (k >= kTimeEntries) break;
            if (target.size() <= k) target.resize(k + 1);
            if (!std::isnan(seconds)) target[k] = ItemTime{type, seconds};
            ++k;
        }
    }
}

// False when the daily bonus or one of its days is missing: applying stops there. A day that is there
// without whole, non-negative {g, c} amounts keeps its values.
bool applyDailyBonus(const json& x) {
    const json* bonus = member(x, "daily_bonus");
    if (!bonus) return false;
    if (G::bonusArray.size() < 6) G::bonusArray.resize(6);
    for (int d = 1; d <= 5; ++d) {
        const std::string day = "Day_" + std::to_string(d);
        const json* entry = member(*bonus, day.c_str());
        if (!entry) return false;
        const json* gems = numberMember(*entry, "g");
        const json* coins = numberMember(*entry, "c");
        if (!usableAmount(gems, true) || !usableAmount(coins, true)) {
            refuse("daily_bonus " + day, *entry, "amounts are whole numbers, not negative");
            continue;
        }
        G::bonusArray[d] = {gems->get<double>(), coins->get<double>()};
    }
    return true;
}

bool applyFeedback(const json& x) {
    const json* feedback = member(x, "feedback");
    const json* button = feedback ? member(*feedback, "feedback_btn") : nullptr;
    if (!button) return false;
    G::feedback_btn = textOf(member(*button, "en"));
    const json* text = member(*feedback, "feedback_text");
    if (!text) return false;
    G::feedback_text = textOf(member(*text, "en"));
    return true;
}

bool applyThemeName(const json& x) {
    const json* names = member(x, "specialThemeName");
    if (!names) return false;
    const char* code = "en";
    for (const char* l : kThemeLanguages)
        if (D::lang == l) code = l;
    G::spclThemeName = textOf(member(*names, code));
    return true;
}

}  // namespace

bool BackendContent::isVerifiedSource(std::string_view url) {
    if (startsWithNoCase(url, "https://")) return !hostOf(url, 8).empty();
    if (startsWithNoCase(url, "http://")) {
        // Only this machine's own loopback addresses, never a name that merely begins like one.
        std::string_view host = hostOf(url, 7);
        return host == "localhost" || host == "[::1]" || host == "127.0.0.1";
    }
    return false;
}

std::vector<std::pair<std::string, json>> BackendContent::getSortedHeartPairs(const json& object) {
    std::vector<std::pair<std::string, json>> out;
    if (!object.is_object()) return out;
    for (auto it = object.begin(); it != object.end(); ++it) out.emplace_back(it.key(), it.value());
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

namespace {

// Ascending by key; keys that are not numbers (members without a usable one) come last.
template <typename Pair>
void sortByKey(std::vector<Pair>& pairs) {
    std::stable_sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
        if (std::isnan(a.first) || std::isnan(b.first)) return !std::isnan(a.first) && std::isnan(b.first);
        return a.first < b.first;
    });
}

}  // namespace

std::vector<std::pair<double, json>> BackendContent::getSortedCityPairs(const json& object,
                                                                        const FallbackKey& fallback) {
    std::vector<std::pair<double, json>> out;
    if (!object.is_object()) return out;
    for (auto it = object.begin(); it != object.end(); ++it) {
        std::optional<double> key;
        if (usableCity(it.value())) key = numberMember(it.value(), "S")->get<double>();
        if (!key && fallback) key = fallback(it.key());
        out.emplace_back(key.value_or(std::nan("")), it.value());
    }
    sortByKey(out);
    return out;
}

std::vector<std::pair<double, std::string>> BackendContent::getSortedTimePairs(const json& object,
                                                                               const FallbackKey& fallback) {
    std::vector<std::pair<double, std::string>> out;
    if (!object.is_object()) return out;
    for (auto it = object.begin(); it != object.end(); ++it) {
        std::optional<double> key;
        if (usableTime(it.value())) key = numberMember(it.value(), "T")->get<double>();
        if (!key && fallback) key = fallback(it.key());
        out.emplace_back(key.value_or(std::nan("")), it.key());
    }
    sortByKey(out);
    return out;
}

bool BackendContent::updateValues(const json& reply, std::string_view sourceUrl) {
    if (!isVerifiedSource(sourceUrl)) {
        platform::logWarn("remote configuration: the setting servers.content is not an https address (",
                          startsWithNoCase(sourceUrl, "http://") ? "plain http" : "no usable address",
                          "); its economy overrides are not applied");
        return false;
    }
    if (!reply.is_object()) return false;
    const json* result = member(reply, "result");
    const json* extras = result ? member(*result, "extras") : nullptr;
    if (!extras || !extras->is_object()) return true;
    const json& x = *extras;

    applyStartWallet(x);

    takeWhole(x, "levelup_gems", G::levelUpGems);
    takeWhole(x, "InstantFinish_gems", G::instantFinish_Gems);
    takeWhole(x, "applovin_hour", D::WatchAAdHour);
    takeWhole(x, "applovin_minute", D::WatchAAdMinute);
    takeWhole(x, "applovin_gem", G::ApplovinGems);
    takeWhole(x, "applovin_freq", G::ApplovinFrequency);
    // 0 or less opens the contests at once; the switch is on only at 1.
    takeWhole(x, "MultiplayerHeartNeed", G::challengeHeartNeed, Sign::any);
    takeWhole(x, "dynamic_rateus", G::IncentivizedRating, Sign::any);

    applyMultipliers(x);
    applyCities(x);
    applyTimes(x);
    // A missing daily bonus, feedback or theme name ends the reply here, unsaved.
    if (!applyDailyBonus(x) || !applyFeedback(x) || !applyThemeName(x)) return true;

    const json* background = member(x, "specialThemeBg");
    G::spclThemeBgUrl = textOf(background);
    if (background && background->is_string()) StateServices::current().loadSpecialImage(G::spclThemeBgUrl);

    SavedGame::flushSharedObjectData();
    return true;
}
