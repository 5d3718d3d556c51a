// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with a rolling pause of milliseconds, for tests that play many rolls.

#pragma once

#include <chrono>

#include "ui/game/main_window.h"
#include "ui/game/rolling_dialog.h"

namespace pentazo {

// The real main window, whose rolling dialog still comes up modally before
// every roll but ticks every millisecond: a roll then takes a few
// milliseconds instead of a fifth of a second. The pause itself, with its
// 50 ms ticks, is tested on its own.
class QuickRollForm : public TForm1 {
public:
    using TForm1::TForm1;
    static constexpr std::chrono::milliseconds kTick{1};

    void ShowRollingDialog() override {
        TForm3 Form3(this, kTick);
        Form3.exec();
    }
};

}  // namespace pentazo
