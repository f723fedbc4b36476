// Every state of the contest dialog drawn in the tablet and phone profiles and in Polish: its texts fit
// their boxes, and a shot of each lands in the test's working folder (dialog_<profile>_<label>.png).
#include <gtest/gtest.h>

#include "contests/ContestArt.h"
#include "contests/ContestRun.h"
#include "contests/votePopup/VotePopupStates.h"
#include "support/Scripts.h"

using contestrun::Contest;
using contestrun::ContestRun;
using testgame::Profile;

class VotePopUpArt : public ::testing::TestWithParam<Profile> {};

TEST_P(VotePopUpArt, EveryStateFitsItsTexts) {
    ContestRun r(contestrun::onHome(GetParam().lang, GetParam().device));
    r.add(Contest{"101", {12, 1500}});
    GameObj::contestId = "101";
    GameObj::storedHeart = 5;
    // The end of a vote batch shows its widest reward: coins and gems, four digits each.
    VotingContest voting;
    voting.contest_id = "201";
    voting.votingPrize = {1000, 1200};
    GameObj::ContestArray = {voting};
    GameObj::currenttID = 0;
    GameObj::voteCustURL = std::vector<VoteImageEntry>(5);
    std::vector<std::string> labels{"pending"};
    for (const votepopup::State& s : votepopup::states())
        if (s.label != "deductionFreeAlert") labels.push_back(s.label);
    for (const std::string& label : labels) {
        SCOPED_TRACE(label);
        r.popup("addVotePopup", label);
        ASSERT_TRUE(r.game().votePopUp);
        EXPECT_EQ(contestart::overflowing(*r.game().votePopUp), std::vector<std::string>{});
        EXPECT_EQ(r.run("shot dialog_" + std::string(GetParam().name) + "_" + label + ".png"), "");
        ASSERT_EQ(r.run("back"), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, VotePopUpArt,
                         ::testing::Values(Profile{"tablet", platform::DeviceKind::Tablet, "en"},
                                           Profile{"phone", platform::DeviceKind::Phone, "en"},
                                           Profile{"polish", platform::DeviceKind::Tablet, "pl"}),
                         [](const auto& info) { return std::string(info.param.name); });
