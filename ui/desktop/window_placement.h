// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's windows open: centred with their frames, and kept on the screen.

#pragma once

#include <QPointF>
#include <QRect>
#include <QSize>

class QWidget;

namespace pentazo {

// The frame rectangle of a window whose frame is `frame` in size, centred on
// `centre` and then moved as little as needed to lie within `area`. A window
// larger than the area keeps its top left corner, and so its title bar, inside.
QRect PlaceWithin(const QSize& frame, const QPointF& centre, const QRect& area);

// Centres `window`, frame included, on the frame of `over`, or on the
// available desktop area when `over` is null, kept within the available area
// of the screen it opens on. Call before showing the window. A window
// manager's frame is only known once the window is shown, so until then the
// frame is taken to be like `over`'s; when the window is first exposed its
// place is checked and mended if its own frame differs.
void CentreWindow(QWidget* window, const QWidget* over = nullptr);

}  // namespace pentazo
