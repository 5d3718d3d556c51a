// SPDX-License-Identifier: GPL-3.0-or-later
// Scoring a chosen category: pattern scores, joker scores and zero prompts.

#include <gtest/gtest.h>

#include <ostream>

#include "tests/engine_fixture.h"

namespace pentazo::testing {
namespace {

using enum Category;

// Each case gives the dice of the final roll and the category picked. It also says whether the
// game reaches scoring through a joker, and what text the cell should then show.
struct ScoringCase {
    const char* name;
    std::initializer_list<int> dice;
    Category category;
    bool joker;         // the third roll earned a five-of-a-kind bonus
    const char* score;  // the cell's text; nullptr where the zero prompt comes
};

// gtest calls PrintTo to show a parameter in failure output. Printing only the name keeps that
// output short.
void PrintTo(const ScoringCase& c, std::ostream* os) { *os << c.name; }

// These are hands the category takes without a question. The joker rows show how a joker scores:
// Aces on five threes gives 5, Sixes on five ones gives 30, and ThreeOfAKind or Chance on five
// ones give 30. Without a joker, Chance on five ones gives 5.
const ScoringCase kScoredCases[] = {
    {"FoursCounted", {4, 1, 4, 4, 6}, Fours, false, "12"},
    {"AcesJokerOnThrees", {3, 3, 3, 3, 3}, Aces, true, "5"},
    {"SixesJokerOnOnes", {1, 1, 1, 1, 1}, Sixes, true, "30"},
    {"ThreesJokerOnThrees", {3, 3, 3, 3, 3}, Threes, true, "15"},
    {"ThreeOfAKindApart", {3, 6, 3, 2, 3}, ThreeOfAKind, false, "17"},
    {"ThreeOfAKindOnFiveAlike", {4, 4, 4, 4, 4}, ThreeOfAKind, false, "20"},
    {"ThreeOfAKindJoker", {1, 1, 1, 1, 1}, ThreeOfAKind, true, "30"},
    {"FourOfAKindJoker", {6, 6, 6, 6, 6}, FourOfAKind, true, "40"},
    {"FourOfAKindApart", {1, 1, 2, 1, 1}, FourOfAKind, false, "6"},
    {"FullHouse", {3, 3, 5, 3, 5}, FullHouse, false, "25"},
    {"FullHouseLowPair", {6, 1, 6, 1, 6}, FullHouse, false, "25"},
    {"FullHouseJoker", {2, 2, 2, 2, 2}, FullHouse, true, "25"},
    {"SmallStraightWithPair", {2, 3, 5, 4, 2}, SmallStraight, false, "30"},
    {"SmallStraightGapAbove", {1, 2, 3, 4, 6}, SmallStraight, false, "30"},
    {"SmallStraightGapBelow", {6, 3, 1, 5, 4}, SmallStraight, false, "30"},
    {"LargeStraight", {5, 1, 4, 2, 3}, LargeStraight, false, "40"},
    {"SmallStraightOnLarge", {5, 1, 4, 2, 3}, SmallStraight, false, "30"},
    {"SmallStraightHigh", {2, 3, 4, 5, 5}, SmallStraight, false, "30"},
    {"SmallStraightJoker", {3, 3, 3, 3, 3}, SmallStraight, true, "30"},
    {"LargeStraightJoker", {3, 3, 3, 3, 3}, LargeStraight, true, "40"},
    {"Pentazo", {4, 4, 4, 4, 4}, Pentazo, false, "50"},
    {"ChanceOnes", {1, 1, 1, 1, 1}, Chance, false, "5"},
    {"ChanceSum", {6, 6, 5, 5, 4}, Chance, false, "26"},
    {"ChanceJoker", {1, 1, 1, 1, 1}, Chance, true, "30"},
};

// These hands do not fit their category, so scoring asks the zero prompt. The score is nullptr
// because these tests never read it as a number.
const ScoringCase kPromptCases[] = {
    {"AcesMissing", {2, 2, 3, 4, 5}, Aces, false, nullptr},
    {"FourOfAKindOnFullHouse", {5, 5, 5, 2, 2}, FourOfAKind, false, nullptr},
    {"FullHouseOnFiveAlike", {2, 2, 2, 2, 2}, FullHouse, false, nullptr},
    {"FullHouseOnFourAlike", {2, 2, 2, 2, 5}, FullHouse, false, nullptr},
    {"FullHouseOnTwoPairs", {1, 1, 4, 4, 6}, FullHouse, false, nullptr},
    {"FullHouseOnThreeAndTwoOdd", {3, 3, 3, 1, 6}, FullHouse, false, nullptr},
    {"FullHouseOnStraight", {1, 2, 3, 4, 5}, FullHouse, false, nullptr},
    {"LargeStraightGapAbove", {1, 2, 3, 4, 6}, LargeStraight, false, nullptr},
    {"SmallStraightMissing", {1, 2, 3, 5, 6}, SmallStraight, false, nullptr},
    {"LargeStraightOnSmall", {2, 3, 4, 5, 5}, LargeStraight, false, nullptr},
    {"PentazoMissing", {4, 4, 4, 4, 1}, Pentazo, false, nullptr},
};

class Scoring : public ::testing::TestWithParam<ScoringCase> {};
class ZeroPrompt : public ::testing::TestWithParam<ScoringCase> {};

// With a joker, only the first die goes to SetUpJoker, so joker cases list five equal dice. An
// ASSERT that fails here returns only from this helper, and the calling test carries on.
void Prepare(TestGame& game, const ScoringCase& c) {
    if (c.joker) {
        game.SetUpJoker(*c.dice.begin());
        ASSERT_TRUE(game.state().JokerActive);
    } else {
        game.RollToScoring(c.dice);
        ASSERT_FALSE(game.state().JokerActive);
    }
    game.window.PickSelector(static_cast<int>(c.category));
}

TEST_P(Scoring, PatternOrJokerScoreFillsTheCell) {
    const ScoringCase& c = GetParam();
    TestGame game;
    Prepare(game, c);
    // Counting the boxes before the click shows whether scoring opened any dialog.
    const auto boxesBefore = game.window.boxes.size();
    game.engine.Button1Click();

    EXPECT_EQ(game.window.boxes.size(), boxesBefore) << "no question for a qualifying hand";
    EXPECT_EQ(game.Cell(c.category), c.score);
    // slot is a pointer to the state member behind the category. Comparing it with stoi of the
    // expected text ties the stored score to the shown one, so score must not be null here.
    EXPECT_EQ(game.state().*RuleOf(c.category).slot, std::stoi(c.score));
    EXPECT_FALSE(game.state().JokerActive);
    // RollStep back at 1 means the turn ended. The joker, checked just above, was also spent.
    EXPECT_EQ(game.state().RollStep, 1);
}

// Two separate games: the first answers No to the prompt, the second answers Yes. Each answer is
// queued before its click because the prompt reads it during Button1Click.
TEST_P(ZeroPrompt, YesGivesZeroAndNoLeavesTheTurnOpen) {
    const ScoringCase& c = GetParam();
    const std::string prompt = ZeroPromptText(RuleOf(c.category));

    TestGame no;
    Prepare(no, c);
    const auto cellsBefore = no.window.cells;
    no.answers.push_back(ModalResult::No);
    no.engine.Button1Click();
    ASSERT_FALSE(no.window.boxes.empty());
    EXPECT_EQ(no.window.boxes.back().text, prompt);
    EXPECT_EQ(no.window.boxes.back().buttons, DialogButtons::YesNo);
    EXPECT_EQ(no.window.cells, cellsBefore);
    // RollStep 4, the "Select Category" prompt and the "Score" caption together with the category
    // still checked mean the scoring step stays open for another choice.
    EXPECT_EQ(no.state().RollStep, 4);
    EXPECT_EQ(no.window.prompt, "Select Category");
    EXPECT_EQ(no.window.buttonCaption, "Score");
    EXPECT_TRUE(no.window.SelectorChecked(static_cast<int>(c.category)));
    // Asking again asks the same question.
    no.answers.push_back(ModalResult::No);
    no.engine.Button1Click();
    EXPECT_EQ(no.window.boxes.back().text, prompt);

    TestGame yes;
    Prepare(yes, c);
    yes.answers.push_back(ModalResult::Yes);
    yes.engine.Button1Click();
    // Answering Yes writes 0 into both the cell and the state, then starts the next turn at roll
    // 1.
    EXPECT_EQ(yes.Cell(c.category), "0");
    EXPECT_EQ(yes.state().*RuleOf(c.category).slot, 0);
    EXPECT_EQ(yes.state().RollStep, 1);
    EXPECT_EQ(yes.window.prompt, "Roll #1 of 3");
}

// One name generator serves both suites. Case names must be unique within a suite and contain only
// letters and digits.
auto CaseName = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Categories, Scoring, ::testing::ValuesIn(kScoredCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Categories, ZeroPrompt, ::testing::ValuesIn(kPromptCases), CaseName);

// Zeroing Pentazo also sets its bonus cell to 0. A later five-alike hand then neither turns on a
// joker nor adds a bonus. The dice still show it: a face of 5 shows picture index 4.
TEST_F(EngineFixture, PentazoGivenZeroForfeitsLaterBonuses) {
    RollToScoring({4, 4, 4, 4, 1});
    Score(Pentazo, ModalResult::Yes);
    EXPECT_EQ(Cell(Pentazo), "0");
    EXPECT_EQ(Cell(kBonusPentazoCell), "0");
    EXPECT_EQ(state().BonusPentazoTotal, 0);

    RollToScoring({5, 5, 5, 5, 5});
    EXPECT_FALSE(state().JokerActive);
    EXPECT_EQ(Cell(kBonusPentazoCell), "0");
    EXPECT_EQ(window.image, (std::array<std::optional<int>, 5>{4, 4, 4, 4, 4}));
}

// SetUpJoker picks no category, so clicking Score gets only an OK box. Nothing is written, and the
// turn and joker stay as they were. Scoring Twos afterwards uses the joker on twos, which gives 5
// × 2 = 10.
TEST_F(EngineFixture, ScoreWithNothingChosenIsRefusedAndKeepsTheJoker) {
    SetUpJoker(2);
    const auto cellsBefore = window.cells;
    engine.Button1Click();
    ASSERT_FALSE(window.boxes.empty());
    const BoxRecord& box = window.boxes.back();
    EXPECT_EQ(box.text, "You must choose a category!");
    EXPECT_EQ(box.kind, BoxRecord::Kind::Confirmation);
    EXPECT_EQ(box.buttons, DialogButtons::Ok);
    EXPECT_EQ(window.cells, cellsBefore);
    EXPECT_TRUE(state().JokerActive);
    EXPECT_EQ(state().RollStep, 4);
    EXPECT_EQ(window.prompt, "Select Category");
    EXPECT_EQ(window.buttonCaption, "Score");

    Score(Twos);
    EXPECT_EQ(Cell(Twos), "10");
    EXPECT_FALSE(state().JokerActive);
}

}  // namespace
}  // namespace pentazo::testing
