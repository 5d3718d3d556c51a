// SPDX-License-Identifier: GPL-3.0-or-later
// The coach window: showing the coach's advice, the odds, and the games in review.

#include "ui/coach/coach_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFont>
#include <QHeaderView>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTextBrowser>
#include <QTextLayout>
#include <QTextOption>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QUrl>
#include <algorithm>
#include <exception>

#include "advisor/choice_text.h"
#include "advisor/dice_multisets.h"
#include "ui/coach/coach_language.h"
#include "ui/desktop/app_identity.h"
#include "ui/desktop/application.h"
#include "ui/desktop/handler_guard.h"
#include "ui/desktop/help_file.h"
#include "ui/desktop/help_viewer.h"
#include "ui/desktop/translations.h"
#include "ui/desktop/window_role.h"
#include "ui/game/message_boxes.h"

namespace pentazo {
namespace {

// Room between the two windows.
constexpr int kGap = 8;
// The anchor of the help page's section on the coach.
constexpr const char* kHelpSection = "coach";
// Odds kept for positions met again (a new game's first is met every game).
constexpr std::size_t kOddsKept = 64;
// Rows of one line the lists keep in sight however short the window: the
// choices of the moment more than the decisions made.
constexpr int kChoiceRows = 5;
constexpr int kDecisionRows = 2;

QString Text(const std::string& text) { return QString::fromStdString(text); }

void SetText(QLabel* label, const QString& text) {
    if (label->text() != text) label->setText(text);
}

struct Row {
    QStringList columns;
    QString tip;
    bool bold = false;
};

// A row of a list, changed only where it differs: each change costs the
// list a new layout of its rows.
void SetRow(QTreeWidgetItem* item, const Row& row) {
    for (int column = 0; column < row.columns.size(); ++column) {
        if (item->text(column) != row.columns[column]) item->setText(column, row.columns[column]);
        if (item->toolTip(column) != row.tip) item->setToolTip(column, row.tip);
        if (item->font(column).bold() != row.bold) {
            QFont font = item->font(column);
            font.setBold(row.bold);
            item->setFont(column, font);
        }
    }
}

void FillList(QTreeWidget* list, const std::vector<Row>& rows) {
    while (list->topLevelItemCount() > static_cast<int>(rows.size()))
        delete list->takeTopLevelItem(list->topLevelItemCount() - 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(static_cast<int>(i));
        if (!item) {
            item = new QTreeWidgetItem(list);
            // The numbers right-aligned under their headings.
            for (int column = 1; column < list->columnCount(); ++column)
                item->setTextAlignment(column, Qt::AlignRight | Qt::AlignTop);
            item->setTextAlignment(0, Qt::AlignLeft | Qt::AlignTop);
        }
        SetRow(item, rows[i]);
    }
}

// The number columns as wide as their headings or a number like "999.99",
// the first column takes the rest and its texts wrap there. Set anew when the
// font changes: columns sized to their contents would be measured again, row
// by row, at every change of a row.
void SizeColumns(QTreeWidget* list) {
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    const QFontMetrics metrics(list->font());
    const int padding = 2 * metrics.horizontalAdvance(QLatin1Char(' ')) + 8;
    for (int column = 1; column < list->columnCount(); ++column) {
        list->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        const int heading = header->fontMetrics().horizontalAdvance(list->headerItem()->text(column));
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        header->resizeSection(column, std::max(heading, metrics.horizontalAdvance(QStringLiteral("999.99"))) + padding);
    }
}

// Rows as high as their texts wrapped at their columns' widths: the view
// itself would measure them on one line and cut what does not fit. A list is
// laid out again at every change of a row, and laying a text out is the
// costly part: each text's size at its width is kept once measured.
class WrappedRows : public QStyledItemDelegate {
public:
    explicit WrappedRows(QTreeView* view) : QStyledItemDelegate(view), view_(view) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem atWidth(option);
        atWidth.rect.setWidth(view_->header()->sectionSize(index.column()));
        atWidth.rect.setHeight(std::max(1, atWidth.rect.height()));
        initStyleOption(&atWidth, index);
        const Measured key{atWidth.text, atWidth.font, atWidth.rect.width()};
        if (const auto kept = measured_.find(key); kept != measured_.end()) return kept->second;
        if (measured_.size() >= kMeasuresKept) measured_.clear();
        return measured_[key] = QStyledItemDelegate::sizeHint(atWidth, index);
    }

    // The style draws the cell without its text, and the text is drawn from
    // its lines kept once laid out: the style would lay each text out again,
    // twice, at every paint of the list, and the list is repainted at most
    // actions.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        const QWidget* widget = cell.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        const QString text = cell.text;
        cell.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
        if (text.isEmpty()) return;
        // The text's place asked without the text, which the style would
        // measure to no use: the place is what the cell leaves it.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect area =
            style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget).adjusted(margin, 0, -margin, 0);
        cell.text = text;
        const QTextLayout& lines = Laid(cell, area.width());
        QPalette::ColorGroup group = (cell.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(cell.state & QStyle::State_Active)) group = QPalette::Inactive;
        painter->save();
        painter->setClipRect(cell.rect);
        painter->setPen(cell.palette.color(
            group, (cell.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
        const QSize size(area.width(), static_cast<int>(lines.boundingRect().height()));
        lines.draw(painter, QStyle::alignedRect(cell.direction, cell.displayAlignment, size, area).topLeft());
        painter->restore();
    }

private:
    // A cell's text laid out in lines at a width, kept for its next paints.
    const QTextLayout& Laid(const QStyleOptionViewItem& cell, int width) const {
        const bool wrap = cell.features & QStyleOptionViewItem::WrapText;
        const int how = static_cast<int>(cell.displayAlignment) | (cell.direction == Qt::RightToLeft ? 1 << 16 : 0) |
                        (wrap ? 1 << 17 : 0);
        const LaidKey key{cell.text, cell.font, width, how};
        if (const auto kept = laid_.find(key); kept != laid_.end()) return *kept->second;
        if (laid_.size() >= kLaidKept) laid_.clear();
        auto layout = std::make_unique<QTextLayout>(cell.text, cell.font);
        QTextOption options(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
        options.setTextDirection(cell.direction);
        options.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
        layout->setTextOption(options);
        layout->setCacheEnabled(true);
        qreal height = 0;
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout->endLayout();
        return *(laid_[key] = std::move(layout));
    }

    // The font itself, not its key: the key is a string built anew at
    // each call, and rows are measured at every change of a list.
    using Measured = std::tuple<QString, QFont, int>;
    static constexpr std::size_t kMeasuresKept = 1024;
    // More than the cells a list shows at once; each keeps its shaped glyphs.
    static constexpr std::size_t kLaidKept = 256;
    QTreeView* view_;
    mutable std::map<Measured, QSize> measured_;
    // Text, font, width, and alignment, direction and wrapping together.
    using LaidKey = std::tuple<QString, QFont, int, int>;
    mutable std::map<LaidKey, std::unique_ptr<QTextLayout>> laid_;
};

}  // namespace

CoachPlace PlaceBeside(const QRect& game, const QSize& size, const QRect& screen) {
    QRect moved = game;
    const int rightX = game.right() + 1 + kGap;
    const int leftX = game.left() - kGap - size.width();
    const bool roomierRight = screen.right() - game.right() >= game.left() - screen.left();
    int x = 0;
    if (rightX + size.width() <= screen.right() + 1) {
        x = rightX;
    } else if (leftX >= screen.left()) {
        x = leftX;
    } else if (game.width() + kGap + size.width() <= screen.width()) {
        // The game moves away from the roomier side just enough.
        if (roomierRight) {
            moved.moveRight(screen.right() - kGap - size.width());
            x = moved.right() + 1 + kGap;
        } else {
            moved.moveLeft(screen.left() + size.width() + kGap);
            x = screen.left();
        }
    } else {
        // A screen too narrow for both: against its edge on the roomier side.
        x = roomierRight ? screen.right() + 1 - size.width() : screen.left();
    }
    x = std::max(screen.left(), std::min(x, screen.right() + 1 - size.width()));
    const int y = std::max(screen.top(), std::min(moved.top(), screen.bottom() + 1 - size.height()));
    return {{x, y}, moved.topLeft()};
}

TForm5::TForm5(TForm1& game)
    : QWidget(&game, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      game_(game),
      recorder_(CoachRecorder::Of(game)),
      odds_(pentazo::Guarded([this](std::uint64_t request, const ScoreOdds& odds) {
                CatchRefreshFailure([&] { OddsDone(request, odds); });
            }),
            pentazo::Guarded([this](std::uint64_t request, const QString& reason) {
                CatchRefreshFailure([&] { OddsFailed(request, reason); });
            })) {
    NameSecondaryWindowsAsWindows();
    // The advice, the review and the odds in the game's language.
    SpeakTheProgramsLanguage();
    // The desktop's own font and palette: this window follows the desktop,
    // unlike the game's, whose layout is drawn for one font.
    setupUi(this);
    setAttribute(Qt::WA_ShowWithoutActivating);
    for (QLabel* label :
         {headingLabel, bestLabel, yoursLabel, oddsLabel, lastDecisionLabel, costLabel, reviewLabel, sessionLabel})
        label->setTextFormat(Qt::PlainText);
    // The line on what the figures mean ends in a link to the help.
    explainLabel->setTextFormat(Qt::RichText);
    explainLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(explainLabel, &QLabel::linkActivated, this, [this] { RunGuarded([this] { OpenHelp(); }); });
    Explain();
    SizeColumns();
    // The lists give way first when room is short: their best rows stay on
    // top and the rest scroll. The lines of text keep their full height.
    for (QTreeWidget* list : {choicesList, decisionsList}) {
        list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
        list->setItemDelegate(new WrappedRows(list));
        // A wrapped row is as high as its lines at the column's width: laid
        // out again when the column's width changes.
        connect(list->header(), &QHeaderView::sectionResized, list, [list] { list->doItemsLayout(); });
    }

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    // Each handler runs in the handlers' guard (ui/desktop/handler_guard.h).
    connect(escape, &QShortcut::activated, this, [this] { RunGuarded([this] { ReturnToGame(); }); });
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, [this] { RunGuarded([this] { OpenHelp(); }); });

    connect(&recorder_, &CoachRecorder::Followed, this,
            [this](PlayerAction action) { RunGuarded([this, action] { Followed(action); }); });

    auto table = SharedCoachTable();
    if (!table) {
        ShippedTable shipped = LoadShippedCoachTable(game_.ProgramFolder());
        tableProblem_ = shipped.problem;
        table = std::move(shipped.table);
        if (table) SetSharedCoachTable(table);
    }
    if (table) {
        UseTable(std::move(table));
        return;
    }
    builder_.Start(pentazo::Guarded([this](std::shared_ptr<const ValueTable> built) {
                       CatchRefreshFailure([&] { TableArrived(std::move(built)); });
                   }),
                   pentazo::Guarded([this](const QString& reason) {
                       CatchRefreshFailure([&] {
                           failure_ = reason;
                           Refresh();
                       });
                   }));
    Refresh();
}

TForm5::~TForm5() = default;

HelpWindow* TForm5::Help() const { return help_; }

void TForm5::Explain() {
    explainLabel->setText(
        tr("Average: the final score on average if every later decision is the best. Cost: how far below the "
           "best. <a href=\"#%1\">What the figures mean (F1)</a>")
            .arg(QLatin1String(kHelpSection)));
    explainLabel->setAccessibleName(
        tr("Average: the final score on average if every later decision is the best. Cost: how far below the "
           "best. F1 opens the help on the coach."));
    const auto tip = [](QTreeWidget* list, int column, const QString& text) {
        list->headerItem()->setToolTip(column, text);
    };
    tip(choicesList, 0, tr("What you can do now: the dice to hold before a roll, or the category to score."));
    tip(choicesList, 1,
        tr("The final score the game ends with on average after this choice, if every later decision is the best "
           "one."));
    tip(choicesList, 2, tr("How far this choice's average falls below the best choice's: what it costs on average."));
    tip(decisionsList, 0, tr("Each hold you rolled with and each category you scored in this game."));
    tip(decisionsList, 1, tr("What the decision cost: how far its average fell below the best choice's."));
    oddsLabel->setToolTip(
        tr("How the game ends if every decision from here is the best one: half the games end at the median or "
           "above, half at it or below."));
    costLabel->setToolTip(
        tr("The costs of this game's decisions added up, and their mean over the decisions that had a choice."));
}

void TForm5::SizeColumns() {
    pentazo::SizeColumns(choicesList);
    pentazo::SizeColumns(decisionsList);
    const int row = fontMetrics().height() + 4;
    choicesList->setMinimumHeight(choicesList->header()->sizeHint().height() + kChoiceRows * row);
    decisionsList->setMinimumHeight(decisionsList->header()->sizeHint().height() + kDecisionRows * row);
    for (QTreeWidget* list : {choicesList, decisionsList}) list->doItemsLayout();
}

void TForm5::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        SizeColumns();
        FitHeight();
    }
}

void TForm5::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Narrower, the lines wrap into more lines.
    FitHeight();
}

void TForm5::FitHeight() {
    // Never shorter than its lines need at its width, whatever the font:
    // the lists give way first, down to their few rows, and no line is cut
    // off. A window that must grow for that grows, up to the screen's height.
    // The heights come from the widgets' hints, the labels' kept at each
    // width; the layout itself is done once, when the events of the action
    // are run.
    int needed = layout()->totalMinimumHeightForWidth(width());
    if (const QScreen* screen = this->screen()) {
        const int frame = isVisible() ? frameGeometry().height() - height() : 0;
        needed = std::min(needed, screen->availableGeometry().height() - frame);
    }
    if (minimumHeight() != needed) setMinimumHeight(needed);
}

void TForm5::Open() {
    if (!placed_) {
        placed_ = true;
        const QScreen* screen = game_.screen();
        const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), size());
        // The frame is not known before the first showing; the main window's is alike.
        const QSize frame = game_.frameGeometry().size() - game_.size();
        if (!sized_) {
            sized_ = true;
            // As high as the game, and higher only where its lines need more
            // room than that to be read whole; never beyond the screen.
            const int width = std::min(this->width(), available.width() - frame.width());
            layout()->activate();
            const int lines = layout()->totalMinimumHeightForWidth(width);
            resize(width, std::min(std::max(game_.height(), lines), available.height() - frame.height()));
        }
        const QPoint gameAt = game_.frameGeometry().topLeft();
        const CoachPlace place = PlaceBeside(game_.frameGeometry(), size() + frame, available);
        if (place.game != gameAt) {
            gameMoved_ = std::pair{gameAt, place.game};
            game_.move(place.game);
        }
        move(place.coach);
    }
    // Up beside the game, with the focus left where the player is playing.
    show();
    raise();
    Refresh();
}

QString TForm5::SpokenNews() {
    if (!isVisible() || !Model().Ready()) return {};
    try {
        const CoachMoment now = ReadMoment(game_.Engine().State(), game_);
        return Text(SpokenAdvice(recorder_.Model().Advise(now), Model().LastReview()));
    } catch (const std::exception&) {
        return {};
    }
}

void TForm5::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    odds_.Cancel();
    oddsShownFor_.reset();
    PutTheGameBack();
    game_.activateWindow();
}

void TForm5::PutTheGameBack() {
    if (!gameMoved_) return;
    const auto [was, movedTo] = *std::exchange(gameMoved_, std::nullopt);
    // A game the player has moved since stays where the player put it.
    if ((game_.frameGeometry().topLeft() - movedTo).manhattanLength() > 2) return;
    game_.move(was);
    // Opened again, the coach makes room beside it again.
    placed_ = false;
}

void TForm5::ReturnToGame() {
    close();
    game_.raise();
    game_.activateWindow();
}

void TForm5::OpenHelp() {
    // A slot of a key and a link: what goes wrong is reported as the program reports it.
    try {
        ShowHelp();
    } catch (...) {
        Application::ReportCurrentException();
    }
}

void TForm5::ShowHelp() {
    // The page in the game's language where there is one, as the Help menu opens it.
    const QString page = FindHelpFile(kHelpFile, game_.ProgramFolder(), SpokenLanguage());
    if (page.isEmpty()) {
        MessageDlg(this, tr("There was a problem opening Pentazo Help! The file may be missing."), DialogKind::Error,
                   DialogButtons::Ok, ModalResult::Ok);
        return;
    }
    if (!page.endsWith(QLatin1String(".html"), Qt::CaseInsensitive)) {
        // Compiled help opens at its topic in the system's help viewer.
        const QString topic = QDir::toNativeSeparators(page) + "::/Pentazo.html#" + kHelpSection;
        if (!QProcess::startDetached(QStringLiteral("hh.exe"), {topic}))
            QDesktopServices::openUrl(QUrl::fromLocalFile(page));
        return;
    }
    // The program's own help window, which can open the page at the section:
    // a desktop's opener is handed a file and shows it from its top.
    if (!help_) help_ = new HelpWindow(this);
    help_->Show(page);
    help_->Browser()->scrollToAnchor(QLatin1String(kHelpSection));
}

void TForm5::CatchRefreshFailure(const std::function<void()>& slot) {
    // A slot: nothing it meets may unwind into Qt or into the game's action.
    try {
        slot();
    } catch (const std::exception& error) {
        ShowRefreshFailure(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowRefreshFailure(QStringLiteral("an unknown error"));
    }
}

void TForm5::Followed(PlayerAction /*action*/) {
    CatchRefreshFailure([this] {
        // A table that came in the middle of the action is taken now, after it.
        if (pending_) {
            UseTable(std::exchange(pending_, nullptr));
            return;
        }
        Refresh();
    });
}

void TForm5::TableArrived(std::shared_ptr<const ValueTable> table) {
    SetSharedCoachTable(table);
    // In the middle of a click (a message box of the game is open, say) the
    // window's state is half made: the table waits for the click's end.
    if (recorder_.InAction()) {
        pending_ = std::move(table);
        return;
    }
    UseTable(std::move(table));
}

void TForm5::UseTable(std::shared_ptr<const ValueTable> table) {
    try {
        // Judging what was recorded so far can fail apart from the table,
        // which the coach then has: a failure of the refresh, tried again.
        recorder_.Model().UseTable(std::move(table));
    } catch (const std::exception& error) {
        ShowRefreshFailure(QString::fromLocal8Bit(error.what()));
        return;
    }
    Refresh();
}

void TForm5::Refresh() {
    RefreshTexts();
    FitHeight();
}

void TForm5::RefreshTexts() {
    if (!Model().Ready() || failure_) {
        ShowNotReady();
        return;
    }
    try {
        const QString recorded = recorder_.Failure();
        if (!recorded.isEmpty()) throw std::runtime_error(recorded.toStdString());
        const CoachMoment now = ReadMoment(game_.Engine().State(), game_);
        ShowAdvice(ViewOf(recorder_.Model().Advise(now)));
        ShowDecisions();
        refreshFailing_ = false;
        ShowOdds(now.position);
    } catch (const std::exception& error) {
        ShowRefreshFailure(QString::fromLocal8Bit(error.what()));
    }
}

void TForm5::ShowNotReady() {
    QString heading;
    if (failure_) {
        heading = tr("The coach could not get ready: %1").arg(*failure_);
    } else if (!tableProblem_.isEmpty()) {
        heading = tr("The coach's table file could not be used (%1). The coach is getting ready: it is working out "
                     "the best play for every score sheet, which takes a few seconds. Play on meanwhile: your "
                     "decisions are judged as soon as it is ready.")
                      .arg(tableProblem_);
    } else {
        heading =
            tr("The coach is getting ready: it is working out the best play for every score sheet, which "
               "takes a few seconds. Play on meanwhile: your decisions are judged as soon as it is ready.");
    }
    SetText(headingLabel, heading);
    for (QLabel* label : {bestLabel, yoursLabel, lastDecisionLabel, costLabel}) SetText(label, {});
    SetOddsText({}, false);
    SetText(reviewLabel, Text(ReviewText(std::nullopt)));
    SetText(sessionLabel, Text(SessionText({})));
    choicesList->clear();
    ShowChoices(false);
    decisionsList->clear();
}

void TForm5::ShowRefreshFailure(const QString& reason) {
    SetText(headingLabel,
            tr("The coach could not work out this moment: %1. It tries again at your next action.").arg(reason));
    for (QLabel* label : {bestLabel, yoursLabel}) SetText(label, {});
    SetOddsText({}, false);
    choicesList->clear();
    ShowChoices(false);
    odds_.Cancel();
    oddsShownFor_.reset();
    shownOdds_.reset();
    FitHeight();
    if (refreshFailing_) return;
    // Reported once, in the program's own report of what went wrong, after
    // the action under way: the coach says it meanwhile, until it recovers.
    refreshFailing_ = true;
    QTimer::singleShot(0, this, [reason] { ShowExceptionReport(reason); });
}

void TForm5::ShowAdvice(const AdviceView& view) {
    SetText(headingLabel, Text(view.heading));
    SetText(bestLabel, Text(view.best));
    std::vector<Row> rows;
    for (const ChoiceRow& row : view.rows) {
        rows.push_back({{Text(ChoiceRowText(row)), Text(Fixed2(row.average)), Text(ChoiceCostText(row))},
                        Text(ChoiceRowExplained(row)),
                        row.yours});
    }
    FillList(choicesList, rows);
    SetText(yoursLabel, Text(view.yours));
    ShowChoices(!rows.empty());
}

void TForm5::ShowChoices(bool any) {
    // Between turns, with nothing to choose, the room goes to the games in
    // review below: the last game's review comes just then.
    if (choicesList->isHidden() == !any && yoursLabel->isHidden() == yoursLabel->text().isEmpty()) return;
    choicesList->setHidden(!any);
    yoursLabel->setHidden(yoursLabel->text().isEmpty());
}

void TForm5::ShowDecisions() {
    const Coach& coach = Model();
    SetText(lastDecisionLabel, Text(LastDecisionText(coach.Decisions())));
    SetText(costLabel, Text(CostText(coach.Decisions(), coach.OpenedInTurn())));
    SetText(reviewLabel, Text(ReviewText(coach.LastReview())));
    SetText(sessionLabel, Text(SessionText(coach.Reviews())));
    std::vector<Row> rows;
    for (const Decision& decision : coach.Decisions())
        rows.push_back({{Text(DecisionText(decision)), Text(CentsText(decision.costCents))},
                        Text(DecisionExplained(decision)),
                        false});
    const bool grew = static_cast<int>(rows.size()) > decisionsList->topLevelItemCount();
    FillList(decisionsList, rows);
    // The newest decision is at the end of the list.
    if (grew) decisionsList->scrollToBottom();
    // A game just ended: its review is what there is to see.
    const int reviews = static_cast<int>(coach.Reviews().size());
    if (reviews > reviewsShown_) gamesTabs->setCurrentWidget(lastGameTab);
    reviewsShown_ = reviews;
}

TForm5::OddsKey TForm5::KeyOf(const Position& p) {
    // Before the first roll the dice left from the last turn play no part; after it their order plays none.
    const int hand = p.rollStep == 1 ? -1 : DiceMultisets::Get().IndexOfFaces(p.dice);
    return {p.sheet.filled, p.sheet.upper, p.sheet.pentazo50, p.banked, p.rollStep, hand, p.joker};
}

void TForm5::ShowOdds(const Position& position) {
    // Worked out only for a coach in sight; opened again, it asks afresh.
    if (!isVisible()) return;
    if (position.sheet.IsComplete()) {
        odds_.Cancel();
        oddsShownFor_.reset();
        shownOdds_.reset();
        SetOddsText({}, false);
        return;
    }
    const OddsKey key = KeyOf(position);
    // A hold or a category picked changes nothing of best play from here.
    if (oddsShownFor_ == key) return;
    oddsShownFor_ = key;
    if (const auto kept = oddsKept_.find(key); kept != oddsKept_.end()) {
        odds_.Cancel();
        oddsRequest_ = 0;
        shownOdds_ = kept->second;
        SetOddsText(Text(OddsText(kept->second)), false);
        return;
    }
    shownOdds_.reset();
    SetOddsText(Text(OddsPendingText()), true);
    oddsRequest_ = odds_.Request(Model().Table(), position);
}

void TForm5::SetOddsText(const QString& text, bool pending) {
    // While the next odds are worked out, their line keeps the room of those
    // it showed: the lines below it do not move up at the action and back
    // down when the odds come, two new layouts and repaints of the window.
    int room = 0;
    if (pending && oddsLabel->isVisible() && !oddsLabel->text().isEmpty())
        room = std::max(oddsLabel->minimumHeight(), oddsLabel->heightForWidth(oddsLabel->width()));
    SetText(oddsLabel, text);
    if (oddsLabel->minimumHeight() != room) oddsLabel->setMinimumHeight(room);
}

void TForm5::OddsDone(std::uint64_t request, const ScoreOdds& odds) {
    // Odds of a position left behind are dropped.
    if (request != oddsRequest_ || !oddsShownFor_) return;
    if (oddsKept_.size() >= kOddsKept) oddsKept_.clear();
    oddsKept_[*oddsShownFor_] = odds;
    shownOdds_ = odds;
    SetOddsText(Text(OddsText(odds)), false);
    FitHeight();
}

void TForm5::OddsFailed(std::uint64_t request, const QString& reason) {
    if (request != oddsRequest_) return;
    // Tried again at the next action.
    oddsShownFor_.reset();
    SetOddsText(Text(OddsFailedText(reason.toStdString())), false);
    FitHeight();
}

}  // namespace pentazo

// The meta-object code, compiled in this file rather than on its own.
#include "moc_coach_window.cpp"
