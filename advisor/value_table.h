// SPDX-License-Identifier: GPL-3.0-or-later
// The expected points still to come under optimal play for every score sheet.

#pragma once

#include <cstddef>
#include <exception>
#include <stop_token>
#include <vector>

#include "advisor/sheet_state.h"
#include "advisor/turn_solver.h"

namespace pentazo {

// A table whose building was stopped before it was done.
class TableBuildStopped : public std::exception {
public:
    const char* what() const noexcept override { return "the table was not finished"; }
};

// The expected points still to come under optimal play, for every sheet that
// can follow a starting one (by default the fresh sheet, which is every sheet
// of the game). Worked out backwards from full sheets: sheets with the same
// number of filled categories depend only on fuller ones, so each such layer
// is shared out among worker threads.
class ValueTable {
public:
    // threads 0: one per core. A stop requested through `stop` ends the
    // building within a few sheets, with TableBuildStopped.
    explicit ValueTable(const SheetState& from = {}, unsigned threads = 0, std::stop_token stop = {});

    // Expected points from the start of a turn on `sheet` to the end of the
    // game, bonuses included; throws for a sheet that cannot follow the start.
    double Expected(const SheetState& sheet) const;
    // Beyond the points themselves, what scoring `points` in `c` is worth.
    double AfterScoring(const SheetState& sheet, Category c, int points) const;
    TurnSolver::Future Future() const;

    // Sheets solved, one turn each.
    std::size_t SolvedCount() const { return solved_; }

    // Every value slot, NaN for sheets the table does not hold: what the
    // table file stores. From them a table is made again as it was built.
    const std::vector<double>& Slots() const { return values_; }
    static ValueTable FromSlots(std::vector<double> slots);
    static constexpr std::size_t kSlotCount = (std::size_t{1} << kCategoryCount) * (SheetState::kUpperCap + 1) * 2;

private:
    struct Empty {};
    explicit ValueTable(Empty) {}
    static std::size_t Index(const SheetState& sheet);
    void SolveLayer(const std::vector<std::uint16_t>& masks, const SheetState& from, unsigned threads,
                    const std::stop_token& stop);
    std::size_t SolveMask(std::uint16_t mask, const SheetState& from, TurnSolver& solver);

    std::vector<double> values_;
    std::vector<std::uint64_t> upperReach_;  // by the upper categories filled since the start
    std::size_t solved_ = 0;
};

}  // namespace pentazo
