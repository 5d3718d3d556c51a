// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up, from the command line to the event loop: shared by
// the program's entry and the start-up benchmark, so that the benchmark
// measures the start-up the player gets.

#pragma once

#include <functional>

class QWidget;

namespace pentazo {

// Reads the command line, creates the application object and the main
// window, shows the window and runs the event loop; returns the exit status.
// `beforeShow`, when given, is called with the main window just before it is
// shown.
int RunProgram(int argc, char** argv, const std::function<void(QWidget& mainWindow)>& beforeShow = {});

}  // namespace pentazo
