// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts given in pixels, and substitutes for the layout's font families.

#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace pentazo {

// A font given by its character height in pixels, as the window layouts are.
QFont PixelFont(const QString& family, int pixels, bool bold = false);

// Maps the layout's font families to look-alikes found on this system at the
// same pixel height. Call once after the application object exists.
void InstallFontSubstitutes();

// On a screen that draws more than one device pixel a layout pixel, makes
// every text use outline faces, which scale, instead of bitmap ones, which
// keep their one size. Called by InstallFontSubstitutes.
void UseOutlinesOnScaledScreens();

// Readies a control whose style sheet asks for bold text. Bold is drawn by
// thickening an outline face (Tahoma's, as a rule), since the bitmap "MS Sans
// Serif" has no bold; small bold letters get room for their thicker strokes.
// Call after setupUi: the style sheet still sets the family, size and weight.
void UseOutlineBold(QWidget* control);

}  // namespace pentazo
