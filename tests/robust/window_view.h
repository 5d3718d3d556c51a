// SPDX-License-Identifier: GPL-3.0-or-later
// What a player can see of the main window and the history grid, front-end free.

#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "engine/history_record.h"

namespace pentazo {

class HeadlessWindow;

using HistoryColumn = std::array<std::string, kHistoryRowCount>;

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
    // Every column of the grid, the header column 0 included.
    std::vector<HistoryColumn> history;

    const std::string& Cell(int cell) const { return cells[static_cast<std::size_t>(cell - 1)]; }
    bool operator==(const WindowView&) const = default;
};

WindowView ViewOf(const HeadlessWindow& window);

}  // namespace pentazo
