// SPDX-License-Identifier: GPL-3.0-or-later
// The guard every handler of the program runs in: an exception ends at the
// handler's own boundary, is reported, and never unwinds through Qt's frames.

#pragma once

#include <exception>
#include <functional>
#include <utility>

namespace pentazo {

// Reports `failure` with the program's standard report (an error box titled
// with the application title); never throws.
void ReportFailure(std::exception_ptr failure) noexcept;

// The guard's bookkeeping; RunGuarded below is its interface.
class HandlerGuard {
public:
    HandlerGuard() noexcept;
    ~HandlerGuard();
    HandlerGuard(const HandlerGuard&) = delete;
    HandlerGuard& operator=(const HandlerGuard&) = delete;

    // Runs what was left to be settled inside this guard, then reports
    // `failure` if there is one. Called once, outside any catch block.
    void Close(std::exception_ptr failure) noexcept;

    // Whether a handler runs in a guard on this thread.
    static bool Active() noexcept;

private:
    std::size_t mark_;
    bool closed_ = false;
};

// Runs one of the program's handlers (a slot, a timer's tick, a key, a menu
// item, a window's event) at its boundary with Qt, whose own frames are not
// built to be unwound by an exception. Whatever the handler throws is caught
// here and reported with the program's standard report, once, and the
// handler returns as if it had ended: the program goes on. What a handler
// leaves to be done while an exception unwinds (SettleAfterUnwinding) is done
// first, once the exception is caught.
template <typename Handler>
void RunGuarded(Handler&& handler) noexcept {
    HandlerGuard guard;
    std::exception_ptr failure;
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        failure = std::current_exception();
    }
    guard.Close(std::move(failure));
}

// The same for a handler that answers (an event filter's "taken"): its answer,
// or `fallback` when it threw.
template <typename Result, typename Handler>
Result RunGuarded(Result fallback, Handler&& handler) noexcept {
    Result result = fallback;
    RunGuarded([&] { result = std::forward<Handler>(handler)(); });
    return result;
}

// `handler` wrapped to run guarded, for callbacks that are stored and called
// later (a worker's result handed back to the window).
template <typename Handler>
auto Guarded(Handler handler) {
    return [handler = std::move(handler)](auto&&... arguments) {
        RunGuarded([&] { handler(std::forward<decltype(arguments)>(arguments)...); });
    };
}

// Runs `settle` now; but while an exception unwinds inside a guarded handler,
// once the guard has caught it. What settles the window after a handler
// (the end of an action told to the windows that follow the game, the focus
// moved where the turn sends it) emits signals and moves the focus, which is
// not done while an exception unwinds: other handlers would run in the
// middle of the unwinding. `unwinding` is whether the caller's scope is
// being left by an exception (see UnwindingSince).
void SettleAfterUnwinding(bool unwinding, std::function<void()> settle);

// Counts the exceptions in flight when a scope begins, to tell at its end
// whether an exception is leaving it.
class UnwindingSince {
public:
    UnwindingSince() noexcept : count_(std::uncaught_exceptions()) {}
    bool Now() const noexcept { return std::uncaught_exceptions() > count_; }

private:
    int count_;
};

}  // namespace pentazo
