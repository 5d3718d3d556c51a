// SPDX-License-Identifier: GPL-3.0-or-later
// Many games played on one seeded stream of dice, and their summary.

#include "advisor/play_stats.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/dice_source.h"

namespace pentazo {

// Throws on an empty list, so the divisions by n below never divide by zero.
PlayStats Summarize(const std::vector<GameResult>& results) {
    if (results.empty()) throw std::invalid_argument("no games to summarize");
    PlayStats stats;
    stats.games = results.size();
    const auto n = static_cast<double>(results.size());
    std::vector<int> totals;
    for (const auto& result : results) {
        totals.push_back(result.total);
        stats.mean += result.total;
        if (result.upperBonus) stats.upperBonusRate += 1;
        if (result.pentazoBonus > 0) stats.pentazoBonusRate += 1;
    }
    stats.mean /= n;
    stats.upperBonusRate /= n;
    stats.pentazoBonusRate /= n;
    double squares = 0;
    for (int total : totals) squares += (total - stats.mean) * (total - stats.mean);
    // Sample deviation with n - 1; a single game gives 0 instead of dividing by zero.
    stats.standardDeviation = results.size() > 1 ? std::sqrt(squares / (n - 1)) : 0.0;
    stats.standardError = stats.standardDeviation / std::sqrt(n);

    std::sort(totals.begin(), totals.end());
    for (int p : kReportedPercentiles) {
        // Nearest rank: with 10 games, p = 25 gives ceil(2.5) = 3, the third smallest total (index
        // 2); the max keeps the rank at least 1.
        const auto rank = static_cast<std::size_t>(std::ceil(p / 100.0 * n));
        stats.percentiles.push_back(totals[std::max<std::size_t>(rank, 1) - 1]);
    }
    return stats;
}

// One dice stream runs through all the games, so each game continues where the last left off; a
// negative count plays nothing and reserves nothing.
std::vector<GameResult> PlayGames(Player& player, int games, std::uint64_t seed) {
    RandomDiceSource dice(seed);
    std::vector<GameResult> results;
    results.reserve(static_cast<std::size_t>(std::max(games, 0)));
    for (int game = 0; game < games; ++game) results.push_back(PlayGame(player, dice));
    return results;
}

}  // namespace pentazo
