// The nine requests of the contest server on the wire: one table of exact targets and bodies from the
// builders, the entry composition and the votes text, then what the client and the posts actually
// send to a loopback server (the fake decodes what was encoded).
#include <gtest/gtest.h>

#include <algorithm>

#include "contests/ChallengeHelper.h"
#include "contests/ContestFixture.h"
#include "platform/net/Query.h"
#include "shell/contestWire/ContestWire.h"

using contesttest::LoopbackRun;
using contestwire::Keys;

namespace {

// In order these are the base URL, game id, user id, language, version and osv, as the targets
// below show: "g123" comes out as user_id, "fr" as lang, "2.2.0" as v and "android" as osv.
const Keys kSignedIn{"https://contest.example", "mdv_portrait_android", "g123", "fr", "2.2.0", "android"};
// The empty user id is the player before sign-in. The builders keep the key and write nothing
// after it, as in "user_id=&lang=en".
const Keys kNewPlayer{"https://contest.example", "mdv_portrait_android", "", "en", "2.2.0", "android"};
// Ids and labels from outside can add no key and change no path.
const Keys kHostile{
    "https://contest.example", "mdv_portrait_android", "a&b=c/d", "tr", "2.2 beta", "android"};

// Each row compares the whole string, so a parameter that is moved, renamed, dropped or escaped
// differently fails. The order of the keys is part of what is checked, not only their values.
TEST(ContestWire, EveryRequestTargetInItsOrder) {
    struct Case {
        const char* what;
        // An owned string, because the builders' results are temporaries and the row has to
        // outlive them. The expected side can stay a pointer, since it points at literals.
        std::string built;
        const char* expected;
    };
    // The shapes differ from one request to the next and must not be evened out. The running list
    // has no slash before "?" while the voting list has one, the vote page and the leaderboard
    // join their first key with "&", and the past list and the wins put lang before user_id.
    // Passing false drops lang and nothing else. In the last rows "c?7&x" becomes "c%3F7%26x", and
    // "../c7" becomes "..%2Fc7": the dots stay, but the slash no longer separates path parts.
    const Case cases[] = {
        {"running list", contestwire::runningContests(kSignedIn),
         "https://contest.example/"
         "contest_schedules?game_id=mdv_portrait_android&user_id=g123&lang=fr&mode=create"},
        {"running list, Continue", contestwire::runningContests(kSignedIn, false),
         "https://contest.example/contest_schedules?game_id=mdv_portrait_android&user_id=g123&mode=create"},
        {"running list before sign-in", contestwire::runningContests(kNewPlayer),
         "https://contest.example/"
         "contest_schedules?game_id=mdv_portrait_android&user_id=&lang=en&mode=create"},
        {"coin balance appended once",
         contestwire::withCoinBalance(contestwire::runningContests(kSignedIn, false), 3000),
         "https://contest.example/"
         "contest_schedules?game_id=mdv_portrait_android&user_id=g123&mode=create&coin_balance=3000"},
        {"voting list", contestwire::votingContests(kSignedIn),
         "https://contest.example/contest_schedules/"
         "?game_id=mdv_portrait_android&user_id=g123&lang=fr&mode=vote"},
        {"voting list, Continue", contestwire::votingContests(kNewPlayer, false),
         "https://contest.example/contest_schedules/?game_id=mdv_portrait_android&user_id=&mode=vote"},
        {"vote page", contestwire::votePage(kSignedIn, "c7", 2),
         "https://contest.example/uploads/"
         "forvote&contest_id=c7&user_id=g123&game_id=mdv_portrait_android&v=2.2.0&osv=android&page_no=2"},
        {"past list", contestwire::pastContests(kSignedIn),
         "https://contest.example/contest_schedules/past/?game_id=mdv_portrait_android&lang=fr&user_id=g123"},
        {"leaderboard", contestwire::leaderboard(kSignedIn, "c7"),
         "https://contest.example/uploads/leaderboard&contest_id=c7&lang=fr&game_id=mdv_portrait_android"},
        {"wins", contestwire::wins(kSignedIn),
         "https://contest.example/contest/wins?game_id=mdv_portrait_android&lang=fr&user_id=g123"},
        {"entry upload", contestwire::entryUpload(kSignedIn, "c7", 240, "t|p|s", {}).url,
         "https://contest.example/uploads/"
         "add?image_name=g123_c7&destination=upload&game_id=mdv_portrait_android&contest_id=c7&user_id=g123&"
         "v=2."
         "2.0&osv=android&coins_spent=240&composition=t%7Cp%7Cs"},
        {"hostile vote page", contestwire::votePage(kHostile, "c?7&x", 1),
         "https://contest.example/uploads/"
         "forvote&contest_id=c%3F7%26x&user_id=a%26b%3Dc%2Fd&game_id=mdv_portrait_android&v=2.2%20beta&osv="
         "android&page_no=1"},
        {"hostile leaderboard", contestwire::leaderboard(kHostile, "../c7"),
         "https://contest.example/uploads/"
         "leaderboard&contest_id=..%2Fc7&lang=tr&game_id=mdv_portrait_android"},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the label tells
    // which request broke.
    for (const Case& c : cases) EXPECT_EQ(c.built, c.expected) << c.what;
}

// The vote and the claim keep a bare URL and carry their fields in the body. The upload does the
// reverse, with its fields in the URL and the picture bytes alone as the body.
TEST(ContestWire, PostsCarryTheirFormsAndHeader) {
    const platform::HttpRequest vote =
        contestwire::votePost(kSignedIn, contestwire::votesText({{"11", 7}, {"12", 10}, {"13", 1}}));
    EXPECT_EQ(vote.method, platform::HttpMethod::Post);
    EXPECT_EQ(vote.url, "https://contest.example/uploads/vote");
    // The votes text is one form value, so its commas are escaped as %2C. The closing comma is
    // escaped too and stands right before "&game_id", which begins the next field.
    EXPECT_EQ(vote.body,
              "votes=image_id%2C11%2Cvote%2C7%2Cimage_id%2C12%2Cvote%2C10%2Cimage_id%2C13%2Cvote%2C1%2C"
              "&game_id=mdv_portrait_android&user_id=g123");

    const platform::HttpRequest claim = contestwire::claim(kNewPlayer);
    EXPECT_EQ(claim.url, "https://contest.example/contest/claim");
    // As in the lists, an empty user id leaves the key in place with no value.
    EXPECT_EQ(claim.body, "user_id=&game_id=mdv_portrait_android");

    // Zero coins and an empty composition are accepted. The first byte lies outside ASCII, so the
    // body check also shows that picture bytes pass through without any text escaping.
    const platform::HttpRequest upload =
        contestwire::entryUpload(kSignedIn, "c7", 0, "", {0x89, 'P', 'N', 'G'});
    EXPECT_EQ(upload.method, platform::HttpMethod::Post);
    // Must stop the test on failure, because the next two lines index the first header.
    ASSERT_EQ(upload.headers.size(), 1u);
    EXPECT_EQ(upload.headers[0].first, "Content-type");
    EXPECT_EQ(upload.headers[0].second, "application/octet-stream");
    // The hex escape ends before "P", which is not a hex digit, so this is exactly four bytes.
    EXPECT_EQ(upload.body, std::string("\x89PNG"));
}

// Every pair adds "image_id,<id>,vote,<n>," with its own closing comma, and nothing trims the last
// one. No votes give an empty text, not a lone comma.
TEST(ContestWire, VotesTextEndsWithAComma) {
    EXPECT_EQ(contestwire::votesText({{"101", 7}, {"102", 10}, {"103", 1}}),
              "image_id,101,vote,7,image_id,102,vote,10,image_id,103,vote,1,");
    EXPECT_EQ(contestwire::votesText({}), "");
}

// The map iterates by key, with bag first, yet bag comes out last. The order therefore belongs to
// composition() and not to its input.
TEST(ContestWire, CompositionFollowsTheFixedOrder) {
    struct Case {
        std::map<std::string, std::string> labels;
        const char* expected;
    };
    // A top or a dress is written without a bar before it; any other kind is written as a bar and
    // its label. So pant and jacket give "|p|j" with a leading bar, dress and shoes give "d|s",
    // and in the full row the dress follows the short directly: "|h" then "d" reads "|hd|b".
    const Case cases[] = {
        {{{"shoes", "s"}, {"top", "t"}, {"pant", "p"}}, "t|p|s"},
        {{{"jacket", "j"}, {"pant", "p"}}, "|p|j"},
        {{{"shoes", "s"}, {"dress", "d"}}, "d|s"},
        {{{"shoes", "s"}, {"beachwear", "b"}}, "|b|s"},
        // Garments without a cut label (not designed) are left out.
        {{{"top", ""}, {"skirt", "k"}, {"bag", "g"}}, "|k|g"},
        {{}, ""},
        {{{"top", "t1"},
          {"pant", "p"},
          {"skirt", "k"},
          {"short", "h"},
          {"dress", "d"},
          {"beachwear", "b"},
          {"sarong", "r"},
          {"jacket", "j"},
          {"scarf", "f"},
          {"shoes", "s"},
          {"bag", "g"}},
         "t1|p|k|h"
         "d|b|r|j|f|s|g"},
    };
    for (const Case& c : cases) EXPECT_EQ(contestwire::composition(c.labels), c.expected);
}

// What leaves the game: the seven list requests through the client, the three posts as their
// senders will send them. The fake server decodes the values back.
TEST(ContestWire, TheClientSendsTheBuiltTargets) {
    LoopbackRun run;
    ASSERT_TRUE(run.server.ok());
    // The space in "p 1" and the slash in "c/1" below both need escaping, so encoding and decoding
    // each have something to do.
    const Keys k{run.server.baseUrl(), "mdv_portrait_android", "p 1", "pl", "2.2.0", "android"};
    // The target passed to getChallengeStuff has no coin_balance, yet the request is expected with
    // coin_balance=4200: the client appends the balance from this global.
    GameObj::totalCoins = 4200;
    ChallengeHelper::getChallengeStuff(contestwire::runningContests(k));
    ChallengeHelper::getVotingChallenges(contestwire::votingContests(k));
    ChallengeHelper::checkVotingImages(contestwire::votingContests(k, false));
    ChallengeHelper::getVoteImage(contestwire::votePage(k, "c/1", 3));
    ChallengeHelper::getPastChallenges(contestwire::pastContests(k));
    ChallengeHelper::getLeaderBoardImage(contestwire::leaderboard(k, "c/1"));
    ChallengeHelper::getWins(contestwire::wins(k));
    run.http->send(contestwire::votePost(k, contestwire::votesText({{"9", 4}})), nullptr);
    run.http->send(contestwire::entryUpload(k, "c/1", 75, "|p|j", {1, 2, 3}), nullptr);
    run.http->send(contestwire::claim(k), nullptr);
    // Seven lists and three posts make ten. The requests are in flight while the loop runs, so
    // comparing before all have arrived would fail on a short list.
    ASSERT_TRUE(fakes::runUntil(run.loop, [&] { return run.server.requestCount() >= 10; }));
    const auto requests = run.server.requests();
    std::vector<std::string> targets;
    for (const auto& r : requests) targets.push_back(r.method + " " + r.target);
    // Sorting makes the comparison independent of the order of arrival. The expected list must be
    // in byte order as well: "/contest/" comes before "/contest_schedules" because "/" sorts below
    // "_", and "contest_schedules/" before "contest_schedules?" because "/" sorts below "?".
    std::sort(targets.begin(), targets.end());
    EXPECT_EQ(targets,
              (std::vector<std::string>{
                  "GET /contest/wins?game_id=mdv_portrait_android&lang=pl&user_id=p%201",
                  "GET /contest_schedules/?game_id=mdv_portrait_android&user_id=p%201&lang=pl&mode=vote",
                  "GET /contest_schedules/?game_id=mdv_portrait_android&user_id=p%201&mode=vote",
                  "GET /contest_schedules/past/?game_id=mdv_portrait_android&lang=pl&user_id=p%201",
                  "GET "
                  "/contest_schedules?game_id=mdv_portrait_android&user_id=p%201&lang=pl&mode=create&coin_"
                  "balance=4200",
                  "GET /uploads/"
                  "forvote&contest_id=c%2F1&user_id=p%201&game_id=mdv_portrait_android&v=2.2.0&osv=android&"
                  "page_no=3",
                  "GET /uploads/leaderboard&contest_id=c%2F1&lang=pl&game_id=mdv_portrait_android",
                  "POST /contest/claim",
                  "POST "
                  "/uploads/"
                  "add?image_name=p%201_c%2F1&destination=upload&game_id=mdv_portrait_android&contest_id=c%"
                  "2F1&user_id=p%201&v=2.2.0&osv=android&coins_spent=75&composition=%7Cp%7Cj",
                  "POST /uploads/vote",
              }));
    // The targets above were compared in their escaped form. Here the values are read back
    // decoded, and each request is found by its path because its position is not fixed.
    for (const auto& r : requests) {
        if (r.path == "/uploads/forvote") {
            EXPECT_EQ(r.param("contest_id"), "c/1");
            EXPECT_EQ(r.param("user_id"), "p 1");
        } else if (r.path == "/uploads/add") {
            EXPECT_EQ(r.param("image_name"), "p 1_c/1");
            EXPECT_EQ(r.param("composition"), "|p|j");
            EXPECT_EQ(r.header("Content-type"), "application/octet-stream");
            EXPECT_EQ(r.body, std::string("\x01\x02\x03"));
        } else if (r.path == "/uploads/vote") {
            EXPECT_EQ(r.formValue("votes"), "image_id,9,vote,4,");
            EXPECT_EQ(r.formValue("game_id"), "mdv_portrait_android");
            EXPECT_EQ(r.formValue("user_id"), "p 1");
        } else if (r.path == "/contest/claim") {
            // Compared as raw text, unlike the vote's decoded fields, so the escaped space is
            // visible in the body.
            EXPECT_EQ(r.body, "user_id=p%201&game_id=mdv_portrait_android");
        }
    }
}

}  // namespace
