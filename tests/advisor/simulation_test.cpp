// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games through the real engine: optimal play scores what the table
// predicts, and more than simple ways of playing on the same dice.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "advisor/play_stats.h"
#include "advisor/player.h"
#include "advisor/value_table.h"
#include "tests/advisor/whole_table.h"

namespace pentazo {
namespace {

// The whole table takes seconds; every test here shares one.
class OptimalPlay : public testing::Test {
protected:
    std::shared_ptr<const ValueTable> table_ = WholeTable();
};

TEST_F(OptimalPlay, SimulatedMeanMatchesPrediction) {
    AdvisedPlayer player(table_->Future());
    const auto stats = Summarize(PlayGames(player, 2000, 20261216));
    const double predicted = table_->Expected({});
    EXPECT_LT(stats.standardError, 2.0);
    EXPECT_NEAR(stats.mean, predicted, 3 * stats.standardError);
}

TEST_F(OptimalPlay, BeatsSimpleStrategiesOnTheSameDice) {
    constexpr int kGames = 400;
    constexpr std::uint64_t kSeed = 7;
    AdvisedPlayer optimal(table_->Future());
    AdvisedPlayer turnOnly(NoFuture());
    ChasingPlayer chasing;
    const auto best = PlayGames(optimal, kGames, kSeed);

    struct Rival {
        const char* name;
        Player& player;
    };
    for (const Rival& rival : {Rival{"best score of the turn", turnOnly}, Rival{"chasing five of a kind", chasing}}) {
        SCOPED_TRACE(rival.name);
        // Every roll draws all five dice, so both players see the same draws.
        const auto other = PlayGames(rival.player, kGames, kSeed);
        std::vector<GameResult> gaps;
        for (std::size_t i = 0; i < best.size(); ++i) gaps.push_back({best[i].total - other[i].total, false, 0});
        const auto gap = Summarize(gaps);
        EXPECT_GT(gap.mean, 15.0);
        EXPECT_GT(gap.mean, 4 * gap.standardError);
    }
}

}  // namespace
}  // namespace pentazo
