// SPDX-License-Identifier: GPL-3.0-or-later
// Watches for modal boxes on the real window and answers them as a player might.

#pragma once

#include <QElapsedTimer>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace pentazo {

// How a player gets rid of a message box.
enum class BoxReply { Yes, No, Ok, Escape, CloseBox };

// Watches for the program's modal windows while the driver's input is being
// handled, and deals with each one once: a message box is handed to
// `onMessageBox`, which looks at it and says how to answer; an About box is
// closed with its OK button. The rolling dialog is left to close itself.
// Every box is answered, so a driver never waits on one for ever.
class ModalWatcher : public QObject {
    Q_OBJECT

public:
    ModalWatcher();

    std::function<BoxReply(QMessageBox& box)> onMessageBox;
    long MessageBoxes() const { return messageBoxes_; }
    long AboutBoxes() const { return aboutBoxes_; }
    // Boxes still open a second after their answer, which had to be pressed
    // away with their first button.
    long StuckBoxes() const { return stuckBoxes_; }

private:
    void Poll();

    QTimer timer_;
    static constexpr qint64 kStuckMilliseconds = 1000;

    QPointer<QWidget> handled_;  // cleared when that window is destroyed
    QElapsedTimer answered_;
    long messageBoxes_ = 0;
    long aboutBoxes_ = 0;
    long stuckBoxes_ = 0;
};

}  // namespace pentazo
