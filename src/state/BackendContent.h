#pragma once
// BackendContent: applies the content server's remote configuration (the `extras` of the "/games/init"
// reply) to the economy: the one-time start wallet of a fresh install, gem prices, the hearts that open
// contests, the payout multipliers, the cities' requirements with the heart ladder, the production
// times, the daily bonus, the rate-to-unlock switch, the feedback texts and the special theme with its
// picture; then it saves. The advert module is the only caller, once per completed reply.
//
// A value that makes no sense for its target (a negative amount, a requirement that is not a whole
// number, a multiplier table longer than the hearts 1 to 5) is refused by itself with a warning; the
// value in force stays and the rest of the reply applies.
//
// The reply rewrites the economy, so it is taken only from a verified source: an https address (the
// platform's HTTP client verifies the peer and host), or plain http to this machine's loopback
// address, which the test servers use. A reply from any other source changes nothing.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class BackendContent {
  public:
    BackendContent() = delete;

    // reply: the parsed body; sourceUrl: the address it was fetched from. Returns whether the reply was
    // taken (a reply from an unverified source, or that is no object, is not).
    static bool updateValues(const nlohmann::json& reply, std::string_view sourceUrl);

    static bool isVerifiedSource(std::string_view url);

    // One pair per member, sorted by member name as text ("10" before "2").
    static std::vector<std::pair<std::string, nlohmann::json>> getSortedHeartPairs(
        const nlohmann::json& object);
    // For a member without a usable number: the key it sorts by (from the member's name), or none.
    using FallbackKey = std::function<std::optional<double>(const std::string& memberName)>;

    // One pair per member, keyed by the member's S, ascending. A member without usable S and C (whole
    // numbers, not negative) keeps a pair of its own: keyed by the fallback when it gives one, else NaN,
    // sorted after all the others.
    static std::vector<std::pair<double, nlohmann::json>> getSortedCityPairs(
        const nlohmann::json& object, const FallbackKey& fallback = {});
    // One pair per member: its T with the member's name, ascending by T. A member without a usable T (a
    // number, not negative) is keyed as for the cities.
    static std::vector<std::pair<double, std::string>> getSortedTimePairs(const nlohmann::json& object,
                                                                          const FallbackKey& fallback = {});
};
