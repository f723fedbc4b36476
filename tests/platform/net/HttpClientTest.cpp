/*
 * Exercises the HTTP client against servers running inside the test process, so what was sent can
 * be compared with what arrived. A test registers replies on `server`, sends through `http` or the
 * `fetch` helper, and then looks at the reply and at the server's record of requests. `fetch`
 * hands back a finished reply, while tests about order, aborting or refusal call `http->get` and
 * turn `loop` themselves. Handlers must be registered before the request that needs them, and
 * limits set before the send they should govern. Counts of recorded requests matter as much as
 * replies, because they show what was never sent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <thread>

#include "fakes/LoopRunner.h"
#include "fakes/LoopbackHttp.h"
#include "platform/net/Http.h"

using namespace platform;
using fakes::FakeReply;

namespace {

// GoogleTest builds a new fixture for each test, so recorded requests, handlers and changed limits
// do not carry over from one test to the next. The ASSERT in SetUp keeps a test body from running
// without a working server.
struct HttpFixture : ::testing::Test, fakes::LoopbackHttp {
    void SetUp() override { ASSERT_TRUE(server.ok()); }
};

}  // namespace

TEST_F(HttpFixture, GetFormAndRawPostReachTheServerExactlyAsBuilt) {
    server.on("GET", "/uploads/forvote", FakeReply::json({{"result", ""}}));
    server.on("POST", "/uploads/vote", FakeReply::text("thanks"));
    server.on("POST", "/uploads/add", FakeReply::json({{"result", "ok"}}));

    // The path has `&` where a query would normally start with `?`, and it must stay that way.
    // `value` appends encoded text straight to the base, so "c 7&x" becomes "c%207%26x", while
    // `param` adds "&name=value" and keeps an empty value as "user_id=".
    std::string forvote = QueryBuilder(server.url("/uploads/forvote&contest_id="))
                              .value("c 7&x")
                              .param("user_id", "")
                              .param("page_no", 2)
                              .str();
    EXPECT_EQ(fetch(HttpRequest::get(forvote)).status, 200);

    // The last value holds a plus, a space and a two-byte UTF-8 letter. The plus must travel as
    // %2B, since form decoding reads a bare plus as a space.
    FormFields form{
        {"votes", "image_id,12,vote,7,"}, {"game_id", "mdv_portrait_android"}, {"user_id", "p+1 \xC3\xBC"}};
    EXPECT_EQ(fetch(HttpRequest::postForm(server.url("/uploads/vote"), form)).text(), "thanks");

    // The length is given because the text contains NUL bytes: 8 signature bytes, 4 length bytes,
    // 4 letters and 2 more bytes make 18. Built from the literal alone, the string would end at
    // the first NUL, after 8 bytes.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\x00", 18);
    // The address is already encoded, so %7C has to reach the server unchanged; a second encoding
    // would turn it into %257C.
    auto upload = HttpRequest::postRaw(server.url("/uploads/add?image_name=p1_7&composition=%7Cpant"), png,
                                       "application/octet-stream");
    EXPECT_EQ(fetch(upload).status, 200);

    // The three fetches ran one after another, so the index in `seen` follows the order of the
    // calls above.
    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].requestLine, "GET /uploads/forvote&contest_id=c%207%26x&user_id=&page_no=2 HTTP/1.1");
    EXPECT_EQ(seen[0].param("contest_id"), "c 7&x");
    EXPECT_EQ(seen[0].body, "");

    EXPECT_EQ(seen[1].requestLine, "POST /uploads/vote HTTP/1.1");
    EXPECT_EQ(seen[1].body,
              "votes=image_id%2C12%2Cvote%2C7%2C&game_id=mdv_portrait_android&user_id=p%2B1%20%C3%BC");
    // The same value is checked twice: raw in the body above, and decoded here, which shows that
    // the encoding can be undone without loss.
    EXPECT_EQ(seen[1].formValue("user_id"), "p+1 \xC3\xBC");
    // The name is in lower case here and capitalised further down, so the lookup relies on header
    // names being case-insensitive, as HTTP has them.
    EXPECT_EQ(seen[1].header("content-type"), "application/x-www-form-urlencoded");

    EXPECT_EQ(seen[2].requestLine, "POST /uploads/add?image_name=p1_7&composition=%7Cpant HTTP/1.1");
    EXPECT_EQ(seen[2].body, png);
    EXPECT_EQ(seen[2].header("Content-Type"), "application/octet-stream");
    EXPECT_EQ(seen[2].header("Content-Length"), std::to_string(png.size()));
    // With an Expect header a client may hold the body back until the server sends an interim
    // answer; the upload must go out without that step.
    EXPECT_FALSE(seen[2].hasHeader("Expect"));
}

TEST_F(HttpFixture, BinaryReplyArrivesByteForByte) {
    // 64 rounds of 256 values give 16,384 bytes in which NUL, CR, LF and the bytes above 127 all
    // occur, so any treatment of the body as text would show up.
    std::string bytes;
    for (int round = 0; round < 64; ++round)
        for (int b = 0; b < 256; ++b) bytes.push_back(char(b));
    server.on("GET", "/pic.png", FakeReply::bytes(bytes, "image/png"));
    auto reply = fetch(HttpRequest::get(server.url("/pic.png")));
    ASSERT_TRUE(reply.ok()) << reply.error;
    EXPECT_EQ(reply.contentType, "image/png");
    EXPECT_EQ(std::string(reply.body.begin(), reply.body.end()), bytes);
}

TEST_F(HttpFixture, ErrorStatusesAreRepliesAndRedirectsAreFollowed) {
    // An error status still counts as an answer: `answered()` holds for 404 and 500 alike, and
    // only `ok()` tells them from success. 204 is served and expected with an empty body because
    // HTTP allows it none.
    for (int status : {200, 201, 204, 400, 404, 500, 503}) {
        std::string path = "/s" + std::to_string(status);
        server.on("GET", path, FakeReply::withStatus(status, status == 204 ? "" : "body of " + path));
        auto reply = fetch(HttpRequest::get(server.url(path)));
        EXPECT_TRUE(reply.answered()) << status << " " << reply.error;
        EXPECT_EQ(reply.status, status);
        EXPECT_EQ(reply.ok(), status < 300) << status;
        EXPECT_EQ(reply.text(), status == 204 ? "" : "body of " + path);
    }
    FakeReply moved = FakeReply::withStatus(302);
    // Points to the /s200 handler that the loop above registered, so this part depends on 200
    // being in that list.
    moved.headers = {{"Location", server.url("/s200")}};
    server.on("GET", "/moved", moved);
    auto reply = fetch(HttpRequest::get(server.url("/moved")));
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.text(), "body of /s200");
}

// A second server stands for another origin: another port of this host ("127.0.0.1") and, under
// the name "localhost", another host. A redirect not followed is the reply, and the other server
// never hears of the request.
TEST_F(HttpFixture, RedirectsKeepAGetOnItsHostAndAPostOnItsOrigin) {
    fakes::FakeHttpServer other;
    ASSERT_TRUE(other.ok());
    // Echoing the method and the body shows what a followed redirect turned the request into. A
    // GET has no body, so its echo is "GET " with the trailing space.
    other.on("*", "/x",
             [](const fakes::RecordedRequest& r) { return FakeReply::text(r.method + " " + r.body); });
    server.on("*", "/here",
              [](const fakes::RecordedRequest& r) { return FakeReply::text(r.method + " " + r.body); });
    // The port is the same as in `otherPort`; only the name differs. Hosts are therefore told
    // apart by their name in the address, even where both names lead to this machine.
    const std::string otherHost = "http://localhost:" + std::to_string(other.port()) + "/x";
    const std::string otherPort = other.url("/x");
    // The redirect carries the body "moved", so a reply that was not followed can be told from the
    // echo of a target. Location may be a full address or, as in /to-here-307, only a path.
    auto redirect = [&](const std::string& path, int status, const std::string& to) {
        FakeReply r = FakeReply::withStatus(status, "moved");
        r.headers = {{"Location", to}};
        server.on("*", path, r);
    };
    redirect("/to-other-host", 302, otherHost);
    redirect("/to-other-port", 302, otherPort);
    redirect("/to-other-port-307", 307, otherPort);
    redirect("/to-here-307", 307, "/here");
    redirect("/to-here-303", 303, server.url("/here"));
    const std::string form = "votes=image_id%2C12";
    auto post = [&](const std::string& path) {
        return fetch(HttpRequest::postRaw(server.url(path), form, "application/x-www-form-urlencoded"));
    };
    struct Case {
        const char* what;
        // Sending is wrapped in a function so that it happens inside the loop below, after the
        // other server's record was cleared, and not while the table is being built.
        std::function<HttpReply()> send;
        int status;
        std::string text;
        size_t otherHears;
    };
    // A GET may change port but not host name; a POST may change neither. Within its origin, 307
    // repeats the POST with its body, while 303 turns it into a GET without one.
    const std::vector<Case> cases = {
        {"GET to another host", [&] { return fetch(HttpRequest::get(server.url("/to-other-host"))); }, 302,
         "moved", 0},
        {"GET to another port of its host",
         [&] { return fetch(HttpRequest::get(server.url("/to-other-port"))); }, 200, "GET ", 1},
        {"POST 302 to another origin", [&] { return post("/to-other-port"); }, 302, "moved", 0},
        {"POST 307 to another origin", [&] { return post("/to-other-port-307"); }, 307, "moved", 0},
        {"POST 302 to another host", [&] { return post("/to-other-host"); }, 302, "moved", 0},
        {"POST 307 within its origin: sent again", [&] { return post("/to-here-307"); }, 200, "POST " + form,
         0},
        {"POST 303 within its origin: fetched", [&] { return post("/to-here-303"); }, 200, "GET ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared per case so that `otherHears` is a count for this case alone and not a running
        // total.
        other.clearRequests();
        HttpReply reply = c.send();
        ASSERT_TRUE(reply.answered()) << reply.error;
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(reply.text(), c.text);
        EXPECT_EQ(other.requestCount(), c.otherHears);
    }

    // The setting lets a GET go to the hosts it names, or to any; never a POST.
    for (const std::vector<std::string>& hosts :
         {std::vector<std::string>{"LOCALHOST"}, std::vector<std::string>{"*"}}) {
        SCOPED_TRACE(hosts.front());
        NetworkLimits limits;
        // "LOCALHOST" has to match the lower-case name in the redirect, so the comparison ignores
        // case. "*" stands for any host.
        limits.redirectHosts = hosts;
        useLimits(limits);
        other.clearRequests();
        HttpReply get = fetch(HttpRequest::get(server.url("/to-other-host")));
        EXPECT_EQ(get.status, 200) << get.error;
        EXPECT_EQ(get.text(), "GET ");
        EXPECT_EQ(post("/to-other-host").status, 302);
        EXPECT_EQ(post("/to-other-port-307").status, 307);
        // The single request is the GET. Both POSTs stopped at their redirect, although the same
        // hosts are allowed for the GET.
        EXPECT_EQ(other.requestCount(), 1u);
    }
}

TEST_F(HttpFixture, RedirectsEndAfterFiveHops) {
    // Builds a chain in which /hop0 leads to /hop1 and so on up to /hop6. The paths in Location
    // are relative to the server, and /hop5 gets a different handler right after this loop.
    for (int i = 0; i < 7; ++i) {
        FakeReply r = FakeReply::withStatus(302);
        r.headers = {{"Location", "/hop" + std::to_string(i + 1)}};
        server.on("GET", "/hop" + std::to_string(i), r);
    }
    server.on("GET", "/hop5", FakeReply::text("five"));
    // Going from /hop0 to /hop5 follows exactly five redirects, which is the most that is allowed.
    EXPECT_EQ(fetch(HttpRequest::get(server.url("/hop0"))).text(), "five");
    // Now /hop5 redirects as well, so reaching /hop6 would take a sixth hop.
    server.on("GET", "/hop5", [](const fakes::RecordedRequest&) {
        FakeReply r = FakeReply::withStatus(302);
        r.headers = {{"Location", "/hop6"}};
        return r;
    });
    server.clearRequests();
    EXPECT_EQ(fetch(HttpRequest::get(server.url("/hop0"))).failure, HttpFailure::Transport);
    // Six requests are /hop0 to /hop5. The client gives up before it asks for /hop6, and the
    // caller gets a failure instead of the last 302.
    EXPECT_EQ(server.requestCount(), 6u);
}

TEST_F(HttpFixture, ManyInFlightCompleteOnTheLoopInArrivalOrder) {
    // Shuffled multiples of 60 ms from 0 to 420: send order and finishing order differ, and
    // neighbours in finishing order are 60 ms apart.
    const std::vector<int> delays = {420, 60, 300, 0, 360, 120, 240, 180};
    // Every request waits in the server until all are there: they can only all arrive if the
    // client has them in flight at once.
    server.on("GET", "/delay", [&](const fakes::RecordedRequest& r) {
        // Waits at most 500 times 10 ms, about five seconds. A client that sent its requests one
        // by one would thus fail the checks below instead of blocking the test for good.
        for (int i = 0; i < 500 && server.maxConcurrent() < int(delays.size()); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The delay is added after the wait, so the replies are timed from about the same moment
        // and come back sorted by `ms`.
        return FakeReply::text(r.param("ms")).after(std::stoi(r.param("ms")));
    });
    std::vector<int> order;
    const auto loopThread = std::this_thread::get_id();
    bool offThread = false;
    for (int ms : delays) {
        http->get(QueryBuilder(server.url("/delay")).param("ms", ms).str(), [&](const HttpReply& r) {
            offThread |= std::this_thread::get_id() != loopThread;
            // A failed reply is recorded as -1, which makes the comparison with the sorted delays
            // fail without parsing a body that may not be a number.
            order.push_back(r.ok() ? std::stoi(r.text()) : -1);
        });
    }
    // The loop has not turned yet, so no completion can have run and every request still counts as
    // pending.
    EXPECT_EQ(http->pendingCount(), delays.size());
    ASSERT_TRUE(fakes::runUntil(loop, [&] { return order.size() == delays.size(); }));
    auto sorted = delays;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(order, sorted);
    EXPECT_FALSE(offThread);
    EXPECT_EQ(server.maxConcurrent(), int(delays.size()));
    EXPECT_EQ(http->pendingCount(), 0u);
}

TEST_F(HttpFixture, AbortedRequestsNeverComplete) {
    server.on("GET", "/hang", FakeReply::hangs());
    server.on("GET", "/fast", FakeReply::text("fast"));
    int completions = 0;
    auto count = [&](const HttpReply&) { ++completions; };

    // In flight on the wire.
    auto hanging = http->get(server.url("/hang"), count);
    // Waiting until the server has seen the request makes this abort hit a transfer under way, not
    // one still to be sent.
    ASSERT_TRUE(fakes::runUntil(loop, [&] { return server.requestCount() == 1; }));
    http->abort(hanging);
    EXPECT_FALSE(http->pending(hanging));

    // Refused at once: its error event is already waiting for the next turn.
    auto refused = http->get("ftp://127.0.0.1/x", count);
    http->abort(refused);

    // Aborted from inside another completion, whether or not its reply is already in: of two
    // requests that abort each other, only the first to complete runs.
    HttpClient::RequestId first = 0, second = 0;
    first = http->get(server.url("/fast"), [&](const HttpReply&) {
        ++completions;
        http->abort(second);
    });
    second = http->get(server.url("/fast"), [&](const HttpReply&) {
        ++completions;
        http->abort(first);
    });
    // Requires both requests to have reached the server, so the survivor really had a rival whose
    // reply could arrive.
    ASSERT_TRUE(fakes::runUntil(loop, [&] { return completions >= 1 && server.requestCount() >= 2; }));
    // Keeps turning the loop so that a late completion would still be counted. The total of 1 also
    // covers the hanging and the refused request above.
    loop.runFor(500);
    EXPECT_EQ(completions, 1);

    // Destroying the client drops everything still pending.
    http->get(server.url("/hang"), count);
    // This one is refused for its scheme and waits for the next turn, so the reset has to drop a
    // queued failure as well as a live transfer.
    http->get("gopher://127.0.0.1/", count);
    http.reset();
    loop.runFor(500);
    EXPECT_EQ(completions, 1);
}

TEST_F(HttpFixture, ConnectAndOverallTimeoutsComeFromTheLimits) {
    fakes::UnansweredPort unanswered;
    ASSERT_TRUE(unanswered.ok());
    server.on("GET", "/hang", FakeReply::hangs());
    NetworkLimits limits;
    // The connect limit is the shorter one, so an address that never answers fails at 200 ms,
    // before the overall 400 ms could be reported in its place. /hang accepts the connection, so
    // there only the overall limit can end the wait.
    limits.connectTimeoutMs = 200;
    limits.overallTimeoutMs = 400;
    useLimits(limits);

    auto connect = fetch(HttpRequest::get(unanswered.url("/")));
    EXPECT_EQ(connect.failure, HttpFailure::ConnectTimeout) << connect.error;
    auto overall = fetch(HttpRequest::get(server.url("/hang")));
    EXPECT_EQ(overall.failure, HttpFailure::Timeout) << overall.error;
    // Status stays 0 when no reply came, so it cannot be mistaken for an HTTP status.
    EXPECT_EQ(overall.status, 0);
}

TEST_F(HttpFixture, ReplySizeCapHoldsWithAndWithoutContentLength) {
    NetworkLimits limits;
    // The cap is inclusive: 1000 bytes pass and 1001 do not. It counts the body as handed to the
    // caller, so 50,000 equal letters are refused even if they travel compressed in far fewer
    // bytes.
    limits.maxReplyBytes = 1000;
    useLimits(limits);
    // Takes the reply by value and returns the changed copy. A chunked body announces no total
    // length, so the client can notice the excess only while data arrives.
    auto chunked = [](FakeReply r) {
        r.chunked = true;
        return r;
    };
    struct Case {
        const char* what;
        FakeReply reply;
        bool fits;
    } cases[] = {
        {"exactly the cap", FakeReply::bytes(std::string(1000, 'a')), true},
        {"one byte over", FakeReply::bytes(std::string(1001, 'a')), false},
        {"chunked, over", chunked(FakeReply::bytes(std::string(5000, 'a'))), false},
        {"compressible text, small on the wire", FakeReply::text(std::string(50'000, 'x')), false},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A path per case keeps the handlers apart.
        std::string path = "/big" + std::to_string(n++);
        server.on("GET", path, c.reply);
        auto reply = fetch(HttpRequest::get(server.url(path)));
        if (c.fits) {
            EXPECT_TRUE(reply.ok()) << c.what << ": " << reply.error;
            EXPECT_EQ(reply.body.size(), 1000u) << c.what;
        } else {
            EXPECT_EQ(reply.failure, HttpFailure::TooLarge) << c.what << ": " << reply.error;
            // On excess the part already received is dropped, so a caller cannot take a truncated
            // body for a whole one.
            EXPECT_TRUE(reply.body.empty()) << c.what;
        }
    }
}

TEST_F(HttpFixture, OnlyHttpAndHttpsAreAcceptedAndRefusalComesOnTheNextTurn) {
    FakeReply toFtp = FakeReply::withStatus(302);
    // The port belongs to the running server, so a connection could succeed there; it has to be
    // the scheme that stops the request.
    toFtp.headers = {{"Location", "ftp://127.0.0.1:" + std::to_string(server.port()) + "/x"}};
    server.on("GET", "/to-ftp", toFtp);
    // Two kinds of refusal are told apart: addresses with a host part or path after "://" but a
    // foreign scheme are unsupported, while those without "://" are malformed.
    struct Case {
        std::string url;
        HttpFailure expected;
    } cases[] = {
        {"ftp://127.0.0.1:" + std::to_string(server.port()) + "/x", HttpFailure::UnsupportedScheme},
        {"file:///etc/passwd", HttpFailure::UnsupportedScheme},
        {"gopher://127.0.0.1/", HttpFailure::UnsupportedScheme},
        {"javascript:alert(1)", HttpFailure::BadUrl},
        {"127.0.0.1/no-scheme", HttpFailure::BadUrl},
        {"", HttpFailure::BadUrl},
    };
    for (const auto& c : cases) {
        std::optional<HttpReply> got;
        http->get(c.url, [&](const HttpReply& r) { got = r; });
        // The callback must not run inside `get`, since callers may still be storing the returned
        // id or setting up state at that point.
        EXPECT_FALSE(got.has_value()) << "completed inside send: " << c.url;
        loop.drain();
        ASSERT_TRUE(got.has_value()) << c.url;
        EXPECT_EQ(got->failure, c.expected) << c.url << ": " << got->error;
    }
    // The scheme is checked again for a redirect target, so an accepted http address cannot lead
    // on to ftp.
    auto redirected = fetch(HttpRequest::get(server.url("/to-ftp")));
    EXPECT_EQ(redirected.failure, HttpFailure::UnsupportedScheme) << redirected.error;
    EXPECT_EQ(server.requestCount(), 1u);  // only the redirecting request reached a server
}

TEST_F(HttpFixture, TlsIsVerified) {
    // Speaking TLS to a plain server fails...
    auto plain = fetch(HttpRequest::get("https://127.0.0.1:" + std::to_string(server.port()) + "/"));
    EXPECT_EQ(plain.failure, HttpFailure::Tls) << plain.error;

    // ...and so does a real TLS server whose certificate no authority signed.
    fakes::FakeHttpServer::Options options;
    options.tls = true;
    fakes::FakeHttpServer tls(options);
    // The certificate is made by the openssl command; where that is lacking, the test is skipped
    // rather than failed. The plain-server check above has run by then.
    if (!tls.ok()) GTEST_SKIP() << "no openssl command to make a test certificate";
    tls.on("GET", "/", FakeReply::text("should not be read"));
    auto selfSigned = fetch(HttpRequest::get(tls.url("/")));
    EXPECT_EQ(selfSigned.failure, HttpFailure::Tls) << selfSigned.error;
    // The handshake fails before any HTTP is sent, so the server records nothing.
    EXPECT_EQ(tls.requestCount(), 0u);
}

TEST_F(HttpFixture, LimitsAreReadFromSettingsAtEverySend) {
    // The settings are shared by the whole process, so they are put back at the end. The EXPECT
    // checks in between do not leave the function when they fail, so that last line is still
    // reached.
    auto saved = Settings::current().json();
    server.on("GET", "/page", FakeReply::bytes(std::string(200, 'p')));
    server.on("GET", "/hang", FakeReply::hangs());
    http = std::make_unique<HttpClient>(loop);  // no fixed limits
    // The 200-byte page is over this cap of 100 and under the next one of 1000. The client object
    // stays the same throughout, so the change of outcome comes from reading the settings again.
    Settings::current().loadJson({{"network", {{"maxReplyBytes", 100}}}});
    EXPECT_EQ(fetch(HttpRequest::get(server.url("/page"))).failure, HttpFailure::TooLarge);
    Settings::current().loadJson({{"network", {{"maxReplyBytes", 1000}, {"overallTimeoutMs", 300}}}});
    EXPECT_TRUE(fetch(HttpRequest::get(server.url("/page"))).ok());
    EXPECT_EQ(fetch(HttpRequest::get(server.url("/hang"))).failure, HttpFailure::Timeout);
    Settings::current().loadJson(saved);
}

TEST(UrlForLog, KeepsOnlySchemeHostAndPort) {
    // This address has its parameters in the path, after `&` and ahead of the `?`. Cutting only at
    // the question mark would leave the user id in the log, so everything after the port goes.
    EXPECT_EQ(urlForLog("https://api.example.test:8443/uploads/forvote&contest_id=1&user_id=secret?k=key"),
              "https://api.example.test:8443");
    EXPECT_EQ(urlForLog("http://h/x?user_id=me"), "http://h");
    EXPECT_EQ(urlForLog("not a url"), "(malformed address)");
}

TEST_F(HttpFixture, AHeaderWithALineBreakIsRefusedAndNothingIsSent) {
    server.on("POST", "/x", FakeReply::text("ok"));
    // CR LF, a bare LF and a break in the name could each start a header of their own. A colon in
    // the name would move the border between name and value: "X-Colon: a" with "1" would read as
    // X-Colon with the value "a: 1".
    for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
             {"Content-type", "text/plain\r\nX-Injected: 1"},
             {"Content-type", "text/plain\nX-Injected: 1"},
             {"X-Evil\r\nX-Injected", "1"},
             {"X-Colon: a", "1"},
         }) {
        SCOPED_TRACE(name + " / " + value);
        HttpRequest r = HttpRequest::postRaw(server.url("/x"), "body", "application/octet-stream");
        r.headers.emplace_back(name, value);
        EXPECT_EQ(fetch(r).failure, HttpFailure::BadUrl);
    }
    EXPECT_EQ(server.requestCount(), 0u);
    // The counterpart: a semicolon, a space and an equals sign are ordinary in a header value and
    // must still pass.
    EXPECT_EQ(fetch(HttpRequest::postRaw(server.url("/x"), "body", "text/plain; charset=utf-8")).status, 200);
}
