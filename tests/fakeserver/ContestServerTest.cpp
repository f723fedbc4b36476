// The stateful fake contest server, spoken to by the game's own HTTP client: every request in
// the reply shape the game reads, its state across restarts, the scenario's phases per run, its
// clock, its refusals of requests that break the protocol, and canned routes over it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "fakes/LoopbackHttp.h"
#include "fakes/TestFiles.h"
#include "fakes/TestPictures.h"
#include "fakes/fakeserver/ContestRoutes.h"
#include "fakes/fakeserver/ContestScenario.h"
#include "fakes/fakeserver/ContestState.h"
#include "platform/media/ImageCodec.h"
#include "platform/net/Query.h"

namespace {

using nlohmann::json;
using platform::FormFields;
using platform::HttpReply;
using platform::HttpRequest;
using platform::QueryBuilder;

// The refusal test overwrites the first four characters of this id in a past-list address with
// "xyz_" to pose as another game, so the id has to stay longer than four characters.
constexpr const char* kGame = "mdv_portrait_android";
constexpr int64_t kNow = fakes::kGameClockStart;

// c1 takes entries, c2 (fashion week) is open for voting, c3 is over with "me" ranked second.
const char* kScenario = R"({
  "contests": [
    {"id": "c1", "theme": "Garden Party", "fee": {"g": 1, "c": 150}, "participation": {"g": 2, "c": 40},
     "entryLeft": 3600, "votingLeft": 7200, "others": 2},
    {"id": "c2", "theme": "Night & Day", "kind": "fashionWeek", "phase": "voting", "others": 3},
    {"id": "c3", "theme": "Beach Days", "beachwear": true, "phase": "past",
     "prizes": [{"g": 5, "c": 900}, {"g": 0, "c": 400}],
     "others": [{"player": "rival", "name": "Ava Stone", "country": "US", "score": 30},
                {"player": "me", "name": "Me", "score": 12}]}
  ]
})";

// A test calls run once for each start of the fake it wants to play, then talks to it over HTTP
// through the address builders and get, post or fetch below. gtest makes a new fixture for each
// test, so the state file is shared by the runs of one test and not between tests.
class ContestServerTest : public ::testing::Test, public fakes::LoopbackHttp {
  protected:
    void SetUp() override { ASSERT_TRUE(server.ok()); }

    // One run of the fake on the state file: a fresh state object, as after a restart.
    void run(const std::string& scenarioText = kScenario, std::optional<int> step = std::nullopt,
             std::optional<int64_t> gameClock = std::nullopt) {
        // Filled in by the calls below and printed by the assertions. The ASSERT macros return
        // from the function they stand in, so run has to return void.
        std::string error;
        std::optional<fakes::Scenario> scenario = fakes::parseScenario(json::parse(scenarioText), error);
        ASSERT_TRUE(scenario) << error;
        // The fixture lets go of the previous state before the same file is opened. With the
        // assignment alone, open would run first and the old object would be released after it.
        state.reset();
        state = fakes::ContestState::open(dir / "server.db", error);
        ASSERT_TRUE(state) << error;
        // Without a step the state moves on to the next one by itself, as the chain test shows; a
        // given step is played instead. The game clock is optional in the same way.
        ASSERT_TRUE(state->begin(*scenario, step, gameClock, error)) << error;
        // The routes are handed the state object, so they are installed again on each run;
        // otherwise requests would not reach the object just opened.
        fakes::installContestRoutes(server, state);
    }

    // Takes a full address, as the builders below and the picture addresses in replies give it,
    // while post takes a path and puts the server's address before it.
    HttpReply get(const std::string& url) { return fetch(HttpRequest::get(url)); }
    HttpReply post(const std::string& path, const FormFields& fields) {
        return fetch(HttpRequest::postForm(server.url(path), fields));
    }
    // Unwraps the "result" of a reply that has to be a 200 with a JSON object. Parsing does not
    // throw: text that is no JSON, or an object without the key, is recorded as a failure and
    // gives null, so the caller's comparison fails as well and the test runs on.
    json result(const HttpReply& reply) {
        EXPECT_EQ(reply.status, 200) << reply.text();
        json body = json::parse(reply.text(), nullptr, false);
        EXPECT_TRUE(body.is_object() && body.contains("result")) << reply.text();
        return body.is_object() ? body.value("result", json()) : json();
    }

    // The refusal test edits this address as text: it looks for "mode=create" and cuts from
    // "&coin_balance" to the end. Keep that spelling, and keep the coin balance last, or the cut
    // takes other parameters with it.
    std::string running(const std::string& user = "me") {
        return QueryBuilder(server.url("/contest_schedules"))
            .param("game_id", kGame)
            .param("user_id", user)
            .param("lang", "en")
            .param("mode", "create")
            .param("coin_balance", 3000)
            .str();
    }
    // Differs from the running list by the slash at the end of the path, by the mode, and by
    // having no coin balance. The slash matters to canned routes, which can replace one list and
    // leave the other.
    std::string voting(const std::string& user = "me") {
        return QueryBuilder(server.url("/contest_schedules/"))
            .param("game_id", kGame)
            .param("user_id", user)
            .param("lang", "en")
            .param("mode", "vote")
            .str();
    }
    // The address has no "?": the contest id follows the path directly after "&contest_id=". The
    // same request built with a "?" is refused with 400, which the refusal test checks.
    std::string votePage(const std::string& contest, const std::string& user, int page) {
        return QueryBuilder(server.url("/uploads/forvote&contest_id="))
            .value(contest)
            .param("user_id", user)
            .param("game_id", kGame)
            .param("v", "2.1")
            .param("osv", "android")
            .param("page_no", page)
            .str();
    }
    std::string past(const std::string& user = "me") {
        return QueryBuilder(server.url("/contest_schedules/past/"))
            .param("game_id", kGame)
            .param("lang", "en")
            .param("user_id", user)
            .str();
    }
    // Has the same form without a "?" as the vote page. No player is named, so the board is asked
    // for as a whole.
    std::string leaderboard(const std::string& contest) {
        return QueryBuilder(server.url("/uploads/leaderboard&contest_id="))
            .value(contest)
            .param("lang", "en")
            .param("game_id", kGame)
            .str();
    }
    std::string wins(const std::string& user = "me") {
        return QueryBuilder(server.url("/contest/wins"))
            .param("game_id", kGame)
            .param("lang", "en")
            .param("user_id", user)
            .str();
    }
    // The picture is the raw body and all else travels in the address. The image name is player
    // and contest, "me_c1" for "me" in c1, and the restart test looks for that name, the
    // composition and the 420 coins in what was stored.
    HttpRequest upload(const std::string& contest, const std::string& user, const std::string& body,
                       const std::string& composition = "t1|p2|s3") {
        std::string url = QueryBuilder(server.url("/uploads/add"))
                              .param("image_name", user + "_" + contest)
                              .param("destination", "upload")
                              .param("game_id", kGame)
                              .param("contest_id", contest)
                              .param("user_id", user)
                              .param("v", "2.1")
                              .param("osv", "android")
                              .param("coins_spent", 420)
                              .param("composition", composition)
                              .str();
        return HttpRequest::postRaw(url, body, "application/octet-stream");
    }
    // The votes text is a run of "image_id,<entry>,vote,<hearts>," groups, so one post can rate
    // several entries.
    HttpReply vote(const std::string& user, const std::string& votes) {
        return post("/uploads/vote", {{"votes", votes}, {"game_id", kGame}, {"user_id", user}});
    }
    HttpReply claim(const std::string& user) {
        return post("/contest/claim", {{"user_id", user}, {"game_id", kGame}});
    }

    // The row of rows whose key has that value.
    static json row(const json& rows, const std::string& key, const json& value) {
        // An empty list may come as the text "" instead of an array. That, like a list without a
        // match, gives null, and a key looked up in null is null again, so the caller sees a
        // failed comparison.
        if (rows.is_array())
            for (const json& r : rows)
                if (r.value(key, json()) == value) return r;
        return json();
    }

    // Holds server.db, the file that carries entries, votes, claims and the step from one run to
    // the next.
    fakes::TempDir dir{"fakeserver"};
    // Tests also ask this object directly for what no reply tells: the step, the clock, the dump
    // and the faults of a vote.
    std::shared_ptr<fakes::ContestState> state;
};

// "key:type ..." of a JSON object in the order of the wire, types s (text) and n (whole number);
// nested objects follow their key in braces.
std::string shapeOf(const nlohmann::ordered_json& o) {
    // The ordered JSON type is needed here, since plain json sorts its keys and the order of the
    // wire would be lost. {"id": "7", "fee": {"g": 1, "c": 2}} gives "id:s fee:{g:n c:n}".
    std::string out;
    for (const auto& [k, v] : o.items()) {
        if (!out.empty()) out += ' ';
        out.append(k).append(":");
        // Whatever is not text, a whole number or an object is written with the library's own type
        // name. A fraction comes out as "number", a missing value as "null" and a list as "array",
        // so none of them can pass for "s" or "n".
        if (v.is_string())
            out += "s";
        else if (v.is_number_integer())
            out += "n";
        else if (v.is_object())
            out.append("{").append(shapeOf(v)).append("}");
        else
            out += v.type_name();
    }
    return out;
}

// Walks lists and objects to any depth and collects the texts that end in ".png", in the order
// they are met. A text that is just ".png" is left out, as are numbers and other plain values.
std::vector<std::string> pictureAddresses(const nlohmann::ordered_json& value) {
    std::vector<std::string> out;
    if (value.is_string()) {
        std::string s = value.get<std::string>();
        if (s.size() > 4 && s.compare(s.size() - 4, 4, ".png") == 0) out.push_back(s);
    } else if (value.is_structured()) {
        for (const auto& v : value) {
            std::vector<std::string> more = pictureAddresses(v);
            out.insert(out.end(), more.begin(), more.end());
        }
    }
    return out;
}

const std::string kGC = "{g:n c:n}";

TEST_F(ContestServerTest, EveryRequestIsAnsweredInTheShapeTheGameReads) {
    run();
    std::string prizes;
    // Builds "1:{g:n c:n} 2:{g:n c:n} ..." up to 10. The scenario gives c1 no prizes of its own,
    // so this is the prize table the fake fills in by default.
    for (int i = 1; i <= 10; ++i) {
        if (i > 1) prizes += ' ';
        prizes.append(std::to_string(i)).append(":").append(kGC);
    }

    struct Case {
        const char* name;
        // A function and not a ready reply: the request goes out when the loop reaches its row,
        // after the rows before it have changed the state.
        std::function<HttpReply()> send;
        std::string shape;  // of the first row, or of the whole reply for a word
    };
    const std::string png = fakes::pngBytes(30, 40, 0xff884422);
    // The order of the rows counts, as they share one state. The wins are read before the claim
    // empties them, and the registration gives "me" the name that the leaderboard check further
    // down expects. The vote is for entry 3, the first of c2, because entries are numbered through
    // the contests and c1 has 1 and 2.
    const std::vector<Case> cases = {
        {"running-contest list", [&] { return get(running()); },
         "contest_id:s theme:s theme_description:s themebackground:s beachwear:s contest_end:n "
         "voting_ends_in_minutes:n cost_to_enter:" +
             kGC + " award_for_voting:" + kGC + " prizes:{" + prizes +
             "} special_event:s event_promo:s event_types:s canvases:s"},
        {"voting-contest list", [&] { return get(voting()); },
         "contest_id:s theme:s themebackground:s award_for_voting:" + kGC +
             " voting_ends_in_minutes:n images_to_vote_on:n special_event:s event_promo:s"},
        {"vote page", [&] { return get(votePage("c2", "me", 1)); }, "id:s image_name:s likes:n image_url:s"},
        {"vote post", [&] { return vote("me", "image_id,3,vote,7,"); }, "result:s"},
        {"past-contest list", [&] { return get(past()); },
         "contest_id:s theme:s Themebackground:s rank:n event_types:s special_event:s event_promo:s"},
        {"leaderboard", [&] { return get(leaderboard("c3")); },
         "contest_id:s rank:n player_id:s player_name:s player_image:s score:n image_url:s country_code:s"},
        {"entry upload", [&] { return fetch(upload("c1", "me", png)); },
         "result:s participation_prize:{participation_gems:n participation_coins:n}"},
        {"wins", [&] { return get(wins()); }, "contest_id:s wins:{theme:s score:n position:n C:n G:n}"},
        {"claim", [&] { return claim("me"); }, "result:s"},
        {"date check",
         [&] {
             return get(QueryBuilder(server.url("/contest/validate_date"))
                            .param("game_id", kGame)
                            .param("user_date", kNow)
                            .str());
         },
         "result:s"},
        {"player registration",
         [&] {
             return post("/submit", {{"contestMode", "register"},
                                     {"googleId", "me"},
                                     {"googleName", "Me Myself"},
                                     {"emailAddress", "help@example.com"},
                                     {"game_id", kGame},
                                     {"v", "2.1"},
                                     {"osv", "android"},
                                     {"registration_id", "reg-1"}});
         },
         "result:s"},
        {"push-status post",
         [&] {
             return post("/", {{"contestMode", "update_pns"},
                               {"googleId", "me"},
                               {"registration_id", "reg-2"},
                               {"game_id", kGame},
                               {"v", "2.1"},
                               {"osv", "android"}});
         },
         "result:s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpReply reply = c.send();
        ASSERT_EQ(reply.status, 200) << reply.text();
        // Parsed into the ordered type, so that shapeOf can compare the order of the keys too.
        auto body = nlohmann::ordered_json::parse(reply.text(), nullptr, false);
        ASSERT_TRUE(body.is_object()) << reply.text();
        if (body["result"].is_array()) {
            // The loop below would pass without checking anything on an empty list.
            ASSERT_FALSE(body["result"].empty());
            // Each row has to have the shape, so a contest with special features, such as
            // beachwear, must not add or drop a key.
            for (const auto& r : body["result"]) EXPECT_EQ(shapeOf(r), c.shape);
        } else {
            // A list that comes as the empty text lands here too and fails, because its shape is
            // "result:s" and not that of a row.
            EXPECT_EQ(shapeOf(body), c.shape);
            // Both spellings are on the wire: an accepted upload answers "ok", the date check
            // "OK".
            EXPECT_TRUE(body["result"] == "ok" || body["result"] == "OK") << body.dump();
        }
        // Every picture the reply names is served, as a picture.
        for (const std::string& url : pictureAddresses(body)) {
            HttpReply picture = get(url);
            EXPECT_EQ(picture.status, 200) << url;
            EXPECT_TRUE(platform::decodeImage(picture.body)) << url;
        }
    }

    // The values behind the shapes.
    json c1 = row(result(get(running())), "contest_id", "c1");
    EXPECT_EQ(c1["contest_end"], 3600);
    // The time to the end of the voting is the rest of the entry phase plus the whole voting
    // phase, 3600 + 7200 = 10800. In spite of the key's name it is in seconds, the unit of
    // contest_end.
    EXPECT_EQ(c1["voting_ends_in_minutes"], 3600 + 7200);
    EXPECT_EQ(c1["cost_to_enter"], json({{"g", 1}, {"c", 150}}));
    // The first of the default prizes. The chain test sees the same 10 and 1000 paid out to a
    // winner.
    EXPECT_EQ(c1["prizes"]["1"], json({{"g", 10}, {"c", 1000}}));
    EXPECT_EQ(c1["special_event"], "no");
    EXPECT_EQ(c1["event_promo"], "");
    // Asked as another player, since "me" has already rated an entry of c2 in the rows above. For
    // "someone" all three entries are still to be voted on.
    json c2 = row(result(get(voting("someone"))), "contest_id", "c2");
    EXPECT_EQ(c2["special_event"], "yes");
    EXPECT_NE(c2["event_promo"], "");
    EXPECT_EQ(c2["images_to_vote_on"], 3);
    // "me" scored 12 against the rival's 30.
    EXPECT_EQ(row(result(get(past())), "contest_id", "c3")["rank"], 2);
    json board = result(get(leaderboard("c3")));
    ASSERT_EQ(board.size(), 2u);
    EXPECT_EQ(board[0]["player_name"], "Ava Stone");
    EXPECT_EQ(board[0]["country_code"], "US");
    EXPECT_EQ(board[1]["player_id"], "me");
    EXPECT_EQ(board[1]["player_name"], "Me Myself");  // the name the registration gave
    // The claim above took the one win; the list is empty now, as the empty text.
    EXPECT_EQ(result(get(wins())), "");
}

TEST_F(ContestServerTest, AnUploadedEntryOutlivesARestartAndIsServedBack) {
    // The two steps move c1 from entry to voting between the runs. The upload needs the first
    // phase and the vote page the second.
    const char* steps = R"({"contests": [{"id": "c1", "theme": "Garden Party", "others": 1}],
                            "steps": [{"phases": {"c1": "entry"}}, {"phases": {"c1": "voting"}}]})";
    run(steps);
    const std::string png = fakes::pngBytes(24, 36, 0xff3366cc);
    // The composition starts with a bar, so its first part is empty. It has to come back from the
    // dump unchanged, bars included.
    json accepted = json::parse(fetch(upload("c1", "me", png, "|p4|j2")).text());
    ASSERT_EQ(accepted["result"], "ok");

    run(steps);  // the fake stopped and started again on the same file
    // Steps count from 0: the first run on a new file played step 0, this one plays step 1.
    EXPECT_EQ(state->step(), 1);
    json page = result(get(votePage("c1", "someone", 1)));
    ASSERT_EQ(page.size(), 2u);  // the other player's entry and ours
    EXPECT_EQ(page[1]["image_name"], "me_c1");
    // The stored picture is compared byte for byte, so encoding it again on the way would fail
    // here even if it looked the same.
    EXPECT_EQ(get(page[1]["image_url"].get<std::string>()).text(), png);
    std::string dump = state->dump();
    // The search is for one stretch of text, so it depends on the order of the dump's keys and on
    // there being no spaces between them.
    EXPECT_NE(
        dump.find(
            R"("contest":"c1","player":"me","imageName":"me_c1","composition":"|p4|j2","coinsSpent":420,"pictureBytes":)" +
            std::to_string(png.size())),
        std::string::npos)
        << dump;
    // Our own entry is not ours to vote on.
    EXPECT_EQ(result(get(votePage("c1", "me", 1))).size(), 1u);
}

TEST_F(ContestServerTest, EachRunOfAChainPlaysTheNextStep) {
    // The steps set the phase of c1 run by run, and the second also sets the clock. The rival's
    // entry comes with the scenario and so takes id 1, which leaves id 2 for our upload.
    const char* steps = R"({
      "contests": [{"id": "c1", "entryLeft": 600, "votingLeft": 900,
                    "others": [{"player": "rival", "score": 5}]}],
      "steps": [{"phases": {"c1": "entry"}},
                {"now": 1700005000, "phases": {"c1": "voting"}},
                {"phases": {"c1": "past"}}]})";
    run(steps);
    EXPECT_EQ(row(result(get(running())), "contest_id", "c1")["contest_end"], 600);
    // c1 still takes entries, so there is nothing to vote on, and no rows come as the empty text.
    EXPECT_EQ(result(get(voting())), "");
    ASSERT_EQ(json::parse(fetch(upload("c1", "me", fakes::pngBytes(8, 8, 0xff00ff00))).text())["result"],
              "ok");

    run(steps);
    // The "now" of the step becomes the clock of the run.
    EXPECT_EQ(state->now(), 1700005000);
    EXPECT_EQ(result(get(running())), "");
    // With the entries closed just the voting time is left, 900. During the entry phase the same
    // key would count both phases, 600 + 900.
    EXPECT_EQ(row(result(get(voting())), "contest_id", "c1")["voting_ends_in_minutes"], 900);
    // An entry upload after the entries closed.
    EXPECT_EQ(json::parse(fetch(upload("c1", "me", fakes::pngBytes(8, 8, 0xff00ff00))).text())["result"],
              "error:expired");
    // Two voters lift our entry (id 2) above the rival's score of 5; our own vote does not count.
    for (const char* voter : {"v1", "v2"}) ASSERT_EQ(vote(voter, "image_id,2,vote,4,").status, 200);
    // Answered with 200 like the other votes, although it adds nothing. The score checked after
    // the next run is what shows it was passed over.
    ASSERT_EQ(vote("me", "image_id,2,vote,10,").status, 200);

    run(steps);
    json board = result(get(leaderboard("c1")));
    ASSERT_EQ(board.size(), 2u);
    EXPECT_EQ(board[0]["player_id"], "me");
    // Two votes of 4 hearts. Had our own 10 counted, the score would be 18.
    EXPECT_EQ(board[0]["score"], 8);
    EXPECT_EQ(row(result(get(past())), "contest_id", "c1")["rank"], 1);
    json won = result(get(wins()));
    ASSERT_EQ(won.size(), 1u);
    EXPECT_EQ(won[0]["wins"]["position"], 1);
    EXPECT_EQ(won[0]["wins"]["C"], 1000);
    EXPECT_EQ(won[0]["wins"]["G"], 10);
    // Wins belong to a player: the rival has one of its own for second place, and the claim that
    // follows is for "me".
    EXPECT_EQ(result(get(wins("rival")))[0]["wins"]["position"], 2);
    ASSERT_EQ(claim("me").status, 200);

    run(steps);  // past the last step: the last one holds, the claim too
    // The count runs on past the last step, which is step 2 here, while the phases of that step
    // stay in force.
    EXPECT_EQ(state->step(), 3);
    EXPECT_EQ(result(get(wins())), "");
    EXPECT_EQ(result(get(leaderboard("c1"))).size(), 2u);

    // Naming a step takes the contest back to an earlier phase on the same file. The leaderboard
    // is then empty again, since the contest is no longer over.
    run(steps, 0);  // an explicit step opens the entries again
    EXPECT_EQ(row(result(get(running())), "contest_id", "c1")["contest_end"], 600);
    EXPECT_EQ(result(get(leaderboard("c1"))), "");
}

TEST_F(ContestServerTest, ContestTimesCountFromTheGamesClock) {
    // The first run on the file marks the start of the entry phase on the game's clock. The second
    // run measures from that start and not from its own.
    run(kScenario, std::nullopt, kNow);
    EXPECT_EQ(row(result(get(running())), "contest_id", "c1")["contest_end"], 3600);
    // The game started again 10 minutes later on its clock: the same entry phase has 10 minutes less.
    run(kScenario, std::nullopt, kNow + 600);
    json c1 = row(result(get(running())), "contest_id", "c1");
    // 3600 - 600 = 3000. The voting phase has not begun, so its 7200 below are still whole.
    EXPECT_EQ(c1["contest_end"], 3000);
    EXPECT_EQ(c1["voting_ends_in_minutes"], 3000 + 7200);

    struct DateCase {
        int64_t userDate;
        const char* word;
    };
    // The fake's clock stands at kNow + 600 here. A date may be a day, 86400 seconds, off and
    // still pass; one second more is an error, ahead or behind.
    for (const DateCase& d : std::vector<DateCase>{{kNow + 600, "OK"},
                                                   {kNow + 600 + 86'400, "OK"},
                                                   {kNow + 600 - 86'401, "error"},
                                                   {kNow + 600 + 86'401, "error"}}) {
        std::string url = QueryBuilder(server.url("/contest/validate_date"))
                              .param("game_id", kGame)
                              .param("user_date", d.userDate)
                              .str();
        EXPECT_EQ(result(get(url)), d.word) << d.userDate;
    }
}

TEST_F(ContestServerTest, RequestsThatBreakTheProtocolAreRefused) {
    run();
    struct Case {
        const char* name;
        std::function<HttpReply()> send;
        int status;
        std::string word;  // the result word of a 200 reply
    };
    // A valid picture, so that an upload refused below is refused for the reason its row names and
    // not for its body.
    const std::string png = fakes::pngBytes(8, 8, 0xff112233);
    // Has the parameters of votePage with the contest id as an ordinary one, which puts a "?" into
    // the address.
    const std::string vote1 = QueryBuilder(server.url("/uploads/forvote"))
                                  .param("contest_id", "c2")
                                  .param("user_id", "me")
                                  .param("game_id", kGame)
                                  .param("v", "2.1")
                                  .param("osv", "android")
                                  .param("page_no", 1)
                                  .str();
    // There are two kinds of refusal. A request in the wrong form gets status 400. One in the
    // right form that the contest cannot accept gets 200 with an error word, and "error:expired"
    // stands for a contest that no longer takes entries.
    const std::vector<Case> cases = {
        {"vote page with \"?\"", [&] { return get(vote1); }, 400, ""},
        {"running list in vote mode",
         [&] {
             // 11 is the length of "mode=create". The result still has the coin balance and lacks
             // the slash of the voting list, so it fits neither request.
             std::string url = running();
             return get(url.replace(url.find("mode=create"), 11, "mode=vote"));
         },
         400, ""},
        {"running list without coin balance",
         [&] { return get(running().substr(0, running().find("&coin_balance"))); }, 400, ""},
        {"another game", [&] { return get(past().replace(past().find(kGame), 4, "xyz_")); }, 400, ""},
        {"upload typed as a form",
         [&] {
             HttpRequest r = upload("c1", "me", png);
             // Replaces the whole header list, so the form type is the one content type sent. The
             // body stays a good picture.
             r.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
             return fetch(r);
         },
         400, ""},
        {"upload of a body that is no picture", [&] { return fetch(upload("c1", "me", "<html>")); }, 200,
         "error"},
        {"upload before sign-in", [&] { return fetch(upload("c1", "", png)); }, 200, "error"},
        {"upload to a contest in its voting phase", [&] { return fetch(upload("c2", "me", png)); }, 200,
         "error:expired"},
        {"upload to no contest", [&] { return fetch(upload("c9", "me", png)); }, 200, "error"},
        {"claim with its keys in the address",
         [&] {
             // The player is named in the address and the game in the body, whereas claim sends
             // both in the body.
             return fetch(
                 HttpRequest::postForm(server.url("/contest/claim?user_id=me"), {{"game_id", kGame}}));
         },
         400, ""},
        {"registration without a player",
         [&] {
             // All the keys are there and the player's are empty, so it is the missing value that
             // is refused and not a missing key.
             return post("/submit", {{"contestMode", "register"},
                                     {"googleId", ""},
                                     {"googleName", ""},
                                     {"emailAddress", ""},
                                     {"game_id", kGame},
                                     {"v", "2.1"},
                                     {"osv", "android"},
                                     {"registration_id", "r"}});
         },
         400, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpReply reply = c.send();
        EXPECT_EQ(reply.status, c.status) << reply.text();
        // The word is compared for 200 replies alone; a 400 need not carry a result.
        if (c.status == 200) {
            EXPECT_EQ(result(reply), c.word);
        }
    }

    // Ratings that cannot count are passed over, the others are kept: a malformed text, hearts out
    // of range, an entry of a contest not open for voting (1 is c1's) and an entry that is not.
    std::vector<std::string> faults;
    // Entry 3 with 11 hearts, entry 1 of c1 and the unknown 99 each leave a fault. Entry 4 with 6
    // hearts is kept, which gives 1 rating and 3 faults.
    EXPECT_EQ(state->vote("me", "image_id,3,vote,11,image_id,1,vote,5,image_id,99,vote,5,image_id,4,vote,6,",
                          faults),
              1);
    EXPECT_EQ(faults.size(), 3u);
    faults.clear();
    // The last group breaks off after "image_id,4". The complete one before it still counts, so a
    // text that ends badly does not cost the ratings ahead of it.
    EXPECT_EQ(state->vote("me", "image_id,3,vote,2,image_id,4", faults), 1);
    EXPECT_EQ(faults.size(), 1u);
    // No entry was stored by any refused upload.
    EXPECT_EQ(state->dump().find("\"uploaded\":true"), std::string::npos);
}

TEST_F(ContestServerTest, CannedRoutesOverrideTheStatefulAnswers) {
    run();
    // addCannedRoutes gives back an empty text when all is well and the fault otherwise. The
    // routes are added after run, which installs the stateful ones they override.
    ASSERT_EQ(fakes::addCannedRoutes(server, json::parse(R"([
        {"path": "/contest_schedules", "status": 500, "body": "down"},
        {"path": "/contest/wins", "json": {"result": "busy"}}])")),
              "");
    // The canned path is matched without the query, so the full address of the running list meets
    // it.
    EXPECT_EQ(get(running()).status, 500);
    EXPECT_EQ(result(get(wins())), "busy");
    // The voting list has a slash at the end of its path, which makes it another path than the
    // canned one, and the state still answers it.
    EXPECT_EQ(row(result(get(voting())), "contest_id", "c2")["theme"], "Night & Day");
    EXPECT_EQ(get(server.url("/probe")).status, 200);

    // A canned picture is a PNG of the size asked for; one without its size is named as a fault.
    ASSERT_EQ(fakes::addCannedRoutes(server, json::parse(R"([
        {"path": "/promo/one.png", "picture": {"width": 120, "height": 80, "text": "Game One"}}])")),
              "");
    const HttpReply pic = get(server.url("/promo/one.png"));
    EXPECT_EQ(pic.contentType, "image/png");
    auto decoded = platform::decodeImage(pic.body);
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded->width, 120);
    EXPECT_EQ(decoded->height, 80);
    // A width without a height is not enough, so the text that comes back is not empty.
    EXPECT_NE(fakes::addCannedRoutes(server, json::parse(R"([{"path": "/x.png", "picture": {"width": 9}}])")),
              "");
}

TEST_F(ContestServerTest, NoRowsComeAsTheEmptyTextOrAsAnEmptyList) {
    // "emptyResult" chooses how a list without rows is sent. The second scenario leaves it out and
    // shows the default, the empty text.
    run(R"({"contests": [], "emptyResult": "array"})");
    EXPECT_EQ(result(get(running())), json::array());
    run(R"({"contests": []})");
    EXPECT_EQ(result(get(running())), "");
}

// A plain test without the fixture, as the parser needs neither the server nor a state file. The
// texts are valid JSON, so the fault is left for parseScenario to find.
TEST(ContestScenario, FaultsAreNamed) {
    struct Case {
        const char* json;
        // A part of the message, looked for anywhere in it, so the wording around it can change
        // without touching the table.
        const char* fault;
    };
    const std::vector<Case> cases = {
        {R"({"contests": [{"theme": "x"}]})", "\"id\" takes"},
        {R"({"contests": [{"id": "a/b"}]})", "\"id\" takes"},
        {R"({"contests": [{"id": "a"}, {"id": "a"}]})", "two contests with the id a"},
        {R"({"contests": [{"id": "a", "fee": {"g": -1}}]})", "not negative"},
        {R"({"contests": [{"id": "a", "kind": "weekly"}]})", "\"kind\" is"},
        {R"({"contests": [{"id": "a"}], "steps": [{"phases": {"b": "entry"}}]})", "no contest \"b\""},
        {R"({"contests": [{"id": "a"}], "steps": [{"phases": {"a": "closed"}}]})", "a phase is"},
        {R"({"contests": [{"id": "a", "others": 13}]})", "at most 12"},
    };
    for (const Case& c : cases) {
        // New for each row, so a message from the row before cannot satisfy the search.
        std::string error;
        EXPECT_FALSE(fakes::parseScenario(json::parse(c.json), error)) << c.json;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.json << " gave: " << error;
    }
}

}  // namespace
