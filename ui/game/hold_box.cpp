// SPDX-License-Identifier: GPL-3.0-or-later
// A hold box's click made the die's click.

#include "ui/game/hold_box.h"

namespace pentazo {

void HoldBox::nextCheckState() {
    if (clicked_) {
        clicked_();
    } else {
        QCheckBox::nextCheckState();
    }
}

}  // namespace pentazo

// The meta-object code, compiled in this file rather than on its own.
#include "moc_hold_box.cpp"
