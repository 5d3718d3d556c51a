// SPDX-License-Identifier: GPL-3.0-or-later
// One turn solved: the value of every hand, hold and score, given what follows.

#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "advisor/dice_multisets.h"
#include "advisor/hand_scores.h"
#include "advisor/sheet_state.h"

namespace pentazo {

// One turn played as well as possible: three rolls, holds before the second
// and the third, then one open category scored. Values are expected points
// from here to the end of the game, given what any score leads to.
class TurnSolver {
public:
    // Beyond the points themselves, what scoring `points` in `c` on `sheet`
    // is worth: the upper bonus it earns and the later turns. It may depend
    // on the points only where SheetState::PointsMatter.
    using Future = std::function<double(const SheetState& sheet, Category c, int points)>;

    static constexpr int kRolls = 3;

    // Solves the turn of an incomplete sheet.
    void Solve(const SheetState& sheet, const Future& future);

    // Before the first roll.
    double Start() const { return start_; }
    // The five dice `hand` with `rollsLeft` (0 to 2) rolls still to come.
    double Hand(int hand, int rollsLeft) const;
    // Holding the dice `set` and rolling the others, with `rollsLeft` (1 or
    // 2) rolls to come, this one included. Holding all five keeps the dice.
    double Hold(int set, int rollsLeft) const;
    // Scoring `hand` in the open category `c`, under the joker or not; the
    // joker's bonus itself is not included.
    double Score(int hand, Category c, bool joker) const;

private:
    // The best holds carry one more entry, never chosen, where sets with no
    // die of a face point for "one fewer".
    using SetValues = std::array<double, DiceMultisets::kSetCount + 1>;
    void ScoreHands(const SheetState& sheet);
    // From what the dice are worth with n rolls left to holding and the best
    // hold with n + 1 rolls left.
    static void RollBack(const double* next, SetValues& hold, SetValues& best);

    std::uint16_t open_ = 0;
    std::array<std::array<double, HandScores::kMaxValues>, kCategoryCount> afterScore_{};
    std::array<double, DiceMultisets::kHandCount> scored_{};
    SetValues hold1_{}, best1_{}, hold2_{}, best2_{};
    double start_ = 0;
};

}  // namespace pentazo
