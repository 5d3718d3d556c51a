// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the coach's moment from the engine's state and the window.

#include "advisor/coach_moment.h"

#include <bit>

namespace pentazo {

// Each filled category sets one bit of filled. For example, four bits set means turn 5.
int CoachMoment::Turn() const { return std::popcount(position.sheet.filled) + 1; }

CoachMoment ReadMoment(const GameState& state, const GameWindow& window) {
    CoachMoment moment;
    moment.position = ReadPosition(state, window);
    // The hold boxes are numbered 1 to 5 in the window and 0 to 4 in held.
    for (int die = 1; die <= kDiceCount; ++die)
        moment.held[static_cast<std::size_t>(die - 1)] = window.HoldChecked(die);
    for (const auto& rule : CategoryTable()) {
        // Takes the first checked selector in the category table's order. checked stays empty when
        // none is checked.
        if (window.SelectorChecked(static_cast<int>(rule.category))) {
            moment.checked = rule.category;
            break;
        }
    }
    moment.game = state.GameNumber;
    return moment;
}

bool IsFresh(const Position& position) { return position.sheet.filled == 0 && position.rollStep == 1; }

}  // namespace pentazo
