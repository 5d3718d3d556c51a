// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with scripted dice and no rolling pause, played by keys as a keyboard sends them.

#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "headless/scripted_dice.h"
#include "tests/ui/fast_form.h"
#include "tests/ui/modal_answerer.h"
#include "ui/game/main_window.h"
#include "ui/game/picture_box.h"

namespace pentazo {

class PlayFixture : public ::testing::Test {
protected:
    using Faces = std::array<std::int32_t, kDiceCount>;

    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // A key goes to the window's focused control, or to the window when
    // nothing in it has the focus, and travels up from there.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = form.focusWidget() != nullptr ? form.focusWidget() : &form;
        QTest::keyClick(target, key, modifiers);
    }
    void ClickDie(int die) { QTest::mouseClick(Die(die), Qt::LeftButton); }
    // Queues the same draw for the next rolls.
    void Queue(const Faces& faces, int rolls = 1) {
        for (int n = 0; n < rolls; ++n) dice->Queue(faces);
    }

    QWidget* Focus() const { return form.focusWidget(); }
    QCheckBox* Hold(int die) const { return form.findChild<QCheckBox*>(QString("CheckBox%1").arg(die)); }
    PictureBox* Die(int die) const { return form.findChild<PictureBox*>(QString("Image%1").arg(die)); }
    QRadioButton* Selector(int n) const { return form.findChild<QRadioButton*>(QString("RadioButton%1").arg(n)); }
    QLabel* Cell(int n) const { return form.findChild<QLabel*>(QString("StaticText%1").arg(n)); }
    int Step() const { return form.Engine().State().RollStep; }

    std::unique_ptr<ScriptedDice> MakeDice() {
        auto made = std::make_unique<ScriptedDice>();
        dice = made.get();
        return made;
    }

    ScriptedDice* dice = nullptr;
    FastForm form{MakeDice()};
    ModalAnswerer boxes;
};

}  // namespace pentazo
