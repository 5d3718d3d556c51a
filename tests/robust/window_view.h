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
// event, so views share one grid while it reads the same: a copy for each view
// cost the random games a third of their time under AddressSanitizer.
class HistoryGrid {
public:
    HistoryGrid() = default;
    explicit HistoryGrid(std::vector<HistoryColumn> columns)
        : columns_(std::make_shared<const std::vector<HistoryColumn>>(std::move(columns))) {}

    std::size_t size() const { return Columns().size(); }
    bool empty() const { return Columns().empty(); }
    const HistoryColumn& operator[](std::size_t column) const { return Columns()[column]; }
    // The very same grid, not merely an equal one.
    bool SameAs(const HistoryGrid& other) const { return columns_ == other.columns_; }
    bool operator==(const HistoryGrid& other) const { return SameAs(other) || Columns() == other.Columns(); }

private:
    const std::vector<HistoryColumn>& Columns() const {
        static const std::vector<HistoryColumn> kNone;
        return columns_ ? *columns_ : kNone;
    }

    std::shared_ptr<const std::vector<HistoryColumn>> columns_;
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

// Reads a headless window. The view shares the grid of an earlier view, when
// given one, if the window's grid still reads the same.
WindowView ViewOf(const HeadlessWindow& window, const HistoryGrid& earlier = {});

}  // namespace pentazo
