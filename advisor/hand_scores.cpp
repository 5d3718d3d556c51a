// SPDX-License-Identifier: GPL-3.0-or-later
// Every category's score for every hand, worked out once from the category table.

#include "advisor/hand_scores.h"

#include <algorithm>
#include <stdexcept>

namespace pentazo {

// Builds a Hand from the faces in rolled order plus their sorted face list, then keeps only the
// points of ScoreHand's result.
int PointsFor(const CategoryRule& rule, const std::array<std::int32_t, kDiceCount>& faces, bool joker) {
    const FaceTextList sorted = MakeFaceList(faces);
    const Hand hand{faces, sorted};
    // No score means a 0 given at the zero prompt.
    return ScoreHand(rule, hand, joker).points;
}

// Built once on first call; a function-local static is initialised only once even across threads,
// so every caller shares the same tables.
const HandScores& HandScores::Get() {
    static const HandScores instance;
    return instance;
}

// All four tables are flat and category-major: Slot(c, hand) is c * kHandCount + hand, so one
// category's hands sit side by side, which ValueIndexTable depends on.
HandScores::HandScores() {
    const auto& sets = DiceMultisets::Get();
    const int hands = DiceMultisets::kHandCount;
    const auto size = static_cast<std::size_t>(kCategoryCount * hands);
    points_.resize(size);
    jokerPoints_.resize(size);
    valueIndex_.resize(size);
    jokerValueIndex_.resize(size);

    for (int c = 0; c < kCategoryCount; ++c) {
        const auto& rule = CategoryTable()[static_cast<std::size_t>(c)];
        auto& values = values_[static_cast<std::size_t>(c)];
        for (int hand = 0; hand < hands; ++hand) {
            const auto faces = sets.FacesOf(hand);
            points_[Slot(c, hand)] = PointsFor(rule, faces, false);
            jokerPoints_[Slot(c, hand)] = PointsFor(rule, faces, true);
            values.push_back(points_[Slot(c, hand)]);
            values.push_back(jokerPoints_[Slot(c, hand)]);
        }
        // Plain and joker scores are pooled, so one sorted list of distinct values serves both;
        // for example, hand scores {25, 0, 0, 25} become {0, 25}.
        std::sort(values.begin(), values.end());
        values.erase(std::unique(values.begin(), values.end()), values.end());
        // The indices are stored as uint8_t, and kMaxValues caps how many a category may have.
        if (values.size() > kMaxValues) throw std::logic_error("a category scores too many distinct values");
        // Every score is in `values`, so lower_bound lands on its exact position.
        auto indexOf = [&](int points) {
            return static_cast<std::uint8_t>(std::lower_bound(values.begin(), values.end(), points) - values.begin());
        };
        for (int hand = 0; hand < hands; ++hand) {
            valueIndex_[Slot(c, hand)] = indexOf(points_[Slot(c, hand)]);
            jokerValueIndex_[Slot(c, hand)] = indexOf(jokerPoints_[Slot(c, hand)]);
        }
    }
}

}  // namespace pentazo
