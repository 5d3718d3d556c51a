// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a position from the engine's state and the window's cells.

#include "advisor/position.h"

#include <algorithm>

#include "engine/category.h"
#include "engine/rules.h"

namespace pentazo {

// A category counts as filled when its window cell shows text; its points come from the engine
// state.
Position ReadPosition(const GameState& state, const GameWindow& window) {
    Position position;
    int upperSum = 0;
    for (const auto& rule : CategoryTable()) {
        const int n = static_cast<int>(rule.category);
        if (window.CellText(n).empty()) continue;
        // rule.slot points to the GameState member that holds this category's score.
        const int points = state.*rule.slot;
        position.sheet.filled = static_cast<std::uint16_t>(position.sheet.filled | SheetState::Bit(rule.category));
        position.banked += points;
        if (IsUpper(rule.category)) upperSum += points;
    }
    // The stored upper sum is capped, but the bonus below is judged on the uncapped sum.
    position.sheet.upper = std::min(upperSum, SheetState::kUpperCap);
    position.sheet.pentazo50 = state.PentazoScore == kPentazoScore;
    if (upperSum >= kUpperBonusThreshold) position.banked += kUpperBonus;
    // Five-of-a-kind bonuses are banked apart from the category scores.
    position.banked += state.BonusPentazoTotal;
    position.rollStep = state.RollStep;
    position.dice = state.DieFace;
    position.joker = state.JokerActive;
    return position;
}

}  // namespace pentazo
