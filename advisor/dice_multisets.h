// SPDX-License-Identifier: GPL-3.0-or-later
// Unordered sets of up to five dice, numbered, with the links the turn solver walks.

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/game_state.h"

namespace pentazo {

// Every unordered set of 0 to 5 dice, numbered once, with the links the turn
// solver walks: adding one die (a re-roll, one die at a time) and removing one
// (choosing fewer dice to hold). Order of dice never matters to the rules, so
// a turn is solved over these 462 sets instead of 6^5 ordered rolls.
//
// Sets are numbered by falling size: the 252 hands of five dice are 0 to 251,
// and adding a die always leads to a lower number.
class DiceMultisets {
public:
    using Counts = std::array<std::uint8_t, kFaceCount>;
    static constexpr int kNone = -1;
    static constexpr int kHandCount = 252;  // hands of five dice
    static constexpr int kSetCount = 462;   // sets of 0 to 5 dice

    static const DiceMultisets& Get();

    const Counts& CountsOf(int set) const { return sets_[static_cast<std::size_t>(set)].counts; }
    // The links, kFaceCount per set: entry set * kFaceCount + face is the set
    // with one more die showing `face` (kNone for a full hand), or one fewer
    // (kNone if it has none).
    const int* WithTable() const { return with_.data(); }
    const int* WithoutTable() const { return without_.data(); }

    int IndexOf(const Counts& counts) const;
    int IndexOfFaces(const std::array<std::int32_t, kDiceCount>& faces) const;
    // Chance that five fresh dice show hand `hand` (0 to 251).
    double RollChance(int hand) const { return rollChance_[static_cast<std::size_t>(hand)]; }
    // Five face indices in ascending order for a full hand.
    std::array<std::int32_t, kDiceCount> FacesOf(int hand) const;

private:
    DiceMultisets();

    struct Entry {
        Counts counts{};
        int size = 0;
    };
    static int Key(const Counts& counts);

    std::vector<Entry> sets_;
    std::vector<int> with_;
    std::vector<int> without_;
    std::vector<int> byKey_;
    std::vector<double> rollChance_;
};

}  // namespace pentazo
