// SPDX-License-Identifier: GPL-3.0-or-later
// The classic light palette, and giving it to a window and its menus.

#include "ui/classic_look.h"

#include <QMenu>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <memory>

namespace pentazo {

QPalette ClassicPalette() {
    // The program draws with Fusion everywhere; its own palette is the light
    // one a desktop without colours gives, and the one the layout tests know.
    static const QPalette palette = [] {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
        return fusion->standardPalette();
    }();
    return palette;
}

void UseClassicPalette(QWidget* window) {
    const QPalette palette = ClassicPalette();
    window->setPalette(palette);
    // Drop-down menus are windows of their own and take no palette from the
    // window that owns them.
    for (QMenu* menu : window->findChildren<QMenu*>()) menu->setPalette(palette);
}

}  // namespace pentazo
