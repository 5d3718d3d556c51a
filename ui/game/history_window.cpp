// SPDX-License-Identifier: GPL-3.0-or-later
// The history grid: row headers, columns and cells.

#include "ui/game/history_window.h"

#include <QHeaderView>
#include <QShortcut>
#include <QTableWidgetItem>

#include "engine/history_record.h"
#include "ui/desktop/classic_look.h"
#include "ui/desktop/fonts.h"
#include "ui/desktop/handler_guard.h"
#include "ui/desktop/window_role.h"
#include "ui/game/engine_text.h"

namespace pentazo {
namespace {

// Builds the history window around a grid whose vertical header serves as column 0, so the row
// names stay put while game column c is the table's column c - 1. The constructor sets the window
// up, adds the Esc shortcut and fixes the headers. It then calls FormCreate to fill the row names
// and NameGameColumns to give each game column a header. Cell and SetCell convert between the two
// numberings, and SetColCount names any columns it adds.
constexpr Qt::Alignment kCellAlignment = Qt::AlignLeft | Qt::AlignTop;
// The header column is twice as wide as a game's, for names like " Small Straight".
constexpr int kHistoryHeaderColumnWidth = 100;

}  // namespace

TForm4::TForm4(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    // Installs the accessibility factory on the first call only, so that this window is announced
    // as a window.
    NameSecondaryWindowsAsWindows();
    setFont(PixelFont("Tahoma", 11));
    setupUi(this);
    UseClassicPalette(this);
    setFixedSize(size());
    // Esc closes the history and hands the keys back to the game.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        RunGuarded([this] {
            close();
            if (QWidget* game = parentWidget()) {
                game->raise();
                game->activateWindow();
            }
        });
    });
    UseOutlineBold(StringGrid1);

    QHeaderView* rows = StringGrid1->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultAlignment(kCellAlignment);
    rows->setSectionsClickable(false);
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid1->setAccessibleName(tr("Game history"));
    FormCreate();
    NameGameColumns();
}

void TForm4::FormCreate() {
    StringGrid1->verticalHeader()->setFixedWidth(kHistoryHeaderColumnWidth);
    for (int row = 0; row < kHistoryRowCount; ++row) {
        SetCell(0, row, HistoryRowName(row));
    }
}

// The header column is counted too: a table of 3 columns gives 4, and SetColCount(4) makes 3 table
// columns again.
int TForm4::ColCount() const { return StringGrid1->columnCount() + 1; }

void TForm4::SetColCount(int count) {
    StringGrid1->setColumnCount(count - 1);
    NameGameColumns();
}

void TForm4::NameGameColumns() {
    for (int column = 1; column < ColCount(); ++column) {
        // Only missing headers are made: growing from 2 to 3 game columns adds just "Game 3" and
        // keeps the others.
        if (StringGrid1->horizontalHeaderItem(column - 1) == nullptr) {
            StringGrid1->setHorizontalHeaderItem(column - 1, new QTableWidgetItem(tr("Game %1").arg(column)));
        }
    }
}

QString TForm4::Cell(int column, int row) const {
    const QTableWidgetItem* item =
        column == 0 ? StringGrid1->verticalHeaderItem(row) : StringGrid1->item(row, column - 1);
    return item ? item->text() : QString();
}

void TForm4::SetCell(int column, int row, const QString& text) {
    // A new item each time; the table takes it over in place of the one already there.
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(kCellAlignment);
    if (column == 0) {
        StringGrid1->setVerticalHeaderItem(row, item);
    } else {
        StringGrid1->setItem(row, column - 1, item);
    }
}

}  // namespace pentazo

// The meta-object code, compiled in this file rather than on its own.
#include "moc_history_window.cpp"
