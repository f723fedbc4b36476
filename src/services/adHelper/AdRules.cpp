/*
 * Turns parts of the init reply into checked values and works out advert timing and placement,
 * with functions that keep no state between calls. Unusable reply values give a neutral result (0,
 * an empty text or a skipped entry) instead of an error. The parsing helpers meet in
 * readPromoList: promoKey names the key of a position, textOf takes its texts, and webAddress
 * decides whether its click address is kept.
 */
#include "services/adHelper/AdRules.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>

using nlohmann::json;

namespace adrules {

int interstitialTimer(const json& result) {
    if (!result.is_object()) return 0;
    auto it = result.find("interstitial_timer");
    if (it == result.end()) return 0;
    const json& v = *it;
    // Tested before the signed case because is_number_integer is also true for unsigned values.
    if (v.is_number_unsigned()) {
        const auto u = v.get<uint64_t>();
        return u <= uint64_t(INT_MAX) ? int(u) : 0;
    }
    if (v.is_number_integer()) {
        const auto i = v.get<int64_t>();
        return i >= 0 && i <= INT_MAX ? int(i) : 0;
    }
    if (v.is_number_float()) {
        // The fraction goes before the range test, so 90.9 gives 90 and -0.5 gives 0.
        const double d = std::trunc(v.get<double>());
        return std::isfinite(d) && d >= 0 && d <= INT_MAX ? int(d) : 0;
    }
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        // Nine digits make at most 999999999, which fits an int, so std::stoi below cannot throw.
        // A sign, a space or a decimal point fails the digit test and gives 0.
        if (s.empty() || s.size() > 9 ||
            !std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
            return 0;
        return std::stoi(s);
    }
    return 0;
}

bool intervalPassed(int64_t nowMs, int64_t lastInterstitialAtMs, int frequencySeconds) {
    // Widened before the multiplication, as an int product would overflow from 2147484 seconds up.
    // The bound is inclusive: at 60 seconds, exactly 60000 ms is enough.
    return nowMs - lastInterstitialAtMs >= int64_t(frequencySeconds) * 1000;
}

int64_t retryDelayMs(int failures) {
    constexpr int64_t kFirst = 1000, kLongest = 5 * 60 * 1000;
    int64_t delay = kFirst;
    // Stops doubling once the limit is reached, so a large failures cannot overflow. Nine failures
    // give 256000 ms; the tenth doubles to 512000, which the min cuts to 300000.
    for (int i = 1; i < failures && delay < kLongest; ++i) delay *= 2;
    return std::min(delay, kLongest);
}

bool bannerAllowed(bool bannerExists, bool tutorialShown, std::string_view currentScreen) {
    return bannerExists && tutorialShown && currentScreen != "introScreen";
}

Point alignedPosition(std::string_view vAlign, std::string_view hAlign, int appWidth, int appHeight,
                      int creativeWidth, int creativeHeight, Point current) {
    Point p = current;
    if (vAlign == ALIGN_TOP)
        p.y = 0;
    else if (vAlign == ALIGN_BOTTOM)
        p.y = appHeight - creativeHeight;
    if (hAlign == ALIGN_LEFT)
        p.x = 0;
    else if (hAlign == ALIGN_RIGHT)
        p.x = appWidth - creativeWidth;
    else if (hAlign == ALIGN_CENTER)
        p.x = appWidth / 2 - creativeWidth / 2;
    return p;
}

namespace {

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    // Only s is lowered, so prefix must be given in lower case.
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

std::string textOf(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

bool webAddress(std::string_view url) {
    // 8 and 7 are the lengths of the two prefixes, the offset at which the host begins; 0 means
    // neither matched.
    size_t scheme = startsWithNoCase(url, "https://") ? 8 : startsWithNoCase(url, "http://") ? 7 : 0;
    if (scheme == 0) return false;
    std::string_view host = url.substr(scheme);
    host = host.substr(0, host.find_first_of("/?#"));
    if (host.empty()) return false;
    // No control characters or spaces anywhere: the address goes to the system's opener as it is.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

std::optional<std::string> promoKey(PromoList list, int position) {
    static const char* const kWords[] = {"one", "two",   "three", "four", "five",
                                         "six", "seven", "eight", "nine", "ten"};
    if (position < 0) return std::nullopt;
    if (list == PromoList::stickers) return std::to_string(position + 1);
    if (position >= int(std::size(kWords))) return std::nullopt;
    return std::string(kWords[position]);
}

PromoReply readPromoList(PromoList list, const json* object) {
    PromoReply out;
    if (!object || !object->is_object()) return out;
    // The key count also bounds the positions tried below: two keys mean positions 0 and 1.
    out.count = int(std::min<size_t>(object->size(), INT_MAX));
    for (int i = 0; i < out.count; ++i) {
        const std::optional<std::string> key = promoKey(list, i);
        // Slots have no key from position 10 on, so no later position can have one either; count
        // still holds the full number of keys.
        if (!key) break;
        auto it = object->find(*key);
        if (it == object->end() || !it->is_object()) continue;
        PromoItem item;
        item.index = i;
        item.campaign = textOf(*it, "campaign");
        item.image_url = textOf(*it, "image_url");
        item.click_url = textOf(*it, "click_url");
        if (!webAddress(item.click_url)) item.click_url.clear();
        out.items.push_back(std::move(item));
    }
    return out;
}

}  // namespace adrules
