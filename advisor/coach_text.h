// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's words: the ranked choices of a moment, the verdict on the last
// decision, the running total, the review of a game, and the spoken advice.

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "advisor/coach.h"

namespace pentazo {

// Hundredths of a point as a number with two decimals, e.g. "1.37".
std::string CentsText(int cents);

// The dice of a hold by number: "die 2", "dice 1 and 3", "dice 1, 2 and 4".
std::string DiceNumbers(const HoldSet& held);

// A hold in plain words, with the faces it keeps and the dice that show
// them: "hold the two fives (dice 1 and 3)", "hold the six and the two fours
// (dice 1, 2 and 5)", "roll all five again", "keep all five".
std::string HoldWords(const HoldSet& held, const std::array<std::int32_t, kDiceCount>& dice);

// A category with the points it takes now, e.g. "Six (18)".
std::string CategoryWithPoints(const CategoryChoice& choice);

// What a decision did, e.g. "Turn 3, roll 2: hold the six (die 1)" or
// "Turn 3, score: Six (18)", and what was best instead.
std::string DecisionText(const Decision& decision);
std::string BestText(const Decision& decision);

// One choice of the moment as the coach lists it.
struct ChoiceRow {
    std::string what;
    double average = 0;  // the final score it leads to on average
    int belowCents = 0;  // how far below the best, 0 for a best one
    bool yours = false;  // what the player has set now
};

// The advice of a moment as the window shows it.
struct AdviceView {
    // Where the game stands: "Game 2, turn 3 of 13: roll 2 next."
    std::string heading;
    // The best choice in a sentence: "Best: hold the two fives (dice 1 and 3): 248.07 on average."
    std::string best;
    // Every choice, best first: holds or categories; empty before roll 1.
    std::vector<ChoiceRow> rows;
    // The player's own choice as it stands: "Yours: the best." or "Yours:
    // Chance (22), 3.60 below the best."; empty when there is none to judge.
    std::string yours;
};
AdviceView ViewOf(const Advice& advice);

// The last decision judged: "Last decision (turn 3, roll 2): hold the two
// fives (dice 1 and 3), the best." or "... 3.60 below the best, Six (18).";
// before any: "No decision yet this game."
std::string LastDecisionText(const std::vector<Decision>& decisions);

// "Given away this game: 3.60 points on average", with the turn the coach was
// opened in when it missed the game's first decisions.
std::string GivenAwayText(int givenAwayCents, int openedInTurn);

// The review of the last game: the final score against what best play
// averages, what the decisions gave away, and the costliest of them.
std::string ReviewText(const std::optional<GameReview>& review);

// The advice in one sentence for a screen reader, at the end of the news the
// game's window gives after a roll or a score: "Coach: hold dice 1 and 3,
// 248.07 on average."; after a finished game, its review in short.
std::string SpokenAdvice(const Advice& advice, const std::optional<GameReview>& review);

}  // namespace pentazo
