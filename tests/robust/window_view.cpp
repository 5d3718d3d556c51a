// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a headless window into a WindowView.

#include "tests/robust/window_view.h"

#include "headless/headless_window.h"

namespace pentazo {

WindowView ViewOf(const HeadlessWindow& window) {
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
    view.history.resize(static_cast<std::size_t>(window.historyColCount));
    for (const auto& [column, rows] : window.history) {
        if (column < window.historyColCount) view.history[static_cast<std::size_t>(column)] = rows;
    }
    return view;
}

}  // namespace pentazo
