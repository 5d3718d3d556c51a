// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's words: the ranked choices of a moment, the verdict on the last
// decision, the running cost, the review of a game with its cost and luck,
// the session, the odds from here, and the spoken advice. Every sentence is
// one template with numbered places (advisor/text_template.h); every number
// in them is written by the functions here.

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "advisor/coach.h"
#include "advisor/score_odds.h"

namespace pentazo {

// Hundredths of a point as a number with two decimals, e.g. "1.37", "-0.40".
std::string CentsText(int cents);
// The same for a luck that can go either way: "+1.37", "-0.40", "0.00".
std::string SignedCentsText(int cents);
// A chance as a whole percentage: "88%"; "under 1%" and "over 99%" for what
// would round to a certainty it is not.
std::string PercentText(double share);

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
// The decision in a sentence or two, with both averages and the cost.
std::string DecisionExplained(const Decision& decision);

// One choice of the moment as the coach lists it.
struct ChoiceRow {
    std::string what;
    double average = 0;  // the final score it leads to on average
    int belowCents = 0;  // its cost: how far below the best, 0 for a best one
    bool yours = false;  // what the player has set now
};
// The row's choice as listed, the player's own marked: "the five (die 1)  (yours)".
std::string ChoiceRowText(const ChoiceRow& row);
// Its cost column: "best", or the cost.
std::string ChoiceCostText(const ChoiceRow& row);
// What the row's numbers mean, in a sentence.
std::string ChoiceRowExplained(const ChoiceRow& row);

// The advice of a moment as the window shows it.
struct AdviceView {
    // Where the game stands: "Game 2, turn 3 of 13: roll 2 next."
    std::string heading;
    // The best choice in a sentence: "Best: hold the two fives (dice 1 and 3): 248.07 on average."
    std::string best;
    // Every choice, best first: holds or categories; empty before roll 1.
    std::vector<ChoiceRow> rows;
    // The player's own choice as it stands: "Yours: the best." or "Yours:
    // Chance (22), a cost of 3.60."; empty when there is none to judge.
    std::string yours;
};
AdviceView ViewOf(const Advice& advice);

// The last decision judged: "Last decision (turn 3, roll 2): hold the two
// fives (dice 1 and 3), the best." or "..., a cost of 3.60; best was Six
// (18)."; before any: "No decision yet this game."
std::string LastDecisionText(const std::vector<Decision>& decisions);

// "Cost this game: 3.60 points in all, 0.30 a decision.", with the turn the
// record began in when it missed the game's first decisions.
std::string CostText(const std::vector<Decision>& decisions, int openedInTurn);

// The review of the last game: the final score as best play's average, less
// the decisions' cost, plus the dice's luck; the figure per decision; and
// the costliest decisions.
std::string ReviewText(const std::optional<GameReview>& review);

// The games finished this session: how many, their average score, cost a
// decision and luck, and the best of them; then each game on a line.
std::string SessionText(const std::vector<GameReview>& reviews);

// The odds from here under best play, and how they were worked out.
std::string OddsText(const ScoreOdds& odds);
// While they are being worked out, and when they could not be.
std::string OddsPendingText();
std::string OddsFailedText(const std::string& reason);

// The advice in one sentence for a screen reader, at the end of the news the
// game's window gives after a roll or a score: "Coach: hold dice 1 and 3,
// 248.07 on average."; after a finished game, its review in short.
std::string SpokenAdvice(const Advice& advice, const std::optional<GameReview>& review);

}  // namespace pentazo
