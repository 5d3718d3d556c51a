// SPDX-License-Identifier: GPL-3.0-or-later
// The turn solver's backward pass over scores, holds and rolls.

#include "advisor/turn_solver.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

#include "advisor/hand_scores.h"
#include "engine/rules.h"

namespace pentazo {
namespace {

// The table runs these loops half a million times each. The sanitizer builds
// leave them uninstrumented (and call nothing from them, which they would not
// inline) so that they still build the whole table in seconds; the plain
// build's tests check them. They work on one solver's own arrays, which no
// other thread sees.
#if defined(__GNUC__) || defined(__clang__)
#define PENTAZO_UNSANITIZED __attribute__((no_sanitize("address", "undefined", "thread")))
#else
#define PENTAZO_UNSANITIZED
#endif

constexpr double kNever = -std::numeric_limits<double>::infinity();

Category CategoryAt(int c) { return static_cast<Category>(c + 1); }

// The links to one die fewer, with "none" sent to the spare entry. Made once,
// outside the uninstrumented loops, where ThreadSanitizer sees the guard of
// its first use.
const int* FewerLinks() {
    static const std::vector<int> fewer = [] {
        const int* without = DiceMultisets::Get().WithoutTable();
        std::vector<int> links(without, without + DiceMultisets::kSetCount * kFaceCount);
        for (int& link : links) {
            if (link == DiceMultisets::kNone) link = DiceMultisets::kSetCount;
        }
        return links;
    }();
    return fewer.data();
}

}  // namespace

void TurnSolver::Solve(const SheetState& sheet, const Future& future) {
    if (sheet.IsComplete()) throw std::logic_error("no turn is left on a full sheet");
    open_ = static_cast<std::uint16_t>(~sheet.filled & SheetState::kAllFilled);
    const auto& scores = HandScores::Get();
    for (int c = 0; c < kCategoryCount; ++c) {
        if (!(open_ & (1u << c))) continue;
        const auto& values = scores.Values(c);
        const bool pointsMatter = SheetState::PointsMatter(CategoryAt(c));
        const double same = pointsMatter ? 0.0 : future(sheet, CategoryAt(c), values.front());
        for (std::size_t i = 0; i < values.size(); ++i) {
            afterScore_[static_cast<std::size_t>(c)][i] =
                values[i] + (pointsMatter ? future(sheet, CategoryAt(c), values[i]) : same);
        }
    }
    ScoreHands(sheet);
    RollBack(scored_.data(), hold1_, best1_);
    RollBack(best1_.data(), hold2_, best2_);

    const auto& sets = DiceMultisets::Get();
    start_ = 0;
    for (int hand = 0; hand < DiceMultisets::kHandCount; ++hand) {
        start_ += sets.RollChance(hand) * best2_[static_cast<std::size_t>(hand)];
    }
}

PENTAZO_UNSANITIZED void TurnSolver::ScoreHands(const SheetState& sheet) {
    const auto& scores = HandScores::Get();
    scored_.fill(kNever);
    double* scored = scored_.data();
    for (int c = 0; c < kCategoryCount; ++c) {
        if (!(open_ & (1u << c))) continue;
        const double* after = afterScore_[static_cast<std::size_t>(c)].data();
        const std::uint8_t* valueIndex = scores.ValueIndexTable(c);
        for (int hand = 0; hand < DiceMultisets::kHandCount; ++hand) {
            const double value = after[valueIndex[hand]];
            scored[hand] = scored[hand] < value ? value : scored[hand];
        }
    }
    if (!sheet.pentazo50) return;

    // A five of a kind after the last roll: the bonus, then any open category
    // at its joker score.
    const auto& sets = DiceMultisets::Get();
    for (int face = 0; face < kFaceCount; ++face) {
        DiceMultisets::Counts counts{};
        counts[static_cast<std::size_t>(face)] = kDiceCount;
        const int hand = sets.IndexOf(counts);
        double best = kNever;
        for (int c = 0; c < kCategoryCount; ++c) {
            if (open_ & (1u << c))
                best = std::max(best, afterScore_[static_cast<std::size_t>(c)][scores.JokerValueIndex(c, hand)]);
        }
        scored_[static_cast<std::size_t>(hand)] = kBonusPentazo + best;
    }
}

PENTAZO_UNSANITIZED void TurnSolver::RollBack(const double* next, SetValues& holdValues, SetValues& bestValues) {
    const int* fewerLinks = FewerLinks();
    const int* with = DiceMultisets::Get().WithTable();
    double* hold = holdValues.data();
    double* best = bestValues.data();
    // Rolling the free dice one at a time: a set with k dice is worth the mean,
    // over the next die's face, of the set with k + 1.
    std::copy(next, next + DiceMultisets::kHandCount, hold);
    for (int set = DiceMultisets::kHandCount; set < DiceMultisets::kSetCount; ++set) {
        const int* links = with + set * kFaceCount;
        double sum = 0;
        for (int face = 0; face < kFaceCount; ++face) sum += hold[links[face]];
        hold[set] = sum / kFaceCount;
    }
    // The best hold within a set is itself or the best within a set one die
    // smaller; smaller sets have higher numbers, so walk downwards.
    best[DiceMultisets::kSetCount] = kNever;
    for (int set = DiceMultisets::kSetCount - 1; set >= 0; --set) {
        const int* links = fewerLinks + set * kFaceCount;
        double value = hold[set];
        for (int face = 0; face < kFaceCount; ++face) {
            const double smaller = best[links[face]];
            value = value < smaller ? smaller : value;
        }
        best[set] = value;
    }
}

double TurnSolver::Hand(int hand, int rollsLeft) const {
    const auto h = static_cast<std::size_t>(hand);
    switch (rollsLeft) {
        case 0: return scored_[h];
        case 1: return best1_[h];
        case 2: return best2_[h];
        default: throw std::out_of_range("rolls left must be 0 to 2");
    }
}

double TurnSolver::Hold(int set, int rollsLeft) const {
    const auto s = static_cast<std::size_t>(set);
    switch (rollsLeft) {
        case 1: return hold1_[s];
        case 2: return hold2_[s];
        default: throw std::out_of_range("holds are chosen with 1 or 2 rolls left");
    }
}

double TurnSolver::Score(int hand, Category c, bool joker) const {
    const int index = static_cast<int>(c) - 1;
    if (!(open_ & (1u << index))) throw std::logic_error("category is filled");
    const auto& scores = HandScores::Get();
    const int value = joker ? scores.JokerValueIndex(index, hand) : scores.ValueIndex(index, hand);
    return afterScore_[static_cast<std::size_t>(index)][static_cast<std::size_t>(value)];
}

}  // namespace pentazo
