// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's optimal-play table: read from the file shipped with the program,
// or, when that cannot be used, worked out once a run on a worker thread; then shared.

#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "advisor/value_table.h"

namespace pentazo {

// The table file shipped with the program (advisor/value_table_file.h), found
// from the program's folder: the table, or why it cannot be used.
struct ShippedTable {
    std::shared_ptr<const ValueTable> table;
    QString problem;
};
ShippedTable LoadShippedCoachTable(const QString& programFolder);

// Builds the whole optimal-play table on a worker thread, so that the game
// stays playable meanwhile: with one core fewer than the machine has and at
// a lower priority than the game's own thread, which keeps its timers and
// repaints on time.
class CoachTableBuilder : public QObject {
    Q_OBJECT

public:
    using Done = std::function<void(std::shared_ptr<const ValueTable> table)>;
    using Failed = std::function<void(const QString& reason)>;
    // Works the table out, giving up with TableBuildStopped soon after `stop`
    // is requested.
    using Make = std::function<std::shared_ptr<const ValueTable>(std::stop_token stop)>;

    explicit CoachTableBuilder(QObject* parent = nullptr) : QObject(parent) {}
    // An unfinished build is stopped, and its worker joined.
    ~CoachTableBuilder() override;

    // Starts building; `done` or `failed` is called later on this object's
    // thread, unless the builder is destroyed first. Whatever the worker
    // throws ends in `failed`.
    void Start(Done done, Failed failed);

    // Threads a build uses: one fewer than the cores, at least one.
    static unsigned WorkerThreads();

    // How every later build works the table out: the solver on
    // WorkerThreads() threads unless set otherwise (an empty Make restores
    // it). For the tests.
    static void SetMake(Make make);

private:
    // What the worker made, or why it failed.
    struct Result {
        std::shared_ptr<const ValueTable> table;
        QString failure;
    };
    // On this object's thread: the worker's result, taken and handed on.
    void TakeResult();

    Done done_;
    Failed failed_;
    // The worker leaves its result here under the lock, and only then posts
    // the call that takes it: the result crosses threads under a lock the
    // thread sanitizer sees, never inside Qt's queued call, whose hand-off
    // (a Qt lock) it cannot see.
    std::mutex resultMutex_;
    std::optional<Result> result_;
    std::jthread worker_;
};

// Lowers the calling thread below the game's own priority, so that the game's
// thread keeps its timers and repaints on time; threads it starts inherit it.
void LowerThisThreadsPriority();

// The table of this run once read or built, shared by every coach window of
// the process; null before.
std::shared_ptr<const ValueTable> SharedCoachTable();
void SetSharedCoachTable(std::shared_ptr<const ValueTable> table);

}  // namespace pentazo
