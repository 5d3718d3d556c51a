// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's optimal-play table: built once a run on a worker thread, then shared.

#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <thread>

#include "advisor/value_table.h"

namespace pentazo {

// Builds the whole optimal-play table on a worker thread, so that the game
// stays playable meanwhile: with one core fewer than the machine has and at
// a lower priority than the game's own thread, which keeps its timers and
// repaints on time.
class CoachTableBuilder : public QObject {
    Q_OBJECT

public:
    using Done = std::function<void(std::shared_ptr<const ValueTable> table)>;
    using Failed = std::function<void(const QString& reason)>;

    explicit CoachTableBuilder(QObject* parent = nullptr) : QObject(parent) {}
    // An unfinished build is stopped, within a few milliseconds.
    ~CoachTableBuilder() override;

    // Starts building; `done` or `failed` is called later on this object's
    // thread, unless the builder is destroyed first.
    void Start(Done done, Failed failed);

    // Threads a build uses: one fewer than the cores, at least one.
    static unsigned WorkerThreads();

private:
    std::jthread worker_;
};

// The table of this run once built, shared by every coach window of the
// process; null before.
std::shared_ptr<const ValueTable> SharedCoachTable();
void SetSharedCoachTable(std::shared_ptr<const ValueTable> table);

}  // namespace pentazo
