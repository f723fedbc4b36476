#include "state/SavedGame.h"

#include <chrono>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/loop/Loop.h"
#include "platform/storage/Store.h"
#include "state/DocumentGlobals.h"
#include "state/GameAction.h"
#include "state/GameObj.h"
#include "state/SaveCodec.h"
#include "state/SavedStores.h"
#include "state/StateServices.h"
#include "state/sqlconnect.h"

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

// A scalar static and its reader.
template <auto& Field, auto Read>
SavedKey scalar(const char* name, bool beforeLadder = false) {
    return {name, beforeLadder, [] { return toStore(Field); }, [](const StoreValue* v) { Field = Read(v); }};
}

// A list that readers index up to a fixed length: a shorter stored list is completed from the default.
template <auto& Field, auto Read>
SavedKey fixedList(const char* name, bool beforeLadder = false) {
    return {name, beforeLadder, [] { return toStore(Field); },
            [](const StoreValue* v) { Field = Read(v, Field, true); }};
}

// Any other list or record: read whole, or kept as it is when the save holds no list.
template <auto& Field, auto Read>
SavedKey list(const char* name) {
    return {name, false, [] { return toStore(Field); }, [](const StoreValue* v) { Field = Read(v, Field); }};
}

// The payout multipliers: an entry the remote configuration set is kept as its one-element list.
StoreValue multipliersToStore() {
    StoreValue::List out;
    for (std::size_t i = 0; i < G::coinMultiplier.size(); ++i) {
        const bool listed = i < G::coinMultiplierListed.size() && G::coinMultiplierListed[i];
        out.push_back(listed ? toStore(std::vector<double>{G::coinMultiplier[i]})
                             : toStore(G::coinMultiplier[i]));
    }
    return out;
}

std::vector<bool> listedEntries(const StoreValue* v) {
    std::vector<bool> out;
    if (const auto* list = v ? v->getIf<StoreValue::List>() : nullptr)
        for (const StoreValue& e : *list) out.push_back(e.getIf<StoreValue::List>() != nullptr);
    return out;
}

// The keys every save writes, in the order of the saved-game table.
const std::vector<SavedKey>& savedKeyTable() {
    static const std::vector<SavedKey> table = {
        // Versions
        scalar<D::_gameVersion, readText>("_gameVersion"),
        scalar<D::_versionLabel, readText>("_versionLabel"),
        // Career progress
        scalar<G::currentLevel, readInt>("currentLevel", true),
        scalar<D::noOfGamePlays, readReal>("noOfGamePlays", true),
        scalar<D::noOfCustomers, readReal>("noOfCustomers", true),
        scalar<G::storedHeart, readInt>("storedHeart", true),
        scalar<G::accumulativeHeart, readInt>("accumulativeHeart", true),
        fixedList<G::levelCompletedArr, readFlags>("levelCompletedArr", true),
        scalar<D::isGameCompleted, readFlag>("isGameCompleted", true),
        scalar<D::isRewardAdded, readFlag>("isRewardAdded", true),
        scalar<G::LastLevelPlayed, readInt>("LastLevelPlayed"),
        fixedList<G::cityViewedArr, readFlags>("cityViewedArr"),
        fixedList<G::CityCustAttended, readInts>("CityCustAttended"),
        fixedList<G::switchCityArr, readFlags>("switchCityArr"),
        scalar<G::showDesignerScreen, readFlag>("showDesignerScreen"),
        scalar<G::custAttended, readInt>("custAttended"),
        list<G::custAttendedArr, readTexts>("custAttendedArr"),
        scalar<G::Star_5_Thrice, readInt>("Star_5_Thrice"),
        scalar<G::Star_4_CountNewYork, readInt>("Star_4_CountNewYork"),
        scalar<G::Star_4_CountSydney, readInt>("Star_4_CountSydney"),
        scalar<G::Star_5_CountSydney, readInt>("Star_5_CountSydney"),
        scalar<G::Star_5_CountTokyo, readInt>("Star_5_CountTokyo"),
        scalar<G::Star_5_CountShanghai, readInt>("Star_5_CountShanghai"),
        scalar<G::Star_5_CountSaupaulo, readInt>("Star_5_CountSaupaulo"),
        scalar<G::Star_5_CountCapeTown, readInt>("Star_5_CountCapeTown"),
        scalar<G::Star_5_CountNewYork, readInt>("Star_5_CountNewYork"),
        scalar<G::GEMS_USED, readInt>("GEMS_USED"),
        // Economy tables
        fixedList<G::levelHeartArr, readInts>("levelHeartArr"),
        SavedKey{"coinMultiplier", false, [] { return multipliersToStore(); },
                 [](const StoreValue* v) {
                     G::coinMultiplier = readReals(v, G::coinMultiplier, true);
                     G::coinMultiplierListed = listedEntries(v);
                 }},
        list<G::dynamicHeartArray, readRealLists>("dynamicHeartArray"),
        list<G::itemTimeArray, readItemTimeLists>("itemTimeArray"),
        scalar<G::levelUpGems, readInt>("levelUpGems"),
        scalar<G::instantFinish_Gems, readInt>("instantFinish_Gems"),
        list<G::bonusArray, readRealLists>("bonusArray"),
        scalar<G::coinUpdated, readFlag>("coinUpdated"),
        // Guides and one-time flags
        scalar<G::isStoryShown, readFlag>("isStoryShown"),
        scalar<G::isTutorialShown, readFlag>("isTutorialShown"),
        scalar<G::isGamePlayIntroShown, readFlag>("isGamePlayIntroShown"),
        scalar<G::isNormTutShown, readFlag>("isNormTutShown"),
        scalar<G::isChallengeTutShown, readFlag>("isChallengeTutShown"),
        scalar<G::isLBTutShown, readFlag>("isLBTutShown"),
        scalar<G::isVoteTutShown, readFlag>("isVoteTutShown"),
        scalar<G::isChallengeUnlocked, readFlag>("isChallengeUnlocked"),
        scalar<G::isChallengeUnlockedPopShown, readFlag>("isChallengeUnlockedPopShown"),
        scalar<G::blinkShown, readFlag>("blinkShown"),
        list<G::CustHintShown, readFlagLists>("CustHintShown"),
        scalar<G::toastCount, readInt>("toastCount"),
        scalar<GameStatics::switchText, readFlag>("switchText"),
        // Contests
        scalar<G::contestId, readText>("contestId"),
        list<G::runningContestIDs, readTexts>("runningContestIDs"),
        SavedKey{"runningContest", false, [] { return toStore(G::runningContest); },
                 [](const StoreValue* v) {
                     if (v && v->getIf<StoreValue::Record>()) G::runningContest = readContests(v);
                 }},
        scalar<G::voteStarted, readFlag>("voteStarted"),
        scalar<G::contestStarted, readFlag>("contestStarted"),
        scalar<G::voteBackClicked, readFlag>("voteBackClicked"),
        scalar<G::contestPriceClicked, readFlag>("contestPriceClicked"),
        scalar<G::ChallengeOrderStarted, readFlag>("ChallengeOrderStarted"),
        list<G::challengeItemTimeArray, readItemTimeLists>("challengeItemTimeArray"),
        scalar<G::FashionShowText, readText>("FashionShowText"),
        // Daily bonus
        fixedList<G::bonusReceived, readFlags>("bonusReceived"),
        scalar<G::daysCount, readInt>("daysCount"),
        SavedKey{"lastTime", false, [] { return timeToStore(G::lastTime); },
                 [](const StoreValue* v) { G::lastTime = readTime(v); }},
        // Services and counters
        scalar<D::GLoggedIn, readFlag>("GLoggedIn"),
        scalar<D::rateUsClick, readFlag>("rateUsClick"),
        scalar<D::USERID, readReal>("USERID"),
        scalar<G::noInternetCount, readInt>("noInternetCount"),
        scalar<G::signInCount, readInt>("signInCount"),
        scalar<G::VIPSubmit, readFlag>("VIPSubmit"),
        scalar<G::ApplovinWatchCount, readInt>("ApplovinWatchCount"),
    };
    return table;
}

void writeSavedKeys(Store& main) {
    for (const SavedKey& key : savedKeyTable()) main.set(key.name, key.save());
}

void writeCoinStoreValues(Store& coin) {
    coin.set("totalCoins", toStore(G::totalCoins));
    coin.set("totalGems", toStore(G::totalGems));
    coin.set("ApplovinGems", toStore(G::ApplovinGems));
    coin.set("ApplovinFrequency", toStore(G::ApplovinFrequency));
    // Written once there is a paid win, so a wallet that never won keeps its first-run form.
    if (!G::creditedWins.empty()) coin.set("creditedWins", toStore(G::creditedWins));
}

bool mainStoreInitialised() {
    return D::sharedObjectData && D::sharedObjectData->has("previouslyViewed");
}

void loadPath(Store& main, Store& coin) {
    // The keys the ladder tests come first.
    for (const SavedKey& key : savedKeyTable())
        if (key.beforeLadder) key.load(main.get(key.name));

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
        if (const auto* list = stored ? stored->getIf<StoreValue::List>() : nullptr)
            services.setAchievementArr(*list);
    }

    if (readFlag(coin.get("previouslyViewed"))) {
        G::totalCoins = readInt(coin.get("totalCoins"));
        G::totalGems = readInt(coin.get("totalGems"));
        G::creditedWins = readTexts(coin.get("creditedWins"), G::creditedWins);
    } else {
        G::totalCoins = readInt(main.get("totalCoins"));
        G::totalGems = readInt(main.get("totalGems"));
        SavedGame::flushCoinDB();
    }
    // The level list is one list with the store's copy: what the ladder changed in it is saved too.
    main.set("levelCompletedArr", toStore(G::levelCompletedArr));
}

// A main store that was there but could not be used (damaged and set aside, or unreadable) is no first
// start: the coin store, when it is healthy, still holds the player's wallet, which must survive.
bool mainStoreLost(const Store& main) {
    return main.loadState() == Store::LoadState::setAside || main.loadState() == Store::LoadState::unreadable;
}

void takeWalletFromCoinStore(const Store& coin) {
    if (coin.has("totalCoins")) G::totalCoins = readInt(coin.get("totalCoins"));
    if (coin.has("totalGems")) G::totalGems = readInt(coin.get("totalGems"));
    if (coin.has("ApplovinGems")) G::ApplovinGems = readInt(coin.get("ApplovinGems"));
    if (coin.has("ApplovinFrequency")) G::ApplovinFrequency = readInt(coin.get("ApplovinFrequency"));
    G::creditedWins = readTexts(coin.get("creditedWins"), G::creditedWins);
}

// Whether the coin store says it held the player's wallet (only flushCoinDB sets its marker).
bool coinStoreMarked(const Store& coin) {
    return readFlag(coin.get("previouslyViewed"));
}

void firstRunPath(Store& main, Store& coin) {
    StateServices& services = StateServices::current();
    // A main store that was there but could not be used, or one that lost its first-run mark while
    // the coin store was in use, is no first start: the wallet the coin store holds must survive.
    const bool lost = mainStoreLost(main) || coinStoreMarked(coin);
    if (lost) {
        platform::logWarn("saved game: the main store could not be used; progress starts again, the wallet ",
                          coin.has("totalCoins") ? "is kept from the coin store" : "starts new");
        takeWalletFromCoinStore(coin);
    } else {
        services.triggerEvent("New Users", "Tap");
    }

    SavedGame::generateUserID();
    main.set("previouslyViewed", StoreValue(true));
    main.set("totalCoins", toStore(G::totalCoins));
    main.set("totalGems", toStore(G::totalGems));
    writeSavedKeys(main);

    if (Store* achievements = services.achievementStore())
        achievements->set("_achievementArr", services.achievementArr());

    if (!lost) writeCoinStoreValues(coin);
}

std::string gStartProblem;

// The wallet and the coin store's values: with the saved keys, what an action may change.
constexpr std::size_t kWalletValues = 4;

}  // namespace

bool SavedGame::openStores(platform::Stores& stores) {
    gStartProblem.clear();
    if (!D::sqlConn) {
        gStartProblem = "no database";
        return false;
    }
    return savedstores::open(stores, *D::sqlConn, gStartProblem);
}

const std::string& SavedGame::startProblem() {
    return gStartProblem;
}

std::vector<StoreValue> SavedGame::captureSavedStatics() {
    std::vector<StoreValue> out;
    out.reserve(savedKeyTable().size() + kWalletValues + 4);
    for (const SavedKey& key : savedKeyTable()) out.push_back(key.save());
    out.push_back(toStore(G::totalCoins));
    out.push_back(toStore(G::totalGems));
    out.push_back(toStore(G::ApplovinGems));
    out.push_back(toStore(G::ApplovinFrequency));
    out.push_back(toStore(G::progressBarFrameNum));
    out.push_back(toStore(D::previousScore));
    out.push_back(toStore(G::inGameCoins));
    out.push_back(toStore(G::creditedWins));
    return out;
}

void SavedGame::restoreSavedStatics(const std::vector<StoreValue>& values) {
    const auto& table = savedKeyTable();
    if (values.size() != table.size() + kWalletValues + 4) return;
    for (std::size_t i = 0; i < table.size(); ++i) table[i].load(&values[i]);
    std::size_t i = table.size();
    G::totalCoins = readInt(&values[i++]);
    G::totalGems = readInt(&values[i++]);
    G::ApplovinGems = readInt(&values[i++]);
    G::ApplovinFrequency = readInt(&values[i++]);
    G::progressBarFrameNum = readInt(&values[i++]);
    D::previousScore = readInt(&values[i++]);
    G::inGameCoins = readInt(&values[i++]);
    G::creditedWins = readTexts(&values[i++], {});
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

    // The two stores are one saved game: while either cannot be read, writing the other from what is in
    // memory could replace a good wallet or good progress. Both hold their writes for this run.
    if (main.loadState() == Store::LoadState::unreadable ||
        coin.loadState() == Store::LoadState::unreadable) {
        main.holdWrites();
        coin.holdWrites();
        platform::logWarn("saved game: a store cannot be read; the game plays on but saves nothing ",
                          "until it can be read at a later start");
    }

    // The whole load in one transaction: the ladder's steps, the order reset and the payout of what it
    // owes reach the disk together or not at all.
    sqlconnect* sql = D::sqlConn.get();
    const bool transaction = sql && sql->begin(true);

    if (readFlag(main.get("previouslyViewed"))) {
        loadPath(main, coin);
    } else {
        firstRunPath(main, coin);
    }

    G::totalCoins += D::previousScore;
    D::previousScore = 0;
    coin.set("totalCoins", toStore(G::totalCoins));
    const bool flushed = main.flush().ok() && coin.flush().ok();
    if (!transaction) return;
    if (!flushed) sql->rollback();
    if (!flushed || !sql->commit()) {
        gStartProblem = "the saved game could not be saved at start (" +
                        std::string(sql->transactionBroken() ? "the database failed" : "the commit failed") +
                        ")";
        platform::logWarn("saved game: ", gStartProblem, "; the game stops so that nothing is lost");
        return;
    }
    sql->saveLastGoodCopy();
}

void SavedGame::recordRating() {
    GameAction action("rating");
    DocumentGlobals::rateUsClick = true;
    flushSharedObjectData();
    if (DocumentGlobals::sqlConn)
        DocumentGlobals::sqlConn->updateTable("UPDATE canvas SET state = ?", {GameObj::unlock});
    action.commit();
}

void SavedGame::flushSharedObjectData() {
    if (!mainStoreInitialised() || !D::sharedObjectDataStartUp) return;
    Store& main = *D::sharedObjectData;
    Store& coin = *D::sharedObjectDataStartUp;
    writeSavedKeys(main);
    writeCoinStoreValues(coin);
    // Both stores in one transaction (inside a game action, the action's). A failed save is logged by
    // the store, whose values stay in memory, still to be saved, for the next one.
    sqlconnect* sql = D::sqlConn.get();
    const bool own = sql && !sql->inTransaction() && sql->begin();
    const platform::StoreKeys mainPending = main.pending(), coinPending = coin.pending();
    const bool flushed = main.flush().ok() && coin.flush().ok();
    if (!own) return;
    if (!flushed) {
        sql->rollback();
    } else if (sql->commit()) {
        return;
    }
    // The transaction is gone: what the stores took for written is still to be written.
    main.markPending(mainPending);
    coin.markPending(coinPending);
}

void SavedGame::flushCoinDB() {
    if (!D::sharedObjectDataStartUp) return;
    Store& coin = *D::sharedObjectDataStartUp;
    coin.set("totalCoins", toStore(G::totalCoins));
    coin.set("totalGems", toStore(G::totalGems));
    // The paid contest wins go with the wallet that holds them.
    if (!G::creditedWins.empty()) coin.set("creditedWins", toStore(G::creditedWins));
    coin.set("previouslyViewed", StoreValue(true));
    (void)coin.flush();  // logged by the store on failure, as above
}
