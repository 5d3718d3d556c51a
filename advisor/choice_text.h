// SPDX-License-Identifier: GPL-3.0-or-later
// The advisor's words for dice, holds and expected scores, shared by its front ends.

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "advisor/advisor.h"

namespace pentazo {

// `value` with `decimals` digits after the separator of the language the
// words are made in (advisor/text_language.h), e.g. "254.92", "254,92".
std::string FixedPoint(double value, int decimals);
// An expected score with two decimals, e.g. "254.92".
std::string Fixed2(double value);

// The face values of dice 1 to 5 as they lie, e.g. "6 2 6 3 1".
std::string DiceText(const std::array<std::int32_t, kDiceCount>& dice);

// A hold by die numbers: "hold dice 1 3", "hold die 2", "hold nothing, roll
// all five" or "hold all five, keep the dice".
std::string HoldText(const HoldSet& held);

}  // namespace pentazo
