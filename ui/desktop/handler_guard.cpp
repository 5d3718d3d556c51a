// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers' guard: what is left to settle after an exception, and its report.

#include "ui/desktop/handler_guard.h"

#include <QCoreApplication>
#include <cstdio>
#include <vector>

#include "ui/desktop/application.h"

namespace pentazo {
namespace {

// What handlers left to be settled while an exception unwound, in the order
// their scopes were left (the innermost first), and how many guards are open
// on this thread. A guard settles what was left after it opened.
thread_local std::vector<std::function<void()>> toSettle;
thread_local int openGuards = 0;

}  // namespace

void ReportFailure(std::exception_ptr failure) noexcept {
    try {
        std::rethrow_exception(std::move(failure));
    } catch (...) {
        try {
            Application::ReportCurrentException();
        } catch (...) {
            // The report itself failed (no memory for its box, say): the
            // error output is all that is left.
            std::fprintf(stderr, "%s: an error could not be reported\n",
                         qPrintable(QCoreApplication::applicationName()));
        }
    }
}

HandlerGuard::HandlerGuard() noexcept : mark_(toSettle.size()) { ++openGuards; }

HandlerGuard::~HandlerGuard() {
    if (!closed_) Close(nullptr);
    --openGuards;
}

void HandlerGuard::Close(std::exception_ptr failure) noexcept {
    closed_ = true;
    while (toSettle.size() > mark_) {
        std::function<void()> settle = std::move(toSettle[mark_]);
        toSettle.erase(toSettle.begin() + static_cast<std::ptrdiff_t>(mark_));
        RunGuarded(settle);
    }
    if (failure) ReportFailure(std::move(failure));
}

bool HandlerGuard::Active() noexcept { return openGuards > 0; }

void SettleAfterUnwinding(bool unwinding, std::function<void()> settle) {
    // Outside any guard nothing would settle it later: it is done now.
    if (unwinding && HandlerGuard::Active()) {
        toSettle.push_back(std::move(settle));
        return;
    }
    RunGuarded(settle);
}

}  // namespace pentazo
