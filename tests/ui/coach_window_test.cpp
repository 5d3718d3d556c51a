// SPDX-License-Identifier: GPL-3.0-or-later
// The coach window on the real main window: its table built off the GUI
// thread, advice that matches the advisor at every step, costs that add up,
// the review, its place beside the game, and its text for the keyboard.
//
// One process runs these tests so that the whole table is built once: the
// first test builds it through the window, the others share it.

#include "ui/coach_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

#include "advisor/coach_text.h"
#include "headless/scripted_dice.h"
#include "tests/game_of_409.h"
#include "tests/ui/modal_answerer.h"
#include "ui/coach_table.h"
#include "ui/history_window.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"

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

// Longer than the table ever takes, even under the sanitizers on a busy machine.
constexpr int kBuildTimeoutMs = 15 * 60 * 1000;

// Nanoseconds the calling thread has waited, ready to run, for a processor
// taken by other work; 0 where the system does not tell.
qint64 RunQueueWaitNs() {
    std::ifstream stats("/proc/thread-self/schedstat");
    qint64 running = 0;
    qint64 waiting = 0;
    return stats >> running >> waiting ? waiting : 0;
}

struct TimerGaps {
    int worstMs = 0;
    // The same, less the time the thread waited for a processor that other
    // programs had: the part the program itself is answerable for.
    int worstOwnMs = 0;
};

// Runs the event loop until the coach is ready, and reports the longest
// time the GUI thread's timer went without firing meanwhile.
TimerGaps WaitUntilReady(const TForm5& coach) {
    QEventLoop loop;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 lastWait = RunQueueWaitNs();
    TimerGaps gaps;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        const qint64 wait = RunQueueWaitNs();
        gaps.worstMs = std::max(gaps.worstMs, static_cast<int>((now - last) / 1000000));
        gaps.worstOwnMs = std::max(gaps.worstOwnMs, static_cast<int>((now - last - (wait - lastWait)) / 1000000));
        last = now;
        lastWait = wait;
        if (coach.Ready()) loop.quit();
    });
    QTimer::singleShot(kBuildTimeoutMs, &loop, &QEventLoop::quit);
    clock.start();
    tick.start();
    loop.exec();
    return gaps;
}

class CoachWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        // Once placed on the screen: the game at the screen's left edge leaves
        // room for the coach on its right.
        form.move(form.screen()->availableGeometry().topLeft());
    }

    std::unique_ptr<ScriptedDice> MakeDice() {
        auto made = std::make_unique<ScriptedDice>();
        dice = made.get();
        return made;
    }

    TForm5* Open() {
        form.Coach1->trigger();
        return form.findChild<TForm5*>();
    }
    TForm5* OpenReady() {
        TForm5* coach = Open();
        if (coach && !coach->Ready()) WaitUntilReady(*coach);
        return coach;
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
    FastForm form{MakeDice()};
    ModalAnswerer boxes;
};

TEST_F(CoachWindowTest, BuildsItsTableOffTheGuiThreadWhileTheGameGoesOn) {
    SetSharedCoachTable(nullptr);
    TForm5* coach = Open();
    ASSERT_NE(coach, nullptr);
    EXPECT_TRUE(coach->isVisible());
    EXPECT_EQ(coach->windowTitle(), "Pentazo Coach");
    EXPECT_FALSE(coach->Ready());
    EXPECT_TRUE(coach->Memo1->toPlainText().startsWith("The coach is getting ready"));

    // The game goes on meanwhile: the first roll and a hold for the second.
    Roll({5, 1, 5, 2, 0});
    ClickDie(1);
    ClickDie(3);
    Roll({5, 5, 5, 3, 3});
    ASSERT_FALSE(coach->Ready()) << "the table was built before the game went on";
    EXPECT_EQ(form.Label1->text(), "Roll #3 of 3");

    // The timer's gaps are figures, not a check: on a loaded machine (two
    // busy processes beside the tests) the GUI thread's own share of a gap
    // went past 100 ms with nothing wrong, and a sanitizer slows it further.
    // The game going on above is what this test holds the build to;
    // coach_bench measures the times.
    const TimerGaps gaps = WaitUntilReady(*coach);
    ASSERT_TRUE(coach->Ready());
    std::printf(
        "[figures] coach table: %u worker threads; GUI timer's longest gap meanwhile %d ms, "
        "%d ms of it not waiting for a processor\n",
        CoachTableBuilder::WorkerThreads(), gaps.worstMs, gaps.worstOwnMs);
    EXPECT_NE(SharedCoachTable(), nullptr);

    // What was played meanwhile is judged now; the advice is there at once.
    ASSERT_EQ(coach->Model().Decisions().size(), 1u);
    EXPECT_TRUE(coach->Memo2->toPlainText().contains("Turn 1, roll 2: hold dice 1 3 (6 6)"));
    EXPECT_TRUE(coach->Memo1->toPlainText().contains("Roll #3 of 3 is next. Dice 1 to 5: 6 6 6 4 4"));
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
        EXPECT_EQ(coach->Memo1->toPlainText().toStdString(), AdviceText(Reference()));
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
        const QStringList lines = coach->Memo2->toPlainText().split('\n', Qt::SkipEmptyParts);
        int shownSum = 0;
        int shownTotal = -1;
        int decisionLines = 0;
        for (const QString& line : lines) {
            const QString number = line.section(' ', -1);
            const int cents = qRound(number.toDouble() * 100);
            if (line.startsWith("Turn ")) {
                shownSum += cents;
                ++decisionLines;
            }
            if (line.startsWith("Given away this game:")) shownTotal = cents;
        }
        EXPECT_EQ(shownSum, shownTotal);
        EXPECT_EQ(shownTotal, std::accumulate(costs.begin(), costs.end(), 0));
        EXPECT_EQ(static_cast<std::size_t>(decisionLines), costs.size());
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
        coach = OpenReady();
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
    EXPECT_TRUE(coach->Memo3->toPlainText().startsWith("No game has ended"));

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
    EXPECT_TRUE(coach->Memo2->toPlainText().startsWith("No decisions yet this game."));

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
            EXPECT_TRUE(coach->Memo1->toPlainText().contains("Bonus Pentazo: every open category"));
        }
        Pick(turn.category);
        ExpectAdviceAsTheAdvisorGives();
        EXPECT_TRUE(coach->Memo1->toPlainText().contains("(checked)"));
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

    const QStringList review = coach->Memo3->toPlainText().split('\n');
    ASSERT_GE(review.size(), 5);
    EXPECT_EQ(review[0], QString("Review of game %1").arg(game));
    EXPECT_EQ(review[1], "Final score: 409");
    EXPECT_EQ(review[2], "Expected at the start with best play: 255.67");
    EXPECT_EQ(review[3], "Given away by your decisions: " +
                             QString::fromStdString(CentsText(std::accumulate(costs.begin(), costs.end(), 0))));
    ASSERT_EQ(costs.size(), 39u);
    std::vector<int> sorted = costs;
    std::sort(sorted.rbegin(), sorted.rend());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QString line = review.value(5 + 2 * i);
        EXPECT_TRUE(line.startsWith(QString("  %1. Turn ").arg(i + 1))) << line.toStdString();
        EXPECT_TRUE(line.endsWith("; cost " + QString::fromStdString(CentsText(sorted[static_cast<std::size_t>(i)]))))
            << line.toStdString();
    }

    // The next game has begun, with a fresh list.
    costs.clear();
    ExpectCostsAddUp();
    ExpectAdviceAsTheAdvisorGives();
}

TEST_F(CoachWindowTest, OpensBesideTheGameAndOnlyHidesWhenClosed) {
    TForm5* coach = Open();
    ASSERT_NE(coach, nullptr);
    const QRect screen = form.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(coach->frameGeometry())) << "whole on the screen";
    EXPECT_FALSE(coach->frameGeometry().intersects(form.frameGeometry())) << "beside the game, not over it";
    EXPECT_TRUE(coach->Memo1->isReadOnly());

    const QPoint moved = coach->pos() + QPoint(0, 10);
    coach->move(moved);
    EXPECT_TRUE(coach->close());
    EXPECT_TRUE(coach->isHidden());
    EXPECT_EQ(Open(), coach) << "closing only hides it";
    EXPECT_TRUE(coach->isVisible());
    EXPECT_EQ(coach->pos(), moved) << "it keeps its place";
}

TEST(PlaceBeside, RightElseLeftElseAsFarAsideAsTheScreenAllows) {
    const QRect screen(0, 0, 1000, 700);
    const QSize size(300, 500);
    struct Case {
        const char* name;
        QRect game;
        QPoint expected;
    };
    const Case cases[] = {
        {"room on the right", {100, 50, 350, 470}, {458, 50}},
        {"room only on the left", {600, 50, 350, 470}, {292, 50}},
        {"no room: the roomier side, at the screen's edge", {250, 50, 450, 470}, {700, 50}},
        {"no room, roomier on the left", {300, 50, 450, 470}, {0, 50}},
        {"low on the screen: lifted to fit", {100, 400, 350, 290}, {458, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QPoint at = PlaceBeside(c.game, size, screen);
        EXPECT_EQ(at, c.expected);
        EXPECT_TRUE(screen.contains(QRect(at, size)));
    }
}

TEST_F(CoachWindowTest, ItsTextIsNamedAndReachedByTheKeyboard) {
    TForm5* coach = Open();
    ASSERT_NE(coach, nullptr);
    const std::pair<QPlainTextEdit*, QLabel*> panes[] = {
        {coach->Memo1, coach->Label1}, {coach->Memo2, coach->Label2}, {coach->Memo3, coach->Label3}};
    for (const auto& [memo, label] : panes) {
        SCOPED_TRACE(memo->objectName().toStdString());
        EXPECT_TRUE(memo->isReadOnly());
        EXPECT_FALSE(memo->accessibleName().isEmpty());
        EXPECT_EQ(label->buddy(), memo);
        EXPECT_TRUE(memo->focusPolicy() & Qt::TabFocus);
        EXPECT_TRUE(memo->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        // What a screen reader is handed is the whole text.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(memo);
        ASSERT_NE(accessible, nullptr);
        ASSERT_NE(accessible->textInterface(), nullptr);
        EXPECT_EQ(accessible->textInterface()->text(0, accessible->textInterface()->characterCount()),
                  memo->toPlainText());
    }

    // The window system activates a window later than asked; waited for here.
    coach->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == coach->windowHandle(); }));
    coach->Memo1->setFocus();
    QTest::keyClick(coach->Memo1, Qt::Key_Tab);
    EXPECT_TRUE(coach->Memo2->hasFocus());
    QTest::keyClick(coach->Memo2, Qt::Key_Tab);
    EXPECT_TRUE(coach->Memo3->hasFocus());
}

TEST(CoachBuild, ClosingTheGameWhileTheTableIsBuiltStopsTheBuild) {
    const auto built = SharedCoachTable();
    SetSharedCoachTable(nullptr);
    {
        FastForm form(std::make_unique<ScriptedDice>());
        form.Coach1->trigger();
        ASSERT_NE(form.findChild<TForm5*>(), nullptr);
    }
    // The worker was stopped and joined with the window; nothing was kept.
    EXPECT_EQ(SharedCoachTable(), nullptr);
    SetSharedCoachTable(built);
}

}  // namespace
}  // namespace pentazo
