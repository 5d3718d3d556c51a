// SPDX-License-Identifier: GPL-3.0-or-later
// The odds worked out on a thread of their own, the latest position only.

#include "ui/coach/odds_worker.h"

#include <QMetaObject>
#include <exception>

#include "ui/coach/coach_table.h"

namespace pentazo {
namespace {

std::mutex& WorkMutex() {
    static std::mutex mutex;
    return mutex;
}

OddsWorker::Work& WorkOverride() {
    static OddsWorker::Work work;
    return work;
}

}  // namespace

OddsWorker::OddsWorker(Done done, Failed failed, QObject* parent)
    : QObject(parent), done_(std::move(done)), failed_(std::move(failed)) {}

OddsWorker::~OddsWorker() {
    // The thread posts its results to this object; it must be gone first.
    {
        const std::lock_guard lock(mutex_);
        waiting_.reset();
        current_.request_stop();
    }
    thread_.request_stop();
    if (thread_.joinable()) thread_.join();
}

std::uint64_t OddsWorker::Request(std::shared_ptr<const ValueTable> table, const Position& position) {
    std::uint64_t number = 0;
    {
        const std::lock_guard lock(mutex_);
        number = ++requests_;
        waiting_ = Job{number, std::move(table), position};
        current_.request_stop();
    }
    if (!thread_.joinable()) thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
    wake_.notify_one();
    return number;
}

void OddsWorker::Cancel() {
    const std::lock_guard lock(mutex_);
    waiting_.reset();
    current_.request_stop();
}

void OddsWorker::SetWork(Work work) {
    const std::lock_guard lock(WorkMutex());
    WorkOverride() = std::move(work);
}

void OddsWorker::Run(std::stop_token stop) {
    LowerThisThreadsPriority();
    while (true) {
        Job job;
        std::stop_token jobStop;
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, stop, [this] { return waiting_.has_value(); })) return;
            job = std::move(*waiting_);
            waiting_.reset();
            current_ = std::stop_source();
            jobStop = current_.get_token();
        }
        Work work;
        {
            const std::lock_guard lock(WorkMutex());
            work = WorkOverride() ? WorkOverride() : Work(OddsFrom);
        }
        // The thread's own stop (the worker going away) stops the job too.
        const std::stop_callback leaving(stop, [this] {
            const std::lock_guard lock(mutex_);
            current_.request_stop();
        });
        try {
            const ScoreOdds odds = work(*job.table, job.position, jobStop);
            QMetaObject::invokeMethod(
                this, [this, number = job.number, odds] { done_(number, odds); }, Qt::QueuedConnection);
        } catch (const OddsStopped&) {
            // A newer position, or none wanted: nobody waits for these odds.
        } catch (const std::exception& error) {
            const QString reason = QString::fromLocal8Bit(error.what());
            QMetaObject::invokeMethod(
                this, [this, number = job.number, reason] { failed_(number, reason); }, Qt::QueuedConnection);
        } catch (...) {
            QMetaObject::invokeMethod(
                this, [this, number = job.number] { failed_(number, QStringLiteral("an unknown error")); },
                Qt::QueuedConnection);
        }
    }
}

}  // namespace pentazo

// The meta-object code, compiled in this file rather than on its own.
#include "moc_odds_worker.cpp"
