#include "state/BackendContent.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/storage/Store.h"
#include "state/DocumentGlobals.h"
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

// An integer member: a whole number within the signed 32-bit range, anything else (absent included) 0.
Int32 wholeMember(const json& x, const char* name) {
    const json* v = member(x, name);
    if (!v || !v->is_number()) return 0;
    if (v->is_number_integer()) {
        if (v->is_number_unsigned()) {
            auto u = v->get<uint64_t>();
            return u <= uint64_t(INT32_MAX) ? Int32(int32_t(u)) : Int32(0);
        }
        auto i = v->get<int64_t>();
        return i >= INT32_MIN && i <= INT32_MAX ? Int32(int32_t(i)) : Int32(0);
    }
    double d = v->get<double>();
    if (!std::isfinite(d) || std::trunc(d) != d || d < INT32_MIN || d > INT32_MAX) return 0;
    return Int32(int32_t(d));
}

const json* numberMember(const json& object, const char* name) {
    const json* v = member(object, name);
    return v && v->is_number() ? v : nullptr;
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
constexpr const char* kTimeLists[] = {"LA",        "PARIS",   "MILAN",      "LONDON",   "BERLIN",
                                      "BARCELONA", "SYDNEY",  "TOKYO",      "SHANGHAI", "CAPETOWN",
                                      "SAUPAULO",  "NEWYORK", "multiplayer"};

void applyStartWallet(const json& x) {
    const platform::Store* coin = D::sharedObjectDataStartUp;
    const bool marked = coin && savecodec::readFlag(coin->get("previouslyViewed"));
    if (G::coinUpdated || marked) return;
    G::totalCoins = wholeMember(x, "ingame_coin");
    G::totalGems = wholeMember(x, "ingame_gem");
    G::coinUpdated = true;
    SavedGame::flushSharedObjectData();
    SavedGame::flushCoinDB();
}

void applyMultipliers(const json& x) {
    const json* object = member(x, "coin_multiplier");
    std::size_t k = 1;
    for (const auto& [name, value] : BackendContent::getSortedHeartPairs(object ? *object : json())) {
        // A member that is no number keeps its place in the order but leaves the entry as it was.
        if (value.is_number()) {
            if (G::coinMultiplier.size() <= k) G::coinMultiplier.resize(k + 1, 0);
            G::coinMultiplier[k] = value.get<double>();
        }
        ++k;
    }
}

void applyCities(const json& x) {
    const json* object = member(x, "city_unlock");
    if (!object) return;
    std::size_t k = 1;
    for (const auto& [hearts, city] : BackendContent::getSortedCityPairs(*object)) {
        if (G::dynamicHeartArray.size() <= k) G::dynamicHeartArray.resize(k + 1);
        G::dynamicHeartArray[k] = {hearts, numberMember(city, "C")->get<double>()};
        ++k;
    }
    G::updateCityHeartsRequirement();
}

void applyTimes(const json& x) {
    const json* object = member(x, "canvas_time_seconds");
    if (!object) return;
    if (G::itemTimeArray.size() < 13) G::itemTimeArray.resize(13);
    for (std::size_t list = 0; list < 13; ++list) {
        const json* times = member(*object, kTimeLists[list]);
        if (!times) continue;
        std::size_t k = 0;
        auto& target = G::itemTimeArray[list];
        for (const auto& [seconds, type] : BackendContent::getSortedTimePairs(*times)) {
            if (target.size() <= k) target.resize(k + 1);
            target[k] = ItemTime{type, seconds};
            ++k;
        }
    }
}

// False when a day is missing or is not {g, c} numbers: applying stops there.
bool applyDailyBonus(const json& x) {
    const json* bonus = member(x, "daily_bonus");
    if (!bonus) return false;
    if (G::bonusArray.size() < 6) G::bonusArray.resize(6);
    for (int d = 1; d <= 5; ++d) {
        const std::string day = "Day_" + std::to_string(d);
        const json* entry = member(*bonus, day.c_str());
        const json* gems = entry ? numberMember(*entry, "g") : nullptr;
        const json* coins = entry ? numberMember(*entry, "c") : nullptr;
        if (!gems || !coins) return false;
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
        std::string_view host = hostOf(url, 7);
        return host == "localhost" || host == "[::1]" || host.starts_with("127.");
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

std::vector<std::pair<double, json>> BackendContent::getSortedCityPairs(const json& object) {
    std::vector<std::pair<double, json>> out;
    if (!object.is_object()) return out;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const json* s = numberMember(it.value(), "S");
        if (!s || !numberMember(it.value(), "C")) continue;
        out.emplace_back(s->get<double>(), it.value());
    }
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

std::vector<std::pair<double, std::string>> BackendContent::getSortedTimePairs(const json& object) {
    std::vector<std::pair<double, std::string>> out;
    if (!object.is_object()) return out;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const json* t = numberMember(it.value(), "T");
        if (!t) continue;
        out.emplace_back(t->get<double>(), it.key());
    }
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

bool BackendContent::updateValues(const json& reply, std::string_view sourceUrl) {
    if (!isVerifiedSource(sourceUrl)) {
        platform::logWarn("remote configuration: reply from an unverified source ignored");
        return false;
    }
    if (!reply.is_object()) return false;
    const json* result = member(reply, "result");
    const json* extras = result ? member(*result, "extras") : nullptr;
    if (!extras || !extras->is_object()) return true;
    const json& x = *extras;

    applyStartWallet(x);

    G::levelUpGems = wholeMember(x, "levelup_gems");
    G::instantFinish_Gems = wholeMember(x, "InstantFinish_gems");
    D::WatchAAdHour = wholeMember(x, "applovin_hour");
    D::WatchAAdMinute = wholeMember(x, "applovin_minute");
    G::ApplovinGems = wholeMember(x, "applovin_gem");
    G::ApplovinFrequency = wholeMember(x, "applovin_freq");
    G::challengeHeartNeed = wholeMember(x, "MultiplayerHeartNeed");
    G::IncentivizedRating = wholeMember(x, "dynamic_rateus");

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
