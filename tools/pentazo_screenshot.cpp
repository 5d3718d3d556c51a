// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a picture of the main window in the middle of a turn, for the README;
// with --coach, the game with its coach beside it, under a dark palette with --dark.
// Usage: pentazo-screenshot [--coach [--dark]] OUTPUT.png
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "headless/scripted_dice.h"
#include "ui/coach/coach_window.h"
#include "ui/desktop/application.h"
#include "ui/game/main_window.h"

namespace {

// A dark desktop palette, as a dark theme gives the coach, which follows the desktop.
QPalette DarkPalette() {
    QPalette dark;
    const QColor window(0x2d, 0x2d, 0x30), base(0x1e, 0x1e, 0x1e), text(0xe8, 0xe8, 0xe8);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, QColor(0x2a, 0x2a, 0x2e));
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0x6e, 0xb4));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, base);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::Link, QColor(0x7c, 0xb8, 0xff));
    return dark;
}

}  // namespace

int main(int argc, char** argv) {
    bool coach = false;
    bool dark = false;
    const char* output = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--coach") == 0) {
            coach = true;
        } else if (std::strcmp(argv[i], "--dark") == 0) {
            dark = true;
        } else if (!output) {
            output = argv[i];
        } else {
            output = nullptr;
            break;
        }
    }
    if (!output || (dark && !coach)) {
        std::fprintf(stderr, "usage: %s [--coach [--dark]] OUTPUT.png\n", argv[0]);
        return 2;
    }
    pentazo::Application app(argc, argv);
    if (dark) QApplication::setPalette(DarkPalette());
    auto dice = std::make_unique<pentazo::ScriptedDice>();
    dice->Queue({4, 2, 4, 0, 5});
    dice->Queue({4, 4, 4, 3, 4});
    pentazo::TForm1 window(std::move(dice));
    window.show();
    if (coach) window.Coach1->trigger();

    // Two rolls with the fives held, and a few categories already scored.
    window.Button1Click();
    for (int die : {1, 3}) window.ImageClick(die);
    window.Button1Click();
    for (const auto& [cell, text] : {std::pair{3, "9"}, {5, "15"}, {9, "25"}, {13, "22"}})
        window.SetCellText(cell, text);

    // The layouts settle on the events the clicks left; the coach's odds,
    // worked out beside the game, come a moment later.
    QCoreApplication::processEvents();
    if (coach) {
        const auto* advice = window.findChild<pentazo::TForm5*>();
        QElapsedTimer waited;
        waited.start();
        while (!advice->ShownOdds() && waited.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        QCoreApplication::processEvents();
    }
    QPixmap picture = window.grab();
    if (coach) {
        // The two windows side by side, as they open on a desktop.
        const QPixmap advice = window.findChild<pentazo::TForm5*>()->grab();
        constexpr int kGap = 8;
        QPixmap both(picture.width() + kGap + advice.width(), std::max(picture.height(), advice.height()));
        both.fill(Qt::transparent);
        QPainter painter(&both);
        painter.drawPixmap(0, 0, picture);
        painter.drawPixmap(picture.width() + kGap, 0, advice);
        painter.end();
        picture = both;
    }
    if (!picture.save(QString::fromLocal8Bit(output))) {
        std::fprintf(stderr, "could not write %s\n", output);
        return 1;
    }
    return 0;
}
