// SPDX-License-Identifier: GPL-3.0-or-later
// A start-up probe shared by the floor program and the game's start-up benchmark.

#pragma once

#include <QObject>

class QWidget;

namespace pentazo {

// Watches a program start: once its window has painted and the event loop is
// about to wait for input, prints the monotonic clock, the processor time and
// the peak resident memory so far, then ends the process. The harness that started the
// process subtracts its own clock reading taken just before the start.
class StartupProbe : public QObject {
    Q_OBJECT

public:
    explicit StartupProbe(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnAboutToBlock();

    bool painted_ = false;
    bool reported_ = false;
};

}  // namespace pentazo
