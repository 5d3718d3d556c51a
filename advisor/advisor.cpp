// SPDX-License-Identifier: GPL-3.0-or-later
// Ranking the holds and categories of a position by the final score each leads to.

#include "advisor/advisor.h"

#include <algorithm>
#include <stdexcept>

#include "advisor/dice_multisets.h"
#include "advisor/hand_scores.h"

namespace pentazo {
namespace {

// The set of dice a hold keeps, as the turn solver numbers it.
int HeldSet(const Position& position, const HoldSet& held) {
    // Counts how many held dice show each face, so holds that keep the same faces on different
    // dice get one index. For example, with dice showing 4 2 4, holding die 1 alone or die 3 alone
    // gives the same counts and so the same set.
    DiceMultisets::Counts counts{};
    for (std::size_t die = 0; die < kDiceCount; ++die) {
        if (held[die]) ++counts[static_cast<std::size_t>(position.dice[die])];
    }
    return DiceMultisets::Get().IndexOf(counts);
}

}  // namespace

// The solver is re-run only when the sheet differs from the one last solved. RankHolds and
// HoldValue, called at the same moment, reuse one solution.
const TurnSolver& Advisor::SolveFor(const SheetState& sheet) {
    // The three decisions of a turn share one sheet; solve it once.
    if (!solved_ || !(*solved_ == sheet)) {
        solver_.Solve(sheet, future_);
        solved_ = sheet;
    }
    return solver_;
}

const TurnSolver& Advisor::SolveForHold(const Position& position, int& rollsLeft) {
    // Throws unless one or two rolls are left, so a hold is never valued at the first roll or at
    // the scoring step.
    rollsLeft = position.RollsLeft();
    if (rollsLeft != 1 && rollsLeft != 2) throw std::logic_error("holds are chosen before roll 2 or 3 only");
    return SolveFor(position.sheet);
}

std::vector<HoldChoice> Advisor::RankHolds(const Position& position) {
    int rollsLeft = 0;
    const auto& solver = SolveForHold(position, rollsLeft);

    std::vector<HoldChoice> choices;
    // Marks each multiset index already listed, so that each distinct hold appears only once.
    std::vector<bool> seen(DiceMultisets::kSetCount, false);
    // Walks all 32 subsets of the five dice in ascending mask order, and keeps the first mask that
    // reaches each set. With five different faces all 32 holds stay; with five equal faces only 6
    // stay, one for each count from 0 to 5.
    for (unsigned mask = 0; mask < (1u << kDiceCount); ++mask) {
        HoldSet held{};
        for (std::size_t die = 0; die < kDiceCount; ++die) held[die] = (mask & (1u << die)) != 0;
        const int set = HeldSet(position, held);
        if (seen[static_cast<std::size_t>(set)]) continue;
        seen[static_cast<std::size_t>(set)] = true;
        // The solver's value for the held set is added to position.banked to give the expected
        // final score.
        choices.push_back({held, position.banked + solver.Hold(set, rollsLeft)});
    }
    // Sorted best first; the stable sort keeps ties in mask order.
    std::stable_sort(choices.begin(), choices.end(),
                     [](const HoldChoice& a, const HoldChoice& b) { return a.expected > b.expected; });
    return choices;
}

double Advisor::HoldValue(const Position& position, const HoldSet& held) {
    int rollsLeft = 0;
    const auto& solver = SolveForHold(position, rollsLeft);
    return position.banked + solver.Hold(HeldSet(position, held), rollsLeft);
}

std::vector<CategoryChoice> Advisor::RankCategories(const Position& position) {
    // Throws unless no rolls are left.
    if (position.RollsLeft() != 0) throw std::logic_error("categories are chosen after roll 3 only");
    const auto& solver = SolveFor(position.sheet);
    const int hand = DiceMultisets::Get().IndexOfFaces(position.dice);
    const auto& scores = HandScores::Get();

    std::vector<CategoryChoice> choices;
    for (const auto& rule : CategoryTable()) {
        if (position.sheet.IsFilled(rule.category)) continue;
        // Categories are numbered from 1, while the score tables index them from 0.
        const int c = static_cast<int>(rule.category) - 1;
        // In a joker position, every open category is scored with its joker points.
        const int points = position.joker ? scores.JokerPoints(c, hand) : scores.Points(c, hand);
        choices.push_back({rule.category, points, position.banked + solver.Score(hand, rule.category, position.joker)});
    }
    std::stable_sort(choices.begin(), choices.end(),
                     [](const CategoryChoice& a, const CategoryChoice& b) { return a.expected > b.expected; });
    return choices;
}

double Advisor::ExpectedAtStart(const Position& position) {
    // On a full sheet the game is over: banked is the final score, and nothing is solved.
    if (position.sheet.IsComplete()) return position.banked;
    return position.banked + SolveFor(position.sheet).Start();
}

}  // namespace pentazo
