#pragma once
// HomeServices: what the home screen calls in folders built above the shell: the contest client
// (ChallengeHelper: the running-contest and vote-list requests), the more-games link
// (ExternalLink) and the push badge count (ApplePNSHelper). The contests and services folders
// install the real implementation (an InstallScope or setCurrent); until then current() gives a
// placeholder that only logs, and whose badge count is absent (on Android nothing stores one).
// Tests install RecordingHomeServices.
#include <optional>
#include <string>

#include "platform/core/Installed.h"
#include "platform/extensions/CallLog.h"

class HomeServices : public platform::Installed<HomeServices> {
  public:
    virtual ~HomeServices() = default;
    // What current() gives while nothing is installed: the placeholder.
    static HomeServices& installedFallback();

    // ChallengeHelper: the whole request address with its query; the client adds coin_balance
    // to the first. Neither is awaited; replies only change the contest state.
    virtual void getChallengeStuff(const std::string& url) = 0;
    virtual void checkVotingImages(const std::string& url) = 0;
    // ExternalLink: analytics, then the more-games page (or the no-internet alert).
    virtual void onMoreGamesClick() = 0;
    // ApplePNSHelper: the stored badge count (absent when none), and clearing it.
    virtual std::optional<std::string> getBadge() = 0;
    virtual void resetBadge() = 0;
};

class PlaceholderHomeServices : public HomeServices {
  public:
    void getChallengeStuff(const std::string& url) override;
    void checkVotingImages(const std::string& url) override;
    void onMoreGamesClick() override;
    std::optional<std::string> getBadge() override { return std::nullopt; }
    void resetBadge() override {}
};

// Records "getChallengeStuff <url>", "checkVotingImages <url>", "onMoreGamesClick", "getBadge",
// "resetBadge"; tests set the badge count.
class RecordingHomeServices : public HomeServices {
  public:
    void getChallengeStuff(const std::string& url) override { log.record("getChallengeStuff " + url); }
    void checkVotingImages(const std::string& url) override { log.record("checkVotingImages " + url); }
    void onMoreGamesClick() override { log.record("onMoreGamesClick"); }
    std::optional<std::string> getBadge() override {
        log.record("getBadge");
        return badge;
    }
    void resetBadge() override {
        log.record("resetBadge");
        badge.reset();
    }

    platform::CallLog log;
    std::optional<std::string> badge;
};
