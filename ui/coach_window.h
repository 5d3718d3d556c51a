// SPDX-License-Identifier: GPL-3.0-or-later
// The coach window (TForm5): best play and the cost of each decision, beside the game.

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <array>
#include <optional>
#include <string>

#include "advisor/coach.h"
#include "ui/coach_table.h"
#include "ui/main_window.h"

#include "ui_coach_window.h"

class QPlainTextEdit;

namespace pentazo {

// The coach: a modeless window of plain text beside the game. It follows the
// main window's actions, shows the advice of the moment, the decisions of
// the game under way with their costs, and the review of the last finished
// game. It is made when the player first asks for it; closing it only hides it.
class TForm5 : public QWidget, public Ui::TForm5 {
    Q_OBJECT

public:
    explicit TForm5(TForm1& game);
    ~TForm5() override;

    // Shows the window and brings it to the front; the first time beside the
    // game's window, afterwards where the player left it.
    void Open();

    bool Ready() const { return coach_.Ready(); }
    const Coach& Model() const { return coach_; }

private:
    void ActionStarting(PlayerAction action);
    void ActionDone(PlayerAction action);
    void UseTable(std::shared_ptr<const ValueTable> table);
    void Refresh();
    void ShowText(int pane, const std::string& text);

    TForm1& game_;
    Coach coach_;
    // The moment as the action under way began; none between actions.
    std::optional<CoachMoment> before_;
    CoachTableBuilder builder_;
    std::optional<QString> failure_;
    std::array<std::string, 3> shown_;
    bool placed_ = false;
};

// Where a window of `size` (frame included) goes beside the main window's
// frame `beside`: to its right, else to its left, else as far aside as the
// screen allows; always whole on the screen's available area `screen`.
QPoint PlaceBeside(const QRect& beside, const QSize& size, const QRect& screen);

}  // namespace pentazo
