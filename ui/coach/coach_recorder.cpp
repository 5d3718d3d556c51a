// SPDX-License-Identifier: GPL-3.0-or-later
// Following the game's actions for the coach from the program's start.

#include "ui/coach/coach_recorder.h"

#include <exception>
#include <stdexcept>

#include "ui/desktop/handler_guard.h"

namespace pentazo {

CoachRecorder::CoachRecorder(TForm1& game)
    : QObject(&game), game_(game), coach_(ReadMoment(game.Engine().State(), game)) {
    setObjectName(QStringLiteral("CoachRecorder"));
    // Each handler runs in the handlers' guard (ui/desktop/handler_guard.h).
    connect(&game_, &TForm1::ActionStarting, this,
            [this](PlayerAction action) { RunGuarded([this, action] { ActionStarting(action); }); });
    connect(&game_, &TForm1::ActionDone, this,
            [this](PlayerAction action) { RunGuarded([this, action] { ActionDone(action); }); });
}

CoachRecorder& CoachRecorder::Of(TForm1& game) {
    auto* recorder = game.findChild<CoachRecorder*>(QStringLiteral("CoachRecorder"), Qt::FindDirectChildrenOnly);
    if (!recorder) throw std::logic_error("the game window has no coach recorder");
    return *recorder;
}

void CoachRecorder::ActionStarting(PlayerAction /*action*/) {
    // A slot: nothing it meets may unwind into the signal's caller.
    try {
        before_ = ReadMoment(game_.Engine().State(), game_);
    } catch (const std::exception& error) {
        before_.reset();
        startFailure_ = QString::fromLocal8Bit(error.what());
    } catch (...) {
        before_.reset();
        startFailure_ = QStringLiteral("an unknown error");
    }
}

void CoachRecorder::ActionDone(PlayerAction action) {
    // A selector unchecked by a score or a new game is part of that action.
    if (action == PlayerAction::PickCategory && before_) return;
    const auto before = std::exchange(before_, std::nullopt);
    // A moment that could not be read as the action began is its failure.
    failure_ = std::exchange(startFailure_, {});
    try {
        if (before && (action == PlayerAction::RollOrScore || action == PlayerAction::NewGame)) {
            const CoachMoment after = ReadMoment(game_.Engine().State(), game_);
            if (action == PlayerAction::RollOrScore) coach_.RollOrScore(*before, after);
            if (action == PlayerAction::NewGame) coach_.NewGame(*before, after);
        }
    } catch (const std::exception& error) {
        failure_ = QString::fromLocal8Bit(error.what());
    } catch (...) {
        failure_ = QStringLiteral("an unknown error");
    }
    emit Followed(action);
}

}  // namespace pentazo

// The meta-object code, compiled in this file rather than on its own.
#include "moc_coach_recorder.cpp"
