#pragma once
// The services folder's side of the shell's seams for a run: ShellServices and HomeServices
// whose outside links and shared alerts are ExternalLink's. What this folder has not built yet
// (adverts, analytics, achievements, push, the contest client) keeps the placeholders' logging.
// main() makes one OutsideServices before the game starts and keeps it until the game is gone.
#include "shell/ShellServices.h"
#include "shell/home/HomeServices.h"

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
    void noContestPopUp() override;
};

class OutsideHomeServices : public PlaceholderHomeServices {
  public:
    void onMoreGamesClick() override;
};

// Installs both for its lifetime.
class OutsideServices {
  public:
    OutsideServices() = default;
    OutsideServices(const OutsideServices&) = delete;
    OutsideServices& operator=(const OutsideServices&) = delete;

  private:
    OutsideShellServices shell_;
    OutsideHomeServices home_;
    ShellServices::Scope shellScope_{shell_};
    HomeServices::Scope homeScope_{home_};
};
