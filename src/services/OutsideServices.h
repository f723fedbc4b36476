#pragma once
// The services folder's side of the lower folders' seams for a run: ShellServices and HomeServices
// whose outside links and shared alerts are ExternalLink's, whose analytics are EventTracker's,
// whose achievements and sign-in are AchievementManager's, whose push registration and badges
// are AndroidPNSHelper's and ApplePNSHelper's, whose adverts are PLMAdHelper's and whose
// contest-server calls go to the contest client (ChallengeHelper); StateServices (the achievement
// table, the state layer's analytics and the fashion-week header picture) and the career's unlocks
// go to the same modules, and the career's cross-promotion slots and reward screen to PLMAdHelper
// and ExternalLink.
// main() makes one OutsideServices before the game starts and keeps it until the game is gone.
#include "career/crossPromo/CrossPromo.h"
#include "career/reward/RewardServices.h"
#include "career/rules/CareerServices.h"
#include "shell/ShellServices.h"
#include "shell/home/HomeServices.h"
#include "state/StateServices.h"

class OutsideShellServices : public PlaceholderShellServices {
  public:
    void initAdHelper(bool netAvailable, const std::string& initUrl, int widthPx, int heightPx,
                      bool isPhone) override;
    void showBanner() override;
    void hideBanner() override;
    void showExitBanner() override;
    void hideExitBanner() override;
    void onConnectionChange(bool available) override;
    void updateAdFrequency() override;
    void showInterStitial() override;

    void onRateUsClick() override;
    void onShareFbClick() override;
    void onShareTweeterClick() override;
    void onMailShareClick() override;
    void onAchivementClick() override;
    void GsignIn() override;
    void showNetConnectionAlert() override;
    void showNetConnectionAlert1() override;
    void showNOImage() override;
    void showNOImageLB() override;
    void noContestPopUp() override;
    void noLeaderPopUp() override;

    void getVotingChallenges(const std::string& url) override;
    void cancelLoading() override;
    void getWins(const std::string& url) override;
    void getPastChallenges(const std::string& url) override;
    void openPromoImage(const std::string& name) override;
    void openSpecialImage(const std::string& name) override;
    void openImage(const std::string& url) override;
    void loadBackground(const std::string& url) override;

    void initTracker() override;
    void triggerEvent(const std::string& category, const std::string& action, const std::string& label,
                      int32_t value) override;
    void startSession() override;
    void endSession() override;
    void setVisitUserId(const std::string& userId) override;
    void visitEvent(const std::string& name,
                    const std::vector<std::pair<std::string, std::string>>& params) override;
    void initAchievements(const std::string& platform) override;
    bool isSignIn() override;
    std::string playerID() override;
    void unlockAchievement(const std::string& id, int entry) override;
    void initPNS(const std::string& appId, const std::string& version,
                 const std::string& environment) override;
    std::string regId() override;
    std::string lastregId() override;
};

class OutsideHomeServices : public PlaceholderHomeServices {
  public:
    void getChallengeStuff(const std::string& url) override;
    void checkVotingImages(const std::string& url) override;
    void onMoreGamesClick() override;
    std::optional<std::string> getBadge() override;
    void resetBadge() override;
};

// The achievement table and its store are the manager's; the state layer's events are tracked.
class OutsideStateServices : public PlaceholderStateServices {
  public:
    void triggerEvent(const std::string& category, const std::string& action, const std::string& label,
                      int32_t value) override;
    platform::StoreValue::List achievementArr() const override;
    void setAchievementArr(platform::StoreValue::List list) override;
    platform::Store* achievementStore() override;
    void updateAchievementsDB() override;
    void loadSpecialImage(const std::string& url) override;
};

// The career's unlocks go to the manager; its notifications stay the placeholder's.
class OutsideCareerServices : public career::PlaceholderCareerServices {
  public:
    void unlock(const std::string& name, int entry) override;
};

// The more-games slots of the customer list, the production screen and the reward screen: the
// entries of PLMAdHelper's list with their pictures as they stand.
class OutsideCrossPromoSource : public career::CrossPromoSource {
  public:
    std::optional<career::AlsoPlayEntry> getAlsoPlay(int index) override;
};

// The reward screen's init request again, its sticker and its no-contest alert.
class OutsideRewardServices : public career::RewardServices {
  public:
    void updateAdFrequency() override;
    std::optional<career::PromoEntry> getNextYoyo() override;
    void noContestPopUp() override;
};

// Installs all of them for its lifetime; at its end the run's analytics tracker, game-service
// handler, push listeners and adverts go too.
class OutsideServices {
  public:
    OutsideServices() = default;
    ~OutsideServices();
    OutsideServices(const OutsideServices&) = delete;
    OutsideServices& operator=(const OutsideServices&) = delete;

  private:
    OutsideShellServices shell_;
    OutsideHomeServices home_;
    OutsideStateServices state_;
    OutsideCareerServices career_;
    OutsideCrossPromoSource crossPromo_;
    OutsideRewardServices reward_;
    ShellServices::Scope shellScope_{shell_};
    HomeServices::Scope homeScope_{home_};
    StateServices::Scope stateScope_{state_};
    career::CareerServices::Scope careerScope_{career_};
    career::CrossPromoSource::Scope crossPromoScope_{crossPromo_};
    career::RewardServices::Scope rewardScope_{reward_};
};
