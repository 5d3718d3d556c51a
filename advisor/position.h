// SPDX-License-Identifier: GPL-3.0-or-later
// A moment of play as the advisor sees it: the sheet, points banked, the dice.

#pragma once

#include <array>
#include <cstdint>

#include "advisor/sheet_state.h"
#include "engine/game_state.h"
#include "engine/game_window.h"
#include "engine/rules.h"

namespace pentazo {

// A moment of play as the advisor needs it, read from the engine's state and
// the window's cells (which say which categories are filled).
struct Position {
    SheetState sheet;
    // Points already won: categories, five-of-a-kind bonuses, and the upper
    // bonus once the upper sum has reached it.
    int banked = 0;
    int rollStep = 1;  // 1 to 3: that roll is next; 4: the scoring step
    std::array<std::int32_t, kDiceCount> dice{};
    bool joker = false;

    // Rolls still to come this turn: 3 before roll 1, 0 at the scoring step.
    int RollsLeft() const { return kScoringStep - rollStep; }
};

Position ReadPosition(const GameState& state, const GameWindow& window);

}  // namespace pentazo
