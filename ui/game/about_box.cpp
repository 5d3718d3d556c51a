// SPDX-License-Identifier: GPL-3.0-or-later
// The About box and its home page link.

#include "ui/game/about_box.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QUrl>

#include "ui/desktop/app_identity.h"
#include "ui/desktop/classic_look.h"
#include "ui/desktop/fonts.h"
#include "ui/desktop/handler_guard.h"
#include "ui/desktop/window_placement.h"

namespace pentazo {

TForm2::TForm2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setFont(PixelFont("Tahoma", 11));
    setupUi(this);
    UseClassicPalette(this);
    setFixedSize(size());
    UseOutlineBold(ProductName);
    // The labels take their text's width; their height, 13, is the layout's.
    for (QLabel* label : {ProductName, Version, Copyright, Label1}) {
        label->resize(label->sizeHint().width(), label->height());
    }
    ProgramIcon->SetPicture(":/icons/pentazo.svg");
    Label1->installEventFilter(this);
    connect(OKButton, &QPushButton::clicked, this, [this] { RunGuarded([this] { OKButtonClick(); }); });
    CentreWindow(this, parent ? parent->window() : nullptr);
}

void TForm2::Label1Click() {
    // The box stays open; the browser runs beside the program.
    QDesktopServices::openUrl(QUrl(kHomePage));
}

void TForm2::OKButtonClick() { accept(); }

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label1 && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && Label1->rect().contains(mouse->position().toPoint())) {
            RunGuarded([this] { Label1Click(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm2::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

}  // namespace pentazo

// The meta-object code, compiled in this file rather than on its own.
#include "moc_about_box.cpp"
