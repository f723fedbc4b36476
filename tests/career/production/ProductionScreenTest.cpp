#include <gtest/gtest.h>

#include "career/orderBoard/CustomerOrderScreen.h"
#include "career/production/ProductionScreen.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "state/GameRecords.h"
#include "studio/picker/TrialStatics.h"
#include "support/TestGame.h"

using platform::MovieClip;
using platform::TextField;
using testgame::TestGame;

namespace {

// A career garment of customer LA1 going into production, as the output screen leaves it.
struct Production : TestGame {
    Production() : TestGame({.home = true}) {
        GameObj::isNormTutShown = true;
        GameObj::GameMode = "Normal";
        GameObj::currentCity = 1;
        GameObj::cityName = "LA";
        Game::currentCust = 1;
        Game::currentCustID = "LA1";
        Game::currentOrderID = "ord1";
    }
    void produce(int item) {
        Game::currentorderNum = item;
        Game::currentItemID = career::itemID(item);
        setRow("LA1", item, "production");
        openScreen("productionScreen", "customerOrderScreen");
    }
    std::string text(const std::string& path) {
        auto screen = game().findLive("productionScreen");
        auto t = screen ? std::dynamic_pointer_cast<TextField>(screen->getDescendant(path)) : nullptr;
        return t ? t->text() : "<none>";
    }
    void toWholeSecond(int64_t offsetMs) {
        run("wait " + std::to_string((now() / 1000 + 1) * 1000 - now() + offsetMs));
    }
};

}  // namespace

// The top takes 8 seconds in LA: opened half a second past a whole second, the first tick reads
// 00:00:06, the sixth marks it ready and opens the order board. A wait under a minute schedules nothing.
TEST(ProductionScreen, EightSecondGarmentCountsDownAndOpensTheBoard) {
    Production p;
    p.toWholeSecond(500);
    const int64_t opened = p.now();
    p.produce(1);
    EXPECT_EQ(p.current(), "productionScreen");
    EXPECT_EQ(p.column("timeStamp", "LA1", 1), std::to_string(opened / 1000 * 1000 + 8000));
    EXPECT_EQ(p.run("wait 1000"), "");
    EXPECT_EQ(p.text("txtTime"), "00:00:06");
    EXPECT_EQ(p.text("btnInstantFinish/gemTxt"), "1");
    EXPECT_EQ(p.run("wait 4000"), "");
    EXPECT_EQ(p.current(), "productionScreen");
    EXPECT_EQ(p.text("txtTime"), "00:00:02");
    EXPECT_EQ(p.run("wait 1000"), "");
    EXPECT_EQ(p.column("status", "LA1", 1), "ready");
    EXPECT_EQ(p.current(), "customerOrderScreen");
    EXPECT_EQ(DocumentClass::PreviousScreen, "customerScreen");
    EXPECT_TRUE(p.career.scheduled.empty());
}

// The last garment of an order entering production schedules one notification for the longest wait;
// with a garment still to be designed nothing is scheduled.
TEST(ProductionScreen, LastGarmentSchedulesTheOrderReadyNotification) {
    Production p;
    DocumentClass::sqlConn->updateTable("UPDATE items SET itemTime = ? WHERE ID = ?", {300, "pant"});
    p.setRow("LA1", 1, "start");
    p.produce(2);
    EXPECT_TRUE(p.career.scheduled.empty());

    p.toWholeSecond(0);
    p.setRow("LA1", 1, "production", p.now() + 180'000);
    p.produce(2);
    ASSERT_EQ(p.career.scheduled.size(), 1u);
    EXPECT_EQ(p.career.scheduled[0].waitSeconds, 300);
    EXPECT_EQ(p.career.scheduled[0].id, career::notificationId(p.column("timeStamp", "LA1", 1)));
}

TEST(ProductionScreen, EveryEntryCountsAGamePlayAndShowsTheCityAndCounters) {
    Production p;
    GameObj::currentCity = 3;
    const double plays = DocumentClass::noOfGamePlays;
    p.produce(1);
    auto screen = p.game().findLive("productionScreen");
    EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(screen->getDescendant("mc_Bg"))->currentFrame(), 3);
    EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(screen->getDescendant("btnBack"))->currentFrame(), 1);
    EXPECT_EQ(p.text("gemCountMc/gems"), std::to_string(int32_t(GameObj::totalGems)));
    EXPECT_EQ(p.text("txt"), DocumentClass::TipText.other(8, "B"));
    EXPECT_EQ(DocumentClass::noOfGamePlays, plays + 1);
}

// Back leaves the garment in production (the board counts on from the stored ready time) and moves
// the studio's music choice on: 1 to 2, then back to 1.
TEST(ProductionScreen, BackKeepsTheProduction) {
    Production p;
    TrialStatics::soundCount = 1;
    p.produce(1);
    const std::string stamp = p.column("timeStamp", "LA1", 1);
    EXPECT_EQ(p.run("tap productionScreen/btnBack"), "");
    EXPECT_EQ(TrialStatics::soundCount, 2);
    EXPECT_EQ(p.current(), "customerOrderScreen");
    EXPECT_EQ(p.column("status", "LA1", 1), "production");
    EXPECT_EQ(p.column("timeStamp", "LA1", 1), stamp);
    p.produce(1);
    EXPECT_EQ(p.run("tap productionScreen/btnBack"), "");
    EXPECT_EQ(TrialStatics::soundCount, 1);
    // The back key leads to the same board and leaves the music choice alone.
    p.produce(1);
    EXPECT_EQ(p.run("back"), "");
    EXPECT_EQ(p.current(), "customerOrderScreen");
    EXPECT_EQ(DocumentClass::PreviousScreen, "customerScreen");
    EXPECT_EQ(TrialStatics::soundCount, 1);
}

// The instant finish: the popup at "finish", the confirmation at the price shown; a confirmation after
// the time ran out (the board opened beneath the popup) takes no gems.
TEST(ProductionScreen, InstantFinish) {
    Production p;
    DocumentClass::sqlConn->updateTable("UPDATE items SET itemTime = ? WHERE ID = ?", {600, "top"});
    p.produce(1);
    EXPECT_EQ(p.run("wait 1000"), "");
    EXPECT_EQ(p.text("btnInstantFinish/gemTxt"), "10");
    const int gems = GameObj::totalGems;
    EXPECT_EQ(p.run("tap productionScreen/btnInstantFinish"), "");
    EXPECT_EQ(Game::currenPopUpLabel.value_or(""), "finish");
    p.live<ProductionScreen>("productionScreen")->finishGarment();
    EXPECT_EQ(p.column("status", "LA1", 1), "ready");
    EXPECT_EQ(p.column("instantFinish", "LA1", 1), "1");
    EXPECT_EQ(GameObj::totalGems, gems - 10);
    EXPECT_EQ(p.current(), "customerOrderScreen");
    EXPECT_EQ(p.career.unlocks.front(), (std::pair<std::string, int>{"MDV_INSTANT_FINISH_FIRST_TIME", 4}));

    DocumentClass::sqlConn->updateTable("UPDATE items SET itemTime = ? WHERE ID = ?", {4, "pant"});
    p.toWholeSecond(500);
    p.produce(2);
    EXPECT_EQ(p.run("wait 1000"), "");
    EXPECT_EQ(p.run("tap productionScreen/btnInstantFinish"), "");
    EXPECT_EQ(p.run("wait 1000"), "");
    EXPECT_EQ(p.current(), "customerOrderScreen");
    EXPECT_EQ(DocumentClass::CurrentPopup, "addPopUp");
    p.live<CustomerOrderScreen>("customerOrderScreen")->finishGarment();
    EXPECT_EQ(GameObj::totalGems, gems - 10);
    EXPECT_EQ(p.column("instantFinish", "LA1", 2), "0");
}

// A contest garment: nothing written or scheduled at entry; its finish cancels the contest
// notification, marks the outfit ready, takes the gems without counting them as career gems.
TEST(ProductionScreen, ContestGarment) {
    Production p;
    GameObj::GameMode = "Challenge";
    GameObj::contestId = "c1";
    GameObj::challengeItem = "dress";
    ContestOutfit outfit;
    outfit.status = "production";
    outfit.timeStamp = std::to_string(p.now() + 120'000);
    GameObj::runningContest["c1"].outfits["dress"] = outfit;
    const int gems = GameObj::totalGems;
    p.openScreen("productionScreen", "customerOrderScreen");
    auto screen = p.game().findLive("productionScreen");
    EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(screen->getDescendant("btnBack"))->currentFrame(), 2);
    EXPECT_TRUE(p.career.scheduled.empty());
    EXPECT_EQ(p.run("wait 1000"), "");
    EXPECT_EQ(p.text("btnInstantFinish/gemTxt"), "2");
    EXPECT_EQ(p.run("tap productionScreen/btnInstantFinish"), "");
    p.live<ProductionScreen>("productionScreen")->finishGarment();
    EXPECT_EQ(GameObj::runningContest["c1"].outfits["dress"].status, "ready");
    EXPECT_EQ(GameObj::totalGems, gems - 2);
    EXPECT_EQ(GameObj::GEMS_USED, 0);
    EXPECT_TRUE(p.career.unlocks.empty());
    EXPECT_EQ(p.career.cancelled, std::vector<int32_t>{career::notificationId(outfit.timeStamp)});
    EXPECT_EQ(p.current(), "challengeOrderScreen");
    EXPECT_EQ(DocumentClass::PreviousScreen, "themeScreen");
    EXPECT_EQ(p.events("MP- Instant Gems Used|Gems Used|2"), 1u);
}
