// SPDX-License-Identifier: GPL-3.0-or-later
// Solving every reachable score sheet backwards from the full ones, layer by layer.

#include "advisor/value_table.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <thread>

#include "advisor/worker_threads.h"

namespace pentazo {
namespace {

// Sums 0 to the cap each get a slot; ReachableUpper keeps them as bits of a 64-bit word, which
// holds them only while the cap stays below 64.
constexpr int kUpperValues = SheetState::kUpperCap + 1;
constexpr std::uint16_t kPentazoBit = SheetState::Bit(Category::Pentazo);

// Upper sums (bit N for the sum N, capped) reachable from `start` by scoring
// the upper categories in `upper`: each takes its face times 0 to 5 dice,
// its joker score included.
std::uint64_t ReachableUpper(int start, std::uint16_t upper) {
    // Starts from the single sum `start`; each category in `upper` then spreads every reachable
    // sum by its face times 0 to kDiceCount dice, capped, e.g. from 0 with only the first face's
    // category filled, sums 0 to 5 with five dice.
    std::uint64_t reach = std::uint64_t{1} << start;
    for (int face = 1; face <= kUpperCategoryCount; ++face) {
        if (!(upper & (1u << (face - 1)))) continue;
        std::uint64_t next = 0;
        for (int sum = 0; sum < kUpperValues; ++sum) {
            if (!(reach & (std::uint64_t{1} << sum))) continue;
            for (int dice = 0; dice <= kDiceCount; ++dice) {
                next |= std::uint64_t{1} << std::min(SheetState::kUpperCap, sum + face * dice);
            }
        }
        reach = next;
    }
    return reach;
}

}  // namespace

ValueTable::ValueTable(const SheetState& from, unsigned threads, std::stop_token stop)
    : values_(kSlotCount, std::numeric_limits<double>::quiet_NaN()),
      upperReach_(std::size_t{1} << kUpperCategoryCount) {
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    // One entry per subset of the upper categories, so SolveMask finds the sums reachable from the
    // starting upper sum by a single lookup.
    for (std::uint16_t upper = 0; upper < upperReach_.size(); ++upper) {
        upperReach_[upper] = ReachableUpper(from.upper, upper);
    }
    // Full sheets end the game with nothing to come: 0 for every upper sum and Pentazo state, the
    // ground the layers are built on.
    for (int upper = 0; upper < kUpperValues; ++upper) {
        for (bool p50 : {false, true}) values_[Index({SheetState::kAllFilled, upper, p50})] = 0;
    }

    std::vector<std::vector<std::uint16_t>> layers(kCategoryCount);
    // Only masks containing every category filled at the start can follow it; the full mask is
    // left out, being set already, so popcounts run 0 to kCategoryCount - 1 and fit the layers.
    for (std::uint32_t mask = 0; mask < SheetState::kAllFilled; ++mask) {
        if ((mask & from.filled) == from.filled)
            layers[static_cast<std::size_t>(std::popcount(mask))].push_back(static_cast<std::uint16_t>(mask));
    }
    // Fullest layer first: each sheet's turn reads, through Future(), sheets with one more
    // category filled, which the layer before wrote. A stop is also checked between layers.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (!layer->empty()) SolveLayer(*layer, from, threads, stop);
        if (stop.stop_requested()) throw TableBuildStopped();
    }
}

ValueTable ValueTable::FromSlots(std::vector<double> slots) {
    if (slots.size() != kSlotCount)
        throw std::invalid_argument("a value table has " + std::to_string(kSlotCount) + " slots");
    ValueTable table{Empty{}};
    table.values_ = std::move(slots);
    // The full sheets, the last slots, are the end of the game and were never solved.
    const auto full = table.values_.end() - kUpperValues * 2;
    table.solved_ =
        static_cast<std::size_t>(std::count_if(table.values_.begin(), full, [](double v) { return !std::isnan(v); }));
    return table;
}

std::size_t ValueTable::Index(const SheetState& sheet) {
    // Sheets with the same future share a slot through Canonical(); slots run by filled mask, then
    // upper sum, then Pentazo flag, e.g. mask 1, upper 10, no 50 gives (kUpperValues + 10) * 2.
    const SheetState c = sheet.Canonical();
    return (static_cast<std::size_t>(c.filled) * kUpperValues + static_cast<std::size_t>(c.upper)) * 2 +
           (c.pentazo50 ? 1 : 0);
}

double ValueTable::Expected(const SheetState& sheet) const {
    if (sheet.upper < 0 || sheet.upper > SheetState::kUpperCap || sheet.filled > SheetState::kAllFilled) {
        throw std::out_of_range("not a sheet");
    }
    const double value = values_[Index(sheet)];
    if (std::isnan(value)) throw std::out_of_range("sheet cannot follow the table's starting sheet");
    return value;
}

double ValueTable::AfterScoring(const SheetState& sheet, Category c, int points) const {
    int bonus = 0;
    const SheetState next = sheet.After(c, points, &bonus);
    return bonus + values_[Index(next)];
}

TurnSolver::Future ValueTable::Future() const {
    // The function keeps `this`: the table must outlive it.
    return [this](const SheetState& sheet, Category c, int points) { return AfterScoring(sheet, c, points); };
}

void ValueTable::SolveLayer(const std::vector<std::uint16_t>& masks, const SheetState& from, unsigned threads,
                            const std::stop_token& stop) {
    // Threads take masks one at a time from the shared counter until the layer is used up, a stop
    // is asked for or another thread failed; each keeps its own TurnSolver and count, added to the
    // total once.
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> solved{0};
    const auto helpers = static_cast<unsigned>(std::min<std::size_t>(threads, masks.size()));
    RunOnThreads(helpers, [&](const std::atomic<bool>& failed) {
        TurnSolver solver;
        std::size_t count = 0;
        for (std::size_t i = next++; i < masks.size() && !stop.stop_requested() && !failed; i = next++) {
            count += SolveMask(masks[i], from, solver);
        }
        solved += count;
    });
    solved_ += solved;
}

std::size_t ValueTable::SolveMask(std::uint16_t mask, const SheetState& from, TurnSolver& solver) {
    // The upper categories filled since the start, which pick the entry of upperReach_.
    const auto upperNew = static_cast<std::uint16_t>(mask & ~from.filled & SheetState::kUpperMask);
    const bool pentazoFixed = from.filled & kPentazoBit;
    // Each reachable upper sum, under the name of the sheets that share its future.
    std::uint64_t canonical = 0;
    for (int upper = 0; upper < kUpperValues; ++upper) {
        if (upperReach_[upperNew] & (std::uint64_t{1} << upper)) {
            canonical |= std::uint64_t{1} << SheetState{mask, upper, false}.Canonical().upper;
        }
    }
    const auto future = Future();
    std::size_t solved = 0;
    for (int upper = 0; upper < kUpperValues; ++upper) {
        if (!(canonical & (std::uint64_t{1} << upper))) continue;
        for (bool p50 : {false, true}) {
            // pentazo50 needs Pentazo filled; when it was filled at the start, the starting sheet
            // fixes which state follows.
            if (p50 && !(mask & kPentazoBit)) continue;
            if (pentazoFixed && p50 != from.pentazo50) continue;
            const SheetState sheet{mask, upper, p50};
            solver.Solve(sheet, future);
            values_[Index(sheet)] = solver.Start();
            ++solved;
        }
    }
    return solved;
}

}  // namespace pentazo
