// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's words: holds in plain words, the ranked choices with the
// player's own marked, verdicts, the running total, the review, and the
// sentence a screen reader hears.

#include "advisor/coach_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "advisor/choice_text.h"
#include "advisor/text_language.h"
#include "advisor/text_template.h"

namespace pentazo {
namespace {

using enum Category;
using FaceValues = std::array<std::int32_t, kDiceCount>;

// Builds a moment for game 9 at the given roll step and dice, with 12 banked and Aces and Twos
// filled. The two filled categories are why the headings below read turn 3 of 13. Dice are faces
// counted from 0, so 0 is a one and 5 is a six.
CoachMoment Moment(int rollStep, FaceValues dice) {
    CoachMoment moment;
    moment.position.rollStep = rollStep;
    moment.position.dice = dice;
    moment.position.banked = 12;
    moment.position.sheet.filled = SheetState::Bit(Aces) | SheetState::Bit(Twos);
    moment.game = 9;
    return moment;
}

// Each case pairs a hold and its dice with the whole phrase from HoldWords and the die-number part
// from DiceNumbers. The groups of kept faces come in the order of their first held die:
// {5,3,0,1,3} holding dice 1, 2 and 5 keeps a six, then two fours.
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
    // Each case is traced by its English words, so a failure names the hold that went wrong.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        EXPECT_EQ(HoldWords(c.held, c.dice), c.words);
        EXPECT_EQ(DiceNumbers(c.held), c.numbers);
    }
}

// The player's hold keeps die 3, a six, while the ranking lists the hold of die 1. Both keep the
// same face, so the second row is marked as the player's and is named by die 3. Costs below the
// best work out as 250 − 249.996 = 0.004, still one cent, and 250 − 247.5 = 2.5, which is 250
// cents.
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
    // At roll step 2 the heading says roll 2 comes next, and the best line names the top-ranked
    // hold with its value to two places.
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
    EXPECT_EQ(view.yours, "Yours: hold the six (die 3), a cost of 0.01.");

    // Once the player's hold keeps the same faces as the top row, the verdict reads "the best" in
    // place of a cost.
    advice.moment.held = {true, false, true, false, false};
    advice.heldValue = 250.0;
    EXPECT_EQ(ViewOf(advice).yours, "Yours: hold the two sixes (dice 1 and 3), the best.");
}

// With the joker active, the heading adds the joker rule. Each row shows the category's points.
// Fives is captioned "Five", and it sits 280.5 − 279.25 = 1.25 below Chance, which is 125 cents.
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
    // With no category checked there is nothing of the player's to mark, so the verdict says so.
    EXPECT_EQ(view.yours, "Yours: no category chosen yet.");

    advice.moment.checked = Fives;
    view = ViewOf(advice);
    EXPECT_TRUE(view.rows[1].yours);
    EXPECT_EQ(view.yours, "Yours: Five (25), a cost of 1.25.");
}

// Before the first roll there is no choice, only the expected value, which rounds 231.456 to
// 231.46. A full sheet turns the heading into "over" and empties both the best line and the rows.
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

// Builds a judged decision worth 200, whose best is 200 plus the cost. A cost of 137 therefore
// gives 201.37, the figure DecisionExplained prints. Die 1 is a six and the best hold keeps dice 1
// and 2, both sixes.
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
    d.choices = 2;
    return d;
}

TEST(CoachText, TheLastDecisionAndTheRunningTotal) {
    EXPECT_EQ(LastDecisionText({}), "No decision yet this game.");
    // Only the last decision in the list is described; here it is the roll-2 one, which cost
    // nothing.
    EXPECT_EQ(LastDecisionText({Judged(1, 3, 137), Judged(1, 2, 0)}),
              "Last decision (turn 1, roll 2): hold the six (die 1), the best.");
    EXPECT_EQ(LastDecisionText({Judged(1, 3, 137)}),
              "Last decision (turn 1, roll 3): hold the six (die 1), a cost of 1.37; best was hold the two sixes "
              "(dice 1 and 2).");
    EXPECT_EQ(LastDecisionText({Judged(4, kScoringStep, 5)}),
              "Last decision (turn 4, score): Chance (17), a cost of 0.05; best was Six (12).");
    EXPECT_EQ(DecisionText(Judged(4, kScoringStep, 5)), "Turn 4, score: Chance (17)");
    EXPECT_EQ(DecisionExplained(Judged(1, 3, 137)),
              "Turn 1, roll 3: hold the six (die 1) leads to 200.00 on average with best play after it; the best, "
              "hold the two sixes (dice 1 and 2), leads to 201.37: a cost of 1.37.");

    // The mean is over the decisions that had a choice: the last category has none.
    Decision forced = Judged(13, kScoringStep, 0);
    forced.choices = 1;
    EXPECT_EQ(CostText({Judged(1, 2, 142), Judged(1, 3, 0), forced}, 0),
              "Cost this game: 1.42 points in all, 0.71 a decision.");
    EXPECT_EQ(CostText({}, 4), "Cost this game from turn 4 on: 0.00 points.");
    EXPECT_EQ(CostText({}, 0), "Cost this game: 0.00 points.");
}

// The review's figures add up as shown, to the hundredth, whichever way the dice went.
TEST(CoachText, TheReviewTellsTheCostFromTheLuckAndNamesTheCostliestDecisions) {
    EXPECT_EQ(ReviewText(std::nullopt), "No game has ended yet.");

    // Luck is the final score in cents, minus the start, plus the cost: 23800 − 25567 + 5658 =
    // 3891. The cost per decision is 5658 / 37 = 152.9, written as 153.
    GameReview review;
    review.game = 3;
    review.finalScore = 238;
    review.startCents = 25567;
    review.costCents = 5658;
    review.decisions = 37;
    review.best = 20;
    review.close = 9;
    review.costly = 8;
    review.costliest = {Judged(7, 3, 412), Judged(13, kScoringStep, 100)};
    EXPECT_EQ(review.LuckCents(), 3891);
    EXPECT_EQ(review.CostPerDecisionCents(), 153);
    EXPECT_EQ(ReviewText(review),
              "Game 3: 238 points.\n"
              "Best play averages 255.67 from the start; your decisions cost 56.58 and the dice gave 38.91: "
              "255.67 \u2212 56.58 + 38.91 = 238.00.\n"
              "Cost a decision: 1.53 on average over 37 decisions; 20 best, 9 close (under 1 point), 8 costly.\n"
              "Costliest:\n"
              "1. Turn 7, roll 3: hold the six (die 1): 4.12; best: hold the two sixes (dice 1 and 2)\n"
              "2. Turn 13, score: Chance (17): 1.00; best: Six (12)");

    // Unlucky dice, and a game first seen from turn 5.
    review.finalScore = 180;
    // Luck goes negative here: 18000 − 24012 + 5658 = −354, so the text says the dice "took" 3.54
    // and subtracts it. Opening at turn 5 rewords the start. With no costliest decisions the text
    // ends by calling every decision a best one.
    review.costliest.clear();
    review.openedInTurn = 5;
    review.startCents = 24012;
    EXPECT_EQ(review.LuckCents(), -354);
    const std::string text = ReviewText(review);
    EXPECT_NE(text.find("From turn 5 on, best play averaged 240.12; your decisions cost 56.58 and the dice took 3.54: "
                        "240.12 \u2212 56.58 \u2212 3.54 = 180.00.\n"),
              std::string::npos)
        << text;
    EXPECT_TRUE(text.ends_with("\nEvery decision was a best one.")) << text;
}

// The averages pool the games. The score is (238 + 301) / 2 = 269.50. The cost a decision is (5658
// + 120) / (37 + 36) = 79 cents, not the mean of 1.53 and 0.03. The luck is (3891 + 4653) / 2 =
// 4272 cents. The best game is the one with the higher score.
TEST(CoachText, TheSessionSumsUpItsGames) {
    EXPECT_EQ(SessionText({}), "No game has ended yet this session.");
    GameReview first;
    first.game = 1;
    first.finalScore = 238;
    first.startCents = 25567;
    first.costCents = 5658;
    first.decisions = 37;
    GameReview second = first;
    second.game = 2;
    second.finalScore = 301;
    second.costCents = 120;
    second.decisions = 36;
    EXPECT_EQ(SessionText({first, second}),
              "Games finished this session: 2. Average score: 269.50. Average cost a decision: 0.79. Average luck a "
              "game: +42.72.\nBest game: game 2, 301 points.\n"
              "\nGame 1: 238 points, cost a decision 1.53, luck +38.91."
              "\nGame 2: 301 points, cost a decision 0.03, luck +46.53.");
}

TEST(CoachText, NumbersAreWrittenInOnePlace) {
    struct Case {
        double share;
        const char* text;
    };
    // A share rounds to a whole percent. A nonzero share that would round to 0 reads "under 1%",
    // and one short of 1 that would round to 100 reads "over 99%".
    for (const Case& c : {Case{0, "0%"}, Case{0.004, "under 1%"}, Case{0.006, "1%"}, Case{0.876, "88%"},
                          Case{0.996, "over 99%"}, Case{1, "100%"}}) {
        EXPECT_EQ(PercentText(c.share), c.text) << c.share;
    }
    EXPECT_EQ(CentsText(-40), "-0.40");
    EXPECT_EQ(SignedCentsText(137), "+1.37");
    EXPECT_EQ(SignedCentsText(-137), "-1.37");
    // Zero cents takes no sign, unlike any other signed amount.
    EXPECT_EQ(SignedCentsText(0), "0.00");
}

// The reach shares are for 200, 250 and 300 or more, each rounded to a percent, so 0.4767 becomes
// 48%. With no simulated games the odds are called exact. Once games is set, the text gives the
// chance margin (0.0098 as ±1.0%) and the median margin instead.
TEST(CoachText, TheOddsSayHowTheyWereWorkedOut) {
    ScoreOdds odds;
    odds.median = 247;
    odds.reach = {0.8604, 0.4767, 0.139};
    odds.upperBonus = 0.685;
    EXPECT_EQ(OddsText(odds),
              "With best play from here: median final score 247; 200 or more 86%, 250 or more 48%, 300 or more 14%; "
              "upper bonus 69%. Worked out exactly.");
    odds.games = 10000;
    odds.chanceMargin = 0.0098;
    odds.medianMargin = 2;
    EXPECT_TRUE(OddsText(odds).ends_with(
        "69%. From 10000 simulated games: \u00b11.0% a chance, \u00b12 the median, 95 times in 100."))
        << OddsText(odds);
}

// %n takes the nth value, counted from 1. A place with no value, and a % not followed by a digit,
// are left as written. Text filled in is not scanned again, so a value of "%2" stays as it is.
TEST(TextTemplate, FillsTheNumberedPlacesOnly) {
    EXPECT_EQ(Filled("Turn %1 of %2", {"3", "13"}), "Turn 3 of 13");
    EXPECT_EQ(Filled("%2 then %1, %1 again", {"a", "b"}), "b then a, a again");
    EXPECT_EQ(Filled("100% sure, %3 unfilled, a lone %", {"x"}), "100% sure, %3 unfilled, a lone %");
    EXPECT_EQ(Filled("%1", {"%2"}), "%2") << "a value is not filled in again";
}

// Spoken holds give only the die numbers, not the faces, and an empty hold becomes "roll all five
// again".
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
    review.startCents = 25567;
    review.costCents = 1240;
    // On an empty sheet, with a review given, the first roll speaks the review instead. The luck
    // is 23100 − 25567 + 1240 = −1227, so the dice "took" 12.27. A full sheet speaks nothing.
    start.moment.position.sheet.filled = 0;
    EXPECT_EQ(SpokenAdvice(start, review),
              "Coach: game 8 ended with 231; your decisions cost 12.40 points and the dice took 12.27.");

    start.moment.position.sheet.filled = SheetState::kAllFilled;
    EXPECT_EQ(SpokenAdvice(start, review), "");
}

// A few of the coach's texts in German, as a front end's catalogue gives
// them, with the texts it was asked for noted. In use while it lives.
class SomeGerman : public TextLanguage {
public:
    // Construction installs this language for all the text functions and destruction removes it,
    // so English returns only once the object's scope ends.
    SomeGerman() { UseTextLanguage(this); }
    ~SomeGerman() override { UseTextLanguage(nullptr); }
    // Each request is noted in asked, which is mutable because Translated is const. An unknown
    // text comes back as the English key itself.
    std::string Translated(const char* group, const char* text) const override {
        asked.insert({group, text});
        const auto found = words.find({group, text});
        return found == words.end() ? text : found->second;
    }
    std::string DecimalSeparator() const override { return ","; }

    // The entries are keyed by group and English template, with the German keeping the numbered
    // places so that Filled can reorder words, as "%1 halten" puts the verb last.
    std::map<std::pair<std::string, std::string>, std::string> words{
        {{"Coach", "hold %1 (%2)"}, "%1 halten (%2)"},
        {{"Coach", "the %1 fives"}, "die %1 F\u00fcnfen"},
        {{"Coach", "the six"}, "die Sechs"},
        {{"Coach", "two"}, "zwei"},
        {{"Coach", "dice %1"}, "W\u00fcrfel %1"},
        {{"Coach", "%1 and %2"}, "%1 und %2"},
        {{"Coach", "Coach: score %1, %2 on average."}, "Trainer: %1 eintragen, im Schnitt %2."},
        {{"Coach", "%1%"}, "%1 %"},
        {{"Category", "Chance"}, "Chance"},
    };
    mutable std::set<std::pair<std::string, std::string>> asked;
};

// Each sentence is put together from the language's own parts, its numbers
// written with the language's decimal separator; without a language the
// words are the English again.
TEST(CoachText, TheWordsAreMadeInTheLanguageInUse) {
    const HoldSet held{true, true, false, true, false};
    const std::array<std::int32_t, kDiceCount> dice{4, 5, 1, 4, 0};
    Advice categories;
    categories.moment = Moment(kScoringStep, {4, 4, 4, 4, 4});
    categories.categories = {{Chance, 30, 280.5}};
    {
        // The block bounds the language's lifetime, so the checks after the closing brace see the
        // English again.
        const SomeGerman german;
        EXPECT_EQ(HoldWords(held, dice), "die zwei F\u00fcnfen und die Sechs halten (W\u00fcrfel 1, 2 und 4)");
        EXPECT_EQ(SpokenAdvice(categories, std::nullopt), "Trainer: Chance (30) eintragen, im Schnitt 280,50.");
        EXPECT_EQ(CentsText(-40), "-0,40");
        EXPECT_EQ(SignedCentsText(137), "+1,37");
        EXPECT_EQ(Fixed2(254.925), "254,93");
        EXPECT_EQ(PercentText(0.88), "88 %");
        // The list of holds names them without the verb, in the language too.
        Advice holds;
        holds.moment = Moment(2, dice);
        holds.holds = {{held, 248.07}};
        const AdviceView view = ViewOf(holds);
        ASSERT_EQ(view.rows.size(), 1u);
        EXPECT_EQ(view.rows[0].what, "die zwei F\u00fcnfen und die Sechs (W\u00fcrfel 1, 2 und 4)");
        // The category's name is asked for under the "Category" group, not "Coach".
        EXPECT_TRUE(german.asked.contains({"Category", "Chance"})) << "the category named as the sheet names it";
    }
    EXPECT_EQ(HoldWords(held, dice), "hold the two fives and the six (dice 1, 2 and 4)");
    EXPECT_EQ(Fixed2(254.925), "254.93");
}

// A Qt program takes the desktop's locale for the C library, whose decimal
// separator need not be the language's: the numbers do not follow it.
TEST(CoachText, NumbersIgnoreTheCLibrarysLocale) {
    // The current name is copied because a later setlocale call may overwrite the string it
    // returns. If every attempt fails, the locale has not changed, so the skip leaves nothing to
    // restore.
    const std::string was = std::setlocale(LC_NUMERIC, nullptr);
    const char* taken = nullptr;
    // Locale names differ between systems, so several spellings are tried and the first one
    // accepted is used.
    for (const char* comma : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "es_ES.UTF-8", "es_ES.utf8"}) {
        if ((taken = std::setlocale(LC_NUMERIC, comma))) break;
    }
    if (!taken) GTEST_SKIP() << "no locale with a decimal comma on this system";
    // Both numbers are formed under the comma locale. The old locale is restored before the
    // checks, so the other tests run under it whatever these checks find.
    const std::string fixed = Fixed2(254.925), cents = CentsText(137);
    std::setlocale(LC_NUMERIC, was.c_str());
    EXPECT_EQ(fixed, "254.93") << "under " << taken;
    EXPECT_EQ(cents, "1.37");
}

}  // namespace
}  // namespace pentazo
