// SPDX-License-Identifier: GPL-3.0-or-later
// Engine clicks and whole games through the headless window, each click timed
// on its own so that its cost can be set against the 50 microsecond goal.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/game_engine.h"
#include "headless/headless_window.h"

namespace pentazo {
namespace {

constexpr std::uint64_t kSeed = 20261216;
// A fresh table after this many games keeps the history map the size a long
// evening of play gives it, instead of growing for as long as the run lasts.
constexpr int kGamesPerTable = 1000;

struct Table {
    Table() { window.recordBoxes = false; }
    HeadlessWindow window;
    RandomDiceSource dice{kSeed};
    GameEngine engine{window, dice};
};

int OpenCategories(const HeadlessWindow& window) {
    return static_cast<int>(std::count(window.selectorEnabled.begin(), window.selectorEnabled.end(), true));
}

// Holds every die that shows the most frequent face, as a simple player
// would; returns the number of die clicks that took.
int HoldMostFrequentFace(Table& t) {
    std::array<int, kFaceCount> count{};
    for (auto face : t.engine.State().DieFace) ++count[static_cast<std::size_t>(face)];
    const auto best = std::max_element(count.begin(), count.end()) - count.begin();
    int clicks = 0;
    for (int die = 1; die <= kDiceCount; ++die) {
        const bool wanted = t.engine.State().DieFace[static_cast<std::size_t>(die - 1)] == best;
        if (t.window.HoldChecked(die) == wanted) continue;
        t.engine.ImageClick(die);
        ++clicks;
    }
    return clicks;
}

// Picks the first open category. The headless window answers a zero question
// Yes, so every scoring click scores.
void PickFirstOpen(HeadlessWindow& window) {
    for (int n = 1; n <= kCategoryCount; ++n) {
        if (window.selectorEnabled[static_cast<std::size_t>(n - 1)]) {
            window.PickSelector(n);
            return;
        }
    }
}

// One click of the Roll/Score button as a player makes it: dice held before
// the second and third roll, a category picked before scoring. Returns the
// number of the engine's clicks, die clicks included.
int PlayerClick(Table& t) {
    const int step = t.engine.State().RollStep;
    int clicks = 1;
    if (step == 2 || step == 3) clicks += HoldMostFrequentFace(t);
    if (step == 4) PickFirstOpen(t.window);
    t.engine.Button1Click();
    return clicks;
}

// Times one sample of the work under test (a click, or a game) and keeps the
// samples for the median and the tail, which show the engine's own cost
// better than the mean when other work shares the machine.
class SampleTimer {
public:
    explicit SampleTimer(benchmark::State& state) : state_(state) {}

    template <class Work>
    void Time(Work&& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state_.SetIterationTime(spent.count());
        if (samples_.size() < kMaxSamples) samples_.push_back(spent.count());
    }

    ~SampleTimer() {
        if (samples_.empty()) return;
        std::sort(samples_.begin(), samples_.end());
        const auto at = [&](std::size_t permille) { return samples_[(samples_.size() - 1) * permille / 1000] * 1e6; };
        state_.counters["p50_us"] = at(500);
        state_.counters["p99_us"] = at(990);
        state_.counters["max_us"] = at(1000);
    }

private:
    // Enough for the tail figures, and a bound on memory for the fastest clicks.
    static constexpr std::size_t kMaxSamples = std::size_t{1} << 20;

    benchmark::State& state_;
    std::vector<double> samples_;
};

// A roll click: the first, second or third roll of a turn.
void BM_RollClick(benchmark::State& state) {
    const auto roll = static_cast<int>(state.range(0));
    Table t;
    SampleTimer timer(state);
    for (auto _ : state) {
        while (t.engine.State().RollStep != roll) PlayerClick(t);
        if (roll > 1) HoldMostFrequentFace(t);
        timer.Time([&] { t.engine.Button1Click(); });
    }
}
BENCHMARK(BM_RollClick)->Arg(1)->Arg(2)->Arg(3)->UseManualTime();

// A scoring click that leaves the game going.
void BM_ScoreClick(benchmark::State& state) {
    Table t;
    SampleTimer timer(state);
    for (auto _ : state) {
        while (t.engine.State().RollStep != 4 || OpenCategories(t.window) < 2) PlayerClick(t);
        PickFirstOpen(t.window);
        timer.Time([&] { t.engine.Button1Click(); });
    }
}
BENCHMARK(BM_ScoreClick)->UseManualTime();

// The last scoring click of a game: the totals, the game-over box, the new
// history column and the fresh sheet of the next game.
void BM_GameEndClick(benchmark::State& state) {
    auto t = std::make_unique<Table>();
    int games = 0;
    SampleTimer timer(state);
    for (auto _ : state) {
        if (++games % kGamesPerTable == 0) t = std::make_unique<Table>();
        while (t->engine.State().RollStep != 4 || OpenCategories(t->window) != 1) PlayerClick(*t);
        PickFirstOpen(t->window);
        timer.Time([&] { t->engine.Button1Click(); });
    }
}
// Each sample needs a whole game played first, so a fixed count keeps it short.
BENCHMARK(BM_GameEndClick)->UseManualTime()->Iterations(20000);

// A click on a die picture, holding or releasing it.
void BM_DieClick(benchmark::State& state) {
    Table t;
    while (t.engine.State().RollStep != 2) PlayerClick(t);
    SampleTimer timer(state);
    int die = 0;
    for (auto _ : state) {
        die = die % kDiceCount + 1;
        timer.Time([&] { t.engine.ImageClick(die); });
    }
}
BENCHMARK(BM_DieClick)->UseManualTime();

// Whole games as a player clicks them: every click of a game, die clicks and
// the game's end included, timed together.
void BM_WholeGame(benchmark::State& state) {
    auto t = std::make_unique<Table>();
    std::int64_t clicks = 0;
    int games = 0;
    SampleTimer timer(state);
    for (auto _ : state) {
        if (++games % kGamesPerTable == 0) t = std::make_unique<Table>();
        timer.Time([&] {
            const int game = t->engine.State().GameNumber;
            while (t->engine.State().GameNumber == game) clicks += PlayerClick(*t);
        });
    }
    state.counters["clicks_per_game"] =
        benchmark::Counter(static_cast<double>(clicks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeGame)->UseManualTime();

}  // namespace
}  // namespace pentazo

BENCHMARK_MAIN();
