// SPDX-License-Identifier: GPL-3.0-or-later
// A replay session: the engine on a headless window, fed by script commands.

#pragma once

#include <deque>
#include <iosfwd>
#include <string_view>

#include "engine/game_engine.h"
#include "headless/headless_window.h"
#include "headless/replay_script.h"
#include "headless/scripted_dice.h"

namespace pentazo {

// The game of a replay: the engine on a headless window, with the draws and
// answers the script has queued. Boxes, rolling dialogs and states are
// written to `out` as JSON Lines as they happen.
class ReplaySession {
public:
    explicit ReplaySession(std::ostream& out);

    ReplaySession(const ReplaySession&) = delete;
    ReplaySession& operator=(const ReplaySession&) = delete;

    // Runs one command; returns false once the window has closed. Throws
    // ScriptDry for a roll or question the script has nothing queued for.
    bool Run(const ScriptCommand& command);

    const GameEngine& Engine() const { return engine_; }
    const HeadlessWindow& Window() const { return window_; }
    std::ostream& Out() { return out_; }

private:
    std::ostream& out_;
    HeadlessWindow window_;
    ScriptedDice dice_;
    std::deque<bool> answers_;
    GameEngine engine_;
};

// Plays a script read line by line into `session`. A malformed line, or a
// roll or question the script has no draw or answer for, stops it with one
// message on `err`, "<program>: line N: ...". Returns an exit status of
// replay_runner.h.
int PlayScript(std::istream& script, ReplaySession& session, std::ostream& err, std::string_view program);

}  // namespace pentazo
