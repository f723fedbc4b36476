/*
 * Swaps HTTP clients on one loop and turns their asynchronous send into a blocking fetch, which
 * runs that loop until the completion callback has stored a reply.
 */
#include "fakes/LoopbackHttp.h"

#include <gtest/gtest.h>

#include "fakes/LoopRunner.h"

namespace fakes {

LoopbackHttp::LoopbackHttp(FakeHttpServer::Options options) : server(options) {
    useLimits(platform::NetworkLimits{});
}

LoopbackHttp::~LoopbackHttp() {
    // The client goes before its loop, and is uninstalled before it goes.
    httpInstalled_.reset();
    http.reset();
}

void LoopbackHttp::useLimits(platform::NetworkLimits limits) {
    httpInstalled_.reset();
    http.reset();
    http = std::make_unique<platform::HttpClient>(loop, limits);
    httpInstalled_.emplace(*http);
}

platform::HttpReply LoopbackHttp::fetch(platform::HttpRequest request) {
    std::optional<platform::HttpReply> got;
    http->send(std::move(request), [&](const platform::HttpReply& r) { got = r; });
    EXPECT_TRUE(runUntil(loop, [&] { return got.has_value(); })) << "no completion";
    // EXPECT_TRUE records a failure without leaving the function, so a request with no completion
    // still returns, with a default reply.
    return got.value_or(platform::HttpReply{});
}

}  // namespace fakes
