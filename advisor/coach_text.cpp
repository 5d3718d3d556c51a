// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's advice, verdicts, reviews and odds in plain words.

#include "advisor/coach_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>

#include "advisor/choice_text.h"
#include "advisor/text_language.h"
#include "advisor/text_template.h"
#include "engine/translatable.h"

namespace pentazo {
namespace {

// Every sentence and word here is marked for the translators' catalogues in
// the group "Coach" and asked for in the language of the words as it is used
// (advisor/text_language.h). A pattern of punctuation alone, the same in
// every language, is not marked.
std::string Say(const char* text) { return Said("Coach", text); }

// One die of a face that a hold keeps.
constexpr std::array<const char*, kFaceCount> kTheFace{
    PENTAZO_TRANSLATABLE("Coach", "the one"),   PENTAZO_TRANSLATABLE("Coach", "the two"),
    PENTAZO_TRANSLATABLE("Coach", "the three"), PENTAZO_TRANSLATABLE("Coach", "the four"),
    PENTAZO_TRANSLATABLE("Coach", "the five"),  PENTAZO_TRANSLATABLE("Coach", "the six")};
// Two to four dice of a face that a hold keeps, their number in %1.
constexpr std::array<const char*, kFaceCount> kTheFaces{
    PENTAZO_TRANSLATABLE("Coach", "the %1 ones"),   PENTAZO_TRANSLATABLE("Coach", "the %1 twos"),
    PENTAZO_TRANSLATABLE("Coach", "the %1 threes"), PENTAZO_TRANSLATABLE("Coach", "the %1 fours"),
    PENTAZO_TRANSLATABLE("Coach", "the %1 fives"),  PENTAZO_TRANSLATABLE("Coach", "the %1 sixes")};
// How many dice of a face a hold keeps, two to four, for the %1 of kTheFaces.
constexpr std::array<const char*, 3> kHowMany{PENTAZO_TRANSLATABLE("Coach", "two"),
                                              PENTAZO_TRANSLATABLE("Coach", "three"),
                                              PENTAZO_TRANSLATABLE("Coach", "four")};

// "a, b and c"
std::string Listed(const std::vector<std::string>& items) {
    // An empty list gives an empty string, and one item gives itself. For example, {"1","2","4"}:
    // the loop builds "1, 2", then the translated join gives "1, 2 and 4".
    if (items.empty()) return {};
    std::string text = items.front();
    for (std::size_t i = 1; i + 1 < items.size(); ++i) text += ", " + items[i];
    //: The last of a list joined to the rest: "1, 2 and 4", "the six and the two fours".
    if (items.size() > 1) text = Filled(Say(PENTAZO_TRANSLATABLE("Coach", "%1 and %2")), {text, items.back()});
    return text;
}

std::string Number(int n) { return std::to_string(n); }

int HeldCount(const HoldSet& held) { return static_cast<int>(std::count(held.begin(), held.end(), true)); }

// The faces a hold keeps, as a sorted list: two holds that keep the same
// faces are the same choice.
std::vector<std::int32_t> HeldFaces(const HoldSet& held, const std::array<std::int32_t, kDiceCount>& dice) {
    // Sorting makes the comparison ignore which dice hold the faces. For example, with dice 4 2 4,
    // holding die 1 or die 3 both give {face 4}.
    std::vector<std::int32_t> faces;
    for (std::size_t die = 0; die < kDiceCount; ++die) {
        if (held[die]) faces.push_back(dice[die]);
    }
    std::sort(faces.begin(), faces.end());
    return faces;
}

// A value short of the best by less than a hundredth still is not the best.
int ShownCost(double value, double best) { return IsBestValue(value, best) ? 0 : std::max(1, CostCents(value, best)); }

// Zero cents means the choice is named as the best. Otherwise its cost is shown in points.
std::string Yours(const std::string& what, int cents) {
    return cents == 0
               ? Filled(Say(PENTAZO_TRANSLATABLE("Coach", "Yours: %1, the best.")), {what})
               : Filled(Say(PENTAZO_TRANSLATABLE("Coach", "Yours: %1, a cost of %2.")), {what, CentsText(cents)});
}

// Hold decisions name their roll; the scoring step is named "score".
std::string TurnAndStep(const Decision& d) {
    return d.IsHold()
               ? Filled(Say(PENTAZO_TRANSLATABLE("Coach", "Turn %1, roll %2")), {Number(d.turn), Number(d.rollStep)})
               : Filled(Say(PENTAZO_TRANSLATABLE("Coach", "Turn %1, score")), {Number(d.turn)});
}

// The faces a hold keeps, in the order the dice first show them, each with
// its count: "the six and the two fours".
std::string KeptFaces(const HoldSet& held, const std::array<std::int32_t, kDiceCount>& dice) {
    // Groups held dice by face, in the order the dice first show each face. For example, dice 6 4
    // 2 4 holding 1, 2 and 4 gives six once and four twice: "the six and the two fours".
    std::vector<std::pair<std::int32_t, int>> faces;
    for (std::size_t die = 0; die < kDiceCount; ++die) {
        if (!held[die]) continue;
        auto at = std::find_if(faces.begin(), faces.end(), [&](const auto& f) { return f.first == dice[die]; });
        if (at == faces.end()) {
            faces.push_back({dice[die], 1});
        } else {
            ++at->second;
        }
    }
    std::vector<std::string> parts;
    for (const auto& [face, n] : faces) {
        const auto f = static_cast<std::size_t>(face);
        // kHowMany covers only two to four dice, and .at throws outside that range. Callers
        // therefore handle holds of none or all five dice before calling this.
        parts.push_back(n == 1 ? Say(kTheFace[f])
                               : Filled(Say(kTheFaces[f]), {Say(kHowMany.at(static_cast<std::size_t>(n - 2)))}));
    }
    return Listed(parts);
}

// A hold as a row of the list: what it keeps and the dice, "the two fives
// (dice 1 and 3)", without the "hold" of HoldWords.
std::string HoldRowWords(const HoldSet& held, const std::array<std::int32_t, kDiceCount>& dice) {
    const int count = HeldCount(held);
    // Holding none or all five has its own phrase and no dice numbers.
    if (count == 0 || count == kDiceCount) return HoldWords(held, dice);
    // A pattern made of punctuation alone, so it is not translated.
    return Filled("%1 (%2)", {KeptFaces(held, dice), DiceNumbers(held)});
}

std::string Chosen(const Decision& d) { return d.IsHold() ? HoldWords(d.held, d.dice) : CategoryWithPoints(d.chosen); }

// The mean of hundredths over `count`, rounded to a hundredth.
int MeanCents(long long cents, long long count) {
    // Rounds to the nearest hundredth; a zero count gives 0. For example, 250 over 3 gives 83.
    return count == 0 ? 0 : static_cast<int>(std::llround(static_cast<double>(cents) / static_cast<double>(count)));
}

}  // namespace

std::string CentsText(int cents) {
    char text[32];
    // Prints the sign, then the whole points and two digits of hundredths from the absolute value.
    // For example, 25492 gives "254.92" and -5 gives "-0.05". Decimal then applies the language's
    // separator.
    std::snprintf(text, sizeof text, "%s%d.%02d", cents < 0 ? "-" : "", std::abs(cents) / 100, std::abs(cents) % 100);
    return Decimal(text);
}

std::string SignedCentsText(int cents) {
    // Appended rather than "+" + ..., which GCC 12 at -O3 flags with a false -Wrestrict.
    std::string text = cents > 0 ? "+" : "";
    text += CentsText(cents);
    return text;
}

std::string PercentText(double share) {
    // Rounding alone would show 0% for a share of 0.004 and 100% for 0.996. The two checks below
    // keep a possible or an uncertain outcome from reading as impossible or certain.
    const long percent = std::lround(share * 100);
    if (percent == 0 && share > 0) return Say(PENTAZO_TRANSLATABLE("Coach", "under 1%"));
    if (percent == 100 && share < 1) return Say(PENTAZO_TRANSLATABLE("Coach", "over 99%"));
    //: A chance in percent: "88%".
    return Filled(Say(PENTAZO_TRANSLATABLE("Coach", "%1%")), {std::to_string(percent)});
}

std::string DiceNumbers(const HoldSet& held) {
    std::vector<std::string> numbers;
    for (std::size_t die = 0; die < kDiceCount; ++die) {
        if (held[die]) numbers.push_back(std::to_string(die + 1));
    }
    // With one die the word is singular ("die 3"); with more, Listed joins them ("dice 1, 3 and
    // 5").
    if (numbers.empty()) return Say(PENTAZO_TRANSLATABLE("Coach", "no dice"));
    return numbers.size() == 1 ? Filled(Say(PENTAZO_TRANSLATABLE("Coach", "die %1")), {numbers[0]})
                               : Filled(Say(PENTAZO_TRANSLATABLE("Coach", "dice %1")), {Listed(numbers)});
}

std::string HoldWords(const HoldSet& held, const std::array<std::int32_t, kDiceCount>& dice) {
    const int count = HeldCount(held);
    if (count == 0) return Say(PENTAZO_TRANSLATABLE("Coach", "roll all five again"));
    if (count == kDiceCount) return Say(PENTAZO_TRANSLATABLE("Coach", "keep all five"));
    //: %1 the faces kept, %2 the dice that show them: "hold the two fives (dice 1 and 3)".
    return Filled(Say(PENTAZO_TRANSLATABLE("Coach", "hold %1 (%2)")), {KeptFaces(held, dice), DiceNumbers(held)});
}

std::string CategoryWithPoints(const CategoryChoice& choice) {
    // The category's name as the score sheet shows it.
    return Filled("%1 (%2)", {Said("Category", RuleOf(choice.category).caption), Number(choice.points)});
}

std::string DecisionText(const Decision& decision) {
    return Filled(Say(PENTAZO_TRANSLATABLE("Coach", "%1: %2")), {TurnAndStep(decision), Chosen(decision)});
}

std::string BestText(const Decision& decision) {
    return decision.IsHold() ? HoldWords(decision.bestHeld, decision.dice) : CategoryWithPoints(decision.best);
}

std::string DecisionExplained(const Decision& d) {
    // A best choice is described without a cost. Otherwise both values are shown with the cost in
    // hundredths.
    if (d.IsBest()) {
        return Filled(Say(PENTAZO_TRANSLATABLE(
                          "Coach", "%1: %2 leads to %3 on average with best play after it, the most any choice did.")),
                      {TurnAndStep(d), Chosen(d), Fixed2(d.value)});
    }
    return Filled(
        Say(PENTAZO_TRANSLATABLE(
            "Coach",
            "%1: %2 leads to %3 on average with best play after it; the best, %4, leads to %5: a cost of %6.")),
        {TurnAndStep(d), Chosen(d), Fixed2(d.value), BestText(d), Fixed2(d.bestValue), CentsText(d.costCents)});
}

std::string ChoiceRowText(const ChoiceRow& row) {
    // Two spaces set the marker apart from the hold or category words.
    return row.yours ? Filled(Say(PENTAZO_TRANSLATABLE("Coach", "%1  (yours)")), {row.what}) : row.what;
}

std::string ChoiceCostText(const ChoiceRow& row) {
    //: The cost of the best choice, in the list's column of costs.
    return row.belowCents == 0 ? Say(PENTAZO_TRANSLATABLE("Coach", "best")) : CentsText(row.belowCents);
}

std::string ChoiceRowExplained(const ChoiceRow& row) {
    // Same rule as ChoiceCostText: a zero gap gets the "no choice does better" wording.
    if (row.belowCents == 0) {
        return Filled(Say(PENTAZO_TRANSLATABLE("Coach",
                                               "%1: the game ends with %2 on average if every later decision is the "
                                               "best one. No choice does better.")),
                      {row.what, Fixed2(row.average)});
    }
    return Filled(Say(PENTAZO_TRANSLATABLE("Coach",
                                           "%1: the game ends with %2 on average if every later decision is the best "
                                           "one. That is %3 below the best choice: its cost.")),
                  {row.what, Fixed2(row.average), CentsText(row.belowCents)});
}

AdviceView ViewOf(const Advice& advice) {
    const Position& position = advice.moment.position;
    AdviceView view;
    const std::string game = Number(advice.moment.game);
    // A full sheet gets only the "over" heading. With no holds or categories in the advice, no
    // rows or best line follow.
    if (position.sheet.IsComplete()) {
        view.heading = Filled(Say(PENTAZO_TRANSLATABLE("Coach", "Game %1, over.")), {game});
    } else {
        const std::string turn = Number(advice.moment.Turn());
        const std::string of = Number(kCategoryCount);
        // The scoring step asks for a category; roll steps 2 and 3 name the roll to come.
        view.heading = position.rollStep == kScoringStep
                           ? Filled(Say(PENTAZO_TRANSLATABLE("Coach", "Game %1, turn %2 of %3: choose a category.")),
                                    {game, turn, of})
                           : Filled(Say(PENTAZO_TRANSLATABLE("Coach", "Game %1, turn %2 of %3: roll %4 next.")),
                                    {game, turn, of, Number(position.rollStep)});
        // The joker sentence is added after the heading only at the scoring step.
        if (position.joker && position.rollStep == kScoringStep) {
            //: %1 is where the game stands: "Game 2, turn 5 of 13: choose a category."
            view.heading = Filled(
                Say(PENTAZO_TRANSLATABLE("Coach", "%1 Bonus Pentazo: every open category takes its joker score.")),
                {view.heading});
        }
    }

    if (!advice.holds.empty()) {
        const double best = advice.holds.front().expected;
        // The player's hold is compared by kept faces, so it matches a ranked hold even when it
        // keeps the same faces on different dice.
        const auto yours = HeldFaces(advice.moment.held, position.dice);
        for (const HoldChoice& choice : advice.holds) {
            // Every row is a hold: the list names what it keeps, under the
            // player's own dice for the hold the player has set.
            const bool isYours = HeldFaces(choice.held, position.dice) == yours;
            // The matching row shows the player's own die numbers, so the list agrees with the
            // boxes the player has ticked.
            std::string what = HoldRowWords(isYours ? advice.moment.held : choice.held, position.dice);
            view.rows.push_back({what, choice.expected, ShownCost(choice.expected, best), isYours});
        }
        view.best = Filled(Say(PENTAZO_TRANSLATABLE("Coach", "Best: %1: %2 on average.")),
                           {HoldWords(advice.holds.front().held, position.dice), Fixed2(best)});
        // The player's hold is valued by heldValue. Through ShownCost, a hold that is not best
        // shows at least 0.01.
        view.yours = Yours(HoldWords(advice.moment.held, position.dice), ShownCost(advice.heldValue, best));
    } else if (!advice.categories.empty()) {
        const double best = advice.categories.front().expected;
        for (const CategoryChoice& choice : advice.categories) {
            // Only the checked category is marked; with none checked, no row matches.
            const bool yours = advice.moment.checked == choice.category;
            view.rows.push_back({CategoryWithPoints(choice), choice.expected, ShownCost(choice.expected, best), yours});
            if (yours) view.yours = Yours(view.rows.back().what, view.rows.back().belowCents);
        }
        // The rows are in ranking order, so the front row is the best category.
        view.best = Filled(Say(PENTAZO_TRANSLATABLE("Coach", "Best: score %1: %2 on average.")),
                           {view.rows.front().what, Fixed2(best)});
        if (view.yours.empty()) view.yours = Say(PENTAZO_TRANSLATABLE("Coach", "Yours: no category chosen yet."));
    } else if (!position.sheet.IsComplete()) {
        // Step 1 of an open sheet: there are no holds or categories, only the expected value.
        view.best = Filled(
            Say(PENTAZO_TRANSLATABLE("Coach", "Roll: nothing to decide yet. With best play from here: %1 on average.")),
            {Fixed2(advice.expected)});
    }
    return view;
}

std::string LastDecisionText(const std::vector<Decision>& decisions) {
    if (decisions.empty()) return Say(PENTAZO_TRANSLATABLE("Coach", "No decision yet this game."));
    const Decision& d = decisions.back();
    const std::string when =
        d.IsHold()
            ? Filled(Say(PENTAZO_TRANSLATABLE("Coach", "turn %1, roll %2")), {Number(d.turn), Number(d.rollStep)})
            : Filled(Say(PENTAZO_TRANSLATABLE("Coach", "turn %1, score")), {Number(d.turn)});
    if (d.IsBest())
        return Filled(Say(PENTAZO_TRANSLATABLE("Coach", "Last decision (%1): %2, the best.")), {when, Chosen(d)});
    // A decision that is not best but rounds to 0 cents still shows a cost of 0.01.
    return Filled(Say(PENTAZO_TRANSLATABLE("Coach", "Last decision (%1): %2, a cost of %3; best was %4.")),
                  {when, Chosen(d), CentsText(std::max(1, d.costCents)), BestText(d)});
}

std::string CostText(const std::vector<Decision>& decisions, int openedInTurn) {
    // The total covers every decision, but the mean divides only by decisions with a real choice.
    // For example, 300 cents over 4 counted decisions gives 0.75.
    const int cents = std::accumulate(decisions.begin(), decisions.end(), 0,
                                      [](int sum, const Decision& d) { return sum + d.costCents; });
    const auto counted =
        std::count_if(decisions.begin(), decisions.end(), [](const Decision& d) { return d.Counted(); });
    const std::string total = CentsText(cents);
    const std::string each = CentsText(MeanCents(cents, counted));
    // With no decisions yet, only the total is given and no per-decision figure.
    if (decisions.empty()) {
        return openedInTurn > 0
                   ? Filled(Say(PENTAZO_TRANSLATABLE("Coach", "Cost this game from turn %2 on: %1 points.")),
                            {total, Number(openedInTurn)})
                   : Filled(Say(PENTAZO_TRANSLATABLE("Coach", "Cost this game: %1 points.")), {total});
    }
    if (openedInTurn > 0) {
        return Filled(
            Say(PENTAZO_TRANSLATABLE("Coach", "Cost this game from turn %3 on: %1 points in all, %2 a decision.")),
            {total, each, Number(openedInTurn)});
    }
    return Filled(Say(PENTAZO_TRANSLATABLE("Coach", "Cost this game: %1 points in all, %2 a decision.")),
                  {total, each});
}

std::string ReviewText(const std::optional<GameReview>& review) {
    if (!review) return Say(PENTAZO_TRANSLATABLE("Coach", "No game has ended yet."));
    const GameReview& r = *review;
    // Because of how LuckCents is defined, start − cost + luck always equals the score in
    // hundredths. For example, start 25492, cost 850 and score 240 give luck −642: "254.92 − 8.50
    // − 6.42 = 240.00".
    const int luck = r.LuckCents();
    const std::string start = CentsText(r.startCents);
    const std::string cost = CentsText(r.costCents);
    // The sign is shown by the word "gave" or "took", so the amount is written as an absolute
    // value.
    const std::string dice = CentsText(std::abs(luck));
    const std::string score = CentsText(r.finalScore * 100);
    std::string text =
        Filled(Say(PENTAZO_TRANSLATABLE("Coach", "Game %1: %2 points.")), {Number(r.game), Number(r.finalScore)});
    text += '\n';
    if (r.openedInTurn > 0) {
        text += luck >= 0 ? Filled(Say(PENTAZO_TRANSLATABLE(
                                       "Coach",
                                       "From turn %5 on, best play averaged %1; your decisions cost %2 and the dice "
                                       "gave %3: %1 \u2212 %2 + %3 = %4.")),
                                   {start, cost, dice, score, Number(r.openedInTurn)})
                          : Filled(Say(PENTAZO_TRANSLATABLE(
                                       "Coach",
                                       "From turn %5 on, best play averaged %1; your decisions cost %2 and the dice "
                                       "took %3: %1 \u2212 %2 \u2212 %3 = %4.")),
                                   {start, cost, dice, score, Number(r.openedInTurn)});
    } else {
        text += luck >= 0 ? Filled(Say(PENTAZO_TRANSLATABLE(
                                       "Coach",
                                       "Best play averages %1 from the start; your decisions cost %2 and the dice "
                                       "gave %3: %1 \u2212 %2 + %3 = %4.")),
                                   {start, cost, dice, score})
                          : Filled(Say(PENTAZO_TRANSLATABLE(
                                       "Coach",
                                       "Best play averages %1 from the start; your decisions cost %2 and the dice "
                                       "took %3: %1 \u2212 %2 \u2212 %3 = %4.")),
                                   {start, cost, dice, score});
    }
    text += '\n';
    text += Filled(
        Say(PENTAZO_TRANSLATABLE(
            "Coach",
            "Cost a decision: %1 on average over %2 decisions; %3 best, %4 close (under 1 point), %5 costly.")),
        {CentsText(r.CostPerDecisionCents()), Number(r.decisions), Number(r.best), Number(r.close), Number(r.costly)});
    // costliest keeps only decisions with a cost above zero cents, so an empty list ends the
    // review here.
    if (r.costliest.empty()) return text + '\n' + Say(PENTAZO_TRANSLATABLE("Coach", "Every decision was a best one."));
    text += '\n';
    //: The heading of the list of the game's costliest decisions.
    text += Say(PENTAZO_TRANSLATABLE("Coach", "Costliest:"));
    // Ranks count from 1, costliest first.
    int rank = 0;
    for (const Decision& decision : r.costliest) {
        text += '\n';
        //: A line of the costliest decisions: its rank, the decision, its cost and the best choice.
        text += Filled(Say(PENTAZO_TRANSLATABLE("Coach", "%1. %2: %3; best: %4")),
                       {Number(++rank), DecisionText(decision), CentsText(decision.costCents), BestText(decision)});
    }
    return text;
}

std::string SessionText(const std::vector<GameReview>& reviews) {
    if (reviews.empty()) return Say(PENTAZO_TRANSLATABLE("Coach", "No game has ended yet this session."));
    // long long sums keep totals across many games from overflowing.
    long long scores = 0, cost = 0, decisions = 0, luck = 0;
    const GameReview* best = &reviews.front();
    for (const GameReview& r : reviews) {
        scores += r.finalScore;
        cost += r.costCents;
        decisions += r.decisions;
        luck += r.LuckCents();
        // Strictly greater, so the earliest game wins a tie for the best score.
        if (r.finalScore > best->finalScore) best = &r;
    }
    const auto games = static_cast<long long>(reviews.size());
    std::string text = Filled(
        Say(PENTAZO_TRANSLATABLE("Coach",
                                 "Games finished this session: %1. Average score: %2. Average cost a decision: %3. "
                                 "Average luck a game: %4.\nBest game: game %5, %6 points.\n")),
        {Number(static_cast<int>(games)), CentsText(MeanCents(scores * 100, games)),
         CentsText(MeanCents(cost, decisions)), SignedCentsText(MeanCents(luck, games)), Number(best->game),
         Number(best->finalScore)});
    for (const GameReview& r : reviews) {
        text += '\n';
        text += Filled(Say(PENTAZO_TRANSLATABLE("Coach", "Game %1: %2 points, cost a decision %3, luck %4.")),
                       {Number(r.game), Number(r.finalScore), CentsText(r.CostPerDecisionCents()),
                        SignedCentsText(r.LuckCents())});
    }
    return text;
}

std::string OddsText(const ScoreOdds& odds) {
    std::string text = Filled(
        Say(PENTAZO_TRANSLATABLE("Coach",
                                 "With best play from here: median final score %1; %2 or more %3, %4 or more %5, %6 "
                                 "or more %7; upper bonus %8.")),
        {Number(odds.median), Number(kOddsScores[0]), PercentText(odds.reach[0]), Number(kOddsScores[1]),
         PercentText(odds.reach[1]), Number(kOddsScores[2]), PercentText(odds.reach[2]), PercentText(odds.upperBonus)});
    text += ' ';
    // Exact odds carry no sampling margin. Simulated odds give their margins, with the chance
    // margin as a percentage to one decimal.
    if (odds.Exact()) return text + Say(PENTAZO_TRANSLATABLE("Coach", "Worked out exactly."));
    return text +
           Filled(Say(PENTAZO_TRANSLATABLE(
                      "Coach", "From %1 simulated games: \u00b1%2% a chance, \u00b1%3 the median, 95 times in 100.")),
                  {Number(odds.games), FixedPoint(odds.chanceMargin * 100, 1), Number(odds.medianMargin)});
}

std::string OddsPendingText() { return Say(PENTAZO_TRANSLATABLE("Coach", "Working out the odds from here.")); }

std::string OddsFailedText(const std::string& reason) {
    return Filled(Say(PENTAZO_TRANSLATABLE("Coach", "The odds from here could not be worked out: %1")), {reason});
}

std::string SpokenAdvice(const Advice& advice, const std::optional<GameReview>& review) {
    const Position& position = advice.moment.position;
    // On a full sheet nothing is spoken.
    if (position.sheet.IsComplete()) return {};
    if (!advice.holds.empty()) {
        const HoldChoice& best = advice.holds.front();
        const int count = HeldCount(best.held);
        const std::string average = Fixed2(best.expected);
        // Spoken advice names only die numbers, not faces, for the best hold.
        if (count == 0)
            return Filled(Say(PENTAZO_TRANSLATABLE("Coach", "Coach: roll all five again, %1 on average.")), {average});
        if (count == kDiceCount)
            return Filled(Say(PENTAZO_TRANSLATABLE("Coach", "Coach: keep all five, %1 on average.")), {average});
        return Filled(Say(PENTAZO_TRANSLATABLE("Coach", "Coach: hold %1, %2 on average.")),
                      {DiceNumbers(best.held), average});
    }
    if (!advice.categories.empty()) {
        const CategoryChoice& best = advice.categories.front();
        return Filled(Say(PENTAZO_TRANSLATABLE("Coach", "Coach: score %1, %2 on average.")),
                      {CategoryWithPoints(best), Fixed2(best.expected)});
    }
    // Before roll 1: a game just ended is reviewed; otherwise what best play averages from here.
    if (review && position.sheet.filled == 0 && advice.moment.game == review->game + 1) {
        const int luck = review->LuckCents();
        return luck >= 0
                   ? Filled(Say(PENTAZO_TRANSLATABLE(
                                "Coach",
                                "Coach: game %1 ended with %2; your decisions cost %3 points and the dice gave %4.")),
                            {Number(review->game), Number(review->finalScore), CentsText(review->costCents),
                             CentsText(luck)})
                   : Filled(Say(PENTAZO_TRANSLATABLE(
                                "Coach",
                                "Coach: game %1 ended with %2; your decisions cost %3 points and the dice took %4.")),
                            {Number(review->game), Number(review->finalScore), CentsText(review->costCents),
                             CentsText(-luck)});
    }
    // Any other moment before roll 1 gives the expected final score from here.
    return Filled(Say(PENTAZO_TRANSLATABLE("Coach", "Coach: %1 on average from here with best play.")),
                  {Fixed2(advice.expected)});
}

}  // namespace pentazo
