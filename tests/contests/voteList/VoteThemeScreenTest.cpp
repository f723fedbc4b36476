// The voting list on the real screen: rows, badges and header, the introduction once, the end of a
// contest's voting re-opening the list once, and the Vote button's three roads (no connection, not
// signed in, signed in with the page request under the overlay).
#include <gtest/gtest.h>

#include "contests/ChallengeHelper.h"
#include "contests/ContestRun.h"

using contestrun::ContestRun;
using contestrun::other;

namespace {

using G = GameObj;

// A waiting count of 0 hides the row's badge, so the default of 4 gives a row whose badge shows. A
// fashion-week contest is placed above the ordinary ones.
VotingContest voting(const std::string& id, int votingEnd, int waiting = 4, bool fashionWeek = false) {
    VotingContest c;
    c.contest_id = id;
    c.theme = "Theme " + id;
    c.themeBG = "bg/" + id + ".png";
    c.votingEnd = votingEnd;
    c.imageVoteNo = waiting;
    c.specialEvent = fashionWeek ? "yes" : "no";
    return c;
}

struct VoteList : ContestRun {
    void open() { navigate("voteThemeScreen", "challengeScreen"); }
    // n is the contest's position in ContestArray counted from 1, not its place on the screen: a
    // fashion-week contest listed third is drawn at the top and is still voteTheme_3.
    std::string row(int n, const std::string& child = "") {
        return "voteThemeScreen/container/voteTheme_" + std::to_string(n) +
               (child.empty() ? "" : "/" + child);
    }
};

}  // namespace

TEST(VoteThemeScreen, RowsBadgesHeaderAndTheIntroductionOnce) {
    VoteList l;
    G::ContestArray = {voting("301", 0), voting("302", 3600, 0), voting("303", 48 * 3600, 7, true)};
    // Marked in advance, so the contest at 0 s is not newly over and does not make the list open
    // anew; it just gets no row.
    G::ContestArray[0].voteOver = true;
    l.open();
    ASSERT_EQ(l.current(), "voteThemeScreen");
    EXPECT_FALSE(l.at(l.row(1)));
    ASSERT_TRUE(l.at(l.row(2)) && l.at(l.row(3)));
    EXPECT_DOUBLE_EQ(l.at(l.row(3))->y(), 0);
    EXPECT_DOUBLE_EQ(l.at(l.row(2))->y(), 170);
    EXPECT_EQ(l.clip(l.row(3))->currentFrame(), 2);
    EXPECT_EQ(l.clip(l.row(2))->currentFrame(), 1);
    EXPECT_EQ(std::any_cast<std::string>(l.at(l.row(2))->props().at("id")), "302");
    EXPECT_FALSE(l.shown(l.row(2, "totalContest")));
    EXPECT_TRUE(l.shown(l.row(3, "totalContest")));
    EXPECT_EQ(l.text(l.row(3, "totalContest/ctext")), "7");
    // Exactly 48 hours, 172800 s, still reads in days; one second less would read 47:59:59.
    EXPECT_EQ(l.text(l.row(3, "clock/txtTime")), "2 Days");
    EXPECT_EQ(l.text(l.row(2, "clock/txtTime")), "01:00:00");
    EXPECT_EQ(l.text(l.row(2, "txtTheme")), "Theme 302");
    EXPECT_EQ(l.text("voteThemeScreen/patch/txt"), other(5, "D"));
    EXPECT_EQ(l.text("voteThemeScreen/patch/txtTime"), other(6, "E"));
    EXPECT_EQ(l.clip("voteThemeScreen/patch")->currentLabel(), "vote");
    // isVoteTutShown is not set in this test, unlike in the two below, so the first opening shows
    // the introduction and saves the flag.
    EXPECT_EQ(l.clip("addChallengePopUp")->currentLabel(), "vote");
    EXPECT_NE(l.storeText("Modivane").find("\"isVoteTutShown\": true"), std::string::npos);
    ASSERT_EQ(l.run("back"), "");
    ASSERT_EQ(l.run("wait 1000"), "");
    EXPECT_EQ(l.text(l.row(2, "clock/txtTime")), "00:59:59");
    l.open();
    EXPECT_FALSE(l.game().challengePopUp) << "the introduction comes once";
}

// A contest whose time runs out while the list is shown: marked over, the list opens once anew without
// its row; a contest with no time left at all leaves an empty list under "overAlert".
TEST(VoteThemeScreen, EndOfVotingReopensTheListOnce) {
    VoteList l;
    G::isVoteTutShown = true;
    G::ContestArray = {voting("301", 2), voting("302", 600)};
    l.open();
    auto first = l.game().voteThemeScreen;
    // 301 goes from 2 to 1 and the screen stays the same object; the next second takes it to 0,
    // which marks it over and builds a new screen.
    ASSERT_EQ(l.run("wait 1000"), "");
    EXPECT_EQ(l.game().voteThemeScreen, first);
    EXPECT_EQ(l.text(l.row(1, "clock/txtTime")), "00:00:01");
    ASSERT_EQ(l.run("wait 1000"), "");
    EXPECT_TRUE(G::ContestArray[0].voteOver);
    auto second = l.game().voteThemeScreen;
    EXPECT_NE(second, first);
    EXPECT_FALSE(l.at(l.row(1)));
    ASSERT_EQ(l.run("wait 3000"), "");
    EXPECT_EQ(l.game().voteThemeScreen, second);
    // A contest that is over goes on counting below 0 without another re-open, since its mark is
    // already set. 302 has lost one second for each of the five waited, 600 to 595; a timer left
    // running by the replaced screen would take off more.
    EXPECT_EQ(int(G::ContestArray[0].votingEnd), -3);
    EXPECT_EQ(int(G::ContestArray[1].votingEnd), 595) << "one countdown after the re-open";

    G::ContestArray = {voting("301", 0)};
    G::ContestArray[0].voteOver = true;
    l.open();
    EXPECT_EQ(l.clip("addVotePopup")->currentLabel(), "overAlert");
}

// The taps share one open list and build on each other: the offline tap comes first because it
// must find contestId still empty and leave it so, and the sign-in count is checked before the
// service reports a signed-in player.
TEST(VoteThemeScreen, VoteButtonRoads) {
    VoteList l;
    G::isVoteTutShown = true;
    // A loopback address keeps the page request on this machine; the checks look only at the
    // request being under way, not at a reply.
    G::BASE_URL = "http://127.0.0.1:9";
    G::ContestArray = {voting("301", 600), voting("302", 900)};
    l.open();
    DocumentClass::netConnectionAvailable = false;
    ASSERT_EQ(l.run("tap " + l.row(2, "btnVote")), "");
    EXPECT_EQ(int(G::noInternetCount), 1);
    EXPECT_EQ(l.calls("showNetConnectionAlert"), 1u);
    EXPECT_TRUE(l.shown(l.row(2, "totalContest"))) << "nothing else changes";
    EXPECT_EQ(G::contestId, "");

    DocumentClass::netConnectionAvailable = true;
    ASSERT_EQ(l.run("tap " + l.row(2, "btnVote")), "");
    EXPECT_EQ(G::contestId, "302");
    // Counted from 0, so the contest of row voteTheme_2 is 1 here.
    EXPECT_EQ(int(G::currenttID), 1);
    EXPECT_EQ(G::currentTheme, "Theme 302");
    EXPECT_EQ(G::currentBackGroundURL, "bg/302.png");
    EXPECT_FALSE(l.shown(l.row(2, "totalContest")));
    EXPECT_EQ(l.clip("addVotePopup")->currentLabel(), "signIn");
    EXPECT_EQ(int(G::signInCount), 1);
    EXPECT_FALSE(G::VoteButtonClicked);
    EXPECT_NE(l.storeText("Modivane").find("\"signInCount\": 1"), std::string::npos);
    // Closes the sign-in dialog so that the next tap is made on the list itself.
    ASSERT_EQ(l.run("back"), "");

    l.services.signedIn = true;
    // Clears the helper's shared request state first, so the request found below comes from this
    // tap.
    ChallengeHelper::restoreDefaults();
    ASSERT_EQ(l.run("tap " + l.row(1, "btnVote")), "");
    EXPECT_EQ(G::contestId, "301");
    EXPECT_EQ(int(G::pageNum), 1);
    EXPECT_TRUE(G::VoteButtonClicked);
    EXPECT_TRUE(ChallengeHelper::hasCurrentRequest());
    EXPECT_TRUE(G::loadingVisible);
    // The helper's state is static and outlives the test, so the pending request is dropped here.
    ChallengeHelper::restoreDefaults();
}
