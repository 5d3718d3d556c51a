// SPDX-License-Identifier: GPL-3.0-or-later
// The heights of the main window's and the About box's texts, printed for tests/ui/check_scaling.py.

#pragma once

namespace pentazo {

// Shows the main window and the About box at the screen's pixel ratio and
// prints how high the ink of each text stands, in device pixels: a line
// "ratio R", then one "NAME HEIGHT" a text. Needs the application object.
int PrintTextHeights();

}  // namespace pentazo
