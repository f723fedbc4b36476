// The replies of the voting-contest list, the vote count, vote pages, past contests, leaderboards and
// wins in a headless game: each on rows, no rows (the empty text and an empty list), a word, a body
// that is not JSON and a row that cannot be read; what each fills, where it leads, which alert it
// shows and what becomes of the loading overlay.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/registerAllScreens.h"
#include "contests/ContestFixture.h"
#include "fakes/TestPictures.h"
#include "shell/contestQueues/ContestQueues.h"
#include "shell/overlay/LoadingOverlay.h"
#include "support/TestGame.h"

using contesttest::json;
using contesttest::reply;

namespace {

struct ReplyRun : testgame::TestGame {
    ReplyRun() {
        // run answers an empty text on success. EXPECT is used because gtest's ASSERT macros
        // return from the function and do not compile in a constructor.
        EXPECT_EQ(run("wait 700"), "");
        ChallengeHelper::restoreDefaults();
        ContestQueues::instance().reset();
    }
    // This body runs before the TestGame base is destroyed, so the queue and the helper are
    // cleared while the game still exists.
    ~ReplyRun() {
        ContestQueues::instance().reset();
        ChallengeHelper::restoreDefaults();
    }
    // Each case starts from the overlay up and an empty record of calls.
    void begin() {
        services.log.clear();
        // The overlay goes up first so that finding it down afterwards proves the parser hid it,
        // and finding it up proves the parser left it alone.
        DocumentClass::getInstance()->showAnimation();
        screenBefore = DocumentClass::CurrentScreen;
        popupBefore = DocumentClass::CurrentPopup;
    }
    bool overlayUp() const { return GameObj::loadingVisible; }
    // The calls of the case, without the banner that every screen change shows or hides.
    std::vector<std::string> calls() const {
        // The log is filtered into a copy, so the comparison covers the remaining calls and their
        // order, and run.services.log itself stays complete.
        std::vector<std::string> out;
        for (const std::string& c : services.log.calls())
            if (c != "showBanner" && c != "hideBanner") out.push_back(c);
        return out;
    }
    std::string screenBefore, popupBefore;
};

// The texts of the reply variants every parser is tried on.
struct Variant {
    const char* what;
    std::string body;
};

// These parsers treat a word as a result without rows, unlike the running-contest merge, where a
// word changes nothing.
std::vector<Variant> noRows() {
    return {{"empty text", reply("")}, {"empty list", reply(json::array())}, {"a word", reply("ok")}};
}

const std::string kNotJson = "<html>502</html>";

json votingRow(const std::string& id, int images = 3) {
    return {{"contest_id", id},
            {"theme", "Theme " + id},
            {"themebackground", "bg/" + id + ".png"},
            {"award_for_voting", {{"g", 1}, {"c", 25}}},
            {"voting_ends_in_minutes", 5000},
            {"images_to_vote_on", images},
            {"special_event", "no"},
            {"event_promo", ""}};
}

using Calls = std::vector<std::string>;
// Compared as a whole with the logged line, so the event's name, its parameters and their order
// all count.
const char* const kNoMore = "triggerEvent MP - No More Challenges|Source|Voting Mode|1";

TEST(ContestReplies, VotingContestList) {
    ReplyRun run;
    // Rows: the list in reply order, the badge count, the voting list opened over a closed dialog.
    run.begin();
    json second = votingRow("v2", 0);
    second["event_promo"] = "promo/v2.png";
    second["special_event"] = "yes";
    ChallengeHelper::getThemeToVote(reply(json::array({votingRow("v1"), second})));
    ASSERT_EQ(GameObj::ContestArray.size(), 2u);
    EXPECT_EQ(GameObj::ContestArray[0].contest_id, "v1");
    EXPECT_EQ(GameObj::ContestArray[0].votingPrize.C, 25);
    EXPECT_EQ(GameObj::ContestArray[0].imageVoteNo, 3);
    EXPECT_EQ(GameObj::ContestArray[1].eventPromo, "promo/v2.png");
    EXPECT_EQ(GameObj::ContestArray[1].specialEvent, "yes");
    EXPECT_FALSE(GameObj::ContestArray[1].voteOver);
    // The badge counts contests, not pictures: the two rows offer 3 and 0 images, and the value is
    // 2.
    EXPECT_EQ(GameObj::ImagesAvailableForVote, 2);
    EXPECT_EQ(DocumentClass::CurrentScreen, "voteThemeScreen");
    EXPECT_EQ(DocumentClass::PreviousScreen, "challengeScreen");
    EXPECT_FALSE(run.overlayUp());
    EXPECT_EQ(run.calls(), Calls{});

    for (const Variant& v : noRows()) {
        SCOPED_TRACE(v.what);
        run.begin();
        ChallengeHelper::getThemeToVote(v.body);
        EXPECT_TRUE(GameObj::ContestArray.empty());
        EXPECT_EQ(GameObj::ImagesAvailableForVote, 0);
        // The order matters here: the event is logged before the alert opens.
        EXPECT_EQ(run.calls(), (Calls{kNoMore, "noContestPopUp"}));
        EXPECT_FALSE(run.overlayUp());
        EXPECT_EQ(DocumentClass::CurrentScreen, run.screenBefore);
    }

    // Not JSON: nothing at all, the overlay stays for the player to cancel.
    GameObj::ContestArray = {VotingContest{}};
    GameObj::ImagesAvailableForVote = 4;
    run.begin();
    ChallengeHelper::getThemeToVote(kNotJson);
    EXPECT_EQ(GameObj::ContestArray.size(), 1u);
    EXPECT_EQ(GameObj::ImagesAvailableForVote, 4);
    EXPECT_TRUE(run.overlayUp());
    EXPECT_EQ(run.calls(), Calls{});

    // A row that cannot be read: the rows before it stay, the no-contest alert, no voting list.
    json bad = votingRow("v2");
    bad.erase("award_for_voting");
    run.begin();
    ChallengeHelper::getThemeToVote(reply(json::array({votingRow("v1"), bad, votingRow("v3")})));
    EXPECT_EQ(GameObj::ContestArray.size(), 1u);
    // The badge takes the number of rows in the reply, 3, although reading stopped at the second
    // and the list holds just v1.
    EXPECT_EQ(GameObj::ImagesAvailableForVote, 3);
    // The event for no more challenges is missing here: a row that cannot be read brings up the
    // alert alone.
    EXPECT_EQ(run.calls(), Calls{"noContestPopUp"});
    EXPECT_FALSE(run.overlayUp());
    EXPECT_EQ(DocumentClass::CurrentScreen, run.screenBefore);
    // ... except on the contest list, where the overlay stays without an alert.
    DocumentClass::CurrentScreen = "themeScreen";
    run.begin();
    ChallengeHelper::getThemeToVote(reply(json::array({bad})));
    EXPECT_EQ(run.calls(), Calls{});
    EXPECT_TRUE(run.overlayUp());
}

TEST(ContestReplies, VoteCountOnly) {
    ReplyRun run;
    // The third row has nothing but an id and still counts, because the rows are not read. A word
    // or an empty result sets 0, while a body that is not JSON or has no result leaves the 9 put
    // in before the call.
    const std::pair<std::string, int> cases[] = {
        {reply(json::array({votingRow("a"), votingRow("b"), json{{"contest_id", "c"}}})), 3},
        {reply(""), 0},
        {reply(json::array()), 0},
        {reply("busy"), 0},
        {kNotJson, 9},
        {json{{"status", "ok"}}.dump(), 9},
    };
    for (const auto& [body, expected] : cases) {
        GameObj::ImagesAvailableForVote = 9;
        run.begin();
        ChallengeHelper::checkImagesToVote(body);
        EXPECT_EQ(GameObj::ImagesAvailableForVote, expected) << body;
        EXPECT_TRUE(run.overlayUp()) << "shows nothing";
        EXPECT_EQ(run.calls(), Calls{});
        // The same kind of reply fills this list in getThemeToVote; the count alone must leave it
        // empty.
        EXPECT_TRUE(GameObj::ContestArray.empty());
    }
}

json voteRow(int id) {
    return {{"id", id},
            {"image_name", "entry" + std::to_string(id)},
            {"likes", 4},
            {"image_url", "entries/" + std::to_string(id) + ".png"}};
}

TEST(ContestReplies, VotePage) {
    ReplyRun run;
    struct Case {
        int rows;
        int barpercent;
    };
    // The step of the bar is 100 divided by the number of pictures in whole numbers, so 4 give 25,
    // 3 give 33 and 1 gives 100.
    for (const Case c : {Case{4, 25}, Case{3, 33}, Case{1, 100}}) {
        SCOPED_TRACE(c.rows);
        json rows = json::array();
        for (int i = 0; i < c.rows; ++i) rows.push_back(voteRow(100 + i));
        run.begin();
        ChallengeHelper::getImageForVote(reply(rows));
        // voteCustURL holds either vote entries or a leaderboard. get_if gives null for the other
        // kind, which the assertion below turns into a plain failure.
        const auto* entries = std::get_if<std::vector<VoteImageEntry>>(&GameObj::voteCustURL);
        ASSERT_TRUE(entries);
        ASSERT_EQ(entries->size(), size_t(c.rows));
        EXPECT_EQ((*entries)[0].id, "100") << "a number id is kept as its decimal text";
        EXPECT_EQ((*entries)[0].image_name, "entry100");
        EXPECT_EQ((*entries)[0].likes, 4);
        // The generated names count from 0, so a page of four ends with image_3.
        EXPECT_EQ(entries->back().imageName, "image_" + std::to_string(c.rows - 1));
        EXPECT_FALSE((*entries)[0].isLoaded);
        EXPECT_EQ(GameObj::Barpercent, c.barpercent);
        // The pictures are loading under the overlay, its bar at the first step.
        ASSERT_TRUE(ContestQueues::instance().queue());
        EXPECT_EQ(ContestQueues::instance().queue()->size(), size_t(c.rows));
        EXPECT_TRUE(run.overlayUp());
        auto bar = std::dynamic_pointer_cast<platform::MovieClip>(
            DocumentClass::getInstance()->whitePatch->getDescendant("progressBar"));
        ASSERT_TRUE(bar);
        // The bar's frame number is used as its percentage, so the first step of a page of four is
        // frame 25.
        EXPECT_EQ(bar->currentFrame(), c.barpercent);
        EXPECT_EQ(run.calls(), Calls{"openImage " + GameObj::currentBackGroundURL});
        // Drops the queue with its pending pictures. Without this the next page would start beside
        // an old queue, and the later checks that there is none would fail.
        ContestQueues::instance().reset();
    }

    json bad = voteRow(7);
    bad.erase("image_url");
    std::vector<Variant> back = noRows();
    // The readable row in front does not save the page: one bad row sends the player back just as
    // an empty reply does.
    back.push_back({"a bad row", reply(json::array({voteRow(1), bad}))});
    for (const Variant& v : back) {
        SCOPED_TRACE(v.what);
        run.begin();
        ChallengeHelper::getImageForVote(v.body);
        EXPECT_FALSE(run.overlayUp());
        EXPECT_EQ(DocumentClass::CurrentScreen, "voteThemeScreen") << "back to the voting list";
        EXPECT_EQ(run.calls(), (Calls{"showNOImage", "triggerEvent No image available|Tap||1"}));
        EXPECT_FALSE(ContestQueues::instance().queue());
    }

    // A single default entry is put in so that an untouched list can be recognised. std::get
    // throws if the parser had switched to the other kind.
    GameObj::voteCustURL = std::vector<VoteImageEntry>{VoteImageEntry{}};
    run.begin();
    ChallengeHelper::getImageForVote(kNotJson);
    EXPECT_EQ(std::get<std::vector<VoteImageEntry>>(GameObj::voteCustURL).size(), 1u);
    EXPECT_TRUE(run.overlayUp());
    EXPECT_EQ(run.calls(), Calls{});
}

// The background key has a capital T here, unlike themebackground in the running and voting rows.
json pastRow(const std::string& id) {
    return {{"contest_id", id}, {"theme", "Past " + id}, {"Themebackground", "bg/" + id + ".png"},
            {"rank", 4},        {"event_types", "3"},    {"special_event", "no"},
            {"event_promo", ""}};
}

TEST(ContestReplies, PastContests) {
    ReplyRun run;
    // The rank may be missing and then reads as 0. The id may not: the row without one further
    // down makes the whole reply count as unreadable.
    json noRank = pastRow("p2");
    noRank.erase("rank");
    run.begin();
    ChallengeHelper::getPastContest(reply(json::array({pastRow("p1"), noRank})));
    ASSERT_EQ(GameObj::pastContestArray.size(), 2u);
    EXPECT_EQ(GameObj::pastContestArray[0].Themebackground, "bg/p1.png");
    EXPECT_EQ(GameObj::pastContestArray[0].rank, 4);
    EXPECT_EQ(GameObj::pastContestArray[0].eventType, "3");
    EXPECT_EQ(GameObj::pastContestArray[1].rank, 0) << "no rank";
    EXPECT_EQ(DocumentClass::CurrentScreen, "pastThemeScreen");
    EXPECT_EQ(DocumentClass::PreviousScreen, "challengeScreen");
    EXPECT_FALSE(run.overlayUp());
    EXPECT_EQ(run.calls(), Calls{});

    std::vector<Variant> none = noRows();
    // A good row before the bad one changes nothing for the player: the same alert appears and the
    // past list is not opened.
    none.push_back({"a bad row", reply(json::array({pastRow("p1"), json{{"theme", "no id"}}}))});
    for (const Variant& v : none) {
        SCOPED_TRACE(v.what);
        run.begin();
        ChallengeHelper::getPastContest(v.body);
        EXPECT_EQ(run.calls(), Calls{"noLeaderPopUp"});
        EXPECT_FALSE(run.overlayUp());
        EXPECT_EQ(DocumentClass::CurrentScreen, run.screenBefore);
    }
    run.begin();
    ChallengeHelper::getPastContest(kNotJson);
    EXPECT_TRUE(run.overlayUp());
    EXPECT_EQ(run.calls(), Calls{});
}

json leaderRow(int rank) {
    return {{"contest_id", "p1"},
            {"rank", rank},
            {"player_id", "pl" + std::to_string(rank)},
            {"player_name", "Player " + std::to_string(rank)},
            {"player_image", "players/" + std::to_string(rank) + ".png"},
            {"score", 9.5},
            {"image_url", "entries/" + std::to_string(rank) + ".png"},
            {"country_code", "PL"}};
}

TEST(ContestReplies, Leaderboard) {
    ReplyRun run;
    json rows = json::array();
    for (int rank = 1; rank <= 3; ++rank) rows.push_back(leaderRow(rank));
    run.begin();
    ChallengeHelper::getLeaderBoardDetail(reply(rows));
    const auto* board = std::get_if<std::vector<LeaderboardEntry>>(&GameObj::voteCustURL);
    ASSERT_TRUE(board) << "a leaderboard replaces the vote entries";
    ASSERT_EQ(board->size(), 3u);
    EXPECT_EQ((*board)[2].rank, 3);
    EXPECT_EQ((*board)[0].player_name, "Player 1");
    EXPECT_EQ((*board)[0].score, 9.5);
    EXPECT_EQ((*board)[0].country_code, "PL");
    // The same whole-number step as for vote pages: 100 / 3 = 33.
    EXPECT_EQ(GameObj::Barpercent, 33);
    ASSERT_TRUE(ContestQueues::instance().queue());
    EXPECT_EQ(ContestQueues::instance().queue()->size(), 3u);
    EXPECT_TRUE(run.overlayUp());
    ContestQueues::instance().reset();

    for (const Variant& v : noRows()) {
        SCOPED_TRACE(v.what);
        run.begin();
        ChallengeHelper::getLeaderBoardDetail(v.body);
        // An empty reply still switches voteCustURL to an empty leaderboard; std::get would throw
        // if the vote entries were left in it.
        EXPECT_TRUE(std::get<std::vector<LeaderboardEntry>>(GameObj::voteCustURL).empty());
        // Unlike the vote page, the leaderboard shows its own alert and stays on the current
        // screen.
        EXPECT_EQ(run.calls(), Calls{"showNOImageLB"});
        EXPECT_FALSE(run.overlayUp());
        EXPECT_EQ(DocumentClass::CurrentScreen, run.screenBefore);
    }

    // Not JSON, or a row that cannot be read: nothing changes, the overlay stays to be cancelled.
    json bad = leaderRow(2);
    // A rank that is a word cannot be read. The good row before it is dropped as well, where the
    // voting list would have kept it.
    bad["rank"] = "second";
    for (const std::string& body : {kNotJson, reply(json::array({leaderRow(1), bad}))}) {
        // Starting from vote entries makes a change visible twice over: a switch to a leaderboard
        // makes std::get throw below, and a changed list has another size.
        GameObj::voteCustURL = std::vector<VoteImageEntry>{VoteImageEntry{}};
        run.begin();
        ChallengeHelper::getLeaderBoardDetail(body);
        EXPECT_EQ(std::get<std::vector<VoteImageEntry>>(GameObj::voteCustURL).size(), 1u) << body;
        EXPECT_TRUE(run.overlayUp());
        EXPECT_EQ(run.calls(), Calls{});
        EXPECT_FALSE(ContestQueues::instance().queue());
    }
}

// The amounts are passed as JSON values so that a case can send a negative or a fraction. They
// stand under the capital keys C and G inside "wins".
json winRow(const std::string& id, json c, json g) {
    return {{"contest_id", id},
            {"wins", {{"theme", "Won " + id}, {"score", 88}, {"position", 2}, {"C", c}, {"G", g}}}};
}

TEST(ContestReplies, Wins) {
    ReplyRun run;
    run.begin();
    // The second row has amounts that cannot be used, -20 and 1.5. They become 0, and the win
    // itself is still listed.
    ChallengeHelper::getPrizes(reply(json::array({winRow("w1", 500, 5), winRow("w2", -20, 1.5)})));
    ASSERT_EQ(GameObj::prizeArray.size(), 2u);
    EXPECT_EQ(GameObj::prizeArray[0].theme, "Won w1");
    EXPECT_EQ(GameObj::prizeArray[0].position, 2);
    EXPECT_EQ(GameObj::prizeArray[0].winsC, 500);
    EXPECT_EQ(GameObj::prizeArray[0].winsG, 5);
    EXPECT_EQ(GameObj::prizeArray[0].score, 88);
    EXPECT_EQ(GameObj::prizeArray[1].winsC, 0) << "a negative amount reads as 0";
    EXPECT_EQ(GameObj::prizeArray[1].winsG, 0) << "a fraction reads as 0";
    EXPECT_EQ(DocumentClass::CurrentPopup, "addChallengeRewardPopUp");
    EXPECT_FALSE(run.overlayUp());
    EXPECT_EQ(run.calls(), Calls{});

    for (const Variant& v : noRows()) {
        SCOPED_TRACE(v.what);
        run.begin();
        ChallengeHelper::getPrizes(v.body);
        // The two wins of the case before are cleared, with no alert and no dialog.
        EXPECT_TRUE(GameObj::prizeArray.empty());
        EXPECT_FALSE(run.overlayUp()) << "hidden, also when another request put it up";
        EXPECT_EQ(run.calls(), Calls{});
        EXPECT_EQ(DocumentClass::CurrentPopup, run.popupBefore);
    }

    json noPosition = winRow("w2", 1, 1);
    noPosition["wins"].erase("position");
    run.begin();
    ChallengeHelper::getPrizes(reply(json::array({winRow("w1", 1, 1), noPosition})));
    // The win before the unreadable row stays in the list, but the reward dialog gives way to the
    // alert.
    EXPECT_EQ(GameObj::prizeArray.size(), 1u);
    EXPECT_EQ(run.calls(), Calls{"noContestPopUp"});
    EXPECT_FALSE(run.overlayUp());

    run.begin();
    ChallengeHelper::getPrizes(kNotJson);
    // The one win is left over from the case before, so a size of 1 means this reply touched
    // nothing.
    EXPECT_EQ(GameObj::prizeArray.size(), 1u);
    EXPECT_TRUE(run.overlayUp());
    EXPECT_EQ(run.calls(), Calls{});
}

}  // namespace

namespace {

// The leaderboard as far as the picture cache is concerned: it counts the backgrounds it is given.
struct BoardProbe : Screen {
    explicit BoardProbe(ScreenContext& c) : Screen(c, "", "leaderBoardScreen") {}
    void loadBg() override {
        ++shown;
        picture = GameObj::currentBackGround;
    }
    // The game creates and owns the screen, so the test has no object to ask. Static members carry
    // the count and the picture out, and they have to be reset by hand.
    static inline int shown = 0;
    static inline platform::SharedPixels picture;
};

}  // namespace

TEST(ContestPictures, ABackgroundLoadedWhileTheLeaderboardIsCurrentIsShownOnIt) {
    testgame::Options o;
    o.screens = [](ScreenCatalogue& c) {
        registerAllScreens(c);
        // Added under the leaderboard's name after all the screens are registered, so that the
        // probe takes the real screen's place. The count of 1 further down confirms that the probe
        // was the one called.
        c.add("leaderBoardScreen", [](ScreenContext& ctx, const std::string&) -> ScreenPtr {
            return std::make_shared<BoardProbe>(ctx);
        });
    };
    testgame::TestGame run(o);
    ASSERT_EQ(run.run("wait 700"), "");
    BoardProbe::shown = 0;
    // The picture is put into the cache folder of the game's own data directory, so opening it
    // needs no server.
    std::filesystem::create_directories(run.dataDir() + "/MDV_BG");
    ASSERT_TRUE(fakes::writePng(run.dataDir() + "/MDV_BG/board.png", 3, 2, 0xff00aa00));
    // The pictures finish on this game's loop, so the wait has to drive that loop.
    auto settle = [&] {
        return fakes::runUntil(run.host().loop(), [] { return ChallengeHelper::picturesInFlight() == 0; });
    };

    NavigationEvent e(NavigationEvent::CHANGE_SCREEN,
                      NavigationEvent::screen("leaderBoardScreen", "pastThemeScreen"), true);
    run.game().dispatchEvent(e);
    ASSERT_EQ(DocumentClass::CurrentScreen, "leaderBoardScreen");
    // The file name alone leads to the cached MDV_BG/board.png; the host is not contacted.
    ChallengeHelper::openImage("https://pictures.example/themes/board.png");
    ASSERT_TRUE(settle());
    EXPECT_EQ(BoardProbe::shown, 1);
    ASSERT_TRUE(BoardProbe::picture);
    EXPECT_EQ(BoardProbe::picture->width, 3);

    // Another screen current: the field changes, the leaderboard is not called.
    DocumentClass::CurrentScreen = "pastThemeScreen";
    // Emptied so that the check below proves the picture was loaded again, while the probe's count
    // stays at 1.
    GameObj::currentBackGround = nullptr;
    ChallengeHelper::openImage("MDV_BG/board.png");
    ASSERT_TRUE(settle());
    EXPECT_TRUE(GameObj::currentBackGround);
    EXPECT_EQ(BoardProbe::shown, 1);
    // The static would otherwise hold the pixels after the game of this test is gone.
    BoardProbe::picture = nullptr;
    ChallengeHelper::restoreDefaults();
}
