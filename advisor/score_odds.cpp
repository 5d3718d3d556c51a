// SPDX-License-Identifier: GPL-3.0-or-later
// The odds of a game under best play: exactly, turn by turn over every sheet
// that can follow, or from simulated games.

#include "advisor/score_odds.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <numeric>
#include <random>
#include <stdexcept>
#include <vector>

#include "advisor/dice_multisets.h"
#include "advisor/hand_scores.h"
#include "advisor/turn_play.h"

namespace pentazo {
namespace {

using HandChances = std::array<double, DiceMultisets::kHandCount>;

// Sheets with the same future under one name, as the table has them, except
// that an upper bonus won keeps its sum: the odds count it.
SheetState OddsKey(const SheetState& sheet) {
    SheetState key = sheet.Canonical();
    if (sheet.upper >= SheetState::kUpperCap) key.upper = SheetState::kUpperCap;
    return key;
}

std::uint32_t Packed(const SheetState& sheet) {
    return static_cast<std::uint32_t>(sheet.filled) | static_cast<std::uint32_t>(sheet.upper) << kCategoryCount |
           (sheet.pentazo50 ? 1u : 0u) << (kCategoryCount + 7);
}

// One way a turn can end: the category scored and all the points it brings.
struct TurnOutcome {
    Category category{};
    int points = 0;
    int bonus = 0;
    double chance = 0;
};

// Where the dice of a turn are: a chance for each hand, and the rolls to come.
struct TurnStart {
    HandChances hands{};
    int rollsLeft = 2;
    bool jokerBanked = false;
};

TurnStart FreshTurn() {
    TurnStart start;
    for (int hand = 0; hand < DiceMultisets::kHandCount; ++hand)
        start.hands[static_cast<std::size_t>(hand)] = DiceMultisets::Get().RollChance(hand);
    return start;
}

// The rest of the position's own turn.
TurnStart PositionTurn(const Position& position) {
    if (position.rollStep == 1) return FreshTurn();
    TurnStart start;
    start.hands[static_cast<std::size_t>(DiceMultisets::Get().IndexOfFaces(position.dice))] = 1;
    start.rollsLeft = position.RollsLeft();
    start.jokerBanked = position.joker;
    return start;
}

// Every way the turn can end under best play, with its chance.
std::vector<TurnOutcome> Outcomes(const TurnPlay& play, TurnStart start) {
    for (int rolls = start.rollsLeft; rolls >= 1; --rolls) {
        // The chance of each hold first, then what rolling from it gives.
        std::array<double, DiceMultisets::kSetCount> held{};
        for (int hand = 0; hand < DiceMultisets::kHandCount; ++hand) {
            const double p = start.hands[static_cast<std::size_t>(hand)];
            if (p > 0) held[static_cast<std::size_t>(play.BestHold(hand, rolls))] += p;
        }
        HandChances next{};
        for (int set = 0; set < DiceMultisets::kSetCount; ++set) {
            const double p = held[static_cast<std::size_t>(set)];
            if (p == 0) continue;
            for (const auto& [hand, q] : TurnPlay::RollsFrom(set)) next[hand] += p * q;
        }
        start.hands = next;
    }
    std::vector<TurnOutcome> outcomes;
    for (int hand = 0; hand < DiceMultisets::kHandCount; ++hand) {
        const double p = start.hands[static_cast<std::size_t>(hand)];
        if (p == 0) continue;
        const TurnScore score = play.BestScore(hand, start.jokerBanked);
        const auto same = std::find_if(outcomes.begin(), outcomes.end(), [&](const TurnOutcome& o) {
            return o.category == score.category && o.points == score.points && o.bonus == score.bonus;
        });
        if (same != outcomes.end()) {
            same->chance += p;
        } else {
            outcomes.push_back({score.category, score.points, score.bonus, p});
        }
    }
    return outcomes;
}

void CheckStop(const std::stop_token& stop) {
    if (stop.stop_requested()) throw OddsStopped();
}

// A sheet and the chance of each number of points gained on the way to it:
// chance[i] for low + i points, none outside.
struct SheetChances {
    SheetState sheet;
    int low = 0;
    std::vector<double> chance;
};

// Adds `chance` times what `from` holds (or a certain 0 points), `gain` points
// on, to the sheet `sheet` of `level`.
void Spread(std::map<std::uint32_t, SheetChances>& level, const SheetState& sheet, int gain, double chance,
            const SheetChances* from) {
    const SheetState key = OddsKey(sheet);
    SheetChances& to = level[Packed(key)];
    const int low = (from ? from->low : 0) + gain;
    const int count = from ? static_cast<int>(from->chance.size()) : 1;
    if (to.chance.empty()) {
        to.sheet = key;
        to.low = low;
    } else if (low < to.low) {
        to.chance.insert(to.chance.begin(), static_cast<std::size_t>(to.low - low), 0.0);
        to.low = low;
    }
    const auto end = static_cast<std::size_t>(low - to.low + count);
    if (to.chance.size() < end) to.chance.resize(end, 0.0);
    double* into = to.chance.data() + (low - to.low);
    if (!from) {
        *into += chance;
        return;
    }
    const double* source = from->chance.data();
    for (int i = 0; i < count; ++i) into[i] += chance * source[i];
}

// The odds from the chance of each final score (from `banked` on) and of the bonus.
ScoreOdds Summed(const std::vector<double>& gained, int banked, double upperBonus) {
    ScoreOdds odds;
    const double total = std::accumulate(gained.begin(), gained.end(), 0.0);
    double below = 0;
    bool medianFound = false;
    for (std::size_t x = 0; x < gained.size(); ++x) {
        const int score = banked + static_cast<int>(x);
        odds.mean += score * gained[x] / total;
        for (std::size_t i = 0; i < kOddsScores.size(); ++i) {
            if (score >= kOddsScores[i]) odds.reach[i] += gained[x] / total;
        }
        below += gained[x];
        if (!medianFound && below >= total / 2) {
            odds.median = score;
            medianFound = true;
        }
    }
    for (double& reach : odds.reach) reach = std::min(reach, 1.0);
    odds.upperBonus = std::clamp(upperBonus / total, 0.0, 1.0);
    return odds;
}

// Faces from a stream of random bits: six ways, as near even as 32 bits make them.
int RandomFace(std::mt19937_64& random) {
    return static_cast<int>(((random() >> 32) * static_cast<std::uint64_t>(kFaceCount)) >> 32);
}

int RollTo(int set, std::mt19937_64& random) {
    const int* with = DiceMultisets::Get().WithTable();
    for (int size = TurnPlay::SizeOf(set); size < kDiceCount; ++size) set = with[set * kFaceCount + RandomFace(random)];
    return set;
}

// One simulated game on its way.
struct Simulated {
    SheetState sheet;
    int gained = 0;
};

// Plays the rest of a turn for one game: from `hand` with `rollsLeft` rolls to come.
void PlayTurn(const TurnPlay& play, Simulated& game, int hand, int rollsLeft, bool jokerBanked,
              std::mt19937_64& random) {
    for (int rolls = rollsLeft; rolls >= 1; --rolls) hand = RollTo(play.BestHold(hand, rolls), random);
    const TurnScore score = play.BestScore(hand, jokerBanked);
    int upperBonus = 0;
    game.sheet = game.sheet.After(score.category, score.points, &upperBonus);
    game.gained += score.points + score.bonus + upperBonus;
}

// The 95% margin of a chance of one half from `games` games, and of a median
// by the ranks that hold it 95 times in 100.
double ChanceMargin(int games) { return 1.96 * 0.5 / std::sqrt(static_cast<double>(games)); }

int MedianMargin(const std::vector<int>& sorted) {
    const auto n = static_cast<double>(sorted.size());
    const double spread = 1.96 * std::sqrt(n) / 2;
    const auto at = [&](double rank) {
        const auto index = static_cast<std::size_t>(std::clamp(rank, 0.0, n - 1));
        return sorted[index];
    };
    const int median = at(std::ceil(n / 2) - 1);
    return std::max(median - at(std::floor(n / 2 - spread) - 1), at(std::ceil(n / 2 + spread) - 1) - median);
}

}  // namespace

ScoreOdds ExactOdds(const ValueTable& table, const Position& position, std::stop_token stop) {
    if (position.sheet.IsComplete()) throw std::logic_error("the game is over");
    const auto future = table.Future();
    TurnSolver solver;
    std::map<std::uint32_t, SheetChances> level;
    solver.Solve(position.sheet, future);
    for (const TurnOutcome& o : Outcomes(TurnPlay(solver, position.sheet), PositionTurn(position))) {
        int upperBonus = 0;
        const SheetState next = position.sheet.After(o.category, o.points, &upperBonus);
        Spread(level, next, o.points + o.bonus + upperBonus, o.chance, nullptr);
    }
    const TurnStart fresh = FreshTurn();
    while (!level.begin()->second.sheet.IsComplete()) {
        std::map<std::uint32_t, SheetChances> next;
        for (const auto& [key, from] : level) {
            CheckStop(stop);
            solver.Solve(from.sheet, future);
            for (const TurnOutcome& o : Outcomes(TurnPlay(solver, from.sheet), fresh)) {
                int upperBonus = 0;
                const SheetState after = from.sheet.After(o.category, o.points, &upperBonus);
                Spread(next, after, o.points + o.bonus + upperBonus, o.chance, &from);
            }
        }
        level = std::move(next);
    }

    std::vector<double> gained;
    double upperBonus = 0;
    for (const auto& [key, end] : level) {
        const auto top = end.low + end.chance.size();
        if (gained.size() < top) gained.resize(top, 0.0);
        for (std::size_t i = 0; i < end.chance.size(); ++i)
            gained[static_cast<std::size_t>(end.low) + i] += end.chance[i];
        if (end.sheet.upper >= SheetState::kUpperCap)
            upperBonus += std::accumulate(end.chance.begin(), end.chance.end(), 0.0);
    }
    return Summed(gained, position.banked, upperBonus);
}

ScoreOdds SimulatedOdds(const ValueTable& table, const Position& position, int games, std::uint64_t seed,
                        std::stop_token stop) {
    if (position.sheet.IsComplete()) throw std::logic_error("the game is over");
    if (games < 1) throw std::invalid_argument("a simulation needs games");
    const auto future = table.Future();
    std::mt19937_64 random(seed);
    TurnSolver solver;

    std::vector<Simulated> all(static_cast<std::size_t>(games), Simulated{position.sheet, 0});
    solver.Solve(position.sheet, future);
    {
        const TurnPlay play(solver, position.sheet);
        const int hand = position.rollStep == 1 ? 0 : DiceMultisets::Get().IndexOfFaces(position.dice);
        for (Simulated& game : all) {
            const int start = position.rollStep == 1 ? RollTo(DiceMultisets::kSetCount - 1, random) : hand;
            PlayTurn(play, game, start, position.rollStep == 1 ? 2 : position.RollsLeft(), position.joker, random);
        }
    }
    // The games turn by turn, those on sheets with the same future together,
    // so that each such sheet's turn is solved once.
    std::vector<std::pair<std::uint32_t, std::size_t>> order(all.size());
    while (!all.front().sheet.IsComplete()) {
        for (std::size_t i = 0; i < all.size(); ++i) order[i] = {Packed(OddsKey(all[i].sheet)), i};
        std::sort(order.begin(), order.end());
        for (std::size_t i = 0; i < order.size();) {
            CheckStop(stop);
            const SheetState sheet = all[order[i].second].sheet;
            solver.Solve(sheet, future);
            const TurnPlay play(solver, sheet);
            for (const std::uint32_t key = order[i].first; i < order.size() && order[i].first == key; ++i) {
                Simulated& game = all[order[i].second];
                PlayTurn(play, game, RollTo(DiceMultisets::kSetCount - 1, random), 2, false, random);
            }
        }
    }

    std::vector<int> scores;
    scores.reserve(all.size());
    int bonuses = 0;
    for (const Simulated& game : all) {
        scores.push_back(position.banked + game.gained);
        if (game.sheet.upper >= SheetState::kUpperCap) ++bonuses;
    }
    std::sort(scores.begin(), scores.end());
    ScoreOdds odds;
    odds.median = scores[(scores.size() + 1) / 2 - 1];
    for (std::size_t i = 0; i < kOddsScores.size(); ++i) {
        const auto reached = scores.end() - std::lower_bound(scores.begin(), scores.end(), kOddsScores[i]);
        odds.reach[i] = static_cast<double>(reached) / games;
    }
    odds.upperBonus = static_cast<double>(bonuses) / games;
    odds.mean = std::accumulate(scores.begin(), scores.end(), 0.0) / games;
    odds.games = games;
    odds.seed = seed;
    odds.chanceMargin = ChanceMargin(games);
    odds.medianMargin = MedianMargin(scores);
    return odds;
}

bool ExactOddsFit(const Position& position) {
    // Measured on one core of a two-core machine (odds_bench), with the
    // upper section, Pentazo and Chance open, which make the most sheets
    // follow: 11 ms with five categories open, 49 ms with six, 125 ms with
    // seven, 262 ms with eight and 580 ms with nine. Seven keeps the exact
    // odds on screen within a second even on a machine five times as busy;
    // the simulation takes 45 ms with eight open and 210 ms with all.
    constexpr int kMostOpen = 7;
    return kCategoryCount - std::popcount(position.sheet.filled) <= kMostOpen;
}

std::uint64_t OddsSeed(const Position& position) {
    std::uint64_t seed = 0x9e3779b97f4a7c15ull;
    const auto mix = [&](std::uint64_t value) { seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2); };
    mix(position.sheet.filled);
    mix(static_cast<std::uint64_t>(position.sheet.upper));
    mix(position.sheet.pentazo50);
    mix(static_cast<std::uint64_t>(position.banked));
    mix(static_cast<std::uint64_t>(position.rollStep));
    // Before the first roll the dice left from the last turn play no part.
    if (position.rollStep > 1) {
        for (const auto face : position.dice) mix(static_cast<std::uint64_t>(face));
    }
    mix(position.joker);
    return seed;
}

ScoreOdds OddsFrom(const ValueTable& table, const Position& position, std::stop_token stop) {
    if (ExactOddsFit(position)) return ExactOdds(table, position, stop);
    return SimulatedOdds(table, position, kSimulatedGames, OddsSeed(position), stop);
}

}  // namespace pentazo
