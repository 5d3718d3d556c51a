// SPDX-License-Identifier: GPL-3.0-or-later
// Playing whole games through the real window's controls.

#include "tests/robust/ui/ui_player.h"

#include <QTest>

#include "ui/game/main_window.h"

namespace pentazo {
namespace {

void ClickOnce(TForm1& form) {
    if (form.Engine().State().RollStep == kScoringStep) {
        for (int n = 1; n <= kCategoryCount; ++n) {
            auto* selector = form.findChild<QWidget*>(QString("RadioButton%1").arg(n));
            if (selector->isEnabled()) {
                QTest::mouseClick(selector, Qt::LeftButton, Qt::NoModifier, selector->rect().center());
                break;
            }
        }
    }
    QTest::mouseClick(form.Button1, Qt::LeftButton, Qt::NoModifier, form.Button1->rect().center());
}

}  // namespace

void PlayWholeGame(TForm1& form) {
    const int game = form.Engine().State().GameNumber;
    // Thirteen turns of four clicks, and a margin for declined zero prompts.
    for (int click = 0; click < kCategoryCount * kScoringStep * 2 && form.Engine().State().GameNumber == game; ++click)
        ClickOnce(form);
}

void PlayClicks(TForm1& form, int clicks) {
    for (int click = 0; click < clicks; ++click) ClickOnce(form);
}

}  // namespace pentazo
