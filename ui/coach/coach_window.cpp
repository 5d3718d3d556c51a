// SPDX-License-Identifier: GPL-3.0-or-later
// The coach window: following the game's actions and showing the coach's advice.

#include "ui/coach/coach_window.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QScreen>
#include <QShortcut>
#include <QTreeWidgetItem>
#include <algorithm>
#include <exception>

#include "advisor/choice_text.h"
#include "ui/desktop/handler_guard.h"
#include "ui/desktop/window_role.h"

namespace pentazo {
namespace {

// Room between the two windows.
constexpr int kGap = 8;

const char* const kGettingReady =
    "The coach is getting ready: it is working out the best play for every score sheet, which takes a few "
    "seconds. Play on meanwhile: your decisions are judged as soon as it is ready.";

QString Text(const std::string& text) { return QString::fromStdString(text); }

void SetText(QLabel* label, const QString& text) {
    if (label->text() != text) label->setText(text);
}

// A row of a list, changed only where it differs: each change costs the
// list a new layout of its rows.
void SetRow(QTreeWidgetItem* item, const QStringList& columns, bool bold) {
    for (int column = 0; column < columns.size(); ++column) {
        if (item->text(column) != columns[column]) item->setText(column, columns[column]);
        if (column == 0 && item->toolTip(0) != columns[0]) item->setToolTip(0, columns[0]);
        if (item->font(column).bold() != bold) {
            QFont font = item->font(column);
            font.setBold(bold);
            item->setFont(column, font);
        }
    }
}

void FillList(QTreeWidget* list, const std::vector<std::pair<QStringList, bool>>& rows) {
    while (list->topLevelItemCount() > static_cast<int>(rows.size()))
        delete list->takeTopLevelItem(list->topLevelItemCount() - 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(static_cast<int>(i));
        if (!item) {
            item = new QTreeWidgetItem(list);
            // The numbers right-aligned under their headings.
            for (int column = 1; column < list->columnCount(); ++column)
                item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        }
        SetRow(item, rows[i].first, rows[i].second);
    }
}

// The number columns as wide as their headings or a number like "999.99",
// set once: columns sized to their contents would be measured again, row by
// row, at every change of a row.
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
                         Qt::WindowCloseButtonHint),
      game_(game),
      coach_(ReadMoment(game.Engine().State(), game)) {
    NameSecondaryWindowsAsWindows();
    // The desktop's own font and palette: this window follows the desktop,
    // unlike the game's, whose layout is drawn for one font.
    setupUi(this);
    setAttribute(Qt::WA_ShowWithoutActivating);
    SizeColumns(choicesList);
    SizeColumns(decisionsList);
    // The list gives way first when room is short: its best choices stay on
    // top and the rest scroll.
    // The lines of text above and below keep their full height.
    const int row = fontMetrics().height() + 4;
    for (QTreeWidget* list : {choicesList, decisionsList}) {
        list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
        list->setMinimumHeight(list->header()->sizeHint().height() + 3 * row);
    }
    for (QLabel* label : {headingLabel, bestLabel, yoursLabel, lastDecisionLabel, givenAwayLabel, reviewLabel})
        label->setTextFormat(Qt::PlainText);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    // Each handler runs in the handlers' guard (ui/desktop/handler_guard.h).
    connect(escape, &QShortcut::activated, this, [this] { RunGuarded([this] { ReturnToGame(); }); });

    connect(&game_, &TForm1::ActionStarting, this,
            [this](PlayerAction action) { RunGuarded([this, action] { ActionStarting(action); }); });
    connect(&game_, &TForm1::ActionDone, this,
            [this](PlayerAction action) { RunGuarded([this, action] { ActionDone(action); }); });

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
    builder_.Start(Guarded([this](std::shared_ptr<const ValueTable> built) { TableArrived(std::move(built)); }),
                   Guarded([this](const QString& reason) {
                       failure_ = reason;
                       Refresh();
                   }));
    Refresh();
}

TForm5::~TForm5() = default;

void TForm5::Open() {
    if (!placed_) {
        placed_ = true;
        const QScreen* screen = game_.screen();
        const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), size());
        // The frame is not known before the first showing; the main window's
        // is alike. No taller than the game.
        // Of a fixed size, as the game's windows are: a window manager then
        // frames both alike, and their frames are equally high.
        const QSize frame = game_.frameGeometry().size() - game_.size();
        setFixedSize(std::min(width(), available.width() - frame.width()),
                     std::min(game_.height(), available.height() - frame.height()));
        const CoachPlace place = PlaceBeside(game_.frameGeometry(), size() + frame, available);
        if (place.game != game_.frameGeometry().topLeft()) game_.move(place.game);
        move(place.coach);
    }
    // Up beside the game, with the focus left where the player is playing.
    show();
    raise();
}

QString TForm5::SpokenNews() {
    if (!isVisible() || !coach_.Ready()) return {};
    try {
        const CoachMoment now = ReadMoment(game_.Engine().State(), game_);
        return Text(SpokenAdvice(coach_.Advise(now), coach_.LastReview()));
    } catch (const std::exception&) {
        return {};
    }
}

void TForm5::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    game_.activateWindow();
}

void TForm5::ReturnToGame() {
    close();
    game_.raise();
    game_.activateWindow();
}

void TForm5::ActionStarting(PlayerAction /*action*/) { before_ = ReadMoment(game_.Engine().State(), game_); }

void TForm5::ActionDone(PlayerAction action) {
    // A selector unchecked by a score or a new game is part of that action.
    if (action == PlayerAction::PickCategory && before_) return;
    const auto before = std::exchange(before_, std::nullopt);
    try {
        if (before) {
            const CoachMoment after = ReadMoment(game_.Engine().State(), game_);
            if (action == PlayerAction::RollOrScore) coach_.RollOrScore(*before, after);
            if (action == PlayerAction::NewGame) coach_.NewGame(*before, after);
        }
        // A table that came in the middle of the action is taken now, after it.
        if (pending_) coach_.UseTable(std::exchange(pending_, nullptr));
    } catch (const std::exception& error) {
        failure_ = QString::fromLocal8Bit(error.what());
    }
    Refresh();
}

void TForm5::TableArrived(std::shared_ptr<const ValueTable> table) {
    SetSharedCoachTable(table);
    // In the middle of a click (a message box of the game is open, say) the
    // window's state is half made: the table waits for the click's end.
    if (before_) {
        pending_ = std::move(table);
        return;
    }
    UseTable(std::move(table));
}

void TForm5::UseTable(std::shared_ptr<const ValueTable> table) {
    coach_.UseTable(std::move(table));
    Refresh();
}

void TForm5::Refresh() {
    if (!coach_.Ready() || failure_) {
        ShowNotReady();
        return;
    }
    try {
        const CoachMoment now = ReadMoment(game_.Engine().State(), game_);
        ShowAdvice(ViewOf(coach_.Advise(now)));
        ShowDecisions();
    } catch (const std::exception& error) {
        failure_ = QString::fromLocal8Bit(error.what());
        ShowNotReady();
    }
}

void TForm5::ShowNotReady() {
    QString heading;
    if (failure_) {
        heading = "The coach could not get ready: " + *failure_;
    } else if (!tableProblem_.isEmpty()) {
        heading = "The coach's table file could not be used (" + tableProblem_ + "). " + kGettingReady;
    } else {
        heading = kGettingReady;
    }
    SetText(headingLabel, heading);
    for (QLabel* label : {bestLabel, yoursLabel, lastDecisionLabel, givenAwayLabel}) SetText(label, {});
    SetText(reviewLabel, Text(ReviewText(std::nullopt)));
    choicesList->clear();
    decisionsList->clear();
}

void TForm5::ShowAdvice(const AdviceView& view) {
    SetText(headingLabel, Text(view.heading));
    SetText(bestLabel, Text(view.best));
    std::vector<std::pair<QStringList, bool>> rows;
    for (const ChoiceRow& row : view.rows) {
        rows.push_back({{Text(row.what) + (row.yours ? "  (yours)" : ""), Text(Fixed2(row.average)),
                         row.belowCents == 0 ? QString("best") : Text(CentsText(row.belowCents))},
                        row.yours});
    }
    FillList(choicesList, rows);
    SetText(yoursLabel, Text(view.yours));
}

void TForm5::ShowDecisions() {
    SetText(lastDecisionLabel, Text(LastDecisionText(coach_.Decisions())));
    SetText(givenAwayLabel, Text(GivenAwayText(coach_.GivenAwayCents(), coach_.OpenedInTurn())));
    SetText(reviewLabel, Text(ReviewText(coach_.LastReview())));
    std::vector<std::pair<QStringList, bool>> rows;
    for (const Decision& decision : coach_.Decisions())
        rows.push_back({{Text(DecisionText(decision)), Text(CentsText(decision.costCents))}, false});
    const bool grew = static_cast<int>(rows.size()) > decisionsList->topLevelItemCount();
    FillList(decisionsList, rows);
    // The newest decision is at the end of the list.
    if (grew) decisionsList->scrollToBottom();
}

}  // namespace pentazo

// The meta-object code, compiled in this file rather than on its own.
#include "moc_coach_window.cpp"
