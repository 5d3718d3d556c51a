// SPDX-License-Identifier: GPL-3.0-or-later
// Judging the player's decisions against best play, game by game.

#include "advisor/coach.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

namespace pentazo {
namespace {

// Values of equal choices may differ in their last bits.
constexpr double kSameValue = 1e-9;

// Rounds to the nearest hundredth of a point, for example 254.916 to 25492.
int Cents(double value) { return static_cast<int>(std::lround(value * 100)); }

}  // namespace

// A value above best also counts as best. Values within 1e-9 below best count as equal.
bool IsBestValue(double value, double best) { return value >= best - kSameValue; }

// A value short of best by less than half a hundredth rounds to 0 cents, even though it is not the
// best.
int CostCents(double value, double best) { return IsBestValue(value, best) ? 0 : Cents(best - value); }

int GameReview::CostPerDecisionCents() const {
    // The mean cost, rounded to whole cents, for example 250 cents over 3 decisions gives 83. With
    // no counted decisions it is 0.
    return decisions == 0 ? 0 : static_cast<int>(std::lround(static_cast<double>(costCents) / decisions));
}

Coach::Coach(const CoachMoment& now) : recorder_(now) {}

// Decisions recorded before the table arrived are all judged here, by CatchUp, as soon as the
// advisor exists.
void Coach::UseTable(std::shared_ptr<const ValueTable> table) {
    if (!table) throw std::invalid_argument("the coach needs a table");
    table_ = std::move(table);
    advisor_.emplace(table_->Future());
    CatchUp();
}

void Coach::RollOrScore(const CoachMoment& before, const CoachMoment& after) {
    // Each click is recorded even without the table; it is judged only once Ready().
    recorder_.RollOrScore(before, after);
    if (Ready()) CatchUp();
}

void Coach::NewGame(const CoachMoment& /*before*/, const CoachMoment& after) {
    recorder_.NewGame(after);
    if (Ready()) CatchUp();
}

void Coach::CatchUp() {
    // Starts at the number of reviews already made, so each finished game is reviewed only once.
    for (std::size_t game = reviews_.size(); game < recorder_.FinishedCount(); ++game)
        reviews_.push_back(Review(recorder_.Finished(game)));
    // Judged, the finished games' records are not needed again.
    recorder_.DropFinished(reviews_.size());

    const GameRecord& current = recorder_.Current();
    // When the game under way changes, the decisions judged for the previous game are dropped.
    if (decisionsOf_ != recorder_.CurrentSerial()) {
        decisions_.clear();
        decisionsOf_ = recorder_.CurrentSerial();
    }
    // Only the decisions recorded since the last catch-up are judged.
    for (std::size_t i = decisions_.size(); i < current.decisions.size(); ++i)
        decisions_.push_back(Judge(current.decisions[i].Unpacked(current.game)));
}

Decision Coach::Judge(const CoachMoment& before) {
    const int step = before.position.rollStep;
    Decision decision;
    decision.game = before.game;
    decision.turn = before.Turn();
    decision.rollStep = step;
    decision.dice = before.position.dice;
    decision.joker = before.position.joker;
    // Roll steps 2 and 3 are hold decisions. The best hold is the front of the ranking, and the
    // player's hold is valued on its own.
    if (step != kScoringStep) {
        const auto holds = advisor_->RankHolds(before.position);
        decision.held = before.held;
        decision.bestHeld = holds.front().held;
        decision.value = advisor_->HoldValue(before.position, before.held);
        decision.bestValue = holds.front().expected;
        decision.choices = static_cast<int>(holds.size());
    } else {
        const auto categories = advisor_->RankCategories(before.position);
        // The player's checked category must be among the open ones. If it is filled, or none is
        // checked, this throws.
        const auto chosen = std::find_if(categories.begin(), categories.end(),
                                         [&](const CategoryChoice& c) { return c.category == before.checked; });
        if (chosen == categories.end()) throw std::logic_error("a filled category was scored");
        decision.chosen = *chosen;
        decision.best = categories.front();
        decision.value = chosen->expected;
        decision.bestValue = categories.front().expected;
        decision.choices = static_cast<int>(categories.size());
    }
    decision.costCents = pentazo::CostCents(decision.value, decision.bestValue);
    return decision;
}

// Step 1 takes the value before the first roll, steps 2 and 3 take the best hold, and the scoring
// step takes the best category.
double Coach::BestFrom(const CoachMoment& moment) {
    const Position& position = moment.position;
    switch (position.rollStep) {
        case 1: return advisor_->ExpectedAtStart(position);
        case 2:
        case 3: return advisor_->RankHolds(position).front().expected;
        default: return advisor_->RankCategories(position).front().expected;
    }
}

GameReview Coach::Review(const GameRecord& record) {
    if (record.decisions.empty()) throw std::logic_error("a finished game without decisions");
    std::vector<Decision> judged;
    // Every decision is judged again here, so a finished game is reviewed from its own record
    // alone.
    for (const PackedMoment& moment : record.decisions) judged.push_back(Judge(moment.Unpacked(record.game)));

    GameReview review;
    review.game = record.game;
    // The last category's value has no future left in it: it is the game total.
    review.finalScore = static_cast<int>(std::lround(judged.back().value));
    // A record that began mid-game measures best play from the first moment it saw, not from a
    // fresh sheet.
    if (record.firstSeen) {
        const CoachMoment first = record.firstSeen->Unpacked(record.game);
        review.openedInTurn = first.Turn();
        review.startCents = Cents(BestFrom(first));
    } else {
        review.startCents = Cents(ExpectedAtStart());
    }
    // All costs add up to the total. Only decisions with a real choice are tallied as best, close
    // or costly. A decision that is not best but rounds to 0 cents is tallied as close.
    for (const Decision& d : judged) {
        review.costCents += d.costCents;
        if (!d.Counted()) continue;
        ++review.decisions;
        if (d.IsBest()) {
            ++review.best;
        } else if (d.costCents < kCloseCents) {
            ++review.close;
        } else {
            ++review.costly;
        }
    }
    std::vector<Decision> costly;
    // Only decisions with a cost above zero are kept. The stable sort leaves equal costs in play
    // order, and at most three remain.
    std::copy_if(judged.begin(), judged.end(), std::back_inserter(costly),
                 [](const Decision& d) { return d.costCents > 0; });
    std::stable_sort(costly.begin(), costly.end(),
                     [](const Decision& a, const Decision& b) { return a.costCents > b.costCents; });
    if (costly.size() > 3) costly.resize(3);
    review.costliest = std::move(costly);
    return review;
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
    // The expected value from a default, fresh state.
    return table_->Expected({});
}

int Coach::CostCents() const {
    int cents = 0;
    for (const Decision& decision : decisions_) cents += decision.costCents;
    return cents;
}

int Coach::OpenedInTurn() const {
    const GameRecord& current = recorder_.Current();
    // 0 when the current record saw the game from its start.
    return current.firstSeen ? current.firstSeen->Unpacked(current.game).Turn() : 0;
}

std::optional<GameReview> Coach::LastReview() const {
    if (reviews_.empty()) return std::nullopt;
    return reviews_.back();
}

}  // namespace pentazo
