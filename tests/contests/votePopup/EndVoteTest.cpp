// The contest dialog over the voting screen: the end of a vote batch with its reward (by the prize's
// parts, every entry of the page counted, paid once per batch, kept whole or not at all), its ways on
// (Keep voting and the page number, Other contests, Participate), the back key's fresh voting list,
// and the voting screen's notices, each of which gives the voting screen back when it closes.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "contests/ContestRun.h"
#include "contests/votePopup/VoteRewardRules.h"
#include "fakes/FakeHttpServer.h"
#include "fakes/LoopRunner.h"
#include "fakes/TestPictures.h"
#include "shell/contestQueues/ContestQueues.h"

using contestrun::ContestRun;
using contestrun::other;

namespace {

using G = GameObj;

// The voting flow on the real voting screen: a page of one entry whose picture a loopback server
// serves through the container's vote queue, opened over the voting list as the page reply opens it.
// The server records the requests the dialog sends.
struct Voting : ContestRun {
    fakes::FakeHttpServer server;
    Voting() {
        ContestQueues::instance().reset();
        G::voteStarted = true;
        G::isVoteTutShown = true;
        G::BASE_URL = server.baseUrl();
        server.on("GET", "/e.png", fakes::FakeReply::bytes(fakes::pngBytes(40, 60, 0xffcc3366), "image/png"));
        navigate("voteThemeScreen", "challengeScreen");
        G::voteCustURL = std::vector<VoteImageEntry>{{"e0", "entry0", 0, server.url("/e.png"), false, ""}};
        G::VoteButtonClicked = true;
        ContestQueues::instance().loadVoteImage();
        EXPECT_TRUE(fakes::runUntil(
            host().loop(), [this] { return game().voteScreen != nullptr; }, 10'000));
        DocumentClass::netConnectionAvailable = false;
    }
    ~Voting() {
        server.stop();
        ContestQueues::instance().reset();
    }
    // The page the vote was posted for: contest 201 rated at currenttID, with a prize per entry;
    // loaded: how many of the entries' pictures had arrived.
    void page(GemCoinAmount prize, int entries, int loaded, const std::string& first = "e1") {
        VotingContest other, c;
        other.contest_id = "200";
        other.votingEnd = 600;
        c.contest_id = "201";
        c.votingPrize = prize;
        c.votingEnd = 600;
        G::ContestArray = {other, c};
        G::currenttID = 1;
        G::contestId = "201";
        std::vector<VoteImageEntry> list;
        for (int i = 0; i < entries; ++i) {
            VoteImageEntry e;
            e.id = first + "_" + std::to_string(i);
            e.isLoaded = i < loaded;
            list.push_back(e);
        }
        G::voteCustURL = list;
    }
    // The page numbers of the requests sent to path (by now).
    std::vector<std::string> sent(const std::string& path) {
        run("wait 300");
        std::vector<std::string> out;
        for (const auto& q : server.requests())
            if (q.path == path) out.push_back(q.param("page_no"));
        return out;
    }
};

}  // namespace

TEST(VoteRewardRules, RewardByThePrizeParts) {
    struct Case {
        GemCoinAmount prize;  // G, C
        size_t entries;
        int frame;
        int32_t coins, gems;
    };
    for (const Case& c : std::vector<Case>{{{0, 20}, 10, 1, 200, 0},
                                           {{2, 10}, 3, 3, 30, 6},
                                           {{4, 0}, 5, 2, 0, 20},
                                           {{0, 0}, 5, 1, 0, 0},
                                           {{0, 20}, 0, 1, 0, 0},
                                           {{-3, 20}, 2, 1, 40, 0},
                                           {{0, 2'000'000'000}, 10, 1, 2'147'483'647, 0}}) {
        SCOPED_TRACE(std::to_string(c.prize.G) + "/" + std::to_string(c.prize.C) + " x" +
                     std::to_string(c.entries));
        const votepopup::VoteReward r = votepopup::voteReward(c.prize, c.entries);
        EXPECT_EQ(r.frame, c.frame);
        EXPECT_EQ(r.coins, c.coins);
        EXPECT_EQ(r.gems, c.gems);
    }
}

TEST(VoteRewardRules, ABatchIsItsContestAndItsEntries) {
    auto entries = [](std::vector<std::string> ids) {
        std::vector<VoteImageEntry> out;
        for (auto& id : ids) {
            VoteImageEntry e;
            e.id = id;
            out.push_back(e);
        }
        return out;
    };
    using votepopup::batchKey;
    EXPECT_EQ(batchKey("201", entries({"1", "2"})), batchKey("201", entries({"1", "2"})));
    EXPECT_NE(batchKey("201", entries({"1", "2"})), batchKey("202", entries({"1", "2"})));
    EXPECT_NE(batchKey("201", entries({"1", "2"})), batchKey("201", entries({"1", "3"})));
    // Ids that hold the separators cannot pass for another batch.
    EXPECT_NE(batchKey("201", entries({"1|2"})), batchKey("201", entries({"1", "2"})));
    EXPECT_EQ(batchKey("201", {}), "");
}

// The dialog shows the reward of the page by the prize's parts and credits it with its save: every
// entry of the page counts, also those whose pictures never arrived.
TEST(EndVote, ShowsAndCreditsThePageReward) {
    struct Case {
        GemCoinAmount prize;
        int entries, loaded;
        int frame;
        std::string coinText, gemText;
        int32_t coins, gems;  // credited
    };
    for (const Case& c : std::vector<Case>{{{0, 20}, 10, 10, 1, "200", "", 200, 0},
                                           {{2, 10}, 3, 3, 3, "30", "6", 30, 6},
                                           {{2, 10}, 3, 1, 3, "30", "6", 30, 6},
                                           {{3, 0}, 4, 2, 2, "", "12", 0, 12}}) {
        SCOPED_TRACE(c.coinText + "/" + c.gemText + " loaded " + std::to_string(c.loaded));
        Voting r;
        const int32_t coins = G::totalCoins, gems = G::totalGems;
        r.page(c.prize, c.entries, c.loaded);
        r.popup("addVotePopup", "endVote");
        ASSERT_EQ(r.clip("addVotePopup")->currentLabel(), "endVote");
        EXPECT_EQ(r.clip("addVotePopup/votemc")->currentFrame(), c.frame);
        if (!c.coinText.empty()) {
            EXPECT_EQ(r.text("addVotePopup/votemc/coinText"), c.coinText);
        }
        if (!c.gemText.empty()) {
            EXPECT_EQ(r.text("addVotePopup/votemc/gemText"), c.gemText);
        }
        EXPECT_EQ(r.text("addVotePopup/votemc/txt1"), other(12, "B"));
        EXPECT_EQ(r.text("addVotePopup/btnKeepVote/txt"), other(36, "B"));
        EXPECT_EQ(int32_t(G::totalCoins), coins + c.coins);
        EXPECT_EQ(int32_t(G::totalGems), gems + c.gems);
        EXPECT_NE(r.storeText("MDV_coin").find("\"totalCoins\": " + std::to_string(coins + c.coins)),
                  std::string::npos);
        EXPECT_EQ(r.calls("triggerEvent MP - Vote Reward|Amount|" + std::to_string(c.coins) + "|"), 1u);
        EXPECT_EQ(G::votePopupLabel, "endVote");
    }
}

// A batch pays once: the same answer twice credits nothing more, a new page pays again, and a credit
// that cannot be saved pays nothing and leaves the batch to be paid.
TEST(EndVote, ABatchPaysOnceAndARefusedCreditPaysNothing) {
    Voting r;
    const int32_t coins = G::totalCoins;
    r.page({0, 20}, 5, 5);
    r.popup("addVotePopup", "endVote");
    r.popup("addVotePopup", "endVote");
    EXPECT_EQ(int32_t(G::totalCoins), coins + 100);
    EXPECT_EQ(r.text("addVotePopup/votemc/coinText"), "100");
    EXPECT_EQ(r.calls("triggerEvent MP - Vote Reward"), 1u);

    r.page({0, 20}, 5, 5, "next");
    sqlite3_commit_hook(
        r.sql().nativeHandle(), [](void*) { return 1; }, nullptr);
    r.popup("addVotePopup", "endVote");
    sqlite3_commit_hook(r.sql().nativeHandle(), nullptr, nullptr);
    EXPECT_EQ(int32_t(G::totalCoins), coins + 100);
    EXPECT_NE(r.storeText("MDV_coin").find("\"totalCoins\": " + std::to_string(coins + 100)),
              std::string::npos);
    EXPECT_EQ(r.calls("triggerEvent MP - Vote Reward"), 1u);
    ASSERT_EQ(r.popupNow(), "addPopUp");
    EXPECT_EQ(r.clip("addPopUp")->currentFrameLabel(), "saveFailed");

    r.popup("addVotePopup", "endVote");
    EXPECT_EQ(int32_t(G::totalCoins), coins + 200);
}

// The back key leaves the follow-up: the voting list is fetched once, and the voting screen beneath is
// the current popup again. Other contests clears the follow-up and fetches the list itself.
TEST(EndVote, BackKeyFetchesTheVotingListOnce) {
    Voting r;
    DocumentClass::netConnectionAvailable = true;
    r.page({0, 20}, 2, 2);
    r.popup("addVotePopup", "endVote");
    ASSERT_EQ(r.run("back"), "");
    EXPECT_FALSE(r.dialogOpen());
    EXPECT_EQ(r.calls("getVotingChallenges"), 1u);
    EXPECT_TRUE(G::loadingVisible);
    EXPECT_EQ(r.popupNow(), "addVoteScreen");
    EXPECT_EQ(DocumentClass::ScreenType, "popup");
    r.root()->hideAnimation();

    r.popup("addVotePopup", "endVote");
    ASSERT_EQ(r.run("tap addVotePopup/btnOtherChallenge"), "");
    EXPECT_EQ(r.sent("/contest_schedules/").size(), 1u);
    EXPECT_EQ(r.calls("visitEvent MP - Vote & Win|Source= Vote end Screen"), 1u);
    // The dialog waits for the reply; a close now has nothing left to follow.
    ASSERT_TRUE(r.dialogOpen());
    EXPECT_EQ(G::votePopupLabel, "");
    r.root()->hideAnimation();
    ASSERT_EQ(r.run("back"), "");
    EXPECT_EQ(r.calls("getVotingChallenges"), 1u);
}

// Keep voting asks for the next page of the same contest under the overlay and stays until the next
// voting screen opens over it, then goes; without a network it only counts the refusal. "voteAlert"
// starts the pages again from 1.
TEST(EndVote, KeepVotingRaisesThePageAndVoteAlertResetsIt) {
    Voting r;
    r.page({0, 20}, 2, 2);
    G::pageNum = 1;
    r.popup("addVotePopup", "endVote");
    ASSERT_EQ(r.run("tap addVotePopup/btnKeepVote"), "");
    EXPECT_EQ(int(G::noInternetCount), 1);
    EXPECT_EQ(int(G::pageNum), 1);
    EXPECT_TRUE(r.dialogOpen());

    DocumentClass::netConnectionAvailable = true;
    G::VoteButtonClicked = false;
    ASSERT_EQ(r.run("tap addVotePopup/btnKeepVote"), "");
    EXPECT_TRUE(G::VoteButtonClicked);
    EXPECT_TRUE(G::loadingVisible);
    EXPECT_EQ(G::votePopupLabel, "");
    EXPECT_EQ(r.calls("triggerEvent MP - Keep Voting|Tap|"), 2u);
    // The wait cancelled: the dialog is there to answer again.
    r.game().cancelLoading();
    ASSERT_TRUE(r.dialogOpen());
    auto dialog = r.game().votePopUp;
    auto screen = r.game().voteScreen;
    r.server.on("GET", "/uploads/forvote",
                fakes::FakeReply::json({{"result",
                                         {{{"id", "e9"},
                                           {"image_name", "entry9"},
                                           {"likes", 0},
                                           {"image_url", r.server.url("/e.png")}}}}}));
    ASSERT_EQ(r.run("tap addVotePopup/btnKeepVote"), "");
    EXPECT_EQ(int(G::pageNum), 3);
    EXPECT_EQ(r.sent("/uploads/forvote"), (std::vector<std::string>{"2", "3"}));

    // The page and its picture arrive: the next voting screen opens over the dialog, which goes
    // without a follow-up.
    ASSERT_TRUE(fakes::runUntil(
        r.host().loop(), [&] { return r.game().voteScreen != screen; }, 10'000));
    EXPECT_FALSE(r.dialogOpen());
    EXPECT_FALSE(dialog->parent());
    EXPECT_EQ(r.popupNow(), "addVoteScreen");
    EXPECT_EQ(r.calls("getVotingChallenges"), 0u);

    r.popup("addVotePopup", "voteAlert");
    EXPECT_EQ(int(G::pageNum), 1);
    EXPECT_EQ(r.text("addVotePopup/txt1"), other(12, "H"));
}

// Participate leaves voting for the ordinary contest list, or the hub and the lock notice while
// contests are locked.
TEST(EndVote, ParticipateLeadsToTheContestsOrTheLock) {
    Voting r;
    DocumentClass::netConnectionAvailable = true;
    r.add(contestrun::Contest{});
    r.page({0, 20}, 2, 2);
    r.popup("addVotePopup", "endVote");
    ASSERT_EQ(r.run("tap addVotePopup/btnParticipate"), "");
    EXPECT_EQ(r.current(), "challengeScreen");
    ASSERT_TRUE(r.dialogOpen());
    EXPECT_EQ(r.clip("addVotePopup")->currentLabel(), "lockChallengeAlert");
    EXPECT_FALSE(G::VoteButtonClicked);

    G::isChallengeUnlocked = true;
    G::isChallengeUnlockedPopShown = true;
    G::spclThemeTapped = true;
    r.popup("addVotePopup", "endVote");
    ASSERT_EQ(r.run("tap addVotePopup/btnParticipate"), "");
    EXPECT_FALSE(r.dialogOpen());
    EXPECT_EQ(r.current(), "themeScreen");
    EXPECT_FALSE(G::spclThemeTapped);
    EXPECT_EQ(r.calls("triggerEvent MP - Enter Challenge|Source|Vote end Screen|"), 2u);
}

// The voting screen's notices: their texts, how each closes, and the voting screen current again.
TEST(VoteNotices, EachClosesBackToTheVotingScreen) {
    struct Case {
        std::string label;
        std::vector<std::pair<std::string, std::string>> texts;
        std::string tap;          // a driver tap; "back" for the back key
        bool forgetsTap = false;  // the message popup's choice is forgotten (discardNo)
        bool listAgain = false;   // OK under the voting list opens it afresh, the voting screen gone
    };
    Voting r;
    r.page({0, 20}, 2, 2);
    const std::vector<Case> cases = {
        {"voteIntro",
         {{"mcIntro/txt1", other(12, "D")}, {"mcIntro/txt2", other(13, "D")}},
         "tap addVotePopup/blocker"},
        {"voteIntro", {}, "tapat 40 980"},
        {"nextAlert", {{"txt", other(12, "E")}}, "tap addVotePopup/blocker"},
        {"rewardAlert",
         {{"txt1", other(12, "N")},
          {"txt2", other(13, "N")},
          {"btnYes/txt", other(35, "G")},
          {"btnNo/txt", other(35, "H")}},
         "tap addVotePopup/btnNo",
         true},
        {"endVote", {}, "back"},
        {"voteAlert",
         {{"txt2", other(13, "H")}, {"btnCool/txt", other(33, "K")}},
         "tap addVotePopup/btnCool",
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label + " " + c.tap);
        G::currentTap = "btnVote";
        r.popup("addVotePopup", c.label);
        ASSERT_EQ(r.clip("addVotePopup")->currentLabel(), c.label);
        for (const auto& [child, shown] : c.texts) EXPECT_EQ(r.text("addVotePopup/" + child), shown) << child;
        ASSERT_EQ(r.run(c.tap), "");
        EXPECT_FALSE(r.dialogOpen());
        EXPECT_EQ(G::currentTap, c.forgetsTap ? "" : "btnVote");
        if (c.listAgain) {
            EXPECT_FALSE(r.game().voteScreen);
            EXPECT_EQ(DocumentClass::ScreenType, "screen");
            EXPECT_EQ(r.current(), "voteThemeScreen");
            continue;
        }
        EXPECT_EQ(r.popupNow(), "addVoteScreen");
        EXPECT_EQ(DocumentClass::ScreenType, "popup");
        ASSERT_TRUE(r.game().voteScreen);
    }
}

// Yes on the reward question closes and asks for the voting list; without a network, the refusal.
TEST(VoteNotices, RewardAlertYesFetchesTheVotingList) {
    Voting r;
    r.page({0, 20}, 2, 2);
    r.popup("addVotePopup", "rewardAlert");
    ASSERT_EQ(r.run("tap addVotePopup/btnYes"), "");
    EXPECT_FALSE(r.dialogOpen());
    EXPECT_EQ(int(G::noInternetCount), 1);
    EXPECT_EQ(r.calls("showNetConnectionAlert"), 1u);

    DocumentClass::netConnectionAvailable = true;
    r.popup("addVotePopup", "rewardAlert");
    ASSERT_EQ(r.run("tap addVotePopup/btnYes"), "");
    EXPECT_TRUE(G::loadingVisible);
    EXPECT_EQ(r.sent("/contest_schedules/").size(), 1u);
    r.root()->hideAnimation();
}
