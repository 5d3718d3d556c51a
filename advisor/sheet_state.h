// SPDX-License-Identifier: GPL-3.0-or-later
// The part of a score sheet that matters to the rest of the game.

#pragma once

#include <cstdint>

#include "engine/category.h"
#include "engine/rules.h"

namespace pentazo {

// What of a score sheet matters to the rest of the game: which categories are
// filled, the upper sum so far (only whether it reaches 63 matters, so it is
// capped there), and whether the five-of-a-kind category holds 50, which makes
// every later five of a kind a bonus.
struct SheetState {
    std::uint16_t filled = 0;  // bit N - 1 for category N
    int upper = 0;             // 0 to kUpperCap
    bool pentazo50 = false;

    static constexpr int kUpperCap = kUpperBonusThreshold;
    static constexpr std::uint16_t kAllFilled = (1u << kCategoryCount) - 1;
    static constexpr std::uint16_t kUpperMask = (1u << kUpperCategoryCount) - 1;

    static constexpr std::uint16_t Bit(Category c) {
        return static_cast<std::uint16_t>(1u << (static_cast<int>(c) - 1));
    }
    bool IsFilled(Category c) const { return (filled & Bit(c)) != 0; }
    bool IsComplete() const { return filled == kAllFilled; }

    // The sheet after scoring `points` in the open category `c`, and the upper
    // bonus that scoring earns (35 when it lifts the upper sum to 63).
    SheetState After(Category c, int points, int* upperBonus) const;

    // Whether the sheet after scoring `c` depends on the points scored: only
    // in the upper section (its sum) and in Pentazo (50 or 0).
    static constexpr bool PointsMatter(Category c) { return IsUpper(c) || c == Category::Pentazo; }

    // The same future under one name: the upper sum no longer matters once
    // the upper section is full or the bonus is out of reach.
    SheetState Canonical() const;

    friend bool operator==(const SheetState&, const SheetState&) = default;
};

}  // namespace pentazo
