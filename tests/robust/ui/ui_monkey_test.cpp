// SPDX-License-Identifier: GPL-3.0-or-later
// A monkey on the real main window: thousands of seeded random inputs, mouse
// clicks anywhere in the window (enabled and disabled controls alike), menu
// actions and key presses, with random answers to every box, checking the
// game's rules on the widgets after every event and at every box.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeySequence>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>

#include "tests/robust/invariant_checker.h"
#include "tests/robust/robust_env.h"
#include "tests/robust/ui/modal_watcher.h"
#include "tests/robust/ui/quick_roll_form.h"
#include "tests/robust/ui/watchdog.h"
#include "tests/robust/ui/widget_view.h"
#include "ui/coach/coach_window.h"
#include "ui/game/history_window.h"
#include "ui/game/main_window.h"

namespace pentazo {
namespace {

constexpr RandomRunSettings kMonkeyRun{"monkey", "PENTAZO_MONKEY_SEED", "PENTAZO_MONKEY_EVENTS", 2000, "events"};

// The kinds of input, with their weights: clicks at random points of the
// window, clicks on a named control, menu actions, key presses.
enum Input { kPixel, kControl, kMenu, kKey };
constexpr std::array<double, 4> kInputWeights{32, 55, 8, 5};

// How often each question is answered Yes; the other answers are No, Esc and
// the box's close button, equally often.
constexpr double kYesToZeroPrompt = 0.6;
constexpr double kYesToQuit = 0.15;
constexpr double kYesToExit = 0.1;

// One run of the program: the main window, its reader and its checker. The
// rolling pause is quick, so that the events go to the game, not to waiting.
struct MonkeySession {
    explicit MonkeySession(std::uint64_t seed) : form(std::make_unique<RandomDiceSource>(seed)), view(form) {
        // Help also looks beside the program, where the build puts the page;
        // the empty working folder stands in for the program's folder too.
        form.SetProgramFolder(QDir::currentPath());
        form.show();
        checker.Start(view.Read(), &form.Engine().State());
    }
    QuickRollForm form;
    WidgetView view;
    InvariantChecker checker;
};

// What a click on this widget does to the game, judged by the control it
// lands on.
PlayerEvent EventOf(QWidget* hit, const TForm1& form) {
    for (QWidget* w = hit; w != nullptr && w != &form; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (name == "Button1") return PlayerEvent::Click;
        if (name.startsWith("Image") || name.startsWith("CheckBox")) return PlayerEvent::Die;
        if (name.startsWith("RadioButton")) return PlayerEvent::Pick;
    }
    return PlayerEvent::Other;
}

class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : rng_(seed) {
        watcher_.onMessageBox = [this](QMessageBox& box) { return Reply(box); };
        NewSession();
    }

    // One random input; false when it ended the program (a close went ahead).
    bool Act(std::string& what);
    std::vector<std::string> TakeFailures() { return session_->checker.TakeFailures(); }
    void NewSession() {
        session_.reset();
        session_ = std::make_unique<MonkeySession>(rng_());
        ++sessions_;
    }
    void Check(PlayerEvent event) { session_->checker.AfterEvent(event, session_->view.Read(), &State()); }
    const GameState& State() const { return session_->form.Engine().State(); }

    long sessions_ = 0;
    long games_ = 0;  // finished in sessions already over
    std::array<long, 4> inputs_{};
    ModalWatcher watcher_;
    std::unique_ptr<MonkeySession> session_;

private:
    bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    template <typename T>
    T Between(T low, T high) {
        return std::uniform_int_distribution<T>(low, high)(rng_);
    }
    BoxReply Reply(QMessageBox& box);
    PlayerEvent ClickAt(QWidget* hit, QPoint pos, std::string& what);

    std::mt19937_64 rng_;
};

BoxReply Monkey::Reply(QMessageBox& box) {
    const std::string text = box.text().toStdString();
    session_->checker.OnBox(text, session_->view.Read(), &State());
    if (box.button(QMessageBox::Yes) == nullptr) {
        return Chance(0.8) ? BoxReply::Ok : Chance(0.5) ? BoxReply::Escape : BoxReply::CloseBox;
    }
    double yes = kYesToZeroPrompt;
    if (text == GameEngine::kQuitGameQuestion) yes = kYesToQuit;
    if (text == GameEngine::kExitQuestion) yes = kYesToExit;
    if (Chance(yes)) return BoxReply::Yes;
    constexpr std::array<BoxReply, 3> kOthers{BoxReply::No, BoxReply::Escape, BoxReply::CloseBox};
    return kOthers[Between<std::size_t>(0, 2)];
}

PlayerEvent Monkey::ClickAt(QWidget* hit, QPoint pos, std::string& what) {
    const int kind = Between(0, 19);
    what += " on " + hit->objectName().toStdString();
    if (kind == 0) {
        QTest::mouseClick(hit, Qt::RightButton, Qt::NoModifier, pos);
        what += " (right button)";
        return PlayerEvent::Other;
    }
    if (kind == 1) {
        // The second press of a double click is no click of its own.
        QTest::mouseDClick(hit, Qt::LeftButton, Qt::NoModifier, pos);
        what += " (double)";
        return PlayerEvent::Other;
    }
    QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, pos);
    return EventOf(hit, session_->form);
}

bool Monkey::Act(std::string& what) {
    TForm1& form = session_->form;
    std::discrete_distribution<int> input(kInputWeights.begin(), kInputWeights.end());
    const int kind = input(rng_);
    ++inputs_[static_cast<std::size_t>(kind)];
    PlayerEvent event = PlayerEvent::Other;
    switch (kind) {
        case kPixel: {
            const QPoint pos(Between(0, form.width() - 1), Between(0, form.height() - 1));
            QWidget* hit = form.childAt(pos);
            if (hit == nullptr) hit = &form;
            what = "click at " + std::to_string(pos.x()) + "," + std::to_string(pos.y());
            event = ClickAt(hit, hit->mapFrom(&form, pos), what);
            break;
        }
        case kControl: {
            // The Roll/Score button and the selectors come up most, so that
            // games get played to their end among the stray clicks.
            static const std::vector<std::pair<QString, double>> kControls = [] {
                std::vector<std::pair<QString, double>> controls{{"Button1", 20}, {"Label1", 0.5}};
                for (int n = 1; n <= kDiceCount; ++n) {
                    controls.emplace_back(QString("Image%1").arg(n), 2);
                    controls.emplace_back(QString("CheckBox%1").arg(n), 1);
                }
                for (int n = 1; n <= kCategoryCount; ++n) controls.emplace_back(QString("RadioButton%1").arg(n), 1.2);
                for (int n = 1; n <= kCellCount; ++n) controls.emplace_back(QString("StaticText%1").arg(n), 0.1);
                return controls;
            }();
            std::vector<double> weights;
            for (const auto& control : kControls) weights.push_back(control.second);
            std::discrete_distribution<std::size_t> pickControl(weights.begin(), weights.end());
            const QString& name = kControls[pickControl(rng_)].first;
            auto* control = form.findChild<QWidget*>(name);
            what = "click";
            if (control->isHidden()) {
                what += " where the hidden " + name.toStdString() + " lies";
                QWidget* hit = form.childAt(control->mapTo(&form, control->rect().center()));
                if (hit == nullptr) hit = &form;
                event = ClickAt(hit, hit->mapFrom(&form, control->mapTo(&form, control->rect().center())), what);
            } else {
                event = ClickAt(control, control->rect().center(), what);
            }
            break;
        }
        case kMenu: {
            const int item = Between(0, 6);
            if (item == 0) {
                what = "Game > New Game";
                event = PlayerEvent::NewGame;
                form.New1->trigger();
            } else if (item == 1) {
                what = "Game > Exit";
                event = PlayerEvent::Close;
                form.Exit1->trigger();
            } else if (item < 4) {
                const bool shown = form.History().isVisible();
                what = shown ? "close the history" : "Game > History";
                event = PlayerEvent::Look;
                if (shown) {
                    form.History().close();
                } else {
                    form.History1->trigger();
                }
            } else if (item == 6) {
                // Once open, the coach follows every event; it must never get in the way.
                TForm5* coach = form.findChild<TForm5*>();
                const bool shown = coach != nullptr && coach->isVisible();
                what = shown ? "close the coach" : "Game > Coach";
                event = PlayerEvent::Look;
                if (shown) {
                    coach->close();
                } else {
                    form.Coach1->trigger();
                }
            } else {
                what = item == 4 ? "Help > About" : "Help > Pentazo Help";
                event = PlayerEvent::Look;
                (item == 4 ? form.AboutPentazo1 : form.PentazoHelp1)->trigger();
            }
            break;
        }
        default: {
            constexpr std::array<Qt::Key, 8> kKeys{Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab,
                                                   Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Left,   Qt::Key_Right};
            const Qt::Key key = kKeys[Between<std::size_t>(0, kKeys.size() - 1)];
            QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &form;
            what = "key " + QKeySequence(key).toString().toStdString() + " to " + target->objectName().toStdString();
            QTest::keyClick(target, key);
            break;
        }
    }
    QCoreApplication::processEvents();
    if (!form.isVisible()) return false;
    Check(event);
    return true;
}

TEST(UiMonkey, RandomInputsKeepTheRulesOnTheRealWindow) {
    const auto [seed, events] = StartRandomRun(kMonkeyRun);
    // Help then finds no help file and says so, instead of starting a viewer
    // (the sessions take this folder for the program's own as well).
    QTemporaryDir emptyDir;
    ASSERT_TRUE(emptyDir.isValid());
    const QString oldDir = QDir::currentPath();
    QDir::setCurrent(emptyDir.path());

    const auto started = std::chrono::steady_clock::now();
    Watchdog watchdog(std::chrono::seconds(120), "monkey");
    Monkey monkey(seed);
    for (long n = 1; n <= events; ++n) {
        std::string what;
        watchdog.Pet("event " + std::to_string(n));
        const bool open = monkey.Act(what);
        const auto failures = monkey.TakeFailures();
        if (!failures.empty()) {
            std::string report;
            for (const auto& failure : failures) report += "\n  " + failure;
            QDir::setCurrent(oldDir);
            FAIL() << "seed " << seed << ", event " << n << " (" << what << "):" << report;
        }
        if (!open) {
            monkey.games_ += monkey.session_->checker.GamesFinished();
            monkey.NewSession();
        }
    }
    QDir::setCurrent(oldDir);
    EXPECT_EQ(monkey.watcher_.StuckBoxes(), 0) << "boxes that did not close on their answer";

    const long games = monkey.games_ + monkey.session_->checker.GamesFinished();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf(
        "[figures] monkey: %ld events on the real window (%ld clicks at random points, %ld on controls, "
        "%ld menu actions, %ld keys), %ld message boxes, %ld About boxes, %ld sessions, %ld games finished, "
        "%.1f s (seed %llu)\n",
        events, monkey.inputs_[kPixel], monkey.inputs_[kControl], monkey.inputs_[kMenu], monkey.inputs_[kKey],
        monkey.watcher_.MessageBoxes(), monkey.watcher_.AboutBoxes(), monkey.sessions_, games, seconds,
        static_cast<unsigned long long>(seed));
}

}  // namespace
}  // namespace pentazo
