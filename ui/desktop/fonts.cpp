// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel-height fonts and the look-alike families that stand in for missing ones.

#include "ui/desktop/fonts.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <array>

namespace pentazo {
namespace {

// Debian's fonts-wine ships a free Tahoma with the same metrics and a bitmap
// "MS Sans Serif" (the 8-point face, a 13-pixel cell), both outside the
// system's font path, so the program loads them itself. Its Tahoma Bold is
// left out on purpose: its outlines are a regular-weight Bitstream Vera, and
// its bold Tahoma glyphs are bitmaps that Qt draws only without antialiasing,
// spaced by the wrong outlines' widths. Without it, bold Tahoma is drawn by
// thickening the regular Tahoma outlines.
// On Windows none is loaded: the system's own Tahoma and MS Sans Serif serve,
// and a path that starts with '/' would be read from the root of the current
// drive, so that a folder there could put other fonts into the window.
#ifndef Q_OS_WIN
constexpr std::array<const char*, 2> kBundledFonts{"/usr/share/wine/fonts/tahoma.ttf",
                                                   "/usr/share/wine/fonts/ms_sans_serif.ttf"};
#endif

// The largest bold text drawn with full hinting, in pixels.
constexpr int kLargestHintedBold = 13;

// Whether every screen draws one device pixel a layout pixel. Where one does
// not (a scale factor of 1.25, 1.5, 2), the bitmap "MS Sans Serif", with its
// one 13-pixel strike, would keep its texts at their small size while the
// rest of the window grows.
bool OnePixelScreensOnly() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::all_of(screens.begin(), screens.end(),
                       [](const QScreen* screen) { return qFuzzyCompare(screen->devicePixelRatio(), 1.0); });
}

}  // namespace

QFont PixelFont(const QString& family, int pixels, bool bold) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void InstallFontSubstitutes() {
#ifndef Q_OS_WIN
    for (const char* file : kBundledFonts) {
        if (QFileInfo::exists(file)) QFontDatabase::addApplicationFont(file);
    }
#endif
    // Close sans faces at the same pixel height, the ever-present one last.
    QFont::insertSubstitutions("Tahoma", {"Liberation Sans", "Arial", "DejaVu Sans"});
    QFont::insertSubstitutions("MS Sans Serif",
                               {"Microsoft Sans Serif", "Tahoma", "Liberation Sans", "Arial", "DejaVu Sans"});
    QFont::insertSubstitutions("Verdana", {"DejaVu Sans", "Bitstream Vera Sans", "Liberation Sans"});
    UseOutlinesOnScaledScreens();
}

void UseOutlinesOnScaledScreens() {
    if (OnePixelScreensOnly()) return;
    // Outline faces only, for every window: "MS Sans Serif" then goes to its
    // first outline substitute, Tahoma, which draws it alike at any size. On
    // one-pixel screens the bitmap face stays, exact at its one size.
    QFont font = QApplication::font();
    font.setStyleStrategy(QFont::ForceOutline);
    QApplication::setFont(font);
}

void UseOutlineBold(QWidget* control) {
    // The style sheet's font first; what it does not set survives it later on.
    control->ensurePolished();
    QFont font = control->font();
    font.setStyleStrategy(QFont::ForceOutline);
    // Thickened 8-point letters need whole-pixel advances to stay apart ("rn"
    // reads "m" otherwise); from 16 pixels on the outlines' own advances
    // already match Tahoma Bold's, and hinted ones overshoot by a fifth.
    if (font.pixelSize() <= kLargestHintedBold) font.setHintingPreference(QFont::PreferFullHinting);
    control->setFont(font);
}

}  // namespace pentazo
