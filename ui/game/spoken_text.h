// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says about the window: names of cells, dice and hold boxes, and the turn's news.

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_state.h"

namespace pentazo {

// A score cell by its row on the sheet and what it shows: "Chance: 17",
// "Chance: open", "Upper total: 35". An empty cell is always "open".
std::string SpokenCell(int cell, std::string_view text);

// A die by the picture it shows (nullopt for a blank die, 0 to 5 for the
// faces, 6 for the joker) and whether it is held: "Die 2: five, held",
// "Die 2: blank", "Die 2: joker".
std::string SpokenDie(int die, std::optional<int> picture, bool held);

// The hold box under a die: "Hold die 2: five", or "Hold die 2" under a blank die.
std::string SpokenHold(int die, std::optional<int> picture);

// The turn label as said aloud: "Roll #2 of 3" becomes "Roll 2 of 3".
std::string SpokenPrompt(std::string_view prompt);

// The points the dice on the table would score in `category` (1 to 13) if
// the player chose it now, as the engine would write them: 0 where they miss
// its pattern (the zero prompt).
int ScoreIfChosen(const GameState& state, int category);

// A die held or let go by a click, with what comes next:
// "Die 1: four, held. Roll 2 of 3." or "Die 1: four, not held. Roll 2 of 3."
std::string HoldNews(int die, int picture, bool held, std::string_view prompt);

// What one click of Roll/Score or one New Game brought, in a sentence or
// two that end with what comes next. Begin before the click, tell it every
// cell written and every prompt shown, then ask for the news.
class TurnNews {
public:
    void Begin(const GameState& state);
    void CellWritten(int cell, std::string_view before, std::string_view after);
    void PromptWritten() { promptWritten_ = true; }

    // After Roll/Score: "Rolled 4, 5, 5, 4, 5. Roll 2 of 3." after a roll,
    // "Full House: 25. Roll 1 of 3." after a score; empty when the click
    // changed nothing (a refused or declined score).
    std::string AfterButton(const GameState& now, std::string_view prompt) const;
    // After Game > New Game: "New game. Roll 1 of 3.", or empty when the
    // question was answered No.
    std::string AfterNewGame(std::string_view prompt) const;

private:
    GameState before_;
    std::vector<std::string> cells_;  // the cells that changed, in the order written
    bool promptWritten_ = false;
};

}  // namespace pentazo
