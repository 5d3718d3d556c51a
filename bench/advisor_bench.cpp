// SPDX-License-Identifier: GPL-3.0-or-later
// The advisor's costs: the whole table, one hint given the table, and a long
// optimal run whose mean is set beside the prediction.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>

#include "advisor/advisor.h"
#include "advisor/play_stats.h"
#include "advisor/player.h"
#include "advisor/value_table.h"

namespace pentazo {
namespace {

double PeakMemoryMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports KiB
}

const ValueTable& SharedTable() {
    static const auto table = std::make_unique<ValueTable>();
    return *table;
}

void BM_WholeTable(benchmark::State& state) {
    const auto threads = static_cast<unsigned>(state.range(0));
    double expected = 0;
    for (auto _ : state) {
        const ValueTable table({}, threads);
        expected = table.Expected({});
        benchmark::DoNotOptimize(expected);
    }
    state.counters["expected"] = expected;
    state.counters["peak_MiB"] = PeakMemoryMiB();
}
BENCHMARK(BM_WholeTable)->Arg(1)->Arg(2)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// A hint before roll 2 of the first turn: the turn solved from the table,
// then every hold ranked.
void BM_HintHolds(benchmark::State& state) {
    const auto future = SharedTable().Future();
    Position position;
    position.rollStep = 2;
    position.dice = {2, 2, 4, 0, 5};
    for (auto _ : state) {
        Advisor advisor(future);
        benchmark::DoNotOptimize(advisor.RankHolds(position).front().expected);
    }
}
BENCHMARK(BM_HintHolds)->Unit(benchmark::kMicrosecond);

void BM_OptimalGames(benchmark::State& state) {
    AdvisedPlayer player(SharedTable().Future());
    PlayStats stats;
    for (auto _ : state) stats = Summarize(PlayGames(player, static_cast<int>(state.range(0)), 1));
    state.counters["mean"] = stats.mean;
    state.counters["std_error"] = stats.standardError;
    state.counters["predicted"] = SharedTable().Expected({});
    state.counters["games_per_s"] = benchmark::Counter(
        static_cast<double>(state.range(0)) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OptimalGames)->Arg(100000)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace pentazo

BENCHMARK_MAIN();
