// SPDX-License-Identifier: GPL-3.0-or-later
// The window's handling of clicks, repaint included: whole games played on the
// real main window with scripted dice, each click timed from the press to the
// event loop having painted what it changed and gone idle. Prints a table of
// the times.
//
// Usage: window_click_bench [GAMES]

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/until_idle.h"
#include "headless/scripted_dice.h"
#include "ui/desktop/application.h"
#include "ui/game/main_window.h"

namespace pentazo {
namespace {

using Clock = std::chrono::steady_clock;

// Face indices of a hand that scores in category N (index N - 1), so that no
// scoring click stops at a zero question.
constexpr std::array<std::array<std::int32_t, kDiceCount>, kCategoryCount> kScoringHands{{
    {0, 0, 1, 2, 4},  // aces
    {1, 1, 2, 3, 5},  // twos
    {2, 2, 2, 3, 4},  // threes
    {3, 3, 0, 1, 5},  // fours
    {4, 4, 4, 0, 1},  // fives
    {5, 5, 5, 5, 0},  // sixes
    {1, 1, 1, 4, 5},  // three of a kind
    {2, 2, 2, 2, 5},  // four of a kind
    {1, 1, 4, 4, 4},  // full house
    {0, 1, 2, 3, 5},  // small straight
    {1, 2, 3, 4, 5},  // large straight
    {3, 3, 3, 3, 3},  // five of a kind
    {0, 2, 3, 4, 5},  // chance
}};
constexpr int kRollsPerTurn = 3;
// A click that has not returned by then is waiting on a box nobody answers.
constexpr int kStuckClickMs = 3000;
constexpr double kScoringGoalMs = 5.0;

struct Samples {
    const char* name;
    std::vector<double> ms;
    int paints = 0;

    void Print() {
        std::sort(ms.begin(), ms.end());
        const auto at = [&](std::size_t percent) { return ms.empty() ? 0.0 : ms[(ms.size() - 1) * percent / 100]; };
        const double perClick = ms.empty() ? 0.0 : static_cast<double>(paints) / static_cast<double>(ms.size());
        std::printf("  %-40s%9.2f ms%9.2f ms%9.2f ms%7zu%9.1f\n", name, at(50), at(90), at(100), ms.size(), perClick);
    }
};

// Ends the modal dialog that the coming click opens as soon as it is shown.
void DismissNextModal() {
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->done(QDialog::Rejected);
    });
}

class Player {
public:
    Player() {
        auto dice = std::make_unique<ScriptedDice>();
        dice_ = dice.get();
        window_ = std::make_unique<TForm1>(std::move(dice));
        button_ = window_->findChild<QAbstractButton*>("Button1");
        for (int n = 1; n <= kCategoryCount; ++n)
            selectors_[static_cast<std::size_t>(n - 1)] =
                window_->findChild<QAbstractButton*>(QString("RadioButton%1").arg(n));
        stuck_.setSingleShot(true);
        stuck_.setInterval(kStuckClickMs);
        QObject::connect(&stuck_, &QTimer::timeout, [] {
            std::fprintf(stderr, "window_click_bench: a click opened a box that nobody answers\n");
            std::exit(1);
        });
    }

    // Shows the window and waits until it can paint; false when it cannot, or
    // when the controls the player clicks are not found by their names.
    bool Show() {
        if (button_ == nullptr || std::count(selectors_.begin(), selectors_.end(), nullptr) > 0) return false;
        window_->show();
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (!window_->windowHandle()->isExposed() && Clock::now() < deadline)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        Settle();
        return window_->windowHandle()->isExposed();
    }

    // One game: every turn rolls three times and scores its hand in its own
    // category, the thirteenth ending the game.
    void PlayGame() {
        for (int category = 1; category <= kCategoryCount; ++category) {
            for (int roll = 1; roll <= kRollsPerTurn; ++roll) {
                dice_->Queue(kScoringHands[static_cast<std::size_t>(category - 1)]);
                // The first roll of a game waits for its rolling dialog in full.
                if (category == 1 && roll == 1) {
                    Click(rollWithDialog);
                } else {
                    DismissNextModal();
                    Click(rollDismissed);
                }
            }
            selectors_[static_cast<std::size_t>(category - 1)]->click();
            Settle();
            if (category < kCategoryCount) {
                Click(scoring);
            } else {
                DismissNextModal();  // the game-over box
                Click(gameEnd);
            }
        }
    }

    bool Complete() const { return dice_->Queued() == 0 && window_->Engine().State().RollStep == 1; }

    Samples rollWithDialog{"roll click, rolling dialog in full", {}, 0};
    Samples rollDismissed{"roll click, dialog closed at once", {}, 0};
    Samples scoring{"scoring click", {}, 0};
    Samples gameEnd{"game-ending click, box closed at once", {}, 0};
    int latePaints = 0;
    int neverIdle = 0;

private:
    // The click, then the events it left behind until none are left: the
    // repaint of what changed.
    void Click(Samples& samples) {
        stuck_.start();
        const long long paintsBefore = events_.Paints();
        const auto start = Clock::now();
        button_->click();
        if (!RunUntilIdle(events_)) ++neverIdle;
        const std::chrono::duration<double, std::milli> spent = Clock::now() - start;
        samples.ms.push_back(spent.count());
        samples.paints += static_cast<int>(events_.Paints() - paintsBefore);
        stuck_.stop();
        const long long paintsAfter = events_.Paints();
        Settle();
        latePaints += static_cast<int>(events_.Paints() - paintsAfter);
    }

    static void Settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    EventCounter events_;
    QTimer stuck_;
    ScriptedDice* dice_ = nullptr;
    std::unique_ptr<TForm1> window_;
    QAbstractButton* button_ = nullptr;
    std::array<QAbstractButton*, kCategoryCount> selectors_{};
};

// Prints the table and the goal; false when the timing missed some repaint.
bool Report(Player& player) {
    std::printf("  %-40s%12s%12s%12s%7s%9s\n", "click, to repainted and idle", "median", "p90", "slowest", "n",
                "paints");
    for (Samples* samples : {&player.rollWithDialog, &player.rollDismissed, &player.scoring, &player.gameEnd})
        samples->Print();
    // Paints that came only after a click's timing ended would mean the timing
    // missed part of the repaint.
    std::printf("  paints after the timed part: %d\n", player.latePaints);
    if (player.neverIdle > 0) std::printf("  clicks whose events never ran out: %d\n", player.neverIdle);
    const auto& scoring = player.scoring.ms;  // sorted by Print
    const double median = scoring[(scoring.size() - 1) / 2];
    const double p90 = scoring[(scoring.size() - 1) * 9 / 10];
    std::printf("  goal: a scoring click under %.0f ms: the median takes %.2f of it, the p90 %.2f\n", kScoringGoalMs,
                median / kScoringGoalMs, p90 / kScoringGoalMs);
    return player.latePaints == 0 && player.neverIdle == 0;
}

}  // namespace
}  // namespace pentazo

int main(int argc, char** argv) {
    const int games = std::max(1, argc > 1 ? std::atoi(argv[1]) : 5);
    pentazo::Application app(argc, argv);
    pentazo::Player player;
    if (!player.Show()) {
        std::fprintf(stderr, "window_click_bench: the main window or its controls cannot be used\n");
        return 1;
    }
    for (int game = 0; game < games; ++game) player.PlayGame();
    if (!player.Complete()) {
        std::fprintf(stderr, "window_click_bench: the games did not end as scripted\n");
        return 1;
    }
    return pentazo::Report(player) ? 0 : 1;
}
