// SPDX-License-Identifier: GPL-3.0-or-later
// Running the event loop until an action's aftermath is over: the benchmarks
// time each action to the window repainted and idle.

#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace pentazo {

// Counts the events delivered anywhere in the application (on its main
// thread), and the paints among them.
class EventCounter : public QObject {
public:
    EventCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~EventCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;

    long long Events() const { return events_; }
    long long Paints() const { return paints_; }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        ++events_;
        if (event->type() == QEvent::Paint) ++paints_;
        return false;
    }

private:
    long long events_ = 0;
    long long paints_ = 0;
};

// Runs the posted and pending events pass after pass until a pass delivers
// none; false when `maxPasses` passes were not enough. One pass is not: Qt
// leaves an event posted while it delivers the posted ones to the next pass,
// and a repaint posts more (a label that lays its text out as it paints asks
// to be painted again; a new size asks for a new layout, which asks for a
// repaint). Does not wait for timers that are not yet due.
inline bool RunUntilIdle(const EventCounter& counter, int maxPasses = 20) {
    for (int pass = 0; pass < maxPasses; ++pass) {
        const long long before = counter.Events();
        QCoreApplication::processEvents();
        if (counter.Events() == before) return true;
    }
    return false;
}

}  // namespace pentazo
