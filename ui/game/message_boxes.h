// SPDX-License-Identifier: GPL-3.0-or-later
// The program's message boxes: confirmations, errors, plain messages and the exception report,
// each at least as wide as its title needs.

#pragma once

#include <QString>

#include "engine/game_window.h"

class QWidget;

namespace pentazo {

// The platform's message box: titled "Confirm" or "Error" after its kind,
// with a question or error icon, Yes and No or OK alone, and the given default.
ModalResult MessageDlg(QWidget* parent, const QString& text, DialogKind kind, DialogButtons buttons,
                       ModalResult defaultButton);

// A plain box with no icon and one OK, titled with the application title.
void ShowMessage(QWidget* parent, const QString& text);

// The report of an exception nothing else caught: an error box titled with the
// application title.
void ShowExceptionReport(const QString& message);

}  // namespace pentazo
