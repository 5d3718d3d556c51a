// SPDX-License-Identifier: GPL-3.0-or-later
// An accessibility factory that gives the history and coach windows the window role.

#include "ui/desktop/window_role.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace pentazo {
namespace {

QAccessibleInterface* SecondaryWindow(const QString& className, QObject* object) {
    if (className != QLatin1String("pentazo::TForm4") && className != QLatin1String("pentazo::TForm5")) return nullptr;
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->isWindow()) return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace

void NameSecondaryWindowsAsWindows() {
    static const bool installed = [] {
        QAccessible::installFactory(SecondaryWindow);
        return true;
    }();
    (void)installed;
}

}  // namespace pentazo
