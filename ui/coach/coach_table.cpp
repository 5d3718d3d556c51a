// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's table: the shipped file read, or the table built on a worker
// thread below the game's priority.

#include "ui/coach/coach_table.h"

#include <QMetaObject>
#include <QtGlobal>
#include <algorithm>
#include <exception>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "advisor/value_table_file.h"
#include "ui/desktop/data_files.h"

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

std::mutex& MakeMutex() {
    static std::mutex mutex;
    return mutex;
}

CoachTableBuilder::Make& MakeOverride() {
    static CoachTableBuilder::Make make;
    return make;
}

std::shared_ptr<const ValueTable> Solve(std::stop_token stop) {
    return std::make_shared<const ValueTable>(SheetState{}, CoachTableBuilder::WorkerThreads(), stop);
}

}  // namespace

void LowerThisThreadsPriority() {
#if defined(Q_OS_WIN)
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
#elif defined(Q_OS_LINUX)
    // Linux keeps a nice value for each thread; the table's own helper
    // threads, started from this one, inherit it.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWorkerNice);
#endif
}

ShippedTable LoadShippedCoachTable(const QString& programFolder) {
    try {
        return {std::make_shared<const ValueTable>(LoadShippedTable(FilePath(programFolder))), {}};
    } catch (const std::exception& error) {
        return {nullptr, QString::fromLocal8Bit(error.what())};
    }
}

CoachTableBuilder::~CoachTableBuilder() {
    // The worker posts its result to this object; it must be gone first.
    worker_.request_stop();
    if (worker_.joinable()) worker_.join();
}

void CoachTableBuilder::Start(Done done, Failed failed) {
    Make make;
    {
        const std::lock_guard lock(MakeMutex());
        make = MakeOverride() ? MakeOverride() : Make(Solve);
    }
    done_ = std::move(done);
    failed_ = std::move(failed);
    worker_ = std::jthread([this, make = std::move(make)](std::stop_token stop) {
        LowerThisThreadsPriority();
        const auto deliver = [this](Result result) {
            {
                const std::lock_guard lock(resultMutex_);
                result_ = std::move(result);
            }
            QMetaObject::invokeMethod(
                this, [this] { TakeResult(); }, Qt::QueuedConnection);
        };
        try {
            auto table = make(stop);
            if (!table) throw std::runtime_error("no table was made");
            deliver({std::move(table), {}});
        } catch (const TableBuildStopped&) {
            // The window went away; nobody waits for the table.
        } catch (const std::exception& error) {
            deliver({nullptr, QString::fromLocal8Bit(error.what())});
        } catch (...) {
            deliver({nullptr, QStringLiteral("an unknown error")});
        }
    });
}

void CoachTableBuilder::TakeResult() {
    std::optional<Result> result;
    {
        const std::lock_guard lock(resultMutex_);
        result = std::exchange(result_, std::nullopt);
    }
    if (!result) return;
    if (result->table) {
        done_(std::move(result->table));
    } else {
        failed_(result->failure);
    }
}

unsigned CoachTableBuilder::WorkerThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::max(1u, cores > 0 ? cores - 1 : 1u);
}

void CoachTableBuilder::SetMake(Make make) {
    const std::lock_guard lock(MakeMutex());
    MakeOverride() = std::move(make);
}

std::shared_ptr<const ValueTable> SharedCoachTable() { return Shared(); }

void SetSharedCoachTable(std::shared_ptr<const ValueTable> table) { Shared() = std::move(table); }

}  // namespace pentazo

// The meta-object code, compiled in this file rather than on its own.
#include "moc_coach_table.cpp"
