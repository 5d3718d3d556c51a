// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's advice, verdicts and review in plain words.

#include "advisor/coach_text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "advisor/choice_text.h"

namespace pentazo {
namespace {

constexpr std::array<const char*, kFaceCount> kFaceNames{"one", "two", "three", "four", "five", "six"};
constexpr std::array<const char*, kFaceCount> kFacePlurals{"ones", "twos", "threes", "fours", "fives", "sixes"};
constexpr std::array<const char*, kDiceCount + 1> kCounts{"no", "one", "two", "three", "four", "five"};

// "a, b and c"
std::string Listed(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text;
}

int HeldCount(const HoldSet& held) { return static_cast<int>(std::count(held.begin(), held.end(), true)); }

// The faces a hold keeps, as a sorted list: two holds that keep the same
// faces are the same choice.
std::vector<std::int32_t> HeldFaces(const HoldSet& held, const std::array<std::int32_t, kDiceCount>& dice) {
    std::vector<std::int32_t> faces;
    for (std::size_t die = 0; die < kDiceCount; ++die) {
        if (held[die]) faces.push_back(dice[die]);
    }
    std::sort(faces.begin(), faces.end());
    return faces;
}

std::string Below(int cents) { return cents == 0 ? "the best" : CentsText(cents) + " below the best"; }

// A value short of the best by less than a hundredth still is not the best.
int ShownCost(double value, double best) { return IsBestValue(value, best) ? 0 : std::max(1, CostCents(value, best)); }

std::string StepName(int rollStep) { return rollStep == kScoringStep ? "score" : "roll " + std::to_string(rollStep); }

}  // namespace

std::string CentsText(int cents) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%d.%02d", cents < 0 ? "-" : "", std::abs(cents) / 100, std::abs(cents) % 100);
    return text;
}

std::string DiceNumbers(const HoldSet& held) {
    std::vector<std::string> numbers;
    for (std::size_t die = 0; die < kDiceCount; ++die) {
        if (held[die]) numbers.push_back(std::to_string(die + 1));
    }
    if (numbers.empty()) return "no dice";
    return (numbers.size() == 1 ? "die " : "dice ") + Listed(numbers);
}

std::string HoldWords(const HoldSet& held, const std::array<std::int32_t, kDiceCount>& dice) {
    const int count = HeldCount(held);
    if (count == 0) return "roll all five again";
    if (count == kDiceCount) return "keep all five";
    // The faces in the order the dice first show them, each with its count.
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
        parts.push_back(n == 1 ? std::string("the ") + kFaceNames[f]
                               : std::string("the ") + kCounts[static_cast<std::size_t>(n)] + ' ' + kFacePlurals[f]);
    }
    return "hold " + Listed(parts) + " (" + DiceNumbers(held) + ")";
}

std::string CategoryWithPoints(const CategoryChoice& choice) {
    return std::string(RuleOf(choice.category).caption) + " (" + std::to_string(choice.points) + ")";
}

std::string DecisionText(const Decision& decision) {
    const std::string turn = "Turn " + std::to_string(decision.turn) + ", " + StepName(decision.rollStep) + ": ";
    return turn + (decision.IsHold() ? HoldWords(decision.held, decision.dice) : CategoryWithPoints(decision.chosen));
}

std::string BestText(const Decision& decision) {
    return decision.IsHold() ? HoldWords(decision.bestHeld, decision.dice) : CategoryWithPoints(decision.best);
}

AdviceView ViewOf(const Advice& advice) {
    const Position& position = advice.moment.position;
    AdviceView view;
    const bool over = position.sheet.IsComplete();
    view.heading = "Game " + std::to_string(advice.moment.game) + ", ";
    if (over) {
        view.heading += "over.";
    } else {
        view.heading +=
            "turn " + std::to_string(advice.moment.Turn()) + " of " + std::to_string(kCategoryCount) + ": " +
            (position.rollStep == kScoringStep ? "choose a category" : StepName(position.rollStep) + " next") + ".";
    }
    if (position.joker && position.rollStep == kScoringStep) {
        view.heading += " Bonus Pentazo: every open category takes its joker score.";
    }

    if (!advice.holds.empty()) {
        const double best = advice.holds.front().expected;
        const auto yours = HeldFaces(advice.moment.held, position.dice);
        for (const HoldChoice& choice : advice.holds) {
            // Every row is a hold: the list names what it keeps, under the
            // player's own dice for the hold the player has set.
            const bool isYours = HeldFaces(choice.held, position.dice) == yours;
            std::string what = HoldWords(isYours ? advice.moment.held : choice.held, position.dice);
            if (what.starts_with("hold ")) what.erase(0, 5);
            view.rows.push_back({what, choice.expected, ShownCost(choice.expected, best), isYours});
        }
        view.best =
            "Best: " + HoldWords(advice.holds.front().held, position.dice) + ": " + Fixed2(best) + " on average.";
        view.yours = "Yours: " + HoldWords(advice.moment.held, position.dice) + ", " +
                     Below(ShownCost(advice.heldValue, best)) + ".";
    } else if (!advice.categories.empty()) {
        const double best = advice.categories.front().expected;
        for (const CategoryChoice& choice : advice.categories) {
            const bool yours = advice.moment.checked == choice.category;
            view.rows.push_back({CategoryWithPoints(choice), choice.expected, ShownCost(choice.expected, best), yours});
            if (yours) view.yours = "Yours: " + view.rows.back().what + ", " + Below(view.rows.back().belowCents) + ".";
        }
        view.best = "Best: score " + view.rows.front().what + ": " + Fixed2(best) + " on average.";
        if (view.yours.empty()) view.yours = "Yours: no category chosen yet.";
    } else if (!over) {
        view.best =
            "Roll: nothing to decide yet. With best play from here: " + Fixed2(advice.expected) + " on average.";
    }
    return view;
}

std::string LastDecisionText(const std::vector<Decision>& decisions) {
    if (decisions.empty()) return "No decision yet this game.";
    const Decision& d = decisions.back();
    std::string text = "Last decision (turn " + std::to_string(d.turn) + ", " + StepName(d.rollStep) +
                       "): " + (d.IsHold() ? HoldWords(d.held, d.dice) : CategoryWithPoints(d.chosen)) + ", ";
    if (d.IsBest()) return text + "the best.";
    return text + Below(std::max(1, d.costCents)) + "; best was " + BestText(d) + ".";
}

std::string GivenAwayText(int givenAwayCents, int openedInTurn) {
    std::string text = "Given away this game: " + CentsText(givenAwayCents) + " points on average";
    if (openedInTurn > 0) text += " (counted from turn " + std::to_string(openedInTurn) + ")";
    return text + ".";
}

std::string ReviewText(const std::optional<GameReview>& review) {
    if (!review) return "No game has ended since the coach was opened.";
    std::string text = "Game " + std::to_string(review->game) + ": " + std::to_string(review->finalScore) +
                       " points; best play averages " + Fixed2(review->expectedAtStart) + ". You gave away " +
                       CentsText(review->givenAwayCents) + " on average";
    if (review->openedInTurn > 0) text += " (from turn " + std::to_string(review->openedInTurn) + " on)";
    text += ".";
    if (review->costliest.empty()) return text + "\nEvery decision was a best one.";
    text += "\nCostliest:";
    std::size_t rank = 0;
    for (const Decision& decision : review->costliest) {
        text += '\n';
        text += std::to_string(++rank) + ". " + DecisionText(decision) + ": " + CentsText(decision.costCents) +
                "; best: " + BestText(decision);
    }
    return text;
}

std::string SpokenAdvice(const Advice& advice, const std::optional<GameReview>& review) {
    const Position& position = advice.moment.position;
    if (position.sheet.IsComplete()) return {};
    if (!advice.holds.empty()) {
        const HoldChoice& best = advice.holds.front();
        const int count = HeldCount(best.held);
        const std::string what = count == 0            ? "roll all five again"
                                 : count == kDiceCount ? "keep all five"
                                                       : "hold " + DiceNumbers(best.held);
        return "Coach: " + what + ", " + Fixed2(best.expected) + " on average.";
    }
    if (!advice.categories.empty()) {
        const CategoryChoice& best = advice.categories.front();
        return "Coach: score " + CategoryWithPoints(best) + ", " + Fixed2(best.expected) + " on average.";
    }
    // Before roll 1: a game just ended is reviewed; otherwise what best play averages from here.
    if (review && position.sheet.filled == 0 && advice.moment.game == review->game + 1) {
        return "Coach: game " + std::to_string(review->game) + " ended with " + std::to_string(review->finalScore) +
               "; your decisions gave away " + CentsText(review->givenAwayCents) + " points on average.";
    }
    return "Coach: " + Fixed2(advice.expected) + " on average from here with best play.";
}

}  // namespace pentazo
