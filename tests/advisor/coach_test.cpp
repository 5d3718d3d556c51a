// SPDX-License-Identifier: GPL-3.0-or-later
// The coach following games on the real engine: each decision judged as the
// advisor ranks it, refused scores, new games, the joker, the review with its
// cost and luck, games recorded before the table came, and the record itself.

#include "advisor/coach.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <initializer_list>
#include <memory>
#include <numeric>

#include "advisor/value_table.h"
#include "engine/game_engine.h"
#include "headless/headless_window.h"
#include "headless/scripted_dice.h"
#include "tests/advisor/whole_table.h"
#include "tests/game_of_409.h"

namespace pentazo {
namespace {

using enum Category;
using Values = std::array<int, kDiceCount>;

// What the test expects of one decision, worked out from the advisor's own
// ranking before the click that makes it.
struct Expected {
    int rollStep;
    double value;
    double best;
};

class CoachTest : public testing::Test {
protected:
    CoachTest() {
        window_.recordBoxes = false;
        window_.answerQuestion = [this](const std::string&) {
            if (answers_.empty()) return ModalResult::Yes;
            const ModalResult answer = answers_.front();
            answers_.pop_front();
            return answer;
        };
    }

    CoachMoment Now() const { return ReadMoment(engine_.State(), window_); }

    void OpenCoach(bool withTable = true) {
        coach_ = std::make_unique<Coach>(Now());
        if (withTable) coach_->UseTable(table_);
    }

    // The Roll/Score button, with what the advisor says of the decision it
    // makes; without a coach, the click alone.
    void Click() {
        if (!coach_) {
            engine_.Button1Click();
            return;
        }
        const CoachMoment before = Now();
        const Position& position = before.position;
        const std::size_t expectedBefore = expected_.size();
        if (position.rollStep == 2 || position.rollStep == 3) {
            expected_.push_back({position.rollStep, reference_.HoldValue(position, before.held),
                                 reference_.RankHolds(position).front().expected});
        } else if (position.rollStep == kScoringStep && before.checked) {
            const auto ranked = reference_.RankCategories(position);
            const auto chosen = std::find_if(ranked.begin(), ranked.end(),
                                             [&](const CategoryChoice& c) { return c.category == *before.checked; });
            expected_.push_back({kScoringStep, chosen->expected, ranked.front().expected});
        }
        // The dice's luck of a roll: what best play averages once the dice
        // have fallen, against what it averaged as they were thrown.
        double thrown = 0;
        if (position.rollStep == 1) thrown = reference_.ExpectedAtStart(position);
        if (position.rollStep == 2 || position.rollStep == 3) thrown = reference_.HoldValue(position, before.held);
        engine_.Button1Click();
        // A refused score decides nothing.
        if (engine_.State().RollStep == position.rollStep) expected_.resize(expectedBefore);
        const CoachMoment after = Now();
        if (position.rollStep < kScoringStep) {
            const Position& fallen = after.position;
            luck_ += (fallen.rollStep == kScoringStep ? reference_.RankCategories(fallen).front().expected
                                                      : reference_.RankHolds(fallen).front().expected) -
                     thrown;
        }
        coach_->RollOrScore(before, after);
    }
    void Roll(Values values) {
        std::array<std::int32_t, kDiceCount> faces{};
        for (std::size_t i = 0; i < faces.size(); ++i) faces[i] = values[i] - 1;
        RollFaces(faces);
    }
    void RollFaces(const std::array<std::int32_t, kDiceCount>& faces) {
        dice_.Queue(faces);
        Click();
    }
    void Hold(std::initializer_list<int> dice) {
        for (int die : dice) engine_.ImageClick(die);
    }
    void Score(Category c) {
        window_.PickSelector(static_cast<int>(c));
        Click();
    }
    // A turn that rolls the same dice three times and holds nothing.
    void Turn(Values values, Category c) {
        for (int roll = 0; roll < 3; ++roll) Roll(values);
        Score(c);
    }
    void NewGame() {
        const CoachMoment before = Now();
        engine_.New1Click();
        coach_->NewGame(before, Now());
    }

    // The coach's decisions against what the advisor said at each click,
    // the last `count` of them.
    void ExpectJudgedAsTheAdvisorSays(const std::vector<Decision>& decisions, std::size_t count) {
        ASSERT_GE(expected_.size(), count);
        ASSERT_EQ(decisions.size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            SCOPED_TRACE(i);
            const Expected& e = expected_[expected_.size() - count + i];
            EXPECT_EQ(decisions[i].rollStep, e.rollStep);
            EXPECT_DOUBLE_EQ(decisions[i].value, e.value);
            EXPECT_DOUBLE_EQ(decisions[i].bestValue, e.best);
            const double cost = e.best - e.value;
            EXPECT_EQ(decisions[i].costCents, cost < 1e-9 ? 0 : std::lround(cost * 100));
        }
    }

    std::shared_ptr<const ValueTable> table_ = WholeTable();
    HeadlessWindow window_;
    ScriptedDice dice_;
    GameEngine engine_{window_, dice_};
    std::deque<ModalResult> answers_;
    Advisor reference_{table_->Future()};
    std::vector<Expected> expected_;
    double luck_ = 0;
    std::unique_ptr<Coach> coach_;
};

TEST_F(CoachTest, JudgesHoldsAndScoresAsTheAdvisorRanksThem) {
    OpenCoach();
    EXPECT_EQ(coach_->OpenedInTurn(), 0);
    Roll({6, 2, 6, 3, 1});
    EXPECT_TRUE(coach_->Decisions().empty()) << "the first roll decides nothing";
    Hold({1});  // one six of two: not the best
    Roll({1, 6, 1, 5, 5});
    Hold({2});  // both sixes now
    Roll({1, 1, 1, 2, 6});
    Score(Chance);

    const auto& decisions = coach_->Decisions();
    ExpectJudgedAsTheAdvisorSays(decisions, 3);
    EXPECT_FALSE(decisions[0].IsBest());
    EXPECT_GT(decisions[0].costCents, 0);
    EXPECT_EQ(decisions[0].held, (HoldSet{true, false, false, false, false}));
    EXPECT_EQ(decisions[0].bestHeld, (HoldSet{true, false, true, false, false}));
    EXPECT_EQ(decisions[1].held, (HoldSet{true, true, false, false, false}));
    EXPECT_EQ(decisions[1].dice, (std::array<std::int32_t, kDiceCount>{5, 5, 0, 4, 4}));
    EXPECT_EQ(decisions[2].chosen.category, Chance);
    EXPECT_EQ(decisions[2].chosen.points, 6 + 6 + 1 + 2 + 6);
    EXPECT_EQ(decisions[2].turn, 1);
    EXPECT_EQ(coach_->CostCents(), decisions[0].costCents + decisions[1].costCents + decisions[2].costCents);
}

TEST_F(CoachTest, RefusedScoresDecideNothing) {
    OpenCoach();
    for (int roll = 0; roll < 3; ++roll) Roll({2, 2, 3, 4, 6});
    ASSERT_EQ(coach_->Decisions().size(), 2u);

    Click();  // "You must choose a category!"
    answers_.push_back(ModalResult::No);
    Score(Aces);  // the zero prompt, answered No
    EXPECT_EQ(engine_.State().RollStep, kScoringStep);
    EXPECT_EQ(coach_->Decisions().size(), 2u);

    Score(Aces);  // answered Yes this time
    ASSERT_EQ(coach_->Decisions().size(), 3u);
    EXPECT_EQ(coach_->Decisions().back().chosen.category, Aces);
    EXPECT_EQ(coach_->Decisions().back().chosen.points, 0);
    ExpectJudgedAsTheAdvisorSays(coach_->Decisions(), 3);
}

TEST_F(CoachTest, NewGameStartsAFreshReviewUnlessDeclined) {
    OpenCoach();
    Turn({4, 4, 4, 1, 2}, Fours);
    Roll({1, 2, 3, 4, 5});
    ASSERT_EQ(coach_->Decisions().size(), 3u);

    answers_.push_back(ModalResult::No);
    NewGame();
    EXPECT_EQ(coach_->Decisions().size(), 3u);

    NewGame();
    EXPECT_TRUE(coach_->Decisions().empty());
    EXPECT_EQ(coach_->CostCents(), 0);
    EXPECT_FALSE(coach_->LastReview()) << "an abandoned game gets no review";
    Turn({5, 5, 5, 5, 1}, Fives);
    EXPECT_EQ(coach_->Decisions().size(), 3u);
    EXPECT_EQ(coach_->Decisions().front().turn, 1);
}

// Plays the game of 409, whose last turn is a second five of a kind: the
// Bonus Pentazo, then Chance at its joker score.
TEST_F(CoachTest, AWholeGameWithAJokerEndsInAReview) {
    // With no game under way each New Game skips a number: this is game 8,
    // the first past the history's seven columns.
    for (int n = 0; n < 7; ++n) engine_.New1Click();
    OpenCoach();
    std::vector<Decision> played;
    for (const ScriptedTurn& turn : kGameOf409) {
        for (int roll = 0; roll < 3; ++roll) RollFaces(turn.faces);
        if (turn.category == Chance) {
            ASSERT_TRUE(engine_.State().JokerActive);
            played = coach_->Decisions();
        }
        Score(turn.category);
    }
    ASSERT_EQ(window_.history[8][17], " 409");

    ASSERT_TRUE(coach_->LastReview());
    const GameReview review = *coach_->LastReview();
    EXPECT_EQ(review.game, 8);
    EXPECT_EQ(review.finalScore, 409);
    EXPECT_EQ(review.startCents, 25567);
    EXPECT_EQ(review.openedInTurn, 0);
    // The three parts add up as shown, and the luck is the dice's, roll by
    // roll, within the rounding of the figures shown.
    EXPECT_EQ(review.finalScore * 100, review.startCents - review.costCents + review.LuckCents());
    EXPECT_NEAR(review.LuckCents(), luck_ * 100, 1 + 0.5 * 39);
    EXPECT_GT(luck_, 100) << "a game of 409 is mostly the dice";
    EXPECT_EQ(review.decisions, 38) << "the last category was no choice";
    EXPECT_EQ(review.best + review.close + review.costly, review.decisions);
    EXPECT_TRUE(coach_->Decisions().empty()) << "the next game starts a fresh list";

    // The joker's turn: Chance takes 30 whatever the dice, as the joker rules score it.
    ASSERT_EQ(played.size(), 38u);
    const int lastCost =
        review.costCents -
        std::accumulate(played.begin(), played.end(), 0, [](int sum, const Decision& d) { return sum + d.costCents; });
    EXPECT_GE(lastCost, 0);
    const Expected& last = expected_.back();
    EXPECT_EQ(lastCost, CostCents(last.value, last.best));
    EXPECT_DOUBLE_EQ(last.value, 409) << "the last category's value is the game total";

    std::vector<int> costs;
    for (const Decision& d : played) costs.push_back(d.costCents);
    costs.push_back(lastCost);
    std::sort(costs.rbegin(), costs.rend());
    ASSERT_EQ(review.costliest.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(review.costliest[i].costCents, costs[i]) << i;
}

TEST_F(CoachTest, TheJokerTurnIsRankedByTheJokerScores) {
    OpenCoach();
    Turn({2, 2, 2, 2, 2}, Pentazo);
    for (int roll = 0; roll < 3; ++roll) Roll({5, 5, 5, 5, 5});
    ASSERT_TRUE(engine_.State().JokerActive);
    const Advice advice = coach_->Advise(Now());
    ASSERT_EQ(advice.categories.size(), 12u);
    for (const CategoryChoice& choice : advice.categories) {
        SCOPED_TRACE(RuleOf(choice.category).caption);
        EXPECT_EQ(choice.points, RuleOf(choice.category).jokerScore);
    }
    Score(LargeStraight);
    EXPECT_EQ(coach_->Decisions().back().chosen.points, kLargeStraightScore);
    EXPECT_TRUE(coach_->Decisions().back().joker);
    ExpectJudgedAsTheAdvisorSays(coach_->Decisions(), 6);
}

TEST_F(CoachTest, WithoutItsTableItKeepsWhatHappensAndJudgesItLater) {
    Coach waiting(Now());
    Coach ready(Now());
    ready.UseTable(table_);
    // Both coaches are told the same; only one has its table.
    const auto click = [&](Values values) {
        std::array<std::int32_t, kDiceCount> faces{};
        for (std::size_t i = 0; i < faces.size(); ++i) faces[i] = values[i] - 1;
        dice_.Queue(faces);
        const CoachMoment before = Now();
        engine_.Button1Click();
        for (Coach* coach : {&waiting, &ready}) coach->RollOrScore(before, Now());
    };
    click({6, 2, 6, 3, 1});
    Hold({1, 3});
    click({6, 5, 6, 5, 4});
    click({6, 5, 6, 6, 4});
    window_.PickSelector(static_cast<int>(Sixes));
    click({1, 1, 1, 1, 1});  // the score draws nothing
    EXPECT_FALSE(waiting.Ready());
    EXPECT_TRUE(waiting.Decisions().empty());
    EXPECT_THROW(waiting.Advise(Now()), std::logic_error);

    waiting.UseTable(table_);
    ASSERT_EQ(waiting.Decisions().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(waiting.Decisions()[i].costCents, ready.Decisions()[i].costCents) << i;
        EXPECT_DOUBLE_EQ(waiting.Decisions()[i].value, ready.Decisions()[i].value) << i;
    }
    EXPECT_EQ(waiting.Decisions()[2].chosen.points, 18);
}

TEST_F(CoachTest, OpenedAfterTheFirstDecisionItSaysFromWhichTurn) {
    struct Case {
        int turnsPlayed;
        int rolls;
        int openedInTurn;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{0, 1, 0}, Case{0, 2, 1}, Case{2, 0, 3}, Case{2, 3, 3}}) {
        SCOPED_TRACE(testing::Message() << c.turnsPlayed << " turns, " << c.rolls << " rolls");
        coach_.reset();
        engine_.New1Click();  // a fresh game (the question answered Yes)
        for (int t = 0; t < c.turnsPlayed; ++t) Turn({6, 6, 6, 6, 6}, static_cast<Category>(13 - t));
        for (int r = 0; r < c.rolls; ++r) Roll({1, 2, 3, 4, 6});
        OpenCoach();
        EXPECT_EQ(coach_->OpenedInTurn(), c.openedInTurn);
    }
}

// Games played before the table came (before the coach was first opened)
// are each reviewed once it comes, as a coach with its table all along
// reviews them; an abandoned one is not.
TEST_F(CoachTest, EveryGameRecordedBeforeTheTableIsReviewedWhenItComes) {
    OpenCoach(false);
    for (const ScriptedTurn& turn : kGameOf409) {
        for (int roll = 0; roll < 3; ++roll) RollFaces(turn.faces);
        Score(turn.category);
    }
    Turn({4, 4, 4, 1, 2}, Fours);
    NewGame();  // abandoned
    for (const ScriptedTurn& turn : kGameOf409) {
        for (int roll = 0; roll < 2; ++roll) RollFaces(turn.faces);
        Hold({1, 2});  // another game: other holds, other costs
        RollFaces(turn.faces);
        Score(turn.category);
    }
    Turn({6, 6, 6, 6, 1}, Sixes);  // the game under way
    EXPECT_TRUE(coach_->Reviews().empty()) << "nothing judged without the table";

    coach_->UseTable(table_);
    ASSERT_EQ(coach_->Reviews().size(), 2u);
    EXPECT_EQ(coach_->Reviews()[0].finalScore, 409);
    EXPECT_EQ(coach_->Reviews()[1].finalScore, 409);
    EXPECT_EQ(coach_->Reviews()[0].game + 1, coach_->Reviews()[1].game) << "the abandoned game's number is used again";
    ASSERT_EQ(coach_->Decisions().size(), 3u);
    ExpectJudgedAsTheAdvisorSays(coach_->Decisions(), 3);
    int cost = 0;
    for (const Expected& e : std::vector<Expected>(expected_.end() - 3 - 39, expected_.end() - 3))
        cost += CostCents(e.value, e.best);
    EXPECT_EQ(coach_->Reviews()[1].costCents, cost);
}

// Each decision is recorded in eight bytes and comes back as it was.
TEST(PackedMoment, KeepsEveryPartOfAMoment) {
    std::vector<CoachMoment> moments(4);
    moments[0].position.rollStep = 2;
    moments[0].position.dice = {5, 0, 3, 3, 2};
    moments[0].held = {true, false, false, true, true};
    moments[1].position = {
        {SheetState::kAllFilled & ~SheetState::Bit(Chance), 63, true}, 1575, kScoringStep, {4, 4, 4, 4, 4}, true};
    moments[1].checked = Chance;
    moments[2].position.rollStep = kScoringStep;  // no category chosen
    moments[3].position = {{SheetState::Bit(Sixes), 30, false}, 30, 1, {}, false};
    for (std::size_t i = 0; i < moments.size(); ++i) {
        SCOPED_TRACE(i);
        const CoachMoment back = PackedMoment(moments[i]).Unpacked(12);
        EXPECT_EQ(back.position.sheet, moments[i].position.sheet);
        EXPECT_EQ(back.position.banked, moments[i].position.banked);
        EXPECT_EQ(back.position.rollStep, moments[i].position.rollStep);
        EXPECT_EQ(back.position.dice, moments[i].position.dice);
        EXPECT_EQ(back.position.joker, moments[i].position.joker);
        if (moments[i].position.rollStep != kScoringStep) {
            EXPECT_EQ(back.held, moments[i].held);
        }
        EXPECT_EQ(back.checked, moments[i].checked);
        EXPECT_EQ(back.game, 12);
    }
    CoachMoment tooMuch;
    tooMuch.position.banked = 40000;
    EXPECT_THROW(PackedMoment{tooMuch}, std::out_of_range);
}

// Between the last score and the next game (the game-over box is up) the
// sheet is full: there is nothing to advise, whatever step the turn shows.
TEST_F(CoachTest, AFullSheetGetsEmptyAdvice) {
    OpenCoach();
    for (int step = 1; step <= kScoringStep; ++step) {
        SCOPED_TRACE(step);
        CoachMoment full = Now();
        full.position.sheet.filled = SheetState::kAllFilled;
        full.position.rollStep = step;
        const Advice advice = coach_->Advise(full);
        EXPECT_EQ(advice.expected, 0);
        EXPECT_TRUE(advice.holds.empty());
        EXPECT_TRUE(advice.categories.empty());
    }
}

}  // namespace
}  // namespace pentazo
