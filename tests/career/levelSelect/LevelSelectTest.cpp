// The city map in a headless run of the game: what a fresh install shows, the page it opens at,
// swipes, opening a city (its production times into items), the lock messages, the rate offer
// both ways, the Collect Reward button once per run and the layout of both device profiles.
#include <gtest/gtest.h>

#include "career/levelSelect/LevelSelect.h"
#include "career/levelSelect/LevelSelectRules.h"
#include "career/rules/DeliveryPayout.h"
#include "career/rules/RewardCollector.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "shell/sound/SoundManager.h"
#include "support/TestGame.h"

using platform::MovieClip;
using platform::TextField;
using testgame::TestGame;

namespace {

// Each test sets the static game state first and then calls open(), because the map reads that
// state as it opens. The helpers dereference whatever node they find without a null check, so they
// need the map open and a path that exists.
struct Map : ::testing::Test {
    // gtest builds a new fixture for each test, so each one launches its own game and ends it when
    // the fixture is destroyed.
    std::unique_ptr<TestGame> game = std::make_unique<TestGame>(testgame::Options{.home = true});

    void open() {
        game->openScreen("levelSelect", "challengeScreen");
        game->host().advance(600);
    }
    // Returns the marker's look as its frame number: 1 is served, 2 the next customer, 3 locked
    // and 4 the current marker. Cities and markers both count from 1.
    int marker(int city, int j) {
        return game
            ->node<MovieClip>("levelSelect/container/level" + std::to_string(city) + "_" + std::to_string(j))
            ->currentFrame();
    }
    bool shown(const std::string& path) { return game->node("levelSelect/" + path)->visible(); }
    std::string text(const std::string& path) { return game->node<TextField>("levelSelect/" + path)->text(); }
    double mapY() { return game->node("levelSelect/container")->y(); }
    // The reference stays valid after the temporary pointer from the cast is gone, because the
    // game's own levelSelect member still holds the screen.
    LevelSelect& map() { return *std::dynamic_pointer_cast<LevelSelect>(game->game().levelSelect); }
};

}  // namespace

TEST_F(Map, FreshInstallOpensLaAtItsFirstCustomer) {
    open();
    EXPECT_EQ(DocumentClass::CurrentScreen, "levelSelect");
    EXPECT_EQ(GameObj::GameMode, "Normal");
    // The map's own music, alone.
    const auto& playing = SoundManager::callBack().inGameSound();
    // Fatal on purpose: the lines below index the first sound, which an empty list would not have.
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0]->linkName(), "Intro");
    EXPECT_TRUE(playing[0]->loop());
    EXPECT_TRUE(shown("container/city_1"));
    EXPECT_FALSE(shown("container/cityGrey_1"));
    // LA is the last played city with nobody served, so its current marker is 0 + 1 = 1. It shows
    // frame 4 in place of the 2 that a next customer has elsewhere.
    EXPECT_EQ(marker(1, 1), 4);
    for (int j = 2; j <= 7; ++j) EXPECT_EQ(marker(1, j), 3) << j;
    for (int n = 2; n <= 12; ++n) {
        EXPECT_FALSE(shown("container/city_" + std::to_string(n)));
        EXPECT_TRUE(shown("container/cityGrey_" + std::to_string(n)));
        // One clip serves all the grey cities, and its frame number is the city's own number.
        EXPECT_EQ(
            game->node<MovieClip>("levelSelect/container/cityGrey_" + std::to_string(n))->currentFrame(), n);
        // A closed city has no next customer, so even its first marker is locked.
        for (int j = 1; j <= 7; ++j) EXPECT_EQ(marker(n, j), 3) << n << " " << j;
    }
    EXPECT_EQ(text("container/city_1/XP_1/xpText"), "01");
    EXPECT_EQ(text("container/cityGrey_1/XP_1/xpText"), "01");
    // City 1's "01" is fixed text, while the other labels come from the hearts ladder: entry 4 for
    // city 2, up to entry 61 for city 12.
    EXPECT_EQ(text("container/cityGrey_2/XP_1/xpText"), std::to_string(int32_t(GameObj::levelHeartArr[4])));
    EXPECT_EQ(text("container/cityGrey_12/XP_1/xpText"), std::to_string(int32_t(GameObj::levelHeartArr[61])));
    EXPECT_EQ(map().page(), 1);
    EXPECT_EQ(mapY(), 250);
    // No hearts yet: the bar's first state and 0.
    EXPECT_EQ(game->node<MovieClip>("levelSelect/progressBar")->currentFrame(), 1);
    EXPECT_EQ(text("progressBar/progressText"), "0");
    EXPECT_EQ(text("btnHome/txt"), "Home");
    EXPECT_FALSE(shown("btnCollectReward"));
    game->shot("map_fresh");
}

TEST_F(Map, RateSwitchOffUnlocksEveryCutOnceAndHidesTheOffer) {
    // Locks every row first, so the count of 0 after opening can only come from the opening
    // itself.
    game->sql().updateTable("UPDATE canvas SET state = ?", {"lock"});
    open();
    EXPECT_TRUE(DocumentClass::rateUsClick);
    EXPECT_EQ(game->db("SELECT COUNT(*) FROM canvas WHERE state = ?", {"lock"}), "0");
    EXPECT_FALSE(shown("btnRateUnlock"));
    // Switched on later: the player counts as having rated, so no offer.
    GameObj::IncentivizedRating = 1;
    open();
    EXPECT_FALSE(shown("btnRateUnlock"));
}

TEST_F(Map, RateOfferOpensTheIncentiveUntilThePlayerRated) {
    // Must be set before open(): opening with the switch off unlocks every cut and sets
    // rateUsClick, and then no offer would show.
    GameObj::IncentivizedRating = 1;
    game->sql().updateTable("UPDATE canvas SET state = ?", {"lock"});
    open();
    EXPECT_FALSE(DocumentClass::rateUsClick);
    EXPECT_NE(game->db("SELECT COUNT(*) FROM canvas WHERE state = ?", {"lock"}), "0");
    ASSERT_TRUE(shown("btnRateUnlock"));
    EXPECT_EQ(text("btnRateUnlock/mc/txt"), "Rate to Unlock");
    auto rate = game->node("levelSelect/btnRateUnlock");
    // The button's y lies half its height plus 40 above the visible bottom: 90 above it for a
    // button 100 high.
    EXPECT_DOUBLE_EQ(rate->y(), DocumentClass::bottomY - (rate->height() / 2 + 40));
    EXPECT_EQ(game->run("tap levelSelect/btnRateUnlock\nexpect popup addPopUp"), "");
    EXPECT_EQ(Game::currenPopUpLabel, "incentive");
    ASSERT_FALSE(game->analytics.events.empty());
    EXPECT_EQ(game->analytics.events.back(),
              (RecordingStateServices::Event{"Rate to Unlock - Popup", "Source", "Home Screen", 1}));
    game->openPopup("removePopUp", "");
    // The rating, as the rate offer and the rating link tell the live map.
    ASSERT_TRUE(game->game().levelSelect);
    // Called on the open map without reopening it, so the button has to hide at once.
    game->game().levelSelect->ratingRecorded();
    EXPECT_FALSE(shown("btnRateUnlock"));
}

TEST_F(Map, OpeningACityWritesItsProductionTimesAndOpensItsList) {
    // 99 marks every row as untouched, so the rows that opening a city leaves alone can be counted
    // afterwards.
    game->sql().updateTable("UPDATE items SET itemTime = ?", {99});
    // A city other than the one tapped, so that the 1 expected below shows that the tap wrote it.
    GameObj::LastLevelPlayed = 5;
    open();
    EXPECT_EQ(game->run("tap levelSelect/container/city_1\nexpect screen customerScreen"), "");
    EXPECT_EQ(GameObj::currentCity, 1);
    EXPECT_EQ(GameObj::cityName, "LA");
    EXPECT_EQ(GameObj::LastLevelPlayed, 1);
    EXPECT_EQ(DocumentClass::PreviousScreen, "levelSelect");
    // LA's list has nine types: shoes and bag keep what they had.
    for (const ItemTime& t : GameObj::itemTimeArray[0])
        EXPECT_EQ(game->db("SELECT itemTime FROM items WHERE ID = ?", {t.item}), std::to_string(int(t.time)))
            << t.item;
    EXPECT_EQ(GameObj::itemTimeArray[0].size(), 9u);
    // Eleven item rows less LA's nine leave two at 99. This relies on none of LA's own times being
    // 99.
    EXPECT_EQ(game->db("SELECT COUNT(*) FROM items WHERE itemTime = ?", {99}), "2");
}

TEST_F(Map, ACurrentMarkerOpensItsCityEvenWhenClosed) {
    GameObj::LastLevelPlayed = 3;
    // CityCustAttended and levelCompletedArr are indexed by the city number itself, but
    // itemTimeArray by the number less one: Milan is 3 here and 2 below. Two served make marker 3
    // the current one.
    GameObj::CityCustAttended[3] = 2;
    open();
    EXPECT_EQ(marker(3, 3), 4);
    EXPECT_EQ(map().page(), 2);
    EXPECT_EQ(game->run("tap levelSelect/container/level3_3\nexpect screen customerScreen"), "");
    EXPECT_EQ(GameObj::currentCity, 3);
    EXPECT_EQ(GameObj::cityName, "MILAN");
    // Eleven types for every city after LA.
    for (const ItemTime& t : GameObj::itemTimeArray[2])
        EXPECT_EQ(game->db("SELECT itemTime FROM items WHERE ID = ?", {t.item}), std::to_string(int(t.time)));
    EXPECT_EQ(GameObj::itemTimeArray[2].size(), 11u);
}

TEST_F(Map, AnOpenCityShowsServedNextAndLockedMarkers) {
    GameObj::levelCompletedArr[2] = true;
    GameObj::CityCustAttended[1] = 7;
    GameObj::CityCustAttended[2] = 3;
    // Keeps the current marker in LA. With Paris as the last played city, its fourth marker would
    // show 4 instead of 2.
    GameObj::LastLevelPlayed = 1;
    open();
    for (int j = 1; j <= 6; ++j) EXPECT_EQ(marker(1, j), 1);
    // All seven are served, so there is no eighth marker to move to and the seventh becomes the
    // current one.
    EXPECT_EQ(marker(1, 7), 4);
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(marker(2, j), 1);
    EXPECT_EQ(marker(2, 4), 2);
    EXPECT_EQ(marker(2, 5), 3);
    EXPECT_EQ(game->run("tap levelSelect/container/level2_4\nexpect screen customerScreen"), "");
    EXPECT_EQ(GameObj::currentCity, 2);
    EXPECT_EQ(GameObj::cityName, "PARIS");
}

TEST_F(Map, ClosedCitiesAndLockedMarkersOpenTheLockMessages) {
    open();
    EXPECT_EQ(game->run("tap levelSelect/container/cityGrey_4\nexpect popup addPopUp"), "");
    EXPECT_EQ(Game::currenPopUpLabel, "unlockPopup");
    // currentCity follows the closed city even when no city is opened after.
    EXPECT_EQ(GameObj::currentCity, 4);
    EXPECT_EQ(DocumentClass::CurrentScreen, "levelSelect");
    // The first message is closed before the next tap, so that the popup expected there is a new
    // one.
    game->openPopup("removePopUp", "");
    EXPECT_EQ(game->run("tap levelSelect/container/level1_2\nexpect popup addPopUp"), "");
    EXPECT_EQ(Game::currenPopUpLabel, "unlock2");
    EXPECT_EQ(DocumentClass::CurrentScreen, "levelSelect");
}

TEST_F(Map, SwipesPageTheMapWithinItsSevenPages) {
    open();
    struct Step {
        const char* swipe;
        int page;
    };
    // An upward swipe goes one page on, and every other direction goes one back, left and right
    // included, since a swipe with no vertical offset counts as back. At pages 1 and 7 the map
    // stays where it is.
    for (Step s : {Step{"down", 1}, Step{"up", 2}, Step{"up", 3}, Step{"up", 4}, Step{"up", 5}, Step{"up", 6},
                   Step{"up", 7}, Step{"up", 7}, Step{"left", 6}, Step{"right", 5}, Step{"down", 4}}) {
        EXPECT_EQ(game->run(std::string("swipe ") + s.swipe + "\nwait 600"), "");
        EXPECT_EQ(map().page(), s.page) << s.swipe;
        EXPECT_EQ(mapY(), career::mapPosition(s.page));
    }
}

TEST_F(Map, LastPlayedCityChoosesThePage) {
    // City 13 belongs to no page, so the map falls back to page 1 at y 250 and no marker is
    // current.
    for (auto [city, page, y] : {std::tuple{11, 6, -2900.0}, {12, 6, -2900.0}, {13, 1, 250.0}}) {
        GameObj::LastLevelPlayed = city;
        open();
        EXPECT_EQ(map().page(), page) << city;
        EXPECT_EQ(mapY(), y) << city;
        int current = 0;
        for (int n = 1; n <= 12; ++n)
            for (int j = 1; j <= 7; ++j) current += marker(n, j) == 4;
        // Counted over all 84 markers, so a current marker left over from the previous opening
        // would show up as a second one.
        EXPECT_EQ(current, city <= 12 ? 1 : 0) << city;
    }
}

TEST_F(Map, CollectRewardOpensThePanelOnlyOncePerRun) {
    open();
    // Two orders whose garments are all produced: the real panel lists them (an empty one closes).
    for (const char* cust : {"LA1", "LA2"})
        DocumentClass::sqlConn->updateTable("UPDATE orders SET status = ? WHERE custID = ? AND orderID = ?",
                                            {"ready", cust, "ord1"});
    GameObj::showRewardButton = true;
    // The button needs both the flag and a count above 0; the flag alone shows nothing.
    career::RewardCollector::NoOfCust = 2;
    DocumentClass::handleRewardVisibility();
    game->host().loop().drain();
    EXPECT_TRUE(shown("btnCollectReward"));
    EXPECT_EQ(DocumentClass::CurrentPopup, "addRewardPopUp");
    // showReward remembers that the panel has opened by itself in this run, and the request flag
    // is used up with it.
    EXPECT_TRUE(DocumentClass::showReward);
    EXPECT_FALSE(GameObj::showRewardButton);
    game->openPopup("removeRewardPopUp", "");
    // Again in the same run: the button, but no panel of its own accord.
    GameObj::showRewardButton = true;
    DocumentClass::handleRewardVisibility();
    // CurrentPopup holds the id of the last popup event, removals included, so this is still the
    // value that closing the panel left.
    EXPECT_EQ(DocumentClass::CurrentPopup, "removeRewardPopUp");
    EXPECT_EQ(text("btnCollectReward/mc/txt"), "Collect Reward");
    EXPECT_EQ(game->run("tap levelSelect/btnCollectReward\nexpect popup addRewardPopUp"), "");
    EXPECT_EQ(game->analytics.events.back(),
              (RecordingStateServices::Event{"Collect Reward - Home Screen", "Tap", "", 1}));
    game->openPopup("removeRewardPopUp", "");
    // Nothing to collect: the button hides.
    career::RewardCollector::NoOfCust = 0;
    DocumentClass::handleRewardVisibility();
    EXPECT_FALSE(shown("btnCollectReward"));
}

TEST_F(Map, HeartsBarAndCounterRefresh) {
    // Level 2 runs from ladder entry 1 to entry 2, and the frame is the percentage of that span.
    // With entries 5 and 12, 8 hearts give 3 / 7, cut to 42.
    GameObj::storedHeart = GameObj::levelHeartArr[1] + 1;
    GameObj::currentLevel = 2;
    open();
    const int want = career::progressFrame(GameObj::storedHeart, 2, GameObj::levelHeartArr);
    EXPECT_EQ(GameObj::progressBarFrameNum, want);
    // The frame may be 0 but the bar's states start at 1, so barState brings it into 1 to 100.
    EXPECT_EQ(game->node<MovieClip>("levelSelect/progressBar")->currentFrame(), career::barState(want));
    EXPECT_EQ(text("progressBar/progressText"), std::to_string(int32_t(GameObj::storedHeart)));
    // The container's counter refresh redraws from the saved counts.
    GameObj::CityCustAttended[1] = 1;
    // Redraws the open map: with one customer served, marker 1 turns served and the current look
    // moves to marker 2.
    game->game().checkScreen("levelSelect");
    EXPECT_EQ(marker(1, 1), 1);
    EXPECT_EQ(marker(1, 2), 4);
}

TEST_F(Map, HomeAndSettings) {
    open();
    EXPECT_EQ(game->run("tap levelSelect/btnSetting\nexpect popup settingScreen"), "");
    game->openPopup("removeSettingScreen", "");
    EXPECT_EQ(game->run("tap levelSelect/btnHome\nexpect screen challengeScreen"), "");
    // The hub is told that it was reached from the home screen, not from the map.
    EXPECT_EQ(DocumentClass::PreviousScreen, "introScreen");
}

TEST(MapLayout, BarsSitAgainstTheVisibleTopOfEachDevice) {
    for (auto device : {platform::DeviceKind::Tablet, platform::DeviceKind::Phone}) {
        // The game is local to the loop, so the tablet's run has ended, its statics with it,
        // before the phone's launches.
        testgame::Options o{.home = true};
        o.device = device;
        o.lang = device == platform::DeviceKind::Phone ? "pl" : "tr";
        TestGame game(o);
        const bool phone = device == platform::DeviceKind::Phone;
        // The shell keeps the first run's screen density for the process; the map reads the flag.
        DocumentClass::isPhone = phone;
        game.openScreen("levelSelect", "challengeScreen");
        game.host().advance(600);
        auto bar = game.node("levelSelect/progressBar");
        EXPECT_DOUBLE_EQ(bar->y(), DocumentClass::topY + (phone ? 175 : 155));
        EXPECT_DOUBLE_EQ(game.node("levelSelect/btnCollectReward")->y(),
                         DocumentClass::topY + (phone ? 160 : 116));
        EXPECT_DOUBLE_EQ(game.node("levelSelect/btnSetting")->y(), DocumentClass::topY + (phone ? 150 : 130));
        // Placed from the bar's real height, so the button keeps 10 below the bar on both devices.
        EXPECT_DOUBLE_EQ(game.node("levelSelect/btnHome")->y(), bar->y() + bar->height() + 10);
        game.shot(phone ? "map_phone_pl" : "map_tablet_tr");
    }
}
