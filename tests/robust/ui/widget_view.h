// SPDX-License-Identifier: GPL-3.0-or-later
// What the real main window shows, read widget by widget.

#pragma once

#include <array>

#include "engine/game_state.h"
#include "tests/robust/window_view.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace pentazo {

class PictureBox;
class TForm1;
class TForm4;

// Reads what the real main window and its history window show, widget by
// widget, found by their object names.
class WidgetView {
public:
    explicit WidgetView(TForm1& form);
    WindowView Read() const;

private:
    std::array<QLabel*, kCellCount> cells_{};
    std::array<QCheckBox*, kDiceCount> holds_{};
    std::array<PictureBox*, kDiceCount> dice_{};
    std::array<QRadioButton*, kCategoryCount> selectors_{};
    QLabel* prompt_ = nullptr;
    QPushButton* button_ = nullptr;
    TForm4* history_ = nullptr;
};

}  // namespace pentazo
