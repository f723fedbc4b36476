// The vote and leaderboard picture queues against a loopback picture server: arrival order,
// the vote screen opened once, a failing picture, a new load cancelling the previous one, and
// the leaderboard's completion.
#include <gtest/gtest.h>

#include "fakes/FakeHttpServer.h"
#include "fakes/LoopRunner.h"
#include "fakes/TestPictures.h"
#include "platform/display/TextField.h"
#include "shell/contestQueues/ContestQueues.h"
#include "shell/overlay/LoadingOverlay.h"
#include "support/TestGame.h"

using namespace platform;

namespace {

// A game already past its teaser, which gives way at 600 ms, plus a picture server with fixed
// answers. The queues live in a singleton that outlasts a single test, so they are reset on both
// entry and exit.
struct QueueRun : testgame::TestGame {
    QueueRun() {
        EXPECT_EQ(run("wait 700"), "");
        ContestQueues::instance().reset();
        // A player who has voted before: the voting screen opens without its introduction on top.
        GameObj::voteStarted = true;
        for (int i = 0; i < 3; ++i) {
            // The delay is 0 for picture 2, 200 for picture 0 and 400 for picture 1, so arrival
            // order differs from list order and a test can tell the two apart.
            auto reply = fakes::FakeReply::bytes(fakes::pngBytes(4, 4, 0xff336699), "image/png");
            // Picture 2 answers first, then 0, then 1.
            server.on("GET", "/p" + std::to_string(i) + ".png", reply.after(i == 2 ? 0 : 200 + 200 * i));
        }
        server.on("GET", "/broken.png", fakes::FakeReply::withStatus(404));
    }
    // The body runs before the server member and the game base are destroyed, so the queues let go
    // of their load while both still exist.
    ~QueueRun() { ContestQueues::instance().reset(); }
    // Ids and names follow the position in the list, not the file: a page holding just p2.png gets
    // "id0". The bar step is an integer division, 33 for three files and 50 for two, so the list
    // must not be empty.
    void votePage(const std::vector<std::string>& files) {
        std::vector<VoteImageEntry> list;
        for (size_t i = 0; i < files.size(); ++i)
            list.push_back({"id" + std::to_string(i), "name" + std::to_string(i), 0,
                            server.url("/" + files[i]), false, ""});
        GameObj::voteCustURL = list;
        GameObj::Barpercent = int32_t(100 / files.size());
    }
    bool idle() {
        // The pointer is read once, so the wait concerns the queue that is current at the call.
        // With no queue the condition already holds.
        auto* q = ContestQueues::instance().queue();
        return fakes::runUntil(host().loop(), [&] { return !q || !q->running(); });
    }
    std::vector<std::string> seqIds() {
        std::vector<std::string> ids;
        for (const auto& e : GameObj::voteImageSeqArr) ids.push_back(e.id);
        return ids;
    }
    fakes::FakeHttpServer server;
};

}  // namespace

TEST(ContestQueues, VotePicturesKeepArrivalOrderAndOpenTheVoteScreenOnce) {
    QueueRun run;
    run.votePage({"p0.png", "p1.png", "p2.png"});
    // The overlay is raised first, otherwise finding it hidden at the end would prove nothing
    // about the load.
    DocumentClass::getInstance()->showAnimation();
    ContestQueues::instance().loadVoteImage();
    EXPECT_TRUE(run.services.log.contains("openImage " + GameObj::currentBackGroundURL));
    ASSERT_TRUE(run.idle());
    // With delays of 200, 400 and 0 the answers come as p2, p0, p1, while the ids still carry the
    // list positions.
    EXPECT_EQ(run.seqIds(), (std::vector<std::string>{"id2", "id0", "id1"}));
    EXPECT_EQ(GameObj::voteImageSeqArr.front().imageName, "image_2");
    EXPECT_TRUE(ContestQueues::instance().picture("image_2"));
    EXPECT_TRUE(ContestQueues::instance().voteScreenOpened);
    EXPECT_EQ(DocumentClass::CurrentPopup, "addVoteScreen");
    EXPECT_FALSE(GameObj::loadingVisible);
    EXPECT_EQ(ContestQueues::instance().loaderVoteImageCount, 0) << "reset by the completion";
}

// One bad picture gives up the whole vote page, whereas the leaderboard carries on without it. The
// 404 has no delay and p0 is held back by 200, so the failure normally comes while the good
// picture is still on its way.
TEST(ContestQueues, AFailingVotePictureEndsTheLoadWithoutAScreen) {
    QueueRun run;
    run.votePage({"p0.png", "broken.png"});
    DocumentClass::getInstance()->showAnimation();
    ContestQueues::instance().loadVoteImage();
    // The wait is for the service call that reports the failure, since that is the outcome under
    // test.
    ASSERT_TRUE(fakes::runUntil(run.host().loop(), [&] { return run.services.log.contains("showNOImage"); }));
    EXPECT_FALSE(ContestQueues::instance().voteScreenOpened);
    EXPECT_NE(DocumentClass::CurrentPopup, "addVoteScreen");
    EXPECT_FALSE(GameObj::loadingVisible);
    EXPECT_FALSE(ContestQueues::instance().picture("image_0")) << "pictures released";
}

TEST(ContestQueues, ANewLoadCancelsThePreviousOne) {
    QueueRun run;
    run.votePage({"p0.png", "p1.png"});
    ContestQueues::instance().loadVoteImage();
    // Before the slow pictures of the first page are in, a second page arrives.
    run.votePage({"p2.png"});
    ContestQueues::instance().loadVoteImage();
    ASSERT_TRUE(run.idle());
    // The extra wait gives late answers from the first page a chance to appear; one that was still
    // accepted would add an entry to the list.
    ASSERT_EQ(run.run("wait 1000"), "");
    EXPECT_EQ(run.seqIds(), (std::vector<std::string>{"id0"}));
    // The id alone cannot tell the pages apart, because both start at "id0"; the address shows
    // that the entry comes from the second page.
    EXPECT_EQ(GameObj::voteImageSeqArr.front().image_url, run.server.url("/p2.png"));
}

TEST(ContestQueues, CancelStopsTheLoadAndHidesTheOverlay) {
    QueueRun run;
    run.votePage({"p0.png", "p1.png"});
    DocumentClass::getInstance()->showAnimation();
    ContestQueues::instance().loadVoteImage();
    ContestQueues::instance().cancelLoading();
    EXPECT_TRUE(run.services.log.contains("cancelLoading"));
    // The loop has not turned since the cancel, so the queue is dropped and the overlay hidden
    // within the call itself.
    EXPECT_FALSE(ContestQueues::instance().queue());
    EXPECT_FALSE(GameObj::loadingVisible);
    // Time moves on after the cancel so that a picture still being delivered would fill the list
    // or open the popup.
    ASSERT_EQ(run.run("wait 1500"), "");
    EXPECT_TRUE(GameObj::voteImageSeqArr.empty());
    EXPECT_NE(DocumentClass::CurrentPopup, "addVoteScreen");
}

TEST(ContestQueues, LeaderboardOpensAfterEveryPicture) {
    QueueRun run;
    std::vector<LeaderboardEntry> board(3);
    for (int i = 0; i < 3; ++i)
        board[size_t(i)].image_url = run.server.url("/p" + std::to_string(i) + ".png");
    // The leaderboard reads its entries from the same global as the vote page. Here it is filled
    // by hand, with the step of 33 that votePage would work out for three pictures.
    GameObj::voteCustURL = board;
    GameObj::Barpercent = 33;
    DocumentClass::getInstance()->showAnimation();
    ContestQueues::instance().fetchLeaderboard();
    ASSERT_TRUE(fakes::runUntil(run.host().loop(),
                                [&] { return DocumentClass::CurrentScreen == "leaderBoardScreen"; }));
    // The run began on the home screen, so this value is set by the navigation to the board and is
    // not the screen that was really shown before.
    EXPECT_EQ(DocumentClass::PreviousScreen, "pastThemeScreen");
    EXPECT_FALSE(GameObj::loadingVisible);
    EXPECT_TRUE(run.services.log.contains("loadBackground " + GameObj::currentBackGroundURL));
}

TEST(ContestQueues, AFailingLeaderboardPictureLeavesItsEntryWithoutOneAndTheBoardOpens) {
    QueueRun run;
    std::vector<LeaderboardEntry> board(3);
    board[0].image_url = run.server.url("/p0.png");
    board[1].image_url = run.server.url("/broken.png");
    board[2].image_url = run.server.url("/p2.png");
    GameObj::voteCustURL = board;
    GameObj::Barpercent = 33;
    DocumentClass::getInstance()->showAnimation();
    ContestQueues::instance().fetchLeaderboard();
    // The board opens even though one of its three pictures never arrives, so a failed picture has
    // to count as finished too.
    ASSERT_TRUE(fakes::runUntil(run.host().loop(),
                                [&] { return DocumentClass::CurrentScreen == "leaderBoardScreen"; }));
    EXPECT_FALSE(run.services.log.contains("showNOImage"));
    EXPECT_FALSE(GameObj::loadingVisible);
    EXPECT_TRUE(ContestQueues::instance().picture("image_0"));
    // Pictures are named by list position, so the failed middle entry leaves a gap at image_1 and
    // the later one keeps its name.
    EXPECT_FALSE(ContestQueues::instance().picture("image_1"));
    EXPECT_TRUE(ContestQueues::instance().picture("image_2"));
}

// The overlay's bar steps by Barpercent per picture that arrives, as the pictures arrive: the
// leaderboard of three through 33, 66 and 99; the vote page shows the step of the arrival that
// opens its screen. The opaque patch carries the cancel label and the count text of the load.
TEST(ContestQueues, TheOverlayBarStepsWithEveryArrival) {
    struct Case {
        const char* kind;
        int countRecord;
        const char* countLetter;
        // The vote page lists just 33: its first arrival opens the screen and takes the overlay
        // down, so the other two arrivals are not noted. The leaderboard keeps the overlay up
        // until its third picture, giving 33, 66 and 99.
        std::vector<int> frames;  // seen after each arrival while the overlay is up
    };
    for (const Case& c : {Case{"leaderboard", 39, "C", {33, 66, 99}}, Case{"vote", 39, "B", {33}}}) {
        SCOPED_TRACE(c.kind);
        // Each case gets its own game, so the bar and the overlay start afresh.
        QueueRun run;
        bool leaderboard = std::string(c.kind) == "leaderboard";
        if (leaderboard) {
            std::vector<LeaderboardEntry> board(3);
            for (int i = 0; i < 3; ++i)
                board[size_t(i)].image_url = run.server.url("/p" + std::to_string(i) + ".png");
            GameObj::voteCustURL = board;
            GameObj::Barpercent = 33;
        } else {
            run.votePage({"p0.png", "p1.png", "p2.png"});
        }
        DocumentClass* root = DocumentClass::getInstance();
        root->showAnimation();
        auto patch = root->whitePatch;
        auto bar = std::dynamic_pointer_cast<MovieClip>(patch->getDescendant("progressBar"));
        ASSERT_TRUE(bar);
        if (leaderboard)
            ContestQueues::instance().fetchLeaderboard();
        else
            ContestQueues::instance().loadVoteImage();
        EXPECT_EQ(patch->alpha(), 1);
        EXPECT_TRUE(bar->visible());
        EXPECT_TRUE(patch->getDescendant("btnCancel")->mouseEnabled());
        EXPECT_EQ(std::dynamic_pointer_cast<TextField>(patch->getDescendant("btnCancel/txt"))->text(),
                  DocumentClass::TipText.other(38, "L"));
        EXPECT_EQ(std::dynamic_pointer_cast<TextField>(patch->getDescendant("countText"))->text(),
                  DocumentClass::TipText.other(c.countRecord, c.countLetter));

        std::vector<int> frames;
        // The queue exists only once a load has started, so it is fetched here. The loop has not
        // run since then, so no arrival slips past the wrapper put on below.
        LoadingQueue* queue = ContestQueues::instance().queue();
        // The queue's own handler is kept and called from the wrapper, because it does the real
        // work of storing the picture and stepping the bar.
        auto arrived = queue->onItemComplete;
        queue->onItemComplete = [&](const std::string& item, const SharedPixels& pixels) {
            // Visibility is read before the handler runs, since the handler may hide the overlay
            // itself; read afterwards, the arrival that opens the screen would be lost. The frame
            // is read after it, to see the new step.
            bool up = GameObj::loadingVisible;
            arrived(item, pixels);
            if (up) frames.push_back(bar->currentFrame());
        };
        ASSERT_TRUE(run.idle());
        EXPECT_EQ(frames, c.frames);
        EXPECT_FALSE(GameObj::loadingVisible);
    }
}

// The hooks are called directly, with no load running, so each one must navigate by itself.
TEST(ContestQueues, NavigationHooks) {
    QueueRun run;
    ContestQueues::instance().showPrevContestScreen();
    EXPECT_EQ(DocumentClass::CurrentScreen, "pastThemeScreen");
    ContestQueues::instance().showVoteScreen();
    EXPECT_EQ(DocumentClass::CurrentScreen, "voteThemeScreen");
    // The past theme screen was showing a moment ago, yet the previous screen is the challenge
    // screen: the hook names it explicitly, whatever was open before.
    EXPECT_EQ(DocumentClass::PreviousScreen, "challengeScreen");
    ContestQueues::instance().showWinScreenPopUp();
    EXPECT_EQ(DocumentClass::CurrentPopup, "addChallengeRewardPopUp");
}
