/*
 * Turns HTTP requests into calls on one shared ContestState and its results into JSON replies.
 * Each row of the route table says where its keys must travel; a Request reads them and keeps the
 * first fault its chained checks find, and the handler then refuses with a 400 or asks the state.
 * Requests that match no route go to a fallback that serves pictures. addCannedRoutes puts fixed
 * replies, described in JSON, on the same server.
 */
#include "fakes/fakeserver/ContestRoutes.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "fakes/fakeserver/ContestPictures.h"

namespace fakes {
namespace {

// Where a request's keys travel: after the path with "?" or "&" (query), or in a url-encoded
// form body with no query at all.
enum class Keys { Query, AmpersandQuery, Form };

// FakeReply::json takes a nlohmann::json, whose objects are sorted by key, so the body is dumped
// straight from value here.
FakeReply orderedJson(const OrderedJson& value, int status = 200) {
    FakeReply r;
    r.status = status;
    r.body = value.dump();
    r.contentType = "application/json";
    return r;
}

// Rows in the reply envelope; no rows as the empty text, the server's usual form, unless the
// scenario asks for [].
FakeReply rowsReply(const OrderedJson& rows, const Scenario& scenario) {
    if (rows.empty()) return orderedJson({{"result", scenario.emptyAsArray ? OrderedJson::array() : ""}});
    return orderedJson({{"result", rows}});
}

// The reason goes to stderr with the method and raw target, and to the client as the body of the
// 400.
FakeReply fault(const RecordedRequest& r, const std::string& why) {
    std::fprintf(stderr, "mdv_fakeserver: %s %s: %s\n", r.method.c_str(), r.target.c_str(), why.c_str());
    return FakeReply::withStatus(400, why + "\n");
}

// At most 18 digits, so std::stoll in integer() cannot overflow: the largest int64_t has 19.
// Signs, spaces and fractions fail, so "-5" and "1.0" are refused, while "007" passes.
bool wholeNumber(const std::string& s) {
    return !s.empty() && s.size() <= 18 &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The keys of one request, checked against the form the game must send.
class Request {
  public:
    // Keeps a reference to r, so a Request must not outlive the recorded request; both last for
    // one handler call.
    Request(const RecordedRequest& r, Keys keys) : r_(r) {
        const std::string& target = r.target;
        // r.path ends before the first "?" or "&", so the character after it in the target shows
        // which separator was sent. For "/uploads/forvote&contest_id=3" the path has 16 characters
        // and target[16] is "&". A target as long as its path has no keys at all.
        switch (keys) {
            case Keys::Query:
                if (target.size() <= r.path.size() || target[r.path.size()] != '?')
                    fault_ = "the keys must follow the path after \"?\"";
                pairs_ = r.params();
                break;
            case Keys::AmpersandQuery:
                if (target.size() <= r.path.size() || target[r.path.size()] != '&')
                    fault_ = "the keys must follow the path after \"&\", with no \"?\"";
                pairs_ = r.params();
                break;
            case Keys::Form:
                if (target != r.path) fault_ = "the keys belong in the form body, not the address";
                pairs_ = r.form();
                break;
        }
    }

    // Every key must be there (a value may be empty).
    Request& require(std::initializer_list<const char*> keys) {
        // The first fault wins: once fault_ is set, this and the other checks leave it alone. A
        // chain can therefore run to its end, and the handler asks ok() once before it touches the
        // state.
        for (const char* k : keys) {
            if (!fault_.empty()) return *this;
            if (std::none_of(pairs_.begin(), pairs_.end(), [&](const auto& kv) { return kv.first == k; }))
                fault_ = std::string("missing key ") + k;
        }
        return *this;
    }
    Request& expect(const char* key, const std::string& value) {
        if (fault_.empty() && get(key) != value)
            fault_ = std::string(key) + " is \"" + get(key) + "\", wanted \"" + value + "\"";
        return *this;
    }
    Request& fail(const std::string& why) {
        if (fault_.empty()) fault_ = why;
        return *this;
    }
    Request& number(const char* key) {
        if (fault_.empty() && !wholeNumber(get(key)))
            fault_ = std::string(key) + " is \"" + get(key) + "\", not a whole number";
        return *this;
    }

    // A missing key and an empty value both give empty text; only require() tells them apart. When
    // a key is repeated, its first value counts.
    std::string get(const char* key) const {
        for (const auto& [k, v] : pairs_)
            if (k == key) return v;
        return {};
    }
    // Text that is not a whole number gives 0 instead of an exception, so handlers call number()
    // first to tell it from a real 0.
    int64_t integer(const char* key) const { return wholeNumber(get(key)) ? std::stoll(get(key)) : 0; }
    bool ok() const { return fault_.empty(); }
    FakeReply refuse() const { return fault(r_, fault_); }

  private:
    const RecordedRequest& r_;
    KeyValues pairs_;
    std::string fault_;
};

using Handler = std::function<FakeReply(Request&, const RecordedRequest&)>;

// A row of the table in installContestRoutes; keys decides how the request is read before handler
// sees it.
struct Route {
    const char* method;
    const char* path;
    Keys keys;
    Handler handler;
};

}  // namespace

void installContestRoutes(FakeHttpServer& server, std::shared_ptr<ContestState> state) {
    // Read once and copied into the handlers that pass it on, so the server must already know its
    // port when the routes are installed.
    const std::string base = server.baseUrl();
    ContestState& s = *state;
    const Scenario& sc = s.scenario();
    const std::string game = sc.gameId;

    std::vector<Route> routes = {
        {"GET", "/contest_schedules", Keys::Query,
         [&s, &sc, base, game](Request& q, const RecordedRequest&) {
             q.require({"game_id", "user_id", "mode", "coin_balance"}).expect("game_id", game);
             q.expect("mode", "create").number("coin_balance");
             return q.ok() ? rowsReply(s.runningContests(base), sc) : q.refuse();
         }},
        {"GET", "/contest_schedules/", Keys::Query,
         [&s, &sc, base, game](Request& q, const RecordedRequest&) {
             // The closing slash alone separates this path from the one above: without it come the
             // running contests, with it the ones to vote on. The expected mode differs too, so a
             // request sent to the wrong one of the two is refused.
             q.require({"game_id", "user_id", "mode"}).expect("game_id", game).expect("mode", "vote");
             return q.ok() ? rowsReply(s.votingContests(base, q.get("user_id")), sc) : q.refuse();
         }},
        {"GET", "/uploads/forvote", Keys::AmpersandQuery,
         [&s, &sc, base, game](Request& q, const RecordedRequest&) {
             q.require({"contest_id", "user_id", "game_id", "v", "osv", "page_no"}).expect("game_id", game);
             q.number("page_no");
             if (!q.ok()) return q.refuse();
             return rowsReply(s.votePage(base, q.get("contest_id"), q.get("user_id"), q.integer("page_no")),
                              sc);
         }},
        {"POST", "/uploads/vote", Keys::Form,
         [&s, game](Request& q, const RecordedRequest& r) {
             q.require({"votes", "game_id", "user_id"}).expect("game_id", game);
             if (!q.ok()) return q.refuse();
             // What vote() puts into faults is printed on stderr only; the client gets "ok" either
             // way.
             std::vector<std::string> faults;
             s.vote(q.get("user_id"), q.get("votes"), faults);
             for (const std::string& f : faults)
                 std::fprintf(stderr, "mdv_fakeserver: POST %s: %s\n", r.target.c_str(), f.c_str());
             return orderedJson({{"result", "ok"}});
         }},
        {"GET", "/contest_schedules/past/", Keys::Query,
         [&s, &sc, base, game](Request& q, const RecordedRequest&) {
             q.require({"game_id", "lang", "user_id"}).expect("game_id", game);
             return q.ok() ? rowsReply(s.pastContests(base, q.get("user_id")), sc) : q.refuse();
         }},
        {"GET", "/uploads/leaderboard", Keys::AmpersandQuery,
         [&s, &sc, base, game](Request& q, const RecordedRequest&) {
             q.require({"contest_id", "lang", "game_id"}).expect("game_id", game);
             return q.ok() ? rowsReply(s.leaderboard(base, q.get("contest_id")), sc) : q.refuse();
         }},
        {"POST", "/uploads/add", Keys::Query,
         [&s, game](Request& q, const RecordedRequest& r) {
             // The keys travel in the query because the body is handed to upload() as it came.
             q.require({"image_name", "destination", "game_id", "contest_id", "user_id", "v", "osv",
                        "coins_spent", "composition"});
             q.expect("game_id", game).expect("destination", "upload").number("coins_spent");
             // User "u7" entering contest "12" must send the name "u7_12".
             q.expect("image_name", q.get("user_id") + "_" + q.get("contest_id"));
             if (!q.ok()) return q.refuse();
             // rfind from position 0 is a prefix test, so parameters after the type are accepted,
             // as in "application/octet-stream; charset=binary".
             if (r.header("Content-Type").rfind("application/octet-stream", 0) != 0)
                 return fault(r, "Content-Type is \"" + r.header("Content-Type") +
                                     "\", wanted \"application/octet-stream\"");
             UploadAnswer a = s.upload(q.get("contest_id"), q.get("user_id"), q.get("image_name"),
                                       q.get("composition"), q.integer("coins_spent"), r.body);
             // A refusal by the state is still a 200 reply, with its word as the result; the
             // reason goes to stderr only. The 400 is kept for requests of the wrong form.
             if (a.word != "ok") {
                 std::fprintf(stderr, "mdv_fakeserver: POST /uploads/add: %s: %s\n", a.word.c_str(),
                              a.reason.c_str());
                 return orderedJson({{"result", a.word}});
             }
             // A braced list made up of pairs that start with a text becomes a JSON object, so
             // participation_prize is an object holding the two amounts.
             return orderedJson({{"result", "ok"},
                                 {"participation_prize",
                                  {{"participation_gems", a.participation.gems},
                                   {"participation_coins", a.participation.coins}}}});
         }},
        {"GET", "/contest/wins", Keys::Query,
         [&s, &sc, game](Request& q, const RecordedRequest&) {
             q.require({"game_id", "lang", "user_id"}).expect("game_id", game);
             return q.ok() ? rowsReply(s.wins(q.get("user_id")), sc) : q.refuse();
         }},
        {"POST", "/contest/claim", Keys::Form,
         [&s, game](Request& q, const RecordedRequest&) {
             q.require({"user_id", "game_id"}).expect("game_id", game);
             if (!q.ok()) return q.refuse();
             s.claim(q.get("user_id"));
             return orderedJson({{"result", "ok"}});
         }},
        {"GET", "/contest/validate_date", Keys::Query,
         [&s, game](Request& q, const RecordedRequest&) {
             q.require({"game_id", "user_date"}).expect("game_id", game).number("user_date");
             if (!q.ok()) return q.refuse();
             // A refused date is a 200 reply as well and only the text differs. Acceptance is "OK"
             // in capitals here, unlike the "ok" of the other routes.
             return orderedJson({{"result", s.dateAccepted(q.integer("user_date")) ? "OK" : "error"}});
         }},
        {"POST", "/submit", Keys::Form,
         [&s, game](Request& q, const RecordedRequest&) {
             q.require({"contestMode", "googleId", "googleName", "emailAddress", "game_id", "v", "osv",
                        "registration_id"});
             q.expect("contestMode", "register").expect("game_id", game);
             // require() lets an empty value pass, so an empty id needs its own check.
             if (q.get("googleId").empty()) q.fail("googleId is empty");
             if (!q.ok()) return q.refuse();
             s.registerPlayer(q.get("googleId"), q.get("googleName"), q.get("emailAddress"),
                              q.get("registration_id"));
             return orderedJson({{"result", "ok"}});
         }},
        {"POST", "/", Keys::Form,
         [&s, game](Request& q, const RecordedRequest&) {
             q.require({"contestMode", "googleId", "registration_id", "game_id", "v", "osv"});
             q.expect("contestMode", "update_pns").expect("game_id", game);
             if (!q.ok()) return q.refuse();
             s.updatePushStatus(q.get("googleId"), q.get("registration_id"));
             return orderedJson({{"result", "ok"}});
         }},
    };

    for (Route& route : routes) {
        Keys keys = route.keys;
        // The table ends with this function, so the handler is moved out of it and the registered
        // lambda holds its own copy.
        Handler handler = std::move(route.handler);
        // The handlers hold the state alive for as long as the server may call them.
        server.on(route.method, route.path, [state, keys, handler](const RecordedRequest& r) {
            // A new Request for each call, so requests answered at the same time on different
            // threads share no parsed keys or faults.
            Request q(r, keys);
            return handler(q, r);
        });
    }
    // Pictures are looked up by path alone, so a query after it plays no part. An unknown picture,
    // or another method on its path, falls through to the 404.
    server.otherwise([state](const RecordedRequest& r) {
        if (r.method == "GET" && r.path.rfind("/pictures/", 0) == 0) {
            if (std::optional<Picture> p = state->picture(r.path))
                return FakeReply::bytes(p->bytes, p->contentType);
        }
        return FakeReply::withStatus(404, "no route");
    });
}

// Returns empty text on success, or the reason at the first bad route; the routes before that one
// stay installed. Only "path" and the picture's size are checked here: another field of the wrong
// type, such as a text for "status", makes the JSON library throw.
std::string addCannedRoutes(FakeHttpServer& server, const nlohmann::json& routes) {
    bool probe = false;
    for (const nlohmann::json& r : routes) {
        if (!r.is_object() || !r.contains("path") || !r["path"].is_string())
            return "a route needs a \"path\": " + r.dump();
        FakeReply reply;
        // When a route has several of these, "json" goes before "picture" and "picture" before
        // "body"; with none of them the reply is empty text.
        if (r.contains("json")) {
            reply = FakeReply::json(r["json"]);
        } else if (r.contains("picture")) {
            const nlohmann::json& p = r["picture"];
            // A missing size reads as null, which is no integer, so one test refuses both a
            // missing width and one of 10.5. Whole numbers out of range pass and are clamped by
            // labelPicture.
            if (!p.is_object() || !p.value("width", nlohmann::json()).is_number_integer() ||
                !p.value("height", nlohmann::json()).is_number_integer())
                return "a \"picture\" needs a whole \"width\" and \"height\": " + r.dump();
            reply = FakeReply::bytes(
                labelPicture(p["width"].get<int>(), p["height"].get<int>(), p.value("text", std::string())),
                "image/png");
        } else {
            reply = FakeReply::text(r.value("body", std::string()));
        }
        // Set after the reply is made, so these fields work alike for all three kinds, and
        // "contentType" replaces the type that the kind brought along.
        reply.status = r.value("status", 200);
        if (r.contains("contentType")) reply.contentType = r["contentType"].get<std::string>();
        reply.delayMs = r.value("delay", 0);
        reply.hang = r.value("hang", false);
        const std::string method = r.value("method", std::string("GET"));
        const std::string path = r["path"].get<std::string>();
        // Only a route that answers GET counts as the caller's own probe; a POST route for
        // "/probe" still leaves the default to be added.
        probe = probe || (path == "/probe" && (method == "GET" || method == "*"));
        // The newest route wins, so a canned route replaces one installed earlier for the same
        // method and path, including an earlier entry of this list.
        server.on(method, path, reply);
    }
    // Added last, it would win over a GET route of the caller's for the same path, hence the
    // check.
    if (!probe) server.on("GET", "/probe", FakeReply::text("ok"));
    return {};
}

}  // namespace fakes
