// SPDX-License-Identifier: GPL-3.0-or-later
// Working out the odds from a position on a thread of their own, so that the
// advice of each moment never waits for them.

#pragma once

#include <QObject>
#include <QString>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "advisor/position.h"
#include "advisor/score_odds.h"
#include "advisor/value_table.h"

namespace pentazo {

// One thread, started when first asked, below the game's priority, that
// works out the odds of the latest position it was given. A newer request
// stops the one under way and takes the place of one still waiting, so only
// the latest position is ever worked out to its end. Its result, or why it
// failed, comes back on this object's thread with the number its request
// was given; the one who asked drops a result whose number is not the
// latest. Destroying the worker stops the work under way and joins the
// thread: nothing comes back after that.
class OddsWorker : public QObject {
    Q_OBJECT

public:
    using Done = std::function<void(std::uint64_t request, const ScoreOdds& odds)>;
    using Failed = std::function<void(std::uint64_t request, const QString& reason)>;
    // How the odds are worked out: OddsFrom unless set otherwise (an empty
    // Work restores it). For the tests.
    using Work = std::function<ScoreOdds(const ValueTable& table, const Position& position, std::stop_token stop)>;

    OddsWorker(Done done, Failed failed, QObject* parent = nullptr);
    ~OddsWorker() override;

    // Asks for the odds of `position`; returns the request's number.
    std::uint64_t Request(std::shared_ptr<const ValueTable> table, const Position& position);
    // Gives up whatever was asked and not yet answered.
    void Cancel();

    static void SetWork(Work work);

private:
    struct Job {
        std::uint64_t number = 0;
        std::shared_ptr<const ValueTable> table;
        Position position;
    };
    void Run(std::stop_token stop);

    Done done_;
    Failed failed_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::optional<Job> waiting_;
    std::stop_source current_;  // stops the job under way
    std::uint64_t requests_ = 0;
    std::jthread thread_;
};

}  // namespace pentazo
