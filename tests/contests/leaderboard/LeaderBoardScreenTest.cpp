// The leaderboard: its page rules as tables, and on the real screen the first page, turns by swipe
// and arrow with the slide (a turn asked during it ignored), the entries each turn lands on, the
// interstitial offered at every tenth completed turn, a single entry, player icons (only the load of
// the page on show gets in), the theme background, and a screen dropped without removeListeners.
#include <gtest/gtest.h>

#include "contests/ContestRun.h"
#include "contests/leaderboard/LeaderBoardRules.h"
#include "contests/leaderboard/LeaderBoardScreen.h"
#include "fakes/FakeHttpServer.h"
#include "fakes/TestPictures.h"
#include "platform/anim/Tween.h"
#include "platform/display/Bitmap.h"
#include "shell/contestQueues/ContestQueues.h"

using contestrun::ContestRun;
using contestrun::other;

namespace {

using G = GameObj;

LeaderboardEntry entry(int rank, const std::string& name, const std::string& country = "",
                       const std::string& icon = "") {
    LeaderboardEntry e;
    e.contest_id = "101";
    e.rank = rank;
    e.player_id = "id-" + name;
    e.player_name = name;
    e.player_image = icon;
    e.score = 100 - rank;
    e.country_code = country;
    return e;
}

struct Board : ContestRun {
    explicit Board(std::vector<LeaderboardEntry> entries) {
        G::voteCustURL = std::move(entries);
        G::themeName = "Garden Party";
    }
    ~Board() { ContestQueues::instance().reset(); }
    void open() { navigate("leaderBoardScreen", "pastThemeScreen"); }
    std::shared_ptr<LeaderBoardScreen> screen() { return live<LeaderBoardScreen>("leaderBoardScreen"); }
    double stripX() { return at("leaderBoardScreen/imageContainer")->x(); }
    int frame(const std::string& child) { return clip("leaderBoardScreen/" + child)->currentFrame(); }
    std::string name() { return text("leaderBoardScreen/playerDetail/txtName"); }
    bool arrow(const char* which) { return shown(std::string("leaderBoardScreen/") + which); }
    // A turn by the driver's swipe, let run to its end.
    std::string swipe(const char* direction) { return run(std::string("swipe ") + direction + "\nwait 400"); }
    size_t adverts() { return calls("showInterStitial"); }
};

}  // namespace

TEST(LeaderBoardRules, TurnsArrowsDotsRanksAndIcons) {
    struct Turn {
        int page, pages, direction;
        bool turning;
        int target;
    };
    for (const Turn& t : std::vector<Turn>{{1, 3, -1, false, 2},
                                           {2, 3, 1, false, 1},
                                           {1, 3, 1, false, 0},
                                           {3, 3, -1, false, 0},
                                           {2, 3, -1, true, 0},
                                           {2, 3, 0, false, 0},
                                           {1, 1, -1, false, 0}}) {
        SCOPED_TRACE(std::to_string(t.page) + "/" + std::to_string(t.pages) + " " +
                     std::to_string(t.direction));
        EXPECT_EQ(leaderboard::turnTarget(t.page, t.pages, t.direction, t.turning), t.target);
    }
    EXPECT_DOUBLE_EQ(leaderboard::stripX(1), -16);
    EXPECT_DOUBLE_EQ(leaderboard::stripX(3), -1616);

    struct DotCase {
        int page, pages, frame, marked;
    };
    for (const DotCase& d : std::vector<DotCase>{{1, 1, 1, 1},
                                                 {3, 4, 4, 3},
                                                 {10, 10, 10, 10},
                                                 {10, 13, 10, 10},
                                                 {11, 13, 3, 1},
                                                 {13, 13, 3, 3},
                                                 {20, 25, 10, 10},
                                                 {21, 25, 5, 1}}) {
        SCOPED_TRACE(std::to_string(d.page) + "/" + std::to_string(d.pages));
        const leaderboard::Dots dots = leaderboard::dots(d.page, d.pages);
        EXPECT_EQ(dots.frame, d.frame);
        EXPECT_EQ(dots.marked, d.marked);
    }
    for (auto [page, pages, left, right] : std::vector<std::tuple<int, int, bool, bool>>{
             {1, 1, false, false}, {1, 4, false, true}, {2, 4, true, true}, {4, 4, true, false}}) {
        EXPECT_EQ(leaderboard::arrows(page, pages).left, left);
        EXPECT_EQ(leaderboard::arrows(page, pages).right, right);
    }
    for (auto [rank, frame] :
         std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 4}, {0, 4}, {-1, 4}})
        EXPECT_EQ(leaderboard::rankFrame(rank), frame) << rank;
    for (auto [address, loads] :
         std::vector<std::pair<std::string, bool>>{{"https://lh3.googleusercontent.com/a/pic.jpg", true},
                                                   {"HTTP://google.example/p.png", true},
                                                   {"http://example.com/p.png", false},
                                                   {"", false},
                                                   {"google/../../settings.json", false},
                                                   {"file:///google/p.png", false},
                                                   {"ftp://google.com/p.png", false}})
        EXPECT_EQ(leaderboard::loadsIcon(address), loads) << address;
}

// The first page, then turns by swipe and arrow: the strip's place, the entry each lands on (rank,
// score, name, flag), the dots and the arrows; swipes past either end and a turn during the slide do
// nothing.
TEST(LeaderBoardScreen, TurnsLandOnTheirEntries) {
    Board b({entry(1, "Ava", "US"), entry(5, "Noor", ""), entry(2, "Mika", "ZZ")});
    b.open();
    ASSERT_EQ(b.current(), "leaderBoardScreen");
    EXPECT_EQ(b.text("leaderBoardScreen/themeMC/txtEvent"), other(38, "O") + "Garden Party");
    EXPECT_EQ(b.text("leaderBoardScreen/btnBack/txt"), other(34, "E"));
    EXPECT_EQ(b.name(), "Ava");
    EXPECT_EQ(b.text("leaderBoardScreen/playerDetail/txtRate"), other(38, "H") + "99");
    EXPECT_EQ(b.frame("playerDetail/rankMC"), 1);
    EXPECT_EQ(b.clip("leaderBoardScreen/playerDetail/flagThumb")->currentLabel(), "c_US");
    EXPECT_EQ(b.frame("pageBar"), 3);
    EXPECT_EQ(b.frame("pageBar/dot1"), 2);
    EXPECT_EQ(b.frame("pageBar/dot2"), 1);
    EXPECT_FALSE(b.arrow("leftArrow"));
    EXPECT_TRUE(b.arrow("rightArrow"));
    EXPECT_EQ(b.frame("mc_Bg"), 2);
    for (int p = 1; p <= 3; ++p)
        EXPECT_DOUBLE_EQ(b.at("leaderBoardScreen/imageContainer/page_" + std::to_string(p))->x(),
                         800.0 * (p - 1));
    EXPECT_DOUBLE_EQ(b.stripX(), -16);

    ASSERT_EQ(b.swipe("right"), "");
    EXPECT_EQ(b.screen()->currentPage(), 1);
    EXPECT_DOUBLE_EQ(b.stripX(), -16);

    // A swipe to the left, and a second one during the slide, which is ignored.
    ASSERT_EQ(b.run("swipe left\nwait 100"), "");
    EXPECT_EQ(b.frame("pageBar/dot2"), 2);
    EXPECT_EQ(b.frame("pageBar/dot1"), 1);
    EXPECT_EQ(b.name(), "Ava");  // the strip is still moving
    ASSERT_EQ(b.run("swipe left\nwait 400"), "");
    EXPECT_EQ(b.screen()->currentPage(), 2);
    EXPECT_DOUBLE_EQ(b.stripX(), -816);
    EXPECT_EQ(b.name(), "Noor");
    EXPECT_EQ(b.frame("playerDetail/rankMC"), 4);
    EXPECT_EQ(b.frame("playerDetail/flagThumb"), 1);
    EXPECT_TRUE(b.arrow("leftArrow"));
    EXPECT_TRUE(b.arrow("rightArrow"));

    ASSERT_EQ(b.run("tap leaderBoardScreen/rightArrow\nwait 400"), "");
    EXPECT_DOUBLE_EQ(b.stripX(), -1616);
    EXPECT_EQ(b.name(), "Mika");
    EXPECT_EQ(b.frame("playerDetail/rankMC"), 2);
    EXPECT_EQ(b.frame("playerDetail/flagThumb"), 1);  // a code the flags lack
    EXPECT_EQ(b.frame("pageBar/dot3"), 2);
    EXPECT_FALSE(b.arrow("rightArrow"));
    ASSERT_EQ(b.swipe("left"), "");
    EXPECT_EQ(b.screen()->currentPage(), 3);

    ASSERT_EQ(b.run("tap leaderBoardScreen/leftArrow\nwait 400"), "");
    EXPECT_EQ(b.name(), "Noor");
    ASSERT_EQ(b.run("tap leaderBoardScreen/btnBack"), "");
    EXPECT_EQ(b.current(), "pastThemeScreen");
    EXPECT_EQ(DocumentClass::PreviousScreen, "challengeScreen");
}

// Every tenth completed turn, in any mix of directions, offers the interstitial and the count
// starts again; a new opening starts it from 0 too.
TEST(LeaderBoardScreen, TenthTurnOffersTheInterstitial) {
    Board b({entry(1, "Ava"), entry(2, "Noor")});
    b.open();
    const char* turns[] = {"left", "right"};
    for (int i = 0; i < 9; ++i) ASSERT_EQ(b.swipe(turns[i % 2]), "");
    EXPECT_EQ(b.adverts(), 0u);
    ASSERT_EQ(b.run("tap leaderBoardScreen/leftArrow\nwait 400"), "");
    EXPECT_EQ(b.adverts(), 1u);
    for (int i = 0; i < 9; ++i) ASSERT_EQ(b.swipe(turns[i % 2]), "");
    EXPECT_EQ(b.adverts(), 1u);
    ASSERT_EQ(b.swipe("right"), "");
    EXPECT_EQ(b.adverts(), 2u);

    for (int i = 0; i < 5; ++i) ASSERT_EQ(b.swipe(turns[i % 2]), "");
    b.open();
    for (int i = 0; i < 5; ++i) ASSERT_EQ(b.swipe(turns[i % 2]), "");
    EXPECT_EQ(b.adverts(), 2u);
}

TEST(LeaderBoardScreen, SingleEntryHasNoTurns) {
    Board b({entry(4, "Ava", "FR")});
    b.open();
    EXPECT_FALSE(b.arrow("leftArrow"));
    EXPECT_FALSE(b.arrow("rightArrow"));
    EXPECT_TRUE(b.shown("leaderBoardScreen/pageBar"));
    EXPECT_EQ(b.frame("pageBar"), 1);
    EXPECT_EQ(b.frame("pageBar/dot1"), 2);
    ASSERT_EQ(b.swipe("left"), "");
    ASSERT_EQ(b.swipe("right"), "");
    EXPECT_DOUBLE_EQ(b.stripX(), -16);
    EXPECT_EQ(b.screen()->currentPage(), 1);
    EXPECT_EQ(b.frame("playerDetail/rankMC"), 4);
}

// An icon from a web address with "google" in it shows 150 x 150 centred in pic; one that arrives
// after its page has been turned away is dropped, and the new page keeps its stand-by picture.
TEST(LeaderBoardScreen, IconsOfThePageOnShowOnly) {
    fakes::FakeHttpServer server;
    ASSERT_TRUE(server.ok());
    const std::string png = fakes::pngBytes(40, 40, 0xffcc3366);
    server.on("GET", "/google/fast.png", fakes::FakeReply::bytes(png, "image/png"));
    server.on("GET", "/google/slow.png", fakes::FakeReply::bytes(png, "image/png").after(600));
    const std::string base = server.baseUrl();
    {
        Board b({entry(1, "Ava", "", base + "/google/fast.png"),
                 entry(2, "Noor", "", "http://example.com/x.png")});
        b.open();
        ASSERT_EQ(b.run("wait 500"), "");
        auto icon = b.at("leaderBoardScreen/playerDetail/userThumb/pic/icon");
        ASSERT_TRUE(icon);
        EXPECT_TRUE(b.shown("leaderBoardScreen/playerDetail/userThumb/pic"));
        EXPECT_FALSE(b.shown("leaderBoardScreen/playerDetail/userThumb/defaultPic"));
        EXPECT_DOUBLE_EQ(icon->x(), -75);
        EXPECT_DOUBLE_EQ(icon->y(), -75);
        EXPECT_DOUBLE_EQ(icon->width(), 150);
        EXPECT_TRUE(std::dynamic_pointer_cast<platform::Bitmap>(icon)->smoothing());
        EXPECT_TRUE(G::PlayerIcon);
        // An address without "google": the stand-by picture, nothing loaded.
        ASSERT_EQ(b.swipe("left"), "");
        EXPECT_FALSE(b.at("leaderBoardScreen/playerDetail/userThumb/pic/icon"));
        EXPECT_TRUE(b.shown("leaderBoardScreen/playerDetail/userThumb/defaultPic"));
    }
    G::PlayerIcon = nullptr;
    Board b({entry(1, "Ava", "", base + "/google/slow.png"), entry(2, "Noor")});
    b.open();
    ASSERT_EQ(b.run("swipe left\nwait 2000"), "");
    EXPECT_EQ(b.name(), "Noor");
    EXPECT_FALSE(b.at("leaderBoardScreen/playerDetail/userThumb/pic/icon"));
    EXPECT_TRUE(b.shown("leaderBoardScreen/playerDetail/userThumb/defaultPic"));
    EXPECT_FALSE(G::PlayerIcon);
}

// The theme background, each time the newest; the default background until then.
TEST(LeaderBoardScreen, ThemeBackgroundReplacesTheDefault) {
    Board b({entry(1, "Ava")});
    b.open();
    EXPECT_TRUE(b.shown("leaderBoardScreen/mc_Bg"));
    auto plain = [](uint32_t argb) {
        auto px = std::make_shared<platform::PixelBuffer>(16, 16);
        for (uint32_t& p : px->pixels) p = argb;
        return platform::SharedPixels(px);
    };
    G::currentBackGround = plain(0xffff0000);
    b.screen()->loadBg();
    G::currentBackGround = plain(0xff00ff00);
    b.screen()->loadBg();
    auto holder = b.node<platform::DisplayObjectContainer>("leaderBoardScreen/challenge_bg");
    ASSERT_EQ(holder->numChildren(), 1);
    auto picture = std::dynamic_pointer_cast<platform::Bitmap>(holder->getChildAt(0));
    ASSERT_TRUE(picture);
    EXPECT_DOUBLE_EQ(picture->x(), 0);
    EXPECT_DOUBLE_EQ(picture->width(), 800);
    EXPECT_DOUBLE_EQ(picture->height(), 1420);
    EXPECT_EQ(picture->bitmapData()->pixels().at(400, 700), 0xff00ff00u);
    EXPECT_FALSE(b.shown("leaderBoardScreen/mc_Bg"));
}

// The container drops the leaderboard without removeListeners: the slide under way stops and the
// screen, though still held, answers no more swipes.
TEST(LeaderBoardScreen, DroppedScreenEndsItsListenersAndSlide) {
    Board b({entry(1, "Ava"), entry(2, "Noor"), entry(3, "Mika")});
    b.open();
    auto held = b.screen();
    ASSERT_EQ(b.run("swipe left\nwait 100"), "");
    auto strip = held->getChildByName("imageContainer");
    ASSERT_TRUE(platform::Tween::isTweening(strip.get()));
    b.navigate("pastThemeScreen", "challengeScreen");
    EXPECT_FALSE(b.screen());
    EXPECT_FALSE(platform::Tween::isTweening(strip.get()));
    const double x = strip->x();
    ASSERT_EQ(b.run("wait 1000"), "");
    platform::SwipeEvent swipe(-1, 0);
    strip->dispatchEvent(swipe);
    ASSERT_EQ(b.run("wait 1000"), "");
    EXPECT_DOUBLE_EQ(strip->x(), x);
    EXPECT_EQ(held->currentPage(), 2);
    EXPECT_EQ(b.adverts(), 0u);
}
