// SPDX-License-Identifier: GPL-3.0-or-later
// Ends a test process that stops making progress.

#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace pentazo {

// Ends the process with a message when the driver makes no progress for too
// long: a hang must fail the test rather than stall the whole run.
class Watchdog {
public:
    Watchdog(std::chrono::seconds limit, std::string what);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // Progress: `where` names the step now under way.
    void Pet(std::string where);

private:
    void Watch();

    const std::chrono::seconds limit_;
    const std::string what_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::chrono::steady_clock::time_point last_;
    std::string where_;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace pentazo
