// SPDX-License-Identifier: GPL-3.0-or-later
// A moment of play as the coach reads it: the position, and the hold boxes and
// category selector as the player has set them.

#pragma once

#include <optional>

#include "advisor/advisor.h"
#include "advisor/position.h"
#include "engine/category.h"
#include "engine/game_state.h"
#include "engine/game_window.h"

namespace pentazo {

// What the player has in front of them at one moment: the position as the
// advisor reads it, and the hold boxes and the category selector as set.
struct CoachMoment {
    Position position;
    HoldSet held{};
    std::optional<Category> checked;
    int game = 1;

    // The turn of the game, 1 to 13: the categories filled, plus one.
    int Turn() const;
};

// Reads a moment from the engine's state and the window, the position as
// pentazo-advisor hint reads it.
CoachMoment ReadMoment(const GameState& state, const GameWindow& window);

// A fresh sheet before its first roll: a game that has not begun.
bool IsFresh(const Position& position);

}  // namespace pentazo
