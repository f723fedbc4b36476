// HTTP client figures against the loopback fake server: a burst of 100 GETs in flight at once
// (fresh connections, and reused keep-alive connections), and building request addresses.
#include <benchmark/benchmark.h>

#include "fakes/FakeHttpServer.h"
#include "fakes/LoopRunner.h"
#include "platform/net/Http.h"
#include "platform/net/Query.h"

using namespace platform;

namespace {

// Both burst benchmarks run through here. An iteration queues all its GETs before the loop runs,
// then turns the loop until every callback has fired, so the time covers the whole burst and not
// single requests.
void hundredInFlight(benchmark::State& state, bool keepAlive) {
    fakes::FakeHttpServer::Options options;
    options.threads = 128;
    options.keepAlive = keepAlive;
    fakes::FakeHttpServer server(options);
    if (!server.ok()) {
        state.SkipWithError("fake server did not start");
        return;
    }
    server.on("GET", "/contest_schedules", fakes::FakeReply::json({{"result", std::string(1024, 'x')}}));
    // Declared before the client that refers to it, so the client is destroyed first.
    Loop loop{std::make_unique<VirtualClock>(0)};
    Loop::setCurrent(&loop);
    HttpClient http(loop, NetworkLimits{});
    const int kRequests = 100;
    std::vector<std::string> urls;
    // The addresses are built ahead of the timed loop and differ in n, from 0 to 99.
    for (int i = 0; i < kRequests; ++i) {
        urls.push_back(
            QueryBuilder(server.url("/contest_schedules")).param("game_id", "g").param("n", i).str());
    }
    // Summed over all iterations, while done starts again at 0 in each. A failed reply still
    // counts as done, so it shows up in the counter and does not hold up the wait.
    int64_t failures = 0;
    for (auto _ : state) {
        int done = 0;
        for (const auto& url : urls) {
            http.get(url, [&](const HttpReply& r) {
                ++done;
                if (!r.ok()) ++failures;
            });
        }
        if (!fakes::runUntil(
                loop, [&] { return done == kRequests; }, 600'000, 30'000)) {
            state.SkipWithError("requests did not finish");
            // Leaves by break, not return, so the current loop is still cleared below.
            break;
        }
    }
    state.counters["failures"] = double(failures);
    // Counts requests, not bursts: 10 iterations make 1000 items.
    state.SetItemsProcessed(state.iterations() * kRequests);
    // The loop is a local, so the global pointer to it must go before it does.
    Loop::setCurrent(nullptr);
}

void BM_HundredGetsInFlight(benchmark::State& state) {
    hundredInFlight(state, false);
}
void BM_HundredGetsInFlightKeepAlive(benchmark::State& state) {
    hundredInFlight(state, true);
}

void BM_QueryBuilderVotePage(benchmark::State& state) {
    for (auto _ : state) {
        std::string url = QueryBuilder("https://contest.example.test/uploads/forvote&contest_id=")
                              .value("1234")
                              .param("user_id", "g07734251198832211")
                              .param("game_id", "mdv_portrait_android")
                              .param("v", "v2.3.0")
                              .param("osv", "android")
                              .param("page_no", 3)
                              .str();
        benchmark::DoNotOptimize(url);
    }
}

void BM_PercentEncodeKilobyte(benchmark::State& state) {
    std::string text;
    // Cycles through the printable ASCII codes 32 to 126; i = 95 gives a space again.
    for (int i = 0; i < 1024; ++i) text.push_back(char(32 + i % 95));
    for (auto _ : state) benchmark::DoNotOptimize(percentEncode(text));
    // The rate is per byte of input, not of the longer encoded text.
    state.SetBytesProcessed(state.iterations() * int64_t(text.size()));
}

void BM_EncodeVoteForm(benchmark::State& state) {
    std::string votes;
    // The first pass appends "image_id,1000,vote,1," and the last one ends in vote 10, trailing
    // comma included.
    for (int i = 0; i < 10; ++i)
        votes += "image_id," + std::to_string(1000 + i) + ",vote," + std::to_string(i + 1) + ",";
    FormFields form{{"votes", votes}, {"game_id", "mdv_portrait_android"}, {"user_id", "g07734251198832211"}};
    for (auto _ : state) benchmark::DoNotOptimize(encodeForm(form));
}

}  // namespace

// Wall time, because the main thread's CPU time would leave out its waiting for replies.
BENCHMARK(BM_HundredGetsInFlight)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HundredGetsInFlightKeepAlive)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QueryBuilderVotePage);
BENCHMARK(BM_PercentEncodeKilobyte);
BENCHMARK(BM_EncodeVoteForm);
BENCHMARK_MAIN();
