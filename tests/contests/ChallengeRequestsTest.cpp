// The request side of the contest client against a loopback server: a reply reaches its parser only
// when it is a 2xx; several requests in flight are answered in arrival order; cancelLoading abandons
// the latest request alone, and its parser never runs.
#include <gtest/gtest.h>

#include "contests/ContestFixture.h"
#include "shell/contestWire/ContestWire.h"

using contesttest::contestRow;
using contesttest::json;
using contesttest::LoopbackRun;
using contesttest::reply;
using fakes::FakeReply;

namespace {

// Built at the time of the call from the current BASE_URL, so a test that changes the address must
// do so before calling this.
std::string runningList() {
    return contestwire::runningContests({GameObj::BASE_URL, GameObj::_gameId, "", "en", "", "android"});
}

std::string votingList() {
    return contestwire::votingContests({GameObj::BASE_URL, GameObj::_gameId, "", "en", "", "android"});
}

TEST(ChallengeRequests, CancelDropsOnlyTheAwaitedRequest) {
    LoopbackRun run;
    ASSERT_TRUE(run.server.ok());
    // The running list answers late; the voting list, sent after it, is the one awaited.
    run.server.on("GET", "/contest_schedules",
                  FakeReply::text(reply(json::array({contestRow("A")}))).after(300));
    // The trailing slash makes this a route of its own: the voting list is served here, the
    // running list at the path without it.
    run.server.on("GET", "/contest_schedules/", FakeReply::text(reply(json::array({{{"contest_id", "V"}}}))));
    // A value the reply would not leave by chance, so that a parser run in spite of the cancel
    // would show.
    GameObj::ImagesAvailableForVote = 7;
    ChallengeHelper::getChallengeStuff(runningList());
    // Sent second, so it becomes the current request and is the one that cancelLoading drops.
    ChallengeHelper::checkVotingImages(votingList());
    ASSERT_TRUE(ChallengeHelper::hasCurrentRequest());
    ChallengeHelper::cancelLoading();
    EXPECT_FALSE(ChallengeHelper::hasCurrentRequest());
    ASSERT_TRUE(fakes::runUntil(run.loop, [] { return !GameObj::runningContestIDs.empty(); }));
    // The wait above ends as soon as the running list is in. This extra time gives a cancelled
    // reply the chance to do harm before the count is checked.
    run.runFor(500);
    EXPECT_EQ(GameObj::runningContestIDs, (std::vector<std::string>{"A"})) << "the earlier request goes on";
    EXPECT_EQ(GameObj::ImagesAvailableForVote, 7) << "the cancelled reply is never parsed";
    // A second cancel, with nothing current, changes nothing.
    ChallengeHelper::cancelLoading();
}

TEST(ChallengeRequests, RepliesAreHandledInArrivalOrderAndAReplyDoesNotEndTheCurrentRequest) {
    LoopbackRun run;
    ASSERT_TRUE(run.server.ok());
    // The first request's reply arrives second, so its rows win.
    int n = 0;
    // The replies are told apart by arrival at the server: the first request is answered with
    // "late" after 400 ms, the second with "early" at once.
    run.server.on("GET", "/contest_schedules", [&n](const fakes::RecordedRequest&) {
        const bool first = n++ == 0;
        FakeReply r = FakeReply::text(reply(json::array({contestRow(first ? "late" : "early")})));
        return r.after(first ? 400 : 0);
    });
    ChallengeHelper::getChallengeStuff(runningList());
    // The second request may go out only when the server has the first; otherwise the two could
    // arrive the other way round and swap their answers.
    ASSERT_TRUE(fakes::runUntil(run.loop, [&] { return run.server.requestCount() >= 1; }));
    ChallengeHelper::getChallengeStuff(runningList());
    // Both states are awaited in turn. "early" must be seen first and then be replaced by "late",
    // which shows that the later arrival overwrites the list even though it was requested earlier.
    ASSERT_TRUE(fakes::runUntil(
        run.loop, [] { return GameObj::runningContestIDs == std::vector<std::string>{"early"}; }));
    ASSERT_TRUE(fakes::runUntil(
        run.loop, [] { return GameObj::runningContestIDs == std::vector<std::string>{"late"}; }));
    // Both replies are in and a request still counts as current, so this flag does not tell
    // whether a reply is outstanding.
    EXPECT_TRUE(ChallengeHelper::hasCurrentRequest());
}

TEST(ChallengeRequests, FailuresAndErrorStatusesChangeNothing) {
    struct Case {
        const char* what;
        FakeReply answer;
    };
    // The 404 carries rows that would parse, so only its status can keep them out. The other two
    // show that a body without rows does not empty the list.
    const Case cases[] = {
        {"404 with rows", FakeReply::withStatus(404, reply(json::array({contestRow("X")})))},
        {"500 with no rows", FakeReply::withStatus(500, reply(""))},
        {"redirect to nowhere", FakeReply::withStatus(302, "")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoopbackRun run;
        ASSERT_TRUE(run.server.ok());
        // Fills both the list of ids and the map behind it, since a parsed reply could disturb
        // either.
        GameObj::runningContestIDs = {"kept"};
        GameObj::runningContest["kept"].theme = "kept";
        run.server.on("GET", "/contest_schedules", c.answer);
        ChallengeHelper::getChallengeStuff(runningList());
        // Makes sure that the request reached the server; without this the kept values would prove
        // nothing.
        ASSERT_TRUE(fakes::runUntil(run.loop, [&] { return run.server.requestCount() >= 1; }));
        run.runFor(500);
        EXPECT_EQ(GameObj::runningContestIDs, (std::vector<std::string>{"kept"}));
        EXPECT_EQ(GameObj::runningContest.count("kept"), 1u);
    }
}

TEST(ChallengeRequests, NothingIsSentWithoutAContestServer) {
    LoopbackRun run;
    // Cleared after the fixture is set up and before runningList() is called, so the address is
    // built on an empty base.
    GameObj::BASE_URL.clear();
    ChallengeHelper::getChallengeStuff(runningList());
    ChallengeHelper::getWins(contestwire::wins({"", "g", "", "en", "", ""}));
    run.runFor(200);
    EXPECT_EQ(run.server.requestCount(), 0u);
    // A request that is not sent must not become the current one either.
    EXPECT_FALSE(ChallengeHelper::hasCurrentRequest());
}

}  // namespace
