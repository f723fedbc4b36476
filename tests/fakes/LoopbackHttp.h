#pragma once
// The set-up of every test that talks to a loopback server: a virtual-clock loop, a fake server
// on 127.0.0.1 and an HTTP client on that loop, the loop and the client installed as current for
// the fixture's lifetime. Test fixtures derive from it (with ::testing::Test) and check
// server.ok() in SetUp.
#include <memory>
#include <optional>

#include "fakes/FakeHttpServer.h"
#include "fakes/TestClock.h"
#include "platform/net/Http.h"

namespace fakes {

struct LoopbackHttp {
    platform::Loop loop{testClock()};
    platform::Loop::Scope loopInstalled{loop};
    FakeHttpServer server;
    std::unique_ptr<platform::HttpClient> http;

    explicit LoopbackHttp(FakeHttpServer::Options options = {});
    ~LoopbackHttp();

    // A new client (installed in place of the old one) with fixed limits instead of the settings'.
    void useLimits(platform::NetworkLimits limits);
    // Sends the request and runs the loop until its completion (a test failure when none comes).
    platform::HttpReply fetch(platform::HttpRequest request);

  private:
    std::optional<platform::HttpClient::Scope> httpInstalled_;
};

}  // namespace fakes
