#include <gtest/gtest.h>

#include "career/orderBoard/CustomerOrderScreen.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "shell/ShellSeams.h"
#include "support/TestGame.h"

using platform::MovieClip;
using platform::TextField;
using testgame::TestGame;

namespace {

struct Board : TestGame {
    Board() : TestGame({.home = true}) {
        GameObj::isNormTutShown = true;
        GameObj::currentCity = 1;
        GameObj::cityName = "LA";
    }
    platform::DisplayObjectPtr at(const std::string& path) {
        auto screen = game().findLive("customerOrderScreen");
        return screen ? screen->getDescendant(path) : nullptr;
    }
    std::shared_ptr<MovieClip> clip(const std::string& path) {
        return std::dynamic_pointer_cast<MovieClip>(at(path));
    }
    std::string text(const std::string& path) {
        auto t = std::dynamic_pointer_cast<TextField>(at(path));
        return t ? t->text() : "<none>";
    }
    bool shown(const std::string& path) {
        auto n = at(path);
        return n && n->visible();
    }
    std::string row(int n, const std::string& child = "") {
        return "holder/rows/order_" + std::to_string(n) + (child.empty() ? "" : "/" + child);
    }
    std::shared_ptr<CustomerOrderScreen> board() { return live<CustomerOrderScreen>("customerOrderScreen"); }
    // The message popup's Yes: it closes itself, then the board acts.
    void confirmFinish() {
        NavigationEvent close(NavigationEvent::CHANGE_SCREEN, NavigationEvent::popup("removePopUp", ""),
                              true);
        game().dispatchEvent(close);
        // The popup reaches the live board through the screen Game holds.
        auto* actions = dynamic_cast<shellseams::GarmentActions*>(game().customerOrderScreen.get());
        ASSERT_NE(actions, nullptr);
        actions->finishGarment();
    }
};

}  // namespace

// Each row by its status: start (Start), production (countdown, bar at 100, Finish, Remove), ready
// (Ready, Remove). Not complete: Preview alone in the middle, no Deliver.
TEST(CustomerOrderScreen, RowsByStatus) {
    Board b;
    b.setRow("LA1", 1, "production", b.now() + 60'000);
    b.setRow("LA1", 2, "ready");
    b.openBoard(1);
    EXPECT_EQ(b.current(), "customerOrderScreen");
    EXPECT_EQ(b.clip(b.row(1))->currentFrame(), 1);
    EXPECT_EQ(b.clip(b.row(1, "production/timerBar"))->currentFrame(), 100);
    EXPECT_EQ(b.clip(b.row(1, "option"))->currentLabel(), "topScreen");
    EXPECT_EQ(b.text(b.row(1, "option/txt")), "Top");
    EXPECT_EQ(b.clip(b.row(2))->currentFrame(), 2);
    EXPECT_FALSE(b.shown(b.row(2, "btnStart")));
    EXPECT_TRUE(b.shown(b.row(2, "btnReady")));
    EXPECT_TRUE(b.shown(b.row(2, "btnRemove")));
    EXPECT_FALSE(b.shown("btnDeliver"));
    EXPECT_EQ(b.at("btnPreview")->x(), 230);
    EXPECT_EQ(b.text("custDetail/txtName"), "Kayla Brennan");
    EXPECT_EQ(b.text("custDetail/txtTip1"), "(" + DocumentClass::TipText.city(1, "J") + ")");

    b.setRow("LA1", 1, "start");
    b.setRow("LA1", 2, "start");
    b.openBoard(1);
    EXPECT_TRUE(b.shown(b.row(1, "btnStart")));
    EXPECT_FALSE(b.shown(b.row(1, "btnRemove")));
    EXPECT_FALSE(b.shown(b.row(1, "btnReady")));
}

// An order whose rows are all ready: Deliver beside Preview, its notification cancelled, no timer.
TEST(CustomerOrderScreen, CompleteOrderOffersDeliverOnce) {
    Board b;
    b.setRow("LA1", 1, "ready", 5'000);
    b.setRow("LA1", 2, "ready");
    b.openBoard(1);
    EXPECT_TRUE(b.shown("btnDeliver"));
    EXPECT_EQ(b.at("btnPreview")->x(), 48);
    EXPECT_EQ(b.career.cancelled, std::vector<int32_t>{5000});
    EXPECT_EQ(b.text("btnDeliver/mc/txt"), DocumentClass::TipText.other(34, "C"));

    b.countRequests("rewardScreen");
    EXPECT_EQ(b.run("tap customerOrderScreen/btnDeliver"), "");
    EXPECT_EQ(b.current(), "rewardScreen");
    EXPECT_EQ(b.column("isDelivered", "LA1", 1), "true");
    platform::MouseEvent click(platform::MouseEvent::CLICK, 0, 0);
    b.at("btnDeliver")->dispatchEvent(click);
    EXPECT_EQ(b.requests, 1);
}

// PARIS's first customer has a name too long for one line at the box's type size.
TEST(CustomerOrderScreen, ALongNameFitsItsBox) {
    Board b;
    GameObj::currentCity = 2;
    GameObj::cityName = "PARIS";
    b.openBoard(1);
    auto name = std::dynamic_pointer_cast<TextField>(b.at("custDetail/txtName"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), "Camille Dufresne");
    EXPECT_EQ(name->numLines(), 1);
    EXPECT_LE(name->textHeight(), name->boxHeight());
}

TEST(CustomerOrderScreen, PsstLineOnlyForTheGuidedCustomers) {
    Board b;
    GameObj::currentCity = 2;
    GameObj::cityName = "PARIS";
    b.openBoard(5);
    EXPECT_EQ(b.text("custDetail/txtTip1"), "");
    b.openBoard(3);
    EXPECT_EQ(b.text("custDetail/txtTip1"), "(" + DocumentClass::TipText.city(10, "J") + ")");
}

// The tick writes countdown, bar and price; 1 h 30 min reads 01:30:00 and costs 90 gems.
TEST(CustomerOrderScreen, TickShowsCountdownBarAndPrice) {
    Board b;
    const int64_t whole = (b.now() / 1000 + 1) * 1000;
    b.run("wait " + std::to_string(whole - b.now()));
    b.setRow("LA1", 1, "production", b.now() + 1000 + 5'400'000);
    b.openBoard(1);
    EXPECT_EQ(b.run("wait 1000"), "");
    EXPECT_EQ(b.text(b.row(1, "production/txtTimer")), "01:30:00");
    EXPECT_EQ(b.text(b.row(1, "btnFinish/gemTxt")), "90");
    // The top takes 8 seconds: far more time left than the garment's time keeps the bar full.
    EXPECT_EQ(b.clip(b.row(1, "production/timerBar"))->currentFrame(), 100);
}

// Rows falling due in one tick are all ready before the board is built anew, once.
TEST(CustomerOrderScreen, RowsDueInOneTickRebuildOnce) {
    Board b;
    b.setRow("LA1", 1, "production", b.now() + 2'000);
    b.setRow("LA1", 2, "production", b.now() + 2'200);
    b.openBoard(1);
    b.countRequests("customerOrderScreen");
    EXPECT_EQ(b.run("wait 1000"), "");
    EXPECT_EQ(b.requests, 1);
    EXPECT_EQ(b.column("status", "LA1", 1), "ready");
    EXPECT_EQ(b.column("status", "LA1", 2), "ready");
    EXPECT_TRUE(b.shown("btnDeliver"));
    EXPECT_EQ(b.run("wait 3000"), "");
    EXPECT_EQ(b.requests, 1);  // the complete board runs no timer
}

// Finish: the popup at "finish" for the garment in hand; the confirmation takes the price shown when
// Finish was tapped, and nothing when the garment is no longer in production by then.
TEST(CustomerOrderScreen, InstantFinishUsesThePriceShownAndTakesNothingOnceReady) {
    Board b;
    b.setRow("LA1", 1, "production", b.now() + 125'000);
    b.setRow("LA1", 2, "production", b.now() + 5'000);
    b.openBoard(1);
    EXPECT_EQ(b.run("wait 1000"), "");
    EXPECT_EQ(b.text(b.row(1, "btnFinish/gemTxt")), "3");
    const int gems = GameObj::totalGems;
    EXPECT_EQ(b.run("tap customerOrderScreen/holder/rows/order_1/btnFinish"), "");
    EXPECT_EQ(DocumentClass::CurrentPopup, "addPopUp");
    EXPECT_EQ(Game::currenPopUpLabel.value_or(""), "finish");
    EXPECT_EQ(Game::currentorderNum, 1);
    // Meanwhile the other row falls due and the board is rebuilt beneath the popup.
    EXPECT_EQ(b.run("wait 4000"), "");
    EXPECT_EQ(b.column("status", "LA1", 2), "ready");
    // The popup stays above the rebuilt board.
    EXPECT_EQ(b.game().getChildAt(b.game().numChildren() - 1), b.game().popUp);
    b.confirmFinish();
    EXPECT_EQ(b.column("status", "LA1", 1), "ready");
    EXPECT_EQ(b.column("instantFinish", "LA1", 1), "1");
    EXPECT_EQ(GameObj::totalGems, gems - 3);
    EXPECT_EQ(GameObj::GEMS_USED, 3);
    EXPECT_EQ(b.text("patch/gemCountMc/gems"), std::to_string(gems - 3));
    EXPECT_TRUE(b.shown("btnDeliver"));

    // A finish confirmed after the garment fell due takes nothing.
    b.setRow("LA2", 1, "production", b.now() + 3'000);
    b.setRow("LA2", 2, "ready");
    Game::currentCust = 2;
    b.openBoard(2);
    EXPECT_EQ(b.run("wait 1000"), "");
    EXPECT_EQ(b.run("tap customerOrderScreen/holder/rows/order_1/btnFinish"), "");
    EXPECT_EQ(b.run("wait 2000"), "");
    EXPECT_EQ(b.column("status", "LA2", 1), "ready");
    b.confirmFinish();
    EXPECT_EQ(GameObj::totalGems, gems - 3);
    EXPECT_EQ(b.column("instantFinish", "LA2", 1), "0");
}

TEST(CustomerOrderScreen, TooFewGemsOpensTheGemsMessage) {
    Board b;
    GameObj::totalGems = 1;
    b.setRow("LA1", 1, "production", b.now() + 600'000);
    b.openBoard(1);
    EXPECT_EQ(b.run("wait 1000"), "");
    EXPECT_EQ(b.run("tap customerOrderScreen/holder/rows/order_1/btnFinish"), "");
    EXPECT_EQ(DocumentClass::CurrentPopup, "addPopUp");
    EXPECT_EQ(Game::currenPopUpLabel.value_or(""), "gems");
    EXPECT_EQ(GameObj::totalGems, 1);
}

// Remove: the garment in hand, the popup at "removeOrder"; the confirmation re-does it and rebuilds.
TEST(CustomerOrderScreen, RemoveRedoesTheGarment) {
    Board b;
    b.setRow("LA1", 1, "ready");
    b.setRow("LA1", 2, "ready");
    b.openBoard(1);
    EXPECT_EQ(b.run("tap customerOrderScreen/holder/rows/order_2/btnRemove"), "");
    EXPECT_EQ(Game::currenPopUpLabel.value_or(""), "removeOrder");
    EXPECT_EQ(Game::currentItemID, "item2");
    b.board()->resetDB();
    EXPECT_EQ(b.column("status", "LA1", 2), "start");
    EXPECT_EQ(b.column("status", "LA1", 1), "ready");
    EXPECT_EQ(b.events("Re-Do|"), 3u);
    EXPECT_TRUE(b.shown(b.row(2, "btnStart")));
    EXPECT_FALSE(b.shown("btnDeliver"));
}

TEST(CustomerOrderScreen, StartOpensThePickerOfTheRow) {
    Board b;
    b.openBoard(4);
    EXPECT_EQ(b.run("tap customerOrderScreen/holder/rows/order_2/btnStart"), "");
    EXPECT_EQ(b.current(), "shortScreen");
    EXPECT_EQ(DocumentClass::PreviousScreen, "customerOrderScreen");
    EXPECT_EQ(GameObj::SELECTED_DESIGN, "shortScreen");
    EXPECT_EQ(Game::currentItemID, "item2");
    EXPECT_EQ(b.events("LA - "), 3u);
}

TEST(CustomerOrderScreen, FirstVisitEverShowsTheCareerIntroductionOnce) {
    Board b;
    GameObj::isNormTutShown = false;
    b.openBoard(1);
    EXPECT_EQ(DocumentClass::CurrentPopup, "addChallengePopUp");
    EXPECT_EQ(Game::currenPopUpLabel.value_or(""), "normalMode");
    EXPECT_TRUE(GameObj::isNormTutShown);
    b.run("tap addChallengePopUp/btnCool");
    DocumentClass::CurrentPopup.clear();
    b.openBoard(1);
    EXPECT_NE(DocumentClass::CurrentPopup, "addChallengePopUp");
}

TEST(CustomerOrderScreen, PreviewAndBack) {
    Board b;
    b.openBoard(1);
    EXPECT_EQ(b.run("tap customerOrderScreen/btnPreview"), "");
    EXPECT_EQ(DocumentClass::CurrentPopup, "addPreviewScreen");
    EXPECT_EQ(b.events("LA - " + GameObj::custName + " - " + GameObj::profession + " - Preview|Tap"), 1u);
    EXPECT_EQ(b.run("tap addPreviewScreen/btnBackClient"), "");
    EXPECT_EQ(b.run("tap customerOrderScreen/patch/btnBack"), "");
    EXPECT_EQ(b.current(), "customerScreen");
    EXPECT_EQ(DocumentClass::PreviousScreen, "levelSelect");
}
