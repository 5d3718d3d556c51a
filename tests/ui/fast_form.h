// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with no rolling pause, for window tests that play whole games.

#pragma once

#include "ui/game/main_window.h"

namespace pentazo {

// The main window with the rolling pause left out, so that whole games stay
// quick; the pause itself is tested on its own. It counts the pauses the
// game asked for.
class FastForm : public TForm1 {
public:
    using TForm1::TForm1;
    void ShowRollingDialog() override { ++rollingShown; }
    int rollingShown = 0;
};

}  // namespace pentazo
