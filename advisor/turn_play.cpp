// SPDX-License-Identifier: GPL-3.0-or-later
// Best play within a turn: holds and scores from a solved turn, and the hands a roll gives.

#include "advisor/turn_play.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>

#include "advisor/hand_scores.h"

namespace pentazo {
namespace {

// Each hand's holds: the different sets of dice it can keep, each once, by number.
const std::vector<std::vector<int>>& HoldsOfHands() {
    // Built once on first use, as a static local whose start C++ makes thread-safe. Each of a
    // hand's 2^kDiceCount masks of dice becomes the set it keeps. Dice of one face give the same
    // set, so sorting and dropping repeats leaves each hold once, in ascending set number, e.g.
    // kDiceCount + 1 holds for a five of a kind.
    static const auto holds = [] {
        const auto& sets = DiceMultisets::Get();
        std::vector<std::vector<int>> all(DiceMultisets::kHandCount);
        for (int hand = 0; hand < DiceMultisets::kHandCount; ++hand) {
            const auto faces = sets.FacesOf(hand);
            auto& mine = all[static_cast<std::size_t>(hand)];
            for (unsigned mask = 0; mask < (1u << kDiceCount); ++mask) {
                DiceMultisets::Counts counts{};
                for (std::size_t die = 0; die < kDiceCount; ++die) {
                    if (mask & (1u << die)) ++counts[static_cast<std::size_t>(faces[die])];
                }
                mine.push_back(sets.IndexOf(counts));
            }
            std::sort(mine.begin(), mine.end());
            mine.erase(std::unique(mine.begin(), mine.end()), mine.end());
        }
        return all;
    }();
    return holds;
}

// True for a five of a kind: one face's count equals the number of dice.
bool AllAlike(int hand) {
    const auto& counts = DiceMultisets::Get().CountsOf(hand);
    return std::find(counts.begin(), counts.end(), kDiceCount) != counts.end();
}

}  // namespace

int TurnPlay::SizeOf(int set) {
    const auto& counts = DiceMultisets::Get().CountsOf(set);
    return std::accumulate(counts.begin(), counts.end(), 0);
}

// Built once, on first use, for every set. A hand has no dice left to roll and gives only itself,
// with chance 1. Only hands with a chance above 0 are kept, in hand order, with the hand number
// narrowed to 8 bits.
const TurnPlay::Rolls& TurnPlay::RollsFrom(int set) {
    static const auto rolls = [] {
        const auto& sets = DiceMultisets::Get();
        const int* with = sets.WithTable();
        std::vector<Rolls> all(DiceMultisets::kSetCount);
        // Fuller sets have lower numbers: each set's rolls are the mean, over
        // the next die's face, of the rolls of the set one die fuller.
        for (int set = 0; set < DiceMultisets::kSetCount; ++set) {
            auto& mine = all[static_cast<std::size_t>(set)];
            if (set < DiceMultisets::kHandCount) {
                mine.push_back({static_cast<std::uint8_t>(set), 1.0});
                continue;
            }
            // Each face of the next die carries 1/kFaceCount of the fuller set's chances, e.g. a
            // set missing one die gives kFaceCount different hands at 1/kFaceCount each.
            std::array<double, DiceMultisets::kHandCount> chance{};
            for (int face = 0; face < kFaceCount; ++face) {
                for (const auto& [hand, p] : all[static_cast<std::size_t>(with[set * kFaceCount + face])])
                    chance[hand] += p / kFaceCount;
            }
            for (int hand = 0; hand < DiceMultisets::kHandCount; ++hand) {
                if (chance[static_cast<std::size_t>(hand)] > 0)
                    mine.push_back({static_cast<std::uint8_t>(hand), chance[static_cast<std::size_t>(hand)]});
            }
        }
        return all;
    }();
    // at() throws std::out_of_range for a number outside the sets.
    return rolls.at(static_cast<std::size_t>(set));
}

int TurnPlay::BestHold(int hand, int rollsLeft) const {
    const auto& holds = HoldsOfHands().at(static_cast<std::size_t>(hand));
    int best = holds.front();
    double bestValue = solver_.Hold(best, rollsLeft);
    // The strict comparison keeps the first of equal holds, the lowest set number; comparing the
    // first hold with itself again changes nothing.
    for (const int set : holds) {
        const double value = solver_.Hold(set, rollsLeft);
        if (value > bestValue) {
            best = set;
            bestValue = value;
        }
    }
    return best;
}

TurnScore TurnPlay::BestScore(int hand, bool jokerBanked) const {
    // The bonus is paid here only for a five of a kind on a sheet whose Pentazo holds 50, when the
    // caller has not banked it; in either case the joker scores then apply.
    const bool bonusHere = !jokerBanked && sheet_.pentazo50 && AllAlike(hand);
    const bool joker = jokerBanked || bonusHere;
    const auto& scores = HandScores::Get();
    TurnScore best;
    double bestValue = 0;
    bool found = false;
    for (const auto& rule : CategoryTable()) {
        if (sheet_.IsFilled(rule.category)) continue;
        const double value = solver_.Score(hand, rule.category, joker);
        // found, not bestValue's start of 0, lets the first open category win whatever its value;
        // the strict comparison gives ties to the earlier category in CategoryTable's order.
        if (!found || value > bestValue) {
            const int c = static_cast<int>(rule.category) - 1;
            best = {rule.category, joker ? scores.JokerPoints(c, hand) : scores.Points(c, hand), 0};
            bestValue = value;
            found = true;
        }
    }
    if (!found) throw std::logic_error("no category is open");
    if (bonusHere) best.bonus = kBonusPentazo;
    return best;
}

}  // namespace pentazo
