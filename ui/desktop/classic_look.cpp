// SPDX-License-Identifier: GPL-3.0-or-later
// The classic light palette, and giving it to a window and its menus.

#include "ui/desktop/classic_look.h"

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

namespace {

// Gives `control` the palette, and so on down to its controls. A control
// does not always take its parent's colours: one with a style sheet takes
// the desktop's under the sheet's own, and so do the controls inside it; a
// desktop theme may give whole kinds of controls (labels, buttons, menus)
// colours of their own. So each control is given the palette itself, but for
// the colours the layout gives one, which it keeps, taking the rest from its
// parent. Other windows it owns are left alone, but for its drop-down menus.
void GivePalette(QWidget* control, const QPalette& palette) {
    if (const QString sheet = control->styleSheet(); !sheet.isEmpty()) {
        // A style sheet's colours are laid over the palette the control has
        // when the sheet is applied.
        control->setStyleSheet({});
        control->setPalette(palette);
        control->setStyleSheet(sheet);
    } else if (!control->testAttribute(Qt::WA_SetPalette)) {
        control->setPalette(palette);
    }
    for (QObject* child : control->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && (!widget->isWindow() || qobject_cast<QMenu*>(widget))) GivePalette(widget, palette);
    }
}

}  // namespace

void UseClassicPalette(QWidget* window) { GivePalette(window, ClassicPalette()); }

}  // namespace pentazo
