// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts given in pixels, and substitutes for the layout's font families.

#pragma once

#include <QFont>
#include <QString>

namespace pentazo {

// A font given by its character height in pixels, as the window layouts are.
QFont PixelFont(const QString& family, int pixels, bool bold = false);

// Maps the layout's font families to look-alikes found on this system at the
// same pixel height. Call once after the application object exists.
void InstallFontSubstitutes();

}  // namespace pentazo
