// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's record of the game from the program's start: it follows the
// main window's actions whether or not the coach's window was ever opened.

#pragma once

#include <QObject>
#include <optional>

#include "advisor/coach.h"
#include "ui/game/main_window.h"

namespace pentazo {

// Made with the main window, before the player can act: it reads the moment
// before and after each action and hands them to the coach's model, which
// records each decision in a few bytes and judges it once it has its table.
// The coach's window, made only when first asked for, shows what it holds.
class CoachRecorder : public QObject {
    Q_OBJECT

public:
    explicit CoachRecorder(TForm1& game);

    // The one made with `game`.
    static CoachRecorder& Of(TForm1& game);

    Coach& Model() { return coach_; }
    const Coach& Model() const { return coach_; }
    // Between the start and the end of an action: the window's state is half made.
    bool InAction() const { return before_.has_value(); }
    // What went wrong in the last action's recording or judging; empty when nothing did.
    const QString& Failure() const { return failure_; }

signals:
    // An action was followed: the coach's model holds it, judged if it can be.
    void Followed(pentazo::PlayerAction action);

private:
    void ActionStarting(PlayerAction action);
    void ActionDone(PlayerAction action);

    TForm1& game_;
    Coach coach_;
    // The moment as the action under way began; none between actions.
    std::optional<CoachMoment> before_;
    QString startFailure_;
    QString failure_;
};

}  // namespace pentazo
