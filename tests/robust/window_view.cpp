// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a headless window into a WindowView.

#include "tests/robust/window_view.h"

#include "headless/headless_window.h"

namespace pentazo {
namespace {

// Gives the window's history column `column`, or one shared column of empty strings where the
// window has no entry for it. This way a view always holds historyColCount columns, including
// columns that nothing has written yet.
const HistoryColumn& ColumnOf(const HeadlessWindow& window, int column) {
    static const HistoryColumn kUnwritten{};
    const auto it = window.history.find(column);
    return it == window.history.end() ? kUnwritten : it->second;
}

}  // namespace

// Checks both the window's address and its write count. A grid read from another window, or read
// before a later write, has to be read again.
bool HistoryGrid::Current(const HeadlessWindow& window) const {
    return source_ == &window && writes_ == window.historyWrites;
}

WindowView ViewOf(const HeadlessWindow& window, const HistoryGrid& earlier) {
    WindowView view;
    view.cells = window.cells;
    view.holdChecked = window.holdChecked;
    view.holdEnabled = window.holdEnabled;
    view.holdVisible = window.holdVisible;
    view.selectorChecked = window.selectorChecked;
    view.selectorEnabled = window.selectorEnabled;
    view.image = window.image;
    view.prompt = window.prompt;
    view.buttonCaption = window.buttonCaption;
    if (earlier.Current(window)) {
        view.history = earlier;
    } else {
        std::vector<HistoryColumn> columns;
        // Copies columns 0 to historyColCount−1 and tags the new grid with this window and its
        // current write count. A later ViewOf call can then share this grid instead of copying it
        // again.
        for (int column = 0; column < window.historyColCount; ++column) columns.push_back(ColumnOf(window, column));
        view.history = HistoryGrid(std::move(columns), &window, window.historyWrites);
    }
    return view;
}

}  // namespace pentazo
