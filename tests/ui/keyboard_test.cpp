// SPDX-License-Identifier: GPL-3.0-or-later
// The main window played by keys alone: Return, the number keys, Space, the arrows and Tab, and where the focus goes.

#include <QImage>
#include <QKeyEvent>
#include <vector>

#include "tests/ui/play_fixture.h"
#include "ui/game/history_window.h"

namespace pentazo {
namespace {

struct Turn {
    std::array<std::int32_t, kDiceCount> faces;  // the same draw for all three rolls
    int category;
    const char* score;
};

// A game of 305 that fills the sheet out of order, so that the arrows have to
// go both ways and round the end: upper section 63 with its bonus of 35.
constexpr Turn kGame[] = {
    {{5, 5, 4, 4, 3}, 13, "26"}, {{0, 0, 0, 1, 2}, 1, "3"},  {{2, 2, 4, 4, 4}, 9, "25"},  {{5, 5, 5, 0, 1}, 6, "18"},
    {{0, 1, 2, 3, 5}, 10, "30"}, {{1, 1, 1, 0, 2}, 2, "6"},  {{3, 3, 3, 3, 3}, 12, "50"}, {{2, 2, 2, 0, 1}, 3, "9"},
    {{1, 1, 1, 1, 0}, 8, "9"},   {{3, 3, 3, 0, 1}, 4, "12"}, {{1, 2, 3, 4, 5}, 11, "40"}, {{4, 4, 4, 0, 1}, 5, "15"},
    {{5, 5, 5, 4, 3}, 7, "27"},
};

bool Present(const QWidget* w) { return w != nullptr && w->isEnabled() && !w->isHidden(); }

class KeyboardTest : public PlayFixture {
protected:
    std::vector<int> OpenCategories() const {
        std::vector<int> open;
        for (int n = 1; n <= kCategoryCount; ++n) {
            if (Selector(n)->isEnabled()) open.push_back(n);
        }
        return open;
    }

    // From the first open selector, where the focus lands after the third
    // roll, to the wanted one by the shorter way round, then checks it.
    void ChooseByKeys(int category) {
        const std::vector<int> open = OpenCategories();
        const auto rank = static_cast<int>(std::find(open.begin(), open.end(), category) - open.begin());
        ASSERT_LT(rank, static_cast<int>(open.size()));
        const int count = static_cast<int>(open.size());
        if (rank == 0) {
            Key(Qt::Key_Space);
        } else if (rank <= count / 2) {
            for (int n = 0; n < rank; ++n) Key(Qt::Key_Down);
        } else {
            for (int n = rank; n < count; ++n) Key(Qt::Key_Up);
        }
        EXPECT_EQ(Focus(), Selector(category));
        EXPECT_TRUE(Selector(category)->isChecked());
    }

    void RollThriceByKeys(const Faces& faces) {
        Queue(faces, 3);
        for (int roll = 0; roll < 3; ++roll) Key(Qt::Key_Return);
    }

    // Rolls to the scoring step with categories 1 to `filled` already scored
    // by mouse-free play, so that the scoring step has some closed categories.
    void FillFirst(int filled) {
        for (int n = 1; n <= filled; ++n) {
            RollThriceByKeys({static_cast<std::int32_t>(n - 1), 0, 0, 0, 0});
            ChooseByKeys(n);
            Key(Qt::Key_Return);
        }
    }
};

TEST_F(KeyboardTest, KeysAlonePlayAWholeGameToTheGameOverBox) {
    for (const Turn& turn : kGame) {
        SCOPED_TRACE(turn.category);
        RollThriceByKeys(turn.faces);
        ASSERT_EQ(Step(), kScoringStep);
        EXPECT_EQ(Focus(), Selector(OpenCategories().front())) << "the focus lands on the first open selector";
        ChooseByKeys(turn.category);
        const bool last = turn.category == kGame[std::size(kGame) - 1].category;
        if (last) boxes.AnswerWithKey(Qt::Key_Return);
        Key(Qt::Key_Return);
        if (!last) {
            EXPECT_EQ(Cell(turn.category)->text(), turn.score);
        }
        EXPECT_EQ(Focus(), form.Label1) << "after a score the focus is back home";
    }
    const auto end = boxes.Take();
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0].text, "Game Over! Game Total of 305.");
    EXPECT_EQ(form.History().Cell(1, 17), " 305");
    EXPECT_EQ(form.History().Cell(1, 15), " 26");
    EXPECT_EQ(form.Engine().State().GameNumber, 2);
    EXPECT_EQ(form.rollingShown, 39);
    EXPECT_EQ(Focus(), form.Label1);
}

TEST_F(KeyboardTest, ReturnAndEnterClickRollScoreAsPlainKeysOnly) {
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool autoRepeat;
        bool rolls;
    };
    const Case cases[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier, false, true},
        {"the keypad's Enter", Qt::Key_Enter, Qt::KeypadModifier, false, true},
        {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, false, false},
        {"Shift+Enter", Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier, false, false},
        {"Return held down", Qt::Key_Return, Qt::NoModifier, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = form.rollingShown;
        Queue({0, 1, 2, 3, 4});
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, "\r", c.autoRepeat);
        QApplication::sendEvent(Focus(), &press);
        EXPECT_EQ(form.rollingShown - before, c.rolls ? 1 : 0);
        if (!c.rolls) dice->Draw();  // the draw that was not taken
        // Back to a first roll for the next case.
        form.New1Click();
        boxes.Take();
    }
}

TEST_F(KeyboardTest, NumberKeysClickTheDiceOnlyWhileTheyCanBeHeld) {
    Key(Qt::Key_1);
    EXPECT_FALSE(Hold(1)->isChecked()) << "no holds before the first roll";

    Queue({0, 1, 2, 3, 4});
    Key(Qt::Key_Return);
    Key(Qt::Key_2);
    Key(Qt::Key_5);
    Key(Qt::Key_3, Qt::KeypadModifier);
    Key(Qt::Key_5);
    Key(Qt::Key_6);
    Key(Qt::Key_0);
    const bool held[] = {false, true, true, false, false};
    for (int die = 1; die <= kDiceCount; ++die) EXPECT_EQ(Hold(die)->isChecked(), held[die - 1]) << die;
    EXPECT_EQ(Die(2)->accessibleName(), "Die 2: two, held");
    EXPECT_EQ(form.Label1->accessibleName(), "Die 5: five, not held. Roll 2 of 3.") << "the last key's news";
    EXPECT_EQ(Focus(), form.Label1) << "keys that hold leave the focus home";

    // The held dice keep their faces through the next roll.
    Queue({5, 5, 5, 5, 5});
    Key(Qt::Key_Return);
    EXPECT_EQ(Die(1)->accessibleName(), "Die 1: six");
    EXPECT_EQ(Die(2)->accessibleName(), "Die 2: two, held");
    EXPECT_EQ(Die(3)->accessibleName(), "Die 3: three, held");

    Queue({5, 5, 5, 5, 5});
    Key(Qt::Key_Return);
    Key(Qt::Key_1);
    EXPECT_FALSE(Hold(1)->isChecked()) << "no holds at the scoring step";
}

// The top row's keys 1 to 5 hold their dice by their place, with or without
// Shift, whatever the layout types on them. A French (AZERTY) keyboard types
// & é " ' ( on them alone and the digits with Shift; a US one the digits
// alone and ! @ # $ % with Shift. These are the events Qt makes of them
// under X11 with the layouts "fr" and "us", as read from Qt under Xvfb with
// setxkbmap and xdotool (X key codes 10 to 19 for the top row; the keypad's
// 3 is 89, with Num Lock on).
TEST_F(KeyboardTest, TheTopRowKeysHoldTheirDiceByPlaceWithOrWithoutShift) {
    struct LaidOutKey {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        quint32 scanCode;
        quint32 keySym;
        quint32 nativeModifiers;  // X11's: Shift 1, Control 4, Num Lock 0x10, AltGr 0x80
        int die;                  // the die it clicks, 0 for none
    };
    const LaidOutKey keys[] = {
        {"French: Shift and the & key: 1", Qt::Key_1, Qt::ShiftModifier, "1", 10, 0x31, 1, 1},
        {"French: the & key alone", Qt::Key_Ampersand, Qt::NoModifier, "&", 10, 0x26, 0, 1},
        {"French: Shift and the é key: 2", Qt::Key_2, Qt::ShiftModifier, "2", 11, 0x32, 1, 2},
        {"French: the é key alone", Qt::Key_Eacute, Qt::NoModifier, "\u00e9", 11, 0xe9, 0, 2},
        {"French: Shift and the \" key: 3", Qt::Key_3, Qt::ShiftModifier, "3", 12, 0x33, 1, 3},
        {"French: the ' key alone", Qt::Key_Apostrophe, Qt::NoModifier, "'", 13, 0x27, 0, 4},
        {"French: the ( key alone", Qt::Key_ParenLeft, Qt::NoModifier, "(", 14, 0x28, 0, 5},
        {"French: the - key alone, the sixth", Qt::Key_Minus, Qt::NoModifier, "-", 15, 0x2d, 0, 0},
        {"US: the 1 key alone", Qt::Key_1, Qt::NoModifier, "1", 10, 0x31, 0, 1},
        {"US: Shift and the 5 key: %", Qt::Key_Percent, Qt::ShiftModifier, "%", 14, 0x25, 1, 5},
        {"US: the 6 key", Qt::Key_6, Qt::NoModifier, "6", 15, 0x36, 0, 0},
        {"the keypad's 3", Qt::Key_3, Qt::KeypadModifier, "3", 89, 0xffb3, 0x10, 3},
        {"a key off the top row that types 2", Qt::Key_2, Qt::NoModifier, "2", 24, 0x32, 0, 0},
        {"Ctrl, Shift and the & key", Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier, "\x01", 10, 0x31, 5, 0},
        {"AltGr and the ( key: [", Qt::Key_BracketLeft, Qt::GroupSwitchModifier, "[", 14, 0x5b, 0x80, 0},
    };
    Queue({0, 1, 2, 3, 4});
    Key(Qt::Key_Return);
    std::array<bool, kDiceCount> held{};
    for (const LaidOutKey& k : keys) {
        SCOPED_TRACE(k.what);
        for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, k.key, k.modifiers, k.scanCode, k.keySym, k.nativeModifiers,
                            QString::fromUtf8(k.text));
            QApplication::sendEvent(Focus(), &event);
        }
        if (k.die > 0) held[static_cast<std::size_t>(k.die - 1)] = !held[static_cast<std::size_t>(k.die - 1)];
        for (int die = 1; die <= kDiceCount; ++die) {
            EXPECT_EQ(Hold(die)->isChecked(), held[static_cast<std::size_t>(die - 1)]) << "die " << die;
        }
    }
}

TEST_F(KeyboardTest, SpaceOnAHoldBoxClicksItsDieOnce) {
    Queue({0, 1, 2, 3, 4});
    Key(Qt::Key_Return);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    ASSERT_EQ(Focus(), Hold(2));
    Key(Qt::Key_Space);
    EXPECT_TRUE(Hold(2)->isChecked());
    Key(Qt::Key_Space);
    EXPECT_FALSE(Hold(2)->isChecked());

    // Number keys on the hold boxes take the focus to the die's box.
    Key(Qt::Key_4);
    EXPECT_EQ(Focus(), Hold(4));
    EXPECT_TRUE(Hold(4)->isChecked());
}

TEST_F(KeyboardTest, TabGoesRoundTheTurnLabelAndTheEnabledControls) {
    const auto expectRing = [this](const std::vector<QWidget*>& ring) {
        for (std::size_t n = 1; n <= ring.size(); ++n) {
            Key(Qt::Key_Tab);
            EXPECT_EQ(Focus(), ring[n % ring.size()]) << "Tab " << n;
        }
        for (std::size_t n = ring.size(); n > 0; --n) {
            Key(Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_EQ(Focus(), ring[(n - 1) % ring.size()]) << "Shift+Tab " << n;
        }
    };
    ASSERT_EQ(Focus(), form.Label1);
    expectRing({form.Label1});

    Queue({0, 1, 2, 3, 4});
    Key(Qt::Key_Return);
    expectRing({form.Label1, Hold(1), Hold(2), Hold(3), Hold(4), Hold(5)});

    // At the scoring step, with Ace and Two filled.
    form.New1Click();
    boxes.Take();
    FillFirst(2);
    RollThriceByKeys({2, 2, 2, 2, 1});
    std::vector<QWidget*> ring{form.Label1};
    for (int n = 3; n <= kCategoryCount; ++n) ring.push_back(Selector(n));
    Key(Qt::Key_Tab, Qt::ShiftModifier);  // from the first open selector back to the label
    expectRing(ring);
    EXPECT_FALSE(Selector(3)->isChecked()) << "Tab checks nothing";
}

TEST_F(KeyboardTest, ArrowsMoveAmongTheOpenSelectorsAndCheckOne) {
    FillFirst(2);
    RollThriceByKeys({2, 2, 2, 2, 1});
    ASSERT_EQ(Focus(), Selector(3));
    struct Move {
        Qt::Key key;
        int to;
    };
    const Move moves[] = {{Qt::Key_Down, 4}, {Qt::Key_Right, 5}, {Qt::Key_Up, 4},
                          {Qt::Key_Left, 3}, {Qt::Key_Up, 13},   {Qt::Key_Down, 3}};
    for (const Move& move : moves) {
        Key(move.key);
        EXPECT_EQ(Focus(), Selector(move.to));
        for (int n = 1; n <= kCategoryCount; ++n) EXPECT_EQ(Selector(n)->isChecked(), n == move.to) << n;
    }

    // On the hold boxes the arrows only move the focus.
    form.New1Click();
    boxes.Take();
    Queue({0, 1, 2, 3, 4});
    Key(Qt::Key_Return);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Right);
    EXPECT_EQ(Focus(), Hold(2));
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    EXPECT_EQ(Focus(), Hold(5));
    for (int die = 1; die <= kDiceCount; ++die) EXPECT_FALSE(Hold(die)->isChecked());
}

TEST_F(KeyboardTest, FocusFollowsTheTurnAndIsNeverLeftOnAControlThatWentAway) {
    Queue({0, 1, 2, 3, 4});
    Key(Qt::Key_Return);
    Key(Qt::Key_Tab);
    ASSERT_EQ(Focus(), Hold(1));
    Queue({0, 1, 2, 3, 4});
    Key(Qt::Key_Return);
    EXPECT_EQ(Focus(), form.Label1) << "a roll brings the focus home, where its news is";

    Key(Qt::Key_Tab);
    Queue({0, 1, 2, 3, 4});
    Key(Qt::Key_Return);
    EXPECT_EQ(Focus(), Selector(1)) << "the third roll hid the focused hold box";
    EXPECT_EQ(Selector(1)->accessibleDescription(), "Rolled 1, 2, 3, 4, 5. Select Category. Scores 1");

    // A declined zero keeps the choice and the focus on it.
    Key(Qt::Key_Down);
    ASSERT_EQ(Focus(), Selector(2));
    EXPECT_EQ(Selector(1)->accessibleDescription(), "Scores 1") << "the news went with the focus";
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    ASSERT_EQ(Focus(), Selector(6));
    boxes.Answer(QMessageBox::No);
    Key(Qt::Key_Return);
    ASSERT_EQ(boxes.Take().size(), 1u);
    EXPECT_EQ(Focus(), Selector(6));
    EXPECT_EQ(Step(), kScoringStep);

    // New Game in the middle of the scoring step disables the selectors.
    boxes.Answer(QMessageBox::Yes);
    form.New1->trigger();
    ASSERT_EQ(boxes.Take().size(), 1u);
    EXPECT_EQ(Focus(), form.Label1);
    EXPECT_EQ(form.Label1->accessibleName(), "New game. Roll 1 of 3.");
    EXPECT_TRUE(Present(Focus()));
}

TEST_F(KeyboardTest, MessageBoxesKeepTheirOwnReturn) {
    RollThriceByKeys({1, 1, 2, 3, 4});
    // "Score" with nothing chosen: Return answers the box and nothing else.
    boxes.AnswerWithKey(Qt::Key_Return);
    Key(Qt::Key_Return);
    auto seen = boxes.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "You must choose a category!");
    EXPECT_EQ(Step(), kScoringStep);

    // Ace with no ace: Return in the question is its default, Yes.
    Key(Qt::Key_Space);
    boxes.AnswerWithKey(Qt::Key_Return);
    Key(Qt::Key_Return);
    seen = boxes.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "Sorry! There are no Aces. Would you like to give this category a 0?");
    EXPECT_EQ(Cell(1)->text(), "0");
    EXPECT_EQ(Step(), 1) << "one score, no roll after it";
    EXPECT_EQ(form.Label1->accessibleName(), "Ace: 0. Roll 1 of 3.");
}

TEST_F(KeyboardTest, TheFocusTheTurnMovesIsInvisibleToTheMousePlayer) {
    for (int roll = 0; roll < 3; ++roll) {
        Queue({0, 1, 2, 3, 4});
        QTest::mouseClick(form.Button1, Qt::LeftButton);
    }
    ASSERT_EQ(Focus(), Selector(1));
    const QImage withFocus = form.grab().toImage();
    form.Label1->setFocus();
    EXPECT_EQ(form.grab().toImage(), withFocus) << "the focus on the selector shows nothing";

    // Once the keyboard has moved it, the focus is drawn.
    Key(Qt::Key_Tab);
    ASSERT_EQ(Focus(), Selector(1));
    EXPECT_NE(form.grab().toImage(), withFocus);
}

}  // namespace
}  // namespace pentazo
