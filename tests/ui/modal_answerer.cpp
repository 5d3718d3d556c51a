// SPDX-License-Identifier: GPL-3.0-or-later
// Answering modal boxes from a queue while a window test clicks.

#include "tests/ui/modal_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>

// Polls every 5 ms; a modal box runs its own event loop, so the timer fires while the test is
// blocked in exec.
ModalAnswerer::ModalAnswerer() {
    connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::Poll);
    timer_.start(5);
}

// Swapping leaves seen_ empty, so each Take returns only the boxes since the previous one.
std::vector<ModalAnswerer::Seen> ModalAnswerer::Take() {
    std::vector<Seen> taken;
    taken.swap(seen_);
    return taken;
}

void ModalAnswerer::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    // A box not yet visible is picked up on a later tick.
    if (!modal || !modal->isVisible()) return;
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) {
        // Each other modal window is handed over once; lastOther_ stops repeats on later ticks.
        if (onOtherModal && modal != lastOther_) {
            lastOther_ = modal;
            onOtherModal(modal);
        }
        return;
    }
    // expected records whether a queued answer was waiting when this box came up.
    Seen seen{box->windowTitle(), box->text(), box->icon(), {}, {}, !answers_.empty()};
    // Removing '&' drops mnemonic markers, so "&Yes" is noted as "Yes".
    for (QAbstractButton* button : box->buttons()) seen.buttons << button->text().remove('&');
    if (box->defaultButton()) seen.defaultButton = box->defaultButton()->text().remove('&');
    seen_.push_back(seen);

    QAbstractButton* answer = box->buttons().value(0);
    if (!answers_.empty()) {
        const Reply reply = answers_.front();
        answers_.pop_front();
        if (reply.key != Qt::Key_unknown) {
            // A queued key replaces the click, and the answer is used up either way.
            QTest::keyClick(box, reply.key);
            return;
        }
        // A queued button the box does not have falls back to its first button.
        if (QAbstractButton* wanted = box->button(reply.button)) answer = wanted;
    }
    answer->click();
}

// The meta-object code, compiled in this file rather than on its own.
#include "moc_modal_answerer.cpp"
