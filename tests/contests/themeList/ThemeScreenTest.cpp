// The contest list and the fashion-week list on the real screens: which contests get a tab and in
// what order, what a tab shows (theme, fee, prize, countdowns, buttons), the submitted tab and its
// expansion, the one-second step (countdowns, the end of entries, garments turning ready, complete
// entries) with its re-open, tabs that keep their contest when a reply reorders the list, the taps,
// and the fashion-week differences.
#include <gtest/gtest.h>

#include <filesystem>

#include "career/rules/ProductionClock.h"
#include "contests/ChallengeHelper.h"
#include "contests/ContestRun.h"
#include "platform/controls/ScrollList.h"
#include "platform/core/PixelBuffer.h"

using contestrun::Contest;
using contestrun::ContestRun;
using contestrun::other;

namespace {

using G = GameObj;

struct Lists : ContestRun {
    Lists() {
        G::isChallengeTutShown = true;
        G::FashionShowText = G::spclThemeName;
    }
    void open(const std::string& id = "themeScreen") {
        countRequests(id);
        navigate(id, "challengeScreen");
    }
    std::string tab(int n, const std::string& child = "", const std::string& list = "themeScreen") {
        return list + "/container/theme_" + std::to_string(n) + (child.empty() ? "" : "/" + child);
    }
    void garment(const std::string& id, const std::string& kind, const std::string& status,
                 int64_t readyInMs = 0) {
        ContestOutfit& o = record(id).outfits[kind];
        o.status = status;
        o.timeStamp = readyInMs ? std::to_string(now() + readyInMs) : "";
    }
    void alignToSecond() { run("wait " + std::to_string(1000 - now() % 1000)); }
};

Contest contest(const std::string& id, int contestEnd = 86'400) {
    Contest c;
    c.id = id;
    c.theme = "Theme " + id;
    c.contestEnd = contestEnd;
    return c;
}

}  // namespace

// Listed new, submitted, in progress, complete with a fashion-week contest between them: shown
// submitted, complete, in progress, new, with no gaps and no overlaps; the fashion-week contest and
// one at exactly 0 seconds get no tab, one below 0 still does.
TEST(ThemeScreen, WhichTabsAndTheirOrder) {
    Lists l;
    l.add(contest("101"));
    Contest submitted = contest("102");
    l.add(submitted).submission = 1;
    Contest fw = contest("103");
    fw.fashionWeek = true;
    l.add(fw);
    Contest progress = contest("104");
    progress.started = true;
    l.add(progress);
    l.garment("104", "dress", "production", 600'000);
    Contest complete = contest("105");
    complete.started = true;
    l.add(complete);
    l.garment("105", "dress", "ready");
    l.add(contest("106", 0));
    l.add(contest("107", -30));
    l.open();
    ASSERT_EQ(l.current(), "themeScreen");
    EXPECT_FALSE(l.at(l.tab(3)));
    EXPECT_FALSE(l.at(l.tab(6)));
    ASSERT_TRUE(l.at(l.tab(7)));
    EXPECT_EQ(l.text(l.tab(7, "clock/txtTime")), "00:00:00");
    // submitted, complete, in progress, new (101 and 107, in list order)
    const std::vector<int> order = {2, 5, 4, 1, 7};
    double y = 0;
    for (int n : order) {
        SCOPED_TRACE(n);
        auto t = l.at(l.tab(n));
        EXPECT_DOUBLE_EQ(t->y(), y);
        y += t->height();
    }
    EXPECT_EQ(l.clip(l.tab(2))->currentFrame(), 2);
    EXPECT_EQ(l.clip(l.tab(2, "clock1"))->currentFrame(), 3);
    EXPECT_TRUE(l.shown(l.tab(5, "btnSubmit")));
    EXPECT_FALSE(l.shown(l.tab(5, "btnView")));
    EXPECT_TRUE(l.shown(l.tab(4, "btnView")));
    EXPECT_EQ(l.text(l.tab(4, "btnView/txt")), other(38, "N"));
    EXPECT_FALSE(l.shown(l.tab(4, "btnEnter")));
    EXPECT_TRUE(l.shown(l.tab(1, "btnEnter")));
    EXPECT_EQ(l.text(l.tab(1, "txtTheme")), "Theme 101");
    EXPECT_EQ(l.text("themeScreen/patch/txt"), other(5, "F"));
    EXPECT_EQ(l.text("themeScreen/patch/txtTheme"), other(6, "D"));
    // The band at even positions only.
    EXPECT_TRUE(l.shown(l.tab(1, "patch")));
    EXPECT_FALSE(l.shown(l.tab(2, "patch")));
    EXPECT_FALSE(l.game().votePopUp);
    EXPECT_FALSE(l.game().challengePopUp);
}

// The fee on Enter and the state Enter opens; the prize; the contest's id in the tab.
TEST(ThemeScreen, FeeAndPrizeOnTheTab) {
    Lists l;
    Contest gems = contest("101");
    gems.fee = {4, 0};
    gems.prize = {0, 800};
    l.add(gems);
    Contest free = contest("102");
    free.fee = {0, 0};
    l.add(free);
    Contest both = contest("103");
    both.fee = {5, 100};
    both.prize = {7, 900};
    l.add(both);
    l.open();
    EXPECT_EQ(std::any_cast<std::string>(l.at(l.tab(1))->props().at("id")), "101");
    EXPECT_EQ(l.clip(l.tab(1, "btnEnter"))->currentFrame(), 2);
    EXPECT_EQ(l.text(l.tab(1, "btnEnter/gem")), "4");
    EXPECT_EQ(l.clip(l.tab(1, "coinMc"))->currentFrame(), 1);
    EXPECT_EQ(l.text(l.tab(1, "coinMc/coin")), "800");
    EXPECT_FALSE(l.shown(l.tab(1, "gemMc")));
    EXPECT_EQ(l.clip(l.tab(2, "btnEnter"))->currentFrame(), 4);
    EXPECT_EQ(l.clip(l.tab(3, "btnEnter"))->currentFrame(), 3);
    EXPECT_EQ(l.text(l.tab(3, "btnEnter/coin")), "100");
    EXPECT_EQ(l.text(l.tab(3, "coinMc/coin")), "900");
    EXPECT_EQ(l.text(l.tab(3, "gemMc/gem")), "7");
    EXPECT_EQ(l.clip(l.tab(3, "gemMc/prizePatch"))->currentFrame(), 3);

    ASSERT_EQ(l.run("tap " + l.tab(1, "btnEnter")), "");
    EXPECT_EQ(G::contestId, "101");
    EXPECT_TRUE(G::contestPriceClicked);
    EXPECT_EQ(l.clip("addVotePopup")->currentLabel(), "deductionAlert");
    ASSERT_EQ(l.run("back"), "");
    // The free fee: the dialog takes it at once and the board opens.
    ASSERT_EQ(l.run("tap " + l.tab(2, "btnEnter")), "");
    EXPECT_EQ(l.current(), "challengeOrderScreen");
    EXPECT_EQ(DocumentClass::PreviousScreen, "themeScreen");
    EXPECT_TRUE(l.record("102").challengeStarted);
}

// The entry countdown: 48 hours read 2 Days, one second less 47:59:59; one hour 01:00:00 on the
// normal clock, one second less 00:59:59 on the last-hour clock.
TEST(ThemeScreen, CountdownTexts) {
    Lists l;
    l.add(contest("101", 48 * 3600 + 1));
    l.add(contest("102", 3601));
    l.add(contest("103", 100 * 3600 + 1));
    l.open();
    EXPECT_EQ(l.text(l.tab(1, "clock/txtTime")), "2 Days");
    EXPECT_EQ(l.text(l.tab(2, "clock/txtTime")), "01:00:01");
    ASSERT_EQ(l.run("wait 1000"), "");
    EXPECT_EQ(l.text(l.tab(1, "clock/txtTime")), "2 Days");
    EXPECT_EQ(l.text(l.tab(2, "clock/txtTime")), "01:00:00");
    EXPECT_EQ(l.clip(l.tab(2, "clock"))->currentFrame(), 1);
    EXPECT_EQ(l.text(l.tab(3, "clock/txtTime")), "4 Days");
    ASSERT_EQ(l.run("wait 1000"), "");
    EXPECT_EQ(l.text(l.tab(1, "clock/txtTime")), "47:59:59");
    EXPECT_EQ(l.text(l.tab(2, "clock/txtTime")), "00:59:59");
    EXPECT_EQ(l.clip(l.tab(2, "clock"))->currentFrame(), 2);
    // Both times of the record go down and are saved.
    EXPECT_EQ(int(l.record("101").votingEnd), 172'798);
    EXPECT_NE(l.storeText("Modivane").find("\"contestEnd\": 172799"), std::string::npos);
}

// An entry time that ends while the list is shown: the contest is marked over, the list request goes
// out and the list opens once anew, where the contest, now at 0, has no tab.
TEST(ThemeScreen, EntryTimeEndsAndTheListOpensOnce) {
    Lists l;
    G::BASE_URL = "http://127.0.0.1:9";
    l.add(contest("101", 2));
    l.add(contest("102"));
    l.open();
    auto first = l.game().themeScreen;
    ChallengeHelper::restoreDefaults();
    ASSERT_EQ(l.run("wait 1000"), "");
    EXPECT_EQ(l.game().themeScreen, first);
    ASSERT_EQ(l.run("wait 1000"), "");
    EXPECT_TRUE(l.record("101").challengeOver);
    EXPECT_NE(l.game().themeScreen, first);
    EXPECT_TRUE(ChallengeHelper::hasCurrentRequest());
    EXPECT_FALSE(l.at(l.tab(1)));
    EXPECT_TRUE(l.at(l.tab(2)));
    ASSERT_EQ(l.run("wait 3000"), "");
    EXPECT_EQ(l.requests, 2);  // the first opening and the one re-open
    ChallengeHelper::restoreDefaults();
}

// A contest found past its end at the opening re-opens the list from the first pass; the list being
// replaced starts no timer, so one timer counts the times down afterwards.
TEST(ThemeScreen, ReOpenAtTheFirstPassLeavesOneTimer) {
    Lists l;
    l.add(contest("101", -5));
    l.add(contest("102", 100));
    l.open();
    EXPECT_EQ(l.requests, 2);
    EXPECT_TRUE(l.record("101").challengeOver);
    ASSERT_EQ(l.run("wait 3000"), "");
    EXPECT_EQ(int(l.record("102").contestEnd), 97);
    EXPECT_EQ(l.requests, 2);
}

// Garments of every walked contest turn ready within a second of their ready time; an entry complete
// with it opens the list anew, where its tab offers Submit.
TEST(ThemeScreen, GarmentsTurnReadyAndCompleteEntriesReOpen) {
    {
        Lists l;
        l.alignToSecond();
        Contest c = contest("101");
        c.started = true;
        l.add(c);
        l.garment("101", "dress", "production", 3000);
        l.garment("101", "top", "production", 3'601'000);
        Contest fw = contest("102");
        fw.fashionWeek = true;
        fw.started = true;
        l.add(fw);
        l.garment("102", "dress", "production", 2000);
        l.garment("102", "top", "production", 600'000);
        l.open();
        ASSERT_EQ(l.run("wait 1000"), "");
        EXPECT_EQ(l.record("102").outfits["dress"].status,
                  "ready");  // counted on a list that does not show it
        EXPECT_EQ(l.record("101").outfits["dress"].status, "production");
        ASSERT_EQ(l.run("wait 1000"), "");
        EXPECT_EQ(l.record("101").outfits["dress"].status, "ready");
        EXPECT_EQ(l.record("101").outfits["top"].status, "production");
        EXPECT_TRUE(l.shown(l.tab(1, "btnView")));
        // The dress ready and the top counting down: not complete, no re-open.
        EXPECT_EQ(l.requests, 1);
    }
    // One game at a time: the second starts once the first has gone.
    Lists m;
    m.alignToSecond();
    Contest d = contest("101");
    d.started = true;
    d.kinds = {"dress", "shoes"};
    m.add(d);
    m.garment("101", "dress", "production", 2000);
    m.record("101").outfits["dress"].timeStamp = std::to_string(m.now() + 2000);
    m.open();
    ASSERT_EQ(m.run("wait 1000"), "");
    EXPECT_EQ(m.requests, 2);
    EXPECT_TRUE(m.shown(m.tab(1, "btnSubmit")));
    EXPECT_GE(std::count(m.career.cancelled.begin(), m.career.cancelled.end(),
                         career::notificationId(m.record("101").outfits["dress"].timeStamp)),
              1);
}

// A reply that reorders the contests while the list is shown moves no time onto another contest's
// tab: each tab keeps showing its own contest's countdown.
TEST(ThemeScreen, TabsKeepTheirContestAfterAReorderedReply) {
    Lists l;
    l.add(contest("101", 5000));
    l.add(contest("102", 9000));
    l.open();
    G::runningContestIDs = {"102", "101"};
    l.record("101").contestEnd = 7201;
    ASSERT_EQ(l.run("wait 1000"), "");
    EXPECT_EQ(std::any_cast<std::string>(l.at(l.tab(1))->props().at("id")), "101");
    EXPECT_EQ(l.text(l.tab(1, "clock/txtTime")), "02:00:00");
    EXPECT_EQ(l.text(l.tab(2, "clock/txtTime")), "02:29:59");
}

// A submitted tab collapsed shows the voting countdown; expanded it offers the next entry with the
// Enter caption and the entry countdown; several may stand open; collapsing puts it back.
TEST(ThemeScreen, SubmittedTabExpands) {
    Lists l;
    Contest s = contest("101", 7200);
    s.votingEnd = 90'000;
    s.fee = {0, 150};
    l.add(s).submission = 2;
    l.add(contest("102"));
    l.open();
    EXPECT_EQ(l.text(l.tab(1, "clock1/txtTime")), "25:00:00");
    const double collapsed = l.at(l.tab(1))->height();
    ASSERT_EQ(l.run("tap " + l.tab(1, "btnExpand")), "");
    EXPECT_EQ(l.clip(l.tab(1))->currentFrame(), 3);
    EXPECT_EQ(l.clip(l.tab(1, "btnExpand"))->currentFrame(), 2);
    EXPECT_EQ(l.clip(l.tab(1, "clock"))->currentFrame(), 4);
    EXPECT_EQ(l.text(l.tab(1, "clock/txtTime")), "02:00:00");
    EXPECT_TRUE(l.shown(l.tab(1, "btnEnter")));
    EXPECT_EQ(l.text(l.tab(1, "btnEnter/txt")), other(36, "E"));
    EXPECT_EQ(l.clip(l.tab(1, "btnEnter"))->currentFrame(), 1);
    // The tab below moves down by the height gained.
    EXPECT_DOUBLE_EQ(l.at(l.tab(2))->y(), l.at(l.tab(1))->height());
    EXPECT_GT(l.at(l.tab(1))->height(), collapsed);
    ASSERT_EQ(l.run("tap " + l.tab(1, "btnEnter")), "");
    EXPECT_EQ(l.clip("addVotePopup")->currentLabel(), "deductionAlert");
    ASSERT_EQ(l.run("back\ntap " + l.tab(1, "btnExpand")), "");
    EXPECT_EQ(l.clip(l.tab(1))->currentFrame(), 2);
    EXPECT_DOUBLE_EQ(l.at(l.tab(2))->y(), collapsed);
}

// View opens the board; Submit cancels the main garment's notification and opens the board; Back
// leads to the hub; the list request goes out at every opening.
TEST(ThemeScreen, TapsAndBack) {
    Lists l;
    G::BASE_URL = "http://127.0.0.1:9";
    Contest c = contest("101");
    c.started = true;
    l.add(c);
    l.garment("101", "dress", "ready");
    l.record("101").outfits["dress"].timeStamp = "777";
    Contest v = contest("102");
    v.started = true;
    l.add(v);
    l.open();
    EXPECT_TRUE(ChallengeHelper::hasCurrentRequest());
    ChallengeHelper::restoreDefaults();
    l.career.cancelled.clear();
    ASSERT_EQ(l.run("tap " + l.tab(1, "btnSubmit")), "");
    EXPECT_EQ(l.current(), "challengeOrderScreen");
    EXPECT_EQ(G::contestId, "101");
    EXPECT_GE(std::count(l.career.cancelled.begin(), l.career.cancelled.end(), 777), 1);
    l.open();
    ASSERT_EQ(l.run("tap " + l.tab(2, "btnView")), "");
    EXPECT_EQ(l.current(), "challengeOrderScreen");
    EXPECT_EQ(G::contestId, "102");
    EXPECT_EQ(DocumentClass::PreviousScreen, "themeScreen");
    l.open();
    ASSERT_EQ(l.run("tap themeScreen/patch/btnBack"), "");
    EXPECT_EQ(l.current(), "challengeScreen");
    EXPECT_EQ(DocumentClass::PreviousScreen, "introScreen");
    ChallengeHelper::restoreDefaults();
}

// No tab to draw: the dialog says so; the first opening ever shows the introduction, later ones not.
TEST(ThemeScreen, EmptyListAndIntroduction) {
    Lists l;
    l.open();
    EXPECT_EQ(l.popupNow(), "addVotePopup");
    EXPECT_EQ(l.clip("addVotePopup")->currentLabel(), "overAlert");
    ASSERT_EQ(l.run("back"), "");
    G::isChallengeTutShown = false;
    l.add(contest("101"));
    l.open();
    EXPECT_EQ(l.popupNow(), "addChallengePopUp");
    EXPECT_EQ(l.clip("addChallengePopUp")->currentLabel(), "challenge");
    ASSERT_EQ(l.run("back"), "");
    l.open();
    EXPECT_FALSE(l.game().challengePopUp);
}

// The fashion-week list: its own walk (a first contest at exactly 0 leaves one tab at the top),
// descriptions, Enter again after an accepted upload, no scroll bar, the promo picture asked for on
// Enter and the introduction once for each new event name.
TEST(FashionThemeScreen, DifferencesFromTheContestList) {
    Lists l;
    l.add(contest("100"));  // an ordinary contest: not walked here
    Contest gone = contest("101", 0);
    gone.fashionWeek = true;
    l.add(gone);
    Contest fw = contest("102");
    fw.fashionWeek = true;
    fw.fee = {0, 150};
    l.add(fw).submission = 1;
    l.record("102").description = "Sparkle at <b>midnight</b>";
    l.record("102").eventPromo = "http://127.0.0.1:9/promo.png";
    G::spclThemeTapped = true;
    G::spclThemeName = "Paris Nights";
    l.open("fashionThemeScreen");
    ASSERT_EQ(l.current(), "fashionThemeScreen");
    EXPECT_EQ(l.popupNow(), "addChallengePopUp");
    EXPECT_EQ(l.clip("addChallengePopUp")->currentLabel(), "fashionWeek");
    EXPECT_EQ(G::FashionShowText, "Paris Nights");
    ASSERT_EQ(l.run("back"), "");
    EXPECT_FALSE(l.at(l.tab(1, "", "fashionThemeScreen")));
    ASSERT_TRUE(l.at(l.tab(2, "", "fashionThemeScreen")));
    EXPECT_DOUBLE_EQ(l.at(l.tab(2, "", "fashionThemeScreen"))->y(), 0);
    EXPECT_EQ(l.clip(l.tab(2, "", "fashionThemeScreen"))->currentFrame(), 1);
    EXPECT_TRUE(l.shown(l.tab(2, "btnEnter", "fashionThemeScreen")));
    EXPECT_TRUE(l.shown(l.tab(2, "patch", "fashionThemeScreen")));  // the band at every position
    EXPECT_EQ(l.text(l.tab(2, "txtDescription", "fashionThemeScreen")), "Sparkle at midnight");
    EXPECT_EQ(l.text("fashionThemeScreen/custDetail/txtTheme"), "Paris Nights");
    EXPECT_EQ(l.clip("fashionThemeScreen/patch")->currentLabel(), "fashionTheme");
    EXPECT_FALSE(l.at("fashionThemeScreen/track"));
    EXPECT_TRUE(l.at("fashionThemeScreen/mask"));

    ASSERT_EQ(l.run("tap " + l.tab(2, "btnEnter", "fashionThemeScreen")), "");
    EXPECT_EQ(ChallengeHelper::picturesInFlight(), 0u);  // the promo band is opened from the cache only
    EXPECT_EQ(l.clip("addVotePopup")->currentLabel(), "deductionAlert");
    ASSERT_EQ(l.run("tap addVotePopup/btnYes"), "");
    EXPECT_EQ(l.current(), "challengeOrderScreen");
    EXPECT_EQ(DocumentClass::PreviousScreen, "fashionThemeScreen");
    // The same event name again: no introduction.
    l.open("fashionThemeScreen");
    EXPECT_FALSE(l.game().challengePopUp);
}

// The background the picture cache holds shows behind the fashion-week tabs, and the event's header
// picture in the header; with none loaded the holders stay empty.
TEST(FashionThemeScreen, HeaderPictures) {
    Lists l;
    Contest fw = contest("102");
    fw.fashionWeek = true;
    l.add(fw);
    l.open("fashionThemeScreen");
    EXPECT_EQ(
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(l.at("fashionThemeScreen/challenge_bg"))
            ->numChildren(),
        0);
    G::currentBackGround = std::make_shared<platform::PixelBuffer>(40, 60, 0xff3366cc);
    G::specialPatch = std::make_shared<platform::PixelBuffer>(80, 20, 0xffcc3366);
    l.open("fashionThemeScreen");
    auto background = l.at("fashionThemeScreen/challenge_bg/picture");
    ASSERT_TRUE(background);
    EXPECT_DOUBLE_EQ(background->x(), -16);
    EXPECT_DOUBLE_EQ(background->y(), -198);
    auto header = l.at("fashionThemeScreen/custDetail/fashionPatch/bg/picture");
    ASSERT_TRUE(header);
    EXPECT_DOUBLE_EQ(header->width(), 800);
    EXPECT_DOUBLE_EQ(header->height(), 220);
    EXPECT_DOUBLE_EQ(l.at("fashionThemeScreen/challenge_bg")->y(),
                     l.at("fashionThemeScreen/custDetail")->y() + 115);
}
