// SPDX-License-Identifier: GPL-3.0-or-later
// The rolling dialog (TForm3).

#pragma once

#include <QDialog>
#include <QTimer>
#include <chrono>

#include "ui_rolling_dialog.h"

namespace pentazo {

// The short "Rolling..." pause before each roll: a bar that moves in half
// steps and a timer that closes the dialog on its fourth tick.
class TForm3 : public QDialog, public Ui::TForm3 {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kTickInterval{50};
    static constexpr int kStep = 50;
    static constexpr int kClosingTick = 3;  // ticks handled before the closing one

    // Tests that are not about the pause itself may shorten its ticks; the
    // program always uses kTickInterval.
    explicit TForm3(QWidget* parent = nullptr, std::chrono::milliseconds tick = kTickInterval);

    QTimer* Timer1;

    void FormCreate();
    // The timer's tick, run in the handlers' guard. Virtual for the tests
    // that plant a fault in it.
    virtual void Timer1Timer();
    int TickCount() const { return tickCount_; }  // ticks handled so far, 0 to 3

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // A step past the maximum starts the bar over from its minimum.
    void StepIt();

    int tickCount_ = 0;
    bool held_ = false;  // ticks not started until a close request (a check's)
};

}  // namespace pentazo
