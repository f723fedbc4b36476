// The contest winnings popup: how each win's amounts show, the layout and the scroll bar by the
// number of wins, the credit of both buttons (once, with the claim), the back key (neither), and a
// lost claim whose wins come back (never paid twice).
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "contests/ChallengeHelper.h"
#include "contests/ContestRun.h"
#include "contests/rewardPopup/ChallengeRewardRules.h"
#include "fakes/FakeHttpServer.h"

using contestrun::ContestRun;
using contestrun::other;

namespace {

using G = GameObj;

// Position stays at 1 for every win built here, so the tests vary only the contest id, the two
// amounts and the theme.
ContestWin win(const std::string& id, int32_t coins, int32_t gems,
               const std::string& theme = "Garden Party") {
    ContestWin w;
    w.contest_id = id;
    w.theme = theme;
    w.position = 1;
    w.winsC = coins;
    w.winsG = gems;
    return w;
}

// A positive coin amount takes the coin slot on frame 1, and gems then follow behind a plus.
// Without coins, the gem amount moves into that same slot on frame 2 and the separate gem part
// stays hidden. So 300/4 shows "300", plus, "4", while -20/3 shows only "3": a negative amount
// counts as no coins. With neither, the slot falls back to a coin "0".
TEST(ChallengeRewardRules, BarShowsTheAmountsByWhatTheWinHolds) {
    struct Case {
        int32_t coins, gems;
        int coinFrame;
        std::string coinText;
        bool plus, gemShown;
        std::string gemText;
    };
    for (const Case& c : std::vector<Case>{{500, 0, 1, "500", false, false, ""},
                                           {0, 7, 2, "7", false, false, ""},
                                           {300, 4, 1, "300", true, true, "4"},
                                           {0, 0, 1, "0", false, false, ""},
                                           {-20, 3, 2, "3", false, false, ""}}) {
        const challengereward::BarLook l = challengereward::barLook(win("1", c.coins, c.gems));
        SCOPED_TRACE(std::to_string(c.coins) + "/" + std::to_string(c.gems));
        EXPECT_EQ(l.coinFrame, c.coinFrame);
        EXPECT_EQ(l.coinText, c.coinText);
        EXPECT_EQ(l.plus, c.plus);
        EXPECT_EQ(l.gemShown, c.gemShown);
        EXPECT_EQ(l.gemText, c.gemText);
    }
}

// The box grows from one win to two and then stops. A third win gets no more height and is reached
// with the scroll bar instead.
TEST(ChallengeRewardRules, LayoutByTheNumberOfWins) {
    const auto one = challengereward::layoutFor(1), two = challengereward::layoutFor(2),
               three = challengereward::layoutFor(3);
    EXPECT_FALSE(one.scrollBar);
    EXPECT_FALSE(two.scrollBar);
    EXPECT_TRUE(three.scrollBar);
    EXPECT_LT(one.boxHeight, two.boxHeight);
    EXPECT_EQ(two.boxHeight, three.boxHeight);
    // The button stays below the list in every layout.
    EXPECT_GE(one.collectAllY, challengereward::kHolderY + challengereward::kBarHeight);
    EXPECT_GE(two.collectAllY, challengereward::kHolderY + challengereward::kWindowHeight);
}

// A run with the fake contest server taking the claim.
struct Winnings : ::testing::Test {
    fakes::FakeHttpServer server;
    // Held by pointer so that a test can end the run and start another one. Members are destroyed
    // in reverse order, so the server declared above outlives the run that talks to it.
    std::unique_ptr<ContestRun> run;

    void SetUp() override {
        ASSERT_TRUE(server.ok());
        server.on("POST", "/contest/claim", fakes::FakeReply::json({{"result", "ok"}}));
        // The run comes before the wallet is set, because starting one can load a saved wallet, as
        // the restart test below relies on.
        run = std::make_unique<ContestRun>();
        G::BASE_URL = server.baseUrl();
        DocumentClass::googlePlayerId = "fake-1";
        G::totalCoins = 1000;
        G::totalGems = 10;
    }
    // A failed ASSERT in here leaves only this helper; the calling test carries on with its next
    // line.
    void open(std::vector<ContestWin> wins) {
        G::prizeArray = std::move(wins);
        run->popup("addChallengeRewardPopUp");
        ASSERT_EQ(run->popupNow(), "addChallengeRewardPopUp");
    }
    // The wait comes first so that a claim still on its way is counted, and so that a count of 0
    // means none arrived in that time. The count runs over all requests since the log was last
    // cleared, not since the last tap.
    size_t claims() {
        run->run("wait 500");
        size_t n = 0;
        for (const auto& r : server.requests())
            if (r.path == "/contest/claim") ++n;
        return n;
    }
};

TEST_F(Winnings, ListsEveryWinWithItsThemeAndTexts) {
    // One win for each look: coins only, gems only, and both. Three wins also bring in the slider.
    open({win("101", 500, 0, "Garden <b>Party</b>"), win("102", 0, 6), win("103", 250, 2)});
    EXPECT_EQ(run->text("addChallengeRewardPopUp/mc/txt"), other(37, "B"));
    EXPECT_EQ(run->text("addChallengeRewardPopUp/collectAll/txt"), other(36, "H"));
    EXPECT_EQ(run->text("addChallengeRewardPopUp/rewardPatch/txtTheme"), other(6, "D"));
    EXPECT_EQ(run->text("addChallengeRewardPopUp/rewardPatch/txtWin"), other(7, "F"));
    EXPECT_EQ(run->text("addChallengeRewardPopUp/holder/bar_1/txtTheme"), "Garden Party");
    EXPECT_EQ(run->text("addChallengeRewardPopUp/holder/bar_1/coinMc/coin"), "500");
    EXPECT_FALSE(run->shown("addChallengeRewardPopUp/holder/bar_1/gemMc"));
    EXPECT_FALSE(run->shown("addChallengeRewardPopUp/holder/bar_1/txtRate"));
    EXPECT_EQ(run->clip("addChallengeRewardPopUp/holder/bar_2/coinMc")->currentFrame(), 2);
    EXPECT_EQ(run->text("addChallengeRewardPopUp/holder/bar_2/coinMc/gem"), "6");
    EXPECT_EQ(run->text("addChallengeRewardPopUp/holder/bar_3/coinMc/txtPlus"), "+");
    EXPECT_EQ(run->text("addChallengeRewardPopUp/holder/bar_3/gemMc/gem"), "2");
    EXPECT_TRUE(run->shown("addChallengeRewardPopUp/holder/bar_3/gemMc"));
    EXPECT_NE(run->at("addChallengeRewardPopUp/slider"), nullptr);
}

TEST_F(Winnings, ScrollBarOnlyForMoreThanTwoWins) {
    open({win("101", 500, 0), win("102", 100, 0)});
    EXPECT_EQ(run->at("addChallengeRewardPopUp/slider"), nullptr);
}

TEST_F(Winnings, EitherButtonCreditsOnceClosesAndClaims) {
    for (const char* button : {"collectAll", "closeBtn"}) {
        SCOPED_TRACE(button);
        // Both buttons run in one fixture, so the wallet, the paid wins and the request log go
        // back to their start for each round.
        G::totalCoins = 1000;
        G::totalGems = 10;
        G::creditedWins.clear();
        server.clearRequests();
        // The button's name is part of each id, so the closeBtn round cannot find its id in the
        // store merely because the collectAll round saved one.
        open({win(std::string("1") + button, 500, 0), win(std::string("2") + button, 250, 3)});
        EXPECT_EQ(run->run(std::string("tap addChallengeRewardPopUp/") + button), "");
        EXPECT_EQ(G::totalCoins, 1750);
        EXPECT_EQ(G::totalGems, 13);
        EXPECT_NE(run->popupNow(), "addChallengeRewardPopUp");
        // Two wins, 500 and 250 coins, are paid together but make a single claim request.
        EXPECT_EQ(claims(), 1u);
        EXPECT_NE(run->storeText("MDV_coin").find("\"totalCoins\": 1750"), std::string::npos);
        // The paid contest's id is saved in the same store as the coins.
        EXPECT_NE(run->storeText("MDV_coin").find(std::string("2") + button), std::string::npos);
    }
}

TEST_F(Winnings, BackKeyNeitherCreditsNorClaims) {
    open({win("101", 500, 4)});
    EXPECT_EQ(run->run("back"), "");
    EXPECT_NE(run->popupNow(), "addChallengeRewardPopUp");
    EXPECT_EQ(G::totalCoins, 1000);
    EXPECT_EQ(G::totalGems, 10);
    EXPECT_EQ(claims(), 0u);
}

// A credit that cannot be saved is refused whole: the wallet and the paid wins are as they were, in
// memory and saved, nothing is claimed, the notice shows over the popup, and the next try pays once.
TEST_F(Winnings, ARefusedCreditLeavesTheWalletAsItWas) {
    open({win("101", 500, 4)});
    // Taken after the popup is open, so the comparison below covers only what the refused tap
    // does.
    const std::string saved = run->storeText("MDV_coin");
    // A commit hook that returns non-zero makes SQLite turn the commit into a rollback. It is in
    // place for this one tap only; the null hook afterwards lets saving work again.
    sqlite3_commit_hook(
        run->sql().nativeHandle(), [](void*) { return 1; }, nullptr);
    EXPECT_EQ(run->run("tap addChallengeRewardPopUp/collectAll"), "");
    sqlite3_commit_hook(run->sql().nativeHandle(), nullptr, nullptr);
    EXPECT_EQ(G::totalCoins, 1000);
    EXPECT_EQ(G::totalGems, 10);
    EXPECT_TRUE(G::creditedWins.empty());
    EXPECT_EQ(run->storeText("MDV_coin"), saved);
    EXPECT_EQ(claims(), 0u);
    ASSERT_EQ(run->popupNow(), "addPopUp");
    EXPECT_EQ(run->clip("addPopUp")->currentFrameLabel(), "saveFailed");
    ASSERT_EQ(run->run("tap addPopUp/btnCool"), "");
    ASSERT_EQ(run->popupNow(), "addChallengeRewardPopUp");

    EXPECT_EQ(run->run("tap addChallengeRewardPopUp/collectAll"), "");
    EXPECT_EQ(G::totalCoins, 1500);
    EXPECT_EQ(G::totalGems, 14);
    // The count includes the refused try, so 1 means that only the second tap claimed.
    EXPECT_EQ(claims(), 1u);
}

TEST_F(Winnings, WinsOfALostClaimAreNotPaidAgain) {
    // The claim reaches the server but is answered with an error. The credit does not wait for the
    // answer: the coins are already at 1500 below.
    server.on("POST", "/contest/claim", fakes::FakeReply::withStatus(500));
    open({win("101", 500, 4)});
    EXPECT_EQ(run->run("tap addChallengeRewardPopUp/collectAll"), "");
    EXPECT_EQ(G::totalCoins, 1500);
    EXPECT_EQ(claims(), 1u);

    // The next wins reply lists the same win and a new one: only the new one shows and pays.
    const std::string reply =
        R"({"result":[{"contest_id":"101","wins":{"position":1,"C":500,"G":4,"theme":"A"}},)"
        R"({"contest_id":"104","wins":{"position":2,"C":200,"G":0,"theme":"B"}}]})";
    ChallengeHelper::getPrizes(reply);
    // Contest 101 was paid above and is dropped from the reply; 104 then adds its 200 coins, from
    // 1500 to 1700.
    ASSERT_EQ(G::prizeArray.size(), 1u);
    EXPECT_EQ(G::prizeArray[0].contest_id, "104");
    ASSERT_EQ(run->popupNow(), "addChallengeRewardPopUp");
    EXPECT_EQ(run->run("tap addChallengeRewardPopUp/collectAll"), "");
    EXPECT_EQ(G::totalCoins, 1700);
    EXPECT_EQ(G::totalGems, 14);

    // Only wins already paid: no popup, the claim sent again.
    run->run("wait 500");
    // The wait before this lets the claim for 104 arrive first; otherwise it would be counted with
    // the one that getPrizes sends.
    server.clearRequests();
    // The cut falls just after the first entry's wins object, so the added text closes the entry,
    // the array and the whole reply, leaving only 101.
    ChallengeHelper::getPrizes(reply.substr(0, reply.find("},{")) + "}]}");
    EXPECT_NE(run->popupNow(), "addChallengeRewardPopUp");
    EXPECT_EQ(G::totalCoins, 1700);
    EXPECT_EQ(claims(), 1u);
}

TEST_F(Winnings, CreditedWinsSurviveARestartWithTheWallet) {
    // The process id keeps test processes running side by side out of each other's folder.
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("mdv_winnings_" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(dir);
    testgame::Options o = contestrun::onHome();
    o.dataDir = dir;
    // The old run must end first: a plain assignment would build the new one while the old one is
    // still alive.
    run.reset();
    run = std::make_unique<ContestRun>(o);
    G::BASE_URL = server.baseUrl();
    G::totalCoins = 1000;
    open({win("101", 500, 4)});
    EXPECT_EQ(run->run("tap addChallengeRewardPopUp/collectAll"), "");
    run.reset();
    // The list in memory is empty here, so what the next run holds must come from the saved data.
    EXPECT_TRUE(G::creditedWins.empty());
    {
        // The inner block ends this run before its data folder is deleted.
        ContestRun again(o);
        EXPECT_EQ(G::creditedWins, std::vector<std::string>{"101"});
        EXPECT_EQ(G::totalCoins, 1500);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
