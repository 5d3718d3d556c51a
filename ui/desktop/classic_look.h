// SPDX-License-Identifier: GPL-3.0-or-later
// The light colours the game's windows were drawn in, kept on a dark desktop.

#pragma once

#include <QPalette>

class QWidget;

namespace pentazo {

// Button face, window text, white cells: the light palette the layouts' fixed
// colours were chosen against (black, red and blue on button face, black on
// white), the one the windows have on a desktop without a colour scheme.
QPalette ClassicPalette();

// Gives `window` and its drop-down menus the classic palette, whatever the
// desktop's colour scheme: a dark scheme would otherwise darken the frames
// under the layout's black texts. Only this window and its own controls take
// it; other windows it owns follow the desktop as before.
void UseClassicPalette(QWidget* window);

}  // namespace pentazo
