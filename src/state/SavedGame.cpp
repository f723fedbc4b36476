#include "state/SavedGame.h"

#include <chrono>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/loop/Loop.h"
#include "platform/storage/Store.h"
#include "state/DocumentGlobals.h"
#include "state/GameObj.h"
#include "state/SaveCodec.h"
#include "state/StateServices.h"

using platform::Store;
using platform::StoreValue;
using namespace savecodec;

namespace {

using G = GameObj;
using D = DocumentGlobals;

// One saved static: its key, whether the load reads it before the ladder, and its two directions.
// An absent list or record keeps what the static holds, which at load time is its default.
struct SavedKey {
    const char* name;
    bool beforeLadder;
    StoreValue (*save)();
    void (*load)(const StoreValue*);
};

#define MDV_INT(owner, field, before)                                                         \
    SavedKey {                                                                                \
        #field, before, [] { return toStore(owner::field); },                                 \
            [](const StoreValue* v) { owner::field = readInt(v); }                            \
    }
#define MDV_REAL(owner, field, before)                                                        \
    SavedKey {                                                                                \
        #field, before, [] { return toStore(owner::field); },                                 \
            [](const StoreValue* v) { owner::field = readReal(v); }                           \
    }
#define MDV_FLAG(owner, field, before)                                                        \
    SavedKey {                                                                                \
        #field, before, [] { return toStore(owner::field); },                                 \
            [](const StoreValue* v) { owner::field = readFlag(v); }                           \
    }
#define MDV_TEXT(owner, field)                                                                \
    SavedKey {                                                                                \
        #field, false, [] { return toStore(owner::field); },                                  \
            [](const StoreValue* v) { owner::field = readText(v); }                           \
    }
// Lists that readers index up to a fixed length: a shorter stored list is completed from the default.
#define MDV_FIXED_LIST(field, reader, before)                                                 \
    SavedKey {                                                                                \
        #field, before, [] { return toStore(G::field); },                                     \
            [](const StoreValue* v) { G::field = reader(v, G::field, true); }                 \
    }
#define MDV_NESTED(field, reader)                                                             \
    SavedKey {                                                                                \
        #field, false, [] { return toStore(G::field); },                                      \
            [](const StoreValue* v) { G::field = reader(v, G::field); }                       \
    }

// The keys every save writes, in the order of the saved-game table.
const std::vector<SavedKey>& savedKeyTable() {
    static const std::vector<SavedKey> table = {
        // Versions
        MDV_TEXT(D, _gameVersion),
        MDV_TEXT(D, _versionLabel),
        // Career progress
        MDV_INT(G, currentLevel, true),
        MDV_REAL(D, noOfGamePlays, true),
        MDV_REAL(D, noOfCustomers, true),
        MDV_INT(G, storedHeart, true),
        MDV_INT(G, accumulativeHeart, true),
        MDV_FIXED_LIST(levelCompletedArr, readFlags, true),
        MDV_FLAG(D, isGameCompleted, true),
        MDV_FLAG(D, isRewardAdded, true),
        MDV_INT(G, LastLevelPlayed, false),
        MDV_FIXED_LIST(cityViewedArr, readFlags, false),
        MDV_FIXED_LIST(CityCustAttended, readInts, false),
        MDV_FIXED_LIST(switchCityArr, readFlags, false),
        MDV_FLAG(G, showDesignerScreen, false),
        MDV_INT(G, custAttended, false),
        SavedKey{"custAttendedArr", false, [] { return toStore(G::custAttendedArr); },
                 [](const StoreValue* v) { G::custAttendedArr = readTexts(v, G::custAttendedArr); }},
        MDV_INT(G, Star_5_Thrice, false),
        MDV_INT(G, Star_4_CountNewYork, false),
        MDV_INT(G, Star_4_CountSydney, false),
        MDV_INT(G, Star_5_CountSydney, false),
        MDV_INT(G, Star_5_CountTokyo, false),
        MDV_INT(G, Star_5_CountShanghai, false),
        MDV_INT(G, Star_5_CountSaupaulo, false),
        MDV_INT(G, Star_5_CountCapeTown, false),
        MDV_INT(G, Star_5_CountNewYork, false),
        MDV_INT(G, GEMS_USED, false),
        // Economy tables
        MDV_FIXED_LIST(levelHeartArr, readInts, false),
        MDV_FIXED_LIST(coinMultiplier, readReals, false),
        MDV_NESTED(dynamicHeartArray, readRealLists),
        MDV_NESTED(itemTimeArray, readItemTimeLists),
        MDV_INT(G, levelUpGems, false),
        MDV_INT(G, instantFinish_Gems, false),
        MDV_NESTED(bonusArray, readRealLists),
        MDV_FLAG(G, coinUpdated, false),
        // Guides and one-time flags
        MDV_FLAG(G, isStoryShown, false),
        MDV_FLAG(G, isTutorialShown, false),
        MDV_FLAG(G, isGamePlayIntroShown, false),
        MDV_FLAG(G, isNormTutShown, false),
        MDV_FLAG(G, isChallengeTutShown, false),
        MDV_FLAG(G, isLBTutShown, false),
        MDV_FLAG(G, isVoteTutShown, false),
        MDV_FLAG(G, isChallengeUnlocked, false),
        MDV_FLAG(G, isChallengeUnlockedPopShown, false),
        MDV_FLAG(G, blinkShown, false),
        MDV_NESTED(CustHintShown, readFlagLists),
        MDV_INT(G, toastCount, false),
        MDV_FLAG(GameStatics, switchText, false),
        // Contests
        MDV_TEXT(G, contestId),
        SavedKey{"runningContestIDs", false, [] { return toStore(G::runningContestIDs); },
                 [](const StoreValue* v) { G::runningContestIDs = readTexts(v, G::runningContestIDs); }},
        SavedKey{"runningContest", false, [] { return toStore(G::runningContest); },
                 [](const StoreValue* v) {
                     if (v && v->getIf<StoreValue::Record>()) G::runningContest = readContests(v);
                 }},
        MDV_FLAG(G, voteStarted, false),
        MDV_FLAG(G, contestStarted, false),
        MDV_FLAG(G, voteBackClicked, false),
        MDV_FLAG(G, contestPriceClicked, false),
        MDV_FLAG(G, ChallengeOrderStarted, false),
        MDV_NESTED(challengeItemTimeArray, readItemTimeLists),
        MDV_TEXT(G, FashionShowText),
        // Daily bonus
        MDV_FIXED_LIST(bonusReceived, readFlags, false),
        MDV_INT(G, daysCount, false),
        SavedKey{"lastTime", false, [] { return timeToStore(G::lastTime); },
                 [](const StoreValue* v) { G::lastTime = readTime(v); }},
        // Services and counters
        MDV_FLAG(D, GLoggedIn, false),
        MDV_FLAG(D, rateUsClick, false),
        MDV_REAL(D, USERID, false),
        MDV_INT(G, noInternetCount, false),
        MDV_INT(G, signInCount, false),
        MDV_FLAG(G, VIPSubmit, false),
        MDV_INT(G, ApplovinWatchCount, false),
    };
    return table;
}

#undef MDV_INT
#undef MDV_REAL
#undef MDV_FLAG
#undef MDV_TEXT
#undef MDV_FIXED_LIST
#undef MDV_NESTED

void writeSavedKeys(Store& main) {
    for (const SavedKey& key : savedKeyTable()) main.set(key.name, key.save());
}

void writeCoinStoreValues(Store& coin) {
    coin.set("totalCoins", toStore(G::totalCoins));
    coin.set("totalGems", toStore(G::totalGems));
    coin.set("ApplovinGems", toStore(G::ApplovinGems));
    coin.set("ApplovinFrequency", toStore(G::ApplovinFrequency));
}

bool mainStoreInitialised() {
    return D::sharedObjectData && D::sharedObjectData->has("previouslyViewed");
}

// Coins of the database's owed record that the coin store has not yet seen paid.
double unpaidOwedCoins() {
    double recorded = SavedGame::owedCoinsRecorded();
    double paid = D::sharedObjectDataStartUp ? readReal(D::sharedObjectDataStartUp->get(SavedGame::kOwedPaidKey)) : 0;
    if (std::isnan(paid)) paid = 0;
    return recorded > paid ? recorded - paid : 0;
}

// Marks the whole owed record as paid; the caller's next coin-store flush makes it durable together
// with the wallet that holds the payment.
void markOwedCoinsPaid(Store& coin) {
    double recorded = SavedGame::owedCoinsRecorded();
    double paid = readReal(coin.get(SavedGame::kOwedPaidKey));
    if (std::isnan(paid)) paid = 0;
    if (recorded != paid) coin.set(SavedGame::kOwedPaidKey, StoreValue(recorded));
}

void loadPath(Store& main, Store& coin) {
    // The keys the ladder tests come first.
    for (const SavedKey& key : savedKeyTable())
        if (key.beforeLadder) key.load(main.get(key.name));

    // Coins owed by a reset whose start was cut short before it could pay them.
    D::previousScore += Int32(unpaidOwedCoins());

    if (D::gamePlatform == "android") SavedGame::handleVersionVar();

    for (const SavedKey& key : savedKeyTable())
        if (!key.beforeLadder) key.load(main.get(key.name));
    D::WatchAAdHour = readInt(main.get("WatchAAdHour"));
    D::WatchAAdMinute = readInt(main.get("WatchAAdMinute"));
    G::ApplovinGems = readInt(coin.get("ApplovinGems"));
    G::ApplovinFrequency = readInt(coin.get("ApplovinFrequency"));

    StateServices& services = StateServices::current();
    if (Store* achievements = services.achievementStore()) {
        const StoreValue* stored = achievements->get("_achievementArr");
        if (const auto* list = stored ? stored->getIf<StoreValue::List>() : nullptr) services.setAchievementArr(*list);
    }

    if (readFlag(coin.get("previouslyViewed"))) {
        G::totalCoins = readInt(coin.get("totalCoins"));
        G::totalGems = readInt(coin.get("totalGems"));
    } else {
        G::totalCoins = readInt(main.get("totalCoins"));
        G::totalGems = readInt(main.get("totalGems"));
        SavedGame::flushCoinDB();
    }
    // The level list is one list with the store's copy: what the ladder changed in it is saved too.
    main.set("levelCompletedArr", toStore(G::levelCompletedArr));
}

void firstRunPath(Store& main, Store& coin) {
    StateServices& services = StateServices::current();
    services.triggerEvent("New Users", "Tap");

    SavedGame::generateUserID();
    main.set("previouslyViewed", StoreValue(true));
    main.set("totalCoins", toStore(G::totalCoins));
    main.set("totalGems", toStore(G::totalGems));
    writeSavedKeys(main);

    if (Store* achievements = services.achievementStore())
        achievements->set("_achievementArr", services.achievementArr());

    writeCoinStoreValues(coin);
    // A database kept from an earlier install may hold a record of owed coins; they belonged to the
    // saved game that is gone, so this install starts with them counted as paid.
    if (SavedGame::owedCoinsRecorded() > 0) markOwedCoinsPaid(coin);
    main.flush();
    coin.flush();
}

}  // namespace

void SavedGame::openStores(platform::Stores& stores) {
    D::sharedObjectData = &stores.open(G::_gameName);
    D::sharedObjectDataStartUp = &stores.open("MDV_coin");
}

const std::vector<std::string>& SavedGame::savedKeys() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const SavedKey& key : savedKeyTable()) out.emplace_back(key.name);
        return out;
    }();
    return names;
}

void SavedGame::generateUserID() {
    platform::Loop* loop = platform::Loop::currentOrNull();
    int64_t now = loop ? loop->wallClockMs()
                       : std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    D::USERID = static_cast<double>(now);
}

void SavedGame::initSharedObjectData() {
    if (!D::sharedObjectData || !D::sharedObjectDataStartUp) {
        platform::logWarn("saved game: the stores are not open; nothing loaded");
        return;
    }
    Store& main = *D::sharedObjectData;
    Store& coin = *D::sharedObjectDataStartUp;

    if (readFlag(main.get("previouslyViewed"))) {
        loadPath(main, coin);
    } else {
        firstRunPath(main, coin);
    }

    // The payout of owed coins and the record that they are paid reach the disk in one flush.
    G::totalCoins += D::previousScore;
    D::previousScore = 0;
    coin.set("totalCoins", toStore(G::totalCoins));
    markOwedCoinsPaid(coin);
    main.flush();
    coin.flush();
}

void SavedGame::flushSharedObjectData() {
    if (!mainStoreInitialised() || !D::sharedObjectDataStartUp) return;
    Store& main = *D::sharedObjectData;
    Store& coin = *D::sharedObjectDataStartUp;
    writeSavedKeys(main);
    writeCoinStoreValues(coin);
    main.flush();
    coin.flush();
}

void SavedGame::flushCoinDB() {
    if (!D::sharedObjectDataStartUp) return;
    Store& coin = *D::sharedObjectDataStartUp;
    coin.set("totalCoins", toStore(G::totalCoins));
    coin.set("totalGems", toStore(G::totalGems));
    coin.set("previouslyViewed", StoreValue(true));
    coin.flush();
}
