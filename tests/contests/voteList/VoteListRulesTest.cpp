// The voting list's rules: the countdown text and the end test of a second, and where the rows stand
// (fashion week first, names by list position, only contests with time left).
#include <gtest/gtest.h>

#include "contests/rules/ContestEntry.h"
#include "contests/voteList/VoteListRules.h"

namespace {

VotingContest voting(const std::string& id, int votingEnd, bool fashionWeek = false, std::string promo = "") {
    VotingContest c;
    c.contest_id = id;
    c.votingEnd = votingEnd;
    c.specialEvent = fashionWeek ? "yes" : "no";
    c.eventPromo = std::move(promo);
    return c;
}

}  // namespace

TEST(VoteListRules, CountdownTextAndEndTestOfOneSecond) {
    struct Case {
        int before;
        bool overBefore;
        std::string text;  // after the second
        bool overAfter;
        bool reopen;
    };
    const Case cases[] = {
        {11, false, "00:00:10", false, false},
        {47 * 3600 + 1, false, "47:00:00", false, false},
        {48 * 3600 + 1, false, "2 Days", false, false},
        {48 * 3600, false, "47:59:59", false, false},
        {1, false, "00:00:00", true, true},   // time up: marked, the list opens anew
        {0, true, "00:00:00", true, false},   // already marked: the test does not fire again
        {-4, false, "00:00:00", true, true},  // arrived over: the first second marks it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        std::vector<VotingContest> list{voting("1", c.before)};
        list[0].voteOver = c.overBefore;
        EXPECT_EQ(votelist::tickVoting(list), c.reopen);
        EXPECT_EQ(int(list[0].votingEnd), c.before - 1);
        EXPECT_EQ(contests::timeText(list[0].votingEnd), c.text);
        EXPECT_EQ(list[0].voteOver, c.overAfter);
    }
    // Every contest counts down, with a row or not; one newly over is enough to reopen.
    std::vector<VotingContest> list{voting("1", 100), voting("2", -10), voting("3", 1)};
    list[1].voteOver = true;
    EXPECT_TRUE(votelist::tickVoting(list));
    EXPECT_EQ(int(list[0].votingEnd), 99);
    EXPECT_EQ(int(list[1].votingEnd), -11);
    EXPECT_FALSE(votelist::markVotingOver(list)) << "the opening's pass after the tick finds nothing new";
}

TEST(VoteListRules, RowsFashionWeekFirstNamedByListPosition) {
    const std::vector<VotingContest> list{voting("201", 0),
                                          voting("202", 500),
                                          voting("203", 90, true, "p/a.png"),
                                          voting("204", 70),
                                          voting("205", -1, true, "p/b.png"),
                                          voting("206", 10, true)};
    const std::vector<votelist::RowPlace> rows = votelist::placeRows(list);
    ASSERT_EQ(rows.size(), 4u);
    const std::pair<std::string, bool> want[] = {
        {"voteTheme_3", true}, {"voteTheme_6", true}, {"voteTheme_2", false}, {"voteTheme_4", false}};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].name, want[i].first);
        EXPECT_EQ(rows[i].fashionWeek, want[i].second);
        EXPECT_DOUBLE_EQ(rows[i].y, 170.0 * double(i));
        EXPECT_EQ(list[rows[i].index].contest_id, "20" + want[i].first.substr(10));
    }
    // Bands only for fashion-week rows with a promo picture.
    EXPECT_EQ(votelist::bandedRows(list), (std::vector<size_t>{2}));
}
