// SPDX-License-Identifier: GPL-3.0-or-later
// End games small enough to play out in full: every ordered roll, every hold
// of die positions, every open category. The advisor's table must agree.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "advisor/value_table.h"
#include "engine/category.h"
#include "engine/game_engine.h"

namespace pentazo {
namespace {

using Dice = std::array<std::int32_t, kDiceCount>;

// Expected points to the end of the game by exhaustive play, memoised by sheet.
class BruteForce {
public:
    double Game(const SheetState& sheet) {
        if (sheet.filled == SheetState::kAllFilled) return 0;
        const auto key = std::make_tuple(sheet.filled, sheet.upper, sheet.pentazo50);
        if (const auto found = games_.find(key); found != games_.end()) return found->second;
        const double value = Turn(sheet);
        games_[key] = value;
        return value;
    }

private:
    // The dice's counts of each face as a base-6 number (no count exceeds
    // five): equal hands, in any order, share a slot.
    static constexpr std::array<int, kFaceCount + 1> kFaceWeights{1, 6, 36, 216, 1296, 7776, 46656};
    static constexpr int kKeys = kFaceWeights[kFaceCount];
    static_assert(kDiceCount < 6 && kFaceCount == 6);
    static int Key(const Dice& dice) { return HeldKey(dice, (1u << kDiceCount) - 1); }

    // The faces of the dice in `held` alone, keyed as above: the count of
    // kept dice is the sum of the key's digits, so keys of different sizes
    // never meet.
    static int HeldKey(const Dice& dice, unsigned held) {
        int key = 0;
        for (std::size_t die = 0; die < kDiceCount; ++die) {
            if (held & (1u << die)) key += kFaceWeights[static_cast<std::size_t>(dice[die])];
        }
        return key;
    }

    double Turn(const SheetState& sheet) {
        const double unknown = std::numeric_limits<double>::quiet_NaN();
        std::array<std::vector<double>, 3> memo;
        for (auto& level : memo) level.assign(kKeys, unknown);
        // The mean of a reroll depends on which faces are kept, not on where
        // they lie: it is worked out in full once for each kept set of faces
        // and number of rolls left after it, then looked up for every hold of
        // positions that keeps the same faces.
        std::array<std::vector<double>, 2> rerolls;
        for (auto& level : rerolls) level.assign(kKeys, unknown);
        // rollsLeft 0: score the dice; otherwise the best of the 32 holds.
        auto value = [&](auto& self, const Dice& dice, int rollsLeft) -> double {
            double& slot = memo[static_cast<std::size_t>(rollsLeft)][static_cast<std::size_t>(Key(dice))];
            if (!std::isnan(slot)) return slot;
            if (rollsLeft == 0) return slot = Score(sheet, dice);
            double best = -1;
            for (unsigned held = 0; held < 32; ++held) {
                double& mean =
                    rerolls[static_cast<std::size_t>(rollsLeft - 1)][static_cast<std::size_t>(HeldKey(dice, held))];
                if (std::isnan(mean)) {
                    mean = Reroll(dice, held, [&](const Dice& next) { return self(self, next, rollsLeft - 1); });
                }
                best = std::max(best, mean);
            }
            return slot = best;
        };
        return Reroll(Dice{}, 0, [&](const Dice& first) { return value(value, first, 2); });
    }

    // Mean of `f` over every ordered outcome of the dice not in `held`.
    template <typename F>
    static double Reroll(const Dice& dice, unsigned held, F f) {
        std::vector<std::size_t> free;
        for (std::size_t die = 0; die < kDiceCount; ++die) {
            if (!(held & (1u << die))) free.push_back(die);
        }
        const int outcomes = static_cast<int>(std::pow(kFaceCount, free.size()));
        double sum = 0;
        for (int outcome = 0; outcome < outcomes; ++outcome) {
            Dice next = dice;
            int rest = outcome;
            for (auto die : free) {
                next[die] = rest % kFaceCount;
                rest /= kFaceCount;
            }
            sum += f(next);
        }
        return sum / outcomes;
    }

    double Score(const SheetState& sheet, const Dice& dice) {
        const FaceTextList sorted = MakeFaceList(dice);
        const Hand hand{dice, sorted};
        const bool joker = sheet.pentazo50 && IsFiveOfAKind(dice);
        double best = -1;
        for (const auto& rule : CategoryTable()) {
            const auto bit = static_cast<std::uint16_t>(1u << (static_cast<int>(rule.category) - 1));
            if (sheet.filled & bit) continue;
            int points = 0;
            if (joker && rule.order == JokerOrder::JokerFirst) {
                points = rule.jokerScore;
            } else if (rule.qualifies(hand)) {
                points = rule.patternScore(hand);
            } else if (joker && rule.order == JokerOrder::PatternFirst) {
                points = rule.jokerScore;
            }
            SheetState next{static_cast<std::uint16_t>(sheet.filled | bit), sheet.upper, sheet.pentazo50};
            int bonus = 0;
            if (IsUpper(rule.category)) {
                next.upper = std::min(63, sheet.upper + points);
                if (sheet.upper < 63 && next.upper == 63) bonus = 35;
            }
            if (rule.category == Category::Pentazo) next.pentazo50 = points == 50;
            best = std::max(best, points + bonus + Game(next));
        }
        return best + (joker ? 100 : 0);
    }

    std::map<std::tuple<std::uint16_t, int, bool>, double> games_;
};

std::uint16_t AllBut(const std::vector<Category>& open) {
    std::uint16_t filled = SheetState::kAllFilled;
    for (auto c : open) filled = static_cast<std::uint16_t>(filled & ~SheetState::Bit(c));
    return filled;
}

struct EndGame {
    const char* name;
    std::vector<Category> open;
    int upper;
    bool pentazo50;
};

using enum Category;

const EndGame kEndGames[] = {
    {"OnlyChance", {Chance}, 63, false},
    {"OnlyPentazo", {Pentazo}, 20, false},
    {"SixesForTheUpperBonus", {Sixes}, 40, false},
    {"UpperBonusOutOfReach", {Fives, Pentazo}, 30, false},
    {"AcesOneShortOfTheBonus", {Aces}, 62, true},
    {"JokerIntoFoursOrChance", {Fours, Chance}, 55, true},
    {"JokerIntoAStraight", {SmallStraight, LargeStraight}, 0, true},
    {"PentazoGivenZeroNoJoker", {FullHouse, FourOfAKind}, 63, false},
    {"PentazoOpenBesideThrees", {Pentazo, Threes}, 55, false},
    {"UpperFullThreeOfAKindAndChance", {ThreeOfAKind, Chance}, 12, true},
};

// Test names and failures show the case's name, not its bytes.
void PrintTo(const EndGame& c, std::ostream* os) { *os << c.name; }

class BruteForceEndGame : public testing::TestWithParam<EndGame> {};

TEST_P(BruteForceEndGame, TableAgreesWithExhaustivePlay) {
    const auto& game = GetParam();
    const SheetState sheet{AllBut(game.open), game.upper, game.pentazo50};
    const ValueTable table(sheet, 1);
    EXPECT_NEAR(table.Expected(sheet), BruteForce().Game(sheet), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Advisor, BruteForceEndGame, testing::ValuesIn(kEndGames),
                         [](const testing::TestParamInfo<EndGame>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pentazo
