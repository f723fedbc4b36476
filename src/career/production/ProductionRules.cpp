#include "career/production/ProductionRules.h"

#include "state/GameObj.h"
#include "state/GameRecords.h"
#include "state/SavedGame.h"
#include "state/StateServices.h"

namespace career {

bool contestMode() {
    return GameObj::GameMode == "Challenge";
}

ContestOutfit* contestGarmentInHand() {
    auto contest = GameObj::runningContest.find(GameObj::contestId);
    if (contest == GameObj::runningContest.end()) return nullptr;
    auto outfit = contest->second.outfits.find(GameObj::challengeItem);
    return outfit == contest->second.outfits.end() ? nullptr : &outfit->second;
}

GarmentTick garmentTick(int64_t readyMs, int64_t nowMs) {
    const int64_t s = secondsLeft(readyMs, nowMs);
    return {countdownText(s), instantFinishPrice(s, GameObj::instantFinish_Gems), isDue(s)};
}

void markContestGarmentReady() {
    if (ContestOutfit* outfit = contestGarmentInHand()) outfit->status = "ready";
    SavedGame::flushSharedObjectData();
}

bool finishContestGarment(int64_t price, CareerServices& services) {
    ContestOutfit* outfit = contestGarmentInHand();
    if (!outfit || outfit->status != "production") return false;
    StateServices::current().triggerEvent("MP- Instant Gems Used", "Gems Used", std::to_string(price));
    if (services.notificationsSupported())
        services.cancelLocalNotification(notificationId(outfit->timeStamp));
    outfit->status = "ready";
    GameObj::totalGems -= Int32(price);
    SavedGame::flushSharedObjectData();
    return true;
}

BoardTarget boardTarget() {
    return contestMode() ? BoardTarget{"challengeOrderScreen", "themeScreen"}
                         : BoardTarget{"customerOrderScreen", "customerScreen"};
}

}  // namespace career
