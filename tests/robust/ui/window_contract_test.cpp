// SPDX-License-Identifier: GPL-3.0-or-later
// One contract for both windows: the headless window and the real main window,
// given the same operations or played through the same sessions (the golden
// replay scripts, the game of 409, random sessions), must give back alike
// everything the engine reads from its window, and show alike what a player
// sees, after every step.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "headless/headless_window.h"
#include "headless/replay_script.h"
#include "headless/replay_session.h"
#include "headless/scripted_dice.h"
#include "headless/state_json.h"
#include "tests/game_of_409.h"
#include "tests/robust/random_session.h"
#include "tests/robust/robust_env.h"
#include "tests/robust/ui/watchdog.h"
#include "tests/robust/ui/widget_view.h"
#include "tests/robust/window_view.h"
#include "ui/desktop/app_identity.h"
#include "ui/game/history_window.h"
#include "ui/game/main_window.h"
#include "ui/game/picture_box.h"

namespace pentazo {
namespace {

// Random sessions end by an accepted close or after this many actions, a few
// games' worth.
constexpr long kActionsPerSession = 300;
constexpr RandomRunSettings kContractRun{"window contract", "PENTAZO_CONTRACT_SEED", "PENTAZO_CONTRACT_SESSIONS", 4,
                                         "random sessions"};

// ---- What the two windows are compared by --------------------------------

std::string Shown(const std::string& text) { return '"' + text + '"'; }
std::string Shown(bool value) { return value ? "true" : "false"; }
std::string Shown(int value) { return std::to_string(value); }
std::string Shown(const std::optional<int>& value) { return value ? std::to_string(*value) : "blank"; }

// Notes each position where the two windows differ, numbered as the window
// numbers its controls (from 1) or its grid rows (from 0).
template <typename T, std::size_t N>
void CompareEach(std::vector<std::string>& out, const std::string& what, const std::array<T, N>& headless,
                 const std::array<T, N>& window, std::size_t first = 1) {
    for (std::size_t i = 0; i < N; ++i) {
        if (headless[i] == window[i]) continue;
        out.push_back(what + " " + std::to_string(i + first) + ": headless " + Shown(headless[i]) + ", window " +
                      Shown(window[i]));
    }
}

template <typename T>
void CompareOne(std::vector<std::string>& out, const std::string& what, const T& headless, const T& window) {
    if (!(headless == window)) out.push_back(what + ": headless " + Shown(headless) + ", window " + Shown(window));
}

// Everything the engine can read back through GameWindow.
struct Readback {
    std::array<std::string, kCellCount> cellText;
    std::array<bool, kDiceCount> holdChecked{};
    std::array<bool, kDiceCount> holdEnabled{};
    std::array<bool, kCategoryCount> selectorChecked{};
    int historyColCount = 0;
};

Readback ReadBack(const GameWindow& window) {
    Readback read;
    for (int n = 1; n <= kCellCount; ++n) read.cellText[static_cast<std::size_t>(n - 1)] = window.CellText(n);
    for (int n = 1; n <= kDiceCount; ++n) {
        read.holdChecked[static_cast<std::size_t>(n - 1)] = window.HoldChecked(n);
        read.holdEnabled[static_cast<std::size_t>(n - 1)] = window.HoldEnabled(n);
    }
    for (int n = 1; n <= kCategoryCount; ++n)
        read.selectorChecked[static_cast<std::size_t>(n - 1)] = window.SelectorChecked(n);
    read.historyColCount = window.HistoryColCount();
    return read;
}

std::vector<std::string> Differences(const Readback& headless, const Readback& window) {
    std::vector<std::string> out;
    CompareEach(out, "CellText", headless.cellText, window.cellText);
    CompareEach(out, "HoldChecked", headless.holdChecked, window.holdChecked);
    CompareEach(out, "HoldEnabled", headless.holdEnabled, window.holdEnabled);
    CompareEach(out, "SelectorChecked", headless.selectorChecked, window.selectorChecked);
    CompareOne(out, "HistoryColCount", headless.historyColCount, window.historyColCount);
    return out;
}

// What a player sees, read from the headless window's data and from the
// real window's widgets.
std::vector<std::string> Differences(const WindowView& headless, const WindowView& window) {
    std::vector<std::string> out;
    CompareEach(out, "shown cell", headless.cells, window.cells);
    CompareEach(out, "shown hold box checked", headless.holdChecked, window.holdChecked);
    CompareEach(out, "shown hold box enabled", headless.holdEnabled, window.holdEnabled);
    CompareEach(out, "hold box visible", headless.holdVisible, window.holdVisible);
    CompareEach(out, "shown selector checked", headless.selectorChecked, window.selectorChecked);
    CompareEach(out, "selector enabled", headless.selectorEnabled, window.selectorEnabled);
    CompareEach(out, "die picture", headless.image, window.image);
    CompareOne(out, "prompt", headless.prompt, window.prompt);
    CompareOne(out, "button caption", headless.buttonCaption, window.buttonCaption);
    CompareOne(out, "history columns", static_cast<int>(headless.history.size()),
               static_cast<int>(window.history.size()));
    for (std::size_t column = 0; column < std::min(headless.history.size(), window.history.size()); ++column) {
        CompareEach(out, "history column " + std::to_string(column) + " row", headless.history[column],
                    window.history[column], 0);
    }
    return out;
}

// ---- The real window's side ----------------------------------------------

// Answers the real window's message boxes as the headless window answers its
// own: a question takes the next queued answer, a box with OK alone is
// answered OK. Each box is noted as the headless replay notes it. The answer
// is given from the box's own event loop, as soon as that runs.
class BoxAnswerer : public QObject {
public:
    explicit BoxAnswerer(std::string& events) : events_(events) { qApp->installEventFilter(this); }
    ~BoxAnswerer() override { qApp->removeEventFilter(this); }
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;

    std::deque<bool> answers;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        if (auto* box = qobject_cast<QMessageBox*>(watched)) Answer(*box);
        return false;
    }

private:
    void Answer(QMessageBox& box) {
        BoxRecord record{box.text().toStdString(), BoxRecord::Kind::Plain, DialogButtons::Ok, ModalResult::Ok};
        // The kind is told by the title and the icon together.
        if (box.windowTitle() == "Confirm" && box.icon() == QMessageBox::Question) {
            record.kind = BoxRecord::Kind::Confirmation;
        } else if (box.windowTitle() == "Error" && box.icon() == QMessageBox::Critical) {
            record.kind = BoxRecord::Kind::Error;
        } else if (box.windowTitle() != kAppTitle || box.icon() != QMessageBox::NoIcon) {
            record.text = "(a box of no known kind, titled " + box.windowTitle().toStdString() + ") " + record.text;
        }
        QAbstractButton* button = box.button(QMessageBox::Ok);
        if (box.button(QMessageBox::Yes) != nullptr && box.button(QMessageBox::No) != nullptr) {
            record.buttons = DialogButtons::YesNo;
            // With no answer queued the headless replay stops before this.
            const bool yes = answers.empty() || answers.front();
            if (!answers.empty()) answers.pop_front();
            record.answer = yes ? ModalResult::Yes : ModalResult::No;
            button = box.button(yes ? QMessageBox::Yes : QMessageBox::No);
        }
        if (box.buttons().size() != (record.buttons == DialogButtons::YesNo ? 2 : 1) || button == nullptr) {
            record.text = "(a box with other buttons) " + record.text;
            button = box.buttons().value(0);
        }
        events_ += BoxJson(record) + '\n';
        QTimer::singleShot(0, &box, [guard = QPointer<QAbstractButton>(button)] {
            if (guard) guard->click();
        });
    }

    std::string& events_;
};

// The real main window, noting each rolling pause as the headless replay
// does. The pause itself is left out: it keeps no state the engine reads
// back, and is tested on its own.
class ContractForm : public TForm1 {
public:
    ContractForm(std::unique_ptr<DiceSource> dice, std::string& events) : TForm1(std::move(dice)), events_(events) {}
    void ShowRollingDialog() override { events_ += "{\"rolling\":true}\n"; }

private:
    std::string& events_;
};

// A replay command given to the real window as a player gives it: a click
// on Roll/Score, on a die's picture or on a selector, the menu's New Game,
// a close request.
class FormSession {
public:
    FormSession() : form_(MakeDice(), events_), view_(form_), boxes_(events_) {
        form_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form_));
    }

    // False once the window has closed.
    bool Run(const ScriptCommand& command) {
        using Verb = ScriptCommand::Verb;
        switch (command.verb) {
            case Verb::Roll: {
                std::array<std::int32_t, kDiceCount> faces{};
                for (std::size_t i = 0; i < faces.size(); ++i) faces[i] = command.faces[i] - 1;
                dice_->Queue(faces);
                break;
            }
            case Verb::Answer: boxes_.answers.push_back(command.yes); break;
            case Verb::Click: form_.Button1->click(); break;
            case Verb::Die:
                QTest::mouseClick(form_.findChild<PictureBox*>(Name("Image", command.number)), Qt::LeftButton);
                break;
            case Verb::Pick: form_.findChild<QRadioButton*>(Name("RadioButton", command.number))->click(); break;
            case Verb::New: form_.New1->trigger(); break;
            case Verb::Exit: {
                const bool closed = form_.close();
                events_ += std::string("{\"close\":\"") + (closed ? "caFree" : "caNone") + "\"}\n";
                return !closed;
            }
            case Verb::State: break;
        }
        return true;
    }

    TForm1& Form() { return form_; }
    WindowView View() const { return view_.Read(); }
    std::string TakeEvents() { return std::exchange(events_, {}); }

private:
    static QString Name(const char* kind, int number) { return QString("%1%2").arg(kind).arg(number); }
    std::unique_ptr<ScriptedDice> MakeDice() {
        auto dice = std::make_unique<ScriptedDice>();
        dice_ = dice.get();
        return dice;
    }

    std::string events_;
    ScriptedDice* dice_ = nullptr;
    ContractForm form_;
    WidgetView view_;
    BoxAnswerer boxes_;
};

// ---- Both sides together -------------------------------------------------

// The headless replay and the real window, given the same commands.
class BothWindows {
public:
    BothWindows() : headless_(headlessEvents_) {}

    // Runs one command on both and says where they differ afterwards: in the
    // boxes asked and answered, the rolling dialogs shown and the close
    // verdict, in what the engine reads back, in what a player sees, and in
    // the game. `open` turns false once a close went ahead.
    std::vector<std::string> Run(const ScriptCommand& command, bool& open) {
        open = headless_.Run(command);
        const bool formOpen = form_.Run(command);
        std::vector<std::string> out = Compare();
        if (open != formOpen) {
            out.push_back(std::string("the close went ahead on the ") + (open ? "real" : "headless") + " window alone");
        }
        return out;
    }

    std::vector<std::string> Compare() {
        std::vector<std::string> out;
        const std::string events = headlessEvents_.str();
        headlessEvents_.str({});
        CompareOne(out, "boxes, rolling dialogs and closes", events, form_.TakeEvents());
        const auto readback = Differences(ReadBack(headless_.Window()), ReadBack(form_.Form()));
        out.insert(out.end(), readback.begin(), readback.end());
        const auto view = Differences(ViewOf(headless_.Window()), form_.View());
        out.insert(out.end(), view.begin(), view.end());
        const GameState& game = headless_.Engine().State();
        const GameState& formGame = form_.Form().Engine().State();
        if (!(game == formGame)) {
            const HeadlessWindow blank;
            out.push_back("game: headless " + StateJson(game, blank) + "\n  window " + StateJson(formGame, blank));
        }
        return out;
    }

private:
    std::ostringstream headlessEvents_;
    ReplaySession headless_;
    FormSession form_;
};

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += "\n  " + line;
    return text;
}

// Plays a replay script through both windows, comparing them before the first
// command and after every one. It stops where a replay stops (a malformed
// line, a roll or question the script has nothing queued for, an accepted
// close) and at the first step where the windows differ. Returns the commands
// played.
int PlayBoth(std::istream& script, const std::string& name, Watchdog& watchdog) {
    BothWindows both;
    if (const auto start = both.Compare(); !start.empty()) {
        ADD_FAILURE() << name << ": the new windows differ:" << Lines(start);
        return 0;
    }
    std::string line;
    int played = 0;
    for (int number = 1; std::getline(script, line); ++number) {
        const ScriptLine parsed = ParseScriptLine(line);
        if (!parsed.ok()) break;
        if (!parsed.command || parsed.command->verb == ScriptCommand::Verb::State) continue;
        watchdog.Pet(name + " line " + std::to_string(number));
        bool open = true;
        std::vector<std::string> differences;
        try {
            differences = both.Run(*parsed.command, open);
        } catch (const ScriptDry&) {
            break;
        }
        ++played;
        if (!differences.empty()) {
            ADD_FAILURE() << name << " line " << number << " (" << line
                          << "): the windows differ:" << Lines(differences);
            break;
        }
        if (!open) break;
    }
    return played;
}

// ---- The tests -----------------------------------------------------------

// A case of GameWindow operations given to both windows as they come from
// the window's creation.
struct OperationCase {
    const char* what;
    std::function<void(GameWindow&)> operations;
};

void EnableSelectors(GameWindow& window) {
    for (int n = 1; n <= kCategoryCount; ++n) window.SetSelectorEnabled(n, true);
}

TEST(WindowContract, OperationsReadBackAlike) {
    // The selectors are one group of radio buttons: checking one unchecks
    // the others, enabled or not.
    const OperationCase cases[] = {
        {"a selector checked after another",
         [](GameWindow& w) {
             EnableSelectors(w);
             w.SetSelectorChecked(3, true);
             w.SetSelectorChecked(9, true);
         }},
        {"disabled selectors checked by the game",
         [](GameWindow& w) {
             w.SetSelectorChecked(5, true);
             w.SetSelectorChecked(13, true);
         }},
        {"the checked selector unchecked",
         [](GameWindow& w) {
             EnableSelectors(w);
             w.SetSelectorChecked(4, true);
             w.SetSelectorChecked(4, false);
         }},
        {"another selector unchecked",
         [](GameWindow& w) {
             EnableSelectors(w);
             w.SetSelectorChecked(4, true);
             w.SetSelectorChecked(7, false);
         }},
        {"a hold box kept checked while disabled and hidden",
         [](GameWindow& w) {
             w.SetHoldEnabled(2, true);
             w.SetHoldChecked(2, true);
             w.SetHoldEnabled(2, false);
             w.SetHoldVisible(2, false);
             w.SetHoldChecked(4, true);
         }},
        {"cells written and emptied",
         [](GameWindow& w) {
             w.SetCellText(1, "0");
             w.SetCellText(17, "100");
             w.SetCellText(16, "409");
             w.SetCellText(16, "");
         }},
        {"dice shown and blanked, prompt and caption",
         [](GameWindow& w) {
             w.ShowDie(1, kJokerPicture);
             w.ShowDie(2, 0);
             w.ShowDie(5, 5);
             w.ClearDie(1);
             w.SetPrompt("Select Category");
             w.SetButtonCaption("Score");
             w.CycleButtonEnabled();
         }},
        {"history columns added, written, dropped and added again",
         [](GameWindow& w) {
             w.SetHistoryColCount(10);
             w.SetHistoryCell(9, 17, " 409");
             w.SetHistoryCell(1, 0, " 1");
             w.SetHistoryColCount(5);
             w.SetHistoryColCount(11);
         }},
    };
    for (const OperationCase& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessWindow headless;
        std::string events;
        ContractForm form(std::make_unique<ScriptedDice>(), events);
        form.show();
        const WidgetView view(form);
        c.operations(headless);
        c.operations(form);
        const auto readback = Differences(ReadBack(headless), ReadBack(form));
        EXPECT_TRUE(readback.empty()) << "the engine reads back differently:" << Lines(readback);
        const auto seen = Differences(ViewOf(headless), view.Read());
        EXPECT_TRUE(seen.empty()) << "the windows show differently:" << Lines(seen);
    }
}

// A number outside what the window has is refused by both alike, never read
// or written past the end of its controls.
TEST(WindowContract, NumbersOutsideTheWindowAreRefusedAlike) {
    const OperationCase cases[] = {
        {"cell 0", [](GameWindow& w) { w.CellText(0); }},
        {"cell 18", [](GameWindow& w) { w.SetCellText(18, "1"); }},
        {"hold box 0", [](GameWindow& w) { w.HoldChecked(0); }},
        {"hold box 6", [](GameWindow& w) { w.SetHoldVisible(6, false); }},
        {"selector 0", [](GameWindow& w) { w.SetSelectorChecked(0, true); }},
        {"selector 14", [](GameWindow& w) { w.SelectorChecked(14); }},
        {"die 6", [](GameWindow& w) { w.ShowDie(6, 1); }},
        {"picture 7", [](GameWindow& w) { w.ShowDie(1, kJokerPicture + 1); }},
        {"no history columns", [](GameWindow& w) { w.SetHistoryColCount(0); }},
        {"a history column past the last", [](GameWindow& w) { w.SetHistoryCell(kHistoryInitialColCount, 1, " 1"); }},
        {"history row 18", [](GameWindow& w) { w.SetHistoryCell(1, kHistoryRowCount, " 1"); }},
        {"history column -1", [](GameWindow& w) { w.SetHistoryCell(-1, 1, " 1"); }},
    };
    HeadlessWindow headless;
    std::string events;
    ContractForm form(std::make_unique<ScriptedDice>(), events);
    const WidgetView view(form);
    const WindowView before = view.Read();
    for (const OperationCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(c.operations(headless), std::out_of_range);
        EXPECT_THROW(c.operations(form), std::out_of_range);
    }
    EXPECT_TRUE(view.Read() == before) << "a refused number changed the window";
}

TEST(WindowContract, GoldenScriptsPlayAlike) {
    const QString folder = qEnvironmentVariable("PENTAZO_REPLAY_DIR");
    ASSERT_FALSE(folder.isEmpty()) << "PENTAZO_REPLAY_DIR names the golden scripts' folder, tests/replay";
    const QStringList scripts = QDir(folder).entryList({"*.script"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(scripts.isEmpty()) << "no scripts in " << folder.toStdString();
    Watchdog watchdog(std::chrono::seconds(60), "window contract");
    for (const QString& script : scripts) {
        std::ifstream in(QDir(folder).filePath(script).toStdString());
        ASSERT_TRUE(in) << script.toStdString();
        EXPECT_GT(PlayBoth(in, script.toStdString(), watchdog), 0) << script.toStdString() << " played nothing";
    }
}

TEST(WindowContract, TheGameOf409PlaysAlike) {
    std::ostringstream script;
    for (const ScriptedTurn& turn : kGameOf409) {
        for (int roll = 0; roll < 3; ++roll) {
            script << "roll";
            for (auto face : turn.faces) script << ' ' << face + 1;
            script << "\nclick\n";
        }
        script << "pick " << turn.Selector() << "\nclick\n";
    }
    // The next game under way, then left with both questions answered.
    script << "roll 1 2 3 4 5\nclick\nanswer no\nnew\nanswer yes\nnew\nanswer yes\nexit\n";
    Watchdog watchdog(std::chrono::seconds(60), "window contract");
    std::istringstream in(script.str());
    EXPECT_EQ(PlayBoth(in, "the game of 409", watchdog), kCategoryCount * 8 + 8);
}

TEST(WindowContract, RandomSessionsPlayAlike) {
    const auto [seed, sessions] = StartRandomRun(kContractRun);
    Watchdog watchdog(std::chrono::seconds(60), "window contract");
    std::mt19937_64 sessionSeeds(seed);
    long played = 0;
    for (long n = 0; n < sessions; ++n) {
        const std::uint64_t sessionSeed = sessionSeeds();
        RandomSession session(sessionSeed);
        while (session.Actions() < kActionsPerSession && session.Step()) {
        }
        std::istringstream in(session.Script());
        played +=
            PlayBoth(in, "session seed " + std::to_string(sessionSeed) + " (of run seed " + std::to_string(seed) + ")",
                     watchdog);
        if (HasFailure()) break;
    }
    std::printf(
        "[figures] window contract: %ld random sessions, %ld commands played through both windows (seed %llu)\n",
        sessions, played, static_cast<unsigned long long>(seed));
}

}  // namespace
}  // namespace pentazo
