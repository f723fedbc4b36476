// The collect-rewards panel in a headless run of the game: the empty scan that closes at once, the rows
// and the box by the number of listed orders, a collect from a row, and collect-all of three orders
// with its panel reopenings.
#include <gtest/gtest.h>

#include "career/rewardPanel/RewardPanelRules.h"
#include "career/rewardPanel/RewardPopUp.h"
#include "platform/assets/Bind.h"
#include "platform/display/TextField.h"
#include "studio/ingame/StudioHooks.h"
#include "support/TestGame.h"

namespace {

using G = GameObj;
using platform::TextField;
using testgame::TestGame;

std::shared_ptr<RewardPopUp> panel(TestGame& r) {
    return std::dynamic_pointer_cast<RewardPopUp>(r.game().rewardPopUp);
}

TEST(RewardPanelRules, BoxAndButtonByTheNumberOfRows) {
    EXPECT_EQ(rewardpanel::layoutFor(1).boxHeight, 429);
    EXPECT_EQ(rewardpanel::layoutFor(2).collectAllY, 703.3);
    EXPECT_EQ(rewardpanel::layoutFor(3).boxHeight, 659);
    EXPECT_FALSE(rewardpanel::layoutFor(3).scrollBar);
    EXPECT_TRUE(rewardpanel::layoutFor(4).scrollBar);
    EXPECT_EQ(rewardpanel::layoutFor(9).boxY, 613.25);
    EXPECT_EQ(rewardpanel::heartFrame(0), 1);
    EXPECT_EQ(rewardpanel::heartFrame(4), 4);
}

TEST(RewardPopUp, NothingToCollectIsNeverShown) {
    for (bool shown : {false, true}) {
        TestGame r({.home = true});
        G::showRewardButton = shown;
        RewardPopUp::NoOfCust = 5;
        r.send(NavigationEvent::popup("addRewardPopUp", ""));
        // Never shown empty: hidden at once, closed on the loop's next turn.
        ASSERT_TRUE(r.game().rewardPopUp);
        EXPECT_FALSE(r.game().rewardPopUp->visible());
        ASSERT_EQ(r.run("wait 1"), "");
        EXPECT_FALSE(r.game().rewardPopUp);
        EXPECT_EQ(RewardPopUp::NoOfCust, 0);
        EXPECT_EQ(G::showRewardButton, shown);
    }
}

TEST(RewardPopUp, ListsCollectableOrdersInSlotOrderWithTheBoxForTheirNumber) {
    TestGame r({.home = true});
    r.readyOrder("PARIS3", "ord1", 101, 2);
    r.readyOrder("LA2", "ord1", 200, 5);
    r.readyOrder("LA1", "ord2", 10, 0);
    // One garment still to be designed: not listed.
    r.readyOrder("LA4", "ord1", 100, 3);
    r.sql().updateTable("UPDATE orders SET status = ? WHERE custID = ? AND itemID = ?",
                        {"start", "LA4", "item2"});
    r.send(NavigationEvent::popup("addRewardPopUp", ""));
    ASSERT_EQ(r.run("expect popup addRewardPopUp"), "");
    auto p = panel(r);
    ASSERT_TRUE(p);
    EXPECT_EQ(RewardPopUp::NoOfCust, 3);
    EXPECT_TRUE(G::showRewardButton);
    ASSERT_EQ(p->orderArr().size(), 3u);
    EXPECT_EQ(p->orderArr()[0].custID, "LA2");
    EXPECT_EQ(p->orderArr()[1].custID, "LA1");
    EXPECT_EQ(p->orderArr()[2].custID, "PARIS3");
    EXPECT_EQ(p->orderArr()[0].custName, Game::cityArr1[1].name);
    // Rows: payout, hearts, customer picture; the fraction dropped (101 x 1.5 = 151).
    auto row = [&](const char* name) {
        return platform::requireChild<platform::MovieClip>(*p, std::string("holder/") + name);
    };
    EXPECT_EQ(platform::requireChild<TextField>(*row("PARIS3_ord1"), "txtCoin")->text(), "151");
    EXPECT_EQ(platform::requireChild<platform::MovieClip>(*row("LA2_ord1"), "heartBar")->currentFrame(), 5);
    EXPECT_EQ(platform::requireChild<platform::MovieClip>(*row("PARIS3_ord1"), "cust")->currentFrame(), 3);
    EXPECT_FALSE(platform::requireChild<TextField>(*row("PARIS3_ord1"), "txtCity")->visible());
    EXPECT_EQ(row("LA1_ord2")->y(), rewardpanel::kRowHeight);
    EXPECT_DOUBLE_EQ(p->getDescendant("dynamicBox")->height(), 659);
    EXPECT_FALSE(p->getChildByName("track"));
    EXPECT_EQ(platform::requireChild<TextField>(*p, "mc/txt")->text(), DocumentClass::TipText.other(34, "C"));

    // The back key closes without collecting.
    const int32_t coins = G::totalCoins;
    ASSERT_EQ(r.run("back"), "");
    EXPECT_FALSE(r.game().rewardPopUp);
    EXPECT_EQ(G::totalCoins, coins);

    // A fourth order: the scroll bar.
    r.readyOrder("MILAN1", "ord1", 10, 1);
    r.send(NavigationEvent::popup("addRewardPopUp", ""));
    ASSERT_TRUE(panel(r));
    EXPECT_TRUE(panel(r)->getChildByName("track"));
}

TEST(RewardPopUp, ACollectPaysItsRowAndReopensAFreshPanel) {
    TestGame r({.home = true});
    G::totalCoins = 1000;
    r.readyOrder("LA1", "ord1", 200, 3);
    r.readyOrder("LA2", "ord1", 100, 1);
    r.send(NavigationEvent::popup("addRewardPopUp", ""));
    ASSERT_EQ(r.run("tap addRewardPopUp/holder/LA1_ord1/btnCollect"), "");
    EXPECT_EQ(G::totalCoins, 1400);
    EXPECT_EQ(G::CityCustAttended[1], 1);
    EXPECT_EQ(r.column("isDelivered", "LA1", 1, "ord1"), "true");
    EXPECT_EQ(r.column("status", "LA1", 1, "ord1"), "start");
    ASSERT_TRUE(panel(r));
    EXPECT_EQ(RewardPopUp::NoOfCust, 1);
    EXPECT_EQ(panel(r)->orderArr().front().custID, "LA2");
}

TEST(RewardPopUp, CollectAllOfThreeOrders) {
    for (const char* button : {"collectAll", "closeBtn"}) {
        SCOPED_TRACE(button);
        TestGame r({.home = true});
        G::totalCoins = 1000;
        r.readyOrder("LA1", "ord1", 100, 1);
        r.readyOrder("LA2", "ord1", 100, 2);
        r.readyOrder("LA3", "ord1", 100, 3);
        r.send(NavigationEvent::popup("addRewardPopUp", ""));
        ASSERT_EQ(r.run(std::string("tap addRewardPopUp/") + button), "");
        EXPECT_EQ(G::totalCoins, 1000 + 100 + 150 + 200);
        EXPECT_EQ(G::storedHeart, 6);
        EXPECT_EQ(G::CityCustAttended[1], 3);
        // The last panel found nothing and closed itself.
        EXPECT_FALSE(r.game().rewardPopUp);
        EXPECT_EQ(RewardPopUp::NoOfCust, 0);
    }
}

}  // namespace

namespace {

TEST(RewardPopUp, TheGarmentPickersSilentScanFinishesDueGarmentsAndLeavesTheCount) {
    TestGame r({.home = true});
    r.openCity(1);
    // LA2's garments: one past its ready time, one a second away (due), both in production.
    r.setRow("LA2", 1, "production", r.now() - 5000);
    r.setRow("LA2", 2, "production", r.now() + 1999);
    // LA3's: an hour away.
    r.setRow("LA3", 1, "production", r.now() + 3600 * 1000);
    r.setRow("LA3", 2, "ready");
    Game::currentCustID = "LA1";
    Game::currentOrderID = "ord1";
    GameObj::SELECTED_DESIGN = "dressScreen";
    r.openScreen("dressScreen", "customerOrderScreen");
    EXPECT_EQ(r.current(), "dressScreen");
    EXPECT_EQ(r.column("status", "LA2", 1), "ready");
    EXPECT_EQ(r.column("status", "LA2", 2), "ready");
    EXPECT_EQ(r.column("status", "LA3", 1), "production");
    EXPECT_EQ(RewardPopUp::NoOfCust, 1);
    EXPECT_TRUE(GameObj::showRewardButton);
    // Opened and closed within the entry: no panel left over the picker.
    EXPECT_FALSE(r.game().rewardPopUp);
    EXPECT_EQ(StudioHooks::current().rewardCount(), 1);
}

// An empty scan at the picker's entry: the picker's own close takes the panel off, and nothing of the
// panel later changes the records of what the picker opened after it.
TEST(RewardPopUp, AnEmptySilentScanLeavesThePickersRecordsAlone) {
    TestGame r({.home = true});
    r.openCity(1);
    // LA1's first visit: the picker opens the tip popup after its silent scan.
    Game::currentCust = 1;
    Game::currentCustID = "LA1";
    Game::currentOrderID = "ord1";
    GameObj::SELECTED_DESIGN = "dressScreen";
    r.openScreen("dressScreen", "customerOrderScreen");
    EXPECT_FALSE(r.game().rewardPopUp);
    EXPECT_EQ(RewardPopUp::NoOfCust, 0);
    for (const char* when : {"at the entry", "later"}) {
        SCOPED_TRACE(when);
        EXPECT_EQ(DocumentClass::CurrentPopup, "tipPopup");
        EXPECT_EQ(DocumentClass::ScreenType, "popup");
        ASSERT_EQ(r.run("wait 100"), "");
    }
}

}  // namespace
