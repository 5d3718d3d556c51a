// SPDX-License-Identifier: GPL-3.0-or-later
// The game history window (TForm4).

#pragma once

#include <QString>
#include <QWidget>

#include "ui_history_window.h"

namespace pentazo {

// The game history: one column per finished game, with the row headers in a
// fixed first column that stays put while the grid scrolls sideways. It is
// filled whether shown or not; closing it only hides it.
class TForm4 : public QWidget, public Ui::TForm4 {
    Q_OBJECT

public:
    explicit TForm4(QWidget* parent = nullptr);

    void FormCreate();

    // The grid as columns and rows, column 0 being the row headers.
    int ColCount() const;
    void SetColCount(int count);
    QString Cell(int column, int row) const;
    void SetCell(int column, int row, const QString& text);

private:
    // Hidden column headers that name each game's column for screen readers.
    void NameGameColumns();
};

}  // namespace pentazo
