// The past-contest list: the rank rules as a table, the rows the real screen draws from
// pastContestArray (stripe, medals, colours, promo bands in reply position), the one-time
// introduction, and a row's tap: refused off line, else the leaderboard request that ends on the
// leaderboard with its pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "contests/ChallengeHelper.h"
#include "contests/ContestRun.h"
#include "contests/pastList/PastListRules.h"
#include "fakes/FakeHttpServer.h"
#include "fakes/TestPictures.h"
#include "platform/display/Bitmap.h"
#include "shell/contestQueues/ContestQueues.h"

using contestrun::ContestRun;
using contestrun::other;

namespace {

using G = GameObj;

PastContestEntry past(const std::string& id, int32_t rank, const std::string& theme = "") {
    PastContestEntry e;
    e.contest_id = id;
    e.theme = theme.empty() ? "Theme " + id : theme;
    e.Themebackground = "bg/" + id + ".png";
    e.rank = rank;
    e.specialEvent = "no";
    return e;
}

struct PastList : ContestRun {
    PastList() { G::isLBTutShown = true; }
    void open() { navigate("pastThemeScreen", "challengeScreen"); }
    static std::string row(int n, const std::string& child = "") {
        return "pastThemeScreen/holder/container/contestTheme_" + std::to_string(n) +
               (child.empty() ? "" : "/" + child);
    }
    uint32_t colour(const std::string& path) {
        auto t = std::dynamic_pointer_cast<platform::TextField>(at(path));
        return t ? t->textColor() : 0xdeadbeef;
    }
    // A promo band in the picture cache, as the running-contest merge leaves it.
    std::string cachePromo(const std::string& file) {
        const std::filesystem::path dir = std::filesystem::path(dataDir()) / "MDV_PATCH";
        std::filesystem::create_directories(dir);
        std::ofstream(dir / file, std::ios::binary) << fakes::pngBytes(768, 120, 0xff3366cc);
        return "http://promo.example/bands/" + file;
    }
};

}  // namespace

TEST(PastListRules, RankLookAndBand) {
    struct Case {
        int32_t rank;
        std::string text;
        int frame;
        std::optional<uint32_t> colour;
    };
    const std::vector<Case> cases = {{0, "-", 4, std::nullopt},  {7, "7", 4, std::nullopt},
                                     {4, "4", 4, std::nullopt},  {1, "", 1, pastlist::kWhite},
                                     {2, "", 2, 0xFD007E},       {3, "", 3, pastlist::kWhite},
                                     {11, "11", 4, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        const pastlist::RankLook l = pastlist::rankLook(c.rank);
        EXPECT_EQ(l.rankText, c.text);
        EXPECT_EQ(l.bandFrame, c.frame);
        EXPECT_EQ(l.themeColour, c.colour);
        // The stripe on even rows; a medal or a promo band on any row.
        EXPECT_TRUE(pastlist::bandVisible(0, l, false));
        EXPECT_EQ(pastlist::bandVisible(1, l, false), c.frame != 4);
        EXPECT_TRUE(pastlist::bandVisible(1, l, true));
    }
    PastContestEntry fw = past("1", 0);
    fw.specialEvent = "yes";
    EXPECT_FALSE(pastlist::hasPromoBand(fw));
    fw.eventPromo = "http://x/p.png";
    EXPECT_TRUE(pastlist::hasPromoBand(fw));
    fw.specialEvent = "no";
    EXPECT_FALSE(pastlist::hasPromoBand(fw));
}

// Rows in reply order stacked without gaps; ranks, medals and colours on the real rows; the
// fashion-week contest keeps its place and gets its band (white texts) on an odd row; the band's
// texts, the counters and the introduction shown once ever.
TEST(PastThemeScreen, RowsRanksMedalsAndPromoBand) {
    PastList l;
    G::isLBTutShown = false;
    G::totalCoins = 1234;
    PastContestEntry fw = past("104", 6, "Night <b>Gala</b>");
    fw.specialEvent = "yes";
    fw.eventPromo = l.cachePromo("band_104.png");
    G::pastContestArray = {past("101", 0), past("102", 2), past("103", 7), fw, past("105", 3)};
    l.open();
    ASSERT_EQ(l.current(), "pastThemeScreen");
    ASSERT_EQ(l.run("wait 200"), "");

    double y = 0;
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        auto r = l.at(PastList::row(n));
        ASSERT_TRUE(r);
        EXPECT_DOUBLE_EQ(r->y(), y);
        y += r->height();
    }
    EXPECT_EQ(l.text(PastList::row(1, "txtRank")), "-");
    EXPECT_TRUE(l.shown(PastList::row(1, "votePatch")));
    EXPECT_EQ(l.clip(PastList::row(1, "votePatch"))->currentFrame(), 4);
    // Rank 2 on an odd row: the medal band shows, no rank text, the theme pink.
    EXPECT_TRUE(l.shown(PastList::row(2, "votePatch")));
    EXPECT_EQ(l.clip(PastList::row(2, "votePatch"))->currentFrame(), 2);
    EXPECT_EQ(l.text(PastList::row(2, "txtRank")), "");
    EXPECT_EQ(l.colour(PastList::row(2, "txtTheme")), pastlist::kPink);
    // Rank 7 follows the stripe (an even row).
    EXPECT_EQ(l.text(PastList::row(3, "txtRank")), "7");
    EXPECT_TRUE(l.shown(PastList::row(3, "votePatch")));
    EXPECT_NE(l.colour(PastList::row(3, "txtTheme")), pastlist::kWhite);
    // The fashion-week contest in its reply place, its band in, on an odd row.
    EXPECT_EQ(l.text(PastList::row(4, "txtTheme")), "Night Gala");
    EXPECT_TRUE(l.shown(PastList::row(4, "votePatch")));
    EXPECT_TRUE(l.at(PastList::row(4, "votePatch/fashionPatch/bg/promo")));
    EXPECT_EQ(l.colour(PastList::row(4, "txtTheme")), pastlist::kWhite);
    EXPECT_EQ(l.colour(PastList::row(4, "txtRank")), pastlist::kWhite);
    EXPECT_EQ(l.text(PastList::row(4, "txtRank")), "6");
    EXPECT_EQ(l.clip(PastList::row(5, "votePatch"))->currentFrame(), 3);
    EXPECT_EQ(l.colour(PastList::row(5, "txtTheme")), pastlist::kWhite);
    EXPECT_FALSE(l.at(PastList::row(1, "votePatch/fashionPatch/bg/promo")));

    EXPECT_EQ(l.clip("pastThemeScreen/patch")->currentLabel(), "leaderboard");
    EXPECT_EQ(l.text("pastThemeScreen/patch/txt"), other(5, "E"));
    EXPECT_EQ(l.text("pastThemeScreen/patch/txtTheme"), other(6, "D"));
    EXPECT_EQ(l.text("pastThemeScreen/patch/txtRank"), other(6, "F"));
    EXPECT_EQ(l.text("pastThemeScreen/patch/btnBack/txt"), other(34, "E"));
    EXPECT_EQ(l.text("pastThemeScreen/patch/gemCountMc/coins"), "1234");
    // The order board's shared promo picture, opened from the cache.
    EXPECT_TRUE(G::PromoPatch);

    // The introduction once, saved; not on the next opening.
    ASSERT_EQ(l.popupNow(), "addChallengePopUp");
    EXPECT_EQ(l.clip("addChallengePopUp")->currentLabel(), "winner");
    EXPECT_NE(l.storeText("Modivane").find("\"isLBTutShown\": true"), std::string::npos);
    ASSERT_EQ(l.run("back"), "");
    l.open();
    EXPECT_NE(l.popupNow(), "addChallengePopUp");

    ASSERT_EQ(l.run("tap pastThemeScreen/patch/btnBack"), "");
    EXPECT_EQ(l.current(), "challengeScreen");
    EXPECT_EQ(DocumentClass::PreviousScreen, "introScreen");
}

// A band the cache does not hold ends the run of bands: a later fashion-week row keeps its plain look.
TEST(PastThemeScreen, MissingPromoBandEndsTheBands) {
    PastList l;
    PastContestEntry first = past("201", 0), second = past("202", 0);
    first.specialEvent = second.specialEvent = "yes";
    first.eventPromo = "http://promo.example/bands/not_cached.png";
    second.eventPromo = l.cachePromo("band_202.png");
    G::pastContestArray = {past("200", 0), first, second};
    l.open();
    ASSERT_EQ(l.run("wait 200"), "");
    EXPECT_FALSE(l.shown(PastList::row(2, "votePatch")));
    EXPECT_FALSE(l.at(PastList::row(3, "votePatch/fashionPatch/bg/promo")));
}

TEST(PastThemeScreen, RowTapOffLineIsRefused) {
    PastList l;
    DocumentClass::netConnectionAvailable = false;
    G::pastContestArray = {past("101", 1)};
    l.open();
    const int before = G::noInternetCount;
    ASSERT_EQ(l.run("tap " + PastList::row(1, "btnVote")), "");
    EXPECT_EQ(G::noInternetCount, before + 1);
    EXPECT_EQ(l.calls("showNetConnectionAlert"), 1u);
    EXPECT_EQ(G::contestId, "");
    EXPECT_FALSE(ChallengeHelper::hasCurrentRequest());
}

// On line: the contest goes in hand, the leaderboard request goes out, its pictures load and the
// leaderboard opens over the list with the first entry's picture on page 1.
TEST(PastThemeScreen, RowTapOpensTheLeaderboard) {
    fakes::FakeHttpServer server;
    ASSERT_TRUE(server.ok());
    PastList l;
    G::BASE_URL = server.baseUrl();
    DocumentClass::netConnectionAvailable = true;
    nlohmann::json rows = nlohmann::json::array();
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        rows.push_back({{"contest_id", "102"},
                        {"rank", i + 1},
                        {"player_id", "p" + n},
                        {"player_name", "Player " + n},
                        {"player_image", ""},
                        {"score", 50 - i},
                        {"image_url", server.baseUrl() + "/entry_" + n + ".png"},
                        {"country_code", "FR"}});
        server.on("GET", "/entry_" + n + ".png",
                  fakes::FakeReply::bytes(fakes::pngBytes(60, 90, 0xff00aa00), "image/png"));
    }
    server.on("GET", "/uploads/leaderboard", fakes::FakeReply::json({{"result", rows}}));
    G::pastContestArray = {past("101", 0), past("102", 3, "City Lights")};
    l.open();
    ASSERT_EQ(l.run("tap " + PastList::row(2, "btnVote")), "");
    EXPECT_EQ(G::contestId, "102");
    EXPECT_EQ(G::themeName, "City Lights");
    EXPECT_EQ(G::currentBackGroundURL, "bg/102.png");
    ASSERT_EQ(l.run("wait 1500"), "");
    bool asked = false;
    for (const auto& r : server.requests())
        if (r.target == "/uploads/leaderboard&contest_id=102&lang=en&game_id=" + G::_gameId) asked = true;
    EXPECT_TRUE(asked);
    ASSERT_EQ(l.current(), "leaderBoardScreen");
    EXPECT_EQ(DocumentClass::PreviousScreen, "pastThemeScreen");
    EXPECT_TRUE(l.at("leaderBoardScreen/imageContainer/page_1/picture"));
    EXPECT_TRUE(l.at("leaderBoardScreen/imageContainer/page_2/picture"));
    EXPECT_EQ(l.text("leaderBoardScreen/playerDetail/txtName"), "Player 1");
    ContestQueues::instance().reset();
}
