// SPDX-License-Identifier: GPL-3.0-or-later
// The main window played through its real widgets and modal boxes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSessionManager>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "headless/scripted_dice.h"
#include "tests/game_of_409.h"
#include "tests/ui/fast_form.h"
#include "tests/ui/modal_answerer.h"
#include "ui/game/history_window.h"
#include "ui/game/main_window.h"
#include "ui/game/picture_box.h"

namespace pentazo {
namespace {

using Faces = std::array<std::int32_t, kDiceCount>;

class GameWindowTest : public ::testing::Test {
protected:
    // Waits until the window is exposed, so that the mouse clicks of every test reach widgets that
    // are on screen; if it never shows, the test stops here.
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // Keeps a non-owning pointer to the dice before the unique_ptr is handed to the form, so that
    // tests can queue draws on the dice the form rolls.
    std::unique_ptr<ScriptedDice> MakeDice() {
        auto made = std::make_unique<ScriptedDice>();
        dice = made.get();
        return made;
    }

    // Button1 is the one button that rolls and scores; which it does depends on the step of the
    // turn.
    void Click() { QTest::mouseClick(form.Button1, Qt::LeftButton); }
    void ClickDie(int die) { QTest::mouseClick(Die(die), Qt::LeftButton); }
    // Widgets are found by object name plus number: Pick(3) clicks "RadioButton3", Die(2) is
    // "Image2", Hold(2) is "CheckBox2" and Cell(17) reads "StaticText17".
    void Pick(int category) {
        QTest::mouseClick(form.findChild<QRadioButton*>(QString("RadioButton%1").arg(category)), Qt::LeftButton);
    }
    PictureBox* Die(int die) { return form.findChild<PictureBox*>(QString("Image%1").arg(die)); }
    QCheckBox* Hold(int die) { return form.findChild<QCheckBox*>(QString("CheckBox%1").arg(die)); }
    QRadioButton* Selector(int n) { return form.findChild<QRadioButton*>(QString("RadioButton%1").arg(n)); }
    QString Cell(int n) { return form.findChild<QLabel*>(QString("StaticText%1").arg(n))->text(); }

    // Each click takes one queued draw, so a draw is queued before every click; a click with
    // nothing queued makes the roll throw, as the last test shows.
    void RollThrice(const Faces& faces) {
        for (int roll = 0; roll < 3; ++roll) {
            dice->Queue(faces);
            Click();
        }
    }

    // Plays the game above to its end, answering the bonus and game-over boxes;
    // the checks see each turn after its third roll and after its scoring.
    using TurnCheck = std::function<void(const ScriptedTurn&)>;
    // The Chance turn is last and raises two boxes: the bonus box during its rolls and the
    // game-over box on scoring; each answer is set just before the step that raises its box.
    void PlayGame(const TurnCheck& afterThirdRoll = nullptr, const TurnCheck& afterScoring = nullptr) {
        for (const ScriptedTurn& turn : kGameOf409) {
            // Labels any failure with the turn's selector number.
            SCOPED_TRACE(turn.Selector());
            const bool last = turn.category == Category::Chance;
            if (last) boxes.Answer(QMessageBox::Ok);
            RollThrice(turn.faces);
            if (afterThirdRoll) afterThirdRoll(turn);
            Pick(turn.Selector());
            if (last) boxes.Answer(QMessageBox::Ok);
            Click();
            if (afterScoring) afterScoring(turn);
        }
    }

    // Declared before form on purpose: members start in declaration order, so this nullptr is set
    // first and then form's initializer calls MakeDice, which points dice at the new dice;
    // declared after form, this initializer would reset the pointer to null.
    ScriptedDice* dice = nullptr;
    FastForm form{MakeDice()};
    ModalAnswerer boxes;
};

// Plays the scripted game of 409 with both checks and then reads the history and the fresh sheet.
TEST_F(GameWindowTest, WholeGameEndsWithItsTotalAndAHistoryColumn) {
    const auto afterThirdRoll = [this](const ScriptedTurn& turn) {
        EXPECT_EQ(form.Label1->text(), "Select Category");
        EXPECT_EQ(form.Button1->text(), "Score");
        if (turn.category != Category::Chance) return;
        // Before Chance is scored, cell 17 already shows 100 for the bonus, and every die is named
        // a joker.
        EXPECT_EQ(Cell(17), "100");
        for (int die = 1; die <= 5; ++die) {
            EXPECT_EQ(Die(die)->accessibleName(), QString("Die %1: joker").arg(die));
        }
        // Only the bonus box has been seen so far; the game-over box comes when Chance is scored.
        const auto bonus = boxes.Take();
        ASSERT_EQ(bonus.size(), 1u);
        EXPECT_EQ(bonus[0].title, "Confirm");
        EXPECT_EQ(bonus[0].text, "Congratulations! You got a Bonus Pentazo.");
        EXPECT_EQ(bonus[0].icon, QMessageBox::Question);
        EXPECT_EQ(bonus[0].buttons, QStringList{"OK"});
    };
    const auto afterScoring = [this](const ScriptedTurn& turn) {
        if (turn.category != Category::Sixes) return;
        // Once Sixes is in, the upper section reaches 63, so the bonus cell shows 35.
        EXPECT_EQ(Cell(14), "63");
        EXPECT_EQ(Cell(15), "35");
    };
    PlayGame(afterThirdRoll, afterScoring);
    // Thirteen turns of three rolls each: 13 × 3 = 39 pauses asked for.
    EXPECT_EQ(form.rollingShown, 39);

    const auto end = boxes.Take();
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0].title, "Halvorn Pentazo");
    EXPECT_EQ(end[0].text, QString("Game Over! Game Total of %1.").arg(kGameOf409Total));
    EXPECT_EQ(end[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(end[0].buttons, QStringList{"OK"});

    // Column 1 holds game 1: row 0 is the game number, rows 1 to 6 the upper scores
    // (3+6+9+12+15+18 = 63), then 63 and 35, the lower scores, 100 and the total;
    // 63+35+27+9+25+30+40+50+30+100 = 409.
    TForm4& history = form.History();
    const char* column[] = {" 1",  " 3", " 6",  " 9",  " 12", " 15", " 18", " 63",  " 35",
                            " 27", " 9", " 25", " 30", " 40", " 50", " 30", " 100", " 409"};
    for (int row = 0; row < 18; ++row) EXPECT_EQ(history.Cell(1, row), column[row]) << "row " << row;

    // The next game starts at once on an empty sheet.
    for (int n = 1; n <= 17; ++n) EXPECT_TRUE(Cell(n).isEmpty()) << "cell " << n;
    EXPECT_EQ(form.Label1->text(), "Roll #1 of 3");
    EXPECT_EQ(form.Button1->text(), "Roll");
    // Game over starts game 2 at once, with no click needed.
    EXPECT_EQ(form.Engine().State().GameNumber, 2);
}

TEST_F(GameWindowTest, NoAtTheZeroPromptKeepsTheChoiceAndYesScoresZero) {
    RollThrice({1, 1, 2, 3, 4});
    Pick(1);
    // No is set before the click that raises the zero question.
    boxes.Answer(QMessageBox::No);
    Click();
    const auto asked = boxes.Take();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Confirm");
    EXPECT_EQ(asked[0].text, "Sorry! There are no Aces. Would you like to give this category a 0?");
    EXPECT_EQ(asked[0].icon, QMessageBox::Question);
    EXPECT_EQ(asked[0].buttons, (QStringList{"Yes", "No"}));
    EXPECT_EQ(asked[0].defaultButton, "Yes");
    // A declined zero writes nothing and keeps the turn at the scoring step with the choice still
    // checked.
    EXPECT_TRUE(Cell(1).isEmpty());
    EXPECT_TRUE(Selector(1)->isChecked());
    EXPECT_EQ(form.Label1->text(), "Select Category");
    EXPECT_EQ(form.Button1->text(), "Score");

    // The same selector is still checked, so this click asks again and Yes scores the zero.
    boxes.Answer(QMessageBox::Yes);
    Click();
    EXPECT_EQ(Cell(1), "0");
    EXPECT_EQ(form.Label1->text(), "Roll #1 of 3");
    // All thirteen selectors end unchecked and disabled, the chosen one too.
    for (int n = 1; n <= 13; ++n) {
        EXPECT_FALSE(Selector(n)->isChecked()) << n;
        EXPECT_FALSE(Selector(n)->isEnabled()) << n;
    }
}

// With no roll yet New game asks nothing, yet it still moves on to game 2.
TEST_F(GameWindowTest, NewGameAsksOnlyWhileAGameIsUnderWay) {
    form.New1->trigger();
    EXPECT_TRUE(boxes.Take().empty());
    EXPECT_EQ(form.Engine().State().GameNumber, 2);

    // One roll puts a game under way, so New game now asks first.
    dice->Queue({0, 1, 2, 3, 4});
    Click();
    boxes.Answer(QMessageBox::No);
    form.New1->trigger();
    const auto asked = boxes.Take();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "Are you sure you want to quit this game?");
    EXPECT_EQ(asked[0].defaultButton, "Yes");
    // After No the rolled picture and the roll count stay as they were.
    EXPECT_FALSE(Die(1)->Picture().isEmpty());
    EXPECT_EQ(form.Label1->text(), "Roll #2 of 3");

    boxes.Answer(QMessageBox::Yes);
    form.New1->trigger();
    EXPECT_EQ(boxes.Take().size(), 1u);
    // After Yes the sheet is back at a first roll: no picture, and hold boxes disabled.
    EXPECT_TRUE(Die(1)->Picture().isEmpty());
    EXPECT_EQ(form.Label1->text(), "Roll #1 of 3");
    EXPECT_FALSE(Hold(1)->isEnabled());
}

TEST_F(GameWindowTest, ClickingAPictureHoldsItsDie) {
    // Before the first roll a click on a picture holds nothing.
    ClickDie(1);
    EXPECT_FALSE(Hold(1)->isChecked()) << "no holds before the first roll";

    dice->Queue({0, 1, 2, 3, 4});
    Click();
    // Draws count from 0: a draw of 1 shows face2 and is named "two".
    EXPECT_EQ(Die(2)->Picture(), ":/dice/face2.svg");
    EXPECT_EQ(Die(2)->accessibleName(), "Die 2: two");

    ClickDie(2);
    EXPECT_TRUE(Hold(2)->isChecked());

    // A double click: press, release, the double-click press, release.
    const QPoint centre = Die(3)->rect().center();
    QTest::mouseClick(Die(3), Qt::LeftButton, {}, centre);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, centre, Die(3)->mapToGlobal(centre), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Die(3), &doubleClick);
    QTest::mouseRelease(Die(3), Qt::LeftButton, {}, centre);
    EXPECT_TRUE(Hold(3)->isChecked()) << "a double click toggles once";

    // A press that is released off the picture is no click.
    QTest::mousePress(Die(4), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(Die(4), Qt::LeftButton, {}, QPoint(60, 60));
    EXPECT_FALSE(Hold(4)->isChecked());

    // Every die draws 5, shown as face6, yet held dice 2 and 3 keep their faces; die 4 was never
    // held, so it rolls with die 1.
    dice->Queue({5, 5, 5, 5, 5});
    Click();
    EXPECT_EQ(Die(1)->Picture(), ":/dice/face6.svg");
    EXPECT_EQ(Die(2)->Picture(), ":/dice/face2.svg");
    EXPECT_EQ(Die(3)->Picture(), ":/dice/face3.svg");
    EXPECT_EQ(Die(3)->accessibleName(), "Die 3: three, held");
}

// The window must be active, or hasFocus would be false before the click as well.
TEST_F(GameWindowTest, AClickLeavesTheButtonWithoutTheFocus) {
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Button1->setFocus();
    ASSERT_TRUE(form.Button1->hasFocus());
    dice->Queue({0, 1, 2, 3, 4});
    Click();
    EXPECT_FALSE(form.Button1->hasFocus());
    EXPECT_TRUE(form.Button1->isEnabled());
}

TEST_F(GameWindowTest, ClosingAsksOnceTheButtonHasBeenUsed) {
    // With no roll yet the window closes without a question; it is shown again for the rest of the
    // test.
    EXPECT_TRUE(form.close());
    EXPECT_TRUE(boxes.Take().empty());
    form.show();

    dice->Queue({0, 1, 2, 3, 4});
    Click();
    boxes.Answer(QMessageBox::No);
    // Exit asks the same question as closing; No keeps the window and the turn.
    form.Exit1->trigger();
    const auto asked = boxes.Take();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "Are you sure you want to exit Pentazo?");
    EXPECT_EQ(asked[0].buttons, (QStringList{"Yes", "No"}));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.Label1->text(), "Roll #2 of 3");

    boxes.Answer(QMessageBox::Yes);
    EXPECT_TRUE(form.close());
    EXPECT_EQ(boxes.Take().size(), 1u);
}

// Only the commitDataRequest signal is sent, the way a cancelled logout leaves things; no quit
// follows.
TEST_F(GameWindowTest, ALogoutThatIsCancelledLeavesTheQuestionInPlace) {
    dice->Queue({0, 1, 2, 3, 4});
    Click();
    // The session manager announces the end of the session; then the logout
    // is cancelled, which Qt does not pass on.
    auto* session = qApp->findChild<QSessionManager*>();
    ASSERT_NE(session, nullptr);
    // The application's own session manager object is passed with the signal.
    emit qGuiApp->commitDataRequest(*session);

    boxes.Answer(QMessageBox::No);
    form.Exit1->trigger();
    EXPECT_EQ(boxes.Take().size(), 1u) << "the close question comes back";
    EXPECT_TRUE(form.isVisible());
}

TEST_F(GameWindowTest, TheEndOfTheSessionClosesWithoutTheQuestion) {
    dice->Queue({0, 1, 2, 3, 4});
    Click();
    // A logout that goes through: the session manager announces it, then has
    // the application quit from its message loop, and the loop ends.
    auto* session = qApp->findChild<QSessionManager*>();
    ASSERT_NE(session, nullptr);
    emit qGuiApp->commitDataRequest(*session);
    // The zero-time timer runs once exec has started the loop; the Quit event it sends ends the
    // loop, so exec returns.
    QTimer::singleShot(0, [] {
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
    });
    QCoreApplication::exec();
    EXPECT_TRUE(boxes.Take().empty());
    EXPECT_FALSE(form.isVisible());
}

// One rolled game, then three ways to quit, each through a running message loop.
TEST_F(GameWindowTest, OnlyTheEndOfTheSessionSkipsTheQuestion) {
    dice->Queue({0, 1, 2, 3, 4});
    Click();
    auto* session = qApp->findChild<QSessionManager*>();
    ASSERT_NE(session, nullptr);
    struct Case {
        const char* what;
        bool sessionEndAnnounced;
        bool playedOn;  // the player clicked after the announcement
        bool asked;
    };
    // The case that leaves the window hidden comes last, since the cases run one after another on
    // the same window.
    const Case cases[] = {
        {"the program's own quit", false, false, true},
        {"a quit after a logout that was cancelled", true, true, true},
        // As Windows ends a session: the data asked for, then the quit.
        {"a quit once the session's end was announced", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.sessionEndAnnounced) emit qGuiApp->commitDataRequest(*session);
        // A click on the turn label after the announcement counts as playing on.
        if (c.playedOn) QTest::mouseClick(form.Label1, Qt::LeftButton);
        if (c.asked) boxes.Answer(QMessageBox::No);
        // Both calls are queued for once the loop runs; either ends exec, and the window's close
        // handling decides whether to ask.
        QTimer::singleShot(0, [] {
            QCoreApplication::quit();
            QCoreApplication::exit(0);
        });
        QCoreApplication::exec();
        EXPECT_EQ(boxes.Take().size(), c.asked ? 1u : 0u);
        EXPECT_EQ(form.isVisible(), c.asked) << "a question answered No keeps the game";
    }
}

TEST_F(GameWindowTest, HistoryGrowsPastSevenGamesAndKeepsItsHeaderColumn) {
    // With no game under way each New game skips a number: the game played
    // next is number 8, the first that needs a new column.
    for (int n = 0; n < 7; ++n) form.New1->trigger();
    PlayGame();
    boxes.Take();

    TForm4& history = form.History();
    // Column 0 is the header column and column 8 holds game 8, so there are 9 columns; games 1 to
    // 7 were never played, so column 7 has no number.
    EXPECT_EQ(history.ColCount(), 9);
    EXPECT_EQ(history.Cell(8, 0), " 8");
    EXPECT_EQ(history.Cell(8, 17), QString(" %1").arg(kGameOf409Total));
    EXPECT_TRUE(history.Cell(7, 0).isEmpty());

    form.History1->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&history));
    QScrollBar* sideways = history.StringGrid1->horizontalScrollBar();
    // Scrolled fully to the right, the row headers must stay visible at the grid's left edge, just
    // inside its frame.
    ASSERT_GT(sideways->maximum(), 0) << "the ninth column needs scrolling";
    sideways->setValue(sideways->maximum());
    EXPECT_TRUE(history.StringGrid1->verticalHeader()->isVisible());
    EXPECT_EQ(history.StringGrid1->verticalHeader()->x(), history.StringGrid1->frameWidth());
}

TEST_F(GameWindowTest, ExceptionInAHandlerIsReportedAndPlayGoesOn) {
    // A click with no draw queued: the roll throws, and the click's handler
    // reports it (tests/robust/ui/ui_faults_test.cpp has every kind of handler).
    Click();
    const auto report = boxes.Take();
    ASSERT_EQ(report.size(), 1u);
    EXPECT_EQ(report[0].title, "Halvorn Pentazo");
    EXPECT_EQ(report[0].icon, QMessageBox::Critical);
    EXPECT_EQ(report[0].text, "a roll with no draws queued");

    dice->Queue({0, 1, 2, 3, 4});
    Click();
    // The failed click did not count as a roll: the first real roll brings the turn to roll 2.
    EXPECT_EQ(form.Label1->text(), "Roll #2 of 3");
}

}  // namespace
}  // namespace pentazo
