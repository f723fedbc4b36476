#pragma once
// StudioHooks: what the studio's screens read of the career built above it: the collect-rewards
// count (NoOfCust of the collect-rewards panel). The career installs its answer for the run
// (CareerSeams); while nothing is installed current() gives this base, which counts nothing, and
// the decorating screen shows no collect button.
#include "platform/core/Installed.h"

class StudioHooks : public platform::Installed<StudioHooks> {
  public:
    virtual ~StudioHooks() = default;
    static StudioHooks& installedFallback() {
        static StudioHooks none;
        return none;
    }

    // NoOfCust of RewardPopUp: the orders the last collect-rewards scan found.
    virtual int rewardCount() const { return 0; }
};
