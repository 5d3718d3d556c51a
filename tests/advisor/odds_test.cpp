// SPDX-License-Identifier: GPL-3.0-or-later
// The odds of a game under best play: the exact ones average what the table
// expects, the simulated ones agree with them and with whole games played
// through the real engine, certainties are certain, and a stop stops them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stop_token>
#include <vector>

#include "advisor/advisor.h"
#include "advisor/play_stats.h"
#include "advisor/player.h"
#include "advisor/score_odds.h"
#include "tests/advisor/whole_table.h"

namespace pentazo {
namespace {

using enum Category;

std::uint16_t Filled(std::initializer_list<Category> categories) {
    std::uint16_t mask = 0;
    for (Category c : categories) mask = static_cast<std::uint16_t>(mask | SheetState::Bit(c));
    return mask;
}

std::uint16_t AllBut(std::initializer_list<Category> open) {
    return static_cast<std::uint16_t>(SheetState::kAllFilled & ~Filled(open));
}

struct Named {
    const char* name;
    Position position;
};

// Late positions, where the exact odds are quick: at every step of a turn,
// with the upper bonus in reach, won or lost, a joker, and Pentazo at 50.
std::vector<Named> LatePositions() {
    return {
        {"only Chance, before the first roll", {{AllBut({Chance}), 63, false}, 250, 1, {}, false}},
        {"Sixes for the bonus, before roll 2", {{AllBut({Sixes, Chance}), 45, false}, 190, 2, {5, 5, 1, 0, 3}, false}},
        {"three open, bonus out of reach, before roll 3",
         {{AllBut({Fours, FullHouse, LargeStraight}), 10, false}, 120, 3, {3, 3, 4, 2, 1}, false}},
        {"a joker to score",
         {{AllBut({Fives, SmallStraight, Chance}), 50, true}, 340, kScoringStep, {4, 4, 4, 4, 4}, true}},
        {"five open, Pentazo at 50, bonus reachable",
         {{AllBut({Aces, Twos, ThreeOfAKind, FourOfAKind, Chance}), 54, true}, 210, 1, {}, false}},
    };
}

class Odds : public testing::Test {
protected:
    // What best play averages from a position, by the advisor.
    double Expected(const Position& p) {
        switch (p.rollStep) {
            case 1: return advisor_.ExpectedAtStart(p);
            case 2:
            case 3: return advisor_.RankHolds(p).front().expected;
            default: return advisor_.RankCategories(p).front().expected;
        }
    }

    std::shared_ptr<const ValueTable> table_ = WholeTable();
    Advisor advisor_{table_->Future()};
};

TEST_F(Odds, TheExactOnesAverageWhatTheTableExpects) {
    for (const Named& n : LatePositions()) {
        SCOPED_TRACE(n.name);
        ASSERT_TRUE(ExactOddsFit(n.position));
        const ScoreOdds odds = ExactOdds(*table_, n.position);
        EXPECT_TRUE(odds.Exact());
        // The mean of the whole distribution is the value of best play: the
        // play followed is best play, and no chance is lost on the way.
        EXPECT_NEAR(odds.mean, Expected(n.position), 1e-6);
        EXPECT_GE(odds.reach[0], odds.reach[1]);
        EXPECT_GE(odds.reach[1], odds.reach[2]);
        EXPECT_GE(odds.median, n.position.banked);
    }
}

TEST_F(Odds, TheSimulatedOnesAgreeWithTheExactOnesWithinTheirMargin) {
    for (const Named& n : LatePositions()) {
        SCOPED_TRACE(n.name);
        const ScoreOdds exact = ExactOdds(*table_, n.position);
        const ScoreOdds simulated = SimulatedOdds(*table_, n.position, 20000, OddsSeed(n.position));
        EXPECT_EQ(simulated.games, 20000);
        EXPECT_NEAR(simulated.chanceMargin, 0.0069, 0.0001);
        // The margins hold 95 times in 100 each; these cases are fixed by
        // their seeds and lie well within half again as much.
        for (std::size_t i = 0; i < kOddsScores.size(); ++i)
            EXPECT_NEAR(simulated.reach[i], exact.reach[i], 1.5 * simulated.chanceMargin) << kOddsScores[i];
        EXPECT_NEAR(simulated.upperBonus, exact.upperBonus, 1.5 * simulated.chanceMargin);
        EXPECT_LE(std::abs(simulated.median - exact.median), simulated.medianMargin + 1);
    }
}

// From a fresh sheet, too many sheets follow for the exact odds in time: the
// simulation's figures against whole games of best play through the engine.
TEST_F(Odds, FromAFreshSheetTheSimulationPlaysAsTheEngineDoes) {
    const Position fresh{};
    ASSERT_FALSE(ExactOddsFit(fresh));
    const ScoreOdds odds = OddsFrom(*table_, fresh);
    EXPECT_EQ(odds.games, kSimulatedGames);
    EXPECT_EQ(odds.seed, OddsSeed(fresh));

    AdvisedPlayer player(table_->Future());
    const auto games = PlayGames(player, 2000, 20261217);
    const auto stats = Summarize(games);
    EXPECT_NEAR(odds.mean, table_->Expected({}), 4 * stats.standardDeviation / std::sqrt(kSimulatedGames));
    // Shares from 2000 games and from 10000: four of their joint standard errors.
    const auto near = [](double share) { return 4 * std::sqrt(share * (1 - share) * (1.0 / 2000 + 1.0 / 10000)); };
    for (std::size_t i = 0; i < kOddsScores.size(); ++i) {
        const auto reached =
            std::count_if(games.begin(), games.end(), [&](const GameResult& g) { return g.total >= kOddsScores[i]; });
        const double share = static_cast<double>(reached) / static_cast<double>(games.size());
        EXPECT_NEAR(odds.reach[i], share, near(share)) << kOddsScores[i];
    }
    EXPECT_NEAR(odds.upperBonus, stats.upperBonusRate, near(stats.upperBonusRate));
    EXPECT_NEAR(odds.median, stats.percentiles[2], 4);
}

TEST_F(Odds, CertaintiesAreCertain) {
    // The last category to score, its points known: the game's end is known.
    const Position last{{AllBut({Chance}), 63, false}, 250, kScoringStep, {5, 5, 4, 0, 1}, false};
    ScoreOdds odds = OddsFrom(*table_, last);
    EXPECT_EQ(odds.median, 250 + 6 + 6 + 5 + 1 + 2);
    EXPECT_EQ(odds.reach[0], 1.0);
    EXPECT_EQ(odds.reach[1], 1.0);
    EXPECT_EQ(odds.reach[2], 0.0);
    EXPECT_EQ(odds.upperBonus, 1.0) << "won already";

    // The upper section full and short of the bonus: no bonus, whatever comes.
    const Position lost{{AllBut({Chance, Pentazo}), 40, false}, 180, 1, {}, false};
    EXPECT_EQ(OddsFrom(*table_, lost).upperBonus, 0.0);
}

TEST_F(Odds, TheSameDiceGiveTheSameOddsAndAStopStopsThem) {
    Position p{{Filled({Aces, Twos}), 5, false}, 5, 2, {5, 5, 1, 0, 3}, false};
    const ScoreOdds once = SimulatedOdds(*table_, p, 500, OddsSeed(p));
    const ScoreOdds again = SimulatedOdds(*table_, p, 500, OddsSeed(p));
    EXPECT_EQ(once.reach, again.reach);
    EXPECT_EQ(once.median, again.median);
    // Before the first roll the dice left on the table play no part.
    Position before = p;
    before.rollStep = 1;
    Position otherDice = before;
    otherDice.dice = {0, 0, 0, 0, 0};
    EXPECT_EQ(OddsSeed(before), OddsSeed(otherDice));

    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(SimulatedOdds(*table_, p, 500, 1, stop.get_token()), OddsStopped);
    EXPECT_THROW(ExactOdds(*table_, LatePositions().back().position, stop.get_token()), OddsStopped);
}

}  // namespace
}  // namespace pentazo
