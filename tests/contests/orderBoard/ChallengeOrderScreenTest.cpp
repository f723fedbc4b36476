// The contest order board: rows by garment state, the beachwear list, where Submit leads (the
// reminders and the final screen), the countdown and its price, the instant finish and the removal
// with their confirmations checked again, the timer beneath the studio, Start, Back and setState.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "contests/ContestRun.h"
#include "contests/orderBoard/ChallengeOrderScreen.h"
#include "state/ContestGarments.h"
#include "state/ImageWriter.h"

using contestrun::Contest;
using contestrun::ContestRun;
using contestrun::other;

namespace {

using G = GameObj;

struct Board : ContestRun {
    // The record of c in hand and its board opened as the contest list opens it.
    ContestRecord& open(const Contest& c = Contest{}) {
        ContestRecord& r = add(c);
        G::contestId = c.id;
        reopen();
        return r;
    }
    void reopen() { navigate("challengeOrderScreen", "themeScreen"); }
    void garment(const std::string& kind, const std::string& status, int64_t readyInMs = 0,
                 int orderTime = 0) {
        ContestOutfit& o = record(G::contestId).outfits[kind];
        o.status = status;
        o.timeStamp = readyInMs ? std::to_string(now() + readyInMs) : "";
        o.orderTime = orderTime;
        o.output = status == "start" ? "" : kind + ".png";
    }
    std::string row(int n, const std::string& child = "") {
        return "challengeOrderScreen/holder/rows/order_" + std::to_string(n) +
               (child.empty() ? "" : "/" + child);
    }
    std::string status(const std::string& kind) { return record(G::contestId).outfits[kind].status; }
    // Virtual time to the next whole second, so a tick falls a whole second after a ready time set now.
    void alignToSecond() { run("wait " + std::to_string(1000 - now() % 1000)); }
};

}  // namespace

// Each row by its garment's status, named by its kind; a board without production has no timer.
TEST(ChallengeOrderScreen, RowsByStatus) {
    Board b;
    b.add(Contest{"101", {0, 150}, {}, {"dress", "scarf", "shoes"}});
    G::contestId = "101";
    b.garment("dress", "production", 60'000, 600);
    b.garment("scarf", "ready");
    b.reopen();
    EXPECT_EQ(b.current(), "challengeOrderScreen");
    EXPECT_EQ(b.clip(b.row(1))->currentFrame(), 1);
    EXPECT_EQ(b.clip(b.row(1, "option"))->currentLabel(), "dressScreen");
    EXPECT_EQ(b.text(b.row(1, "option/txt")), other(40, "C"));
    EXPECT_EQ(b.clip(b.row(1, "production/timerBar"))->currentFrame(), 100);
    EXPECT_TRUE(b.shown(b.row(1, "btnRemove")));
    EXPECT_EQ(b.clip(b.row(2))->currentFrame(), 2);
    EXPECT_FALSE(b.shown(b.row(2, "btnStart")));
    EXPECT_TRUE(b.shown(b.row(2, "btnReady")));
    EXPECT_TRUE(b.shown(b.row(2, "btnRemove")));
    EXPECT_TRUE(b.shown(b.row(3, "btnStart")));
    EXPECT_FALSE(b.shown(b.row(3, "btnReady")));
    EXPECT_FALSE(b.shown(b.row(3, "btnRemove")));
    EXPECT_EQ(b.text("challengeOrderScreen/custDetail/txtEvent"), "Theme : Garden Party");
    EXPECT_EQ(b.clip("challengeOrderScreen/patch")->currentLabel(), "challenge");
    EXPECT_TRUE(G::ChallengeOrderStarted);
}

// A beachwear contest never lists a dress, top, pant, skirt or short.
TEST(ChallengeOrderScreen, BeachwearContestDropsTheGarmentsWornInstead) {
    Board b;
    ContestRecord& r =
        b.add(Contest{"101", {0, 150}, {}, {"dress", "top", "pant", "scarf", "beachwear", "shoes"}});
    r.beachwear = "yes";
    G::contestId = "101";
    b.reopen();
    EXPECT_EQ(r.allItem, (std::vector<std::string>{"scarf", "beachwear", "shoes"}));
    EXPECT_EQ(int(r.orderLength), 3);
    EXPECT_EQ(b.clip(b.row(1, "option"))->currentLabel(), "scarfScreen");
    EXPECT_FALSE(b.at(b.row(4)));
}

// Where Submit leads by the entry's garments: the reminders and the final screen.
TEST(ChallengeOrderScreen, SubmitEvaluation) {
    struct Case {
        std::string name;
        std::vector<std::pair<std::string, std::string>> garments;  // in list order
        std::string leadsTo;  // "" Submit hidden, a reminder label, or "finalScreen"
    };
    const std::vector<Case> cases = {
        {"all at start", {{"dress", "start"}, {"shoes", "start"}}, ""},
        {"a garment in production", {{"dress", "ready"}, {"shoes", "production"}}, "submitAlert"},
        {"dress at start", {{"dress", "start"}, {"shoes", "ready"}}, "submitDress"},
        {"beachwear at start", {{"beachwear", "start"}, {"shoes", "ready"}}, "submitBeachwear"},
        {"top at start", {{"top", "start"}, {"pant", "ready"}}, "submitTop"},
        {"top ready, pant at start", {{"top", "ready"}, {"pant", "start"}}, "submitAlert2"},
        {"top ready, pant in production", {{"top", "ready"}, {"pant", "production"}}, "submitAlert"},
        {"dress ready, scarf at start", {{"dress", "ready"}, {"scarf", "start"}}, "finalScreen"},
        {"top and pant ready", {{"top", "ready"}, {"pant", "ready"}, {"shoes", "start"}}, "finalScreen"},
        {"pant first, ready", {{"pant", "ready"}, {"shoes", "start"}}, "finalScreen"},
        {"a top alone, ready", {{"top", "ready"}}, "finalScreen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board b;
        std::vector<std::string> kinds;
        for (const auto& g : c.garments) kinds.push_back(g.first);
        b.add(Contest{"101", {0, 150}, {}, kinds});
        G::contestId = "101";
        for (const auto& [kind, status] : c.garments)
            b.garment(kind, status, status == "production" ? 600'000 : 0, 600);
        b.record("101").outfits[kinds.front()].timeStamp = "4321";
        b.reopen();
        ASSERT_EQ(b.current(), "challengeOrderScreen");
        EXPECT_EQ(b.shown("challengeOrderScreen/btnSubmit"), !c.leadsTo.empty());
        EXPECT_EQ(b.at("challengeOrderScreen/btnPreview")->x(), c.leadsTo.empty() ? 230 : 48);
        if (c.leadsTo.empty()) continue;
        const bool complete = c.leadsTo == "finalScreen";
        // A complete entry cancels the notifications of its garments at once.
        EXPECT_EQ(std::count(b.career.cancelled.begin(), b.career.cancelled.end(), 4321), complete ? 1 : 0);
        ASSERT_EQ(b.run("tap challengeOrderScreen/btnSubmit"), "");
        if (complete) {
            EXPECT_EQ(b.current(), "finalScreen");
            EXPECT_EQ(DocumentClass::PreviousScreen, "challengeOrderScreen");
        } else {
            EXPECT_EQ(b.popupNow(), "addVotePopup");
            EXPECT_EQ(b.clip("addVotePopup")->currentLabel(), c.leadsTo);
            EXPECT_EQ(b.text("addVotePopup/btnCool/txt"), other(33, "K"));
        }
    }
}

// A production of 2 hours, the board opened as it starts: the first tick reads 01:59:59, costs 120
// gems per minute's price and shows the bar at 99; 61 seconds cost two minutes, 60 one.
TEST(ChallengeOrderScreen, CountdownTextBarAndPrice) {
    {
        Board b;
        b.alignToSecond();
        b.add(Contest{"101", {0, 150}, {}, {"dress", "shoes", "bag"}});
        G::contestId = "101";
        b.garment("dress", "production", 7'200'000, 7200);
        b.garment("shoes", "production", 61'000, 100);
        b.garment("bag", "production", 60'000 + 1000, 0);
        G::instantFinish_Gems = 1;
        b.reopen();
        ASSERT_EQ(b.run("wait 1000"), "");
        EXPECT_EQ(b.text(b.row(1, "production/txtTimer")), "01:59:59");
        EXPECT_EQ(b.text(b.row(1, "btnFinish/gemTxt")), "120");
        EXPECT_EQ(b.clip(b.row(1, "production/timerBar"))->currentFrame(), 99);
        EXPECT_EQ(b.text(b.row(2, "btnFinish/gemTxt")), "1");  // 60 s left
        EXPECT_EQ(b.text(b.row(3, "btnFinish/gemTxt")), "1");  // 60 s left; no production time: bar as it was
        EXPECT_EQ(b.clip(b.row(3, "production/timerBar"))->currentFrame(), 100);
    }
    // One game at a time: the second starts once the first has gone.
    Board c;
    c.alignToSecond();
    c.add(Contest{"101", {0, 150}, {}, {"dress"}});
    G::contestId = "101";
    c.garment("dress", "production", 62'000, 7200);
    G::instantFinish_Gems = 3;
    c.reopen();
    ASSERT_EQ(c.run("wait 1000"), "");
    EXPECT_EQ(c.text(c.row(1, "production/txtTimer")), "00:01:01");
    EXPECT_EQ(c.text(c.row(1, "btnFinish/gemTxt")), "6");
}

// A garment turns ready once at most a second is left; the board saves it and is built anew.
TEST(ChallengeOrderScreen, ReadyAtOneSecondLeftAndRebuilt) {
    Board b;
    b.alignToSecond();
    b.add(Contest{"101", {0, 150}, {}, {"dress", "shoes"}});
    G::contestId = "101";
    b.garment("dress", "production", 4000, 4);
    b.reopen();
    auto first = b.game().challengeOrderScreen;
    ASSERT_EQ(b.run("wait 2000"), "");
    EXPECT_EQ(b.status("dress"), "production");
    EXPECT_EQ(b.text(b.row(1, "production/txtTimer")), "00:00:02");
    ASSERT_EQ(b.run("wait 1000"), "");
    EXPECT_EQ(b.status("dress"), "ready");
    EXPECT_NE(b.game().challengeOrderScreen, first);
    EXPECT_EQ(b.clip(b.row(1))->currentFrame(), 2);
    EXPECT_TRUE(b.shown(b.row(1, "btnReady")));
    EXPECT_NE(b.storeText("Modivane").find("\"status\": \"ready\""), std::string::npos);
    // The new board has nothing in production and no timer: a later tick changes nothing.
    auto second = b.game().challengeOrderScreen;
    ASSERT_EQ(b.run("wait 3000"), "");
    EXPECT_EQ(b.game().challengeOrderScreen, second);
    // A board opened after the ready time shows the garment in production until its first tick.
    b.garment("shoes", "production", -5000, 60);
    b.reopen();
    EXPECT_EQ(b.clip(b.row(2))->currentFrame(), 1);
    ASSERT_EQ(b.run("wait 1000"), "");
    EXPECT_EQ(b.status("shoes"), "ready");
}

// Beneath the studio the board's timer goes on marking garments ready, but the board is built anew
// only once it is the screen shown again.
TEST(ChallengeOrderScreen, BeneathTheStudioItRecordsButDoesNotRebuild) {
    Board b;
    b.alignToSecond();
    b.add(Contest{"101", {0, 150}, {}, {"dress", "shoes"}});
    G::contestId = "101";
    b.garment("dress", "production", 3000, 3);
    b.reopen();
    auto board = b.game().challengeOrderScreen;
    ASSERT_EQ(b.run("tap " + b.row(2, "btnStart")), "");
    EXPECT_EQ(b.current(), "shoesScreen");
    EXPECT_EQ(G::SELECTED_DESIGN, "shoesScreen");
    EXPECT_EQ(G::challengeItem, "shoes");
    EXPECT_EQ(DocumentClass::PreviousScreen, "challengeOrderScreen");
    ASSERT_EQ(b.run("wait 3000"), "");
    EXPECT_EQ(b.status("dress"), "ready");
    EXPECT_EQ(b.game().challengeOrderScreen, board);
    EXPECT_EQ(b.current(), "shoesScreen");
}

// Finish: the price shown is confirmed in the message popup, then charged, the garment ready and the
// board built anew; too few gems opens "gems"; a price of 0 does nothing.
TEST(ChallengeOrderScreen, InstantFinish) {
    Board b;
    b.alignToSecond();
    b.add(Contest{"101", {0, 150}, {}, {"dress", "shoes"}});
    G::contestId = "101";
    b.garment("dress", "production", 600'000, 600);
    b.record("101").outfits["dress"].timeStamp = std::to_string(b.now() + 600'000);
    const int32_t id = career::notificationId(b.record("101").outfits["dress"].timeStamp);
    b.reopen();
    ASSERT_EQ(b.run("wait 1000"), "");
    EXPECT_EQ(b.text(b.row(1, "btnFinish/gemTxt")), "10");
    ASSERT_EQ(b.run("tap " + b.row(1, "btnFinish")), "");
    EXPECT_EQ(b.popupNow(), "addPopUp");
    EXPECT_EQ(b.clip("addPopUp")->currentLabel(), "finish");
    ASSERT_EQ(b.run("tap addPopUp/btnYes"), "");
    EXPECT_EQ(int(G::totalGems), 40);
    EXPECT_EQ(b.status("dress"), "ready");
    EXPECT_EQ(b.calls("triggerEvent MP- Instant Gems Used|Gems Used|10|"), 1u);
    // (and again by every evaluation that finds the entry complete)
    EXPECT_GE(std::count(b.career.cancelled.begin(), b.career.cancelled.end(), id), 1);
    EXPECT_EQ(b.text("challengeOrderScreen/patch/gemCountMc/gems"), "40");
    EXPECT_EQ(b.clip(b.row(1))->currentFrame(), 2);

    b.garment("shoes", "production", 600'000, 600);
    G::totalGems = 4;
    b.reopen();
    ASSERT_EQ(b.run("wait 1000"), "");
    ASSERT_EQ(b.run("tap " + b.row(2, "btnFinish")), "");
    EXPECT_EQ(b.clip("addPopUp")->currentLabel(), "gems");
    EXPECT_EQ(b.status("shoes"), "production");
}

// A confirmation that outlives a rebuild checks again: the garment that turned ready meanwhile, or
// gems spent meanwhile, cost nothing.
TEST(ChallengeOrderScreen, ConfirmationCheckedAgainAfterARebuild) {
    Board b;
    b.alignToSecond();
    b.add(Contest{"101", {0, 150}, {}, {"dress", "shoes"}});
    G::contestId = "101";
    b.garment("dress", "production", 3000, 3);
    b.garment("shoes", "production", 600'000, 600);
    b.reopen();
    ASSERT_EQ(b.run("wait 1000"), "");
    ASSERT_EQ(b.run("tap " + b.row(1, "btnFinish")), "");
    ASSERT_EQ(b.popupNow(), "addPopUp");
    auto first = b.game().challengeOrderScreen;
    ASSERT_EQ(b.run("wait 2000"), "");  // the dress falls due beneath the popup: a new board
    EXPECT_NE(b.game().challengeOrderScreen, first);
    EXPECT_EQ(b.status("dress"), "ready");
    // The popup stays above the new board, and its Yes changes nothing.
    EXPECT_EQ(b.game().getChildIndex(b.game().popUp.get()), b.game().numChildren() - 1);
    ASSERT_EQ(b.run("tap addPopUp/btnYes"), "");
    EXPECT_EQ(int(G::totalGems), 50);
    EXPECT_EQ(b.calls("triggerEvent MP- Instant Gems Used"), 0u);

    ASSERT_EQ(b.run("wait 1000"), "");
    ASSERT_EQ(b.run("tap " + b.row(2, "btnFinish")), "");
    G::totalGems = 3;  // spent elsewhere while the question was open
    ASSERT_EQ(b.run("tap addPopUp/btnYes"), "");
    EXPECT_EQ(int(G::totalGems), 3);
    EXPECT_EQ(b.status("shoes"), "production");
}

// Remove on a ready garment: the question, then its picture deleted, its notification cancelled and
// the row back at Start; the coins spent on it stay counted and the list stays as it is.
TEST(ChallengeOrderScreen, RemoveResetsTheGarment) {
    Board b;
    ContestRecord& r = b.add(Contest{"101", {0, 150}, {}, {"dress", "scarf"}});
    r.coinSpent = 120;
    G::contestId = "101";
    b.garment("dress", "ready");
    r.outfits["dress"].timeStamp = "99999";
    r.outfits["dress"].itemLabel = "dress3";
    const std::filesystem::path picture =
        std::filesystem::path(b.dataDir()) / ImageWriter::contestPicturePath("Garden Party", "dress");
    std::filesystem::create_directories(picture.parent_path());
    std::ofstream(picture) << "png";
    b.reopen();
    b.career.cancelled.clear();  // the complete entry's own cancels as the board opens
    ASSERT_EQ(b.run("tap " + b.row(1, "btnRemove")), "");
    EXPECT_EQ(b.clip("addPopUp")->currentLabel(), "removeOrder");
    ASSERT_EQ(b.run("tap addPopUp/btnYes"), "");
    EXPECT_EQ(b.calls("triggerEvent MP - Redo|Tap|"), 1u);
    EXPECT_FALSE(std::filesystem::exists(picture));
    EXPECT_EQ(std::count(b.career.cancelled.begin(), b.career.cancelled.end(), 99999), 1);
    const ContestOutfit& o = b.record("101").outfits["dress"];
    EXPECT_EQ(o.status, "start");
    EXPECT_EQ(o.output, "");
    EXPECT_EQ(o.timeStamp, "");
    EXPECT_EQ(o.itemLabel, "");
    EXPECT_EQ(int(b.record("101").coinSpent), 120);
    EXPECT_TRUE(b.shown(b.row(1, "btnStart")));
    EXPECT_FALSE(b.shown(b.row(1, "btnRemove")));
    EXPECT_FALSE(b.shown("challengeOrderScreen/btnSubmit"));
}

// Back returns to the list the board came from; in fashion week the board shows its panel.
TEST(ChallengeOrderScreen, BackAndFashionWeek) {
    Board b;
    b.open();
    ASSERT_EQ(b.run("tap challengeOrderScreen/patch/btnBack"), "");
    EXPECT_EQ(b.current(), "themeScreen");
    EXPECT_EQ(DocumentClass::PreviousScreen, "challengeScreen");

    G::spclThemeTapped = true;
    b.add(Contest{"102", {0, 0}, {}, {"dress"}, 3600, 7200, true, true, "Night at the Opera"});
    G::contestId = "102";
    b.reopen();
    EXPECT_FALSE(b.shown("challengeOrderScreen/custDetail"));
    EXPECT_TRUE(b.shown("challengeOrderScreen/fashion_bg"));
    EXPECT_EQ(b.text("challengeOrderScreen/fashion_bg/txtTheme"), "Night at the Opera");
    EXPECT_EQ(b.clip("challengeOrderScreen/patch")->currentLabel(), "fashionTheme");
    ASSERT_EQ(b.run("back"), "");
    EXPECT_EQ(b.current(), "themeScreen");  // the back key follows the board's previous screen
    b.reopen();
    DocumentClass::PreviousScreen = "fashionThemeScreen";
    ASSERT_EQ(b.run("tap challengeOrderScreen/patch/btnBack"), "");
    EXPECT_EQ(b.current(), "fashionThemeScreen");
}

// setState writes and saves the status; "start" empties the garment; a contest that is gone changes
// nothing.
TEST(ChallengeOrderScreen, SetState) {
    Board b;
    ContestRecord& r = b.add(Contest{});
    r.outfits["dress"] = ContestOutfit{"production", "dress.png", "123", 60, "dress2"};
    ChallengeOrderScreen::setState("dress", "ready", "101");
    EXPECT_EQ(r.outfits["dress"].status, "ready");
    EXPECT_EQ(r.outfits["dress"].output, "dress.png");
    ChallengeOrderScreen::setState("dress", "start", "101");
    EXPECT_EQ(r.outfits["dress"].output, "");
    EXPECT_EQ(r.outfits["dress"].timeStamp, "");
    EXPECT_EQ(r.outfits["dress"].itemLabel, "");
    EXPECT_EQ(int(r.outfits["dress"].orderTime), 60);
    ChallengeOrderScreen::setState("dress", "ready", "gone");
    EXPECT_EQ(G::runningContest.count("gone"), 0u);
}
