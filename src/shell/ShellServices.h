#pragma once
// ShellServices: what the shell calls in the folders built above it: the advert module
// (PLMAdHelper), analytics (EventTracker and the visit service), achievements and sign-in
// (AchievementManager), remote push (AndroidPNSHelper), the shared alerts (ExternalLink) and the
// contest client (ChallengeHelper). The services and contests folders install the real
// implementation at start (an InstallScope, or setCurrent); until then (and in tests that install
// nothing) current() gives a placeholder that does nothing but log. RecordingShellServices is the test
// fake: one line per call in call order, so the start-up order can be read off it.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Installed.h"
#include "platform/extensions/CallLog.h"

class ShellServices : public platform::Installed<ShellServices> {
  public:
    virtual ~ShellServices() = default;
    // What current() gives while nothing is installed: the placeholder below.
    static ShellServices& installedFallback();

    // ---- PLMAdHelper
    virtual void initAdHelper(bool netAvailable, const std::string& initUrl, int widthPx, int heightPx,
                              bool isPhone) = 0;
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;
    virtual void showExitBanner() = 0;
    virtual void hideExitBanner() = 0;
    virtual void onConnectionChange(bool available) = 0;
    // The output screen's Production: the init reply asked again, an interstitial when one is due.
    virtual void updateAdFrequency() {}
    virtual void showInterStitial() {}

    // ---- EventTracker and the analytics-visit service
    virtual void initTracker() = 0;
    virtual void triggerEvent(const std::string& category, const std::string& action,
                              const std::string& label = "", int32_t value = 1) = 0;
    virtual void startSession() = 0;
    virtual void endSession() = 0;
    // Start step 14: the visit service's user id, with its own event logging off.
    virtual void setVisitUserId(const std::string& userId) = 0;

    // ---- AchievementManager
    virtual void initAchievements(const std::string& platform) = 0;
    virtual bool isSignIn() = 0;
    virtual std::string playerID() = 0;

    // ---- AndroidPNSHelper (the root keeps it as apns)
    virtual void initPNS(const std::string& appId, const std::string& version,
                         const std::string& environment) = 0;
    virtual std::string regId() = 0;
    virtual std::string lastregId() = 0;

    // ---- ExternalLink
    virtual void showNetConnectionAlert() = 0;

    // ---- ChallengeHelper
    virtual void getVotingChallenges(const std::string& url) = 0;
    virtual void cancelLoading() = 0;

    // ---- Used by the message popup. They only log until the services folder overrides them.
    // ExternalLink::onRateUsClick: the store's rating page.
    virtual void onRateUsClick();
    // AchievementManager::unlock of entry `entry` (id only logged).
    virtual void unlockAchievement(const std::string& id, int entry);
    // One event sent straight to the analytics-visit service with its parameters.
    virtual void visitEvent(const std::string& name,
                            const std::vector<std::pair<std::string, std::string>>& params);

    // ---- Used by the mode hub, logged until installed.
    // ChallengeHelper: the winnings and past-contest requests (whole address with query), and the
    // cached promo and fashion-week pictures (not awaited).
    virtual void getWins(const std::string& url);
    virtual void getPastChallenges(const std::string& url);
    virtual void openPromoImage(const std::string& name);
    virtual void openSpecialImage(const std::string& name);
    // ExternalLink: the no-contest alert, the achievements view and the game-service sign-in.
    virtual void noContestPopUp();
    virtual void onAchivementClick();
    virtual void GsignIn();

    // ---- Used by the settings popup, logged until installed (ExternalLink): the share pages,
    // the mail invitation, and the no-internet alert that always shows the contest dialog at
    // "failed1".
    virtual void onShareFbClick();
    virtual void onShareTweeterClick();
    virtual void onMailShareClick();
    virtual void showNetConnectionAlert1();

    // ---- Used by the contest picture queues, logged until installed: the picture cache of the
    // contest client (openImage, loadBackground) and the no-picture alert (ExternalLink).
    virtual void openImage(const std::string& url);
    virtual void loadBackground(const std::string& url);
    virtual void showNOImage();

    // ---- Used by the contest client's reply parsers, logged until installed (ExternalLink): the
    // no-past-contest and no-leaderboard-picture alerts.
    virtual void noLeaderPopUp();
    virtual void showNOImageLB();
};

// Does nothing; the calls are logged at debug level.
class PlaceholderShellServices : public ShellServices {
  public:
    void initAdHelper(bool, const std::string&, int, int, bool) override;
    void showBanner() override {}
    void hideBanner() override {}
    void showExitBanner() override {}
    void hideExitBanner() override {}
    void onConnectionChange(bool) override {}
    void initTracker() override {}
    void triggerEvent(const std::string& category, const std::string& action, const std::string& label,
                      int32_t value) override;
    void startSession() override {}
    void endSession() override {}
    void setVisitUserId(const std::string&) override {}
    void initAchievements(const std::string&) override {}
    bool isSignIn() override { return false; }
    std::string playerID() override { return {}; }
    void initPNS(const std::string&, const std::string&, const std::string&) override {}
    std::string regId() override { return {}; }
    std::string lastregId() override { return {}; }
    void showNetConnectionAlert() override;
    void getVotingChallenges(const std::string& url) override;
    void cancelLoading() override {}
};

// Records "initAdHelper false <url> 1536 2048 false", "hideBanner", "triggerEvent <cat>|<action>|
// <label>|<value>" and so on; tests set the answers of the queries.
class RecordingShellServices : public ShellServices {
  public:
    RecordingShellServices() : log(ownLog_) {}
    // Records into a log shared with other fakes, so one timeline shows the order of all calls.
    explicit RecordingShellServices(platform::CallLog& shared) : log(shared) {}

    void initAdHelper(bool netAvailable, const std::string& initUrl, int widthPx, int heightPx,
                      bool isPhone) override;
    void showBanner() override { log.record("showBanner"); }
    void hideBanner() override { log.record("hideBanner"); }
    void showExitBanner() override { log.record("showExitBanner"); }
    void hideExitBanner() override { log.record("hideExitBanner"); }
    void onConnectionChange(bool available) override;
    void updateAdFrequency() override { log.record("updateAdFrequency"); }
    void showInterStitial() override { log.record("showInterStitial"); }
    void initTracker() override { log.record("EventTracker.init"); }
    void triggerEvent(const std::string& category, const std::string& action, const std::string& label,
                      int32_t value) override;
    void startSession() override { log.record("startSession"); }
    void endSession() override { log.record("endSession"); }
    void setVisitUserId(const std::string& userId) override { log.record("setVisitUserId " + userId); }
    void initAchievements(const std::string& platform) override {
        log.record("AchievementManager.init " + platform);
    }
    bool isSignIn() override { return signedIn; }
    std::string playerID() override { return player; }
    void initPNS(const std::string& appId, const std::string& version,
                 const std::string& environment) override;
    std::string regId() override { return reg; }
    std::string lastregId() override { return lastReg; }
    void showNetConnectionAlert() override { log.record("showNetConnectionAlert"); }
    void getVotingChallenges(const std::string& url) override { log.record("getVotingChallenges " + url); }
    void cancelLoading() override { log.record("cancelLoading"); }
    void onRateUsClick() override { log.record("onRateUsClick"); }
    void unlockAchievement(const std::string& id, int entry) override;
    void visitEvent(const std::string& name,
                    const std::vector<std::pair<std::string, std::string>>& params) override;
    void getWins(const std::string& url) override { log.record("getWins " + url); }
    void getPastChallenges(const std::string& url) override { log.record("getPastChallenges " + url); }
    void openPromoImage(const std::string& name) override { log.record("openPromoImage " + name); }
    void openSpecialImage(const std::string& name) override { log.record("openSpecialImage " + name); }
    void noContestPopUp() override { log.record("noContestPopUp"); }
    void onAchivementClick() override { log.record("onAchivementClick"); }
    void GsignIn() override { log.record("GsignIn"); }
    void onShareFbClick() override { log.record("onShareFbClick"); }
    void onShareTweeterClick() override { log.record("onShareTweeterClick"); }
    void onMailShareClick() override { log.record("onMailShareClick"); }
    void showNetConnectionAlert1() override { log.record("showNetConnectionAlert1"); }
    void openImage(const std::string& url) override { log.record("openImage " + url); }
    void loadBackground(const std::string& url) override { log.record("loadBackground " + url); }
    void showNOImage() override { log.record("showNOImage"); }
    void noLeaderPopUp() override { log.record("noLeaderPopUp"); }
    void showNOImageLB() override { log.record("showNOImageLB"); }

  private:
    platform::CallLog ownLog_;

  public:
    platform::CallLog& log;
    bool signedIn = false;
    std::string player;
    std::string reg;
    std::string lastReg;
};
