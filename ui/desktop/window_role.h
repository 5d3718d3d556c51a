// SPDX-License-Identifier: GPL-3.0-or-later
// The program's plain windows as windows to a screen reader.

#pragma once

namespace pentazo {

// A top-level QWidget is a "filler" to AT-SPI, which a screen reader does not
// announce as a window. From the first call on, the history and the coach
// windows are windows (AT-SPI "frame") instead. Call it before they are made.
void NameSecondaryWindowsAsWindows();

}  // namespace pentazo
