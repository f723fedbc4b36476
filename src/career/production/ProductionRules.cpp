/*
 * Reads the global game state for the production screen and makes its two changes to a contest
 * garment. The garment is looked up afresh by contest and item, so no pointer to it is kept
 * between calls. Each change is applied in memory first and then saved with one flush.
 */
#include "career/production/ProductionRules.h"

#include "state/ContestGarments.h"
#include "state/GameObj.h"
#include "state/GameRecords.h"
#include "state/SavedGame.h"
#include "state/StateServices.h"

namespace career {

bool contestMode() {
    return GameObj::GameMode == "Challenge";
}

const ContestOutfit* contestGarmentInHand() {
    return ContestGarments::find(GameObj::contestId, GameObj::challengeItem);
}

// The seconds left are worked out once and feed all three fields, so one tick's text, price and
// ready flag agree.
GarmentTick garmentTick(int64_t readyMs, int64_t nowMs) {
    const int64_t s = secondsLeft(readyMs, nowMs);
    return {countdownText(s), instantFinishPrice(s, GameObj::instantFinish_Gems), isDue(s)};
}

void markContestGarmentReady() {
    ContestGarments::applyState(GameObj::challengeItem, "ready", GameObj::contestId);
    SavedGame::flushSharedObjectData();
}

bool finishContestGarment(int64_t price, CareerServices& services) {
    const ContestOutfit* outfit = contestGarmentInHand();
    if (!outfit || outfit->status != "production") return false;
    StateServices::current().triggerEvent("MP- Instant Gems Used", "Gems Used", std::to_string(price));
    // Cancelled before the state changes, because the notification's id is derived from the
    // timeStamp of the garment in production.
    if (services.notificationsSupported())
        services.cancelLocalNotification(notificationId(outfit->timeStamp));
    // The garment and the gems in one save.
    ContestGarments::applyState(GameObj::challengeItem, "ready", GameObj::contestId);
    GameObj::totalGems -= Int32(price);
    SavedGame::flushSharedObjectData();
    return true;
}

BoardTarget boardTarget() {
    return contestMode() ? BoardTarget{"challengeOrderScreen", "themeScreen"}
                         : BoardTarget{"customerOrderScreen", "customerScreen"};
}

}  // namespace career
