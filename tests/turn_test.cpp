// SPDX-License-Identifier: GPL-3.0-or-later
// The turn cycle: rolls and holds, the visible state of each step, the
// five-of-a-kind bonus, New game and the close decision.

#include <gtest/gtest.h>

#include <ostream>

#include "tests/engine_fixture.h"

namespace pentazo::testing {
namespace {

using enum Category;
using Pictures = std::array<std::optional<int>, kDiceCount>;
using Flags5 = std::array<bool, kDiceCount>;

constexpr Flags5 kNone5{};
constexpr Flags5 kAll5{true, true, true, true, true};

// Selector n matches sheet cell n and goes into slot n - 1. A category counts as open while its
// cell text is empty. At the scoring step, the enabled selectors should equal this array.
std::array<bool, kCategoryCount> OpenSelectors(const HeadlessWindow& window) {
    std::array<bool, kCategoryCount> open{};
    for (int n = 1; n <= kCategoryCount; ++n) open[static_cast<std::size_t>(n - 1)] = window.CellText(n).empty();
    return open;
}

// Checks the step number, the prompt and the button caption together, because each step sets all
// three. Steps 1 to 3 read "Roll #k of 3" with "Roll", and step 4 reads "Select Category" with
// "Score".
void ExpectStep(const TestGame& game, int step, const char* prompt, const char* caption) {
    EXPECT_EQ(game.state().RollStep, step);
    EXPECT_EQ(game.window.prompt, prompt);
    EXPECT_EQ(game.window.buttonCaption, caption);
}

// Before any click, no game is active and no face list exists. The hold boxes are shown but
// disabled, and no selector can be used.
TEST_F(EngineFixture, StartsWithBlankDiceAndEverythingDisabled) {
    ExpectStep(*this, 1, "Roll #1 of 3", "Roll");
    EXPECT_EQ(window.image, Pictures{});
    EXPECT_EQ(window.holdChecked, kNone5);
    EXPECT_EQ(window.holdEnabled, kNone5);
    EXPECT_EQ(window.holdVisible, kAll5);
    EXPECT_EQ(window.selectorEnabled, (std::array<bool, kCategoryCount>{}));
    EXPECT_FALSE(state().FaceList.has_value());
    EXPECT_EQ(state().GameNumber, 1);
    EXPECT_FALSE(state().GameActive);
    EXPECT_FALSE(state().ExitNeedsConfirm);
}

// Queued values are one above the picture index. For example, queued {6, 3, 1, 3, 2} shows
// pictures {5, 2, 0, 2, 1}. FaceList holds those indices as text in sorted order.
TEST_F(EngineFixture, ATurnWalksThroughItsFourSteps) {
    PlayTurn({1, 1, 2, 3, 4}, Aces);  // fills Aces, so its selector stays off later

    QueueRoll({6, 3, 1, 3, 2});
    engine.Button1Click();
    ExpectStep(*this, 2, "Roll #2 of 3", "Roll");
    EXPECT_TRUE(state().GameActive);
    EXPECT_TRUE(state().ExitNeedsConfirm);
    EXPECT_EQ(window.image, (Pictures{5, 2, 0, 2, 1}));
    EXPECT_EQ(state().FaceList, (FaceTextList{"0", "1", "2", "2", "5"}));
    EXPECT_EQ(window.holdEnabled, kAll5);
    EXPECT_EQ(window.holdVisible, kAll5);
    EXPECT_EQ(window.holdChecked, kNone5);

    // Holds dice 1 and 3 (pictures 5 and 0). On the next roll they keep their faces, but DieRoll
    // still takes the new draw of 3 for all five dice.
    engine.Image1Click();
    engine.Image3Click();
    QueueRoll({4, 4, 4, 4, 4});
    engine.Button1Click();
    ExpectStep(*this, 3, "Roll #3 of 3", "Roll");
    EXPECT_EQ(window.holdChecked, (Flags5{true, false, true, false, false}));
    EXPECT_EQ(window.image, (Pictures{5, 3, 0, 3, 3}));
    EXPECT_EQ(state().DieRoll, (std::array<std::int32_t, 5>{3, 3, 3, 3, 3}));
    EXPECT_EQ(state().DieFace, (std::array<std::int32_t, 5>{5, 3, 0, 3, 3}));

    // The holds from roll 2 still apply to the third roll, so dice 1 and 3 stay at 5 and 0. The
    // other dice take index 1.
    QueueRoll({2, 2, 2, 2, 2});
    engine.Button1Click();
    ExpectStep(*this, 4, "Select Category", "Score");
    EXPECT_EQ(window.image, (Pictures{5, 1, 0, 1, 1}));
    EXPECT_EQ(window.holdChecked, kNone5);
    EXPECT_EQ(window.holdEnabled, kNone5);
    EXPECT_EQ(window.holdVisible, kNone5);
    EXPECT_EQ(window.selectorEnabled, OpenSelectors(window));
    EXPECT_FALSE(window.selectorEnabled[0]);
    EXPECT_EQ(window.selectorChecked, (std::array<bool, kCategoryCount>{}));

    // Three dice show index 1, which is a two, so Twos scores 3 × 2 = 6. rollingShown counts one
    // per roll: three in the PlayTurn turn and three here.
    Score(Twos);
    ExpectStep(*this, 1, "Roll #1 of 3", "Roll");
    EXPECT_EQ(Cell(Twos), "6");
    EXPECT_EQ(window.image, Pictures{});
    EXPECT_EQ(window.selectorChecked, (std::array<bool, kCategoryCount>{}));
    EXPECT_EQ(window.selectorEnabled, (std::array<bool, kCategoryCount>{}));
    EXPECT_EQ(window.holdVisible, kNone5);  // shown again by the next first roll
    EXPECT_EQ(window.rollingShown, 6);
}

TEST_F(EngineFixture, EveryClickThatRunsToItsEndGivesUpTheFocus) {
    RollToScoring({1, 2, 3, 4, 5});
    const int afterRolls = window.focusSteps;
    EXPECT_EQ(afterRolls, 6);  // once in each roll, once at each click's end
    engine.Button1Click();     // nothing chosen: ends early
    EXPECT_EQ(window.focusSteps, afterRolls);
    // This scoring click runs to its end, so it adds exactly one focus step.
    Score(Chance);
    EXPECT_EQ(window.focusSteps, afterRolls + 1);
}

// With every die held, the second roll changes only DieRoll (all 5). The faces, pictures and
// FaceList stay as the first roll left them.
TEST_F(EngineFixture, AllDiceHeldKeepTheirFacesButDrawNewValues) {
    QueueRoll({1, 2, 3, 4, 5});
    engine.Button1Click();
    for (int die = 1; die <= 5; ++die) engine.ImageClick(die);
    QueueRoll({6, 6, 6, 6, 6});
    engine.Button1Click();
    EXPECT_EQ(state().DieFace, (std::array<std::int32_t, 5>{0, 1, 2, 3, 4}));
    EXPECT_EQ(state().DieRoll, (std::array<std::int32_t, 5>{5, 5, 5, 5, 5}));
    EXPECT_EQ(window.image, (Pictures{0, 1, 2, 3, 4}));
    EXPECT_EQ(state().FaceList, (FaceTextList{"0", "1", "2", "3", "4"}));
    EXPECT_EQ(window.rollingShown, 2);
}

// A click on a die toggles its hold only while the hold box is enabled. The box is disabled before
// the first roll and from the third roll on.
TEST_F(EngineFixture, DiceClicksOnlyToggleWhileTheirBoxIsEnabled) {
    engine.Image2Click();  // before the first roll
    EXPECT_EQ(window.holdChecked, kNone5);

    QueueRoll({1, 2, 3, 4, 5});
    engine.Button1Click();
    engine.Image2Click();
    EXPECT_TRUE(window.holdChecked[1]);
    engine.Image2Click();
    EXPECT_FALSE(window.holdChecked[1]);

    QueueRoll({1, 2, 3, 4, 5});
    QueueRoll({1, 2, 3, 4, 5});
    engine.Button1Click();
    engine.Button1Click();
    engine.Image2Click();  // after the third roll
    EXPECT_EQ(window.holdChecked, kNone5);
}

// The first five of a kind is scored as Pentazo for 50, which is what arms the bonus. The second
// five of a kind, made by holding all dice, shows no box after roll 2. After roll 3 it adds 100,
// raises a confirmation with Ok, and sets JokerActive. All pictures turn to 6 while DieFace keeps
// the held index 1.
TEST_F(EngineFixture, FiveOfAKindCountsOnlyAfterTheThirdRoll) {
    PlayTurn({5, 5, 5, 5, 5}, Pentazo);
    ASSERT_EQ(Cell(Pentazo), "50");

    QueueRoll({2, 2, 2, 2, 2});
    engine.Button1Click();
    for (int die = 1; die <= 5; ++die) engine.ImageClick(die);
    QueueRoll({1, 1, 1, 1, 1});
    engine.Button1Click();
    EXPECT_TRUE(window.boxes.empty());
    QueueRoll({3, 3, 3, 3, 3});
    engine.Button1Click();

    ASSERT_EQ(window.boxes.size(), 1u);
    EXPECT_EQ(window.boxes[0].text, "Congratulations! You got a Bonus Pentazo.");
    EXPECT_EQ(window.boxes[0].buttons, DialogButtons::Ok);
    EXPECT_EQ(window.boxes[0].kind, BoxRecord::Kind::Confirmation);
    EXPECT_EQ(state().BonusPentazoTotal, 100);
    EXPECT_EQ(Cell(kBonusPentazoCell), "100");
    EXPECT_TRUE(state().JokerActive);
    EXPECT_EQ(window.image, (Pictures{6, 6, 6, 6, 6}));
    EXPECT_EQ(state().DieFace, (std::array<std::int32_t, 5>{1, 1, 1, 1, 1}));

    Score(FourOfAKind);
    EXPECT_EQ(window.image, Pictures{});
    PlayTurn({4, 4, 4, 4, 4}, Chance);
    EXPECT_EQ(Cell(kBonusPentazoCell), "200");
    EXPECT_EQ(Cell(Chance), "30");
}

// With Pentazo still open, five of a kind is just a roll: there is no box, no joker and no bonus
// cell. The Pentazo selector stays enabled for scoring it. Categories are numbered from 1, hence
// the - 1.
TEST_F(EngineFixture, FiveOfAKindWithPentazoOpenEarnsNothing) {
    RollToScoring({3, 3, 3, 3, 3});
    EXPECT_TRUE(window.boxes.empty());
    EXPECT_FALSE(state().JokerActive);
    EXPECT_EQ(Cell(kBonusPentazoCell), "");
    EXPECT_TRUE(window.selectorEnabled[static_cast<int>(Pentazo) - 1]);
}

struct NewGameCase {
    const char* name;
    int clicksBefore;  // Roll/Score clicks into the game before New game
    // The reply queued for the quit question. None stands for a dismissed box.
    ModalResult answer;
};

// gtest prints a failing parameter by its case name.
void PrintTo(const NewGameCase& c, std::ostream* os) { *os << c.name; }

class NewGame : public ::testing::TestWithParam<NewGameCase> {};

// Scoring Large Straight for 40 first makes the game active. Then clicksBefore further clicks take
// the turn to roll 1, roll 2 or the scoring step, with 0 meaning between turns. In every case New
// game must ask.
TEST_P(NewGame, AQuestionOnlyWhileAGameIsActive) {
    const NewGameCase& c = GetParam();
    TestGame game;
    game.PlayTurn({1, 2, 3, 4, 5}, LargeStraight);
    for (int i = 0; i < c.clicksBefore; ++i) {
        game.QueueRoll({1, 1, 6, 6, 6});
        game.engine.Button1Click();
    }
    const GameState before = game.state();
    const HeadlessWindow windowBefore = game.window;

    game.answers.push_back(c.answer);
    game.engine.New1Click();

    // The question adds a box in every case, whatever the answer.
    ASSERT_FALSE(game.window.boxes.size() == windowBefore.boxes.size());
    EXPECT_EQ(game.window.boxes.back().text, "Are you sure you want to quit this game?");
    // Any answer other than Yes, including a dismissed box, leaves the sheet, the dice, the step
    // and the Large Straight score untouched.
    if (c.answer != ModalResult::Yes) {
        EXPECT_EQ(game.window.cells, windowBefore.cells);
        EXPECT_EQ(game.window.image, windowBefore.image);
        EXPECT_EQ(game.state().RollStep, before.RollStep);
        EXPECT_EQ(game.state().LargeStraightScore, 40);
        return;
    }
    // Yes clears every cell and returns to roll 1, but keeps game number 1 and keeps the game
    // active. The dice's DieFace and FaceList also survive, while the pictures are blanked.
    EXPECT_EQ(game.window.cells, (std::array<std::string, kCellCount>{}));
    EXPECT_EQ(game.window.image, Pictures{});
    ExpectStep(game, 1, "Roll #1 of 3", "Roll");
    EXPECT_EQ(game.state().LargeStraightScore, 0);
    EXPECT_EQ(game.state().GameNumber, 1);
    EXPECT_TRUE(game.state().GameActive);
    EXPECT_EQ(game.window.holdChecked, kNone5);
    EXPECT_EQ(game.window.holdEnabled, kNone5);
    EXPECT_EQ(game.window.holdVisible, windowBefore.holdVisible);
    EXPECT_EQ(game.state().DieFace, before.DieFace);
    EXPECT_EQ(game.state().FaceList, before.FaceList);

    // Still active: asked again at once; the next click rolls all five dice.
    game.answers.push_back(ModalResult::No);
    // Because the game is still active, the question comes again at once. After a No, the next
    // Roll treats all five dice as unheld: queued 2s show picture 1 everywhere, and the hold boxes
    // reappear.
    game.engine.New1Click();
    EXPECT_EQ(game.window.boxes.back().text, "Are you sure you want to quit this game?");
    game.QueueRoll({2, 2, 2, 2, 2});
    game.engine.Button1Click();
    EXPECT_EQ(game.window.image, (Pictures{1, 1, 1, 1, 1}));
    EXPECT_EQ(game.window.holdVisible, kAll5);
}

// Each case name also becomes the suffix of its test's name.
INSTANTIATE_TEST_SUITE_P(Turns, NewGame,
                         ::testing::Values(NewGameCase{"BetweenTurnsYes", 0, ModalResult::Yes},
                                           NewGameCase{"AfterRollOneNo", 1, ModalResult::No},
                                           NewGameCase{"AfterRollTwoYes", 2, ModalResult::Yes},
                                           NewGameCase{"AtScoringYes", 3, ModalResult::Yes},
                                           NewGameCase{"AtScoringDismissed", 3, ModalResult::None}),
                         [](const auto& info) { return std::string(info.param.name); });

// With no game active, each New game click goes unasked and adds one to the game number, so two
// clicks take it from 1 to 3.
TEST_F(EngineFixture, NewGameWithNoGameActiveSkipsANumberUnasked) {
    engine.New1Click();
    engine.New1Click();
    EXPECT_TRUE(window.boxes.empty());
    EXPECT_EQ(state().GameNumber, 3);
    EXPECT_EQ(state().RollStep, 1);
    EXPECT_FALSE(state().GameActive);
}

TEST_F(EngineFixture, AJokerDoesNotOutliveNewGame) {
    SetUpJoker(4);
    answers.push_back(ModalResult::Yes);
    engine.New1Click();
    EXPECT_FALSE(state().JokerActive);
    EXPECT_EQ(state().BonusPentazoTotal, 0);
    EXPECT_EQ(window.holdVisible, kNone5);  // hidden at the scoring step, and left so
}

// clicked says whether a roll came first. answer replies to FormClose's question. action is what
// FormClose must return. asked says whether a box must appear.
struct CloseCase {
    const char* name;
    bool clicked;
    ModalResult answer;
    CloseAction action;
    bool asked;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class Close : public ::testing::TestWithParam<CloseCase> {};

TEST_P(Close, AsksOnceTheButtonHasBeenUsed) {
    const CloseCase& c = GetParam();
    TestGame game;
    if (c.clicked) {
        game.QueueRoll({1, 2, 3, 4, 5});
        game.engine.Button1Click();
    }
    // New game with Yes runs before Close. Then its answers and boxes are cleared, so that only
    // FormClose's own question is seen and counted.
    game.answers.push_back(ModalResult::Yes);
    game.engine.New1Click();  // no effect on the question, whatever it does
    game.answers.clear();
    game.window.boxes.clear();
    // The answer queue holds the case's answer twice, so each question FormClose raises gets that
    // same reply.
    game.answers.assign(2, c.answer);
    const GameState before = game.state();

    // FormClose gives caFree to close and caNone to stay open. It must leave the step and the game
    // number as they were.
    EXPECT_EQ(game.engine.FormClose(), c.action);
    EXPECT_EQ(!game.window.boxes.empty(), c.asked);
    if (c.asked) {
        EXPECT_EQ(game.window.boxes[0].text, "Are you sure you want to exit Pentazo?");
        EXPECT_EQ(game.window.boxes[0].buttons, DialogButtons::YesNo);
    }
    EXPECT_EQ(game.state().RollStep, before.RollStep);
    EXPECT_EQ(game.state().GameNumber, before.GameNumber);
}

// BeforeAnyClick shows that a New game click made with no game active does not cause Close to ask.
// Both No and a dismissed box keep the window open.
INSTANTIATE_TEST_SUITE_P(
    Shutdown, Close,
    ::testing::Values(CloseCase{"BeforeAnyClick", false, ModalResult::No, CloseAction::caFree, false},
                      CloseCase{"AfterAClickYes", true, ModalResult::Yes, CloseAction::caFree, true},
                      CloseCase{"AfterAClickNo", true, ModalResult::No, CloseAction::caNone, true},
                      CloseCase{"AfterAClickDismissed", true, ModalResult::None, CloseAction::caNone, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pentazo::testing
