// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds through Qt's accessibility layer: names and states as a game goes on, and the events of a
// roll, a hold and a score.

#include <QAccessible>
#include <QHeaderView>
#include <QProgressBar>
#include <vector>

#include "engine/history_record.h"
#include "tests/game_of_409.h"
#include "tests/ui/play_fixture.h"
#include "ui/game/about_box.h"
#include "ui/game/history_window.h"
#include "ui/game/rolling_dialog.h"

namespace pentazo {
namespace {

QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(iface, nullptr);
    return iface;
}
// As standard strings, which a failing test prints as text.
std::string NameOf(QObject* object) { return Accessible(object)->text(QAccessible::Name).toStdString(); }
std::string DescriptionOf(QObject* object) { return Accessible(object)->text(QAccessible::Description).toStdString(); }

// The sheet's rows as a reader names them, in cell order.
const char* const kRowNames[kCellCount] = {
    "Ace",         "Two",         "Three",       "Four",           "Five",           "Six",
    "3 of a Kind", "4 of a Kind", "Full House",  "Small Straight", "Large Straight", "Pentazo",
    "Chance",      "Upper total", "Upper bonus", "Game total",     "Bonus Pentazo"};
const char* const kFaceWords[] = {"one", "two", "three", "four", "five", "six"};

// One accessibility event as it was sent, with what the reader would have
// read from its object at that moment.
struct Sent {
    QAccessible::Event type;
    QObject* object;
    std::string name;
    std::string description;
};

// Collects the events Qt sends to the platform's accessibility bridge, in
// place of the bridge. Qt sends none while no bridge is active.
class EventSpy {
public:
    EventSpy() {
        spy_ = this;
        previous_ = QAccessible::installUpdateHandler(&EventSpy::Handle);
    }
    ~EventSpy() {
        QAccessible::installUpdateHandler(previous_);
        spy_ = nullptr;
    }
    std::vector<Sent> Take(std::initializer_list<QAccessible::Event> types) {
        std::vector<Sent> taken;
        for (const Sent& sent : sent_) {
            if (std::find(types.begin(), types.end(), sent.type) != types.end()) taken.push_back(sent);
        }
        sent_.clear();
        return taken;
    }

private:
    static void Handle(QAccessibleEvent* event) {
        QAccessibleInterface* iface = event->accessibleInterface();
        spy_->sent_.push_back({event->type(), event->object(),
                               iface ? iface->text(QAccessible::Name).toStdString() : std::string(),
                               iface ? iface->text(QAccessible::Description).toStdString() : std::string()});
    }

    static inline EventSpy* spy_ = nullptr;
    QAccessible::UpdateHandler previous_ = nullptr;
    std::vector<Sent> sent_;
};

class AccessibilityTest : public PlayFixture {
protected:
    // Every cell, die, hold box and selector as the reader finds it, against
    // what the window shows.
    void ExpectReadable() {
        for (int n = 1; n <= kCellCount; ++n) {
            const QString text = Cell(n)->text();
            EXPECT_EQ(NameOf(Cell(n)),
                      QString("%1: %2").arg(kRowNames[n - 1], text.isEmpty() ? "open" : text).toStdString());
            EXPECT_EQ(Accessible(Cell(n))->role(), QAccessible::StaticText);
        }
        const GameState& state = form.Engine().State();
        for (int die = 1; die <= kDiceCount; ++die) {
            SCOPED_TRACE(die);
            const QString picture = Die(die)->Picture();
            QString face = "blank";
            if (picture.endsWith("joker.svg")) {
                face = "joker";
            } else if (!picture.isEmpty()) {
                face = kFaceWords[state.DieFace[static_cast<std::size_t>(die - 1)]];
            }
            const bool held = Hold(die)->isChecked();
            EXPECT_EQ(NameOf(Die(die)), QString("Die %1: %2%3").arg(die).arg(face, held ? ", held" : "").toStdString());
            EXPECT_EQ(Accessible(Die(die))->role(), QAccessible::Graphic);
            const QAccessible::State box = Accessible(Hold(die))->state();
            EXPECT_EQ(box.checked, held);
            EXPECT_EQ(box.disabled, !Hold(die)->isEnabled());
            EXPECT_EQ(box.invisible, Hold(die)->isHidden());
            const QString hold =
                picture.isEmpty() ? QString("Hold die %1").arg(die) : QString("Hold die %1: %2").arg(die).arg(face);
            EXPECT_EQ(NameOf(Hold(die)), hold.toStdString());
        }
        for (int n = 1; n <= kCategoryCount; ++n) {
            const QAccessible::State selector = Accessible(Selector(n))->state();
            EXPECT_EQ(NameOf(Selector(n)), Selector(n)->text().toStdString());
            EXPECT_EQ(selector.checked, Selector(n)->isChecked());
            EXPECT_EQ(selector.disabled, !Selector(n)->isEnabled());
            EXPECT_EQ(selector.focused, Selector(n)->hasFocus());
        }
    }

    void Click() { QTest::mouseClick(form.Button1, Qt::LeftButton); }
    void Pick(int category) { QTest::mouseClick(Selector(category), Qt::LeftButton); }
};

TEST_F(AccessibilityTest, EveryCellDieHoldBoxAndSelectorReadsWhatItShowsAsAGameGoesOn) {
    ExpectReadable();
    EXPECT_EQ(NameOf(form.Label1), "Roll 1 of 3.");
    for (const ScriptedTurn& turn : kGameOf409) {
        SCOPED_TRACE(turn.Selector());
        const bool last = turn.category == Category::Chance;
        for (int roll = 1; roll <= 3; ++roll) {
            Queue(turn.faces);
            if (last && roll == 3) boxes.Answer(QMessageBox::Ok);
            Click();
            // Hold the first die after the first roll, let it go after the second.
            if (roll < 3) ClickDie(1);
            ExpectReadable();
        }
        Pick(turn.Selector());
        if (last) boxes.Answer(QMessageBox::Ok);
        Click();
        ExpectReadable();
        if (turn.category == Category::Sixes) {
            EXPECT_EQ(NameOf(Cell(14)), "Upper total: 63");
            EXPECT_EQ(NameOf(form.Label1), "Six: 18. Upper total: 63. Upper bonus: 35. Roll 1 of 3.");
        }
    }
    EXPECT_EQ(NameOf(form.Label1), "Chance: 30. Game total: 409. New game. Roll 1 of 3.");
    EXPECT_EQ(NameOf(Cell(16)), "Game total: open");
}

TEST_F(AccessibilityTest, TheBonusShowsJokersAndIsNews) {
    for (const ScriptedTurn& turn : kGameOf409) {
        if (turn.category == Category::Chance) break;
        Queue(turn.faces, 3);
        for (int roll = 0; roll < 3; ++roll) Click();
        Pick(turn.Selector());
        Click();
    }
    Queue({2, 2, 2, 2, 2}, 3);
    Click();
    Click();
    boxes.Answer(QMessageBox::Ok);
    Click();
    for (int die = 1; die <= kDiceCount; ++die) EXPECT_EQ(NameOf(Die(die)), "Die " + std::to_string(die) + ": joker");
    EXPECT_EQ(NameOf(form.Label1), "Rolled 3, 3, 3, 3, 3. Bonus Pentazo: 100. Select Category.");
    EXPECT_EQ(NameOf(Cell(17)), "Bonus Pentazo: 100");
    // The one open category, which carries the news, says what the joker
    // scores there, and scores it.
    const std::string note = DescriptionOf(Selector(13));
    ASSERT_EQ(note.rfind("Select Category. Scores "), note.find("Select Category.")) << note;
    Pick(13);
    boxes.Answer(QMessageBox::Ok);
    Click();
    int chance = 0;
    while (chance < kHistoryRowCount && !form.History().Cell(0, chance).contains("Chance")) ++chance;
    EXPECT_EQ(note.substr(note.rfind(' ') + 1), form.History().Cell(1, chance).trimmed().toStdString());
}

TEST_F(AccessibilityTest, AtTheScoringStepEachOpenSelectorSaysWhatTheDiceWouldScore) {
    // Three ones, a two and a three.
    Queue({0, 0, 0, 1, 2}, 3);
    for (int roll = 0; roll < 2; ++roll) {
        Click();
        for (int n = 1; n <= kCategoryCount; ++n) EXPECT_EQ(DescriptionOf(Selector(n)), "") << "roll " << roll + 1;
    }
    Click();
    const char* const kScores[kCategoryCount] = {"3", "2", "3", "0", "0", "0", "8", "0", "0", "0", "0", "0", "8"};
    // The first open selector has the focus, and the turn's news before its points.
    EXPECT_EQ(Focus(), Selector(1));
    EXPECT_EQ(DescriptionOf(Selector(1)), "Rolled 1, 1, 1, 2, 3. Select Category. Scores 3");
    for (int n = 2; n <= kCategoryCount; ++n) {
        EXPECT_EQ(DescriptionOf(Selector(n)), std::string("Scores ") + kScores[n - 1]) << kRowNames[n - 1];
    }
    Key(Qt::Key_Down);
    EXPECT_EQ(DescriptionOf(Selector(1)), "Scores 3") << "the news goes with the focus";

    // Scored: nothing until the next scoring step, where the filled row says nothing.
    Pick(3);
    Click();
    for (int n = 1; n <= kCategoryCount; ++n) EXPECT_EQ(DescriptionOf(Selector(n)), "");
    Queue({5, 5, 5, 5, 4}, 3);
    for (int roll = 0; roll < 3; ++roll) Click();
    EXPECT_EQ(DescriptionOf(Selector(3)), "");
    EXPECT_EQ(DescriptionOf(Selector(6)), "Scores 24");
    EXPECT_EQ(DescriptionOf(Selector(8)), "Scores 29");
    EXPECT_EQ(DescriptionOf(Selector(12)), "Scores 0");
}

// Qt sends accessibility events only while a platform bridge is active: on
// X11 with the accessibility bus (tests/a11y/desktop.py runs this so);
// elsewhere, as on the offscreen platform, this is skipped.
class AccessibilityEventsTest : public AccessibilityTest {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "no accessibility bridge on this platform";
        AccessibilityTest::SetUp();
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
            << "the accessibility bridge did not come up";
    }
};

TEST_F(AccessibilityEventsTest, ARollAHoldAndAScoreEachSendOneNewsToTheFocus) {
    EventSpy spy;
    const auto focusAndNews = {QAccessible::Focus, QAccessible::NameChanged, QAccessible::DescriptionChanged};

    // A roll: the dice and their boxes are renamed, then the focused turn
    // label once, with the dice and what comes next.
    Queue({3, 4, 4, 3, 4});
    Key(Qt::Key_Return);
    std::vector<Sent> sent = spy.Take(focusAndNews);
    ASSERT_FALSE(sent.empty());
    const Sent& news = sent.back();
    EXPECT_EQ(news.type, QAccessible::NameChanged);
    EXPECT_EQ(news.object, form.Label1);
    EXPECT_EQ(news.name, "Rolled 4, 5, 5, 4, 5. Roll 2 of 3.");
    EXPECT_EQ(Focus(), form.Label1);
    int renamedDice = 0;
    for (const Sent& s : sent) {
        EXPECT_NE(s.type, QAccessible::Focus) << "the focus stays home";
        if (s.type == QAccessible::NameChanged && s.object != form.Label1) ++renamedDice;
    }
    EXPECT_EQ(renamedDice, 10) << "five dice and five hold boxes";

    // A hold: the die, its box's checked state, and the news on the label.
    Key(Qt::Key_2);
    sent = spy.Take({QAccessible::NameChanged, QAccessible::StateChanged, QAccessible::Focus});
    std::vector<std::string> names;
    for (const Sent& s : sent) names.push_back(s.type == QAccessible::StateChanged ? "state of " + s.name : s.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Die 2: five, held", "state of Hold die 2: five",
                                               "Die 2: five, held. Roll 2 of 3."}));

    // The third roll: the news goes onto the first open selector before the
    // focus moves there, so the focus event carries it.
    Queue({0, 0, 0, 1, 1}, 2);
    Key(Qt::Key_Return);
    spy.Take({});
    Key(Qt::Key_Return);
    sent = spy.Take(focusAndNews);
    ASSERT_GE(sent.size(), 2u);
    const Sent& landing = sent.back();
    EXPECT_EQ(landing.type, QAccessible::Focus);
    EXPECT_EQ(landing.object, Selector(1));
    EXPECT_EQ(landing.name, "Ace");
    EXPECT_EQ(landing.description, "Rolled 1, 5, 1, 2, 2. Select Category. Scores 2");

    // A score: one focus move, straight home, where the news already is.
    Key(Qt::Key_Down);
    spy.Take({});
    Key(Qt::Key_Return);
    sent = spy.Take({QAccessible::Focus});
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].object, form.Label1);
    EXPECT_EQ(sent[0].name, "Two: 4. Roll 1 of 3.");
}

TEST_F(AccessibilityTest, HistoryGridNamesItsRowsAndEachGamesColumn) {
    TForm4& history = form.History();
    history.SetColCount(9);
    history.SetCell(8, 11, " 25");
    QAccessibleInterface* grid = Accessible(history.StringGrid1);
    EXPECT_EQ(NameOf(history.StringGrid1), "Game history");
    ASSERT_NE(grid->tableInterface(), nullptr);
    QAccessibleInterface* cell = grid->tableInterface()->cellAt(11, 7);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), " 25");
    QAccessibleTableCellInterface* place = cell->tableCellInterface();
    ASSERT_NE(place, nullptr);
    // The header cells come new from each call, for the asker to dispose of.
    const auto text = [](const QList<QAccessibleInterface*>& headers) {
        std::vector<std::string> texts;
        for (QAccessibleInterface* header : headers) {
            texts.push_back(header->text(QAccessible::Name).toStdString());
            QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));
        }
        return texts;
    };
    EXPECT_EQ(text(place->rowHeaderCells()), std::vector<std::string>{" Full House"});
    EXPECT_EQ(text(place->columnHeaderCells()), std::vector<std::string>{"Game 8"});
    EXPECT_FALSE(history.StringGrid1->horizontalHeader()->isVisible()) << "the column names are for readers only";
}

TEST_F(AccessibilityTest, RollingDialogAndAboutBoxReadSensibly) {
    TForm3 rolling;
    EXPECT_EQ(NameOf(&rolling), "Rolling...");
    EXPECT_EQ(Accessible(&rolling)->role(), QAccessible::Dialog);
    EXPECT_EQ(NameOf(rolling.ProgressBar1), "Rolling the dice");
    EXPECT_EQ(Accessible(rolling.ProgressBar1)->role(), QAccessible::ProgressBar);

    TForm2 about;
    EXPECT_EQ(NameOf(&about), "About");
    EXPECT_EQ(NameOf(about.ProgramIcon), "Program icon");
    EXPECT_EQ(Accessible(about.ProgramIcon)->role(), QAccessible::Graphic);
    EXPECT_EQ(NameOf(about.ProductName), "Halvorn Pentazo");
    EXPECT_EQ(NameOf(about.Version), "Version 3.0 - 2018");
    EXPECT_EQ(NameOf(about.Label1), "Home Page");
    EXPECT_EQ(DescriptionOf(about.Label1), "Go to Pentazo home page");
    EXPECT_EQ(NameOf(about.OKButton), "OK");
}

}  // namespace
}  // namespace pentazo
