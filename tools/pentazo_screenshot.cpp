// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a picture of the main window in the middle of a turn, for the README.
// Usage: pentazo-screenshot OUTPUT.png
#include <QPixmap>
#include <cstdio>
#include <memory>

#include "headless/scripted_dice.h"
#include "ui/application.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    pentazo::Application app(argc, argv);
    auto dice = std::make_unique<pentazo::ScriptedDice>();
    dice->Queue({4, 2, 4, 0, 5});
    dice->Queue({4, 4, 4, 3, 4});
    pentazo::TForm1 window(std::move(dice));
    window.show();

    // Two rolls with the fives held, and a few categories already scored.
    window.Button1Click();
    for (int die : {1, 3}) window.ImageClick(die);
    window.Button1Click();
    for (const auto& [cell, text] : {std::pair{3, "9"}, {5, "15"}, {9, "25"}, {13, "22"}})
        window.SetCellText(cell, text);

    const QPixmap picture = window.grab();
    if (!picture.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
