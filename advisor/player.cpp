// SPDX-License-Identifier: GPL-3.0-or-later
// The advised player and the five-of-a-kind chaser.

#include "advisor/player.h"

#include "advisor/hand_scores.h"

namespace pentazo {

// Takes the first entry of the advisor's ranking, so the ranking must not be empty.
HoldSet AdvisedPlayer::Holds(const Position& position) { return advisor_.RankHolds(position).front().held; }

Category AdvisedPlayer::Choose(const Position& position) { return advisor_.RankCategories(position).front().category; }

HoldSet ChasingPlayer::Holds(const Position& position) {
    std::array<int, kFaceCount> counts{};
    for (auto face : position.dice) ++counts[static_cast<std::size_t>(face)];
    int chased = 0;
    // The >= lets a later face with an equal count replace an earlier one, so ties go to the
    // higher face.
    for (int face = 1; face < kFaceCount; ++face) {
        if (counts[static_cast<std::size_t>(face)] >= counts[static_cast<std::size_t>(chased)]) chased = face;
    }
    HoldSet held{};
    for (std::size_t die = 0; die < kDiceCount; ++die) held[die] = position.dice[die] == chased;
    return held;
}

// Strict > keeps the first open category in table order on a tie. Starting at -1 means an open
// category scoring 0 is still taken. With none open, the value-initialised Category is returned.
Category ChasingPlayer::Choose(const Position& position) {
    const auto& scores = HandScores::Get();
    const int hand = DiceMultisets::Get().IndexOfFaces(position.dice);
    Category best{};
    int bestPoints = -1;
    for (const auto& rule : CategoryTable()) {
        if (position.sheet.IsFilled(rule.category)) continue;
        // Categories are numbered from 1, while HandScores indexes them from 0.
        const int c = static_cast<int>(rule.category) - 1;
        const int points = position.joker ? scores.JokerPoints(c, hand) : scores.Points(c, hand);
        if (points > bestPoints) {
            best = rule.category;
            bestPoints = points;
        }
    }
    return best;
}

TurnSolver::Future NoFuture() {
    return [](const SheetState&, Category, int) { return 0.0; };
}

}  // namespace pentazo
