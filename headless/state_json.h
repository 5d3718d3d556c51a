// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the game and the window as pentazo-replay's JSON lines.

#pragma once

#include <string>

#include "engine/game_state.h"
#include "headless/headless_window.h"

namespace pentazo {

// The game and the window in one JSON object (one line), as `state` prints it.
std::string StateJson(const GameState& state, const HeadlessWindow& window);

// One line for a message box: text, kind, buttons and the answer given.
std::string BoxJson(const BoxRecord& box);

}  // namespace pentazo
