// SPDX-License-Identifier: GPL-3.0-or-later
// The game's start-up as the program's own entry performs it (RunProgram,
// command line included), up to the main window shown and the event loop idle.

#include <QWidget>

#include "bench/startup_probe.h"
#include "ui/desktop/program_start.h"

int main(int argc, char** argv) {
    return pentazo::RunProgram(argc, argv, [](QWidget& mainWindow) {
        // The window owns the probe, and ends it with itself.
        auto* probe = new pentazo::StartupProbe(mainWindow);
        probe->setParent(&mainWindow);
    });
}
