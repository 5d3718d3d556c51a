// SPDX-License-Identifier: GPL-3.0-or-later
// A pseudo-language that marks every text it translates, run through every window and the coach's advice,
// review and odds: no text a player reads or hears comes from outside the catalogues.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMenuBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTranslator>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "headless/scripted_dice.h"
#include "tests/game_of_409.h"
#include "tests/translations/installed_language.h"
#include "tests/ui/fast_form.h"
#include "tests/ui/modal_answerer.h"
#include "ui/coach/coach_window.h"
#include "ui/desktop/app_identity.h"
#include "ui/desktop/help_viewer.h"
#include "ui/game/about_box.h"
#include "ui/game/history_window.h"
#include "ui/game/rolling_dialog.h"
#include "ui/game/spoken_text.h"

namespace pentazo {
namespace {

const QString kOpen = QStringLiteral("\u27e6");
const QString kClose = QStringLiteral("\u27e7");

using Text = std::pair<std::string, std::string>;  // a group (context) and a source text

// Translates every text into itself between brackets, ⟦so⟧, and notes what
// it was asked for.
class PseudoTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (!source || !*source) return {};
        asked.insert({context, source});
        return kOpen + QString::fromUtf8(source) + kClose;
    }
    bool isEmpty() const override { return false; }

    mutable std::set<Text> asked;
};

// Whether a text shown to a player is all translated: with the bracketed
// parts taken out, no letter is left. Numbers (the cells') need none, nor
// does the program's name.
bool AllTranslated(QString text) {
    if (text == kAppTitle) return true;
    for (qsizetype open = text.lastIndexOf(kOpen); open >= 0; open = text.lastIndexOf(kOpen)) {
        const qsizetype close = text.indexOf(kClose, open);
        if (close < 0) return false;
        text.remove(open, close - open + 1);
    }
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// The texts of the template catalogue, which the build copies into the
// folder the test runs in.
std::set<Text> TemplateTexts() {
    std::set<Text> texts;
    QFile file("pentazo.ts");
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no template catalogue pentazo.ts in " << QDir::currentPath().toStdString();
        return texts;
    }
    QXmlStreamReader xml(&file);
    std::string context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"name") context = xml.readElementText().toStdString();
        if (xml.name() == u"source") texts.insert({context, xml.readElementText().toStdString()});
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

// Longer than the coach's odds take, even under the sanitizers on a busy machine.
constexpr int kDeadlineMs = 5 * 60 * 1000;

// What a player reads or hears of `window`: its title, and its controls'
// texts, names, descriptions and tips, its menus, its grids' headers, its
// lists' headings and rows with their tips, and its tabs.
void Collect(const QWidget* window, std::map<QString, QString>& shown) {
    const auto note = [&shown](const QString& text, const QObject* where) {
        if (!text.isEmpty()) shown.insert({text, where->objectName()});
    };
    note(window->windowTitle(), window);
    QList<const QWidget*> widgets{window};
    for (const QWidget* child : window->findChildren<QWidget*>()) widgets << child;
    for (const QWidget* widget : widgets) {
        note(widget->accessibleName(), widget);
        note(widget->accessibleDescription(), widget);
        note(widget->toolTip(), widget);
        if (const auto* label = qobject_cast<const QLabel*>(widget)) note(label->text(), widget);
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) note(button->text(), widget);
        if (const auto* menu = qobject_cast<const QMenu*>(widget)) note(menu->title(), widget);
        if (qobject_cast<const QMenu*>(widget) || qobject_cast<const QMenuBar*>(widget)) {
            for (const QAction* action : widget->actions()) {
                note(action->text(), widget);
                note(action->iconText(), widget);
                note(action->toolTip(), widget);
            }
        }
        if (const auto* list = qobject_cast<const QTreeWidget*>(widget)) {
            QList<const QTreeWidgetItem*> items{list->headerItem()};
            for (int row = 0; row < list->topLevelItemCount(); ++row) items << list->topLevelItem(row);
            for (const QTreeWidgetItem* item : items) {
                for (int column = 0; column < list->columnCount(); ++column) {
                    note(item->text(column), widget);
                    note(item->toolTip(column), widget);
                }
            }
        }
        if (const auto* tabs = qobject_cast<const QTabWidget*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab) note(tabs->tabText(tab), widget);
        }
        if (const auto* grid = qobject_cast<const QTableWidget*>(widget)) {
            for (int row = 0; row < grid->rowCount(); ++row) {
                if (const QTableWidgetItem* item = grid->verticalHeaderItem(row)) note(item->text(), widget);
            }
            for (int column = 0; column < grid->columnCount(); ++column) {
                if (const QTableWidgetItem* item = grid->horizontalHeaderItem(column)) note(item->text(), widget);
            }
        }
    }
}

class PseudoLanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QCoreApplication::installTranslator(&pseudo));
        // The windows are made with the language in place, as at start-up.
        form = std::make_unique<FastForm>(MakeDice());
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    void TearDown() override { QCoreApplication::removeTranslator(&pseudo); }

    std::unique_ptr<ScriptedDice> MakeDice() {
        auto made = std::make_unique<ScriptedDice>();
        dice = made.get();
        return made;
    }
    void Click() { QTest::mouseClick(form->Button1, Qt::LeftButton); }
    void RollThrice(const std::array<std::int32_t, kDiceCount>& faces) {
        for (int roll = 0; roll < 3; ++roll) {
            dice->Queue(faces);
            Click();
            Collect(form.get(), shown);
            CollectCoach();
        }
    }
    // The coach as it stands, and what it adds to the screen reader's news.
    void CollectCoach() {
        if (!coach) return;
        Collect(coach, shown);
        shown.insert({coach->SpokenNews(), "the coach's news"});
    }
    void Pick(int category) {
        // On its circle: a short name leaves the selector's middle empty, and unclickable.
        auto* selector = form->findChild<QRadioButton*>(QString("RadioButton%1").arg(category));
        QTest::mouseClick(selector, Qt::LeftButton, {}, QPoint(selector->height() / 2, selector->height() / 2));
    }
    // The boxes answered so far, their titles, texts and buttons.
    void CollectBoxes() {
        for (const ModalAnswerer::Seen& box : boxes.Take()) {
            for (const QString& text : QStringList{box.title, box.text} + box.buttons) shown.insert({text, "a box"});
        }
    }

    PseudoTranslator pseudo;
    ScriptedDice* dice = nullptr;
    std::unique_ptr<FastForm> form;
    TForm5* coach = nullptr;
    ModalAnswerer boxes;
    std::map<QString, QString> shown;  // every text, and where it showed
};

TEST_F(PseudoLanguageTest, EveryTextAPlayerMeetsComesFromTheCatalogues) {
    Collect(form.get(), shown);
    // The coach follows the whole game: its advice at every step, the
    // decisions, the odds, then the review of the game and the session.
    form->Coach1->trigger();
    coach = form->findChild<TForm5*>();
    ASSERT_TRUE(coach && coach->Ready());
    CollectCoach();
    // Every message box of a game: the zero prompt, the question of New Game,
    // the missing category, the bonus and the end, the exit question.
    RollThrice({1, 1, 2, 3, 4});
    ASSERT_TRUE(QTest::qWaitFor([this] { return coach->ShownOdds().has_value(); }, kDeadlineMs));
    CollectCoach();
    Pick(1);
    CollectCoach();
    boxes.Answer(QMessageBox::No);
    Click();
    boxes.Answer(QMessageBox::No);
    form->New1->trigger();
    form->SetSelectorChecked(1, false);
    boxes.Answer(QMessageBox::Ok);
    Click();
    boxes.Answer(QMessageBox::Yes);
    form->New1->trigger();
    for (const ScriptedTurn& turn : kGameOf409) {
        const bool last = turn.category == Category::Chance;
        if (last) boxes.Answer(QMessageBox::Ok);
        RollThrice(turn.faces);
        Pick(turn.Selector());
        if (last) boxes.Answer(QMessageBox::Ok);
        Click();
        Collect(form.get(), shown);
        CollectCoach();
    }
    // The game's review came with its end, the session's summary with it.
    EXPECT_EQ(coach->gamesTabs->currentWidget(), coach->lastGameTab);
    EXPECT_FALSE(coach->reviewLabel->text().isEmpty());
    coach->gamesTabs->setCurrentWidget(coach->sessionTab);
    CollectCoach();
    RollThrice({0, 0, 0, 0, 0});
    boxes.Answer(QMessageBox::No);
    EXPECT_FALSE(form->close());
    // Help with no page to be found.
    QTemporaryDir nowhere;
    form->SetProgramFolder(nowhere.path());
    const QString working = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(nowhere.path()));
    form->PentazoHelp1->trigger();
    QDir::setCurrent(working);
    CollectBoxes();
    EXPECT_GE(shown.size(), 150u);

    // The other windows: the About box, the rolling dialog, the history and
    // the program's own help window.
    TForm2 about(form.get());
    Collect(&about, shown);
    TForm3 rolling(form.get());
    Collect(&rolling, shown);
    Collect(&form->History(), shown);
    HelpWindow help(form.get());
    Collect(&help, shown);
    // What the screen reader is told after a click.
    const QString prompt = form->Label1->text();
    shown.insert({QString::fromStdString(HoldNews(1, 3, true, prompt.toStdString())), "news"});
    shown.insert({QString::fromStdString(HoldNews(1, 3, false, prompt.toStdString())), "news"});
    TurnNews news;
    GameState before;
    news.Begin(before);
    news.CellWritten(1, "", "3");
    GameState after = before;
    after.RollStep = 2;
    shown.insert({QString::fromStdString(news.AfterButton(after, prompt.toStdString())), "news"});
    news.PromptWritten();
    shown.insert({QString::fromStdString(news.AfterNewGame(prompt.toStdString())), "news"});

    for (const auto& [text, where] : shown) {
        EXPECT_TRUE(AllTranslated(text)) << where.toStdString() << " shows \"" << text.toStdString() << "\"";
    }
    // Each text asked for is in the catalogues; Qt asks for its own (the
    // buttons' "&Yes"), in groups named after its classes.
    const std::set<Text> catalogued = TemplateTexts();
    for (const Text& text : pseudo.asked) {
        if (text.first.starts_with('Q')) continue;
        EXPECT_TRUE(catalogued.contains(text))
            << "not in the catalogues: " << text.first << " \"" << text.second << "\"";
    }
}

}  // namespace
}  // namespace pentazo
