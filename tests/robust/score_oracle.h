// SPDX-License-Identifier: GPL-3.0-or-later
// An independent oracle for category scores, used by the rule checker.

#pragma once

#include <array>
#include <cstdint>

#include "engine/game_state.h"

namespace pentazo {

// The score a category must receive for these dice, worked out from face
// counts alone so that the checks do not lean on the engine's own tables.
// Zero means the dice do not qualify and the category is zeroed only after a
// Yes to its prompt.
int ExpectedScore(int category, const std::array<std::int32_t, kDiceCount>& faces, bool joker);

// The highest score a category can ever hold.
int MaxScore(int category);

}  // namespace pentazo
