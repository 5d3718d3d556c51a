// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes on QMessageBox.

#include "ui/message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

#include "ui/app_identity.h"
#include "ui/classic_look.h"

namespace pentazo {
namespace {

// Turns the caller's default choice into Qt's button; None gives NoButton, which names no default.
QMessageBox::StandardButton ToButton(ModalResult result) {
    switch (result) {
        case ModalResult::Yes: return QMessageBox::Yes;
        case ModalResult::No: return QMessageBox::No;
        case ModalResult::Ok: return QMessageBox::Ok;
        case ModalResult::None: break;
    }
    return QMessageBox::NoButton;
}

// exec() returns the pressed standard button as an int; any value other than Yes, No or Ok becomes
// None.
ModalResult FromButton(int button) {
    switch (button) {
        case QMessageBox::Yes: return ModalResult::Yes;
        case QMessageBox::No: return ModalResult::No;
        case QMessageBox::Ok: return ModalResult::Ok;
        default: return ModalResult::None;
    }
}

}  // namespace

ModalResult MessageDlg(QWidget* parent, const QString& text, DialogKind kind, DialogButtons buttons,
                       ModalResult defaultButton) {
    const bool error = kind == DialogKind::Error;
    // The kind sets title and icon together: Error with the critical icon, anything else Confirm
    // with the question icon; YesNo gives both buttons, any other choice OK alone.
    QMessageBox box(error ? QMessageBox::Critical : QMessageBox::Question, error ? "Error" : "Confirm", text,
                    buttons == DialogButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    UseClassicPalette(&box);
    box.setDefaultButton(ToButton(defaultButton));
    // exec() runs a local event loop and blocks until the box closes.
    return FromButton(box.exec());
}

void ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, kAppTitle, text, QMessageBox::Ok, parent);
    UseClassicPalette(&box);
    box.exec();
}

void ShowExceptionReport(const QString& message) {
    // Built with no parent window, so the report does not depend on any window of the program.
    QMessageBox box(QMessageBox::Critical, kAppTitle, message, QMessageBox::Ok);
    UseClassicPalette(&box);
    box.exec();
}

}  // namespace pentazo
