// SPDX-License-Identifier: GPL-3.0-or-later
// The rolling dialog's ticks and its progress bar.

#include "ui/game/rolling_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "ui/desktop/classic_look.h"
#include "ui/desktop/fonts.h"
#include "ui/desktop/handler_guard.h"
#include "ui/desktop/window_placement.h"

namespace pentazo {
namespace {

// Set by the check that measures from outside where the dialog opens under a
// real window manager (tests/ui/check_frames.py): the ticks then wait for the
// desktop's first close request, so that a loaded machine cannot end the
// dialog before the window manager has framed it and the check has seen it.
bool HeldByCheck() { return qEnvironmentVariableIsSet("PENTAZO_HOLD_ROLLING_DIALOG"); }

}  // namespace

TForm3::TForm3(QWidget* parent, std::chrono::milliseconds tick)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      Timer1(new QTimer(this)) {
    setFont(PixelFont("Tahoma", 11));
    setupUi(this);
    UseClassicPalette(this);
    setFixedSize(size());
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(tick);
    connect(Timer1, &QTimer::timeout, this, [this] { RunGuarded([this] { Timer1Timer(); }); });
    FormCreate();
    CentreWindow(this, parent ? parent->window() : nullptr);
    // Enabled from creation: the first tick comes one interval after it.
    held_ = HeldByCheck();
    if (!held_) Timer1->start();
}

void TForm3::FormCreate() { tickCount_ = 0; }

void TForm3::Timer1Timer() {
    if (tickCount_ < kClosingTick) {
        StepIt();
        ++tickCount_;
    } else if (tickCount_ == kClosingTick) {
        StepIt();
        Timer1->stop();
        done(QDialog::Accepted);
    }
}

void TForm3::StepIt() {
    const int next = ProgressBar1->value() + kStep;
    ProgressBar1->setValue(next > ProgressBar1->maximum() ? ProgressBar1->minimum() : next);
}

void TForm3::keyPressEvent(QKeyEvent* event) {
    // Nothing closes the pause early, Esc included.
    event->ignore();
}

void TForm3::closeEvent(QCloseEvent* event) {
    // Only the timer ends the dialog; a close asked by the desktop is refused.
    // A dialog held for a check starts its ticks then.
    if (held_) {
        held_ = false;
        Timer1->start();
    }
    event->ignore();
}

}  // namespace pentazo

// The meta-object code, compiled in this file rather than on its own.
#include "moc_rolling_dialog.cpp"
