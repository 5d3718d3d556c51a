#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game_state.h"

namespace pentazo {

// Every unordered set of 0 to 5 dice, numbered once, with the links the turn
// solver walks: adding one die (a re-roll, one die at a time) and removing one
// (choosing fewer dice to hold). Order of dice never matters to the rules, so
// a turn is solved over these 462 sets instead of 6^5 ordered rolls.
class DiceMultisets {
public:
    using Counts = std::array<std::uint8_t, kFaceCount>;
    static constexpr int kNone = -1;
    static constexpr int kHandCount = 252;  // hands of five dice
    static constexpr int kSetCount = 462;   // sets of 0 to 5 dice

    static const DiceMultisets& Get();

    int Count() const { return static_cast<int>(sets_.size()); }
    // Sets are numbered by falling size: the 252 hands of five dice are 0 to
    // 251, and adding a die always leads to a lower number.
    int HandCount() const { return kHandCount; }

    const Counts& CountsOf(int set) const { return sets_[static_cast<std::size_t>(set)].counts; }
    int SizeOf(int set) const { return sets_[static_cast<std::size_t>(set)].size; }
    // The set with one more die showing face index `face`; kNone for a full hand.
    int WithFace(int set, int face) const { return sets_[static_cast<std::size_t>(set)].with[static_cast<std::size_t>(face)]; }
    // The set with one die of face index `face` fewer; kNone if it has none.
    int WithoutFace(int set, int face) const {
        return sets_[static_cast<std::size_t>(set)].without[static_cast<std::size_t>(face)];
    }
    // The links as flat arrays of kSetCount x kFaceCount, for the solver's
    // inner loops.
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
        std::array<int, kFaceCount> with{};
        std::array<int, kFaceCount> without{};
    };
    static int Key(const Counts& counts);

    std::vector<Entry> sets_;
    std::vector<int> with_;
    std::vector<int> without_;
    std::vector<int> byKey_;
    std::vector<double> rollChance_;
};

}  // namespace pentazo
