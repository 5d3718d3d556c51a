// SPDX-License-Identifier: GPL-3.0-or-later
// Prints how high the ink of each text of the main window and the About box stands, in device pixels.

// At the screen's pixel ratio, one "NAME HEIGHT" a line after a line "ratio R";
// tests/ui/check_scaling.py compares the figures at several ratios.

#include "tests/ui/text_heights.h"

#include <QTest>
#include <cstdio>
#include <memory>

#include "headless/scripted_dice.h"
#include "tests/ui/text_pixels.h"
#include "ui/game/about_box.h"
#include "ui/game/main_window.h"

namespace pentazo {
namespace {

void PrintInkHeights(QWidget* window, const QList<QWidget*>& controls, const char* prefix) {
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) std::fprintf(stderr, "the window was not shown\n");
    const QImage pixels = WindowPixels(window);
    for (const QWidget* control : controls) {
        std::printf("%s%s %d\n", prefix, qPrintable(control->objectName()), InkHeight(TextOf(pixels, control).pixels));
    }
}

}  // namespace

int PrintTextHeights() {
    TForm1 form(std::make_unique<ScriptedDice>());
    // Every cell with a number, every selector open.
    for (int cell = 1; cell <= kCellCount; ++cell) form.SetCellText(cell, "188");
    for (int category = 1; category <= kCategoryCount; ++category) form.SetSelectorEnabled(category, true);
    std::printf("ratio %g\n", form.devicePixelRatioF());
    QList<QWidget*> texts;
    for (QWidget* control : form.findChildren<QWidget*>()) {
        const auto* label = qobject_cast<QLabel*>(control);
        const auto* button = qobject_cast<QAbstractButton*>(control);
        if ((label && !label->text().isEmpty()) || (button && !button->text().isEmpty())) texts << control;
    }
    PrintInkHeights(&form, texts, "");
    TForm2 about(&form);
    PrintInkHeights(&about, {about.ProductName, about.Version, about.Copyright, about.Label1, about.OKButton},
                    "About.");
    return 0;
}

}  // namespace pentazo
