// SPDX-License-Identifier: GPL-3.0-or-later
// Shared work on several threads that are joined on every path.

#pragma once

#include <atomic>
#include <functional>

namespace pentazo {

// Runs `work` on `threads` threads at once, this one among them, and returns
// when all have ended. An exception thrown on any of them sets `failed`, so
// that the others can give up early, and the first one is thrown again here
// once every thread is joined. Threads the system refuses to start are done
// without: the work is shared among those that run.
void RunOnThreads(unsigned threads, const std::function<void(const std::atomic<bool>& failed)>& work);

}  // namespace pentazo
