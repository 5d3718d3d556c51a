// SPDX-License-Identifier: GPL-3.0-or-later
// The category tests against their definitions, over every possible roll.

#include "engine/category.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace pentazo {
namespace {

using Faces = std::array<std::int32_t, kDiceCount>;

std::vector<Faces> AllRolls() {
    // The five nested loops list all 6^5 = 7776 rolls, with faces 0 to 5 and the first die
    // changing slowest: {0,0,0,0,0}, then {0,0,0,0,1}.
    std::vector<Faces> rolls;
    Faces f{};
    for (f[0] = 0; f[0] < 6; ++f[0])
        for (f[1] = 0; f[1] < 6; ++f[1])
            for (f[2] = 0; f[2] < 6; ++f[2])
                for (f[3] = 0; f[3] < 6; ++f[3])
                    for (f[4] = 0; f[4] < 6; ++f[4]) rolls.push_back(f);
    return rolls;
}

// A pattern compares sorted entries 0 to 4 with one-digit texts; '-' leaves
// an entry uncompared.
bool MatchesAny(const FaceTextList& sorted, const std::vector<std::string>& patterns) {
    for (const auto& pattern : patterns) {
        // Patterns are tried in order, and the first that fits ends the search; a pattern shorter
        // than five compares only its leading entries.
        bool match = true;
        for (std::size_t i = 0; i < pattern.size() && match; ++i) {
            if (pattern[i] != '-') match = sorted[i] == std::string(1, pattern[i]);
        }
        if (match) return true;
    }
    return false;
}

// Each run of four is listed with its extra die as a duplicate or as a free '-', so "0123-" also
// matches 01234: a large straight counts as a small one too.
const std::vector<std::string> kSmallStraights = {"00123", "01123", "01223", "0123-", "11234", "12234", "12334",
                                                  "1234-", "22345", "23345", "23445", "2345-", "02345"};
const std::vector<std::string> kLargeStraights = {"01234", "12345"};

std::vector<std::string> FullHousePatterns() {
    std::vector<std::string> patterns;
    // For each triple face t and pair face p different from it, the sorted hand puts the lower
    // face first: p < t gives pp ttt, otherwise ttt pp, which makes 6 × 5 = 30 patterns.
    for (char t = '0'; t <= '5'; ++t) {
        for (char p = '0'; p <= '5'; ++p) {
            if (p == t) continue;
            patterns.push_back(p < t ? std::string{p, p, t, t, t} : std::string{t, t, t, p, p});
        }
    }
    return patterns;
}

// The position sets of three and four dice out of five.
bool SomeSetAlike(const Faces& f, int size) {
    // Tries every one of the 32 subsets of die positions that has size members and checks whether
    // all dice in it show one face, so size 3 means at least three alike, and size 5 uses only
    // mask 31.
    for (int mask = 0; mask < 32; ++mask) {
        if (__builtin_popcount(static_cast<unsigned>(mask)) != size) continue;
        for (int face = 0; face < 6; ++face) {
            bool all = true;
            for (int die = 0; die < 5; ++die) {
                // The shift binds tighter than &, so this reads bit die of mask.
                if ((mask >> die & 1) && f[static_cast<std::size_t>(die)] != face) all = false;
            }
            if (all) return true;
        }
    }
    return false;
}

int Count(const Faces& f, int face) {
    int n = 0;
    for (auto x : f) n += x == face;
    // Counts the dice showing face, where faces run from 0 to 5.
    return n;
}

TEST(FaceList, IsSortedTextsWithDuplicates) {
    // Faces become their decimal texts, sorted, with repeats kept.
    EXPECT_EQ(MakeFaceList({5, 0, 2, 2, 1}), (FaceTextList{"0", "1", "2", "2", "5"}));
    EXPECT_EQ(MakeFaceList({3, 3, 3, 3, 3}), (FaceTextList(5, "3")));
}

TEST(PatternTests, AgreeWithTheirDefinitionsOnEveryRoll) {
    const auto fullHouses = FullHousePatterns();
    std::set<FaceTextList> smallHands, fullHands;
    // ASSERT stops at the first roll that disagrees, and the scoped trace names that sorted hand.
    for (const auto& faces : AllRolls()) {
        const FaceTextList sorted = MakeFaceList(faces);
        SCOPED_TRACE(::testing::PrintToString(sorted));
        ASSERT_EQ(IsSmallStraight(sorted), MatchesAny(sorted, kSmallStraights));
        ASSERT_EQ(IsLargeStraight(sorted), MatchesAny(sorted, kLargeStraights));
        ASSERT_EQ(IsFullHouse(sorted), MatchesAny(sorted, fullHouses));
        if (IsSmallStraight(sorted)) smallHands.insert(sorted);
        if (IsFullHouse(sorted)) fullHands.insert(sorted);
    }
    // These counts are of distinct sorted hands, not of rolls.
    EXPECT_EQ(smallHands.size(), 16u);
    EXPECT_EQ(fullHands.size(), 30u);
}

TEST(PatternTests, RejectAListThatIsNotFiveFaceTexts) {
    // Each list breaks one rule of the format: it is empty, has four or six entries, has a face 9
    // outside 0 to 5, or has a two-character text.
    for (const FaceTextList& odd :
         {FaceTextList{}, FaceTextList{"0", "1", "2", "3"}, FaceTextList{"0", "1", "2", "3", "9"},
          FaceTextList{"0", "1", "2", "3", "4", "5"}, FaceTextList{"0", "1", "2", "3", "44"}}) {
        EXPECT_FALSE(IsSmallStraight(odd));
        EXPECT_FALSE(IsLargeStraight(odd));
        EXPECT_FALSE(IsFullHouse(odd));
    }
}

// Every rule of the table against its definition: the dice that qualify and
// the pattern score they get.
TEST(CategoryTable, RulesAgreeWithTheirDefinitionsOnEveryRoll) {
    for (const auto& faces : AllRolls()) {
        const FaceTextList sorted = MakeFaceList(faces);
        const Hand hand{faces, sorted};
        const int sum = SumOfDice(faces);
        SCOPED_TRACE(::testing::PrintToString(faces));
        // Category values 1 to 6 are the upper section and count dice showing face - 1, because
        // faces are stored from 0; Threes, for example, score 3 for each die showing 2.
        for (int face = 1; face <= 6; ++face) {
            const auto& rule = RuleOf(static_cast<Category>(face));
            ASSERT_EQ(rule.qualifies(hand), Count(faces, face - 1) > 0);
            // The pattern score is checked only when the rule qualifies, so its value on a hand
            // that does not qualify is left open.
            if (rule.qualifies(hand)) {
                ASSERT_EQ(rule.patternScore(hand), face * Count(faces, face - 1));
            }
        }
        const bool five = SomeSetAlike(faces, 5);
        // The expected qualification and score for each lower category, worked out from the
        // counting helpers and from the pattern lists.
        const struct {
            Category category;
            bool qualifies;
            int score;
        } lower[] = {
            {Category::ThreeOfAKind, SomeSetAlike(faces, 3), sum},
            {Category::FourOfAKind, SomeSetAlike(faces, 4), sum},
            {Category::FullHouse, MatchesAny(sorted, FullHousePatterns()), 25},
            {Category::SmallStraight, MatchesAny(sorted, kSmallStraights), 30},
            {Category::LargeStraight, MatchesAny(sorted, kLargeStraights), 40},
            {Category::Pentazo, five, 50},
            {Category::Chance, true, sum},
        };
        for (const auto& expected : lower) {
            const auto& rule = RuleOf(expected.category);
            ASSERT_EQ(rule.qualifies(hand), expected.qualifies) << rule.caption;
            if (expected.qualifies) {
                ASSERT_EQ(rule.patternScore(hand), expected.score) << rule.caption;
            }
        }
        // IsFiveOfAKind works on the raw faces and must agree with all five dice being alike.
        ASSERT_EQ(IsFiveOfAKind(faces), five);
    }
}

TEST(CategoryTable, CaptionsJokerScoresAndPromptsInSheetOrder) {
    const struct {
        const char* caption;
        int joker;
        JokerOrder order;
        const char* prompt;
    } expected[] = {
        {"Ace", 5, JokerOrder::JokerFirst, "Sorry! There are no Aces. Would you like to give this category a 0?"},
        {"Two", 10, JokerOrder::JokerFirst, "Sorry! There are no Twos. Would you like to give this category a 0?"},
        {"Three", 15, JokerOrder::JokerFirst, "Sorry! There are no Threes. Would you like to give this category a 0?"},
        {"Four", 20, JokerOrder::JokerFirst, "Sorry! There are no Fours. Would you like to give this category a 0?"},
        {"Five", 25, JokerOrder::JokerFirst, "Sorry! There are no Fives. Would you like to give this category a 0?"},
        {"Six", 30, JokerOrder::JokerFirst, "Sorry! There are no Sixes. Would you like to give this category a 0?"},
        {"3 of a Kind", 30, JokerOrder::JokerFirst,
         "Sorry! There are no 3 of a Kinds. Would you like to give this category a 0?"},
        {"4 of a Kind", 40, JokerOrder::JokerFirst,
         "Sorry! There are no 4 of a Kinds. Would you like to give this category a 0?"},
        {"Full House", 25, JokerOrder::PatternFirst,
         "Sorry! There are no Full Houses. Would you like to give this category a 0?"},
        {"Small Straight", 30, JokerOrder::PatternFirst,
         "Sorry! There are no Small Straights. Would you like to give this category a 0?"},
        {"Large Straight", 40, JokerOrder::PatternFirst,
         "Sorry! There are no Large Straights. Would you like to give this category a 0?"},
        {"Pentazo", 0, JokerOrder::NoJoker, "Sorry! There are no Pentazos. Would you like to give this category a 0?"},
        {"Chance", 30, JokerOrder::JokerFirst, nullptr},
    };
    // The expected rows are in sheet order, so index i must hold category value i + 1.
    const auto& table = CategoryTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(expected[i].caption);
        EXPECT_EQ(static_cast<std::size_t>(table[i].category), i + 1);
        EXPECT_EQ(table[i].caption, expected[i].caption);
        EXPECT_EQ(table[i].order, expected[i].order);
        // The joker score is compared only when the category has a joker order, so the 0 listed
        // for Pentazo is never checked.
        if (table[i].order != JokerOrder::NoJoker) {
            EXPECT_EQ(table[i].jokerScore, expected[i].joker);
        }
        // Chance has no expected prompt, so its zero prompt is not checked.
        if (expected[i].prompt) {
            EXPECT_EQ(ZeroPromptText(table[i]), expected[i].prompt);
        }
        // Of the listed categories, only Pentazo may have zeroClearsBonus set.
        EXPECT_EQ(table[i].zeroClearsBonus, table[i].category == Category::Pentazo);
    }
}

}  // namespace
}  // namespace pentazo
