// SPDX-License-Identifier: GPL-3.0-or-later
// Checks a running session against the rules after every event, whatever the front end.

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "tests/robust/window_view.h"

namespace pentazo {

// What the player did, as far as the driver knows it. `Look` is anything that
// must leave the game alone (the history, About, help); `Other` stands for an
// input whose effect the driver cannot tell (a key press, a click on the menu
// bar).
enum class PlayerEvent { Click, Die, Pick, NewGame, Close, Look, Other };

// Watches one run of the program from its start and checks, after each event
// and at each message box, the rules a player can see being kept: the turn's
// visible state, the score sheet and its totals, the bonus, the history grid.
// The game state is optional: a front end that cannot show it still gets
// every check made on what the window shows.
class InvariantChecker {
public:
    // The program as it starts; checks that it starts as it must.
    void Start(WindowView view, const GameState* state);
    // A message box as it opens, with the window and the game behind it.
    void OnBox(const std::string& text, WindowView view, const GameState* state);
    // The window and the game once an event has been handled in full.
    void AfterEvent(PlayerEvent event, WindowView view, const GameState* state);

    // What went wrong since the last call, one sentence each.
    std::vector<std::string> TakeFailures();

    long GamesFinished() const { return gamesFinished_; }
    long BoxesSeen() const { return boxesSeen_; }
    long BonusesSeen() const { return bonusesSeen_; }

private:
    struct Snapshot {
        WindowView view;
        std::optional<GameState> state;
    };
    // The game-over box has been seen; its column is due at the next rest.
    struct PendingColumn {
        HistoryColumn column;
        std::optional<int> gameNumber;
    };

    void Fail(std::string what);
    void CheckSheet(const Snapshot& now, bool atRest);
    void CheckSheetChange(const Snapshot& before, const Snapshot& now, bool bonusBox);
    void CheckTurn(const Snapshot& now);
    void CheckStateChange(PlayerEvent event, const Snapshot& before, const Snapshot& now);
    void CheckPlayerOnlyChange(PlayerEvent event, const Snapshot& before, const Snapshot& now);
    void CheckHistory(const Snapshot& now);
    void CheckBox(const std::string& text, const Snapshot& now);

    using SnapshotPtr = std::shared_ptr<const Snapshot>;
    static SnapshotPtr Take(WindowView view, const GameState* state);

    SnapshotPtr last_;      // the latest snapshot, at rest or at a box
    SnapshotPtr lastRest_;  // the latest snapshot after a whole event
    std::map<int, HistoryColumn> written_;
    std::optional<PendingColumn> pending_;
    std::vector<std::string> failures_;
    long gamesFinished_ = 0;
    long boxesSeen_ = 0;
    long bonusesSeen_ = 0;
};

}  // namespace pentazo
