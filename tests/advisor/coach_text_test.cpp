// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's words: holds in plain words, the ranked choices with the
// player's own marked, verdicts, the running total, the review, and the
// sentence a screen reader hears.

#include "advisor/coach_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pentazo {
namespace {

using enum Category;
using FaceValues = std::array<std::int32_t, kDiceCount>;

CoachMoment Moment(int rollStep, FaceValues dice) {
    CoachMoment moment;
    moment.position.rollStep = rollStep;
    moment.position.dice = dice;
    moment.position.banked = 12;
    moment.position.sheet.filled = SheetState::Bit(Aces) | SheetState::Bit(Twos);
    moment.game = 9;
    return moment;
}

TEST(CoachText, HoldsInPlainWordsWithTheirDice) {
    struct Case {
        HoldSet held;
        FaceValues dice;
        const char* words;
        const char* numbers;
    };
    const Case cases[] = {
        {{true, false, true, false, false}, {4, 1, 4, 2, 0}, "hold the two fives (dice 1 and 3)", "dice 1 and 3"},
        {{false, true, false, false, false}, {4, 5, 4, 2, 0}, "hold the six (die 2)", "die 2"},
        {{true, true, false, false, true},
         {5, 3, 0, 1, 3},
         "hold the six and the two fours (dice 1, 2 and 5)",
         "dice 1, 2 and 5"},
        {{true, true, true, true, false},
         {0, 0, 0, 0, 1},
         "hold the four ones (dice 1, 2, 3 and 4)",
         "dice 1, 2, 3 and 4"},
        {{}, {0, 1, 2, 3, 4}, "roll all five again", "no dice"},
        {{true, true, true, true, true}, {0, 1, 2, 3, 4}, "keep all five", "dice 1, 2, 3, 4 and 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        EXPECT_EQ(HoldWords(c.held, c.dice), c.words);
        EXPECT_EQ(DiceNumbers(c.held), c.numbers);
    }
}

TEST(CoachText, HoldsAreRankedWithThePlayersOwnMarkedByTheFacesItKeeps) {
    Advice advice;
    advice.moment = Moment(2, {5, 1, 5, 2, 0});
    // Die 3 shows the same six as die 1, which the ranking names.
    advice.moment.held = {false, false, true, false, false};
    advice.holds = {{{true, false, true, false, false}, 250.0},
                    {{true, false, false, false, false}, 249.996},
                    {{false, true, false, false, false}, 247.5}};
    advice.heldValue = 249.996;
    const AdviceView view = ViewOf(advice);
    EXPECT_EQ(view.heading, "Game 9, turn 3 of 13: roll 2 next.");
    EXPECT_EQ(view.best, "Best: hold the two sixes (dice 1 and 3): 250.00 on average.");
    ASSERT_EQ(view.rows.size(), 3u);
    EXPECT_EQ(view.rows[0].what, "the two sixes (dice 1 and 3)") << "every row is a hold";
    EXPECT_EQ(view.rows[0].belowCents, 0);
    EXPECT_EQ(view.rows[2].belowCents, 250);
    // Less than a hundredth short is still short: not the best.
    EXPECT_EQ(view.rows[1].belowCents, 1);
    std::vector<bool> yours;
    for (const ChoiceRow& row : view.rows) yours.push_back(row.yours);
    EXPECT_EQ(yours, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(view.rows[1].what, "the six (die 3)") << "the player's own dice";
    EXPECT_EQ(view.yours, "Yours: hold the six (die 3), 0.01 below the best.");

    advice.moment.held = {true, false, true, false, false};
    advice.heldValue = 250.0;
    EXPECT_EQ(ViewOf(advice).yours, "Yours: hold the two sixes (dice 1 and 3), the best.");
}

TEST(CoachText, CategoriesShowTheirPointsTheChosenOneAndTheJoker) {
    Advice advice;
    advice.moment = Moment(kScoringStep, {4, 4, 4, 4, 4});
    advice.moment.position.joker = true;
    advice.categories = {{Chance, 30, 280.5}, {Fives, 25, 279.25}, {FullHouse, 25, 270}};
    AdviceView view = ViewOf(advice);
    EXPECT_EQ(view.heading,
              "Game 9, turn 3 of 13: choose a category. Bonus Pentazo: every open category takes its joker score.");
    EXPECT_EQ(view.best, "Best: score Chance (30): 280.50 on average.");
    EXPECT_EQ(view.rows[1].what, "Five (25)");
    EXPECT_EQ(view.rows[1].belowCents, 125);
    EXPECT_EQ(view.yours, "Yours: no category chosen yet.");

    advice.moment.checked = Fives;
    view = ViewOf(advice);
    EXPECT_TRUE(view.rows[1].yours);
    EXPECT_EQ(view.yours, "Yours: Five (25), 1.25 below the best.");
}

TEST(CoachText, BeforeTheFirstRollAndOnAFullSheet) {
    Advice advice;
    advice.moment = Moment(1, {});
    advice.expected = 231.456;
    AdviceView view = ViewOf(advice);
    EXPECT_EQ(view.heading, "Game 9, turn 3 of 13: roll 1 next.");
    EXPECT_EQ(view.best, "Roll: nothing to decide yet. With best play from here: 231.46 on average.");
    EXPECT_TRUE(view.rows.empty());

    advice.moment.position.sheet.filled = SheetState::kAllFilled;
    view = ViewOf(advice);
    EXPECT_EQ(view.heading, "Game 9, over.");
    EXPECT_TRUE(view.best.empty());
    EXPECT_TRUE(view.rows.empty());
}

Decision Judged(int turn, int rollStep, int costCents) {
    Decision d;
    d.turn = turn;
    d.rollStep = rollStep;
    d.dice = {5, 5, 2, 0, 1};
    d.held = {true, false, false, false, false};
    d.bestHeld = {true, true, false, false, false};
    d.chosen = {Chance, 17, 200};
    d.best = {Sixes, 12, 201};
    d.bestValue = 200 + costCents / 100.0;
    d.value = 200;
    d.costCents = costCents;
    return d;
}

TEST(CoachText, TheLastDecisionAndTheRunningTotal) {
    EXPECT_EQ(LastDecisionText({}), "No decision yet this game.");
    EXPECT_EQ(LastDecisionText({Judged(1, 3, 137), Judged(1, 2, 0)}),
              "Last decision (turn 1, roll 2): hold the six (die 1), the best.");
    EXPECT_EQ(LastDecisionText({Judged(1, 3, 137)}),
              "Last decision (turn 1, roll 3): hold the six (die 1), 1.37 below the best; best was hold the two "
              "sixes (dice 1 and 2).");
    EXPECT_EQ(LastDecisionText({Judged(4, kScoringStep, 5)}),
              "Last decision (turn 4, score): Chance (17), 0.05 below the best; best was Six (12).");
    EXPECT_EQ(DecisionText(Judged(4, kScoringStep, 5)), "Turn 4, score: Chance (17)");

    EXPECT_EQ(GivenAwayText(142, 0), "Given away this game: 1.42 points on average.");
    EXPECT_EQ(GivenAwayText(0, 4), "Given away this game: 0.00 points on average (counted from turn 4).");
}

TEST(CoachText, TheReviewNamesTheCostliestDecisions) {
    EXPECT_EQ(ReviewText(std::nullopt), "No game has ended since the coach was opened.");

    GameReview review;
    review.game = 3;
    review.finalScore = 231;
    review.expectedAtStart = 255.674;
    review.givenAwayCents = 1240;
    review.costliest = {Judged(7, 3, 412), Judged(13, kScoringStep, 100)};
    EXPECT_EQ(ReviewText(review),
              "Game 3: 231 points; best play averages 255.67. You gave away 12.40 on average.\n"
              "Costliest:\n"
              "1. Turn 7, roll 3: hold the six (die 1): 4.12; best: hold the two sixes (dice 1 and 2)\n"
              "2. Turn 13, score: Chance (17): 1.00; best: Six (12)");

    review.costliest.clear();
    review.openedInTurn = 5;
    EXPECT_EQ(ReviewText(review),
              "Game 3: 231 points; best play averages 255.67. You gave away 12.40 on average (from turn 5 on).\n"
              "Every decision was a best one.");
}

TEST(CoachText, TheSpokenAdviceIsOneSentence) {
    Advice holds;
    holds.moment = Moment(2, {4, 1, 4, 2, 0});
    holds.holds = {{{true, false, true, false, false}, 248.07}, {{}, 240}};
    EXPECT_EQ(SpokenAdvice(holds, std::nullopt), "Coach: hold dice 1 and 3, 248.07 on average.");
    holds.holds.front().held = {};
    EXPECT_EQ(SpokenAdvice(holds, std::nullopt), "Coach: roll all five again, 248.07 on average.");

    Advice categories;
    categories.moment = Moment(kScoringStep, {4, 4, 4, 4, 4});
    categories.categories = {{Chance, 30, 280.5}};
    EXPECT_EQ(SpokenAdvice(categories, std::nullopt), "Coach: score Chance (30), 280.50 on average.");

    Advice start;
    start.moment = Moment(1, {});
    start.expected = 231.456;
    EXPECT_EQ(SpokenAdvice(start, std::nullopt), "Coach: 231.46 on average from here with best play.");

    // The first roll of the game after a review: the review in short.
    GameReview review;
    review.game = 8;
    review.finalScore = 231;
    review.givenAwayCents = 1240;
    start.moment.position.sheet.filled = 0;
    EXPECT_EQ(SpokenAdvice(start, review),
              "Coach: game 8 ended with 231; your decisions gave away 12.40 points on average.");

    start.moment.position.sheet.filled = SheetState::kAllFilled;
    EXPECT_EQ(SpokenAdvice(start, review), "");
}

}  // namespace
}  // namespace pentazo
