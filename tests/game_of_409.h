// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game worth 409, turn by turn, for the tests that play one through.

#pragma once

#include <array>
#include <cstdint>

#include "engine/category.h"
#include "engine/rules.h"

namespace pentazo {

// One turn: the same five faces (indices 0 to 5) drawn at all three rolls,
// and the category then scored.
struct ScriptedTurn {
    std::array<std::int32_t, kDiceCount> faces;
    Category category;

    int Selector() const { return static_cast<int>(category); }
};

// The upper section at 63 with its bonus of 35, a Pentazo, and in the last
// turn a second five of a kind that earns the Bonus Pentazo and a joker
// Chance. The total is worked out by hand, not by the engine.
inline constexpr std::array<ScriptedTurn, kCategoryCount> kGameOf409{{
    {{0, 0, 0, 1, 2}, Category::Aces},
    {{1, 1, 1, 0, 2}, Category::Twos},
    {{2, 2, 2, 0, 1}, Category::Threes},
    {{3, 3, 3, 0, 1}, Category::Fours},
    {{4, 4, 4, 0, 1}, Category::Fives},
    {{5, 5, 5, 0, 1}, Category::Sixes},
    {{5, 5, 5, 4, 3}, Category::ThreeOfAKind},
    {{1, 1, 1, 1, 0}, Category::FourOfAKind},
    {{2, 2, 4, 4, 4}, Category::FullHouse},
    {{0, 1, 2, 3, 5}, Category::SmallStraight},
    {{1, 2, 3, 4, 5}, Category::LargeStraight},
    {{3, 3, 3, 3, 3}, Category::Pentazo},
    {{2, 2, 2, 2, 2}, Category::Chance},
}};
inline constexpr int kGameOf409Total = 409;

}  // namespace pentazo
