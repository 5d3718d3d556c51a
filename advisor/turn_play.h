// SPDX-License-Identifier: GPL-3.0-or-later
// One turn played the best way from a solved turn: the hold for each hand, the
// category for each final hand, and what the dice can do after a hold.

#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "advisor/dice_multisets.h"
#include "advisor/sheet_state.h"
#include "advisor/turn_solver.h"

namespace pentazo {

// What scoring a final hand the best way gives.
struct TurnScore {
    Category category{};
    int points = 0;
    // The five-of-a-kind bonus the last roll earns; 0 when it earns none, or
    // when it was banked before this score was chosen.
    int bonus = 0;
};

// Best play within one turn, read from a turn solved for its sheet. Ties
// between choices worth the same go to the first in a fixed order: holds by
// the number of the set they keep, categories down the sheet; that is one
// best play among equals, which changes no average.
class TurnPlay {
public:
    using Rolls = std::vector<std::pair<std::uint8_t, double>>;

    TurnPlay(const TurnSolver& solver, const SheetState& sheet) : solver_(solver), sheet_(sheet) {}

    // The set of dice to hold from `hand` with `rollsLeft` (1 or 2) rolls to come.
    int BestHold(int hand, int rollsLeft) const;
    // The category to score `hand` in after the last roll. `jokerBanked`: the
    // five-of-a-kind bonus was paid already and the joker scores apply (the
    // scoring step of a position); otherwise a five of a kind on a sheet
    // whose Pentazo holds its score earns the bonus here.
    TurnScore BestScore(int hand, bool jokerBanked = false) const;

    // The hands rolling the dice missing from `set` can give, with their chances.
    static const Rolls& RollsFrom(int set);
    // How many dice a set holds.
    static int SizeOf(int set);

private:
    const TurnSolver& solver_;
    SheetState sheet_;
};

}  // namespace pentazo
