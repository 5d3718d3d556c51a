// SPDX-License-Identifier: GPL-3.0-or-later
// What a player can see of the main window and the history grid, front-end free.

#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "engine/history_record.h"

namespace pentazo {

class HeadlessWindow;

using HistoryColumn = std::array<std::string, kHistoryRowCount>;

// The history grid as a view holds it: every column, the header column 0
// included. The grid changes once a game, and views are taken after every
// event, so views share one grid while the window has not written it: a copy
// for each view cost the random games a third of their time under
// AddressSanitizer, and reading the window's grid again to compare a sixth.
class HistoryGrid {
public:
    HistoryGrid() = default;
    // `source` and `writes`: the headless window read and its count of grid
    // writes then, for telling later whether it can have changed.
    explicit HistoryGrid(std::vector<HistoryColumn> columns, const HeadlessWindow* source = nullptr, long writes = 0)
        : columns_(std::make_shared<const std::vector<HistoryColumn>>(std::move(columns))),
          source_(source),
          writes_(writes) {}

    std::size_t size() const { return Columns().size(); }
    bool empty() const { return Columns().empty(); }
    const HistoryColumn& operator[](std::size_t column) const { return Columns()[column]; }
    // The very same grid, not merely an equal one.
    bool SameAs(const HistoryGrid& other) const { return columns_ == other.columns_; }
    bool operator==(const HistoryGrid& other) const { return SameAs(other) || Columns() == other.Columns(); }
    // Read from `window` with no write to its grid since.
    bool Current(const HeadlessWindow& window) const;

private:
    const std::vector<HistoryColumn>& Columns() const {
        static const std::vector<HistoryColumn> kNone;
        return columns_ ? *columns_ : kNone;
    }

    std::shared_ptr<const std::vector<HistoryColumn>> columns_;
    const HeadlessWindow* source_ = nullptr;
    long writes_ = 0;
};

// What a player can see of the main window and the history grid at one
// moment, read back from whichever front end is being driven.
struct WindowView {
    std::array<std::string, kCellCount> cells;
    std::array<bool, kDiceCount> holdChecked{};
    std::array<bool, kDiceCount> holdEnabled{};
    std::array<bool, kDiceCount> holdVisible{};
    std::array<bool, kCategoryCount> selectorChecked{};
    std::array<bool, kCategoryCount> selectorEnabled{};
    // Picture index shown on each die, or nothing while it is blank.
    std::array<std::optional<int>, kDiceCount> image;
    std::string prompt;
    std::string buttonCaption;
    HistoryGrid history;

    const std::string& Cell(int cell) const { return cells[static_cast<std::size_t>(cell - 1)]; }
    bool operator==(const WindowView&) const = default;
};

// Reads a headless window. The view shares the grid of an earlier view of the
// same window, when given one, if the window has not written its grid since.
WindowView ViewOf(const HeadlessWindow& window, const HistoryGrid& earlier = {});

}  // namespace pentazo
