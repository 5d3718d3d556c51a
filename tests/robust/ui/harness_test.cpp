// SPDX-License-Identifier: GPL-3.0-or-later
// The guards of the window robustness tests themselves: a run that stops
// making progress is ended, and a box that stays up after its answer is
// counted and pressed away, so that a fault fails its test instead of
// stalling the whole run.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

#include "tests/robust/ui/modal_watcher.h"
#include "tests/robust/ui/watchdog.h"

namespace pentazo {
namespace {

TEST(WatchdogDeathTest, EndsARunThatMakesNoProgress) {
    // The child is a fresh run of this program: its Qt threads are not forked.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            Watchdog watchdog(std::chrono::seconds(1), "stalled run");
            watchdog.Pet("the step that stalls");
            // Stalled; a watchdog that never fires lets it end normally,
            // which fails the test, after a generous wait.
            std::mutex mutex;
            std::condition_variable never;
            std::unique_lock lock(mutex);
            never.wait_for(lock, std::chrono::seconds(60));
            std::exit(0);
        },
        "stalled run: no progress for 1 s, at the step that stalls");
}

TEST(ModalWatcherTest, ABoxStillUpAfterItsAnswerIsCountedAndPressedAway) {
    ModalWatcher watcher;
    int asked = 0;
    watcher.onMessageBox = [&asked](QMessageBox&) {
        ++asked;
        return BoxReply::Yes;
    };
    // The box's buttons do nothing at their first press, as if they had
    // stopped working; any later press closes it.
    QMessageBox box(QMessageBox::Question, "Confirm", "Stuck?", QMessageBox::Yes | QMessageBox::No);
    int presses = 0;
    for (QAbstractButton* button : box.buttons()) {
        QObject::disconnect(button, nullptr, nullptr, nullptr);
        QObject::connect(button, &QAbstractButton::clicked, &box, [&] {
            if (++presses > 1) box.done(QMessageBox::No);
        });
    }
    // A box left up is failed, not waited for.
    bool forced = false;
    QTimer::singleShot(std::chrono::seconds(30), &box, [&] {
        forced = true;
        box.done(QMessageBox::No);
    });
    box.exec();
    EXPECT_FALSE(forced) << "the box was left up";
    EXPECT_EQ(asked, 1) << "each box is handed over once";
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(watcher.MessageBoxes(), 1);
    EXPECT_EQ(watcher.StuckBoxes(), 1);
}

}  // namespace
}  // namespace pentazo
