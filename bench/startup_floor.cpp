// The floor for start-up time and memory: the least a Qt Widgets program with
// one fixed-size window costs, measured the same way as the game.

#include <QApplication>
#include <QWidget>

#include "startup_probe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    // The game's client area.
    window.setFixedSize(354, 451);
    window.setWindowTitle("Floor");
    pentazo::StartupProbe probe(window);
    window.show();
    return app.exec();
}
