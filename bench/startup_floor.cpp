// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for start-up time and memory: the least a Qt Widgets program with
// one fixed-size window costs, measured the same way as the game.
//
// Usage: startup_floor [--text]
// With --text the window also shows one line of text, which brings in the font
// system that the plain window never loads: the floor of any window with words.

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

#include "bench/startup_probe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    // The game's client area.
    window.setFixedSize(354, 451);
    window.setWindowTitle("Floor");
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) new QLabel("Roll #1 of 3", &window);
    pentazo::StartupProbe probe(window);
    window.show();
    return app.exec();
}
