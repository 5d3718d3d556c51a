// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's costs on the real window, offscreen: its first opening, to the
// advice on screen (the shipped table file read; and, as when that file is
// missing, the table worked out on the worker threads), its updates after
// each action of the player, repaint included, against the same actions with
// no coach open, and the odds from a new position to the screen.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string_view>

#include "bench/until_idle.h"
#include "headless/scripted_dice.h"
#include "ui/coach/coach_table.h"
#include "ui/coach/coach_window.h"
#include "ui/desktop/application.h"
#include "ui/game/main_window.h"

namespace pentazo {
namespace {

using Clock = std::chrono::steady_clock;

// The main window with nothing modal: no rolling pause, no boxes.
class QuietForm : public TForm1 {
public:
    using TForm1::TForm1;
    void ShowRollingDialog() override {}
    void ShowMessage(const std::string&) override {}
    ModalResult MessageDlg(const std::string&, DialogKind, DialogButtons, ModalResult) override {
        return ModalResult::Yes;
    }
};

// Face indices of a hand that scores in category N (index N - 1).
constexpr std::array<std::array<std::int32_t, kDiceCount>, kCategoryCount> kScoringHands{{
    {0, 0, 1, 2, 4},
    {1, 1, 2, 3, 5},
    {2, 2, 2, 3, 4},
    {3, 3, 0, 1, 5},
    {4, 4, 4, 0, 1},
    {5, 5, 5, 5, 0},
    {1, 1, 1, 4, 5},
    {2, 2, 2, 2, 5},
    {1, 1, 4, 4, 4},
    {0, 1, 2, 3, 5},
    {1, 2, 3, 4, 5},
    {3, 3, 3, 3, 3},
    {0, 2, 3, 4, 5},
}};

// A window with scripted dice, shown offscreen, and its coach open and ready
// when asked for.
struct Window {
    explicit Window(bool coached) {
        auto made = std::make_unique<ScriptedDice>();
        dice = made.get();
        form = std::make_unique<QuietForm>(std::move(made));
        form->show();
        // The game's own first paint, before anything is timed.
        form->repaint();
        RunUntilIdle(events);
        if (!coached) return;
        form->Coach1->trigger();
        coach = form->findChild<TForm5*>();
        WaitUntilReady(*coach);
    }

    static void WaitUntilReady(const TForm5& coach) {
        WaitFor([&] { return coach.Ready(); });
    }

    // Runs the events until `done` holds, looking every millisecond.
    template <typename Done>
    static void WaitFor(Done done) {
        if (done()) return;
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (done()) loop.quit();
        });
        poll.start(1);
        loop.exec();
    }

    // The action, then the events it left until none are left: the repaint
    // of what changed. Timed here; counted by callgrind in ActAndSettle.
    template <typename Action>
    double Timed(Action action) {
        const auto start = Clock::now();
        ActAndSettle(action);
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    // Not inlined, so that callgrind can count its instructions alone
    // (--toggle-collect), and the number of its calls.
    [[gnu::noinline]] void ActAndSettle(const std::function<void()>& action) {
        action();
        RunUntilIdle(events);
    }

    QRadioButton* Selector(int n) const { return form->findChild<QRadioButton*>(QString("RadioButton%1").arg(n)); }

    EventCounter events;
    ScriptedDice* dice = nullptr;
    std::unique_ptr<QuietForm> form;
    TForm5* coach = nullptr;
};

// Game > Coach the first time in a run, to the advice shown: the table file
// read (range 1), or, with no file to be found, the whole table worked out
// on the worker threads (range 0); then the first advice and its repaint.
void BM_CoachFirstOpen(benchmark::State& state) {
    const bool shipped = state.range(0) != 0;
    for (auto _ : state) {
        SetSharedCoachTable(nullptr);
        Window window(false);
        if (!shipped) window.form->SetProgramFolder(QStringLiteral("/nonexistent"));
        const auto start = Clock::now();
        window.form->Coach1->trigger();
        auto* coach = window.form->findChild<TForm5*>();
        Window::WaitUntilReady(*coach);
        coach->repaint();
        RunUntilIdle(window.events);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (shipped != coach->TableProblem().isEmpty()) state.SkipWithError("the table file was not where expected");
    }
    state.counters["worker_threads"] = CoachTableBuilder::WorkerThreads();
}
// A click on a die before roll 2: the holds ranked again, the player's own judged.
void BM_HoldClick(benchmark::State& state) {
    Window window(state.range(0) != 0);
    window.dice->Queue(kScoringHands[5]);
    window.form->Button1Click();
    for (auto _ : state) state.SetIterationTime(window.Timed([&] { window.form->ImageClick(1); }));
}
// A selector checked at the scoring step: the categories ranked, the checked one marked.
void BM_CategoryPick(benchmark::State& state) {
    Window window(state.range(0) != 0);
    for (int roll = 0; roll < 3; ++roll) {
        window.dice->Queue(kScoringHands[6]);
        window.form->Button1Click();
    }
    int n = 0;
    for (auto _ : state) {
        QRadioButton* selector = window.Selector(7 + (n++ % 2));
        state.SetIterationTime(window.Timed([&] { selector->click(); }));
    }
}
// Whole turns: three roll clicks, a hold, a pick and the scoring click, each
// judged and advised on; a game ends every thirteen turns. Per action.
void BM_TurnActions(benchmark::State& state) {
    Window window(state.range(0) != 0);
    constexpr int kActions = 6;
    int turn = 0;
    double slowest = 0;
    for (auto _ : state) {
        const auto& hand = kScoringHands[static_cast<std::size_t>(turn % kCategoryCount)];
        double seconds = 0;
        // The odds of each new position are worked out beside these actions.
        const auto timed = [&](auto action) {
            const double took = window.Timed(action);
            slowest = std::max(slowest, took);
            seconds += took;
        };
        for (int roll = 1; roll <= 3; ++roll) {
            window.dice->Queue(hand);
            timed([&] { window.form->Button1Click(); });
            if (roll == 1) timed([&] { window.form->ImageClick(1); });
        }
        QRadioButton* selector = window.Selector(turn % kCategoryCount + 1);
        timed([&] { selector->click(); });
        timed([&] { window.form->Button1Click(); });
        state.SetIterationTime(seconds / kActions);
        ++turn;
    }
    state.counters["slowest_ms"] = slowest * 1000;
}
// From the first roll of a turn to the odds of the new position on screen,
// with the coach open: a position never met before (random dice), worked out
// on the coach's thread while the game's thread stays free. Turn 1 and 6
// have 13 and 8 categories open, simulated; turn 7 and 13 have 7 and 1,
// worked out exactly, turn 7 the longest of those. The roll's own time, advice and repaint included, is
// the counter advice_ms.
void BM_OddsOnScreen(benchmark::State& state) {
    const int turn = static_cast<int>(state.range(0));
    std::mt19937 random(static_cast<unsigned>(turn));
    std::uniform_int_distribution<std::int32_t> face(0, kFaceCount - 1);
    double advice = 0;
    for (auto _ : state) {
        Window window(true);
        for (int t = 0; t + 1 < turn; ++t) {
            for (int roll = 0; roll < 3; ++roll) {
                window.dice->Queue(kScoringHands[static_cast<std::size_t>(t)]);
                window.form->Button1Click();
            }
            window.Selector(t + 1)->click();
            window.form->Button1Click();
        }
        // Nothing left to work out before the roll.
        Window::WaitFor([&] { return window.coach->ShownOdds().has_value(); });
        window.dice->Queue({face(random), face(random), face(random), face(random), face(random)});
        const auto start = Clock::now();
        advice += window.Timed([&] { window.form->Button1Click(); });
        Window::WaitFor([&] { return window.coach->ShownOdds().has_value(); });
        window.coach->repaint();
        RunUntilIdle(window.events);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        state.counters["exact"] = window.coach->ShownOdds()->Exact() ? 1 : 0;
    }
    state.counters["advice_ms"] = 1000 * advice / static_cast<double>(state.iterations());
}
// Registers the benchmarks in the order they are printed. `iterations`, when
// above 0, fixes how many actions each per-action benchmark times, so that
// a run under callgrind, which slows it down too much for Google
// Benchmark's own choice, times enough of them and a known number.
void Register(int iterations) {
    benchmark::RegisterBenchmark("BM_CoachFirstOpen", BM_CoachFirstOpen)
        ->ArgName("table_file")
        ->Arg(1)
        ->Arg(0)
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    for (auto* perAction : {benchmark::RegisterBenchmark("BM_HoldClick", BM_HoldClick),
                            benchmark::RegisterBenchmark("BM_CategoryPick", BM_CategoryPick),
                            benchmark::RegisterBenchmark("BM_TurnActions", BM_TurnActions)}) {
        perAction->ArgName("coach")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
        if (iterations > 0) perAction->Iterations(iterations);
    }
    benchmark::RegisterBenchmark("BM_OddsOnScreen", BM_OddsOnScreen)
        ->ArgName("turn")
        ->Arg(1)
        ->Arg(6)
        ->Arg(7)
        ->Arg(13)
        ->Iterations(10)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

// Takes --iterations=N out of the command line: 0 when it is not there.
int TakeIterations(int& argc, char** argv) {
    constexpr std::string_view kOption = "--iterations=";
    int iterations = 0;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with(kOption)) {
            iterations = std::atoi(argv[i] + kOption.size());
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    return iterations;
}

}  // namespace
}  // namespace pentazo

// Usage: coach_bench [--iterations=N] [GOOGLE BENCHMARK OPTIONS...]
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const int iterations = pentazo::TakeIterations(argc, argv);
    pentazo::Application app(argc, argv);
    pentazo::Register(iterations);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
