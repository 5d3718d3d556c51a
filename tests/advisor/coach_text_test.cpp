// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's words: ranked choices in columns, verdicts, costs that add up, the review.

#include "advisor/coach_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace pentazo {
namespace {

using enum Category;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

CoachMoment Moment(int rollStep, std::array<std::int32_t, kDiceCount> dice) {
    CoachMoment moment;
    moment.position.rollStep = rollStep;
    moment.position.dice = dice;
    moment.position.banked = 12;
    moment.position.sheet.filled = SheetState::Bit(Aces) | SheetState::Bit(Twos);
    moment.game = 9;
    return moment;
}

TEST(CoachText, HoldsAreRankedInColumnsWithTheVerdictOnThePlayersOwn) {
    Advice advice;
    advice.moment = Moment(2, {5, 1, 5, 2, 0});
    advice.moment.held = {true, false, false, false, false};
    for (int i = 0; i < 7; ++i) {
        HoldSet held{};
        held[static_cast<std::size_t>(i % 5)] = true;
        advice.holds.push_back({held, 250.0 - i});
    }
    advice.heldValue = 249.996;
    const auto lines = Lines(AdviceText(advice));
    ASSERT_EQ(lines.size(), 3 + kHoldsShown + 1);
    EXPECT_EQ(lines[0], "Game 9, turn 3 of 13. Points so far: 12.");
    EXPECT_EQ(lines[1], "Roll #2 of 3 is next. Dice 1 to 5: 6 2 6 3 1");
    EXPECT_EQ(lines[3], "  1. hold die 1 (6)                       250.00");
    EXPECT_EQ(lines[4], "  2. hold die 2 (2)                       249.00");
    EXPECT_EQ(lines[3].size(), lines[7].size()) << "the values stand in one column";
    // Less than a hundredth short is still short: the choice was not the best.
    EXPECT_EQ(lines.back(), "Your holds: hold die 1 (6), 250.00: less than 0.01 short of the best.");

    advice.heldValue = 250.0;
    EXPECT_EQ(Lines(AdviceText(advice)).back(), "Your holds: hold die 1 (6), 250.00: a best choice.");
}

TEST(CoachText, CategoriesShowTheirPointsTheCheckedOneAndTheJoker) {
    Advice advice;
    advice.moment = Moment(kScoringStep, {4, 4, 4, 4, 4});
    advice.moment.position.joker = true;
    advice.categories = {{Chance, 30, 280.5}, {Fives, 25, 279.25}, {FullHouse, 25, 270}};
    auto lines = Lines(AdviceText(advice));
    EXPECT_EQ(lines[2], "Bonus Pentazo: every open category takes its joker score.");
    EXPECT_EQ(lines[4], "  1. Chance            30    280.50");
    EXPECT_EQ(lines.back(), "Your choice: no category checked yet.");

    advice.moment.checked = Fives;
    lines = Lines(AdviceText(advice));
    EXPECT_EQ(lines[5], "  2. Five              25    279.25  (checked)");
    EXPECT_EQ(lines.back(), "Your choice: Five (25), 279.25: 1.25 short of the best.");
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

TEST(CoachText, DecisionsListTheirCostsAndTheTotal) {
    const std::vector<Decision> decisions{Judged(1, 2, 0), Judged(1, 3, 137), Judged(1, kScoringStep, 5)};
    const auto lines = Lines(DecisionsText(decisions, 142, 0));
    const std::vector<std::string> expected{
        "Your decisions this game and what each cost:",         "Turn 1, roll 2: hold die 1 (6)                  0.00",
        "Turn 1, roll 3: hold die 1 (6)                  1.37", "    best: hold dice 1 2 (6 6)",
        "Turn 1, score: Chance (17)                      0.05", "    best: Six (12)",
        "Given away this game:                           1.42",
    };
    EXPECT_EQ(lines, expected);

    EXPECT_EQ(Lines(DecisionsText({}, 0, 4)),
              (std::vector<std::string>{"The coach was opened in turn 4: earlier decisions are not counted.",
                                        "No decisions yet this game.",
                                        "Given away this game:                           0.00"}));
}

TEST(CoachText, TheReviewNamesTheCostliestDecisions) {
    EXPECT_EQ(ReviewText(std::nullopt), "No game has ended since the coach was opened.\n");

    GameReview review;
    review.game = 3;
    review.finalScore = 231;
    review.expectedAtStart = 255.674;
    review.givenAwayCents = 1240;
    review.costliest = {Judged(7, 3, 412), Judged(13, kScoringStep, 100)};
    const auto lines = Lines(ReviewText(review));
    const std::vector<std::string> expected{
        "Review of game 3",
        "Final score: 231",
        "Expected at the start with best play: 255.67",
        "Given away by your decisions: 12.40",
        "The costliest decisions:",
        "  1. Turn 7, roll 3: hold die 1 (6); cost 4.12",
        "     best: hold dice 1 2 (6 6)",
        "  2. Turn 13, score: Chance (17); cost 1.00",
        "     best: Six (12)",
    };
    EXPECT_EQ(lines, expected);

    review.costliest.clear();
    review.openedInTurn = 5;
    EXPECT_EQ(Lines(ReviewText(review))[1], "The coach was opened in turn 5: earlier decisions are not counted.");
    EXPECT_EQ(Lines(ReviewText(review)).back(), "Every decision was a best one.");
}

}  // namespace
}  // namespace pentazo
