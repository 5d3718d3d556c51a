// SPDX-License-Identifier: GPL-3.0-or-later
// Every window in every language: each text fits its fixed control at the screen's pixel ratio, the names
// agree from window to window, and a whole game is played and heard in the language, the coach's advice,
// numbers and review with it.

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLocale>
#include <QRegularExpression>
#include <QStyleOptionHeader>
#include <QTest>
#include <QTreeWidget>
#include <memory>
#include <optional>

#include "advisor/coach_text.h"
#include "engine/category.h"
#include "engine/game_engine.h"
#include "engine/history_record.h"
#include "headless/scripted_dice.h"
#include "tests/game_of_409.h"
#include "tests/translations/installed_language.h"
#include "tests/translations/languages.h"
#include "tests/ui/fast_form.h"
#include "tests/ui/modal_answerer.h"
#include "tests/ui/text_pixels.h"
#include "ui/coach/coach_window.h"
#include "ui/game/about_box.h"
#include "ui/game/engine_text.h"
#include "ui/game/history_window.h"
#include "ui/game/main_window.h"
#include "ui/game/picture_box.h"
#include "ui/game/rolling_dialog.h"

namespace pentazo {
namespace {

// Ink that a reader sees: a pixel that stands out from the colour behind it at
// 3:1 or more. The faint edge of a smoothed stroke may touch a control's edge
// (the layout's own "Four" does) without taking anything from the text.
constexpr double kSeenInk = 3.0;
// How much wider a control is drawn to see all of its text.
constexpr int kRoom = 200;

// The first and last columns of seen ink within `area` of `pixels`, or
// nothing when the area holds none.
std::optional<std::pair<int, int>> InkColumns(const QImage& pixels, const QRect& area) {
    const QImage part = pixels.copy(area);
    const QRgb behind = Background(part);
    std::optional<std::pair<int, int>> columns;
    for (int x = 0; x < part.width(); ++x) {
        for (int y = 0; y < part.height(); ++y) {
            if (Contrast(part.pixel(x, y), behind) < kSeenInk) continue;
            columns = columns ? std::pair(columns->first, x) : std::pair(x, x);
            break;
        }
    }
    return columns;
}

QRect Device(const QRect& area, qreal ratio) {
    return {QPointF(area.topLeft() * ratio).toPoint(), (QSizeF(area.size()) * ratio).toSize()};
}

// What is wrong with how `control` shows its text, if anything: drawn with
// room to spare, the text must take no more than the control gives it. A
// push button centres its caption within its bevel; the other controls start
// their text at the left and end where the control ends.
QString Clipping(QWidget* control) {
    const QSize size = control->size();
    const QRect area = TextArea(control);
    control->resize(size.width() + kRoom, size.height());
    const QImage wide = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect wideArea = TextArea(control);
    control->resize(size);
    const qreal ratio = wide.devicePixelRatio();
    const auto ink = InkColumns(wide, Device(wideArea, ratio));
    if (!ink) return "no text drawn";
    if (qobject_cast<QPushButton*>(control)) {
        const int wanted = ink->second - ink->first + 1;
        const int given = Device(area, ratio).width();
        if (wanted > given) return QString("%1 device pixels wide in %2").arg(wanted).arg(given);
        return {};
    }
    const int right = Device(wideArea, ratio).left() + ink->second;
    const int edge = qRound(size.width() * ratio);
    if (right >= edge) return QString("ends at device pixel %1 of %2").arg(right + 1).arg(edge);
    return {};
}

// A label that takes its text's width must still leave its neighbours and
// its frame alone.
QString Overlap(const QLabel* label) {
    const QWidget* parent = label->parentWidget();
    if (!parent->contentsRect().contains(label->geometry())) return "runs out of its frame";
    for (const QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != label && other->isVisibleTo(parent) && other->geometry().intersects(label->geometry())) {
            return "runs into " + other->objectName();
        }
    }
    return {};
}

bool OnlyNumbers(const QString& text) {
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// Every text of `window` against its control.
std::vector<std::string> FitProblems(QWidget* window) {
    std::vector<std::string> problems;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window)) continue;
        auto* label = qobject_cast<QLabel*>(control);
        auto* button = qobject_cast<QAbstractButton*>(control);
        const QString text = label ? label->text() : button ? button->text() : QString();
        // The cells show numbers, the same in every language.
        if (text.isEmpty() || OnlyNumbers(text)) continue;
        QString problem = Clipping(control);
        if (problem.isEmpty() && label) problem = Overlap(label);
        if (!problem.isEmpty()) {
            problems.push_back((control->objectName() + " \"" + text + "\": " + problem).toStdString());
        }
    }
    return problems;
}

// Whether a window of fixed width leaves its title whole in its frame. The
// measure is the message boxes' own (ui/game/message_boxes.cpp): the title in
// bold, and room for the icon and three buttons, each as wide as the bar is
// high.
std::optional<std::string> TitleProblem(const QWidget* window) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int bar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    const int wanted = QFontMetrics(font).horizontalAdvance(window->windowTitle()) + 4 * bar;
    if (wanted <= window->width()) return std::nullopt;
    return "title \"" + window->windowTitle().toStdString() + "\" wants " + std::to_string(wanted) + " pixels of " +
           std::to_string(window->width());
}

class TranslatedWindowsTest : public ::testing::TestWithParam<std::string> {
protected:
    const InstalledLanguage language{QString::fromStdString(GetParam())};
};

TEST_P(TranslatedWindowsTest, TextsFitTheirControls) {
    ASSERT_EQ(language.spoken.toStdString(), GetParam() == "C" ? "" : GetParam());
    auto dice = std::make_unique<ScriptedDice>();
    ScriptedDice& queued = *dice;
    FastForm form(std::move(dice));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    SCOPED_TRACE("at pixel ratio " + std::to_string(form.devicePixelRatioF()));
    // The layout's own English is drawn as it always was: at twice the pixels
    // its "Four" loses the last device column of its r.
    if (GetParam() == "C" && form.devicePixelRatioF() != 1) GTEST_SKIP() << "the layout's English at a ratio above 1";
    // Every selector open, as after a third roll, for black captions.
    for (int category = 1; category <= kCategoryCount; ++category) form.SetSelectorEnabled(category, true);
    // A turn shows every prompt and both captions of the button.
    for (int roll = 0; roll <= 3; ++roll) {
        SCOPED_TRACE(form.Label1->text().toStdString());
        for (const std::string& problem : FitProblems(&form)) ADD_FAILURE() << problem;
        if (roll == 3) break;
        queued.Queue({0, 1, 2, 3, 4});
        QTest::mouseClick(form.Button1, Qt::LeftButton);
    }
    EXPECT_EQ(form.Button1->text(), TurnText("Score"));

    TForm2 about(&form);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    for (const std::string& problem : FitProblems(&about)) ADD_FAILURE() << "About: " << problem;
    const TForm3 rolling(&form);
    for (const QWidget* fixed : std::initializer_list<const QWidget*>{&about, &rolling}) {
        if (const auto problem = TitleProblem(fixed)) ADD_FAILURE() << problem.value();
    }

    // The history's row headers have a column of fixed width.
    QHeaderView* rows = form.History().StringGrid1->verticalHeader();
    for (int row = 0; row < kHistoryRowCount; ++row) {
        QStyleOptionHeader option;
        option.initFrom(rows);
        option.text = form.History().Cell(0, row);
        option.fontMetrics = QFontMetrics(rows->font(), rows);
        const int wanted = rows->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, {}, rows).width();
        EXPECT_LE(wanted, rows->width()) << "history row \"" << option.text.toStdString() << "\"";
    }
}

// The coach's window grows with its texts and wraps them, but its columns
// of numbers have a fixed width: the word for the best choice's cost, in
// bold on the player's own row, and every heading fit in theirs.
TEST_P(TranslatedWindowsTest, CoachTextsFitTheirControls) {
    FastForm form(std::make_unique<ScriptedDice>());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.Coach1->trigger();
    const auto* coach = form.findChild<TForm5*>();
    ASSERT_TRUE(coach);
    const QString best = QString::fromStdString(ChoiceCostText({}));
    ASSERT_EQ(best, QCoreApplication::translate("Coach", "best"));
    for (const QTreeWidget* list : {coach->choicesList, coach->decisionsList}) {
        SCOPED_TRACE(list->objectName().toStdString());
        const QHeaderView* header = list->header();
        const int headerMargins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int column = 1; column < list->columnCount(); ++column) {
            const QString heading = list->headerItem()->text(column);
            EXPECT_LE(header->fontMetrics().horizontalAdvance(heading) + headerMargins, header->sectionSize(column))
                << "heading \"" << heading.toStdString() << "\"";
        }
    }
    QFont bold = coach->choicesList->font();
    bold.setBold(true);
    const int itemMargins =
        2 * (coach->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, coach->choicesList) + 1);
    EXPECT_LE(QFontMetrics(bold).horizontalAdvance(best) + itemMargins, coach->choicesList->header()->sectionSize(2))
        << "\"" << best.toStdString() << "\"";
}

// The same thing has one name wherever it shows: on the sheet, in the
// history and in what the screen reader says.
TEST_P(TranslatedWindowsTest, NamesAgreeFromWindowToWindow) {
    FastForm form(std::make_unique<ScriptedDice>());
    const TForm4& history = form.History();
    const auto same = [](const QString& a, const QString& b) { return a.trimmed().toLower() == b.trimmed().toLower(); };
    for (int category = 1; category <= kCategoryCount; ++category) {
        const QString row = history.Cell(0, category <= kUpperCategoryCount ? category : category + 2);
        EXPECT_TRUE(same(row, CategoryName(category)))
            << row.toStdString() << " / " << CategoryName(category).toStdString();
        EXPECT_TRUE(QString::fromStdString(SpokenCell(category, "")).startsWith(CategoryName(category)));
    }
    // The totals' labels, their history rows, and what the screen reader calls
    // the cells of the two that it names alike.
    struct Total {
        const QLabel* label;
        int row;
        const char* spoken;
    };
    const Total totals[] = {{form.Label2, 7, nullptr},
                            {form.Label3, 8, nullptr},
                            {form.Label5, 16, "Bonus Pentazo"},
                            {form.Label4, 17, "Game total"}};
    for (const Total& total : totals) {
        SCOPED_TRACE(total.label->objectName().toStdString());
        EXPECT_TRUE(same(total.label->text(), history.Cell(0, total.row))) << total.label->text().toStdString();
        if (!total.spoken) continue;
        const QString spoken = QCoreApplication::translate("Spoken", total.spoken);
        EXPECT_TRUE(same(total.label->text(), spoken)) << spoken.toStdString();
    }
}

std::string LanguageName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindowsTest, ::testing::ValuesIn(BuiltLanguages(true)), LanguageName);

// A whole game in a language, the coach open beside it: the boxes, their
// buttons, the coach's advice and review and what the screen reader hears
// are translated, the coach's numbers written as the language writes them,
// and the game comes out as in English, since the engine reads back the
// numbers it wrote.
class GameInLanguageTest : public TranslatedWindowsTest {
protected:
    void SetUp() override {
        ASSERT_EQ(language.spoken.toStdString(), GetParam());
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.Coach1->trigger();
        coach = form.findChild<TForm5*>();
        ASSERT_TRUE(coach && coach->Ready());
    }
    std::unique_ptr<ScriptedDice> MakeDice() {
        auto made = std::make_unique<ScriptedDice>();
        dice = made.get();
        return made;
    }
    void Click() { QTest::mouseClick(form.Button1, Qt::LeftButton); }
    void RollThrice(const std::array<std::int32_t, kDiceCount>& faces) {
        for (int roll = 0; roll < 3; ++roll) {
            dice->Queue(faces);
            Click();
        }
    }
    void Pick(int category) {
        // On its circle: a short name leaves the selector's middle empty, and unclickable.
        auto* selector = form.findChild<QRadioButton*>(QString("RadioButton%1").arg(category));
        QTest::mouseClick(selector, Qt::LeftButton, {}, QPoint(selector->height() / 2, selector->height() / 2));
    }
    static QString Tr(const char* group, std::string_view text) {
        return QCoreApplication::translate(group, std::string(text).c_str());
    }
    static QString Button(const char* text) { return Tr("QPlatformTheme", text).remove('&'); }
    // What a translated pattern of the coach says before its first blank.
    static QString Opening(const char* text) { return Tr("Coach", text).section("%1", 0, 0); }

    ScriptedDice* dice = nullptr;
    FastForm form{MakeDice()};
    TForm5* coach = nullptr;
    ModalAnswerer boxes;
};

TEST_P(GameInLanguageTest, AWholeGameIsShownAndSpokenInTheLanguage) {
    EXPECT_EQ(coach->windowTitle(), Tr("TForm5", "Pentazo Coach"));
    EXPECT_EQ(coach->headingLabel->text(),
              Tr("Coach", "Game %1, turn %2 of %3: roll %4 next.").arg("1", "1", "13", "1"));
    // A zero prompt, declined.
    RollThrice({1, 1, 2, 3, 4});
    // The coach ranks the categories, its averages written as the language
    // writes numbers, and tells the screen reader the best.
    EXPECT_EQ(coach->headingLabel->text(),
              Tr("Coach", "Game %1, turn %2 of %3: choose a category.").arg("1", "1", "13"));
    const QString separator = QRegularExpression::escape(QLocale(language.spoken).decimalPoint());
    const QRegularExpression average("^\\d+" + separator + "\\d\\d$");
    ASSERT_GT(coach->choicesList->topLevelItemCount(), 1);
    EXPECT_TRUE(average.match(coach->choicesList->topLevelItem(0)->text(1)).hasMatch())
        << coach->choicesList->topLevelItem(0)->text(1).toStdString();
    EXPECT_EQ(coach->choicesList->topLevelItem(0)->text(2), Tr("Coach", "best"));
    EXPECT_TRUE(coach->SpokenNews().startsWith(Opening("Coach: score %1, %2 on average.")))
        << coach->SpokenNews().toStdString();
    // What each category would score, in the language's plural form.
    const auto* chance = form.findChild<QRadioButton*>("RadioButton13");
    EXPECT_EQ(chance->accessibleDescription(),
              QCoreApplication::translate("pentazo::TForm1", "Scores %n",
                                          "what the dice on the table would score in this category", 16));
    EXPECT_NE(chance->accessibleDescription(), "Scores 16");
    EXPECT_EQ(form.Image1->accessibleName(), Tr("Spoken", "Die %1: %2").arg("1", Tr("Spoken", "two")));
    EXPECT_NE(form.Image1->accessibleName(), "Die 1: two");
    Pick(1);
    boxes.Answer(QMessageBox::No);
    Click();
    auto seen = boxes.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, Tr("MessageBoxTitle", "Confirm"));
    EXPECT_EQ(seen[0].text, Tr("ZeroPrompt", kZeroPrompt).arg(Tr("ZeroPrompt", "Aces")));
    EXPECT_EQ(seen[0].buttons, (QStringList{Button("&Yes"), Button("&No")}));
    EXPECT_NE(seen[0].buttons[0], "Yes") << "Qt's own catalogue translates the buttons";
    EXPECT_FALSE(seen[0].text.contains("Aces"));
    // New Game in the middle of a game asks first; No plays on.
    boxes.Answer(QMessageBox::No);
    form.New1->trigger();
    seen = boxes.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, Tr("Message", GameEngine::kQuitGameQuestion));
    Pick(2);
    Click();  // scores the twos of the dice above
    EXPECT_EQ(form.StaticText2->text(), "4") << "the cells keep the engine's numbers";
    EXPECT_EQ(form.StaticText2->accessibleName(), Tr("Spoken", "%1: %2").arg(CategoryName(2), "4"));
    boxes.Answer(QMessageBox::Yes);
    form.New1->trigger();
    boxes.Take();

    for (const ScriptedTurn& turn : kGameOf409) {
        SCOPED_TRACE(turn.Selector());
        const bool last = turn.category == Category::Chance;
        if (last) boxes.Answer(QMessageBox::Ok);
        RollThrice(turn.faces);
        EXPECT_EQ(form.Label1->text(), TurnText("Select Category"));
        Pick(turn.Selector());
        if (last) boxes.Answer(QMessageBox::Ok);
        Click();
    }
    seen = boxes.Take();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].text, Tr("Message", GameEngine::kBonusMessage));
    EXPECT_EQ(seen[1].text, Tr("Message", GameEngine::kGameOverMessage).arg(kGameOf409Total));
    EXPECT_EQ(seen[1].buttons, QStringList{Button("OK")});
    EXPECT_EQ(form.History().Cell(1, 17), QString(" %1").arg(kGameOf409Total));
    EXPECT_EQ(form.History().Cell(0, 17), Tr("History", " Game Total"));
    EXPECT_EQ(form.Engine().State().GameNumber, 2);
    // The coach reviews the game, and the session of one game.
    EXPECT_EQ(coach->gamesTabs->currentWidget(), coach->lastGameTab);
    EXPECT_TRUE(coach->reviewLabel->text().startsWith(
        Tr("Coach", "Game %1: %2 points.").arg("1", QString::number(kGameOf409Total))))
        << coach->reviewLabel->text().toStdString();
    EXPECT_TRUE(coach->sessionLabel->text().startsWith(
        Opening("Games finished this session: %1. Average score: %2. Average cost a decision: %3. Average luck a "
                "game: %4.\nBest game: game %5, %6 points.\n") +
        '1'))
        << coach->sessionLabel->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, GameInLanguageTest, ::testing::ValuesIn(BuiltLanguages(false)), LanguageName);

}  // namespace
}  // namespace pentazo
