/*
 * Checks the probe that asks one configured address whether the network is up and tells a
 * listener. A probe sends its request through an HTTP client, and the answer comes back in a later
 * turn of `loop`, never inside `check()`. The tests set the listener first, then call `check()` or
 * `start()`, and count both the reports and the requests the server saw. Together the counts show
 * that a check reports once, that a newer check replaces an older one, and that stopping ends the
 * traffic.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "fakes/LoopRunner.h"
#include "fakes/LoopbackHttp.h"
#include "platform/net/NetworkProbe.h"

using namespace platform;
using fakes::FakeReply;

namespace {
struct ProbeFixture : ::testing::Test, fakes::LoopbackHttp {
    nlohmann::json savedSettings = Settings::current().json();

    void SetUp() override { ASSERT_TRUE(server.ok()); }
    // TearDown also runs when an ASSERT has ended the test early, so settings changed by a test do
    // not leak into later ones.
    void TearDown() override { Settings::current().loadJson(savedSettings); }
};
}  // namespace

TEST_F(ProbeFixture, EachCheckReportsOnceAndLater) {
    fakes::RefusingPort refusing;
    server.on("GET", "/ok", FakeReply::text("up"));
    server.on("GET", "/empty", FakeReply::withStatus(204));
    FakeReply moved = FakeReply::withStatus(301);
    moved.headers = {{"Location", "/ok"}};
    server.on("GET", "/moved", moved);
    server.on("GET", "/broken", FakeReply::withStatus(500));
    // A redirect counts as available because it is followed to /ok. Status 500 counts as
    // unavailable although a server answered, just like a refused connection or an address that
    // cannot be used.
    struct Case {
        std::string address;
        NetworkStatus expected;
    } cases[] = {
        {server.url("/ok"), NetworkStatus::Available},
        {server.url("/empty"), NetworkStatus::Available},
        {server.url("/moved"), NetworkStatus::Available},
        {server.url("/broken"), NetworkStatus::Unavailable},
        {refusing.url("/"), NetworkStatus::Unavailable},
        {"ftp://127.0.0.1/", NetworkStatus::Unavailable},
        {"", NetworkStatus::Unavailable},  // no address configured
    };
    for (const auto& c : cases) {
        NetworkProbe probe(*http, c.address);
        std::vector<NetworkStatus> seen;
        probe.setListener([&](NetworkStatus s) { seen.push_back(s); });
        probe.check();
        EXPECT_TRUE(seen.empty()) << "reported inside check(): " << c.address;
        ASSERT_TRUE(fakes::runUntil(loop, [&] { return !seen.empty(); })) << c.address;
        // Extra loop time in which a second report for the same check would show up.
        loop.runFor(100);
        ASSERT_EQ(seen.size(), 1u) << c.address;
        EXPECT_EQ(seen[0], c.expected) << c.address;
        EXPECT_EQ(probe.status(), c.expected);
    }
}

TEST_F(ProbeFixture, AddressComesFromTheSettings) {
    server.on("GET", "/generate_204", FakeReply::withStatus(204));
    for (bool configured : {true, false}) {
        Settings::current().loadJson(
            configured ? nlohmann::json{{"servers", {{"probe", server.url("/generate_204")}}}}
                       : nlohmann::json::object());
        // Built without arguments, the probe has neither client nor address handed to it, so the
        // address can only come from the settings loaded just before.
        NetworkProbe probe;
        std::optional<NetworkStatus> seen;
        probe.setListener([&](NetworkStatus s) { seen = s; });
        probe.check();
        ASSERT_TRUE(fakes::runUntil(loop, [&] { return seen.has_value(); }));
        EXPECT_EQ(*seen, configured ? NetworkStatus::Available : NetworkStatus::Unavailable);
    }
    // Only the configured pass sent anything; without an address the probe reports Unavailable
    // without a request.
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(ProbeFixture, OnlyTheNewestCheckReports) {
    std::atomic<int> calls{0};
    server.on("GET", "/probe", [&](const fakes::RecordedRequest&) {
        // The first request is left hanging and later ones are answered, so the older check is
        // still open when the newer one finishes.
        return ++calls == 1 ? FakeReply::hangs() : FakeReply::text("up");
    });
    NetworkProbe probe(*http, server.url("/probe"));
    std::vector<NetworkStatus> seen;
    probe.setListener([&](NetworkStatus s) { seen.push_back(s); });
    probe.check();
    // Makes sure the first request took the hanging reply before the second check is sent.
    ASSERT_TRUE(fakes::runUntil(loop, [&] { return server.requestCount() == 1; }));
    probe.check();
    ASSERT_TRUE(fakes::runUntil(loop, [&] { return !seen.empty(); }));
    loop.runFor(300);
    EXPECT_EQ(seen, (std::vector<NetworkStatus>{NetworkStatus::Available}));
    // The replaced request must be gone from the client too, not just ignored when it ends.
    EXPECT_EQ(http->pendingCount(), 0u);
}

TEST_F(ProbeFixture, ProbeOutlivesItsHttpClient) {
    server.on("GET", "/probe", FakeReply::hangs());
    auto probe = std::make_unique<NetworkProbe>(*http, server.url("/probe"));
    std::vector<NetworkStatus> seen;
    probe->setListener([&](NetworkStatus s) { seen.push_back(s); });
    probe->start(1000);
    ASSERT_TRUE(fakes::runUntil(loop, [&] { return server.requestCount() == 1; }));
    // The client is withdrawn as the current one before it is destroyed, so the periodic check
    // cannot find a dead object there.
    HttpClient::setCurrent(nullptr);
    http.reset();
    // The next periodic check finds no client and says so; stopping and destroying touch nothing.
    loop.runFor(1100);
    // The hanging check reported nothing when its client went away; the one entry comes from the
    // periodic check after 1000 ms.
    EXPECT_EQ(seen, (std::vector<NetworkStatus>{NetworkStatus::Unavailable}));
    probe->stop();
    probe.reset();
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(ProbeFixture, PeriodicChecksFollowLoopTimeUntilStopped) {
    server.on("GET", "/probe", FakeReply::text("up"));
    NetworkProbe probe(*http, server.url("/probe"));
    int reports = 0;
    probe.setListener([&](NetworkStatus) { ++reports; });
    probe.start(1000);
    loop.runFor(3500);  // checks at 0, 1000, 2000 and 3000
    // The loop may have sent the fourth request before the server has recorded it, so the test
    // waits for the arrival and then for the reports.
    EXPECT_TRUE(server.waitForRequests(4, 2000));
    ASSERT_TRUE(fakes::runUntil(
        loop, [&] { return reports == 4; }, 500));
    probe.stop();
    // Time enough for three more checks at this interval, had the timer survived `stop()`.
    loop.runFor(3000);
    EXPECT_EQ(server.requestCount(), 4u);
    EXPECT_EQ(reports, 4);
}
