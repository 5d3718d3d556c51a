#include "startup_probe.h"

#include <sys/resource.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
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
    std::printf("idle_ns=%lld maxrss_kib=%ld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                usage.ru_maxrss);
    std::fflush(stdout);
    QCoreApplication::quit();
}

}  // namespace pentazo
