// SPDX-License-Identifier: GPL-3.0-or-later
// The odds' costs on one thread: exactly, by the number of categories open
// (the coach works them out exactly up to seven), and simulated with the
// coach's 10000 games, by the turn; and what recording a game's decisions
// takes for the coach, in time and in bytes.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "advisor/coach.h"
#include "advisor/score_odds.h"
#include "advisor/value_table.h"
#include "advisor/value_table_file.h"
#include "engine/game_engine.h"
#include "headless/headless_window.h"
#include "headless/scripted_dice.h"

namespace pentazo {
namespace {

using enum Category;

// The table file beside this program, as the build made it; worked out when it is not there.
const ValueTable& Table() {
    static const auto table = [] {
        try {
            return std::make_unique<ValueTable>(
                LoadShippedTable(std::filesystem::read_symlink("/proc/self/exe").parent_path()));
        } catch (const std::exception&) {
            return std::make_unique<ValueTable>();
        }
    }();
    return *table;
}

// Before the first roll of a turn with `open` categories open: the upper six
// first, with nothing scored in them yet, then Pentazo and Chance, which make
// the most sheets follow.
Position WithOpen(int open) {
    constexpr std::array<Category, kCategoryCount> kOpenFirst{
        Aces,   Twos,         Threes,      Fours,     Fives,         Sixes,        Pentazo,
        Chance, ThreeOfAKind, FourOfAKind, FullHouse, SmallStraight, LargeStraight};
    Position position;
    for (std::size_t i = static_cast<std::size_t>(open); i < kOpenFirst.size(); ++i) {
        position.sheet.filled = static_cast<std::uint16_t>(position.sheet.filled | SheetState::Bit(kOpenFirst[i]));
        position.banked += 20;
    }
    return position;
}

void BM_ExactOdds(benchmark::State& state) {
    const Position position = WithOpen(static_cast<int>(state.range(0)));
    Table();
    for (auto _ : state) benchmark::DoNotOptimize(ExactOdds(Table(), position).median);
    state.counters["chosen_by_the_coach"] = ExactOddsFit(position) ? 1 : 0;
}
BENCHMARK(BM_ExactOdds)->ArgName("open")->DenseRange(3, 9)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SimulatedOdds(benchmark::State& state) {
    const Position position = WithOpen(static_cast<int>(state.range(0)));
    Table();
    ScoreOdds odds;
    for (auto _ : state) odds = SimulatedOdds(Table(), position, kSimulatedGames, OddsSeed(position));
    state.counters["chance_margin_pct"] = 100 * odds.chanceMargin;
    state.counters["median_margin"] = odds.medianMargin;
}
BENCHMARK(BM_SimulatedOdds)
    ->ArgName("open")
    ->Arg(13)
    ->Arg(10)
    ->Arg(8)
    ->Arg(6)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Whole games on the headless window, every decision recorded by a coach
// that has no table yet, as it does from the program's start.
void BM_RecordAGame(benchmark::State& state) {
    HeadlessWindow window;
    window.recordBoxes = false;
    ScriptedDice dice;
    GameEngine engine(window, dice);
    Coach coach(ReadMoment(engine.State(), window));
    int games = 0;
    for (auto _ : state) {
        for (int category = 1; category <= kCategoryCount; ++category) {
            for (int roll = 0; roll < 3; ++roll) {
                dice.Queue({0, 1, 2, 3, 4});
                const CoachMoment before = ReadMoment(engine.State(), window);
                engine.Button1Click();
                coach.RollOrScore(before, ReadMoment(engine.State(), window));
            }
            window.PickSelector(category);
            const CoachMoment before = ReadMoment(engine.State(), window);
            engine.Button1Click();
            coach.RollOrScore(before, ReadMoment(engine.State(), window));
        }
        ++games;
    }
    state.counters["bytes_a_game"] = static_cast<double>(coach.RecordBytes()) / games;
}
BENCHMARK(BM_RecordAGame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pentazo

BENCHMARK_MAIN();
