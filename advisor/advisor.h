// SPDX-License-Identifier: GPL-3.0-or-later
// The advisor: the choices of a position ranked, best first, with the final score each leads to.

#pragma once

#include <array>
#include <optional>
#include <vector>

#include "advisor/position.h"
#include "advisor/turn_solver.h"

namespace pentazo {

// Dice to hold before the next roll, by die position 1 to 5 as they lie.
using HoldSet = std::array<bool, kDiceCount>;

struct HoldChoice {
    HoldSet held{};
    double expected = 0;  // final score expected with best play after it
};

struct CategoryChoice {
    Category category{};
    int points = 0;
    double expected = 0;
};

// Ranks the choices of a position, best first, by the final score they lead
// to when the rest of the game is played to the given future (the optimal
// table, or nothing at all for a player who looks only at this turn).
class Advisor {
public:
    explicit Advisor(TurnSolver::Future future) : future_(std::move(future)) {}

    // Before roll 2 or 3: every different hold once, under the lowest die
    // numbers that make it.
    std::vector<HoldChoice> RankHolds(const Position& position);
    // Before roll 2 or 3: the final score expected after holding `held`.
    double HoldValue(const Position& position, const HoldSet& held);
    // At the scoring step: every open category.
    std::vector<CategoryChoice> RankCategories(const Position& position);
    // The final score expected from a position before its first roll.
    double ExpectedAtStart(const Position& position);

private:
    const TurnSolver& SolveFor(const SheetState& sheet);
    // The solved turn for a hold decision, and the rolls it leaves.
    const TurnSolver& SolveForHold(const Position& position, int& rollsLeft);

    TurnSolver::Future future_;
    TurnSolver solver_;
    std::optional<SheetState> solved_;
};

}  // namespace pentazo
