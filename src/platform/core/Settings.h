#pragma once
// The game's settings: every server address, advert unit id, key and service id, read from
// settings.json in the application folder (or --settings FILE). Values are looked up by dotted
// key ("servers.contest"). An empty server address means that server is off. Keys and ids are
// never logged: callers must not pass values read here to the logger.
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Installed.h"
#include "platform/core/Result.h"

namespace platform {

// The keys of settings.json; assets/README-settings.md says what each one is for. Use these
// names rather than spelling keys out, so that a typo is a compile error.
namespace setting {
// Base addresses of the servers; empty means that server is off.
inline constexpr std::string_view kContestServer = "servers.contest";
inline constexpr std::string_view kContentServer = "servers.content";
inline constexpr std::string_view kPushRegistrationServer = "servers.pushRegistration";
inline constexpr std::string_view kProbeAddress = "servers.probe";
inline constexpr std::string_view kFeedbackServer = "servers.feedback";
// Network limits (see Settings::networkLimits).
inline constexpr std::string_view kConnectTimeoutMs = "network.connectTimeoutMs";
inline constexpr std::string_view kOverallTimeoutMs = "network.overallTimeoutMs";
inline constexpr std::string_view kMaxReplyBytes = "network.maxReplyBytes";
inline constexpr std::string_view kRedirectHosts = "network.redirectHosts";
// Advert unit ids by device class.
inline constexpr std::string_view kPhoneBannerId = "adverts.phone.banner";
inline constexpr std::string_view kPhoneInterstitialId = "adverts.phone.interstitial";
inline constexpr std::string_view kPhoneMediumRectangleId = "adverts.phone.mediumRectangle";
inline constexpr std::string_view kPhoneExitId = "adverts.phone.exit";
inline constexpr std::string_view kTabletBannerId = "adverts.tablet.banner";
inline constexpr std::string_view kTabletInterstitialId = "adverts.tablet.interstitial";
inline constexpr std::string_view kTabletMediumRectangleId = "adverts.tablet.mediumRectangle";
inline constexpr std::string_view kTabletExitId = "adverts.tablet.exit";
// Analytics and the extension vendor's developer key.
inline constexpr std::string_view kAnalyticsPropertyId = "analytics.webPropertyId";
inline constexpr std::string_view kAnalyticsVisitKey = "analytics.visitKey";
inline constexpr std::string_view kDeveloperKey = "extensions.developerKey";
// Game services: client id, the achievements' service ids (key prefix + achievement name), and
// the desktop stand-in's local player.
inline constexpr std::string_view kGameServicesClientId = "gameServices.clientId";
inline constexpr std::string_view kAchievementIdPrefix = "gameServices.achievements.";
inline constexpr std::string_view kLocalPlayerId = "gameServices.localPlayer.id";
inline constexpr std::string_view kLocalPlayerName = "gameServices.localPlayer.name";
inline constexpr std::string_view kSignInFails = "gameServices.signInFails";
inline constexpr std::string_view kPushSenderId = "push.senderId";
inline constexpr std::string_view kContactEmail = "contact.email";
// Outside links: the link table by platform row, and the more-games pages.
inline constexpr std::string_view kLinksAndroid = "links.android";
inline constexpr std::string_view kLinksIos = "links.ios";
inline constexpr std::string_view kMoreGamesAndroid = "links.moreGamesAndroid";
inline constexpr std::string_view kMoreGamesIos = "links.moreGamesIos";
// The desktop window's renderer: "auto" (GL unless it rasterises on the CPU), "software" or
// "accelerated".
inline constexpr std::string_view kWindowRenderer = "window.renderer";

// The game's achievements, in table order; each has a service id under kAchievementIdPrefix.
inline constexpr std::array<std::string_view, 17> kAchievementNames = {"MDV_COMPLETE_FIRST_CUST",
                                                                       "MDV_GET_5HEART_FIRST_TIME",
                                                                       "MDV_COLLECT_5000COINS",
                                                                       "MDV_INSTANT_FINISH_FIRST_TIME",
                                                                       "MDV_GET_0HEART",
                                                                       "MDV_GET_5HEART_THRICE",
                                                                       "MDV_HINT_USED",
                                                                       "MDV_GIVE_FEEDBACK",
                                                                       "MDV_COMPLETE_LA",
                                                                       "MDV_COMPLETE_PARIS",
                                                                       "MDV_COMPLETE_MILAN",
                                                                       "MDV_COMPLETE_LONDON",
                                                                       "MDV_COMPLETE_BERLIN",
                                                                       "MDV_COMPLETE_BARCELONA",
                                                                       "MDV_4STAR_SYDNEY",
                                                                       "MDV_4STAR_NEWYORK",
                                                                       "MDV_5STAR_ALL"};
}  // namespace setting

// Limits every HTTP request obeys; a missing or non-positive setting gives the default.
struct NetworkLimits {
    int64_t connectTimeoutMs = 15'000;
    int64_t overallTimeoutMs = 120'000;
    int64_t maxReplyBytes = 20 * 1024 * 1024;
    // Hosts other than its own that a GET may be redirected to ("*": any host); a POST is only ever
    // redirected within its own origin, whatever this says.
    std::vector<std::string> redirectHosts;
};

class Settings : public Installed<Settings> {
  public:
    // The settings of this process when none are installed: one process-wide set, empty until
    // load() or set(); the hosts load it at start.
    static Settings& installedFallback();

    Status loadFile(const std::string& path);
    // The host's load at start: overrideFile (--settings) when given, else settings.json of the
    // application folder. On failure the settings stay empty, so every lookup gives its default.
    Status loadForLaunch(const std::string& appDir, const std::string& overrideFile);
    void loadJson(nlohmann::json root) { root_ = std::move(root); }
    const nlohmann::json& json() const { return root_; }

    std::string text(std::string_view key, std::string_view fallback = "") const;
    int64_t number(std::string_view key, int64_t fallback = 0) const;
    double real(std::string_view key, double fallback = 0) const;
    bool flag(std::string_view key, bool fallback = false) const;
    bool has(std::string_view key) const { return find(key) != nullptr; }

    NetworkLimits networkLimits() const;
    // The service id of an achievement by its name (kAchievementNames); empty when not set.
    std::string achievementId(std::string_view name) const;

  private:
    const nlohmann::json* find(std::string_view key) const;
    nlohmann::json root_ = nlohmann::json::object();
};

}  // namespace platform
