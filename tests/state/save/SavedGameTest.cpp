/*
 * Drives the load and the saves through whole app starts: a test sets statics or places a store,
 * calls restart() to drop what is in memory, loads again, and compares the statics and the stored
 * records. Much of it follows the wallet, which exists both in the main store and in the coin
 * store; the previouslyViewed marker in the coin store decides which copy a later start takes. The
 * remaining tests cover saves with absent or odd values, and the codec conversions that turn those
 * into usable statics. As restart() flushes nothing, a value survives it only if a save has
 * already committed it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SaveTestSupport.h"
#include "state/SaveCodec.h"

using namespace savetest;
using G = GameObj;
using D = DocumentGlobals;

namespace {

// Compares field by field, so that a failure names the field. A field added to ContestOutfit needs
// a line here, or the round trip will not notice its loss.
void expectSameOutfit(const ContestOutfit& a, const ContestOutfit& b) {
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.output, b.output);
    EXPECT_EQ(a.timeStamp, b.timeStamp);
    EXPECT_EQ(a.orderTime, b.orderTime);
    EXPECT_EQ(a.itemLabel, b.itemLabel);
}

void expectSameAmount(const GemCoinAmount& a, const GemCoinAmount& b) {
    EXPECT_EQ(a.G, b.G);
    EXPECT_EQ(a.C, b.C);
}

// A fatal assertion in here ends this helper and not the calling test, so the caller's later
// checks still run.
void expectSameContest(const ContestRecord& a, const ContestRecord& b) {
    EXPECT_EQ(a.challengeStarted, b.challengeStarted);
    EXPECT_EQ(a.challengeOver, b.challengeOver);
    EXPECT_EQ(a.theme, b.theme);
    EXPECT_EQ(a.themeBG, b.themeBG);
    EXPECT_EQ(a.custNo, b.custNo);
    expectSameAmount(a.cost, b.cost);
    EXPECT_EQ(a.beachwear, b.beachwear);
    EXPECT_EQ(a.contestEnd, b.contestEnd);
    EXPECT_EQ(a.votingEnd, b.votingEnd);
    EXPECT_EQ(a.submission, b.submission);
    EXPECT_EQ(a.orderLength, b.orderLength);
    EXPECT_EQ(a.coinSpent, b.coinSpent);
    // Equal sizes, together with each key of a being found in b, mean that the key sets are the
    // same. The count check before at() also keeps a missing key from throwing.
    ASSERT_EQ(a.outfits.size(), b.outfits.size());
    for (const auto& [type, outfit] : a.outfits) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(b.outfits.count(type));
        expectSameOutfit(outfit, b.outfits.at(type));
    }
    EXPECT_EQ(a.allItem, b.allItem);
    EXPECT_EQ(a.origItem, b.origItem);
    ASSERT_EQ(a.prizes.size(), b.prizes.size());
    for (const auto& [name, prize] : a.prizes) {
        ASSERT_TRUE(b.prizes.count(name));
        expectSameAmount(prize, b.prizes.at(name));
    }
    expectSameAmount(a.votingPrize, b.votingPrize);
    EXPECT_EQ(a.eventType, b.eventType);
    EXPECT_EQ(a.specialEvent, b.specialEvent);
    EXPECT_EQ(a.description, b.description);
    EXPECT_EQ(a.eventPromo, b.eventPromo);
}

// Holds values that a codec could easily lose: a negative time, quotes and non-ASCII letters in
// the description, an empty time stamp beside a filled one, and prize names where one is the start
// of the other. The two item lists differ, so swapping them would show.
ContestRecord sampleContest() {
    ContestRecord r;
    r.challengeStarted = true;
    r.challengeOver = false;
    r.theme = "Winter Gala";
    r.themeBG = "https://contest.example/bg/winter.jpg";
    r.custNo = 17;
    r.cost = {2, 150};
    r.beachwear = "no";
    r.contestEnd = 86400;
    r.votingEnd = -5;
    r.submission = 3;
    r.allItem = {"dress", "scarf", "shoes"};
    r.origItem = {"dress", "top", "pant", "scarf", "shoes"};
    r.orderLength = 3;
    r.coinSpent = 420;
    // Gives each item type a default outfit first, so the record mixes untouched outfits with the
    // two filled in below.
    for (const auto& type : G::allItem) r.outfits[type] = ContestOutfit{};
    r.outfits["dress"] = {"ready", "dress.png", "", 12, "dress7"};
    r.outfits["scarf"] = {"production", "scarf.png", "1700000123456", 2, "scarf3"};
    r.prizes["prize1"] = {10, 1000};
    r.prizes["prize10"] = {0, 50};
    r.votingPrize = {1, 20};
    r.eventType = "special";
    r.specialEvent = "yes";
    r.description = "Snow, \"sparkle\" and ünïcödé";
    r.eventPromo = "https://contest.example/promo.png";
    return r;
}

}  // namespace

// The first start writes the first-run values; the files are compared with reviewed copies of them.
TEST(SavedGame, FirstStartWritesExactlyTheFirstRunValues) {
    SaveEnv env;
    SavedGame::initSharedObjectData();

    // Fatal, because the next check indexes the first event.
    ASSERT_EQ(env.services.events.size(), 1u);
    EXPECT_EQ(env.services.events[0], (RecordingStateServices::Event{"New Users", "Tap", "", 1}));

    StoreRecord main = env.mainFile();
    // USERID is the time of the first start; the reviewed copy holds that of the virtual clock.
    EXPECT_EQ(main.at("USERID"), StoreValue(double(kStartMs)));
    EXPECT_EQ(main, storeFile(fixture("first_start_Modivane.json")));
    // The first start leaves the coin store without its marker, so the next start still takes the
    // wallet from the main store.
    EXPECT_EQ(env.coinFile(), storeFile(fixture("first_start_MDV_coin.json")));
    EXPECT_FALSE(env.coinFile().count("previouslyViewed"));
    EXPECT_EQ(main.size(), SavedGame::savedKeys().size() + 3);  // previouslyViewed and the wallet copy
    EXPECT_FALSE(main.count("WatchAAdHour"));

    // The achievement list is put into its store, unflushed.
    EXPECT_TRUE(env.stores->open("achievements").has("_achievementArr"));
    // With no flush the list exists in memory alone, so no file may have appeared.
    EXPECT_FALSE(fs::exists(env.storeFilePath("achievements")));
}

TEST(SavedGame, SavesBeforeTheLoad) {
    SaveEnv env;
    G::totalCoins = 77;
    SavedGame::flushSharedObjectData();
    EXPECT_FALSE(fs::exists(env.storeFilePath("Modivane")));
    EXPECT_FALSE(fs::exists(env.storeFilePath("MDV_coin")));

    // The wallet save needs no load.
    SavedGame::flushCoinDB();
    StoreRecord coin = env.coinFile();
    EXPECT_EQ(coin.at("totalCoins"), StoreValue(77));
    // flushCoinDB writes the marker along with the amounts, which makes later loads trust the coin
    // store over the main store's copy.
    EXPECT_EQ(coin.at("previouslyViewed"), StoreValue(true));
    EXPECT_FALSE(fs::exists(env.storeFilePath("Modivane")));
}

// In the unmarked case the second start reads the first-run wallet of 3000 coins and 50 gems from
// the main store. In the marked case flushCoinDB has committed 4321 and 9, and those must win over
// the main store's copy.
TEST(SavedGame, SecondStartTakesTheWalletByTheMarker) {
    struct Case {
        const char* name;
        bool marked;
        int32_t coins, gems;
    };
    for (const Case& c : {Case{"unmarked: the main store's copy", false, 3000, 50},
                          Case{"marked: the coin store", true, 4321, 9}}) {
        SCOPED_TRACE(c.name);
        SaveEnv env;
        SavedGame::initSharedObjectData();
        if (c.marked) {
            G::totalCoins = 4321;
            G::totalGems = 9;
            SavedGame::flushCoinDB();
        }
        // Memory is reset here, so the amounts checked below can only come from what was
        // committed.
        env.restart();
        SavedGame::initSharedObjectData();
        EXPECT_EQ(G::totalCoins, c.coins);
        EXPECT_EQ(G::totalGems, c.gems);
        StoreRecord coin = env.coinFile();
        // Expected in both cases: a load that began without the marker sets it, so the start after
        // that reads the coin store.
        EXPECT_EQ(coin.at("previouslyViewed"), StoreValue(true));
        EXPECT_EQ(coin.at("totalCoins"), StoreValue(c.coins));
        // restart() installs a fresh recorder, so an event found here would come from the second
        // start; the new-user event belongs to the first.
        EXPECT_TRUE(env.services.events.empty());
        // The main store's copy is never rewritten after the first start.
        EXPECT_EQ(env.mainFile().at("totalCoins"), StoreValue(3000));
    }
}

// The values differ from the defaults where those are known, as a static that the save skipped
// would otherwise come back right by accident. For example, levelHeartArr[67] goes from 84 to 99,
// and CustHintShown[12][7] from true to false.
TEST(SavedGame, EverySavedStaticRoundTrips) {
    SaveEnv env;
    SavedGame::initSharedObjectData();

    G::currentLevel = 23;
    D::noOfGamePlays = 41.5;
    D::noOfCustomers = 12;
    G::storedHeart = -3;
    G::levelCompletedArr[4] = true;
    D::isGameCompleted = true;
    G::LastLevelPlayed = 4;
    G::CityCustAttended[3] = 7;
    G::switchCityArr[2] = true;
    G::custAttendedArr = {"LA1", "LA3"};
    G::Star_5_CountNewYork = 14;
    G::levelHeartArr[67] = 99;
    G::coinMultiplier[3] = 2.25;
    // Three rows go in and three must come back: unlike the fixed-length lists, this one is not
    // filled up on load.
    G::dynamicHeartArray = {{0, 0}, {7, 0}, {14.5, 1000}};
    // The shortened row must also come back with its two entries, because the sizes are compared
    // below.
    G::itemTimeArray[12] = {{"bag", 0.5}, {"dress", 30}};
    G::bonusArray[5] = {3, 250};
    G::CustHintShown[12][7] = false;
    GameStatics::switchText = true;
    G::contestId = "c-42";
    G::runningContestIDs = {"c-42", "c-43"};
    G::runningContest["c-42"] = sampleContest();
    // A record with nothing but defaults must survive too, and not be dropped as empty.
    G::runningContest["c-43"] = ContestRecord{};
    G::challengeItemTimeArray[0][0].time = 9.25;
    G::FashionShowText = "Fashion Week";
    G::bonusReceived[2] = true;
    // Larger than 32 bits can hold, so a save or load through a 32-bit integer would cut it.
    G::lastTime = 1'700'000'123'456;
    D::USERID = 1'650'000'000'001.0;
    G::noInternetCount = 5;
    G::totalCoins = 123456;
    G::ApplovinGems = 4;
    // Copies the lists at this moment through the member initialisers. restart() resets the
    // statics, so comparing against them directly afterwards would prove nothing.
    const auto saved = [] {
        struct Snapshot {
            std::vector<bool> levels = G::levelCompletedArr;
            std::vector<Int32> hearts = G::levelHeartArr;
            std::vector<double> multiplier = G::coinMultiplier;
            std::vector<std::vector<double>> cities = G::dynamicHeartArray;
            std::vector<std::vector<ItemTime>> times = G::itemTimeArray;
            std::vector<std::vector<double>> bonus = G::bonusArray;
            std::vector<std::vector<bool>> hints = G::CustHintShown;
            std::vector<std::vector<ItemTime>> contestTimes = G::challengeItemTimeArray;
        };
        return Snapshot{};
    }();
    SavedGame::flushSharedObjectData();

    env.restart();
    SavedGame::initSharedObjectData();
    EXPECT_EQ(G::currentLevel, 23);
    EXPECT_EQ(D::noOfGamePlays, 41.5);
    EXPECT_EQ(D::noOfCustomers, 12);
    EXPECT_EQ(G::storedHeart, -3);
    EXPECT_EQ(G::levelCompletedArr, saved.levels);
    EXPECT_TRUE(D::isGameCompleted);
    EXPECT_EQ(G::LastLevelPlayed, 4);
    EXPECT_EQ(G::CityCustAttended[3], 7);
    EXPECT_TRUE(G::switchCityArr[2]);
    EXPECT_EQ(G::custAttendedArr, (std::vector<std::string>{"LA1", "LA3"}));
    EXPECT_EQ(G::Star_5_CountNewYork, 14);
    EXPECT_EQ(G::levelHeartArr, saved.hearts);
    EXPECT_EQ(G::coinMultiplier, saved.multiplier);
    EXPECT_EQ(G::dynamicHeartArray, saved.cities);
    // ItemTime entries are compared member by member, with the sizes asserted first so that the
    // indexing stays in range.
    ASSERT_EQ(G::itemTimeArray.size(), saved.times.size());
    for (std::size_t i = 0; i < saved.times.size(); ++i) {
        ASSERT_EQ(G::itemTimeArray[i].size(), saved.times[i].size()) << i;
        for (std::size_t k = 0; k < saved.times[i].size(); ++k) {
            EXPECT_EQ(G::itemTimeArray[i][k].item, saved.times[i][k].item);
            EXPECT_EQ(G::itemTimeArray[i][k].time, saved.times[i][k].time);
        }
    }
    EXPECT_EQ(G::challengeItemTimeArray[0][0].time, 9.25);
    EXPECT_EQ(G::bonusArray, saved.bonus);
    EXPECT_EQ(G::CustHintShown, saved.hints);
    EXPECT_TRUE(GameStatics::switchText);
    EXPECT_EQ(G::contestId, "c-42");
    EXPECT_EQ(G::runningContestIDs, (std::vector<std::string>{"c-42", "c-43"}));
    ASSERT_EQ(G::runningContest.size(), 2u);
    // Built a second time by sampleContest(), so the expected record has never been through the
    // codec.
    expectSameContest(G::runningContest["c-42"], sampleContest());
    expectSameContest(G::runningContest["c-43"], ContestRecord{});
    EXPECT_EQ(G::FashionShowText, "Fashion Week");
    EXPECT_TRUE(G::bonusReceived[2]);
    EXPECT_EQ(G::lastTime, 1'700'000'123'456);
    EXPECT_EQ(D::USERID, 1'650'000'000'001.0);
    EXPECT_EQ(G::noInternetCount, 5);
    // flushSharedObjectData writes the wallet, but only flushCoinDB marks it: the wallet still comes
    // from the main store's copy, and this load marks it.
    EXPECT_EQ(G::totalCoins, 3000);
    EXPECT_EQ(G::ApplovinGems, 4);
}

TEST(SavedGame, TheSaveWritesItsKeysAndNothingElse) {
    SaveEnv env;
    SavedGame::initSharedObjectData();
    G::totalCoins = 10;
    D::WatchAAdHour = 5;
    SavedGame::flushSharedObjectData();
    StoreRecord main = env.mainFile();
    StoreRecord coin = env.coinFile();
    // The two wallets part here: the main store keeps its first-run 3000, while the coin store
    // gets the current 10 but no marker.
    EXPECT_EQ(main.at("totalCoins"), StoreValue(3000));
    EXPECT_FALSE(main.count("WatchAAdHour"));
    EXPECT_EQ(coin.at("totalCoins"), StoreValue(10));
    EXPECT_FALSE(coin.count("previouslyViewed"));
}

// Keys that a save lacks, or holds in another kind, never leave a reader with a list it cannot index.
TEST(SavedGame, AbsentAndMalformedKeys) {
    SaveEnv env;
    // The versions match SaveEnv's defaults, so this reads as a save of the running version and
    // not of an earlier one.
    env.placeStore("Modivane", {{"previouslyViewed", true},
                                {"_versionLabel", "2.1"},
                                {"_gameVersion", "4.2.0"},
                                {"currentLevel", 7.9},  // a real into a whole number: the fraction is cut
                                {"storedHeart", "12"},  // a text that is a number
                                {"GEMS_USED", "lots"},  // one that is not
                                {"isStoryShown", 1},
                                {"levelCompletedArr", StoreValue::List{false, true, true}},
                                {"CityCustAttended", "not a list"},
                                {"CustHintShown", StoreValue::List{StoreValue::List{}, nullptr}},
                                {"bonusArray", StoreValue::List{StoreValue::List{}, StoreValue::List{1.0}}},
                                {"runningContest", StoreValue::List{}},
                                {"FashionShowText", 2.5}});
    // The constructor has already opened the stores, so the placed file is not picked up until
    // this start.
    env.restart();
    SavedGame::initSharedObjectData();

    EXPECT_EQ(G::currentLevel, 7);
    EXPECT_EQ(G::storedHeart, 12);
    // Text that is no number gives 0 for a whole number, while the "12" above is parsed.
    EXPECT_EQ(G::GEMS_USED, 0);
    EXPECT_TRUE(G::isStoryShown);
    EXPECT_EQ(G::FashionShowText, "2.5");
    // Absent keys: 0, not-a-number, false, the empty text.
    EXPECT_EQ(G::LastLevelPlayed, 0);
    EXPECT_EQ(D::WatchAAdHour, 0);
    // An absent real is not-a-number, where an absent whole number is 0. It needs isnan, since NaN
    // compares unequal even to itself.
    EXPECT_TRUE(std::isnan(D::noOfGamePlays));
    EXPECT_TRUE(std::isnan(D::USERID));
    EXPECT_FALSE(D::rateUsClick);
    EXPECT_EQ(G::contestId, "");
    // Lists keep their defaults where the save has none, and fixed-length lists are completed.
    ASSERT_EQ(G::levelCompletedArr.size(), 14u);
    // The save holds three entries: they are kept, index 2 being true, and the list is then
    // extended to its fixed 14.
    EXPECT_TRUE(G::levelCompletedArr[2]);
    EXPECT_FALSE(G::levelCompletedArr[13]);
    ASSERT_EQ(G::CityCustAttended.size(), 13u);
    ASSERT_EQ(G::levelHeartArr.size(), 68u);
    // The key is absent, so the default ladder stays, ending at 12 x 7 = 84.
    EXPECT_EQ(G::levelHeartArr[67], 84);
    ASSERT_EQ(G::CustHintShown.size(), 13u);
    // Row 1 is null in the save and must still become a full row of eight. Row 12 is missing
    // altogether and keeps its default, true at index 7.
    EXPECT_EQ(G::CustHintShown[1], std::vector<bool>(8, false));
    EXPECT_TRUE(G::CustHintShown[12][7]);
    ASSERT_EQ(G::bonusArray.size(), 6u);
    // The stored row {1} lacks its second number and is completed with 0, so code that reads index
    // 1 stays in range.
    EXPECT_EQ(G::bonusArray[1], (std::vector<double>{1, 0}));
    EXPECT_EQ(G::bonusArray[5].size(), 2u);
    ASSERT_EQ(G::itemTimeArray.size(), 13u);
    EXPECT_EQ(G::itemTimeArray[12].size(), 11u);
    EXPECT_EQ(G::coinMultiplier.size(), 6u);
    // A list where a record is expected counts as no contests.
    EXPECT_TRUE(G::runningContest.empty());
    // A save with no coin store takes the wallet from the main store: absent there too, 0.
    EXPECT_EQ(G::totalCoins, 0);
}

TEST(SavedGame, CoinsOwedArePaidAtTheEndOfTheLoad) {
    for (bool firstStart : {true, false}) {
        SCOPED_TRACE(firstStart ? "first start" : "later start");
        SaveEnv env;
        if (!firstStart) {
            SavedGame::initSharedObjectData();
            env.restart();
        }
        // Set after the restart, which would reset it. The load adds it to the 3000 of the
        // first-run wallet, giving 3120.
        D::previousScore = 120;
        SavedGame::initSharedObjectData();
        EXPECT_EQ(G::totalCoins, 3120);
        // Clearing the debt keeps a further load in the same process from paying it again.
        EXPECT_EQ(D::previousScore, 0);
        EXPECT_EQ(env.coinFile().at("totalCoins"), StoreValue(3120));
    }
}

TEST(SavedGame, OtherPlatformsLoadTheLabelAsStored) {
    SaveEnv env;
    env.placeFixture("label_1.3.json");
    env.restart();
    // Must follow restart(), which puts the globals back to their defaults, and precede the load,
    // which reads the platform.
    D::gamePlatform = "ios";
    SavedGame::initSharedObjectData();
    // The running label is 2.1, yet the stored 1.3 stays in memory and in the store, so the
    // version steps did not run.
    EXPECT_EQ(D::_versionLabel, "1.3");
    EXPECT_FALSE(G::isNormTutShown);
    EXPECT_EQ(env.mainFile().at("_versionLabel"), StoreValue("1.3"));
}

TEST(SaveCodec, ConversionsOfAnotherKind) {
    using namespace savecodec;
    const StoreValue big(4294967301.0);  // 2^32 + 5
    // A whole number keeps the low 32 bits: 4294967301 - 4294967296 = 5. It neither saturates nor
    // becomes 0.
    EXPECT_EQ(readInt(&big), 5);
    const StoreValue negative(-7.9);
    // The fraction is cut towards zero; rounding down would give -8.
    EXPECT_EQ(readInt(&negative), -7);
    const StoreValue flag(true);
    EXPECT_EQ(readInt(&flag), 1);
    EXPECT_EQ(readReal(&flag), 1.0);
    const StoreValue null;
    EXPECT_EQ(readReal(&null), 0.0);
    // A null pointer stands for an absent key and gives not-a-number, whereas a stored null, just
    // above, gives 0.
    EXPECT_TRUE(std::isnan(readReal(nullptr)));
    const StoreValue text(" 2.5 ");
    // Blanks around the number are ignored.
    EXPECT_EQ(readReal(&text), 2.5);
    const StoreValue empty("");
    EXPECT_FALSE(readFlag(&empty));
    const StoreValue zero(0.0);
    EXPECT_FALSE(readFlag(&zero));
    const StoreValue list(StoreValue::List{});
    // A list counts as true even when empty, unlike the empty text and zero above.
    EXPECT_TRUE(readFlag(&list));
    EXPECT_EQ(readText(&flag), "true");
    const StoreValue whole(7);
    EXPECT_EQ(readText(&whole), "7");
    const StoreValue largeReal(12'000'000.0);
    // A large real with no fraction is written as plain digits, without an exponent or a decimal
    // point.
    EXPECT_EQ(readText(&largeReal), "12000000");
    const StoreValue time(1'700'000'123'456.0);
    EXPECT_EQ(readTime(&time), 1'700'000'123'456);
    // The remote configuration's form of a multiplier: a one-element list around the number.
    const StoreValue wrapped(StoreValue::List{0.0, StoreValue::List{1.25}});
    // The last argument allows the wrapped form: index 0 is a plain 0, index 1 is unwrapped to
    // 1.25, and index 2 is absent and takes the default 9.
    EXPECT_EQ(readReals(&wrapped, {9, 9, 9}, true), (std::vector<double>{0, 1.25, 9}));
}
