// SPDX-License-Identifier: GPL-3.0-or-later
// Playing one whole game through the real engine, every decision taken by a player.

#pragma once

#include "advisor/player.h"
#include "engine/dice_source.h"

namespace pentazo {

// How one finished game went, as its history column records it.
struct GameResult {
    int total = 0;
    bool upperBonus = false;
    int pentazoBonus = 0;  // the five-of-a-kind bonuses, in points
};

// Plays one whole game through the real engine on a headless window, every
// decision taken by `player`, every zero prompt answered Yes.
GameResult PlayGame(Player& player, DiceSource& dice);

}  // namespace pentazo
