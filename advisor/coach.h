// SPDX-License-Identifier: GPL-3.0-or-later
// The coach: each decision of every game judged against best play, its cost,
// the running total, the advice of the moment, and the review of each
// finished game, which tells the decisions' cost from the dice's luck.

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "advisor/advisor.h"
#include "advisor/coach_moment.h"
#include "advisor/decision_record.h"
#include "advisor/value_table.h"

namespace pentazo {

// Whether a choice worth `value` is one of the best when the best is worth
// `best` (equal choices may differ in their last bits), and what it costs in
// hundredths of a point, 0 for a best one.
bool IsBestValue(double value, double best);
int CostCents(double value, double best);

// A decision's cost below which it counts as close to the best: one point.
inline constexpr int kCloseCents = 100;

// One decision of the player, judged against the best one.
struct Decision {
    int game = 0;
    int turn = 0;
    // 2 or 3: the holds for that roll; kScoringStep: the category scored.
    int rollStep = 0;
    std::array<std::int32_t, kDiceCount> dice{};
    bool joker = false;
    HoldSet held{};
    HoldSet bestHeld{};
    CategoryChoice chosen{};
    CategoryChoice best{};
    // The final score expected after what was done, and after the best choice.
    double value = 0;
    double bestValue = 0;
    // What it cost, in hundredths of a point: the coach counts in the unit
    // it shows, so that the costs shown add up to the total shown.
    int costCents = 0;
    // The different choices there were; one (the last open category) is no choice.
    int choices = 0;

    bool IsHold() const { return rollStep != kScoringStep; }
    // One of the best choices (several can be worth the same).
    bool IsBest() const { return IsBestValue(value, bestValue); }
    // Counted in the figure per decision: a choice between several.
    bool Counted() const { return choices > 1; }
};

// A finished game in review. Its score is what best play averages from its
// start, less what the decisions cost, plus what the dice gave: in
// hundredths, finalScore * 100 == startCents - costCents + LuckCents().
struct GameReview {
    int game = 0;
    int finalScore = 0;
    // The turn in which the record began when it missed the game's first
    // decisions; 0 when it saw them all.
    int openedInTurn = 0;
    // What best play averages from the game's start (or from where the
    // record began), in hundredths of a point.
    int startCents = 0;
    int costCents = 0;
    // The decisions with a choice, and how many were the best, close to it
    // (costing less than kCloseCents) and costly.
    int decisions = 0;
    int best = 0;
    int close = 0;
    int costly = 0;
    // The costliest decisions that cost anything, at most three, costliest first.
    std::vector<Decision> costliest;

    // What the dice gave (less than 0: took), the part of the score that is
    // neither best play's average nor the decisions' cost.
    int LuckCents() const { return finalScore * 100 - startCents + costCents; }
    // The mean cost of a decision with a choice, in hundredths of a point.
    int CostPerDecisionCents() const;
};

// The advice of one moment.
struct Advice {
    CoachMoment moment;
    // Before roll 1: the final score expected with best play.
    double expected = 0;
    // Before roll 2 or 3: every different hold, best first, and the holds set now.
    std::vector<HoldChoice> holds;
    double heldValue = 0;
    // At the scoring step: every open category, best first.
    std::vector<CategoryChoice> categories;
};

// Follows the games played in one window from the program's start: the main
// window tells it what the player did, with the moments before and after.
// It records every decision at once, in a few bytes, and judges them by the
// advisor's optimal table once it has the table, which is only read when the
// player first asks for the coach; from then on each decision is judged as
// it is made.
class Coach {
public:
    // Starts following at `now`.
    explicit Coach(const CoachMoment& now);

    void UseTable(std::shared_ptr<const ValueTable> table);
    bool Ready() const { return advisor_.has_value(); }
    std::shared_ptr<const ValueTable> Table() const { return table_; }

    // A click of the Roll/Score button: a roll, a score, or a score refused
    // (no category chosen, or a zero prompt answered No), which decides nothing.
    void RollOrScore(const CoachMoment& before, const CoachMoment& after);
    // Game > New Game, whether it started a new game or was declined.
    void NewGame(const CoachMoment& before, const CoachMoment& after);

    // The advice for a moment, empty on a full sheet; needs the table.
    Advice Advise(const CoachMoment& now);
    // The final score best play expects from a fresh sheet; needs the table.
    double ExpectedAtStart() const;

    // The judged decisions of the game under way, in the order they were
    // made; none before the table.
    const std::vector<Decision>& Decisions() const { return decisions_; }
    int CostCents() const;
    // As GameReview::openedInTurn, for the game under way.
    int OpenedInTurn() const;
    // Every game finished since the program's start, judged; none before the table.
    const std::vector<GameReview>& Reviews() const { return reviews_; }
    // The last of them.
    std::optional<GameReview> LastReview() const;

    // The memory the record of the decisions takes.
    std::size_t RecordBytes() const { return recorder_.Bytes(); }

private:
    // Judges what was recorded and not yet judged.
    void CatchUp();
    Decision Judge(const CoachMoment& before);
    GameReview Review(const GameRecord& record);
    // What best play averages from a moment, before its decision.
    double BestFrom(const CoachMoment& moment);

    std::shared_ptr<const ValueTable> table_;
    std::optional<Advisor> advisor_;
    DecisionRecorder recorder_;
    std::vector<Decision> decisions_;
    std::uint64_t decisionsOf_ = 0;  // the serial of the game they belong to
    std::vector<GameReview> reviews_;
};

}  // namespace pentazo
