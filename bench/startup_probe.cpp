// SPDX-License-Identifier: GPL-3.0-or-later
// Measuring a start-up: time, CPU and peak memory at the first idle after the first paint.

#include "bench/startup_probe.h"

#include <sys/resource.h>

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace pentazo {

StartupProbe::StartupProbe(QWidget& window) {
    window.installEventFilter(this);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &StartupProbe::OnAboutToBlock);
}

bool StartupProbe::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::Paint) painted_ = true;
    return false;
}

void StartupProbe::OnAboutToBlock() {
    if (!painted_ || reported_) return;
    reported_ = true;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto micros = [](const timeval& t) { return static_cast<long long>(t.tv_sec) * 1000000LL + t.tv_usec; };
    std::printf("idle_ns=%lld cpu_us=%lld maxrss_kib=%ld\n",
                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                micros(usage.ru_utime) + micros(usage.ru_stime), usage.ru_maxrss);
    std::fflush(stdout);
    // The teardown is no part of a start-up: leaving at once keeps it out of
    // an instruction count of the whole process, too.
    std::_Exit(0);
}

}  // namespace pentazo

// The meta-object code, compiled in this file rather than on its own.
#include "moc_startup_probe.cpp"
