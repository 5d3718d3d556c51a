// SPDX-License-Identifier: GPL-3.0-or-later
// Building the coach's table on a worker thread below the game's priority.

#include "ui/coach_table.h"

#include <QMetaObject>
#include <QtGlobal>
#include <algorithm>
#include <exception>

#if defined(Q_OS_WIN)
#ifndef NOMINMAX  // MinGW's C++ library defines it already
#define NOMINMAX  // std::max below, not the macro
#endif
#include <windows.h>
#elif defined(Q_OS_LINUX)
#include <sys/resource.h>

#include <unistd.h>
#endif

namespace pentazo {
namespace {

// Enough for the scheduler to give way to the game's thread at once, not so
// much that a busy machine starves the build.
constexpr int kWorkerNice = 5;

std::shared_ptr<const ValueTable>& Shared() {
    static std::shared_ptr<const ValueTable> table;
    return table;
}

void LowerThisThreadsPriority() {
#if defined(Q_OS_WIN)
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
#elif defined(Q_OS_LINUX)
    // Linux keeps a nice value for each thread; the table's own helper
    // threads, started from this one, inherit it.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWorkerNice);
#endif
}

}  // namespace

CoachTableBuilder::~CoachTableBuilder() {
    // The worker posts its result to this object; it must be gone first.
    worker_.request_stop();
    if (worker_.joinable()) worker_.join();
}

void CoachTableBuilder::Start(Done done, Failed failed) {
    worker_ = std::jthread([this, done = std::move(done), failed = std::move(failed)](std::stop_token stop) {
        LowerThisThreadsPriority();
        try {
            auto table = std::make_shared<const ValueTable>(SheetState{}, WorkerThreads(), stop);
            QMetaObject::invokeMethod(
                this, [done, table] { done(table); }, Qt::QueuedConnection);
        } catch (const TableBuildStopped&) {
            // The window went away; nobody waits for the table.
        } catch (const std::exception& error) {
            QMetaObject::invokeMethod(
                this, [failed, reason = QString::fromLocal8Bit(error.what())] { failed(reason); },
                Qt::QueuedConnection);
        }
    });
}

unsigned CoachTableBuilder::WorkerThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::max(1u, cores > 0 ? cores - 1 : 1u);
}

std::shared_ptr<const ValueTable> SharedCoachTable() { return Shared(); }

void SetSharedCoachTable(std::shared_ptr<const ValueTable> table) { Shared() = std::move(table); }

}  // namespace pentazo
