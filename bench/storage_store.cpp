// Cost of the saved game's store traffic: the game rewrites and flushes its main store after
// almost every change, so encoding, the durable flush and the load at start are measured on a
// store shaped like the saved game (about 70 keys, nested lists and a contest record).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "fakes/TestFiles.h"
#include "platform/storage/Files.h"
#include "platform/storage/Store.h"
#include "platform/storage/StoreCodec.h"

using namespace platform;
using List = StoreValue::List;
using Record = StoreValue::Record;

namespace {

// Builds the same values at each call, so all the benchmarks here work on equal data. It mixes
// flags, integers, doubles, strings, nested lists and records, so that encoding and decoding meet
// each kind of value.
Record savedGame() {
    Record r;
    // Odd i gives a counter and even i a flag: 1 gives the number 1, 2 gives false, 6 gives true.
    // Both arms are wrapped in StoreValue because a bare int and bool would meet as int, turning
    // the flags into numbers.
    for (int i = 0; i < 40; ++i)
        r["flagOrCounter" + std::to_string(i)] = i % 2 ? StoreValue(i) : StoreValue(i % 3 == 0);
    r["_gameVersion"] = "2.3.0";
    r["_versionLabel"] = "v2.3.0";
    r["noOfGamePlays"] = 123.0;
    // Too large for a 32-bit integer, but exact as a double, as are the contest times below.
    r["USERID"] = 1.7e12;
    // Parentheses mean fourteen copies of one value; braces would list the elements themselves.
    List flags14(14, StoreValue(false));
    r["levelCompletedArr"] = flags14;
    r["switchCityArr"] = flags14;
    r["cityViewedArr"] = List(13, StoreValue(true));
    r["CityCustAttended"] = List(13, StoreValue(7));
    List itemTimes;
    // 13 lists of 11 records, 143 in all. Each inner list is added as one element, which keeps the
    // nesting.
    for (int city = 0; city < 13; ++city) {
        List times;
        for (int t = 0; t < 11; ++t) {
            Record itemTime;
            itemTime["item"] = "dress" + std::to_string(t);
            itemTime["time"] = 600 + t;
            times.emplace_back(std::move(itemTime));
        }
        itemTimes.push_back(times);
    }
    r["itemTimeArray"] = itemTimes;
    List hints;
    for (int i = 0; i < 13; ++i) hints.push_back(List(14, StoreValue(false)));
    r["CustHintShown"] = hints;
    r["coinMultiplier"] = List{0, 1, 1.5, 2, 2.5, 3};
    List pairs;
    // Braces make a list of two numbers: i = 2 gives 20 and 2000.
    for (int i = 0; i < 13; ++i) pairs.push_back(List{i * 10, i * 1000});
    r["dynamicHeartArray"] = pairs;
    Record contests;
    for (int c = 0; c < 3; ++c) {
        List outfits;
        for (int o = 0; o < 4; ++o) {
            outfits.push_back(Record{{"status", "production"},
                                     {"output", "dress.png"},
                                     {"readyTime", 1.7e12 + o},
                                     {"productionTime", 3600},
                                     {"cut", "cut" + std::to_string(o)}});
        }
        contests["contest" + std::to_string(c)] = Record{{"theme", "Summer Nights"},
                                                         {"fee", List{Record{{"G", 2}, {"C", 300}}}},
                                                         {"endTime", 1.71e12},
                                                         {"outfits", outfits}};
    }
    r["runningContest"] = contests;
    // These names must match the keys made in the loop above, contest0 to contest2.
    r["runningContestIDs"] = List{"contest0", "contest1", "contest2"};
    // The key stays in the record with a default-constructed value, so the codec has to carry that
    // case too.
    r["contestId"] = StoreValue();
    return r;
}

void BM_EncodeSavedGame(benchmark::State& state) {
    Record values = savedGame();
    size_t bytes = 0;
    for (auto _ : state) {
        auto text = encodeStore(values);
        // Overwritten on each pass; the values do not change, so the last size stands for all.
        bytes = text->size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["fileBytes"] = double(bytes);
}
BENCHMARK(BM_EncodeSavedGame);

void BM_DecodeSavedGame(benchmark::State& state) {
    // Encoded once ahead of the loop, so only decoding is timed.
    std::string text = *encodeStore(savedGame());
    for (auto _ : state) benchmark::DoNotOptimize(decodeStore(text));
}
BENCHMARK(BM_DecodeSavedGame);

// One save as the game makes it: every key written again (one of them changed), then flushed
// durably (temporary file, fsync, rename, folder fsync).
void BM_SaveAndFlushSavedGame(benchmark::State& state) {
    // Declared before the stores, so the folder outlives them.
    fakes::TempDir dir{"bench-store"};
    {
        Stores stores(dir.str());
        Store& s = stores.open("Modivane");
        Record values = savedGame();
        int32_t n = 0;
        for (auto _ : state) {
            // Gives the key a new number on each pass, so the flush has a change to write: pass 2
            // stores 2 over the 1 of pass 1. Without it, later passes would measure the unchanged
            // save instead.
            values["flagOrCounter1"] = ++n;
            for (const auto& [k, v] : values) s.set(k, v);
            benchmark::DoNotOptimize(s.flush());
        }
    }
}
BENCHMARK(BM_SaveAndFlushSavedGame)->Unit(benchmark::kMicrosecond);

// A save in which nothing changed: set() compares, flush() writes nothing.
void BM_SaveUnchangedSavedGame(benchmark::State& state) {
    fakes::TempDir dir{"bench-store"};
    {
        Stores stores(dir.str());
        Store& s = stores.open("Modivane");
        Record values = savedGame();
        // Fills and flushes the store before timing. Otherwise the first timed pass would be a
        // real save into an empty store. The loop then sets the same values again, so the
        // comparisons, nested lists included, make up the work.
        for (const auto& [k, v] : values) s.set(k, v);
        benchmark::DoNotOptimize(s.flush());
        for (auto _ : state) {
            for (const auto& [k, v] : values) s.set(k, v);
            benchmark::DoNotOptimize(s.flush());
        }
    }
}
BENCHMARK(BM_SaveUnchangedSavedGame)->Unit(benchmark::kMicrosecond);

void BM_SanitizeUrlSegment(benchmark::State& state) {
    // Holds just letters, digits, underscores and a dot, so the figure does not cover names with
    // separators or other characters.
    std::string name = "summer_nights_theme_background_1536x2048_v3.png";
    for (auto _ : state) benchmark::DoNotOptimize(sanitizeFileName(name));
}
BENCHMARK(BM_SanitizeUrlSegment);

}  // namespace

BENCHMARK_MAIN();
