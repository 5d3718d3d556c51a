// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the whole program as a player would, for tests that need a process of its own.

#pragma once

namespace pentazo {

// The program as a player runs it, from start to exit: the application, the
// main window (with a quick rolling pause) and the message loop, with one
// whole game played through the window, the history, About and Help opened,
// and Game > Exit answered Yes.
// Runs in a process of its own; returns the program's exit status.
int RunWholeGameProgram(int& argc, char** argv);

// The toolkit alone, as a yardstick for what it writes by itself: a plain
// application object showing one empty window, then leaving.
int RunBareToolkit(int& argc, char** argv);

}  // namespace pentazo
