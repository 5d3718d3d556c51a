// SPDX-License-Identifier: GPL-3.0-or-later
// What each category scores for each of the 252 hands, plain and under the joker.

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "advisor/dice_multisets.h"
#include "engine/category.h"

namespace pentazo {

// What each category would score for each of the 252 hands, plain and under
// the joker, worked out once from the category table by the same protocol the
// engine's scoring step follows. Each category's scores are also numbered as
// a short list of distinct values, so that what follows a score is looked up
// once per value rather than once per hand.
class HandScores {
public:
    static constexpr int kMaxValues = 32;  // distinct scores of one category

    static const HandScores& Get();

    // Points for `hand` in category index `c` (0 to 12), the zero prompt's 0
    // when the dice do not qualify.
    int Points(int c, int hand) const { return points_[Slot(c, hand)]; }
    int JokerPoints(int c, int hand) const { return jokerPoints_[Slot(c, hand)]; }

    // The distinct values category `c` can score, and which of them a hand gets.
    const std::vector<int>& Values(int c) const { return values_[static_cast<std::size_t>(c)]; }
    int ValueIndex(int c, int hand) const { return valueIndex_[Slot(c, hand)]; }
    int JokerValueIndex(int c, int hand) const { return jokerValueIndex_[Slot(c, hand)]; }
    // ValueIndex for all hands of category `c`, for the solver's inner loop.
    const std::uint8_t* ValueIndexTable(int c) const { return &valueIndex_[Slot(c, 0)]; }

private:
    HandScores();
    static std::size_t Slot(int c, int hand) { return static_cast<std::size_t>(c * DiceMultisets::kHandCount + hand); }

    std::vector<int> points_;
    std::vector<int> jokerPoints_;
    std::vector<std::uint8_t> valueIndex_;
    std::vector<std::uint8_t> jokerValueIndex_;
    std::array<std::vector<int>, kCategoryCount> values_;
};

// The points a category rule gives five dice, with or without the joker: the
// joker-first rules give the joker score whatever the dice, the pattern-first
// ones only to dice that miss their pattern; dice that qualify for nothing
// score the 0 the zero prompt offers.
int PointsFor(const CategoryRule& rule, const std::array<std::int32_t, kDiceCount>& faces, bool joker);

}  // namespace pentazo
