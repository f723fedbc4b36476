// The voting screen on the real screens, over the voting list, with a page of entries whose pictures
// come from a loopback server through the container's vote queue: the hearts, Next, the one vote post
// and its answer, the retries that send the same batch once, the position against the page size, the
// introduction and the Back warning, a list re-opened over the screen and the no-picture road.
#include <gtest/gtest.h>

#include "contests/ContestRun.h"
#include "fakes/FakeHttpServer.h"
#include "fakes/LoopRunner.h"
#include "fakes/TestPictures.h"
#include "shell/contestQueues/ContestQueues.h"

using contestrun::ContestRun;

namespace {

using G = GameObj;

struct Voting : ContestRun {
    Voting() {
        ContestQueues::instance().reset();
        G::isVoteTutShown = true;
        G::voteStarted = true;
        G::voteBackClicked = true;
        G::BASE_URL = server.baseUrl();
        DocumentClass::netConnectionAvailable = true;
        VotingContest c;
        c.contest_id = "301";
        c.theme = "Winter Gala";
        c.votingEnd = 600;
        G::ContestArray = {c};
        G::contestId = "301";
        G::currentTheme = "Winter Gala";
        G::VoteButtonClicked = true;
        server.on("POST", "/uploads/vote", fakes::FakeReply::text("{\"result\":\"OK\"}"));
        navigate("voteThemeScreen", "challengeScreen");
    }
    ~Voting() {
        server.stop();
        ContestQueues::instance().reset();
    }
    // A page of entries with these ids; picture i answers after delays[i] ms (real time). Returns once
    // the screen is open and `arrived` pictures are in.
    bool page(const std::vector<std::string>& ids, const std::vector<int>& delays, size_t arrived) {
        std::vector<VoteImageEntry> list;
        for (size_t i = 0; i < ids.size(); ++i) {
            const std::string path = "/e" + std::to_string(i) + ".png";
            server.on(
                "GET", path,
                fakes::FakeReply::bytes(fakes::pngBytes(40, 60, 0xffcc3366), "image/png").after(delays[i]));
            list.push_back({ids[i], "entry" + ids[i], 0, server.url(path), false, ""});
        }
        G::voteCustURL = list;
        G::Barpercent = int32_t(100 / ids.size());
        ContestQueues::instance().loadVoteImage();
        return until([&] { return game().voteScreen && G::voteImageSeqArr.size() >= arrived; });
    }
    bool until(std::function<bool()> done, int64_t ms = 10'000) {
        return fakes::runUntil(host().loop(), std::move(done), ms);
    }
    std::vector<std::string> votePosts() const {
        std::vector<std::string> bodies;
        for (const auto& r : server.requests())
            if (r.method == "POST" && r.path == "/uploads/vote") bodies.push_back(r.body);
        return bodies;
    }
    std::string rate(int hearts) {
        return run("tap addVoteScreen/btnVote/heart" + std::to_string(hearts) +
                   "\ntap addVoteScreen/btnNext");
    }
    fakes::FakeHttpServer server;
};

// The rest of the vote form: the game and the player, not signed in here.
std::string form() {
    return "&game_id=" + G::_gameId + "&user_id=";
}

}  // namespace

TEST(VoteScreen, TwoRatedEntriesPostOnceAndTheAnswerOpensEndVote) {
    Voting v;
    ASSERT_TRUE(v.page({"17", "23"}, {0, 300}, 2));
    EXPECT_EQ(v.text("addVoteScreen/btnNext/totalImage"), "1/2");
    EXPECT_EQ(v.text("addVoteScreen/themeMC/txtEvent"), contestrun::other(38, "O") + "Winter Gala");
    ASSERT_EQ(v.run("tap addVoteScreen/btnVote/heart7"), "");
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(v.clip("addVoteScreen/btnVote/heart" + std::to_string(i))->currentLabel(),
                  i <= 7 ? "filled" : "empty");
    ASSERT_EQ(v.run("tap addVoteScreen/btnNext"), "");
    EXPECT_EQ(v.text("addVoteScreen/btnNext/totalImage"), "2/2");
    EXPECT_EQ(v.clip("addVoteScreen/btnVote/heart1")->currentLabel(), "empty");
    EXPECT_TRUE(v.votePosts().empty());
    ASSERT_EQ(v.rate(10), "");
    ASSERT_TRUE(v.until([&] { return v.dialogOpen(); }));
    EXPECT_EQ(
        v.votePosts(),
        (std::vector<std::string>{"votes=image_id%2C17%2Cvote%2C7%2Cimage_id%2C23%2Cvote%2C10%2C" + form()}));
    EXPECT_EQ(v.game().currenPopUpLabel.value_or(""), "endVote");
    EXPECT_EQ(int(G::voteCounter), 0);
    EXPECT_EQ(v.calls("updateAdFrequency"), 1u);
    EXPECT_EQ(v.calls("showInterStitial"), 1u);
    // Next is dead after the answer. (The back key on "endVote" asks for the voting list again under
    // the overlay; its cancel gives the voting screen back.)
    ASSERT_EQ(v.run("back"), "");
    v.game().cancelLoading();
    ASSERT_EQ(v.run("tap addVoteScreen/btnNext\nwait 500"), "");
    EXPECT_EQ(v.votePosts().size(), 1u);
}

TEST(VoteScreen, AOneEntryPagePostsAtTheFirstRatedNext) {
    Voting v;
    ASSERT_TRUE(v.page({"17"}, {0}, 1));
    ASSERT_EQ(v.run("tap addVoteScreen/btnNext"), "");
    EXPECT_EQ(v.game().currenPopUpLabel.value_or(""), "nextAlert");
    ASSERT_EQ(v.run("back\nwait 300"), "");
    EXPECT_TRUE(v.votePosts().empty());
    ASSERT_EQ(v.rate(4), "");
    ASSERT_TRUE(v.until([&] { return v.dialogOpen(); }));
    EXPECT_EQ(v.votePosts(), (std::vector<std::string>{"votes=image_id%2C17%2Cvote%2C4%2C" + form()}));
}

// Offline, then an I/O failure, then a slow answer pressed twice: one post of the same two pairs.
TEST(VoteScreen, RetriesSendTheSameBatchOnce) {
    Voting v;
    ASSERT_TRUE(v.page({"17", "23"}, {0, 300}, 2));
    ASSERT_EQ(v.rate(7), "");
    DocumentClass::netConnectionAvailable = false;
    ASSERT_EQ(v.rate(10), "");
    EXPECT_EQ(v.calls("showNetConnectionAlert"), 1u);
    EXPECT_EQ(int(G::noInternetCount), 1);

    DocumentClass::netConnectionAvailable = true;
    G::BASE_URL = "http://127.0.0.1:9";  // refused: an I/O error
    ASSERT_EQ(v.run("tap addVoteScreen/btnNext"), "");
    ASSERT_TRUE(v.until([&] { return v.calls("showNetConnectionAlert") == 2; }));
    EXPECT_EQ(int(G::noInternetCount), 2);
    EXPECT_NE(v.storeText("Modivane").find("\"noInternetCount\": 2"), std::string::npos);

    G::BASE_URL = v.server.baseUrl();
    v.server.on("POST", "/uploads/vote", fakes::FakeReply::text("{\"result\":\"OK\"}").after(300));
    ASSERT_EQ(v.run("tap addVoteScreen/btnNext\ntap addVoteScreen/btnNext"), "");
    ASSERT_TRUE(v.until([&] { return v.dialogOpen(); }));
    EXPECT_EQ(
        v.votePosts(),
        (std::vector<std::string>{"votes=image_id%2C17%2Cvote%2C7%2Cimage_id%2C23%2Cvote%2C10%2C" + form()}));
}

// Three entries on the page, one picture in: the counter reads against the page, and the batch holds
// the one arrived entry.
TEST(VoteScreen, PositionCountsThePageAndTheBatchHoldsWhatArrived) {
    Voting v;
    ASSERT_TRUE(v.page({"17", "23", "31"}, {0, 3000, 3000}, 1));
    EXPECT_EQ(v.text("addVoteScreen/btnNext/totalImage"), "1/3");
    ASSERT_EQ(v.rate(6), "");
    ASSERT_TRUE(v.until([&] { return !v.votePosts().empty(); }));
    EXPECT_EQ(v.votePosts().front(), "votes=image_id%2C17%2Cvote%2C6%2C" + form());
}

TEST(VoteScreen, TheIntroductionAndTheBackWarningComeOnce) {
    Voting v;
    G::voteStarted = false;
    G::voteBackClicked = false;
    ASSERT_TRUE(v.page({"17", "23"}, {0, 0}, 2));
    EXPECT_EQ(v.game().currenPopUpLabel.value_or(""), "voteIntro");
    EXPECT_NE(v.storeText("Modivane").find("\"voteStarted\": true"), std::string::npos);
    ASSERT_EQ(v.run("back\ntap addVoteScreen/btnBack"), "");
    EXPECT_EQ(v.game().currenPopUpLabel.value_or(""), "rewardAlert");
    EXPECT_TRUE(G::voteBackClicked);
    ASSERT_EQ(v.run("back\ntap addVoteScreen/btnBack"), "");
    EXPECT_FALSE(v.game().voteScreen);
    EXPECT_EQ(v.current(), "voteThemeScreen");
}

// The list beneath opens anew when its contest's time runs out: the voting screen goes, unsent.
TEST(VoteScreen, AListOpenedAnewClosesTheScreenUnsent) {
    Voting v;
    ASSERT_TRUE(v.page({"17", "23"}, {0, 0}, 2));
    G::ContestArray[0].votingEnd = 2;
    ASSERT_EQ(v.rate(7), "");
    ASSERT_EQ(v.run("wait 2500"), "");
    EXPECT_TRUE(G::ContestArray[0].voteOver);
    EXPECT_FALSE(v.game().voteScreen);
    EXPECT_EQ(v.current(), "voteThemeScreen");
    EXPECT_TRUE(v.votePosts().empty());
}

// The page's pictures unloaded under the screen (one failed): the next entry takes the no-picture road.
TEST(VoteScreen, AnEntryWithoutItsPictureLeavesVoting) {
    Voting v;
    ASSERT_TRUE(v.page({"17", "23"}, {0, 0}, 2));
    ContestQueues::instance().reset();
    ASSERT_EQ(v.rate(7), "");
    EXPECT_EQ(v.calls("showNOImage"), 1u);
    EXPECT_FALSE(v.game().voteScreen);
    EXPECT_EQ(v.current(), "challengeScreen");
    EXPECT_EQ(DocumentClass::PreviousScreen, "themeScreen");
    EXPECT_TRUE(v.votePosts().empty());
}
