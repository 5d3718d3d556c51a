// SPDX-License-Identifier: GPL-3.0-or-later
// Judging the player's decisions against best play, game by game.

#include "advisor/coach.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

namespace pentazo {
namespace {

// Values of equal choices may differ in their last bits.
constexpr double kSameValue = 1e-9;

bool IsFresh(const Position& position) { return position.sheet.filled == 0 && position.rollStep == 1; }

}  // namespace

int CoachMoment::Turn() const { return std::popcount(position.sheet.filled) + 1; }

CoachMoment ReadMoment(const GameState& state, const GameWindow& window) {
    CoachMoment moment;
    moment.position = ReadPosition(state, window);
    for (int die = 1; die <= kDiceCount; ++die)
        moment.held[static_cast<std::size_t>(die - 1)] = window.HoldChecked(die);
    for (const auto& rule : CategoryTable()) {
        if (window.SelectorChecked(static_cast<int>(rule.category))) {
            moment.checked = rule.category;
            break;
        }
    }
    moment.game = state.GameNumber;
    return moment;
}

bool IsBestValue(double value, double best) { return value >= best - kSameValue; }

int CostCents(double value, double best) {
    return IsBestValue(value, best) ? 0 : static_cast<int>(std::lround((best - value) * 100));
}

Coach::Coach(const CoachMoment& now) {
    // Nothing is decided before the holds for roll 2 of the first turn.
    const bool sawEverything = now.position.sheet.filled == 0 && now.position.rollStep <= 2;
    openedInTurn_ = sawEverything ? 0 : now.Turn();
}

void Coach::UseTable(std::shared_ptr<const ValueTable> table) {
    if (!table) throw std::invalid_argument("the coach needs a table");
    table_ = std::move(table);
    advisor_.emplace(table_->Future());
    for (const Event& event : waiting_) Handle(event);
    waiting_.clear();
}

void Coach::RollOrScore(const CoachMoment& before, const CoachMoment& after) { Take({false, before, after}); }

void Coach::NewGame(const CoachMoment& before, const CoachMoment& after) { Take({true, before, after}); }

void Coach::Take(const Event& event) {
    if (Ready()) {
        Handle(event);
    } else {
        waiting_.push_back(event);
    }
}

void Coach::Handle(const Event& event) {
    if (event.newGame) {
        // Declined, the game goes on; accepted, this game's review starts over.
        if (IsFresh(event.after.position)) StartGame();
        return;
    }
    Judge(event.before, event.after);
}

void Coach::Judge(const CoachMoment& before, const CoachMoment& after) {
    const int step = before.position.rollStep;
    // Roll 1 decides nothing; a score that was refused leaves the step as it was.
    if (step == 1 || after.position.rollStep == step) return;
    if (step == kScoringStep && !before.checked) return;

    Decision decision;
    decision.game = before.game;
    decision.turn = before.Turn();
    decision.rollStep = step;
    decision.dice = before.position.dice;
    decision.joker = before.position.joker;
    if (step != kScoringStep) {
        const auto holds = advisor_->RankHolds(before.position);
        decision.held = before.held;
        decision.bestHeld = holds.front().held;
        decision.value = advisor_->HoldValue(before.position, before.held);
        decision.bestValue = holds.front().expected;
    } else {
        const auto categories = advisor_->RankCategories(before.position);
        const auto chosen = std::find_if(categories.begin(), categories.end(),
                                         [&](const CategoryChoice& c) { return c.category == *before.checked; });
        if (chosen == categories.end()) throw std::logic_error("a filled category was scored");
        decision.chosen = *chosen;
        decision.best = categories.front();
        decision.value = chosen->expected;
        decision.bestValue = categories.front().expected;
    }
    decision.costCents = CostCents(decision.value, decision.bestValue);
    decisions_.push_back(decision);

    const bool lastCategory = step == kScoringStep && (before.position.sheet.filled |
                                                       SheetState::Bit(*before.checked)) == SheetState::kAllFilled;
    if (lastCategory) FinishGame(before);
}

void Coach::FinishGame(const CoachMoment& last) {
    GameReview review;
    review.game = last.game;
    // The last category's value has no future left in it: it is the game total.
    review.finalScore = static_cast<int>(std::lround(decisions_.back().value));
    review.expectedAtStart = ExpectedAtStart();
    review.givenAwayCents = GivenAwayCents();
    review.openedInTurn = openedInTurn_;
    std::vector<Decision> costly;
    std::copy_if(decisions_.begin(), decisions_.end(), std::back_inserter(costly),
                 [](const Decision& d) { return d.costCents > 0; });
    std::stable_sort(costly.begin(), costly.end(),
                     [](const Decision& a, const Decision& b) { return a.costCents > b.costCents; });
    if (costly.size() > 3) costly.resize(3);
    review.costliest = std::move(costly);
    review_ = std::move(review);
    StartGame();
}

void Coach::StartGame() {
    decisions_.clear();
    openedInTurn_ = 0;
}

Advice Coach::Advise(const CoachMoment& now) {
    if (!Ready()) throw std::logic_error("the coach has no table yet");
    Advice advice;
    advice.moment = now;
    // A full sheet, between the last score and the next game: nothing to advise.
    if (now.position.sheet.IsComplete()) return advice;
    switch (now.position.rollStep) {
        case 1: advice.expected = advisor_->ExpectedAtStart(now.position); break;
        case 2:
        case 3:
            advice.holds = advisor_->RankHolds(now.position);
            advice.heldValue = advisor_->HoldValue(now.position, now.held);
            break;
        default: advice.categories = advisor_->RankCategories(now.position); break;
    }
    return advice;
}

double Coach::ExpectedAtStart() const {
    if (!table_) throw std::logic_error("the coach has no table yet");
    return table_->Expected({});
}

int Coach::GivenAwayCents() const {
    int cents = 0;
    for (const Decision& decision : decisions_) cents += decision.costCents;
    return cents;
}

}  // namespace pentazo
