// SPDX-License-Identifier: GPL-3.0-or-later
// The coach: each decision of a game judged against best play, its cost, the
// running total, the advice of the moment and the review of a finished game.

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "advisor/advisor.h"
#include "advisor/position.h"
#include "advisor/value_table.h"
#include "engine/category.h"
#include "engine/game_state.h"
#include "engine/game_window.h"

namespace pentazo {

// What the player has in front of them at one moment: the position as the
// advisor reads it, and the hold boxes and the category selector as set.
struct CoachMoment {
    Position position;
    HoldSet held{};
    std::optional<Category> checked;
    int game = 1;

    // The turn of the game, 1 to 13: the categories filled, plus one.
    int Turn() const;
};

// Reads a moment from the engine's state and the window, the position as
// pentazo-advisor hint reads it.
CoachMoment ReadMoment(const GameState& state, const GameWindow& window);

// Whether a choice worth `value` is one of the best when the best is worth
// `best` (equal choices may differ in their last bits), and what it gives
// away in hundredths of a point, 0 for a best one.
bool IsBestValue(double value, double best);
int CostCents(double value, double best);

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
    // What it gave away, in hundredths of a point: the coach counts in the
    // unit it shows, so that the costs shown add up to the total shown.
    int costCents = 0;

    bool IsHold() const { return rollStep != kScoringStep; }
    // One of the best choices (several can be worth the same).
    bool IsBest() const { return IsBestValue(value, bestValue); }
};

// A finished game in review.
struct GameReview {
    int game = 0;
    int finalScore = 0;
    double expectedAtStart = 0;  // best play from a fresh sheet
    int givenAwayCents = 0;
    // The turn in which the coach was opened when it missed the game's first
    // decisions; 0 when it saw them all.
    int openedInTurn = 0;
    // The costliest decisions that cost anything, at most three, costliest first.
    std::vector<Decision> costliest;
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

// Follows the games played in one window: the main window tells it what the
// player did, with the moments before and after, and it judges each decision
// by the advisor's optimal table. It starts without the table, which takes a
// while to build, keeps what it is told meanwhile and judges it when the
// table comes.
class Coach {
public:
    // Starts watching at `now`, when the player first asks for the coach.
    explicit Coach(const CoachMoment& now);

    void UseTable(std::shared_ptr<const ValueTable> table);
    bool Ready() const { return advisor_.has_value(); }

    // A click of the Roll/Score button: a roll, a score, or a score refused
    // (no category chosen, or a zero prompt answered No), which decides nothing.
    void RollOrScore(const CoachMoment& before, const CoachMoment& after);
    // Game > New Game, whether it started a new game or was declined.
    void NewGame(const CoachMoment& before, const CoachMoment& after);

    // The advice for a moment, empty on a full sheet; needs the table.
    Advice Advise(const CoachMoment& now);
    // The final score best play expects from a fresh sheet; needs the table.
    double ExpectedAtStart() const;

    // The decisions of the game under way, in the order they were made.
    const std::vector<Decision>& Decisions() const { return decisions_; }
    int GivenAwayCents() const;
    // As GameReview::openedInTurn, for the game under way.
    int OpenedInTurn() const { return openedInTurn_; }
    // The review of the last game finished while the coach watched.
    const std::optional<GameReview>& LastReview() const { return review_; }

private:
    struct Event {
        bool newGame;
        CoachMoment before;
        CoachMoment after;
    };
    // Judged at once, or kept until the table comes.
    void Take(const Event& event);
    void Handle(const Event& event);
    void Judge(const CoachMoment& before, const CoachMoment& after);
    void FinishGame(const CoachMoment& last);
    void StartGame();

    std::shared_ptr<const ValueTable> table_;
    std::optional<Advisor> advisor_;
    std::vector<Event> waiting_;  // told before the table came
    std::vector<Decision> decisions_;
    int openedInTurn_ = 0;
    std::optional<GameReview> review_;
};

}  // namespace pentazo
