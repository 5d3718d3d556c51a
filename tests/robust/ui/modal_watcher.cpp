// SPDX-License-Identifier: GPL-3.0-or-later
// Answering message boxes at random while the monkey plays.

#include "tests/robust/ui/modal_watcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include "ui/game/about_box.h"

namespace pentazo {

ModalWatcher::ModalWatcher() {
    connect(&timer_, &QTimer::timeout, this, &ModalWatcher::Poll);
    timer_.start(2);
}

void ModalWatcher::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    if (modal == handled_) {
        // Still up long after its answer: say so, and press its first button.
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box != nullptr && answered_.elapsed() > kStuckMilliseconds && !box->buttons().isEmpty()) {
            ++stuckBoxes_;
            box->buttons().value(0)->click();
        }
        return;
    }

    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        handled_ = box;
        ++messageBoxes_;
        const BoxReply reply = onMessageBox ? onMessageBox(*box) : BoxReply::Escape;
        QAbstractButton* button = nullptr;
        switch (reply) {
            case BoxReply::Yes: button = box->button(QMessageBox::Yes); break;
            case BoxReply::No: button = box->button(QMessageBox::No); break;
            case BoxReply::Ok: button = box->button(QMessageBox::Ok); break;
            case BoxReply::Escape: QTest::keyClick(box, Qt::Key_Escape); break;
            case BoxReply::CloseBox: box->close(); break;
        }
        if (reply == BoxReply::Yes || reply == BoxReply::No || reply == BoxReply::Ok) {
            // A reply the box has no button for is given as its first button.
            (button != nullptr ? button : box->buttons().value(0))->click();
        }
        answered_.start();
        return;
    }
    if (auto* about = qobject_cast<TForm2*>(modal)) {
        handled_ = about;
        ++aboutBoxes_;
        about->OKButton->click();
    }
}

}  // namespace pentazo

// The meta-object code, compiled in this file rather than on its own.
#include "moc_modal_watcher.cpp"
