// SPDX-License-Identifier: GPL-3.0-or-later
// Faults the program must survive: an exception thrown in any kind of handler
// (a button, a die's click, a menu item, a timer, a key) is caught at the
// handler's own boundary, reported once, and play goes on; the application's
// last net still reports what escapes a handler without a guard.

#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <exception>
#include <functional>
#include <stdexcept>
#include <tuple>

#include "tests/robust/ui/modal_watcher.h"
#include "tests/robust/ui/quick_roll_form.h"
#include "tests/robust/ui/ui_player.h"
#include "ui/desktop/app_identity.h"
#include "ui/desktop/application.h"
#include "ui/game/history_window.h"
#include "ui/game/main_window.h"
#include "ui/game/picture_box.h"
#include "ui/game/rolling_dialog.h"

namespace pentazo {
namespace {

// The faults planted in the window: each runs once, the next time the code
// it sits in runs, and may throw.
struct Faults {
    std::function<void()> draw;      // the dice's next draw (a roll)
    std::function<void()> hold;      // the window's next change of a hold box
    std::function<void()> question;  // the window's next question box
    std::function<void()> tick;      // the rolling dialog's next tick

    static void Fire(std::function<void()>& fault) {
        if (fault) std::exchange(fault, nullptr)();
    }
};

// Fair dice whose next draw runs a fault first.
class FaultyDice final : public DiceSource {
public:
    explicit FaultyDice(Faults& faults) : faults_(faults) {}
    std::array<std::int32_t, kDiceCount> Draw() override {
        Faults::Fire(faults_.draw);
        return dice_.Draw();
    }

private:
    Faults& faults_;
    RandomDiceSource dice_{7};
};

// The rolling dialog, with its ticks of a millisecond, whose next tick runs a fault first.
class FaultyRollingDialog final : public TForm3 {
public:
    FaultyRollingDialog(QWidget* parent, Faults& faults) : TForm3(parent, QuickRollForm::kTick), faults_(faults) {}
    void Timer1Timer() override {
        Faults::Fire(faults_.tick);
        TForm3::Timer1Timer();
    }

private:
    Faults& faults_;
};

// The real main window with the faults planted in what it answers the engine.
class FaultyForm final : public TForm1 {
public:
    explicit FaultyForm(Faults& faults) : TForm1(std::make_unique<FaultyDice>(faults)), faults_(faults) {}
    void SetHoldChecked(int die, bool checked) override {
        Faults::Fire(faults_.hold);
        TForm1::SetHoldChecked(die, checked);
    }
    ModalResult MessageDlg(const std::string& text, DialogKind kind, DialogButtons buttons,
                           ModalResult defaultButton) override {
        Faults::Fire(faults_.question);
        return TForm1::MessageDlg(text, kind, buttons, defaultButton);
    }
    void ShowRollingDialog() override {
        FaultyRollingDialog Form3(this, faults_);
        Form3.exec();
    }

private:
    Faults& faults_;
};

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
};

void Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center()); }

// One kind of handler: where in a game it is reached, the fault planted in
// what it runs, the player's action that runs it, and what that action has
// done once it has worked.
struct Handler {
    const char* what;
    int clicksBefore;  // Roll/Score clicks of the game before the action
    std::function<void()> Faults::*site;
    std::function<void(FaultyForm&)> act;
    std::function<bool(const FaultyForm&)> done;
};

const Handler kHandlers[] = {
    {"button", 4, &Faults::draw, [](FaultyForm& form) { Click(form.Button1); },
     [](const FaultyForm& form) { return form.Engine().State().RollStep == 2; }},
    {"die_click", 5, &Faults::hold, [](FaultyForm& form) { Click(form.Image1); },
     [](const FaultyForm& form) { return form.CheckBox1->isChecked(); }},
    {"menu", 5, &Faults::question, [](FaultyForm& form) { form.New1->trigger(); },
     [](const FaultyForm& form) { return form.Engine().State().RollStep == 1; }},
    // The roll goes through: the dialog ticks on after the failed tick and closes.
    {"timer", 4, &Faults::tick, [](FaultyForm& form) { Click(form.Button1); },
     [](const FaultyForm& form) { return form.Engine().State().RollStep >= 2; }},
    {"key", 5, &Faults::hold, [](FaultyForm& form) { QTest::keyClick(&form, Qt::Key_1); },
     [](const FaultyForm& form) { return form.CheckBox1->isChecked(); }},
};

struct Thrown {
    const char* what;
    std::function<void()> raise;
    QString report;  // the text the report must show
};

const Thrown kThrown[] = {
    {"standard_exception", [] { throw std::runtime_error("The dice fell off the table."); },
     "The dice fell off the table."},
    // Anything else thrown is reported with an empty message.
    {"thrown_number", [] { throw 42; }, ""},
};

void PrintTo(const Handler& handler, std::ostream* out) { *out << handler.what; }
void PrintTo(const Thrown& thrown, std::ostream* out) { *out << thrown.what; }

class HandlerThrows : public ::testing::TestWithParam<std::tuple<Handler, Thrown>> {};

TEST_P(HandlerThrows, IsReportedOnceAndPlayGoesOn) {
    const auto& [handler, thrown] = GetParam();
    Faults faults;
    FaultyForm form(faults);
    form.show();
    ModalWatcher watcher;
    std::vector<SeenBox> seen;
    watcher.onMessageBox = [&](QMessageBox& box) {
        seen.push_back({box.windowTitle(), box.text(), box.icon()});
        return box.button(QMessageBox::Yes) != nullptr ? BoxReply::Yes : BoxReply::Ok;
    };
    // The windows that follow the game hear of every action's end, never
    // while the exception is still on its way; nor does the focus move then.
    int started = 0, ended = 0, signalledInFlight = 0;
    QObject::connect(&form, &TForm1::ActionStarting, &form, [&] { ++started; });
    QObject::connect(&form, &TForm1::ActionDone, &form, [&](PlayerAction action) {
        if (action != PlayerAction::PickCategory) ++ended;
        if (std::uncaught_exceptions() > 0) ++signalledInFlight;
    });
    QObject::connect(qApp, &QApplication::focusChanged, &form, [&] {
        if (std::uncaught_exceptions() > 0) ++signalledInFlight;
    });

    PlayClicks(form, handler.clicksBefore);
    seen.clear();
    const int escapedBefore = Application::LastNetCatches();
    faults.*handler.site = thrown.raise;
    handler.act(form);

    ASSERT_EQ(seen.size(), 1u) << "the standard report, once";
    EXPECT_EQ(seen[0].title, kAppTitle);
    EXPECT_EQ(seen[0].text, thrown.report);
    EXPECT_EQ(seen[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(started, ended) << "every action the fault cut short is still over for the coach";
    EXPECT_EQ(signalledInFlight, 0);
    EXPECT_EQ(Application::LastNetCatches(), escapedBefore) << "caught by the handler's own guard, not through Qt";
    EXPECT_FALSE(faults.*handler.site) << "the fault was reached";

    // The action works now, and the game goes on to its end.
    if (!handler.done(form)) handler.act(form);
    EXPECT_TRUE(handler.done(form));
    PlayWholeGame(form);
    EXPECT_EQ(form.Engine().State().GameNumber, 2);
    EXPECT_EQ(form.History().Cell(1, 0), " 1");
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [](const SeenBox& b) { return b.icon == QMessageBox::Critical; }),
              1)
        << "no report after the one fault";
}

INSTANTIATE_TEST_SUITE_P(Faults, HandlerThrows,
                         ::testing::Combine(::testing::ValuesIn(kHandlers), ::testing::ValuesIn(kThrown)),
                         [](const ::testing::TestParamInfo<std::tuple<Handler, Thrown>>& info) {
                             return std::string(std::get<0>(info.param).what) + "_" + std::get<1>(info.param).what;
                         });

// An object whose own event handler throws, with no guard of its own.
class UnguardedHandler final : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) throw std::runtime_error("a handler without a guard");
        return QObject::event(event);
    }
};

TEST(LastNet, AnExceptionThatEscapesAHandlerIsReportedOnce) {
    ModalWatcher watcher;
    QStringList reports;
    watcher.onMessageBox = [&](QMessageBox& box) {
        reports << box.text();
        return BoxReply::Ok;
    };
    UnguardedHandler handler;
    QEvent event(QEvent::User);
    const int escapedBefore = Application::LastNetCatches();
    QCoreApplication::sendEvent(&handler, &event);
    EXPECT_EQ(reports, QStringList{"a handler without a guard"});
    EXPECT_EQ(Application::LastNetCatches(), escapedBefore + 1);
}

}  // namespace
}  // namespace pentazo
