// The version-upgrade ladder: brings a save written by an earlier version up to date, keyed on the
// version label that the previous run stored. It runs inside the load, after the keys it tests were
// read and before all the others, so a key it stores "as it stands" stores the static's default, which
// the rest of the load then reads back.
//
// A pass in which a database step or the order reset could not commit stores no label, and runs no
// later step that rebuilds the orders (which would drop garments whose coins were not yet counted),
// so the next start takes the same steps again and nothing owed is lost.
#include <optional>

#include "platform/core/Log.h"
#include "platform/storage/Store.h"
#include "state/DocumentGlobals.h"
#include "state/GameObj.h"
#include "state/SaveCodec.h"
#include "state/SavedGame.h"
#include "state/StateServices.h"

using platform::Store;
using platform::StoreValue;
using namespace savecodec;

namespace {

using G = GameObj;
using D = DocumentGlobals;

std::optional<std::string> storedLabel(const Store& main) {
    const StoreValue* v = main.get("_versionLabel");
    if (!v) return std::nullopt;
    return readText(v);
}

bool labelIs(const Store& main, std::initializer_list<const char*> keys, bool orAbsent) {
    auto label = storedLabel(main);
    if (!label) return orAbsent;
    for (const char* k : keys)
        if (*label == k) return true;
    return false;
}

// One run of the ladder over the main and coin stores.
struct Pass {
    Store& main;
    Store& coin;
    bool failed = false;  // a step rolled back in this pass

    // Records a database step's outcome; true when it committed.
    bool committed(bool ok) {
        if (!ok) failed = true;
        return ok;
    }
    bool resetOrders() { return committed(SavedGame::checkForCustomerState()); }
    sqlconnect* sql() {
        if (D::sqlConn && D::sqlConn->isOpen()) return D::sqlConn.get();
        failed = true;
        return nullptr;
    }
    // Runs a step that rebuilds the orders, unless an earlier failure of this pass left coins uncounted.
    void rebuildOrders(bool (sqlconnect::*step)()) {
        if (failed) return;
        if (sqlconnect* s = sql()) committed((s->*step)());
    }
    void storeCurrentLabels() {
        if (failed) return;
        main.set("_gameVersion", toStore(D::_gameVersion));
        main.set("_versionLabel", toStore(D::_versionLabel));
    }
};

// Sets an entry of a list of flags, growing the list when it is shorter.
void setFlag(std::vector<bool>& list, std::size_t index, bool value) {
    if (list.size() <= index) list.resize(index + 1, false);
    list[index] = value;
}

void updateAchievementList() {
    StateServices& services = StateServices::current();
    StoreValue::List list = services.achievementArr();
    if (Store* store = services.achievementStore()) {
        const StoreValue* stored = store->get("_achievementArr");
        if (const auto* l = stored ? stored->getIf<StoreValue::List>() : nullptr) list = *l;
    }
    if (list.size() < 19) list.resize(19);
    for (int n = 1; n <= 15; ++n) {
        // A number that carries no achievement holds nothing to give an id to.
        auto* entry = list[n].getIf<StoreValue::List>();
        if (!entry) continue;
        if (entry->size() < 3) entry->resize(3);
        (*entry)[2] = StoreValue(services.achievementServiceId(n));
    }
    const char* added[] = {"MDV_4STAR_SYDNEY", "MDV_4STAR_NEWYORK", "MDV_5STAR_ALL"};
    for (int n = 16; n <= 18; ++n)
        list[n] = StoreValue::List{added[n - 16], false, services.achievementServiceId(n)};
    services.setAchievementArr(std::move(list));
    services.updateAchievementsDB();
}

void stepA(Pass& pass) {
    Store& main = pass.main;
    Store& coin = pass.coin;
    main.set("levelHeartArr", toStore(G::levelHeartArr));
    main.set("coinMultiplier", toStore(G::coinMultiplier));  // the default: no entry is listed yet
    main.set("dynamicHeartArray", toStore(G::dynamicHeartArray));
    main.set("instantFinish_Gems", toStore(G::instantFinish_Gems));
    main.set("isChallengeUnlocked", toStore(G::isChallengeUnlocked));
    main.set("isChallengeUnlockedPopShown", toStore(G::isChallengeUnlockedPopShown));
    main.set("itemTimeArray", toStore(G::itemTimeArray));
    main.set("USERID", toStore(D::USERID));
    main.set("levelUpGems", toStore(G::levelUpGems));
    main.set("custAttendedArr", toStore(G::custAttendedArr));
    main.set("coinUpdated", toStore(G::coinUpdated));
    main.set("WatchAAdHour", toStore(D::WatchAAdHour));
    main.set("WatchAAdMinute", toStore(D::WatchAAdMinute));
    main.set("ApplovinWatchCount", toStore(G::ApplovinWatchCount));
    main.set("bonusReceived", toStore(G::bonusReceived));
    main.set("bonusArray", toStore(G::bonusArray));
    main.set("daysCount", toStore(G::daysCount));
    main.set("lastTime", timeToStore(G::lastTime));
    main.set("custAttended", toStore(Int32(10)));
    coin.set("ApplovinGems", toStore(G::ApplovinGems));
    coin.set("ApplovinFrequency", toStore(G::ApplovinFrequency));

    for (std::size_t i = 8; i <= 13; ++i) setFlag(G::levelCompletedArr, i, false);

    if (readFlag(main.get("isGameCompleted"))) {
        G::currentLevel = 32;
        D::isGameCompleted = false;
        D::isRewardAdded = false;
        setFlag(G::levelCompletedArr, 7, true);
        main.set("currentLevel", toStore(G::currentLevel));
        main.set("isGameCompleted", toStore(false));
        main.set("isRewardAdded", toStore(false));
        main.set("levelCompletedArr", toStore(G::levelCompletedArr));
    }

    main.set("LastLevelPlayed", toStore(G::LastLevelPlayed));
    main.set("cityViewedArr", toStore(G::cityViewedArr));

    updateAchievementList();
    if (sqlconnect* sql = pass.sql()) pass.committed(sql->handleInsertQuery());
}

void stepB(Pass& pass) {
    Store& main = pass.main;
    if (sqlconnect* sql = pass.sql()) pass.committed(sql->handleInsertQueryforV4());
    main.set("itemTimeArray", toStore(G::itemTimeArray));
    main.set("runningContest", toStore(G::runningContest));
    main.set("runningContestIDs", toStore(G::runningContestIDs));
    main.set("contestId", toStore(G::contestId));
    main.set("voteStarted", toStore(G::voteStarted));
    main.set("contestStarted", toStore(G::contestStarted));
    main.set("voteBackClicked", toStore(G::voteBackClicked));
    main.set("contestPriceClicked", toStore(G::contestPriceClicked));
    main.set("ChallengeOrderStarted", toStore(G::ChallengeOrderStarted));
    main.set("challengeItemTimeArray", toStore(G::challengeItemTimeArray));
    main.set("isNormTutShown", toStore(true));
    pass.resetOrders();
    if (sqlconnect* sql = pass.sql()) {
        sql->updateTable("UPDATE canvas SET state = ?", {G::unlock});
        pass.committed(sql->lastOutcome() != StatementOutcome::failed);
    }
    pass.storeCurrentLabels();
}

void step1_7(Pass& pass) {
    Store& main = pass.main;
    pass.resetOrders();
    int32_t open = 0;
    for (std::size_t i = 1; i + 1 < G::levelCompletedArr.size(); ++i)
        if (G::levelCompletedArr[i]) ++open;
    G::LastLevelPlayed = open;
    for (int32_t p = 1; p <= open - 1; ++p) {
        if (G::CityCustAttended.size() <= std::size_t(p)) G::CityCustAttended.resize(p + 1, 0);
        G::CityCustAttended[p] = 7;
    }
    main.set("CityCustAttended", toStore(G::CityCustAttended));
    main.set("LastLevelPlayed", toStore(G::LastLevelPlayed));
    main.set("CustHintShown", toStore(G::CustHintShown));
    main.set("switchCityArr", toStore(G::switchCityArr));
    main.set("blinkShown", toStore(true));
    pass.rebuildOrders(&sqlconnect::updateOrders);
    pass.storeCurrentLabels();
}

void step1_8(Pass& pass) {
    Store& main = pass.main;
    pass.resetOrders();
    if (readFlag(main.get("isChallengeTutShown"))) {
        main.set("isChallengeUnlocked", toStore(true));
        main.set("isChallengeUnlockedPopShown", toStore(true));
    }
    pass.rebuildOrders(&sqlconnect::updateOrders);
    pass.storeCurrentLabels();
}

}  // namespace

void SavedGame::handleVersionVar() {
    if (!D::sharedObjectData || !D::sharedObjectDataStartUp) return;
    Pass pass{*D::sharedObjectData, *D::sharedObjectDataStartUp};
    Store& main = pass.main;
    StateServices& services = StateServices::current();
    // The step keyed on the current label runs at every start; only a start that came from another
    // label is an update.
    const bool labelChanged = storedLabel(main) != D::_versionLabel;

    if (!main.has("_gameVersion")) setFlag(G::levelCompletedArr, 7, false);

    if (labelIs(main, {"1.2"}, true)) stepA(pass);
    if (labelIs(main, {"1.2", "1.3"}, true)) stepB(pass);
    if (labelIs(main, {"1.5"}, false)) {
        if (sqlconnect* sql = pass.sql()) pass.committed(sql->handleInsertQueryforV6());
        pass.storeCurrentLabels();
    }
    if (labelIs(main, {"1.7"}, false)) step1_7(pass);
    if (labelIs(main, {"1.8"}, false)) step1_8(pass);
    if (labelIs(main, {"1.9"}, false)) {
        services.triggerEvent("Updated Users", "Tap");
        pass.resetOrders();
        pass.rebuildOrders(&sqlconnect::handleOrderUpdateForV1_9);
        pass.storeCurrentLabels();
    }
    if (labelIs(main, {"2.1"}, false)) {
        if (labelChanged) services.triggerEvent("Updated Users", "Tap");
        if (sqlconnect* sql = pass.sql()) pass.committed(sql->handleOrderUpdateForV_2_0());
        pass.storeCurrentLabels();
    }
    if (pass.failed)
        platform::logWarn("upgrade: a step could not be completed; it is tried again at the next start");
}
