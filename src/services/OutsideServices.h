#pragma once
// The services folder's side of the shell's and the state's seams for a run: ShellServices,
// HomeServices and StateServices whose outside links and shared alerts are ExternalLink's and whose
// contest-server calls go to the contest client (ChallengeHelper). What this folder has not built
// yet (adverts, analytics, achievements, push) keeps the placeholders' logging. main() makes one
// OutsideServices before the game starts and keeps it until the game is gone.
#include "shell/ShellServices.h"
#include "shell/home/HomeServices.h"
#include "state/StateServices.h"

class OutsideShellServices : public PlaceholderShellServices {
  public:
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
};

class OutsideHomeServices : public PlaceholderHomeServices {
  public:
    void getChallengeStuff(const std::string& url) override;
    void checkVotingImages(const std::string& url) override;
    void onMoreGamesClick() override;
};

// The achievements keep the placeholder's store until the achievement manager is built.
class OutsideStateServices : public PlaceholderStateServices {
  public:
    void loadSpecialImage(const std::string& url) override;
};

// Installs all three for its lifetime.
class OutsideServices {
  public:
    OutsideServices() = default;
    OutsideServices(const OutsideServices&) = delete;
    OutsideServices& operator=(const OutsideServices&) = delete;

  private:
    OutsideShellServices shell_;
    OutsideHomeServices home_;
    OutsideStateServices state_;
    ShellServices::Scope shellScope_{shell_};
    HomeServices::Scope homeScope_{home_};
    StateServices::Scope stateScope_{state_};
};
