// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes on QMessageBox.

#include "ui/game/message_boxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>

#include "ui/desktop/app_identity.h"
#include "ui/desktop/classic_look.h"

namespace pentazo {
namespace {

// The boxes' own texts are translated in the group "MessageBoxTitle"; their
// buttons come from Qt's catalogues.
struct MessageBoxTitle {
    Q_DECLARE_TR_FUNCTIONS(MessageBoxTitle)
};

QMessageBox::StandardButton ToButton(ModalResult result) {
    switch (result) {
        case ModalResult::Yes: return QMessageBox::Yes;
        case ModalResult::No: return QMessageBox::No;
        case ModalResult::Ok: return QMessageBox::Ok;
        case ModalResult::None: break;
    }
    return QMessageBox::NoButton;
}

ModalResult FromButton(int button) {
    switch (button) {
        case QMessageBox::Yes: return ModalResult::Yes;
        case QMessageBox::No: return ModalResult::No;
        case QMessageBox::Ok: return ModalResult::Ok;
        default: return ModalResult::None;
    }
}

// Room in a title bar beside its text, in title bar heights: the window's
// icon and up to three caption buttons, each about as wide as the bar is high.
constexpr int kTitleBarParts = 4;

// Widens a box so that its frame shows the whole title. The box sizes itself
// to its text and leaves the title only a little room, which a short message
// under a long title (the game's total under the program's name) overruns:
// the frame then cuts the title. A spacer across the layout's width, below
// everything, sets the least width the box takes.
void FitTitle(QMessageBox& box) {
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    // Frames commonly draw titles in bold; bold is the wider.
    titleFont.setBold(true);
    const int bar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarParts * bar;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

}  // namespace

ModalResult MessageDlg(QWidget* parent, const QString& text, DialogKind kind, DialogButtons buttons,
                       ModalResult defaultButton) {
    const bool error = kind == DialogKind::Error;
    QMessageBox box(error ? QMessageBox::Critical : QMessageBox::Question,
                    error ? MessageBoxTitle::tr("Error") : MessageBoxTitle::tr("Confirm"), text,
                    buttons == DialogButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    UseClassicPalette(&box);
    box.setDefaultButton(ToButton(defaultButton));
    FitTitle(box);
    return FromButton(box.exec());
}

void ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, kAppTitle, text, QMessageBox::Ok, parent);
    UseClassicPalette(&box);
    FitTitle(box);
    box.exec();
}

void ShowExceptionReport(const QString& message) {
    QMessageBox box(QMessageBox::Critical, kAppTitle, message, QMessageBox::Ok);
    UseClassicPalette(&box);
    FitTitle(box);
    box.exec();
}

}  // namespace pentazo
