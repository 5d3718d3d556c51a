// SPDX-License-Identifier: GPL-3.0-or-later
// Positions read from the engine and the choices ranked in them.

#include "advisor/advisor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stop_token>
#include <vector>

#include "advisor/dice_multisets.h"
#include "advisor/player.h"
#include "advisor/position.h"
#include "advisor/value_table.h"
#include "engine/game_engine.h"
#include "headless/headless_window.h"
#include "headless/scripted_dice.h"

namespace pentazo {
namespace {

using enum Category;
using Dice = std::array<std::int32_t, kDiceCount>;

// Face values 1 to 6 as the dice show them, to face indices.
Dice Faces(std::array<int, kDiceCount> values) {
    // Checks the advisor against games played on the real GameEngine with ScriptedDice. Each
    // scripted turn queues one draw before each of three Button1Click calls, picks a category
    // through the selector and clicks again; ReadPosition then turns the engine state and window
    // into a Position. Other tests build Positions by hand and check several things: which hold
    // RankHolds puts first, how many distinct holds it gives, whether HoldValue matches the ranked
    // values, and the logic_error thrown at roll steps outside the ones accepted. A ValueTable
    // built with a stop already requested must throw TableBuildStopped.
    Dice dice{};
    for (std::size_t i = 0; i < dice.size(); ++i) dice[i] = values[i] - 1;
    return dice;
}

// A game on the real engine whose turns roll the same dice three times.
class ScriptedGame : public testing::Test {
protected:
    ScriptedGame() { window_.recordBoxes = false; }

    // One draw is queued just before each of the three clicks, so a click that rolls finds its
    // draw waiting and ScriptedDice does not run dry.
    void RollThrice(std::array<int, kDiceCount> values) {
        for (int roll = 0; roll < 3; ++roll) {
            dice_.Queue(Faces(values));
            engine_.Button1Click();
        }
    }
    // The category's enum value is passed as the selector number, and the pick is made before the
    // click that follows.
    void Turn(std::array<int, kDiceCount> values, Category category) {
        RollThrice(values);
        window_.PickSelector(static_cast<int>(category));
        engine_.Button1Click();
    }
    Position Read() const { return ReadPosition(engine_.State(), window_); }

    HeadlessWindow window_;
    ScriptedDice dice_;
    GameEngine engine_{window_, dice_};
};

// Sixes 30 plus Fives 25 plus Fours 4+4 gives an upper sum of 63. That reaches the bonus, so
// banked is 63 + 35 = 98.
TEST_F(ScriptedGame, UpperBonusCountsOnceTheSumReachesIt) {
    Turn({6, 6, 6, 6, 6}, Sixes);
    Turn({5, 5, 5, 5, 5}, Fives);
    Turn({4, 4, 1, 2, 3}, Fours);
    const Position position = Read();
    EXPECT_EQ(position.sheet.filled, SheetState::Bit(Sixes) | SheetState::Bit(Fives) | SheetState::Bit(Fours));
    EXPECT_EQ(position.sheet.upper, 63);
    EXPECT_FALSE(position.sheet.pentazo50);
    EXPECT_EQ(position.banked, 63 + 35);
    EXPECT_EQ(position.rollStep, 1);
}

// The first five 2s score 50 in Pentazo. The second five 2s, with pentazo50 set, already show 100
// more in banked before any category is picked.
TEST_F(ScriptedGame, JokerOffersEveryOpenCategoryItsJokerScore) {
    Turn({2, 2, 2, 2, 2}, Pentazo);
    RollThrice({2, 2, 2, 2, 2});
    const Position position = Read();
    ASSERT_TRUE(position.joker);
    EXPECT_TRUE(position.sheet.pentazo50);
    EXPECT_EQ(position.banked, 50 + 100);

    Advisor advisor(NoFuture());
    const auto choices = advisor.RankCategories(position);
    // Of the 13 categories, only Pentazo is filled, so 12 choices remain.
    EXPECT_EQ(choices.size(), 12u);
    for (const auto& choice : choices) {
        SCOPED_TRACE(RuleOf(choice.category).caption);
        EXPECT_EQ(choice.points, RuleOf(choice.category).jokerScore);
    }
}

// 1 2 3 4 6 is not five of a kind, so Pentazo scores 0 and pentazo50 stays false. Five threes
// afterwards bring no joker and bank nothing.
TEST_F(ScriptedGame, PentazoGivenZeroEndsTheJoker) {
    Turn({1, 2, 3, 4, 6}, Pentazo);  // the zero prompt is answered Yes
    RollThrice({3, 3, 3, 3, 3});
    const Position position = Read();
    EXPECT_FALSE(position.joker);
    EXPECT_FALSE(position.sheet.pentazo50);
    EXPECT_EQ(position.banked, 0);
}

struct BestHold {
    const char* name;
    Category open;
    int rollStep;
    std::array<int, kDiceCount> dice;
    HoldSet best;
};

// With one category open, the best hold is plain. For example, with one roll left a rerolled die
// averages 3.5, so Chance keeps 5 and 6 and rerolls 1 and 2.
const BestHold kBestHolds[] = {
    {"SixesKeepTheSixes", Sixes, 2, {6, 1, 6, 2, 6}, {true, false, true, false, true}},
    {"PentazoKeepsTheMost", Pentazo, 2, {4, 4, 2, 4, 1}, {true, true, false, true, false}},
    {"ChanceKeepsFourAndUp", Chance, 3, {6, 5, 1, 2, 6}, {true, true, false, false, true}},
    {"LargeStraightStands", LargeStraight, 3, {3, 5, 2, 6, 4}, {true, true, true, true, true}},
};

// Test names and failures show the case's name, not its bytes.
void PrintTo(const BestHold& c, std::ostream* os) { *os << c.name; }

class OneCategoryLeft : public testing::TestWithParam<BestHold> {};

TEST_P(OneCategoryLeft, BestHoldIsTheObviousOne) {
    const auto& c = GetParam();
    Position position;
    // Every bit except the open category's is set, with an upper sum of 0 and no pentazo50.
    position.sheet = {static_cast<std::uint16_t>(SheetState::kAllFilled & ~SheetState::Bit(c.open)), 0, false};
    position.rollStep = c.rollStep;
    position.dice = Faces(c.dice);
    const ValueTable table(position.sheet);
    Advisor advisor(table.Future());
    EXPECT_EQ(advisor.RankHolds(position).front().held, c.best);
}

INSTANTIATE_TEST_SUITE_P(Advisor, OneCategoryLeft, testing::ValuesIn(kBestHolds),
                         [](const testing::TestParamInfo<BestHold>& info) { return std::string(info.param.name); });

TEST(RankHolds, EachDifferentHoldOnceUnderTheLowestDieNumbers) {
    struct Case {
        std::array<int, kDiceCount> dice;
        std::size_t holds;
    };
    Advisor advisor(NoFuture());
    // Five different faces give 2^5 = 32 holds. Five threes give 6 (keep 0 to 5 threes). 5 2 5 6 2
    // has face counts 2, 2 and 1, giving 3 × 3 × 2 = 18.
    for (const Case& c : {Case{{1, 2, 3, 4, 5}, 32}, Case{{3, 3, 3, 3, 3}, 6}, Case{{5, 2, 5, 6, 2}, 18}}) {
        Position position;
        position.rollStep = 2;
        position.dice = Faces(c.dice);
        const auto choices = advisor.RankHolds(position);
        EXPECT_EQ(choices.size(), c.holds);
        std::set<HoldSet> distinct;
        for (const auto& choice : choices) distinct.insert(choice.held);
        EXPECT_EQ(distinct.size(), c.holds);
        // Holding two of five threes names dice 1 and 2.
        if (c.dice[0] == c.dice[4]) {
            // Equal faces are held on the lowest die numbers, so two threes are dice 1 and 2,
            // never dice 4 and 5.
            EXPECT_TRUE(distinct.count({true, true, false, false, false}));
            EXPECT_FALSE(distinct.count({false, false, false, true, true}));
        }
    }
}

TEST(HoldValue, IsTheRankedValueOfTheSameDice) {
    Advisor advisor(NoFuture());
    Position position;
    position.rollStep = 3;
    position.dice = Faces({5, 2, 5, 6, 2});
    const auto ranked = advisor.RankHolds(position);
    // All 32 masks are tried, including those that keep the same faces on other dice than the
    // ranked hold; each must be valued like the ranked hold with the same kept faces.
    for (unsigned mask = 0; mask < 32; ++mask) {
        HoldSet held{};
        std::multiset<int> faces;
        for (std::size_t die = 0; die < 5; ++die) {
            held[die] = (mask >> die) & 1;
            if (held[die]) faces.insert(position.dice[die]);
        }
        // The ranked hold that keeps the same faces, whichever dice show them.
        const auto same = std::find_if(ranked.begin(), ranked.end(), [&](const HoldChoice& choice) {
            std::multiset<int> kept;
            for (std::size_t die = 0; die < 5; ++die) {
                if (choice.held[die]) kept.insert(position.dice[die]);
            }
            return kept == faces;
        });
        ASSERT_NE(same, ranked.end());
        EXPECT_DOUBLE_EQ(advisor.HoldValue(position, held), same->expected) << "mask " << mask;
    }
    position.rollStep = 1;
    // Holds are not valued before the first roll, step 1.
    EXPECT_THROW(advisor.HoldValue(position, {}), std::logic_error);
}

TEST(ValueTable, AStopRequestEndsTheBuilding) {
    std::stop_source stop;
    stop.request_stop();
    // The stop is requested before construction, so building the table throws straight away.
    EXPECT_THROW(ValueTable({}, 1, stop.get_token()), TableBuildStopped);
}

TEST(RankHolds, OnlyBeforeRollsTwoAndThree) {
    Advisor advisor(NoFuture());
    Position position;
    // RankHolds accepts only steps 2 and 3, and RankCategories refuses step 2.
    for (int step : {1, 4}) {
        position.rollStep = step;
        EXPECT_THROW(advisor.RankHolds(position), std::logic_error) << "step " << step;
    }
    position.rollStep = 2;
    EXPECT_THROW(advisor.RankCategories(position), std::logic_error);
}

}  // namespace
}  // namespace pentazo
