// SPDX-License-Identifier: GPL-3.0-or-later
// The coach window (TForm5): best play and the cost of each decision, beside the game.

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

#include "advisor/coach.h"
#include "advisor/coach_text.h"
#include "ui/coach/coach_table.h"
#include "ui/game/main_window.h"

#include "ui_coach_window.h"

class QCloseEvent;

namespace pentazo {

// The coach: a modeless window beside the game. It follows the main
// window's actions and shows, at every step, the choices of the moment
// ranked with the final score each leads to on average, the player's own
// marked; the verdict on the last decision; what the game has given away so
// far; and the review of the last finished game. It is made when the player
// first asks for it, opens without taking the focus from the game, and
// closing it (Esc) only hides it and hands the focus back to the game.
class TForm5 : public QWidget, public Ui::TForm5 {
    Q_OBJECT

public:
    explicit TForm5(TForm1& game);
    ~TForm5() override;

    // Shows the window and brings it up, leaving the focus in the game; the
    // first time beside the game's window, afterwards where the player left it.
    void Open();

    bool Ready() const { return coach_.Ready(); }
    const Coach& Model() const { return coach_; }
    // Why the table shipped with the program could not be used; empty when it was.
    const QString& TableProblem() const { return tableProblem_; }

    // The advice of the moment in a sentence for the game's news ("Coach:
    // hold dice 1 and 3, 248.07 on average."); empty while the coach is
    // hidden or not ready.
    QString SpokenNews();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ActionStarting(PlayerAction action);
    void ActionDone(PlayerAction action);
    void TableArrived(std::shared_ptr<const ValueTable> table);
    void UseTable(std::shared_ptr<const ValueTable> table);
    void Refresh();
    void ShowNotReady();
    void ShowAdvice(const AdviceView& view);
    void ShowDecisions();
    void ReturnToGame();

    TForm1& game_;
    Coach coach_;
    // The moment as the action under way began; none between actions.
    std::optional<CoachMoment> before_;
    // A table that came during an action, taken when the action is done.
    std::shared_ptr<const ValueTable> pending_;
    CoachTableBuilder builder_;
    QString tableProblem_;
    std::optional<QString> failure_;
    bool placed_ = false;
};

// Where the coach goes beside the game, frames included.
struct CoachPlace {
    QPoint coach;
    QPoint game;  // the game's place, moved only to make room
};

// Where a coach of `size` goes beside the main window's frame `game`: to its
// right, else to its left, always whole on the screen's available area
// `screen`. When neither side has room but the screen is wide enough for
// both, the game moves aside as little as needed, so that the coach hides
// none of it; only a screen too narrow for both makes them overlap.
CoachPlace PlaceBeside(const QRect& game, const QSize& size, const QRect& screen);

}  // namespace pentazo
