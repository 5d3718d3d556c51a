// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the modal boxes a window test runs into and notes what each showed.

#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <vector>

// Watches for modal boxes while a test clicks, notes what each one showed and
// answers it with the next queued button. A box nobody expected is answered
// with its first button, so that a test fails instead of hanging.
class ModalAnswerer : public QObject {
    Q_OBJECT

public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QStringList buttons;
        QString defaultButton;
        bool expected;
    };

    ModalAnswerer();

    void Answer(QMessageBox::StandardButton button) { answers_.push_back({button, Qt::Key_unknown}); }
    // The next box is answered by a key pressed in it, as a keyboard does.
    void AnswerWithKey(Qt::Key key) { answers_.push_back({QMessageBox::NoButton, key}); }
    // Another kind of modal window (an About box, say) is handed to this.
    std::function<void(QWidget*)> onOtherModal;

    std::vector<Seen> Take();

private:
    void Poll();

    struct Reply {
        QMessageBox::StandardButton button;
        Qt::Key key;  // Qt::Key_unknown for a click on the button
    };

    QTimer timer_;
    std::deque<Reply> answers_;
    std::vector<Seen> seen_;
    QPointer<QWidget> lastOther_;  // cleared when that window is destroyed
};
