// SPDX-License-Identifier: GPL-3.0-or-later
// The program's dice: fair, fresh at every roll, and reproducible by seed.

#include <gtest/gtest.h>

#include <map>

#include "engine/dice_source.h"

namespace pentazo {
namespace {

TEST(RandomDice, RollsInQuickSuccessionAreNotRepeats) {
    RandomDiceSource dice;
    constexpr int kRolls = 20000;
    int repeats = 0;
    auto previous = dice.Draw();
    for (int i = 0; i < kRolls; ++i) {
        const auto next = dice.Draw();
        repeats += next == previous;
        previous = next;
    }
    // A fair repeat has odds 1 in 7776: about 2.6 expected here, and 15 or
    // more happens with odds far below one in a billion.
    EXPECT_LT(repeats, 15);
}

TEST(RandomDice, FacesAreUniformOnEveryPosition) {
    RandomDiceSource dice(12345);
    constexpr int kRolls = 60000;
    std::array<std::array<int, kFaceCount>, kDiceCount> counts{};
    for (int i = 0; i < kRolls; ++i) {
        const auto roll = dice.Draw();
        for (std::size_t die = 0; die < roll.size(); ++die) {
            ASSERT_GE(roll[die], 0);
            ASSERT_LT(roll[die], kFaceCount);
            ++counts[die][static_cast<std::size_t>(roll[die])];
        }
    }
    // Chi-square with 5 degrees of freedom; 20.5 is the 0.1% tail.
    for (const auto& position : counts) {
        double chi = 0;
        const double expected = kRolls / 6.0;
        for (int count : position) chi += (count - expected) * (count - expected) / expected;
        EXPECT_LT(chi, 20.5);
    }
}

TEST(RandomDice, ASeedReplaysTheSameRollsAndAnotherSeedDoesNot) {
    RandomDiceSource a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const auto roll = a.Draw();
        ASSERT_EQ(roll, b.Draw());
        differs |= roll != c.Draw();
    }
    EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace pentazo
