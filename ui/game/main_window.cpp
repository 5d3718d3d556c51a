// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its controls lent to the engine, its menu, Help and the close question.

#include "ui/game/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QIcon>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/category.h"
#include "engine/history_record.h"
#include "ui/coach/coach_recorder.h"
#include "ui/coach/coach_window.h"
#include "ui/desktop/app_identity.h"
#include "ui/desktop/application.h"
#include "ui/desktop/classic_look.h"
#include "ui/desktop/fonts.h"
#include "ui/desktop/handler_guard.h"
#include "ui/desktop/help_file.h"
#include "ui/desktop/help_viewer.h"
#include "ui/desktop/translations.h"
#include "ui/desktop/window_placement.h"
#include "ui/game/about_box.h"
#include "ui/game/engine_text.h"
#include "ui/game/history_window.h"
#include "ui/game/hold_box.h"
#include "ui/game/keyboard_play.h"
#include "ui/game/message_boxes.h"
#include "ui/game/picture_box.h"
#include "ui/game/rolling_dialog.h"

namespace pentazo {
namespace {

constexpr QSize kClientSize{354, 451};

// The dice list: pictures 0 to 5 are the faces one to six, 6 the joker.
constexpr std::array<const char*, kFaceCount + 1> kDicePictures{
    ":/dice/face1.svg", ":/dice/face2.svg", ":/dice/face3.svg", ":/dice/face4.svg",
    ":/dice/face5.svg", ":/dice/face6.svg", ":/dice/joker.svg"};

// The menu icon list, in its fixed order; picture 1 is shown by no item.
constexpr std::array<const char*, 5> kMenuIcons{":/menu/about.svg", ":/menu/ball.svg", ":/menu/exit.svg",
                                                ":/menu/history.svg", ":/menu/help.svg"};

// ActionStarting now and ActionDone when the handler is left, whether it
// returns or throws, so that a window following the game never waits for
// the end of an action that is over. Left by an exception, ActionDone comes
// once the handler's guard has caught it, not in the middle of the unwinding.
class ActionScope {
public:
    ActionScope(TForm1& form, PlayerAction action) : form_(form), action_(action) {
        emit form_.ActionStarting(action_);
    }
    ~ActionScope() {
        SettleAfterUnwinding(unwinding_.Now(), [&form = form_, action = action_] { emit form.ActionDone(action); });
    }
    ActionScope(const ActionScope&) = delete;
    ActionScope& operator=(const ActionScope&) = delete;

private:
    TForm1& form_;
    PlayerAction action_;
    UnwindingSince unwinding_;
};

// The least room between a selector widened for its caption and its cell.
constexpr int kLeastGap = 2;

// Widens a selector whose caption's ink would run past its right edge, as
// far as `right` (in its parent's coordinates) at most: a translated name can
// be longer than the layout's English one, and the sheet has room before
// each cell.
void FitToCaption(QRadioButton* selector, int right) {
    QStyleOptionButton option;
    option.initFrom(selector);
    option.text = selector->text();
    const QRect area = selector->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, selector);
    const QRectF ink = QFontMetricsF(selector->font(), selector).tightBoundingRect(option.text);
    const int wanted = area.left() + static_cast<int>(std::ceil(ink.right()));
    if (wanted > selector->width()) selector->resize(std::min(wanted, right - selector->x()), selector->height());
}

// A name set again unchanged would still tell the screen reader of a change.
void Rename(QWidget* control, const std::string& name) {
    const QString spoken = QString::fromStdString(name);
    if (control->accessibleName() != spoken) control->setAccessibleName(spoken);
}

std::optional<int> PictureIndex(const QString& resource) {
    const auto at = std::find(kDicePictures.begin(), kDicePictures.end(), resource);
    if (at == kDicePictures.end()) return std::nullopt;
    return static_cast<int>(at - kDicePictures.begin());
}

}  // namespace

TForm1::TForm1(std::unique_ptr<DiceSource> dice, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      diceSource_(std::move(dice)),
      engine_(*this, *diceSource_),
      programFolder_(QCoreApplication::applicationDirPath()) {
    setFont(PixelFont("Tahoma", 11));
    setupUi(this);
    UseClassicPalette(this);
    cells_ = {StaticText1,  StaticText2,  StaticText3,  StaticText4,  StaticText5,  StaticText6,
              StaticText7,  StaticText8,  StaticText9,  StaticText10, StaticText11, StaticText12,
              StaticText13, StaticText14, StaticText15, StaticText16, StaticText17};
    holds_ = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5};
    dice_ = {Image1, Image2, Image3, Image4, Image5};
    selectors_ = {RadioButton1, RadioButton2, RadioButton3,  RadioButton4,  RadioButton5,  RadioButton6, RadioButton7,
                  RadioButton8, RadioButton9, RadioButton10, RadioButton11, RadioButton12, RadioButton13};
    for (QWidget* bold : std::initializer_list<QWidget*>{Button1, Label4}) UseOutlineBold(bold);
    // The layout holds the engine's first prompt and caption and the category
    // names, which come from the engine's catalogue groups.
    Label1->setText(TurnText(Label1->text().toStdString()));
    Button1->setText(TurnText(Button1->text().toStdString()));
    for (int category = 1; category <= kCategoryCount; ++category) {
        QRadioButton* selector = Selector(category);
        const QString english = selector->text();
        selector->setText(CategoryName(category));
        // The layout's English captions keep the layout's widths.
        if (selector->text() != english) FitToCaption(selector, Cell(category)->x() - kLeastGap);
    }
    for (QLabel* label : {Label1, Label2, Label3, Label4, Label5}) label->adjustSize();

    // The client area keeps its size; the menu bar sits above it.
    setFixedSize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());
    CentreWindow(this);

    // Every handler runs in its own guard (handler_guard.h): what it throws
    // is reported there and goes no further into Qt.
    for (int die = 1; die <= kDiceCount; ++die) {
        connect(Die(die), &PictureBox::clicked, this, [this, die] { ImageClick(die); });
    }
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(New1, &QAction::triggered, this, &TForm1::New1Click);
    connect(History1, &QAction::triggered, this, &TForm1::History1Click);
    connect(Coach1, &QAction::triggered, this, &TForm1::Coach1Click);
    connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
    connect(PentazoHelp1, &QAction::triggered, this, &TForm1::PentazoHelp1Click);
    connect(AboutPentazo1, &QAction::triggered, this, &TForm1::AboutPentazo1Click);
    for (QRadioButton* selector : selectors_) {
        connect(selector, &QRadioButton::toggled, this, [this](bool checked) {
            RunGuarded([this, checked] {
                if (checked) emit ActionDone(PlayerAction::PickCategory);
            });
        });
    }
    keyboard_ = new KeyboardPlay({this, Label1, Button1, holds_, selectors_}, [this](int die) { ImageClick(die); });
    for (int die = 1; die <= kDiceCount; ++die) {
        connect(Hold(die), &QCheckBox::toggled, this, [this, die] { RunGuarded([this, die] { NameDie(die); }); });
        NameDie(die);
        // A hold box clicked by itself clicks its die: one way to hold.
        static_cast<HoldBox*>(Hold(die))->SetClick([this, die] { ImageClick(die); });
    }
    for (int cell = 1; cell <= kCellCount; ++cell)
        Cell(cell)->setAccessibleName(QString::fromStdString(SpokenCell(cell, "")));
    Label1->setAccessibleName(QString::fromStdString(SpokenPrompt(Label1->text().toStdString()) + "."));

    FormCreate();
    // The coach's record of the game runs from the start, its window or not.
    new CoachRecorder(*this);
    Form4 = new TForm4(this);
    help_ = new HelpPresenter(this);
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    helpFile_ = kHelpFile;
    // The game state is fresh with the engine; what is left are the menu icons.
    AboutPentazo1->setIcon(QIcon(kMenuIcons[0]));
    Exit1->setIcon(QIcon(kMenuIcons[2]));
    History1->setIcon(QIcon(kMenuIcons[3]));
    PentazoHelp1->setIcon(QIcon(kMenuIcons[4]));
}

void TForm1::Button1Click() {
    RunGuarded([this] {
        TurnFocus focus(*keyboard_);
        std::string news;
        {
            const ActionScope action(*this, PlayerAction::RollOrScore);
            news_.Begin(engine_.State());
            engine_.Button1Click();
            news = news_.AfterButton(engine_.State(), Label1->text().toStdString());
        }
        NoteSelectors();
        focus.news = WithCoachNews(news);
    });
}

QString TForm1::WithCoachNews(const std::string& news) const {
    QString text = QString::fromStdString(news);
    if (text.isEmpty() || !Form5) return text;
    const QString advice = Form5->SpokenNews();
    return advice.isEmpty() ? text : text + ' ' + advice;
}

void TForm1::ImageClick(int die) {
    RunGuarded([this, die] {
        const bool held = Hold(die)->isChecked();
        {
            const ActionScope action(*this, PlayerAction::HoldDie);
            engine_.ImageClick(die);
        }
        const std::optional<int> picture = PictureIndex(Die(die)->Picture());
        if (Hold(die)->isChecked() == held || !picture) return;
        keyboard_->Tell(QString::fromStdString(HoldNews(die, *picture, !held, Label1->text().toStdString())));
    });
}

void TForm1::New1Click() {
    RunGuarded([this] {
        TurnFocus focus(*keyboard_);
        std::string news;
        {
            const ActionScope action(*this, PlayerAction::NewGame);
            news_.Begin(engine_.State());
            engine_.New1Click();
            news = news_.AfterNewGame(Label1->text().toStdString());
        }
        NoteSelectors();
        focus.news = WithCoachNews(news);
    });
}

void TForm1::NoteSelectors() {
    std::array<QString, kCategoryCount> notes;
    const GameState& state = engine_.State();
    for (int category = 1; category <= kCategoryCount; ++category) {
        if (state.RollStep != kScoringStep || !Selector(category)->isEnabled()) continue;
        notes[static_cast<std::size_t>(category - 1)] =
            tr("Scores %n", "what the dice on the table would score in this category", ScoreIfChosen(state, category));
    }
    keyboard_->SetSelectorNotes(notes);
}

void TForm1::History1Click() {
    RunGuarded([this] {
        // A hidden history comes up centred on this window; a shown one only rises.
        if (Form4->isHidden()) CentreWindow(Form4, this);
        Form4->show();
        Form4->raise();
        Form4->activateWindow();
    });
}

void TForm1::Coach1Click() {
    RunGuarded([this] {
        // Nothing of the coach exists before the player first asks for it.
        if (!Form5) Form5 = new TForm5(*this);
        Form5->Open();
    });
}

void TForm1::Exit1Click() {
    RunGuarded([this] { close(); });
}

void TForm1::PentazoHelp1Click() {
    RunGuarded([this] {
        const QString page = FindHelpFile(helpFile_, programFolder_, SpokenLanguage());
        if (page.isEmpty()) {
            pentazo::MessageDlg(this, tr("There was a problem opening Pentazo Help! The file may be missing."),
                                DialogKind::Error, DialogButtons::Ok, ModalResult::Ok);
            return;
        }
        // A desktop without a viewer for it gets the page in a window of our own.
        help_->Open(page);
    });
}

void TForm1::AboutPentazo1Click() {
    RunGuarded([this] {
        TForm2 Form2(this);
        Form2.exec();
    });
}

bool TForm1::focusNextPrevChild(bool next) {
    return RunGuarded(true, [this, next] { return keyboard_->FocusNextPrev(next); });
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Logging off closes the window without the exit question. Whether this
    // close is part of it is decided now: a logout that was cancelled must
    // leave the question in place. A question that fails keeps the window,
    // and the game in it, open.
    event->ignore();
    RunGuarded([this, event] {
        if (Application::DesktopEnding() || engine_.FormClose() == CloseAction::caFree) event->accept();
    });
}

std::string TForm1::CellText(int cell) const { return Cell(cell)->text().toStdString(); }

void TForm1::SetCellText(int cell, const std::string& text) {
    const std::string before = CellText(cell);
    Cell(cell)->setText(QString::fromStdString(text));
    Rename(Cell(cell), SpokenCell(cell, text));
    news_.CellWritten(cell, before, text);
}

bool TForm1::HoldChecked(int die) const { return Hold(die)->isChecked(); }

bool TForm1::HoldEnabled(int die) const { return Hold(die)->isEnabled(); }

void TForm1::SetHoldChecked(int die, bool checked) { Hold(die)->setChecked(checked); }

void TForm1::SetHoldEnabled(int die, bool enabled) { Hold(die)->setEnabled(enabled); }

void TForm1::SetHoldVisible(int die, bool visible) { Hold(die)->setVisible(visible); }

bool TForm1::SelectorChecked(int category) const { return Selector(category)->isChecked(); }

void TForm1::SetSelectorChecked(int category, bool checked) {
    QRadioButton* selector = Selector(category);
    // The selectors are one group: checking one unchecks the one checked before.
    if (checked) {
        selector->setChecked(true);
        return;
    }
    // An auto-exclusive radio button refuses to be unchecked on its own.
    selector->setAutoExclusive(false);
    selector->setChecked(false);
    selector->setAutoExclusive(true);
}

void TForm1::SetSelectorEnabled(int category, bool enabled) { Selector(category)->setEnabled(enabled); }

void TForm1::ClearDie(int die) {
    Die(die)->SetPicture({});
    NameDie(die);
}

void TForm1::ShowDie(int die, int picture) {
    Die(die)->SetPicture(kDicePictures.at(static_cast<std::size_t>(picture)));
    NameDie(die);
}

void TForm1::NameDie(int die) {
    const std::optional<int> picture = PictureIndex(Die(die)->Picture());
    Rename(Die(die), SpokenDie(die, picture, Hold(die)->isChecked()));
    Rename(Hold(die), SpokenHold(die, picture));
}

void TForm1::SetPrompt(const std::string& text) {
    Label1->setText(TurnText(text));
    Label1->adjustSize();
    news_.PromptWritten();
}

void TForm1::SetButtonCaption(const std::string& caption) { Button1->setText(TurnText(caption)); }

void TForm1::CycleButtonEnabled() {
    // Disabling the focused button hands the focus on, as the game expects.
    if (Button1->hasFocus()) Button1->clearFocus();
    Button1->setEnabled(false);
    Button1->setEnabled(true);
}

ModalResult TForm1::MessageDlg(const std::string& text, DialogKind kind, DialogButtons buttons,
                               ModalResult defaultButton) {
    return pentazo::MessageDlg(this, MessageText(text), kind, buttons, defaultButton);
}

void TForm1::ShowMessage(const std::string& text) { pentazo::ShowMessage(this, MessageText(text)); }

void TForm1::ShowRollingDialog() {
    TForm3 Form3(this);
    Form3.exec();
}

int TForm1::HistoryColCount() const { return Form4->ColCount(); }

void TForm1::SetHistoryColCount(int count) {
    if (count < 1) throw std::out_of_range("history column count out of range");
    Form4->SetColCount(count);
}

void TForm1::SetHistoryCell(int column, int row, const std::string& text) {
    // The grid would drop a cell outside it without a word.
    if (column < 0 || column >= HistoryColCount() || row < 0 || row >= kHistoryRowCount) {
        throw std::out_of_range("history cell out of range");
    }
    Form4->SetCell(column, row, QString::fromStdString(text));
}

}  // namespace pentazo

// The meta-object code, compiled in this file rather than on its own.
#include "moc_main_window.cpp"
