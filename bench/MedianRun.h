#pragma once
// Runs the registered benchmarks with their repetitions interleaved (so a busy machine slows the
// compared figures alike and their ratio stays fair) and keeps each benchmark's median in
// milliseconds (and its counters' medians), so a program can check its budget after the run. A flag given
// later on the command line wins over the interleaving set here.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

class MedianReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.aggregate_name != "median") continue;
            medianMs_[r.run_name.function_name] = r.real_accumulated_time / double(r.iterations) * 1e3;
            for (const auto& [name, counter] : r.counters)
                counters_[r.run_name.function_name][name] = counter.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // The median of benchmark name in ms, or -1 when it did not run.
    double medianMs(const std::string& name) const {
        auto it = medianMs_.find(name);
        return it == medianMs_.end() ? -1.0 : it->second;
    }

    // The median of one of its counters, or -1.
    double counter(const std::string& name, const std::string& counterName) const {
        auto it = counters_.find(name);
        if (it == counters_.end()) return -1.0;
        auto c = it->second.find(counterName);
        return c == it->second.end() ? -1.0 : c->second;
    }

  private:
    std::map<std::string, double> medianMs_;
    std::map<std::string, std::map<std::string, double>> counters_;
};

inline void runInterleaved(int argc, char** argv, MedianReporter& reporter) {
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave.data());
    int n = int(args.size());
    benchmark::Initialize(&n, args.data());
    benchmark::RunSpecifiedBenchmarks(&reporter);
}

// The main of a benchmark program whose figures each have a budget in ms: runs them interleaved
// and prints each median with its verdict.
inline int runWithBudgets(int argc, char** argv,
                          std::initializer_list<std::pair<const char*, double>> budgets) {
    MedianReporter reporter;
    runInterleaved(argc, argv, reporter);
    for (auto [name, budget] : budgets)
        if (double ms = reporter.medianMs(name); ms >= 0)
            std::printf("%s %.3f ms: budget <= %g ms %s\n", name, ms, budget,
                        ms <= budget ? "met" : "MISSED");
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
