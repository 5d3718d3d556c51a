// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's words: the advice of a moment, the decisions of a game, the review.

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "advisor/coach.h"

namespace pentazo {

// Hundredths of a point as a number with two decimals, e.g. "1.37".
std::string CentsText(int cents);

// A hold with the faces it keeps, e.g. "hold dice 1 3 (6 6)".
std::string HoldWithFaces(const HoldSet& held, const std::array<std::int32_t, kDiceCount>& dice);

// A category with the points it takes now, e.g. "Six (18)".
std::string CategoryWithPoints(const CategoryChoice& choice);

// What a decision did, e.g. "Turn 3, roll 2: hold dice 1 3 (6 6)" or
// "Turn 3, score: Six (18)", and what was best instead.
std::string DecisionText(const Decision& decision);
std::string BestText(const Decision& decision);

// The lines are plain text, one thought a line, for the eye and for a screen
// reader alike; ranked lists keep their numbers in columns.
std::string AdviceText(const Advice& advice);
std::string DecisionsText(const std::vector<Decision>& decisions, int givenAwayCents, int openedInTurn);
std::string ReviewText(const std::optional<GameReview>& review);

// How many holds the advice ranks.
inline constexpr std::size_t kHoldsShown = 5;

}  // namespace pentazo
