#include "career/reward/RewardServices.h"

#include "platform/core/Log.h"

namespace career {

RewardServices& RewardServices::installedFallback() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static PlaceholderRewardServices placeholder;
    return placeholder;
}

void PlaceholderRewardServices::updateAdFrequency() {
    platform::logDebug("reward screen: no advert module for the init request");
}

void PlaceholderRewardServices::noContestPopUp() {
    platform::logDebug("reward screen: no contest alert (no outside links module)");
}

}  // namespace career
