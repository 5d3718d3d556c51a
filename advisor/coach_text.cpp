// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's advice, decisions and review as lines of plain text.

#include "advisor/coach_text.h"

#include <cstdio>
#include <cstdlib>

#include "advisor/choice_text.h"

namespace pentazo {
namespace {

// Two columns: a text padded to `width`, then a right-aligned number.
std::string Columns(const std::string& text, std::size_t width, const std::string& number) {
    std::string line = text;
    if (line.size() < width) line.append(width - line.size(), ' ');
    line += ' ';
    if (number.size() < 7) line.append(7 - number.size(), ' ');
    return line + number;
}

std::string Ranked(std::size_t rank, const std::string& choice) {
    char head[8];
    std::snprintf(head, sizeof head, "%3zu. ", rank);
    return head + choice;
}

std::string Verdict(double value, double best) {
    if (IsBestValue(value, best)) return "a best choice";
    const int cents = CostCents(value, best);
    return (cents == 0 ? std::string("less than 0.01") : CentsText(cents)) + " short of the best";
}

std::string OpenedNote(int openedInTurn) {
    return "The coach was opened in turn " + std::to_string(openedInTurn) + ": earlier decisions are not counted.\n";
}

}  // namespace

std::string CentsText(int cents) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%d.%02d", cents < 0 ? "-" : "", std::abs(cents) / 100, std::abs(cents) % 100);
    return text;
}

std::string HoldWithFaces(const HoldSet& held, const std::array<std::int32_t, kDiceCount>& dice) {
    std::string faces;
    int count = 0;
    for (std::size_t die = 0; die < kDiceCount; ++die) {
        if (!held[die]) continue;
        if (!faces.empty()) faces += ' ';
        faces += std::to_string(dice[die] + 1);
        ++count;
    }
    const std::string text = HoldText(held);
    return count == 0 || count == kDiceCount ? text : text + " (" + faces + ")";
}

std::string CategoryWithPoints(const CategoryChoice& choice) {
    return std::string(RuleOf(choice.category).caption) + " (" + std::to_string(choice.points) + ")";
}

std::string DecisionText(const Decision& decision) {
    const std::string turn = "Turn " + std::to_string(decision.turn);
    if (decision.IsHold()) {
        return turn + ", roll " + std::to_string(decision.rollStep) + ": " +
               HoldWithFaces(decision.held, decision.dice);
    }
    return turn + ", score: " + CategoryWithPoints(decision.chosen);
}

std::string BestText(const Decision& decision) {
    return decision.IsHold() ? HoldWithFaces(decision.bestHeld, decision.dice) : CategoryWithPoints(decision.best);
}

std::string AdviceText(const Advice& advice) {
    const Position& position = advice.moment.position;
    std::string text = "Game " + std::to_string(advice.moment.game) + ", turn " + std::to_string(advice.moment.Turn()) +
                       " of " + std::to_string(kCategoryCount) + ". Points so far: " + std::to_string(position.banked) +
                       ".\n";
    switch (position.rollStep) {
        case 1:
            text += "Roll #1 of 3 is next: nothing to decide yet.\n";
            text += "Final score expected with best play: " + Fixed2(advice.expected) + "\n";
            break;
        case 2:
        case 3: {
            text += "Roll #" + std::to_string(position.rollStep) +
                    " of 3 is next. Dice 1 to 5: " + DiceText(position.dice) + "\n";
            text += "Best holds, with the final score each leads to:\n";
            for (std::size_t i = 0; i < advice.holds.size() && i < kHoldsShown; ++i) {
                const HoldChoice& choice = advice.holds[i];
                text += Columns(Ranked(i + 1, HoldWithFaces(choice.held, position.dice)), 40, Fixed2(choice.expected)) +
                        "\n";
            }
            const double best = advice.holds.front().expected;
            text += "Your holds: " + HoldWithFaces(advice.moment.held, position.dice) + ", " +
                    Fixed2(advice.heldValue) + ": " + Verdict(advice.heldValue, best) + ".\n";
            break;
        }
        default: {
            text += "Select Category. Dice 1 to 5: " + DiceText(position.dice) + "\n";
            if (position.joker) text += "Bonus Pentazo: every open category takes its joker score.\n";
            text += "Categories: points now, final score each leads to:\n";
            const CategoryChoice* checked = nullptr;
            for (std::size_t i = 0; i < advice.categories.size(); ++i) {
                const CategoryChoice& choice = advice.categories[i];
                const bool isChecked = advice.moment.checked == choice.category;
                if (isChecked) checked = &choice;
                char points[8];
                std::snprintf(points, sizeof points, "%4d", choice.points);
                std::string name(RuleOf(choice.category).caption);
                name.append(name.size() < 16 ? 16 - name.size() : 0, ' ');
                text += Columns(Ranked(i + 1, name + points), 27, Fixed2(choice.expected)) +
                        (isChecked ? "  (checked)" : "") + "\n";
            }
            if (checked) {
                text += "Your choice: " + CategoryWithPoints(*checked) + ", " + Fixed2(checked->expected) + ": " +
                        Verdict(checked->expected, advice.categories.front().expected) + ".\n";
            } else {
                text += "Your choice: no category checked yet.\n";
            }
            break;
        }
    }
    return text;
}

std::string DecisionsText(const std::vector<Decision>& decisions, int givenAwayCents, int openedInTurn) {
    std::string text;
    if (openedInTurn > 0) text += OpenedNote(openedInTurn);
    if (decisions.empty()) {
        text += "No decisions yet this game.\n";
    } else {
        text += "Your decisions this game and what each cost:\n";
        for (const Decision& decision : decisions) {
            text += Columns(DecisionText(decision), 44, CentsText(decision.costCents)) + "\n";
            if (!decision.IsBest()) text += "    best: " + BestText(decision) + "\n";
        }
    }
    text += Columns("Given away this game:", 44, CentsText(givenAwayCents)) + "\n";
    return text;
}

std::string ReviewText(const std::optional<GameReview>& review) {
    if (!review) return "No game has ended since the coach was opened.\n";
    std::string text = "Review of game " + std::to_string(review->game) + "\n";
    if (review->openedInTurn > 0) text += OpenedNote(review->openedInTurn);
    text += "Final score: " + std::to_string(review->finalScore) + "\n";
    text += "Expected at the start with best play: " + Fixed2(review->expectedAtStart) + "\n";
    text += "Given away by your decisions: " + CentsText(review->givenAwayCents) + "\n";
    if (review->costliest.empty()) {
        text += "Every decision was a best one.\n";
        return text;
    }
    text += "The costliest decisions:\n";
    std::size_t rank = 0;
    for (const Decision& decision : review->costliest) {
        text += Ranked(++rank, DecisionText(decision)) + "; cost " + CentsText(decision.costCents) + "\n";
        text += "     best: " + BestText(decision) + "\n";
    }
    return text;
}

}  // namespace pentazo
