#pragma once
// The rules of the advert module that need no advert and no network: reading the init reply's
// interval and promotion lists, placing an advert on the screen, whether the banner may show, the
// interstitial's interval and the growing delay of its retries, and which click addresses a
// promotion may open. PLMAdHelper and AdPlacements apply them.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace adrules {

inline constexpr const char* ALIGN_TOP = "ALIGN_TOP";
inline constexpr const char* ALIGN_BOTTOM = "ALIGN_BOTTOM";
inline constexpr const char* ALIGN_LEFT = "ALIGN_LEFT";
inline constexpr const char* ALIGN_RIGHT = "ALIGN_RIGHT";
inline constexpr const char* ALIGN_CENTER = "ALIGN_CENTER";

// The interval in force until a reply sets one.
inline constexpr int kDefaultInterstitialSeconds = 60;

// result.interstitial_timer as whole seconds: a number (a fraction cut off) or a text of digits;
// anything else, and a value below 0 or beyond 32 bits, is 0, which keeps the interval in force.
int interstitialTimer(const nlohmann::json& result);

// The interval has passed since the last close.
bool intervalPassed(int64_t nowMs, int64_t lastInterstitialAtMs, int frequencySeconds);

// A failed interstitial load is tried again after this long: 1 s after the first failure, doubling
// with each further one, at most 5 minutes. failures counts the failures in a row (1 for the first).
int64_t retryDelayMs(int failures);

// The banner goes on the screen only when it exists, the tutorial has been shown and the current
// screen is not the home screen.
bool bannerAllowed(bool bannerExists, bool tutorialShown, std::string_view currentScreen);

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};
// Where an advert of creativeWidth x creativeHeight goes on a screen of appWidth x appHeight
// pixels: vertically ALIGN_TOP at 0, ALIGN_BOTTOM against the bottom edge; horizontally ALIGN_LEFT,
// ALIGN_RIGHT or ALIGN_CENTER; any other value keeps that coordinate of current.
Point alignedPosition(std::string_view vAlign, std::string_view hAlign, int appWidth, int appHeight,
                      int creativeWidth, int creativeHeight, Point current);

// A web address: http or https with a host, no spaces or control characters. A promotion's click
// address of any other kind is kept out of its entry (an empty click address, so a tap opens
// nothing), and its picture is fetched only from a web address, never read from a local file.
bool webAddress(std::string_view url);

// The two lists of the init reply.
enum class PromoList { stickers, slots };
// The key that position i is read from: "1", "2" ... for the stickers; "one" to "ten" for the slots
// (none beyond the tenth).
std::optional<std::string> promoKey(PromoList list, int position);

// One position as the reply gives it.
struct PromoItem {
    int index = 0;
    std::string campaign;
    std::string image_url;
    std::string click_url;  // empty unless a web address
};
struct PromoReply {
    int count = 0;                 // the number of keys of the reply's object (0 when missing)
    std::vector<PromoItem> items;  // the positions read, ascending; a missing key is skipped
};
// The positions of a list's object (result.ingame_multi_promo or result.more_games).
PromoReply readPromoList(PromoList list, const nlohmann::json* object);

}  // namespace adrules
