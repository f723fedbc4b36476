// The daily bonus: the day counting against (last time, day count, elapsed, server answer,
// tutorial, network) and whether the popup opens; the popup's crediting once per day; the date
// check answered by a loopback server in a real run.
#include <gtest/gtest.h>

#include "fakes/FakeHttpServer.h"
#include "fakes/LoopRunner.h"
#include "platform/assets/Bind.h"
#include "platform/display/TextField.h"
#include "platform/net/Http.h"
#include "shell/ShellSeams.h"
#include "shell/dailyBonus/DailyBonusRules.h"
#include "shell/dailyBonus/DailyBonusScreen.h"
#include "shell/hub/ChallengeScreen.h"
#include "support/TestGame.h"

using namespace platform;
using dailybonus::DateReply;
using dailybonus::kDayMs;

namespace {

constexpr int64_t T = 1'800'000'000'000;  // a window start
// One hour in milliseconds; 24 of them make 86,400,000, so 23 * H falls inside a day, 25 * H just
// past one and 49 * H just past two.
constexpr int64_t H = 3'600'000;

// The game's statics at their start values for the rules, and again after them.
using Fresh = testgame::StaticsReset;

}  // namespace

// Only a text other than OK counts as a rejection. A body without a text result, such as a number
// under the key or a missing key, is unreadable instead. The two must stay apart because countDay
// can set notError for a rejection but leaves it false for an unreadable reply.
TEST(DailyBonusRules, ReadsOnlyAnObjectWithATextResult) {
    struct Case {
        std::string body;
        DateReply reply;
    };
    // A reply that says OK but is nested past the reader's depth or larger than a reply may be is
    // unreadable like any other broken one.
    const std::string deep = R"({"result":"OK","x":)" + std::string(200, '[') + std::string(200, ']') + "}";
    // 3u << 20 gives 3,145,728 filler characters, closed by a quote and a brace. The JSON is
    // therefore well formed, and only its size can make it unreadable.
    const std::string huge = R"({"result":"OK","x":")" + std::string(3u << 20, 'x') + "\"}";
    for (const Case& c :
         {Case{R"({"result":"OK"})", DateReply::Accepted}, Case{R"({"result":"NO"})", DateReply::Rejected},
          Case{"", DateReply::Unreadable}, Case{"not a date", DateReply::Unreadable},
          Case{"[1,2]", DateReply::Unreadable}, Case{R"({"result":1})", DateReply::Unreadable},
          Case{R"({"status":"OK"})", DateReply::Unreadable}, Case{deep, DateReply::Unreadable},
          Case{huge, DateReply::Unreadable}})
        EXPECT_EQ(dailybonus::readDateReply(c.body), c.reply) << c.body.substr(0, 80);
}

// A next day is counted only when more than one and less than two days have passed. It moves
// lastTime by exactly one day and not to the present: 25 hours after T gives T + kDayMs, with an
// hour of the new window already used. A restart puts lastTime at the present instead, so 49 hours
// after T gives T + 49 * H and day 1.
TEST(DailyBonusRules, CountsTheDaysOfARun) {
    struct Case {
        const char* what;
        // 0 stands for a player who has no counted day yet.
        int64_t lastTime;
        int days;
        int64_t elapsed;
        DateReply reply;
        bool tutorial, online;
        // expected
        int64_t lastAfter;
        // The first visit becomes day 1 even while the tutorial is unseen, and an offline day is
        // counted too; both conditions hold back the popup, not the count.
        int daysAfter;
        // Despite its name, notError is expected true after a rejected date that falls past the
        // current day. The same rejection one hour into the day leaves it false.
        bool notError, popup;
    };
    const Case cases[] = {
        {"first visit, tutorial unseen", 0, 0, 0, DateReply::Accepted, false, true, T, 1, false, false},
        {"first visit, tutorial seen", 0, 0, 0, DateReply::Accepted, true, true, T, 1, false, true},
        {"25 hours later: next day", T, 1, 25 * H, DateReply::Accepted, true, true, T + kDayMs, 2, false,
         true},
        {"next day offline: counted, no popup", T, 1, 25 * H, DateReply::Accepted, true, false, T + kDayMs, 2,
         false, false},
        {"49 hours later: restart", T, 3, 49 * H, DateReply::Accepted, true, true, T + 49 * H, 1, false,
         true},
        {"exactly two days: restart", T, 3, 2 * kDayMs, DateReply::Accepted, true, true, T + 2 * kDayMs, 1,
         false, true},
        {"within the day: nothing", T, 2, 23 * H, DateReply::Accepted, true, true, T, 2, false, false},
        {"exactly one day: nothing", T, 2, kDayMs, DateReply::Accepted, true, true, T, 2, false, false},
        {"clock set back: nothing", T, 2, -5 * kDayMs, DateReply::Accepted, true, true, T, 2, false, false},
        {"after day 5: restart", T, 5, 25 * H, DateReply::Accepted, true, true, T + 25 * H, 1, false, true},
        {"clock far ahead: restart", T, 2, 400 * kDayMs, DateReply::Accepted, true, true, T + 400 * kDayMs, 1,
         false, true},
        {"rejected date", T, 1, 25 * H, DateReply::Rejected, true, true, T, 1, true, false},
        {"rejected within the day: no change at all", T, 1, H, DateReply::Rejected, true, true, T, 1, false,
         false},
        {"unreadable reply", T, 1, 25 * H, DateReply::Unreadable, true, true, T, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs its own reset: the rejected row leaves notError true, and the row after
        // it expects false.
        Fresh fresh;
        GameObj::lastTime = c.lastTime;
        GameObj::daysCount = c.days;
        GameObj::bonusReceived.assign(6, false);
        // Marks the days reached so far as received. A row that restarts at day 1 and expects a
        // popup thus begins with that day's mark set: after day 5, marks 1 to 5 are all true. The
        // limit of 5 keeps the index inside the six entries; entry 0 belongs to no day.
        for (int d = 1; d <= c.days && d <= 5; ++d) GameObj::bonusReceived[size_t(d)] = true;
        DocumentClass::netConnectionAvailable = c.online;
        GameObj::isTutorialShown = c.tutorial;
        // A first visit has no last time to add to, so it is placed at T, which is also the
        // lastAfter those rows expect.
        const int64_t now = (c.lastTime == 0 ? T : c.lastTime) + c.elapsed;
        const bool passed = dailybonus::countDay(c.reply, now);
        // bonusCondition has to come after countDay, since it judges the day count and marks that
        // countDay has just left behind.
        const bool popup = passed && GameObj::isTutorialShown && dailybonus::bonusCondition();
        EXPECT_EQ(GameObj::lastTime, c.lastAfter);
        EXPECT_EQ(int(GameObj::daysCount), c.daysAfter);
        EXPECT_EQ(GameObj::notError, c.notError);
        EXPECT_EQ(popup, c.popup);
    }
}

TEST(DailyBonusRules, ARejectedDateBlocksThePopupForTheRun) {
    Fresh fresh;
    DocumentClass::netConnectionAvailable = true;
    GameObj::lastTime = T;
    GameObj::daysCount = 1;
    GameObj::bonusReceived.assign(6, false);
    GameObj::bonusReceived[1] = true;
    // countDay returns true for a rejection as well, so its result does not tell whether a day was
    // counted.
    ASSERT_TRUE(dailybonus::countDay(DateReply::Rejected, T + 25 * H));
    // The rejection left lastTime at T, so 26 hours still lies between one and two days and this
    // accepted reply counts day 2.
    ASSERT_TRUE(dailybonus::countDay(DateReply::Accepted, T + 26 * H));
    EXPECT_EQ(int(GameObj::daysCount), 2);
    // Day 2 is counted, its mark is unset and the network is there. What still stops the popup is
    // the earlier rejection, which a later accepted reply does not lift.
    EXPECT_FALSE(dailybonus::bonusCondition());
}

// A day pays one kind, never both, and fractions are cut off. Day 3 with 2.5 gems and 100 coins
// gives 2 gems and no coins; day 5 with 9 gems and 300 coins gives 300 coins and no gems.
TEST(DailyBonusRules, CreditsGemsOrCoinsOncePerDay) {
    struct Case {
        int day;
        double gems, coins;
        int gemsGained, coinsGained;
    };
    for (const Case& c :
         {Case{1, 0, 0, 0, 0}, Case{2, 0, 50.7, 0, 50}, Case{3, 2.5, 100, 2, 0}, Case{5, 9, 300, 0, 300}}) {
        Fresh fresh;
        GameObj::bonusArray.assign(6, {0, 0});
        GameObj::bonusArray[size_t(c.day)] = {c.gems, c.coins};
        GameObj::bonusReceived.assign(6, false);
        GameObj::daysCount = c.day;
        const int gems = GameObj::totalGems, coins = GameObj::totalCoins;
        // This holds for day 1 too, whose entry is 0 gems and 0 coins: true means that the day was
        // marked as received, not that a total grew.
        EXPECT_TRUE(dailybonus::creditToday());
        EXPECT_FALSE(dailybonus::creditToday()) << "never twice";
        EXPECT_EQ(GameObj::totalGems - gems, c.gemsGained) << c.day;
        EXPECT_EQ(GameObj::totalCoins - coins, c.coinsGained) << c.day;
        EXPECT_TRUE(GameObj::bonusReceived[size_t(c.day)]);
    }
}

TEST(DailyBonusScreen, ShowsTheDaysCreditsAndClaimConfirms) {
    testgame::TestGame run;
    ASSERT_EQ(run.run("wait 700"), "");
    // Indexed by day, with an empty entry 0; each pair is gems, then coins. Day 2, the current one
    // here, is worth 3 gems.
    GameObj::bonusArray = {{}, {0, 20}, {3, 0}, {0, 40}, {0, 50}, {0, 500}};
    GameObj::bonusReceived.assign(6, false);
    GameObj::bonusReceived[1] = true;
    GameObj::daysCount = 2;
    const int gems = GameObj::totalGems;
    NavigationEvent e(NavigationEvent::CHANGE_SCREEN, NavigationEvent::popup("addDailyBonus", ""), true);
    run.game().dispatchEvent(e);
    auto popup = run.game().dailybonus;
    ASSERT_TRUE(popup);
    // The gems arrive when the popup opens, before the claim button is tapped.
    EXPECT_EQ(GameObj::totalGems, gems + 3);
    // The frame tells the state of a day: 2 for one already received, 1 for today and 3 for one
    // still to come.
    EXPECT_EQ(requireChild<MovieClip>(*popup, "day1")->currentFrame(), 2);
    EXPECT_EQ(requireChild<MovieClip>(*popup, "day2")->currentFrame(), 1);
    EXPECT_EQ(requireChild<MovieClip>(*popup, "day3")->currentFrame(), 3);
    EXPECT_EQ(requireChild<TextField>(*popup, "day2/mc/amountText")->text(), "3");
    EXPECT_TRUE(requireChild<DisplayObject>(*popup, "day2/mc/gem")->visible());
    EXPECT_FALSE(requireChild<DisplayObject>(*popup, "day2/mc/coin")->visible());
    // In day 5 the coin child is itself the text with the amount, while day 2 writes the amount in
    // amountText and only shows or hides its coin.
    EXPECT_EQ(requireChild<TextField>(*popup, "day5/mc/coin")->text(), "500");
    EXPECT_EQ(requireChild<TextField>(*popup, "txt")->text(), shellseams::otherText(37, "H"));
    ASSERT_EQ(run.run("shot /tmp/mdv_daily_bonus.png"), "");
    ASSERT_EQ(run.run("tap addDailyBonus/collectAll\nexpect popup addPopUp"), "");
    EXPECT_TRUE(run.services.log.contains("triggerEvent Day 2- Claim|Property|Claim Button|1"));
    EXPECT_EQ(run.game().popUp->currentLabel(), "dailyBonusRecieve");
    EXPECT_FALSE(run.game().dailybonus);
    // A second opening the same day credits nothing.
    run.game().dispatchEvent(e);
    EXPECT_EQ(GameObj::totalGems, gems + 3);
}

TEST(DailyBonusDateCheck, TheServersAnswerCountsTheDayAndOpensThePopup) {
    for (const std::string body : {R"({"result":"OK"})", R"({"result":"NOPE"})", "garbage"}) {
        SCOPED_TRACE(body);
        // Declared before the run, so it is destroyed after it and stays up for as long as the
        // game may call it.
        fakes::FakeHttpServer server;
        server.on("GET", "/contest/validate_date", fakes::FakeReply::text(body));
        testgame::TestGame run;
        ASSERT_EQ(run.run("wait 700"), "");
        // Has to be set before the hub opens, because opening the hub is what sends the date
        // request.
        GameObj::BASE_URL = server.baseUrl();
        GameObj::isTutorialShown = true;
        DocumentClass::netConnectionAvailable = true;
        NavigationEvent e(NavigationEvent::CHANGE_SCREEN,
                          NavigationEvent::screen("challengeScreen", "introScreen"), true);
        run.game().dispatchEvent(e);
        // Waiting for the request comes first: the pending count is also zero before anything has
        // been sent, so the second wait alone could end too early.
        ASSERT_TRUE(fakes::runUntil(run.host().loop(), [&] { return !server.requests().empty(); }));
        ASSERT_TRUE(
            fakes::runUntil(run.host().loop(), [&] { return HttpClient::current().pendingCount() == 0; }));
        ASSERT_EQ(run.run("wait 200"), "");
        const auto req = server.requests().at(0);
        EXPECT_EQ(req.param("game_id"), GameObj::_gameId);
        EXPECT_FALSE(req.param("user_date").empty());
        const bool ok = body == R"({"result":"OK"})";
        EXPECT_EQ(int(GameObj::daysCount), ok ? 1 : 0);
        EXPECT_EQ(bool(run.game().dailybonus), ok);
        // Garbage neither counts the day nor sets notError; only a readable refusal sets it.
        EXPECT_EQ(GameObj::notError, body == R"({"result":"NOPE"})");
    }
}
