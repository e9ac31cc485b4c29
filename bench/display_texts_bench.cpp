// SPDX-FileCopyrightText: 2026 Velmiro-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later

// All four texts for every number 0 .. 16'777'215 in base 7: the engine against the
// straightforward std::string baseline, in the same run. Prints nanoseconds per number for
// each and the ratio baseline / engine.

#include "baseline_texts.h"
#include "engine/number_texts.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr std::int64_t NumberCount = engine::MaxZahl + 1;

benchmark::Counter perNumber() {
    return benchmark::Counter(static_cast<double>(NumberCount),
                              benchmark::Counter::kIsIterationInvariantRate |
                                  benchmark::Counter::kInvert);
}

void BM_EngineDisplayTexts(benchmark::State &state) {
    for (auto _ : state) {
        for (std::int32_t z = 0; z <= engine::MaxZahl; ++z) {
            auto texts = engine::MakeDisplayTexts(z, 7);
            benchmark::DoNotOptimize(texts);
        }
    }
    state.counters["per_number"] = perNumber();
}
BENCHMARK(BM_EngineDisplayTexts)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BaselineDisplayTexts(benchmark::State &state) {
    for (auto _ : state) {
        for (std::int32_t z = 0; z <= engine::MaxZahl; ++z) {
            auto texts = baseline::MakeDisplayTexts(z, 7);
            benchmark::DoNotOptimize(texts);
        }
    }
    state.counters["per_number"] = perNumber();
}
BENCHMARK(BM_BaselineDisplayTexts)->Unit(benchmark::kMillisecond)->Iterations(1);

// Keeps the time per iteration of each run, to print the ratio after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs) {
            seconds_[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double seconds(const std::string &name) const {
        const auto it = seconds_.find(name);
        return it == seconds_.end() ? 0.0 : it->second;
    }

private:
    std::map<std::string, double> seconds_;
};

} // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double engine = reporter.seconds("BM_EngineDisplayTexts");
    const double baseline = reporter.seconds("BM_BaselineDisplayTexts");
    if (engine > 0 && baseline > 0) {
        // Times are per iteration in milliseconds; one iteration converts every number.
        std::printf("engine:   %.2f ns per number (four texts)\n", engine * 1e6 / NumberCount);
        std::printf("baseline: %.2f ns per number (four texts)\n", baseline * 1e6 / NumberCount);
        std::printf("ratio baseline / engine: %.1f\n", baseline / engine);
    }
    benchmark::Shutdown();
    return 0;
}
