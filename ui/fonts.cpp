// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel-height fonts and the look-alike families that stand in for missing ones.

#include "ui/fonts.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QStringList>
#include <array>

namespace pentazo {
namespace {

// Debian's fonts-wine ships a free Tahoma with the same metrics, but outside
// the system's font path, so the program loads it itself.
constexpr std::array<const char*, 2> kBundledTahoma{"/usr/share/wine/fonts/tahoma.ttf",
                                                    "/usr/share/wine/fonts/tahomabd.ttf"};

}  // namespace

QFont PixelFont(const QString& family, int pixels, bool bold) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void InstallFontSubstitutes() {
    for (const char* file : kBundledTahoma) {
        if (QFileInfo::exists(file)) QFontDatabase::addApplicationFont(file);
    }
    // Close sans faces at the same pixel height, the ever-present one last.
    QFont::insertSubstitutions("Tahoma", {"Liberation Sans", "Arial", "DejaVu Sans"});
    QFont::insertSubstitutions("MS Sans Serif",
                               {"Microsoft Sans Serif", "Tahoma", "Liberation Sans", "Arial", "DejaVu Sans"});
    QFont::insertSubstitutions("Verdana", {"DejaVu Sans", "Bitstream Vera Sans", "Liberation Sans"});
}

}  // namespace pentazo
