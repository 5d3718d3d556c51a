// SPDX-License-Identifier: GPL-3.0-or-later
// Worker threads whose exceptions come back to the thread that started them.

#include "advisor/worker_threads.h"

#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace pentazo {

void RunOnThreads(unsigned threads, const std::function<void(const std::atomic<bool>& failed)>& work) {
    std::atomic<bool> failed{false};
    std::mutex mutex;
    std::exception_ptr first;
    const auto guarded = [&] {
        try {
            work(failed);
        } catch (...) {
            failed = true;
            const std::lock_guard lock(mutex);
            if (!first) first = std::current_exception();
        }
    };
    {
        // A jthread joins when it goes, whichever way this block is left.
        std::vector<std::jthread> helpers;
        try {
            helpers.reserve(threads > 0 ? threads - 1 : 0);
            for (unsigned t = 1; t < threads; ++t) helpers.emplace_back(guarded);
        } catch (const std::system_error&) {
            // No more threads to be had: those started share the work.
        }
        guarded();
    }
    if (first) std::rethrow_exception(first);
}

}  // namespace pentazo
