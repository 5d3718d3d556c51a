// SPDX-License-Identifier: GPL-3.0-or-later
// The coach window on the real main window: advice at once from the shipped
// table, advice that matches the advisor at every step, costs that add up,
// the review, a game played before the coach was opened; every text read
// whole at two font sizes; the odds after each action, the latest only; a
// missing or damaged table file, a table worked out during a modal box, a
// failing or stopped worker, a handler that throws, a refresh that fails and
// recovers; a hold box ticked directly; its place beside the game and the
// game put back; its keys, F1, and what a screen reader hears; a label's
// kept height measured again after whatever moves its lines; the lists' rows
// drawn as Qt draws them.

#include "ui/coach/coach_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <vector>

#include "advisor/choice_text.h"
#include "advisor/coach_text.h"
#include "advisor/worker_threads.h"
#include "headless/scripted_dice.h"
#include "tests/game_of_409.h"
#include "tests/ui/modal_answerer.h"
#include "ui/coach/coach_table.h"
#include "ui/coach/odds_worker.h"
#include "ui/coach/wrapped_label.h"
#include "ui/desktop/help_viewer.h"
#include "ui/game/history_window.h"
#include "ui/game/main_window.h"
#include "ui/game/picture_box.h"

namespace pentazo {
namespace {

using enum Category;
using Faces = std::array<std::int32_t, kDiceCount>;

// The main window with the rolling pause left out, so that whole games stay quick.
class FastForm : public TForm1 {
public:
    using TForm1::TForm1;
    void ShowRollingDialog() override {}
};

// Longer than anything here takes, even under the sanitizers on a busy machine.
constexpr int kDeadlineMs = 5 * 60 * 1000;

std::unique_ptr<ScriptedDice> NewDice(ScriptedDice*& kept) {
    auto made = std::make_unique<ScriptedDice>();
    kept = made.get();
    return made;
}

// A stand-in for the solver that hands over the shipped table once let go,
// or gives up when stopped.
class HeldBackTable {
public:
    HeldBackTable() {
        CoachTableBuilder::SetMake([this](std::stop_token stop) {
            std::unique_lock lock(mutex_);
            if (!released_.wait(lock, stop, [this] { return go_; })) throw TableBuildStopped();
            return LoadShippedCoachTable(QCoreApplication::applicationDirPath()).table;
        });
    }
    ~HeldBackTable() { CoachTableBuilder::SetMake({}); }
    void Release() {
        {
            const std::lock_guard lock(mutex_);
            go_ = true;
        }
        released_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable_any released_;
    bool go_ = false;
};

class CoachWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        // The game at the screen's left edge leaves room for the coach on its right.
        form.move(form.screen()->availableGeometry().topLeft());
    }

    TForm5* Open() {
        form.Coach1->trigger();
        return form.findChild<TForm5*>();
    }

    // With no table file to be found: the coach works the table out.
    void WithoutTheTableFile() {
        SetSharedCoachTable(nullptr);
        form.SetProgramFolder(emptyFolder.path());
    }

    void Click() { QTest::mouseClick(form.Button1, Qt::LeftButton); }
    void Roll(const Faces& faces) {
        dice->Queue(faces);
        Click();
    }
    void ClickDie(int die) {
        QTest::mouseClick(form.findChild<PictureBox*>(QString("Image%1").arg(die)), Qt::LeftButton);
    }
    void Pick(Category c) {
        QTest::mouseClick(form.findChild<QRadioButton*>(QString("RadioButton%1").arg(static_cast<int>(c))),
                          Qt::LeftButton);
    }

    ScriptedDice* dice = nullptr;
    FastForm form{NewDice(dice)};
    ModalAnswerer boxes;
    QTemporaryDir emptyFolder;
};

QStringList Row(const QTreeWidget* list, int row) {
    QStringList texts;
    for (int column = 0; column < list->columnCount(); ++column) texts << list->topLevelItem(row)->text(column);
    return texts;
}

TEST_F(CoachWindowTest, OpensWithItsAdviceAtOnceFromTheShippedTable) {
    SetSharedCoachTable(nullptr);
    TForm5* coach = Open();
    ASSERT_NE(coach, nullptr);
    EXPECT_TRUE(coach->isVisible());
    EXPECT_EQ(coach->windowTitle(), "Pentazo Coach");
    EXPECT_TRUE(coach->Ready()) << "no waiting: the table file is read as the coach opens";
    EXPECT_TRUE(coach->TableProblem().isEmpty()) << coach->TableProblem().toStdString();
    EXPECT_EQ(coach->bestLabel->text(), "Roll: nothing to decide yet. With best play from here: 255.67 on average.");
    EXPECT_EQ(coach->reviewLabel->text(), "No game has ended yet.");
}

TEST_F(CoachWindowTest, AMissingOrDamagedTableFileIsSaidAndTheTableIsWorkedOutMeanwhile) {
    struct Case {
        const char* name;
        bool present;
        const char* problem;
    };
    const Case cases[] = {
        {"missing", false, "(the table file pentazo-values.bin is missing)"},
        {"damaged", true, "(the table file is damaged (wrong checksum))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        if (c.present) {
            // The shipped file with one bit flipped half way.
            QFile shipped(QDir(QCoreApplication::applicationDirPath()).filePath("pentazo-values.bin"));
            ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
            QByteArray bytes = shipped.readAll();
            bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x04);
            QFile damaged(QDir(folder.path()).filePath("pentazo-values.bin"));
            ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
            damaged.write(bytes);
        }
        ScriptedDice* scripted = nullptr;
        FastForm game(NewDice(scripted));
        game.SetProgramFolder(folder.path());
        game.show();
        SetSharedCoachTable(nullptr);
        HeldBackTable table;
        game.Coach1->trigger();
        auto* coach = game.findChild<TForm5*>();
        ASSERT_NE(coach, nullptr);
        EXPECT_FALSE(coach->Ready());
        EXPECT_TRUE(coach->headingLabel->text().startsWith("The coach's table file could not be used " +
                                                           QString(c.problem) + ". The coach is getting ready"))
            << coach->headingLabel->text().toStdString();

        // The game goes on meanwhile: the first roll and a hold for the second.
        scripted->Queue({5, 1, 5, 2, 0});
        game.Button1Click();
        game.ImageClick(1);
        game.ImageClick(3);
        scripted->Queue({5, 5, 5, 3, 3});
        game.Button1Click();
        ASSERT_FALSE(coach->Ready());

        table.Release();
        ASSERT_TRUE(QTest::qWaitFor([&] { return coach->Ready(); }, kDeadlineMs));
        // What was played meanwhile is judged now; the advice is there at once.
        ASSERT_EQ(coach->Model().Decisions().size(), 1u);
        EXPECT_EQ(coach->lastDecisionLabel->text(),
                  "Last decision (turn 1, roll 2): hold the two sixes (dice 1 and 3), the best.");
        EXPECT_EQ(coach->headingLabel->text(), "Game 1, turn 1 of 13: roll 3 next.");
    }
}

// The game-over box is a modal box: its event loop runs in the middle of
// the scoring click. A table that comes then waits for the click's end.
class BoxedForm : public FastForm {
public:
    using FastForm::FastForm;
    void ShowMessage(const std::string& text) override {
        if (text.starts_with("Game Over!") && table) {
            table->Release();
            // The box stays up until the table has come to the program.
            if (!QTest::qWaitFor([] { return SharedCoachTable() != nullptr; }, kDeadlineMs)) return;
            QCoreApplication::processEvents();
            readyInTheBox = findChild<TForm5*>()->Ready();
        }
    }
    ModalResult MessageDlg(const std::string&, DialogKind, DialogButtons, ModalResult) override {
        return ModalResult::Yes;
    }
    HeldBackTable* table = nullptr;
    std::optional<bool> readyInTheBox;
};

TEST_F(CoachWindowTest, ATableThatComesDuringAModalBoxIsTakenAtTheEndOfTheClick) {
    ScriptedDice* scripted = nullptr;
    BoxedForm game(NewDice(scripted));
    game.SetProgramFolder(emptyFolder.path());
    game.show();
    SetSharedCoachTable(nullptr);
    HeldBackTable table;
    // The coach opened in the last turn, the table still being worked out.
    for (std::size_t turn = 0; turn + 1 < kGameOf409.size(); ++turn) {
        for (int roll = 0; roll < 3; ++roll) {
            scripted->Queue(kGameOf409[turn].faces);
            game.Button1Click();
        }
        game.findChild<QRadioButton*>(QString("RadioButton%1").arg(kGameOf409[turn].Selector()))->click();
        game.Button1Click();
    }
    game.Coach1->trigger();
    auto* coach = game.findChild<TForm5*>();
    for (int roll = 0; roll < 3; ++roll) {
        scripted->Queue(kGameOf409.back().faces);
        game.Button1Click();
    }
    game.findChild<QRadioButton*>(QString("RadioButton%1").arg(kGameOf409.back().Selector()))->click();
    ASSERT_FALSE(coach->Ready());
    game.table = &table;
    game.Button1Click();

    ASSERT_TRUE(game.readyInTheBox.has_value()) << "no game-over box";
    EXPECT_FALSE(*game.readyInTheBox) << "the table was taken inside the box";
    EXPECT_TRUE(coach->Ready()) << "the table was taken at the end of the click";
    EXPECT_FALSE(coach->headingLabel->text().contains("could not")) << coach->headingLabel->text().toStdString();
    ASSERT_TRUE(coach->Model().LastReview().has_value());
    EXPECT_EQ(coach->Model().LastReview()->finalScore, kGameOf409Total);
    EXPECT_TRUE(coach->reviewLabel->text().startsWith(QString("Game 1: %1 points.\n").arg(kGameOf409Total)));
}

TEST_F(CoachWindowTest, AWorkerThatFailsIsSaidInTheCoach) {
    WithoutTheTableFile();
    // The failure comes from one of the table's helper threads, as the solver's would.
    CoachTableBuilder::SetMake([](std::stop_token) -> std::shared_ptr<const ValueTable> {
        std::atomic<int> started{0};
        RunOnThreads(2, [&](const std::atomic<bool>&) {
            if (started++ == 1) throw std::runtime_error("no memory for the table");
        });
        return nullptr;
    });
    TForm5* coach = Open();
    CoachTableBuilder::SetMake({});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return coach->headingLabel->text() == "The coach could not get ready: no memory for the table"; },
        kDeadlineMs))
        << coach->headingLabel->text().toStdString();
    EXPECT_FALSE(coach->Ready());
}

// The solver's own stop checks end a build soon after the window goes: the
// worker is stopped, not left to finish, and joined as the window goes.
TEST(CoachBuild, ClosingTheGameWhileTheTableIsBuiltStopsTheBuild) {
    const auto kept = SharedCoachTable();
    SetSharedCoachTable(nullptr);
    std::atomic<bool> started{false};
    std::atomic<bool> stopped{false};
    std::atomic<bool> ended{false};
    CoachTableBuilder::SetMake([&](std::stop_token stop) {
        started = true;
        try {
            auto table = std::make_shared<const ValueTable>(SheetState{}, CoachTableBuilder::WorkerThreads(), stop);
            ended = true;
            return table;
        } catch (const TableBuildStopped&) {
            stopped = true;
            ended = true;
            throw;
        }
    });
    QTemporaryDir folder;
    QElapsedTimer tearDown;
    {
        FastForm form(std::make_unique<ScriptedDice>());
        form.SetProgramFolder(folder.path());
        form.Coach1->trigger();
        ASSERT_NE(form.findChild<TForm5*>(), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return started.load(); }, kDeadlineMs));
        tearDown.start();
    }
    const qint64 tearDownMs = tearDown.elapsed();
    CoachTableBuilder::SetMake({});
    EXPECT_TRUE(ended) << "the worker was joined with the window";
    EXPECT_TRUE(stopped) << "the build ran to its end instead of stopping";
    EXPECT_EQ(SharedCoachTable(), nullptr);
    std::printf("[figures] coach table build stopped and joined in %lld ms\n", static_cast<long long>(tearDownMs));
    SetSharedCoachTable(kept);
}

// A handler that throws still ends its action: the coach does not keep the
// moment before it, and takes the next pick.
class ThrowingForm : public FastForm {
public:
    using FastForm::FastForm;
    ModalResult MessageDlg(const std::string& text, DialogKind, DialogButtons, ModalResult) override {
        throw std::runtime_error("a box that failed: " + text);
    }
};

TEST_F(CoachWindowTest, AnActionThatThrowsIsStillDoneForTheCoach) {
    ScriptedDice* scripted = nullptr;
    ThrowingForm game(NewDice(scripted));
    game.show();
    game.Coach1->trigger();
    auto* coach = game.findChild<TForm5*>();
    ASSERT_TRUE(coach->Ready());
    for (int roll = 0; roll < 3; ++roll) {
        scripted->Queue({0, 1, 2, 3, 5});
        game.Button1Click();
    }
    // No five of a kind: scoring Pentazo asks whether to score 0, and the box throws.
    game.findChild<QRadioButton*>("RadioButton12")->click();
    game.Button1Click();
    const auto report = boxes.Take();
    ASSERT_EQ(report.size(), 1u) << "the handler's guard reports the failure";
    EXPECT_TRUE(report[0].text.startsWith("a box that failed: ")) << report[0].text.toStdString();
    game.findChild<QRadioButton*>("RadioButton10")->click();
    EXPECT_TRUE(coach->yoursLabel->text().startsWith("Yours: Small Straight (30)"))
        << coach->yoursLabel->text().toStdString();
}

// What the test reads from the window's widgets, through the advisor's own
// ranking: what the coach must show.
class AdvisedWindowTest : public CoachWindowTest {
protected:
    Advice Reference() {
        CoachMoment moment;
        moment.position = ReadPosition(form.Engine().State(), form);
        moment.game = form.Engine().State().GameNumber;
        for (int die = 1; die <= kDiceCount; ++die) {
            moment.held[static_cast<std::size_t>(die - 1)] =
                form.findChild<QCheckBox*>(QString("CheckBox%1").arg(die))->isChecked();
        }
        for (int n = 1; n <= kCategoryCount; ++n) {
            if (form.findChild<QRadioButton*>(QString("RadioButton%1").arg(n))->isChecked()) {
                moment.checked = static_cast<Category>(n);
            }
        }
        Advice advice;
        advice.moment = moment;
        const Position& p = moment.position;
        if (p.rollStep == 1) advice.expected = reference->ExpectedAtStart(p);
        if (p.rollStep == 2 || p.rollStep == 3) {
            advice.holds = reference->RankHolds(p);
            advice.heldValue = reference->HoldValue(p, moment.held);
        }
        if (p.rollStep == kScoringStep) advice.categories = reference->RankCategories(p);
        return advice;
    }

    // The advice shown is the advisor's for the position on the window.
    void ExpectAdviceAsTheAdvisorGives() {
        const AdviceView view = ViewOf(Reference());
        EXPECT_EQ(coach->headingLabel->text().toStdString(), view.heading);
        EXPECT_EQ(coach->bestLabel->text().toStdString(), view.best);
        EXPECT_EQ(coach->yoursLabel->text().toStdString(), view.yours);
        ASSERT_EQ(coach->choicesList->topLevelItemCount(), static_cast<int>(view.rows.size()));
        for (std::size_t i = 0; i < view.rows.size(); ++i) {
            const ChoiceRow& row = view.rows[i];
            const QStringList shown = Row(coach->choicesList, static_cast<int>(i));
            EXPECT_EQ(shown[0].toStdString(), row.what + (row.yours ? "  (yours)" : ""));
            EXPECT_EQ(shown[1].toStdString(), Fixed2(row.average));
            EXPECT_EQ(shown[2].toStdString(), row.belowCents == 0 ? "best" : CentsText(row.belowCents));
            // A row's tip says what its figures mean, not only what it is.
            EXPECT_EQ(coach->choicesList->topLevelItem(static_cast<int>(i))->toolTip(1).toStdString(),
                      ChoiceRowExplained(row));
            EXPECT_EQ(coach->choicesList->topLevelItem(static_cast<int>(i))->font(0).bold(), row.yours);
        }
    }

    // The cost the coming click's decision has, by the advisor; none when it decides nothing.
    void NoteCostOfTheNextClick() {
        const Advice advice = Reference();
        if (!advice.holds.empty()) {
            costs.push_back(CostCents(advice.heldValue, advice.holds.front().expected));
        } else if (!advice.categories.empty() && advice.moment.checked) {
            for (const CategoryChoice& choice : advice.categories) {
                if (choice.category == *advice.moment.checked) {
                    costs.push_back(CostCents(choice.expected, advice.categories.front().expected));
                }
            }
        }
    }

    // Every cost shown, the total shown, and the sum the test kept, agree.
    void ExpectCostsAddUp() {
        int shownSum = 0;
        for (int row = 0; row < coach->decisionsList->topLevelItemCount(); ++row)
            shownSum += qRound(coach->decisionsList->topLevelItem(row)->text(1).toDouble() * 100);
        const int total = std::accumulate(costs.begin(), costs.end(), 0);
        EXPECT_EQ(shownSum, total);
        EXPECT_TRUE(coach->costLabel->text().startsWith("Cost this game: " + QString::fromStdString(CentsText(total)) +
                                                        " points"))
            << coach->costLabel->text().toStdString();
        EXPECT_EQ(static_cast<std::size_t>(coach->decisionsList->topLevelItemCount()), costs.size());
    }

    // The Roll/Score button, then the advice and the costs checked again.
    void ClickChecked() {
        const std::size_t noted = costs.size();
        NoteCostOfTheNextClick();
        const int step = form.Engine().State().RollStep;
        Click();
        // A refused score decides nothing and costs nothing.
        if (form.Engine().State().RollStep == step) costs.resize(noted);
        ExpectAdviceAsTheAdvisorGives();
        ExpectCostsAddUp();
    }

    void SetUp() override {
        CoachWindowTest::SetUp();
        coach = Open();
        ASSERT_NE(coach, nullptr);
        ASSERT_TRUE(coach->Ready());
        reference.emplace(SharedCoachTable()->Future());
    }

    TForm5* coach = nullptr;
    std::optional<Advisor> reference;
    std::vector<int> costs;  // of this game's decisions, as the advisor has them
};

// Plays the game of 409 (the upper bonus, a Pentazo, and a second five of a
// kind at the end that earns the Bonus Pentazo and a joker Chance). Each turn
// rolls the same dice three times, so holds change nothing of it.
TEST_F(AdvisedWindowTest, EveryStepShowsTheAdvisorsChoicesAndTheCostsAddUpToTheReview) {
    ExpectAdviceAsTheAdvisorGives();

    // A game left after its first turn: New Game starts a fresh review.
    Roll({5, 1, 5, 2, 0});
    ClickDie(2);
    ExpectAdviceAsTheAdvisorGives();
    dice->Queue({0, 1, 2, 3, 4});
    ClickChecked();
    dice->Queue({3, 3, 3, 3, 3});
    ClickChecked();
    Pick(Chance);
    ExpectAdviceAsTheAdvisorGives();
    ClickChecked();
    ASSERT_EQ(coach->Model().Decisions().size(), 3u);
    boxes.Answer(QMessageBox::Yes);
    form.New1->trigger();
    costs.clear();
    ExpectCostsAddUp();
    EXPECT_EQ(coach->lastDecisionLabel->text(), "No decision yet this game.");

    const int game = form.Engine().State().GameNumber;
    for (const ScriptedTurn& turn : kGameOf409) {
        SCOPED_TRACE(RuleOf(turn.category).caption);
        const bool last = turn.category == Chance;
        if (last) boxes.Answer(QMessageBox::Ok);  // the Bonus Pentazo
        for (int roll = 1; roll <= 3; ++roll) {
            dice->Queue(turn.faces);
            ClickChecked();
            if (roll < 3) {
                // Holds of every kind; the same draws make them change nothing.
                const int die = static_cast<int>(turn.category) % kDiceCount + roll;
                ClickDie(std::min(die, kDiceCount));
                ExpectAdviceAsTheAdvisorGives();
            }
        }
        if (turn.category == Twos) {
            boxes.Answer(QMessageBox::Ok);  // "You must choose a category!"
            ClickChecked();
            boxes.Answer(QMessageBox::No);  // no Sixes: the zero prompt, answered No
            Pick(Sixes);
            ExpectAdviceAsTheAdvisorGives();
            ClickChecked();
            EXPECT_EQ(form.Label1->text(), "Select Category");
        }
        if (last) {
            ASSERT_TRUE(form.Engine().State().JokerActive);
            EXPECT_TRUE(coach->headingLabel->text().contains("Bonus Pentazo: every open category"));
        }
        Pick(turn.category);
        ExpectAdviceAsTheAdvisorGives();
        if (last) {
            boxes.Answer(QMessageBox::Ok);  // the game-over box
            // The review is made of this game's costs; the click ends it.
            NoteCostOfTheNextClick();
            Click();
        } else {
            ClickChecked();
        }
    }
    EXPECT_EQ(form.History().Cell(game, 17), " 409");

    const QStringList review = coach->reviewLabel->text().split('\n');
    ASSERT_GE(review.size(), 3);
    const int cost = std::accumulate(costs.begin(), costs.end(), 0);
    EXPECT_EQ(review[0], QString("Game %1: 409 points.").arg(game));
    EXPECT_TRUE(review[1].startsWith(QString("Best play averages 255.67 from the start; your decisions cost %1 and the "
                                             "dice gave ")
                                         .arg(QString::fromStdString(CentsText(cost)))))
        << review[1].toStdString();
    EXPECT_TRUE(review[1].endsWith(" = 409.00.")) << review[1].toStdString();
    EXPECT_EQ(coach->gamesTabs->currentWidget(), coach->lastGameTab) << "a game just ended shows its review";
    ASSERT_EQ(costs.size(), 39u);
    std::vector<int> sorted = costs;
    std::sort(sorted.rbegin(), sorted.rend());
    const auto costly =
        static_cast<std::size_t>(std::count_if(sorted.begin(), sorted.end(), [](int c) { return c > 0; }));
    ASSERT_EQ(review.size(), static_cast<qsizetype>(4 + std::min<std::size_t>(3, costly)));
    for (std::size_t i = 0; i < std::min<std::size_t>(3, costly); ++i) {
        SCOPED_TRACE(i);
        const QString line = review.value(static_cast<qsizetype>(4 + i));
        EXPECT_TRUE(line.startsWith(QString("%1. Turn ").arg(i + 1))) << line.toStdString();
        EXPECT_TRUE(line.contains(": " + QString::fromStdString(CentsText(sorted[i])) + "; best: "))
            << line.toStdString();
    }
    EXPECT_TRUE(coach->sessionLabel->text().startsWith("Games finished this session: 1. Average score: 409.00."))
        << coach->sessionLabel->text().toStdString();

    // The next game has begun, with a fresh list.
    costs.clear();
    ExpectCostsAddUp();
    ExpectAdviceAsTheAdvisorGives();
}

// After each roll and score, the news the turn label carries for a screen
// reader ends with the coach's advice while the coach is open, and only then.
TEST_F(AdvisedWindowTest, TheNewsEndsWithTheCoachsAdviceWhileItIsOpen) {
    Roll({4, 1, 4, 2, 0});
    const Advice advice = Reference();
    const std::string spoken = SpokenAdvice(advice, std::nullopt);
    EXPECT_EQ(form.Label1->accessibleName().toStdString(), "Rolled 5, 2, 5, 3, 1. Roll 2 of 3. " + spoken);
    EXPECT_TRUE(spoken.starts_with("Coach: hold ")) << spoken;
    EXPECT_TRUE(spoken.ends_with(" " + Fixed2(advice.holds.front().expected) + " on average.")) << spoken;

    coach->close();
    Roll({4, 1, 4, 2, 0});
    EXPECT_EQ(form.Label1->accessibleName(), "Rolled 5, 2, 5, 3, 1. Roll 3 of 3.") << "no coach, no advice";
}

TEST_F(CoachWindowTest, OpensBesideTheGameNoTallerAndOnlyHidesWhenClosed) {
    TForm5* coach = Open();
    ASSERT_NE(coach, nullptr);
    const QRect screen = form.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(coach->frameGeometry())) << "whole on the screen";
    EXPECT_FALSE(coach->frameGeometry().intersects(form.frameGeometry())) << "beside the game, not over it";
    EXPECT_LE(coach->frameGeometry().height(), form.frameGeometry().height()) << "no taller than the game";

    const QPoint moved = coach->pos() + QPoint(0, 10);
    coach->move(moved);
    EXPECT_TRUE(coach->close());
    EXPECT_TRUE(coach->isHidden());
    EXPECT_EQ(Open(), coach) << "closing only hides it";
    EXPECT_TRUE(coach->isVisible());
    EXPECT_EQ(coach->pos(), moved) << "it keeps its place";
}

TEST(PlaceBeside, RightElseLeftElseTheGameMovesAside) {
    const QRect screen(0, 0, 1000, 700);
    const QSize size(300, 500);
    struct Case {
        const char* name;
        QRect game;
        QPoint coach;
        QPoint gameAfter;
    };
    const Case cases[] = {
        {"room on the right", {100, 50, 350, 470}, {458, 50}, {100, 50}},
        {"room only on the left", {600, 50, 350, 470}, {292, 50}, {600, 50}},
        {"no room on either side: the game moves left", {275, 50, 450, 470}, {700, 50}, {242, 50}},
        {"no room, roomier on the left: the game moves right", {290, 50, 450, 470}, {0, 50}, {308, 50}},
        {"a screen too narrow for both: at its edge", {150, 50, 700, 470}, {700, 50}, {150, 50}},
        {"low on the screen: lifted to fit", {100, 400, 350, 290}, {458, 200}, {100, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CoachPlace at = PlaceBeside(c.game, size, screen);
        EXPECT_EQ(at.coach, c.coach);
        EXPECT_EQ(at.game, c.gameAfter);
        EXPECT_TRUE(screen.contains(QRect(at.coach, size)));
        EXPECT_TRUE(screen.contains(QRect(at.game, c.game.size())));
        if (c.game.width() + 8 + size.width() <= screen.width()) {
            EXPECT_FALSE(QRect(at.coach, size).intersects(QRect(at.game, c.game.size()))) << "the game stays in sight";
        }
    }
}

TEST_F(CoachWindowTest, EscReturnsToTheGameAndTheCoachsControlsAreReachedByTab) {
    TForm5* coach = Open();
    ASSERT_NE(coach, nullptr);
    // The window system activates a window later than asked; waited for here.
    coach->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == coach->windowHandle(); }));
    Roll({0, 1, 2, 3, 5});
    coach->choicesList->setFocus();
    QTest::keyClick(coach->choicesList, Qt::Key_Tab);
    EXPECT_TRUE(coach->gamesTabs->tabBar()->hasFocus());
    coach->gamesTabs->setCurrentWidget(coach->thisGameTab);
    QTest::keyClick(coach->gamesTabs->tabBar(), Qt::Key_Tab);
    EXPECT_TRUE(coach->decisionsList->hasFocus());

    QTest::keyClick(coach->decisionsList, Qt::Key_Escape);
    EXPECT_TRUE(coach->isHidden());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == form.windowHandle(); }))
        << "Esc hands the keys back to the game";

    // The same for the history.
    form.History1->trigger();
    TForm4& history = form.History();
    history.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == history.windowHandle(); }));
    QTest::keyClick(&history, Qt::Key_Escape);
    EXPECT_TRUE(history.isHidden());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == form.windowHandle(); }));

    // Back in the game its keys work: Return rolls.
    dice->Queue({0, 1, 2, 3, 4});
    QTest::keyClick(&form, Qt::Key_Return);
    EXPECT_EQ(form.Label1->text(), "Roll #3 of 3");
}

// The coach follows the desktop: its font, and a dark palette through the
// palette's roles, never colours of its own.
TEST_F(CoachWindowTest, FollowsTheDesktopsFontAndPalette) {
    const QPalette desktop = QApplication::palette();
    QPalette dark = desktop;
    dark.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x30));
    dark.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
    QApplication::setPalette(dark);
    TForm5* coach = Open();
    ASSERT_NE(coach, nullptr);
    QList<QWidget*> widgets = coach->findChildren<QWidget*>();
    widgets.push_back(coach);
    for (QWidget* widget : widgets) {
        SCOPED_TRACE(widget->objectName().toStdString());
        EXPECT_FALSE(widget->testAttribute(Qt::WA_SetPalette)) << "a palette of its own";
        EXPECT_TRUE(widget->styleSheet().isEmpty());
        EXPECT_EQ(widget->font().family(), QApplication::font().family());
    }
    EXPECT_EQ(coach->bestLabel->palette().color(QPalette::WindowText), dark.color(QPalette::WindowText));
    EXPECT_EQ(coach->choicesList->palette().color(QPalette::Base), dark.color(QPalette::Base));
    QApplication::setPalette(desktop);
}

TEST_F(CoachWindowTest, TheCoachAndTheHistoryAreWindowsToAScreenReader) {
    TForm5* coach = Open();
    ASSERT_NE(coach, nullptr);
    for (QWidget* window : {static_cast<QWidget*>(coach), static_cast<QWidget*>(&form.History())}) {
        SCOPED_TRACE(window->objectName().toStdString());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::Window);
    }
    EXPECT_FALSE(coach->choicesList->accessibleName().isEmpty());
    EXPECT_FALSE(coach->decisionsList->accessibleName().isEmpty());
}

// Plays the first turns of the game of 409 through the window's handlers.
void PlayTurnsOf409(TForm1& game, ScriptedDice& dice, std::size_t turns) {
    for (std::size_t turn = 0; turn < turns; ++turn) {
        for (int roll = 0; roll < 3; ++roll) {
            dice.Queue(kGameOf409[turn].faces);
            game.Button1Click();
        }
        game.findChild<QRadioButton*>(QString("RadioButton%1").arg(kGameOf409[turn].Selector()))->click();
        game.Button1Click();
    }
}

// Whatever the coach shows is there whole: each label at least as high as
// its lines at its width, each row of a list as high as its text wrapped at
// its column's width and no line wider than the column, each heading within
// its column.
void ExpectNothingCutOff(TForm5& coach) {
    QCoreApplication::processEvents();
    for (QLabel* label : coach.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty()) continue;
        SCOPED_TRACE(label->objectName().toStdString());
        // Measured afresh, not from what the label kept.
        EXPECT_GE(label->height(), label->QLabel::heightForWidth(label->width())) << label->text().toStdString();
    }
    for (QTreeWidget* list : {coach.choicesList, coach.decisionsList}) {
        SCOPED_TRACE(list->objectName().toStdString());
        const QFontMetrics headings(list->header()->font());
        for (int column = 0; column < list->columnCount(); ++column) {
            EXPECT_LE(headings.horizontalAdvance(list->headerItem()->text(column)), list->header()->sectionSize(column))
                << list->headerItem()->text(column).toStdString();
        }
        const int margin = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            const QTreeWidgetItem* item = list->topLevelItem(row);
            for (int column = 0; column < list->columnCount(); ++column) {
                const QRect cell = list->visualRect(list->model()->index(row, column));
                const QRect text = QFontMetrics(item->font(column))
                                       .boundingRect(QRect(0, 0, cell.width() - margin, 1 << 20), Qt::TextWordWrap,
                                                     item->text(column));
                EXPECT_LE(text.width(), cell.width() - margin) << item->text(column).toStdString();
                EXPECT_LE(text.height(), cell.height()) << item->text(column).toStdString();
            }
        }
    }
}

// Qt's own drawing of a row, at the row heights of the delegate it stands in
// for.
class QtsOwnRows : public QStyledItemDelegate {
public:
    explicit QtsOwnRows(const QAbstractItemDelegate& heights) : heights_(heights) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return heights_.sizeHint(option, index);
    }

private:
    const QAbstractItemDelegate& heights_;
};

// The lists draw their rows from lines kept once laid out: what they show is
// what Qt would draw, pixel for pixel, also after their texts, their font or
// their width change, bold rows and right-aligned figures included.
TEST_F(CoachWindowTest, TheListsDrawTheirRowsAsQtWould) {
    TForm5* coach = Open();
    ASSERT_NE(coach, nullptr);
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Case> cases{
        {"a roll's choices and a decision",
         [&] {
             Roll({0, 1, 2, 3, 5});
             ClickDie(1);
             Roll({4, 4, 4, 1, 2});
         }},
        {"the player's own choice in bold", [&] { ClickDie(2); }},
        {"a larger font",
         [&] {
             for (QTreeWidget* list : {coach->choicesList, coach->decisionsList}) {
                 QFont font = list->font();
                 font.setPointSize(font.pointSize() + 3);
                 list->setFont(font);
             }
         }},
        {"a narrower window", [&] { coach->resize(coach->width() - 80, coach->height()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        for (QTreeWidget* list : {coach->choicesList, coach->decisionsList}) {
            SCOPED_TRACE(list->objectName().toStdString());
            QCoreApplication::processEvents();
            ASSERT_GT(list->topLevelItemCount(), 0);
            QAbstractItemDelegate* own = list->itemDelegate();
            const QImage drawn = list->viewport()->grab().toImage();
            QtsOwnRows qts(*own);
            list->setItemDelegate(&qts);
            QCoreApplication::processEvents();
            const QImage expected = list->viewport()->grab().toImage();
            list->setItemDelegate(own);
            EXPECT_TRUE(drawn == expected);
        }
    }
}

// A label keeps its text's height at each width, and measures it again
// after any change that moves its lines: a height kept from before would cut
// lines off, or leave a gap.
TEST(WrappedLabel, MeasuresAgainAfterWhatMovesItsLines) {
    struct Case {
        const char* what;
        std::function<void(QWidget& window, QLabel& label)> change;
    };
    const std::vector<Case> cases{
        {"a longer text", [](QWidget&, QLabel& label) { label.setText(label.text() + label.text()); }},
        {"its own font",
         [](QWidget&, QLabel& label) {
             QFont font = label.font();
             font.setPointSize(2 * font.pointSize());
             label.setFont(font);
         }},
        {"its window's font",
         [](QWidget& window, QLabel&) {
             QFont font = window.font();
             font.setPointSize(2 * font.pointSize());
             window.setFont(font);
         }},
        {"a style sheet",
         [](QWidget& window, QLabel& label) {
             window.setStyleSheet("QLabel { font-size: 30px; }");
             label.ensurePolished();
         }},
        {"its margin", [](QWidget&, QLabel& label) { label.setMargin(30); }},
        {"its indent", [](QWidget&, QLabel& label) { label.setIndent(60); }},
        {"its contents margins", [](QWidget&, QLabel& label) { label.setContentsMargins(0, 30, 0, 30); }},
        {"no more wrapping", [](QWidget&, QLabel& label) { label.setWordWrap(false); }},
        {"rich text",
         [](QWidget&, QLabel& label) {
             label.setTextFormat(Qt::RichText);
             label.setText("<h1>" + label.text() + "</h1>");
         }},
    };
    constexpr std::array kWidths{120, 300};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        auto* label = new WrappedLabel(&window);
        label->setWordWrap(true);
        label->setText("The best choice of the moment, long enough to take a few lines at these widths");
        std::vector<int> before;
        for (int width : kWidths) before.push_back(label->heightForWidth(width));
        c.change(window, *label);
        for (std::size_t i = 0; i < kWidths.size(); ++i) {
            const int fresh = label->QLabel::heightForWidth(kWidths[i]);
            ASSERT_NE(fresh, before[i]) << "the change does not move the lines at " << kWidths[i];
            EXPECT_EQ(label->heightForWidth(kWidths[i]), fresh) << kWidths[i];
        }
    }
}

// The longest texts the coach shows: the holds of five different faces, a
// joker's turn with its long heading, and the last turn with a game's worth
// of decisions; at the desktop's font and at 10 points.
TEST(CoachLayout, EveryTextIsReadWholeAtTwoFontSizes) {
    const QFont desktop = QApplication::font();
    QFont ten = desktop;
    ten.setPointSize(10);
    for (const QFont& font : {desktop, ten}) {
        SCOPED_TRACE(font.pointSize());
        QApplication::setFont(font);
        ModalAnswerer boxes;
        ScriptedDice* dice = nullptr;
        FastForm game(NewDice(dice));
        game.show();
        game.Coach1->trigger();
        auto* coach = game.findChild<TForm5*>();
        ASSERT_NE(coach, nullptr);
        {
            SCOPED_TRACE("five different faces");
            dice->Queue({0, 1, 2, 3, 5});
            game.Button1Click();
            for (int die = 1; die <= 4; ++die) game.ImageClick(die);
            ASSERT_EQ(coach->choicesList->topLevelItemCount(), 32);
            ExpectNothingCutOff(*coach);
        }
        {
            SCOPED_TRACE("a joker's turn");
            boxes.Answer(QMessageBox::Yes);
            game.New1->trigger();
            for (const Faces& faces : {Faces{3, 3, 3, 3, 3}, Faces{5, 5, 5, 5, 5}}) {
                for (int roll = 0; roll < 3; ++roll) {
                    dice->Queue(faces);
                    game.Button1Click();
                }
                if (faces[0] == 3) {
                    game.findChild<QRadioButton*>("RadioButton12")->click();
                    game.Button1Click();
                }
            }
            ASSERT_TRUE(game.Engine().State().JokerActive);
            ExpectNothingCutOff(*coach);
        }
        {
            SCOPED_TRACE("the last turn");
            boxes.Answer(QMessageBox::Yes);
            game.New1->trigger();
            PlayTurnsOf409(game, *dice, kGameOf409.size() - 1);
            for (int roll = 0; roll < 3; ++roll) {
                dice->Queue(kGameOf409.back().faces);
                game.Button1Click();
            }
            ASSERT_EQ(coach->decisionsList->topLevelItemCount(), 38);
            ExpectNothingCutOff(*coach);
        }
    }
    QApplication::setFont(desktop);
}

// Every figure has its words: the line under the heading, the headings' tips.
TEST_F(CoachWindowTest, EveryFigureIsExplainedWhereItIsShown) {
    TForm5* coach = Open();
    ASSERT_NE(coach, nullptr);
    EXPECT_TRUE(
        coach->explainLabel->text().startsWith("Average: the final score on average if every later decision "
                                               "is the best."));
    EXPECT_TRUE(coach->explainLabel->text().contains("Cost: "));
    for (QTreeWidget* list : {coach->choicesList, coach->decisionsList}) {
        for (int column = 0; column < list->columnCount(); ++column)
            EXPECT_FALSE(list->headerItem()->toolTip(column).isEmpty())
                << list->headerItem()->text(column).toStdString();
    }
    EXPECT_FALSE(coach->oddsLabel->toolTip().isEmpty());
}

// F1 in the coach opens the help at its section on the coach.
TEST_F(CoachWindowTest, F1OpensTheHelpAtTheCoach) {
    TForm5* coach = Open();
    ASSERT_NE(coach, nullptr);
    coach->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == coach->windowHandle(); }));
    QTest::keyClick(coach, Qt::Key_F1);
    HelpWindow* help = coach->Help();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->Browser()->source().fileName(), "Pentazo.html");
    // The section on the coach is far down the page: the page is scrolled to it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return help->Browser()->verticalScrollBar()->value() > 0; }, kDeadlineMs));
    help->close();
}

// A game played with the coach never opened is reviewed in full when the
// coach is first opened at its end.
TEST_F(CoachWindowTest, AGamePlayedBeforeTheCoachWasOpenedIsReviewedInFull) {
    PlayTurnsOf409(form, *dice, kGameOf409.size());
    ASSERT_EQ(form.findChild<TForm5*>(), nullptr) << "no coach window yet";
    TForm5* coach = Open();
    ASSERT_TRUE(coach->Ready());
    ASSERT_EQ(coach->Model().Reviews().size(), 1u);
    const GameReview& review = coach->Model().Reviews().front();
    EXPECT_EQ(review.finalScore, kGameOf409Total);
    EXPECT_EQ(review.openedInTurn, 0) << "every decision was recorded";
    EXPECT_EQ(review.decisions, 38);
    EXPECT_EQ(review.finalScore * 100, review.startCents - review.costCents + review.LuckCents());
    EXPECT_EQ(coach->gamesTabs->currentWidget(), coach->lastGameTab);
    EXPECT_TRUE(coach->reviewLabel->text().startsWith(QString("Game 1: %1 points.\nBest play averages 255.67 from the "
                                                              "start; your decisions cost ")
                                                          .arg(kGameOf409Total)))
        << coach->reviewLabel->text().toStdString();
    EXPECT_TRUE(coach->sessionLabel->text().startsWith("Games finished this session: 1."));
}

// Ticking the box under a die is a click on the die: the same hold, the same
// coach, the same news.
TEST(HoldBoxes, TickedDirectlyTheyAreTheDiesClick) {
    struct Seen {
        bool held;
        QString yours;
        QString news;
    };
    const auto play = [](bool onTheBox) {
        ScriptedDice* dice = nullptr;
        FastForm game(NewDice(dice));
        game.show();
        game.Coach1->trigger();
        auto* coach = game.findChild<TForm5*>();
        dice->Queue({5, 1, 5, 2, 0});
        game.Button1Click();
        if (onTheBox) {
            QTest::mouseClick(game.findChild<QCheckBox*>("CheckBox1"), Qt::LeftButton);
        } else {
            QTest::mouseClick(game.findChild<PictureBox*>("Image1"), Qt::LeftButton);
        }
        return Seen{game.findChild<QCheckBox*>("CheckBox1")->isChecked(), coach->yoursLabel->text(),
                    game.Label1->accessibleName()};
    };
    const Seen die = play(false);
    const Seen box = play(true);
    EXPECT_TRUE(box.held) << "ticked once, not twice";
    EXPECT_TRUE(box.yours.startsWith("Yours: hold the six (die 1)")) << box.yours.toStdString();
    EXPECT_EQ(box.yours, die.yours);
    EXPECT_EQ(box.news, die.news);
    EXPECT_NE(box.news.indexOf("1"), -1) << box.news.toStdString();
}

// A moment the coach fails to work out is said in the coach and reported
// once; the next action tries again and the coach recovers. "Could not get
// ready" is only for a coach that never got its table.
class FailingForm : public FastForm {
public:
    using FastForm::FastForm;
    bool SelectorChecked(int category) const override {
        if (failing) throw std::runtime_error("a selector that cannot be read");
        return FastForm::SelectorChecked(category);
    }
    bool failing = false;
};

TEST(CoachRecovery, ARefreshThatFailsIsReportedOnceAndTheNextActionRecovers) {
    ModalAnswerer boxes;
    ScriptedDice* dice = nullptr;
    FailingForm game(NewDice(dice));
    game.show();
    game.Coach1->trigger();
    auto* coach = game.findChild<TForm5*>();
    for (int roll = 0; roll < 3; ++roll) {
        dice->Queue({0, 1, 2, 3, 5});
        game.Button1Click();
    }
    // A category picked is no action of the engine's: only the coach reads the selectors.
    game.failing = true;
    game.findChild<QRadioButton*>("RadioButton11")->click();
    game.findChild<QRadioButton*>("RadioButton13")->click();
    EXPECT_EQ(coach->headingLabel->text(),
              "The coach could not work out this moment: a selector that cannot be read. It tries again at your next "
              "action.");
    // Reported after the action, once: the second failure only says it again in the coach.
    std::vector<ModalAnswerer::Seen> reports;
    const auto take = [&] {
        for (auto& seen : boxes.Take()) reports.push_back(seen);
        return !reports.empty() && QApplication::activeModalWidget() == nullptr;
    };
    ASSERT_TRUE(QTest::qWaitFor(take, kDeadlineMs));
    QCoreApplication::processEvents();
    take();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].icon, QMessageBox::Critical);
    EXPECT_EQ(reports[0].text, "a selector that cannot be read");
    game.failing = false;
    game.findChild<QRadioButton*>("RadioButton10")->click();
    EXPECT_EQ(coach->headingLabel->text(), "Game 1, turn 1 of 13: choose a category.");
    EXPECT_TRUE(coach->yoursLabel->text().startsWith("Yours: Small Straight (30)"))
        << coach->yoursLabel->text().toStdString();
    EXPECT_TRUE(coach->Ready());
}

// Closing the coach puts back the game it moved aside, unless the player
// has moved the game since; opened again, it makes room again.
TEST_F(CoachWindowTest, ClosingTheCoachPutsTheGameBackWhereItWas) {
    const QRect screen = form.screen()->availableGeometry();
    const QPoint centre(screen.center().x() - form.frameGeometry().width() / 2, screen.top() + 20);
    if (screen.width() / 2 - form.frameGeometry().width() / 2 >= 408) GTEST_SKIP() << "room beside the game";
    form.move(centre);
    TForm5* coach = Open();
    ASSERT_NE(form.frameGeometry().topLeft(), centre) << "the game moved aside";
    EXPECT_FALSE(coach->frameGeometry().intersects(form.frameGeometry()));
    coach->close();
    EXPECT_EQ(form.frameGeometry().topLeft(), centre) << "and back when the coach closed";

    Open();
    ASSERT_NE(form.frameGeometry().topLeft(), centre) << "aside again";
    EXPECT_FALSE(coach->frameGeometry().intersects(form.frameGeometry()));
    const QPoint moved = form.frameGeometry().topLeft() + QPoint(0, 30);
    form.move(moved);
    coach->close();
    EXPECT_EQ(form.frameGeometry().topLeft(), moved) << "a game the player moved stays";
}

// After an action the odds from the new position come, worked out as the
// advisor works them out; a hold changes nothing of best play from here and
// asks for nothing new.
TEST_F(AdvisedWindowTest, TheOddsFromHereComeAfterEachRoll) {
    Roll({4, 1, 4, 2, 0});
    ASSERT_TRUE(QTest::qWaitFor([&] { return coach->ShownOdds().has_value(); }, kDeadlineMs));
    const Position position = ReadPosition(form.Engine().State(), form);
    const ScoreOdds expected = OddsFrom(*SharedCoachTable(), position);
    EXPECT_EQ(coach->ShownOdds()->median, expected.median);
    EXPECT_EQ(coach->ShownOdds()->reach, expected.reach);
    EXPECT_EQ(coach->oddsLabel->text().toStdString(), OddsText(expected));
    ClickDie(1);
    EXPECT_TRUE(coach->ShownOdds().has_value()) << "still the odds of the same position";
}

// Odds worked out by hand: each request waits until the test lets it go.
class HeldBackOdds {
public:
    HeldBackOdds() {
        OddsWorker::SetWork([this](const ValueTable&, const Position&, std::stop_token stop) {
            std::unique_lock lock(mutex_);
            const int number = ++asked_;
            const bool released = changed_.wait(lock, stop, [&] { return released_ >= number; });
            if (!released && respectStop) throw OddsStopped();
            ScoreOdds odds;
            odds.median = number;
            return odds;
        });
    }
    ~HeldBackOdds() { OddsWorker::SetWork({}); }
    void Release(int number) {
        {
            const std::lock_guard lock(mutex_);
            released_ = number;
        }
        changed_.notify_all();
    }
    int Asked() {
        const std::lock_guard lock(mutex_);
        return asked_;
    }
    bool respectStop = true;

private:
    std::mutex mutex_;
    std::condition_variable_any changed_;
    int asked_ = 0;
    int released_ = 0;
};

TEST_F(CoachWindowTest, OddsOfAPositionLeftBehindAreDropped) {
    HeldBackOdds odds;
    odds.respectStop = false;  // a computation that finishes anyway
    TForm5* coach = Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return odds.Asked() == 1; }, kDeadlineMs));
    EXPECT_EQ(coach->oddsLabel->text(), "Working out the odds from here.");
    Roll({0, 1, 2, 3, 5});
    odds.Release(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return odds.Asked() == 2; }, kDeadlineMs));
    QCoreApplication::processEvents();
    EXPECT_FALSE(coach->ShownOdds().has_value()) << "the first position's odds came too late";
    odds.Release(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return coach->ShownOdds().has_value(); }, kDeadlineMs));
    EXPECT_EQ(coach->ShownOdds()->median, 2);
    ClickDie(2);
    Pick(Chance);
    QCoreApplication::processEvents();
    EXPECT_EQ(odds.Asked(), 2) << "a hold asks for no new odds";
}

// The game closing while the odds are worked out stops them, and nothing
// comes back to the window that went.
TEST(CoachOdds, ClosingTheGameStopsTheOddsUnderWay) {
    HeldBackOdds odds;
    {
        FastForm game(std::make_unique<ScriptedDice>());
        game.show();
        game.Coach1->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return odds.Asked() == 1; }, kDeadlineMs));
    }
    QCoreApplication::processEvents();
    SUCCEED() << "the worker was stopped and joined with the window";
}

}  // namespace
}  // namespace pentazo
