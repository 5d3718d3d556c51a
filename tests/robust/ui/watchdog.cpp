// SPDX-License-Identifier: GPL-3.0-or-later
// A watchdog thread that ends a stuck test with a message.

#include "tests/robust/ui/watchdog.h"

#include <cstdio>
#include <cstdlib>

namespace pentazo {

// thread_ is declared after every field Watch reads, so it starts only once last_ and the rest are
// set; the limit counts from construction until the first Pet.
Watchdog::Watchdog(std::chrono::seconds limit, std::string what)
    : limit_(limit), what_(std::move(what)), last_(std::chrono::steady_clock::now()), thread_([this] { Watch(); }) {}

Watchdog::~Watchdog() {
    {
        std::lock_guard lock(mutex_);
        // stop_ changes under the lock, so Watch cannot miss it between its check and its wait;
        // the notify cuts that wait short and join returns soon after.
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void Watchdog::Pet(std::string where) {
    std::lock_guard lock(mutex_);
    last_ = std::chrono::steady_clock::now();
    where_ = std::move(where);
}

void Watchdog::Watch() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        // The check runs about once a second, so with a 60 s limit and a Pet at 0 s the abort
        // comes between 60 and about 61 s.
        if (std::chrono::steady_clock::now() - last_ > limit_) {
            std::fprintf(stderr, "%s: no progress for %lld s, at %s\n", what_.c_str(),
                         static_cast<long long>(limit_.count()), where_.c_str());
            std::abort();
        }
        wake_.wait_for(lock, std::chrono::seconds(1));
    }
}

}  // namespace pentazo
