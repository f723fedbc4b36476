#pragma once
// CareerSeams: the career's answers to the seams that the folders below it declare, installed for
// the lifetime of one object: the start-up's settling of a delivery that a process ending mid-way
// left unpaid (StartUpServices of the shell) and the collect-rewards count that the decorating
// screen reads (StudioHooks of the studio). main() keeps one for the run, before the game starts
// and until it has gone; the tests that run the whole game keep one the same way.
#include "shell/StartUpServices.h"
#include "studio/ingame/StudioHooks.h"

class CareerSeams {
  public:
    CareerSeams() = default;
    CareerSeams(const CareerSeams&) = delete;
    CareerSeams& operator=(const CareerSeams&) = delete;

  private:
    class StartUp : public StartUpServices {
      public:
        void afterSavedGameLoad() override;
    };
    class Studio : public StudioHooks {
      public:
        int rewardCount() const override;
    };

    StartUp startUp_;
    Studio studio_;
    StartUpServices::Scope startUpScope_{startUp_};
    StudioHooks::Scope studioScope_{studio_};
};
