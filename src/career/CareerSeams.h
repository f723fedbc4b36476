#pragma once
// CareerSeams: the career's answers to the seams that the folders below it declare, installed for
// the lifetime of one object: the collect-rewards count that the decorating screen reads
// (StudioHooks of the studio). main() keeps one for the run, before the game starts and until it
// has gone; the tests that run the whole game keep one the same way.
#include "studio/ingame/StudioHooks.h"

class CareerSeams {
  public:
    CareerSeams() = default;
    CareerSeams(const CareerSeams&) = delete;
    CareerSeams& operator=(const CareerSeams&) = delete;

  private:
    class Studio : public StudioHooks {
      public:
        int rewardCount() const override;
    };

    Studio studio_;
    StudioHooks::Scope studioScope_{studio_};
};
