// The contest lists' rules: the fee on Enter, the first prize on a tab, the buttons a tab offers and
// the order of the tabs.
#include <gtest/gtest.h>

#include "contests/themeList/ThemeListRules.h"

using contests::PrizeDisplay;
using contests::TabPlace;

TEST(ThemeListRules, EnterFrameByFee) {
    EXPECT_EQ(contests::enterFrame({5, 100}), 3);
    EXPECT_EQ(contests::enterFrame({4, 0}), 2);
    EXPECT_EQ(contests::enterFrame({0, 0}), 4);
    EXPECT_EQ(contests::enterFrame({0, 150}), 1);
}

TEST(ThemeListRules, PrizeDisplay) {
    struct Case {
        GemCoinAmount prize, fee;
        bool expanded;
        PrizeDisplay::Mode mode;
        int coinFrame;
    };
    using M = PrizeDisplay::Mode;
    const std::vector<Case> cases = {
        {{5, 500}, {0, 0}, false, M::both, 1},
        {{0, 500}, {0, 150}, false, M::oneAmount, 1},
        {{5, 0}, {2, 0}, false, M::oneAmount, 2},
        {{5, 0}, {0, 0}, false, M::asPlaced, 1},  // no fee: the art's own prize clips
        {{5, 0}, {0, 0}, true, M::oneAmount, 2},  // expanded: one amount whatever the fee
        {{0, 0}, {0, 150}, false, M::oneAmount, 2},
    };
    for (const Case& c : cases) {
        const PrizeDisplay d = contests::prizeDisplay(c.prize, c.fee, c.expanded);
        EXPECT_EQ(d.mode, c.mode);
        if (d.mode == M::oneAmount) {
            EXPECT_EQ(d.coinFrame, c.coinFrame);
        }
    }
}

TEST(ThemeListRules, TabButtonsByEntry) {
    struct Case {
        std::string name;
        bool started;
        std::vector<std::pair<std::string, std::string>> garments;
        bool expanded;
        bool enter, view, submit;
    };
    const std::vector<Case> cases = {
        {"new", false, {{"dress", "start"}}, false, true, false, false},
        {"started, all at start", true, {{"dress", "start"}}, false, false, true, false},
        {"in progress", true, {{"dress", "production"}, {"shoes", "start"}}, false, false, true, false},
        {"complete", true, {{"dress", "ready"}, {"shoes", "start"}}, false, false, false, true},
        {"a ready dress with shoes in production",
         true,
         {{"dress", "ready"}, {"shoes", "production"}},
         false,
         false,
         true,
         false},
        {"expanded, next entry not started", false, {{"dress", "start"}}, true, true, false, false},
        {"expanded, complete", true, {{"dress", "ready"}}, true, false, false, true},
        {"a pant first never shows Submit",
         true,
         {{"pant", "ready"}, {"shoes", "ready"}},
         false,
         false,
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContestRecord r;
        r.challengeStarted = c.started;
        for (const auto& [kind, status] : c.garments) {
            r.allItem.push_back(kind);
            r.outfits[kind].status = status;
        }
        r.orderLength = int32_t(r.allItem.size());
        const contests::TabButtons b = contests::tabButtons(r, c.expanded);
        EXPECT_EQ(b.enter, c.enter);
        EXPECT_EQ(b.view, c.view);
        EXPECT_EQ(b.submit, c.submit);
    }
}

// Listed new, submitted, in progress, complete (and a tab not drawn between): shown submitted,
// complete, in progress, new, each directly under the one before.
TEST(ThemeListRules, OrderBySubmittedCompleteInProgressNew) {
    const std::vector<TabPlace> tabs = {
        {true, 1, false, false, false, 170},   // new
        {false, 1, false, false, false, 170},  // a fashion-week contest: no tab
        {true, 2, false, false, false, 100},   // submitted
        {true, 1, false, true, true, 170},     // in progress
        {true, 1, true, false, true, 170},     // complete
        {true, 3, false, false, false, 300},   // submitted and expanded
    };
    const std::vector<std::optional<double>> y = contests::orderTabs(tabs);
    EXPECT_EQ(y[2], 0);
    EXPECT_EQ(y[5], 100);
    EXPECT_EQ(y[4], 400);
    EXPECT_EQ(y[3], 570);
    EXPECT_EQ(y[0], 740);
    EXPECT_FALSE(y[1]);
}
